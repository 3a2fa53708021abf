#include "framework/ListWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/Controls.h"
#include "framework/LineSort.h"
#include "framework/WindowAccess.h"
#include "framework/YearWindow.h"
#include "platform/Clock.h"
#include "storage/ProgramFolder.h"
#include "platform/Report.h"
#include "storage/Messages.h"
#include "storage/RecordFile.h"
#include "text/Cp1252.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

// ---- Start-up windows and their named controls ---------------------------------------------------

bool SetControlText(QWidget* window, const QString& control, const QString& text)
{
    return window && varnholt::SetTextOf(WindowControl(window, control), text);
}

QString ControlText(QWidget* window, const QString& control, bool* found)
{
    QWidget* w = window ? WindowControl(window, control) : nullptr;
    if (found)
        *found = w != nullptr;
    return varnholt::TextOf(w);
}

bool SetControlChecked(QWidget* window, const QString& control, bool checked)
{
    auto* b = WindowControlAs<QAbstractButton>(window, control);
    if (!b || !b->isCheckable())
        return false;
    b->setChecked(checked);
    return true;
}

// ---- Line columns -----------------------------------------------------------------------------

bool PickIntoCard(const QString& window, const Record& record, qint64 position)
{
    varnholt::ICardPick* target = varnholt::CardPickTarget(window);
    if (!target)
        return false;
    target->LoadPicked(record.Buffer(), position);
    return true;
}

int TagRow(const QString& tag, const QString& prefix, int rows)
{
    if (tag.size() != prefix.size() + 2 || !tag.startsWith(prefix))
        return 0;
    const QChar a = tag.at(prefix.size()), b = tag.at(prefix.size() + 1);
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return 0;
    const int row = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    return row >= 1 && row <= rows ? row : 0;
}

bool PickIntoTaggedRow(const QString& tag, const QString& tagPrefix, int rows, const QString& window,
                       const QString& controlPrefix, const QString& text)
{
    const int row = TagRow(tag, tagPrefix, rows);
    return row != 0 && SetControlText(StartupWindow(window),
                                      controlPrefix + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')), text);
}

QString PadCut(const QString& text, int width)
{
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), QLatin1Char(' '));
}

QString FieldText(const Record& record, const QString& field, int row)
{
    return Trim(record.Get(field, row));
}

// ---- Filters ------------------------------------------------------------------------------------

TListFilter ListFilter(const char* edit, const char* caption, const char* field, const char* highlight)
{
    return TListFilter{QLatin1String(edit), QString::fromUtf8(caption), QLatin1String(field), QLatin1String(highlight)};
}

TListFilter FieldFilter(const char* field, const char* caption)
{
    const QString f = QLatin1String(field);
    return TListFilter{QStringLiteral("txt") + f, QString::fromUtf8(caption), f, QStringLiteral("eff") + f};
}

// ---- Line columns from the stored bytes ----------------------------------------------------------

void AppendFieldText(QString& line, const Record& record, int index, int width, int row)
{
    // Trimmed as Trim does: the bytes up to 0x20 are the characters up to U+0020.
    const QByteArrayView text = StoredField(record.Layout(), index, row).Trimmed(record.Bytes());
    int n = int(text.size());
    if (width >= 0 && n > width)
        n = width;
    const qsizetype at = line.size();
    line.resize(at + qMax(n, width));
    QChar* d = line.data() + at;
    const char16_t* table = Cp1252Characters();
    const uchar* bytes = reinterpret_cast<const uchar*>(text.data());
    for (int i = 0; i < n; ++i)
        d[i] = QChar(table[bytes[i]]);
    for (int i = n; i < width; ++i)
        d[i] = QLatin1Char(' ');
}

namespace {

// Decodes n Windows-1252 bytes into d. Only 0x80-0x9F differ from Latin-1 (€ is 0x80): sixteen
// bytes without any of them are widened at once.
void decodeCp1252(const uchar* b, int n, char16_t* d)
{
    const char16_t* table = Cp1252Characters();
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i a0 = _mm_set1_epi8(char(0xA0));
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        // As signed bytes 0x80-0x9F are the only ones below 0xA0 (-96) and at or above -128.
        if (_mm_movemask_epi8(_mm_cmplt_epi8(v, a0)) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), _mm_unpackhi_epi8(v, zero));
        } else {
            for (int k = i; k < i + 16; ++k)
                d[k] = table[b[k]];
        }
    }
#endif
    for (; i < n; ++i)
        d[i] = table[b[i]];
}

} // namespace

QString TLineBuilder::Line() const
{
    QString line(m_length, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(line.data());
    for (const Piece& p : m_pieces) {
        if (p.text) {
            std::memcpy(d, p.text, size_t(p.size) * sizeof(char16_t));
        } else {
            decodeCp1252(reinterpret_cast<const uchar*>(p.bytes), p.size, d);
            std::fill(d + p.size, d + p.width, u' ');
        }
        d += p.width;
    }
    return line;
}

bool StoredFieldIs(const Record& record, int index, const QByteArray& text, int row)
{
    const QByteArrayView stored = StoredField(record.Layout(), index, row).Trimmed(record.Bytes());
    return stored.size() == text.size() && std::memcmp(stored.data(), text.constData(), size_t(text.size())) == 0;
}

// ---- Core ---------------------------------------------------------------------------------------

bool FilterTakesPart(const QString& text) { return !Trim(text).isEmpty(); }

int FiltersTakingPart(const QStringList& texts)
{
    int n = 0;
    for (const QString& t : texts)
        n += FilterTakesPart(t) ? 1 : 0;
    return n;
}

bool FilterHits(const QString& field, const QString& text)
{
    return !text.isEmpty() && ContainsTextAZ(field, text);
}

namespace {

// A filter that takes part: where its field's row lies in the record and its search key.
struct ActiveFilter {
    StoredField field;
    QByteArray key;   // Windows-1252, a-z upper-cased, blanks as typed
    bool possible;    // false: the text holds a character no stored text can hold
};

std::vector<ActiveFilter> activeFilters(const TListDef& def, const QStringList& texts)
{
    std::vector<ActiveFilter> out;
    for (size_t i = 0; i < def.filters.size() && int(i) < texts.size(); ++i) {
        const QString& t = texts.at(int(i));
        if (!FilterTakesPart(t))
            continue;
        const int index = def.layout->IndexOf(def.filters[i].field);
        if (index < 0)
            throw std::logic_error("unknown filter field: " + def.filters[i].field.toStdString());
        QByteArray key;
        const bool possible = SearchKeyCp1252(t, key);
        out.push_back({StoredField(*def.layout, index, def.filters[i].row), key, possible});
    }
    return out;
}

bool filtersHit(const std::vector<ActiveFilter>& filters, const QByteArray& record)
{
    for (const ActiveFilter& f : filters) {
        if (!f.possible)
            return false;
        const QByteArrayView text = f.field.Text(record);
        if (!ContainsKeyCp1252(text.data(), text.size(), f.key))
            return false;
    }
    return true;
}

} // namespace

namespace {

void sortLines(std::vector<TListLine>& lines, const std::vector<TSortPrefix>* prefixes)
{
    std::vector<const QString*> texts(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        texts[i] = &lines[i].text;
    std::vector<uint32_t> order = SortedOrderAZ(texts, prefixes);
    // In place, cycle by cycle (line j takes the line at order[j]): no second vector of lines.
    constexpr uint32_t placed = UINT32_MAX;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == placed || order[i] == i) {
            order[i] = placed;
            continue;
        }
        TListLine first = std::move(lines[i]);
        size_t j = i;
        for (;;) {
            const size_t from = order[j];
            order[j] = placed;
            if (from == i) {
                lines[j] = std::move(first);
                break;
            }
            lines[j] = std::move(lines[from]);
            j = from;
        }
    }
}

} // namespace

void SortListLines(std::vector<TListLine>& lines)
{
    sortLines(lines, nullptr);
}

std::vector<TListLine> ScanList(const TListDef& def, const QString& path, const QStringList& filterTexts)
{
    std::vector<TListLine> lines;
    std::vector<TSortPrefix> prefixes;   // of the lines, for a sorted list
    const std::vector<ActiveFilter> filters =
        def.kind == TListKind::Search ? activeFilters(def, filterTexts) : std::vector<ActiveFilter>();
    TRecordFile file(def.layout->Size());
    file.OpenOrCreate(path);
    {
        // One shared lock and large reads for the whole scan; the filters test the stored bytes,
        // and only the records kept are decoded (by the rule and the line builder).
        TRecordScan scan(file);
        Record record(*def.layout, scan.Buffer());
        while (scan.Next()) {
            if (!filters.empty() && !filtersHit(filters, scan.Buffer()))
                continue;
            if (def.rule) {
                bool listed;
                try {
                    listed = def.rule(record);
                } catch (const EArchiveError&) {
                    throw;
                } catch (const std::exception&) {
                    listed = false; // a record whose texts cannot be read is skipped
                }
                if (!listed)
                    continue;
            }
            lines.push_back({def.line(record), scan.Position()});
            // A sorted list takes each line's sort prefix while the line is in the cache.
            if (def.sorted)
                prefixes.push_back(SortPrefixAZ(lines.back().text));
        }
    }
    file.Close();
    if (def.sorted)
        sortLines(lines, &prefixes);
    return lines;
}

int FindNextLine(const QStringList& lines, int current, const QString& findText, QString& lastKey)
{
    const int n = int(lines.size());
    if (n == 0)
        return -1;
    if (current < 0 || current >= n)
        current = 0;
    const QString key = LowerAZ(findText);
    int result = current;
    if (!key.isEmpty()) {
        const QString upper = UpperAZ(key);
        auto hits = [&](int i) { return UpperAZ(lines.at(i)).contains(upper); };
        if (key != lastKey) {
            for (int i = 0; i < n; ++i)
                if (hits(i)) {
                    result = i;
                    break;
                }
        } else {
            for (int k = 1; k <= n; ++k) {
                const int i = (current + k) % n;
                if (hits(i)) {
                    result = i;
                    break;
                }
            }
        }
    }
    lastKey = key;
    return result;
}

TPickedRecord FindPickedRecord(const TListDef& def, const QString& path, const QString& chosenLine,
                               qint64 position)
{
    TPickedRecord picked;
    const QString wanted = Trim(chosenLine);
    TRecordFile file(def.layout->Size());
    file.OpenOrCreate(path);
    const qint64 count = file.RecordCount();
    Record record(*def.layout, file.Buffer());
    // Reads the record at pos and takes it when its line still equals the chosen one.
    auto takeIfSame = [&](qint64 pos) {
        file.ReadAt(pos);
        if (Trim(def.line(record)) != wanted)
            return false;
        picked.found = true;
        picked.position = pos;
        picked.buffer = QByteArray(file.Buffer().constData(), file.Buffer().size());
        return true;
    };
    if (position >= 0 && position < count && takeIfSame(position)) {
        file.Close();
        return picked;
    }
    // The file changed since the list was built: the last record whose line still equals it.
    {
        TRecordScan scan(file);
        Record scanned(*def.layout, scan.Buffer());
        while (scan.Next())
            if (Trim(def.line(scanned)) == wanted) {
                picked.found = true;
                picked.position = scan.Position();
                picked.buffer = QByteArray(scan.Data(), def.layout->Size());
            }
    }
    file.Close();
    return picked;
}

// ---- List report --------------------------------------------------------------------------------

namespace {
constexpr double kLineUnits = 12.822;
}

std::unique_ptr<TReport> MakeListReport()
{
    auto report = std::make_unique<TReport>();
    BuildListReport(*report);
    return report;
}

void BuildListReport(TReport& report)
{
    report.reportName = QStringLiteral("Riepilogo");
    TReportPage* page = report.Page(0);
    page->paperWidth = 210;
    page->paperHeight = 297;
    page->SetOrientation(TPageOrientation::Landscape);
    page->margins = QMarginsF(10, 10, 10, 10);
    const double width = page->PrintableRect().width();

    // Title and footer: Verdana bold, white on slate grey, centred.
    auto greyBar = [](TReportText* t, double size) {
        t->font.family = QStringLiteral("Verdana");
        t->font.size = size;
        t->font.bold = true;
        t->font.color = Qt::white;
        t->fill = theme::SlateGrey;
        t->hAlign = THAlign::Center;
        t->vAlign = TVAlign::Center;
        return t;
    };

    TReportBand* title = page->AddBand(TBandKind::ReportTitle, QStringLiteral("ReportTitle1"), 9);
    greyBar(title->AddText(QStringLiteral("txtTitolo"), 0, 0, width, 7, QStringLiteral("Riepilogo")), 9);

    TReportBand* master = page->AddBand(TBandKind::MasterData, QStringLiteral("MasterData"), UnitsToMm(10));
    master->allowSplit = true;
    TReportText* txtRiepilogo = master->AddText(QStringLiteral("txtRiepilogo"), 0, 0,
                                                std::min(UnitsToMm(1031.81), width), 0);
    txtRiepilogo->font.family = QStringLiteral("Courier New");
    txtRiepilogo->font.size = 8;
    txtRiepilogo->font.color = Qt::black;
    txtRiepilogo->wordWrap = false;
    txtRiepilogo->autoGrow = true; // never lose a line to the height rule

    TReportBand* footer = page->AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 7);
    TReportText* txtPagina = greyBar(footer->AddText(QStringLiteral("txtPagina"), 0, 1, width, 6,
                                                     QStringLiteral("Stampa eseguita in data [DATE]")), 8);
    txtPagina->allowExpressions = true;
}

void FillListReport(TReport& report, const QString& title, const QStringList& lines)
{
    if (TReportText* t = report.FindText(QStringLiteral("txtTitolo")))
        t->SetText(title);
    TReportText* body = report.FindText(QStringLiteral("txtRiepilogo"));
    body->ClearLines();
    for (const QString& line : lines)
        body->AddLine(line);
    body->SetHeight(UnitsToMm(lines.size() * kLineUnits));
    if (TReportBand* band = report.FindBand(QStringLiteral("MasterData")))
        band->SetHeight(body->Height() + UnitsToMm(10));
}

void PrintListReport(QWidget* owner, TReport& report, const QString& title, const QStringList& lines)
{
    FillListReport(report, title, lines);
    report.Prepare();
    report.Print(owner);
}

void PrintListReport(QWidget* owner, const QString& title, const QStringList& lines)
{
    std::unique_ptr<TReport> report = MakeListReport();
    PrintListReport(owner, *report, title, lines);
}

// ---- List control -------------------------------------------------------------------------------

TListModel::TListModel(QObject* parent)
    : QAbstractListModel(parent), m_font(QStringLiteral("Courier New"), 12)
{
    m_font.setStyleHint(QFont::TypeWriter);
}

void TListModel::SetLines(std::vector<TListLine> lines, int itemWidth)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_itemSize = QSize(itemWidth, QFontMetrics(m_font).height() + 2);
    endResetModel();
}

void TListModel::Clear()
{
    if (m_lines.empty())
        return;
    beginResetModel();
    std::vector<TListLine>().swap(m_lines);
    endResetModel();
}

int TListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant TListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_lines.size()))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return m_lines[size_t(index.row())].text;
    case Qt::UserRole:
        return m_lines[size_t(index.row())].position;
    case Qt::FontRole:
        return m_font;
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::SizeHintRole:
        return m_itemSize;
    default:
        return QVariant();
    }
}

TListBox::TListBox(QWidget* parent) : QListView(parent), m_model(new TListModel(this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setFont(m_model->data(QModelIndex(), Qt::FontRole).value<QFont>());
}

QModelIndex TListBox::rowIndex(int row) const
{
    return row >= 0 && row < count() ? m_model->index(row, 0) : QModelIndex();
}

QString TListBox::text(int row) const
{
    return row >= 0 && row < count() ? Lines()[size_t(row)].text : QString();
}

qint64 TListBox::position(int row) const
{
    return row >= 0 && row < count() ? Lines()[size_t(row)].position : -1;
}

int TListBox::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TListBox::setCurrentRow(int row)
{
    const QModelIndex i = rowIndex(row);
    if (!i.isValid())
        return;
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

bool TListBox::isRowSelected(int row) const
{
    const QModelIndex i = rowIndex(row);
    return i.isValid() && selectionModel()->isSelected(i);
}

QRect TListBox::rowRect(int row) const
{
    return visualRect(rowIndex(row));
}

QFont TListBox::itemFont() const
{
    return m_model->data(m_model->index(0, 0), Qt::FontRole).value<QFont>();
}

QSize TListBox::itemSize() const
{
    return m_model->data(m_model->index(0, 0), Qt::SizeHintRole).toSize();
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    QListView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit dblClick();
}

void FillListBox(TListBox* list, std::vector<TListLine> lines, int itemWidth)
{
    list->SetLines(std::move(lines), itemWidth);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QStringList ListLines(const TListBox* list)
{
    QStringList out;
    out.reserve(list->count());
    for (const TListLine& line : list->Lines())
        out << line.text;
    return out;
}

void ListFindNext(TListBox* list, const QString& findText, QString& lastKey, MsgType emptyBox)
{
    if (list->count() == 0) {
        const QString text = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
        if (emptyBox == MsgType::Plain)
            ShowMessage(text);
        else
            MessageDlg(text, emptyBox);
        return;
    }
    const int row = FindNextLine(ListLines(list), list->currentRow(), findText, lastKey);
    if (row >= 0 && (row != list->currentRow() || !list->isRowSelected(row)))
        list->setCurrentRow(row);
    if (row >= 0)
        list->scrollTo(list->model()->index(row, 0));
}

void AddFindLines(QVBoxLayout* lay, QWidget* pan)
{
    lay->addWidget(NamedLabel(QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco "
                                             "da cercare e premere il pulsante Trova."),
                              pan, QStringLiteral("lblRigo01")));
    lay->addWidget(NamedLabel(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                             "ricerca, fare di nuovo clic su Trova."),
                              pan, QStringLiteral("lblRigo02")));
}

QHBoxLayout* NewFindRow(QWidget* pan, QLineEdit*& key, QPushButton*& find)
{
    auto* row = new QHBoxLayout();
    key = new QLineEdit(pan);
    key->setObjectName(QStringLiteral("txtTrova"));
    find = NamedButton(QStringLiteral("btnTrova"), QStringLiteral("Trova"), pan);
    row->addWidget(key, 1);
    row->addWidget(find);
    FieldOptions o;
    o.enterNext = find;
    SetupField(key, o);
    return row;
}

TListBox* NewRecordList(QWidget* pan)
{
    auto* list = new TListBox(pan);
    list->setObjectName(QStringLiteral("lstRecords"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setWordWrap(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return list;
}

// ---- Window -------------------------------------------------------------------------------------

TListWindow::TListWindow(const QString& className, TListDef def, QWidget* owner)
    : TForm(className, owner), m_def(std::move(def))
{
    setWindowTitle(m_def.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The hidden labels other windows write into before showing this one exist at once; the
    // panels, the list and the report are built on first use.
    lblMemory = MemoryLabel(QStringLiteral("lblMemory"), this);
    if (m_def.yearPanel.on)
        lblFile = MemoryLabel(QStringLiteral("lblFile"), this);
    SetFixedClientSize(862, 560);
}

void TListWindow::BuildContent()
{
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    frxReport = new TReport(this);
    frxReport->setObjectName(QStringLiteral("frxReport"));
    BuildListReport(*frxReport);
    panContainer = MakeResultPanel();
    stack->addWidget(panContainer, 0, 0);
    if (m_def.kind == TListKind::Search) {
        panAvvio = MakeFilterPanel();
        stack->addWidget(panAvvio, 0, 0);
        panContainer->hide();
    }
    if (m_def.yearPanel.on) {
        panAnno = MakeYearPanel();
        stack->addWidget(panAnno, 0, 0);
        if (panAvvio)
            panAvvio->hide();
        panContainer->hide();
    }
}

QString TListWindow::FilePath() const
{
    if (m_def.yearPanel.on)
        return Trim(lblFile->text());
    return m_def.path ? m_def.path() : QString();
}

QWidget* TListWindow::MakeYearPanel()
{
    auto* pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panAnno"));
    auto* lay = new QVBoxLayout(pan);
    lay->setContentsMargins(24, 16, 24, 16);
    auto* title = NamedLabel(m_def.yearPanel.title, pan, QStringLiteral("lblTitoloAnno"));
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    lay->addWidget(title);
    lay->addSpacing(8);
    for (const QString& t : m_def.yearPanel.lines) {
        auto* l = NamedLabel(t, pan);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addSpacing(16);
    lay->addWidget(NamedLabel(m_def.yearPanel.prompt, pan, QStringLiteral("lblAnno")));
    auto* row = new QHBoxLayout();
    txtAnno = new QLineEdit(pan);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    QFont yf(QStringLiteral("Verdana"));
    yf.setPointSize(14);
    yf.setBold(true);
    txtAnno->setFont(yf);
    txtAnno->setFixedWidth(90);
    btnApri = NamedButton(QStringLiteral("btnApri"), QStringLiteral("Apri"), pan);
    row->addWidget(txtAnno);
    row->addWidget(btnApri);
    row->addStretch();
    lay->addLayout(row);
    lay->addStretch();
    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    // The search needs a year first.
    auto* cerca = NamedButton(QStringLiteral("btnCercaAnno"), QStringLiteral("Cerca"), pan);
    cerca->setEnabled(false);
    btnClose = NamedButton(QStringLiteral("btnClose"), QStringLiteral("Chiudi"), pan);
    bottom->addWidget(cerca);
    bottom->addWidget(btnClose);
    lay->addLayout(bottom);

    SetupYearEdit(txtAnno, btnApri);
    connect(btnApri, &QPushButton::clicked, this, [this] { btnApriClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    return pan;
}

void TListWindow::btnApriClick()
{
    EnsureBuilt();
    if (!TYearWindow::IsYearText(txtAnno->text())) {
        MessageDlg(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), MsgType::Warning);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The file is named only: a year without a file is accepted (the search creates it).
    lblFile->setText(ProgramFolder() + Trim(txtAnno->text()) + m_def.yearPanel.extension);
    panAnno->hide();
    panContainer->hide();
    if (panAvvio) {
        panAvvio->show();
        if (!filterEdits.empty())
            filterEdits.front()->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* TListWindow::MakeFilterPanel()
{
    auto* pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panAvvio"));
    auto* lay = new QVBoxLayout(pan);
    lay->setContentsMargins(24, 16, 24, 16);
    QStringList instructions = m_def.filterInstructions;
    if (instructions.isEmpty())
        instructions = {QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                                       "nelle schede da trovare e premere il pulsante Cerca."),
                        QStringLiteral("Lasciare in bianco tutti gli altri campi."),
                        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                                       "contemporaneamente.")};
    for (const QString& t : instructions) {
        auto* l = NamedLabel(t, pan);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addSpacing(8);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    for (size_t i = 0; i < m_def.filters.size(); ++i) {
        const TListFilter& f = m_def.filters[i];
        grid->addWidget(NamedLabel(f.caption, pan), int(i), 0);
        auto* e = new QLineEdit(pan);
        e->setObjectName(f.edit);
        grid->addWidget(e, int(i), 1);
        filterEdits.push_back(e);
    }
    lay->addLayout(grid);
    for (size_t i = 0; i < filterEdits.size(); ++i) {
        FieldOptions o;
        if (!m_def.filters[i].highlight.isEmpty())
            o.highlight = MakeHighlight(filterEdits[i], m_def.filters[i].highlight);
        o.enterNext = filterEdits[(i + 1) % filterEdits.size()];
        SetupField(filterEdits[i], o);
    }

    lblConta = MemoryLabel(QStringLiteral("lblConta"), pan);
    lblAttendere = NamedLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), pan, QStringLiteral("lblAttendere"));
    SetTextColour(lblAttendere, theme::Crimson);
    QFont bold = lblAttendere->font();
    bold.setBold(true);
    lblAttendere->setFont(bold);
    lblAttendere->hide();
    lay->addStretch();
    auto* row = new QHBoxLayout();
    row->addWidget(lblAttendere);
    row->addStretch();
    btnCerca = NamedButton(QStringLiteral("btnCerca"), QStringLiteral("Cerca"), pan);
    btnAnnulla = NamedButton(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), pan);
    row->addWidget(btnCerca);
    row->addWidget(btnAnnulla);
    lay->addLayout(row);

    connect(btnCerca, &QPushButton::pressed, this, [this] { btnCercaMouseDown(); });
    connect(btnCerca, &QPushButton::clicked, this, [this] { btnCercaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    return pan;
}

QWidget* TListWindow::MakeResultPanel()
{
    auto* pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panContainer"));
    auto* lay = new QVBoxLayout(pan);
    lay->setContentsMargins(30, 16, 30, 16);

    AddFindLines(lay, pan);
    if (m_def.pick) {
        auto* l = NamedLabel(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                        pan, QStringLiteral("lblRigo03"));
        SetTextColour(l, theme::Crimson);
        lay->addWidget(l);
    }

    lay->addLayout(NewFindRow(pan, txtTrova, btnTrova));

    lstRecords = NewRecordList(pan);
    lstRecords->setFixedSize(801, 273);
    lay->addWidget(lstRecords);

    auto* bottom = new QHBoxLayout();
    if (!m_def.countText.isEmpty()) {
        lblTrovate = NamedLabel(QStringLiteral("Il presente elenco contiene 0 schede."), pan, QStringLiteral("lblTrovate"));
        bottom->addWidget(lblTrovate);
    }
    bottom->addStretch();
    btnStampa = NamedButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), pan);
    btnChiudi = NamedButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), pan);
    bottom->addWidget(btnStampa);
    bottom->addWidget(btnChiudi);
    lay->addLayout(bottom);
    lay->addStretch();

    connect(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    connect(lstRecords, &TListBox::dblClick, this, [this] { lstRecordsDblClick(); });
    return pan;
}

void TListWindow::FormShow()
{
    m_lastKey.clear();
    lstRecords->setCurrentRow(0);
    txtTrova->clear();
    if (panAnno) {
        // Every opening starts from the year: the panels never go back.
        txtAnno->setText(Today().toString(QStringLiteral("yyyy")));
        lblFile->clear();
        panAnno->show();
        if (panAvvio)
            panAvvio->hide();
        panContainer->hide();
        txtAnno->setFocus(Qt::OtherFocusReason);
    } else if (m_def.kind == TListKind::Search) {
        if (!filterEdits.empty())
            filterEdits.front()->setFocus(Qt::OtherFocusReason);
    } else {
        FillList();
        txtTrova->setFocus(Qt::OtherFocusReason);
    }
}

void TListWindow::FormClose()
{
    if (!ContentBuilt())
        return;
    lstRecords->clear();
    if (lblAttendere)
        lblAttendere->hide();
}

void TListWindow::FillList()
{
    EnsureBuilt();
    lstRecords->clear();
    try {
        FillListBox(lstRecords, ScanList(m_def, FilePath(), QStringList()), m_def.itemWidth);
    } catch (const EArchiveError&) {
        // No partial list: the user is told the archive could not be read.
        lstRecords->clear();
        ShowMessage(ArchiveAccessMessage());
        return;
    }
    if (lblTrovate)
        lblTrovate->setText(m_def.countText + QString::number(lstRecords->count()) + QStringLiteral(" schede."));
}

void TListWindow::btnCercaMouseDown()
{
    EnsureBuilt();
    if (lblAttendere)
        lblAttendere->show();
}

void TListWindow::btnCercaClick()
{
    EnsureBuilt();
    QStringList texts;
    for (QLineEdit* e : filterEdits)
        texts << e->text();
    if (lblConta)
        lblConta->setText(QString::number(FiltersTakingPart(texts)));
    lstRecords->clear();
    std::vector<TListLine> lines;
    try {
        lines = ScanList(m_def, FilePath(), texts);
    } catch (const EArchiveError&) {
        ShowMessage(ArchiveAccessMessage());
        return;
    }
    FillListBox(lstRecords, std::move(lines), m_def.itemWidth);
    if (lblTrovate)
        lblTrovate->setText(m_def.countText + QString::number(lstRecords->count()) + QStringLiteral(" schede."));
    panContainer->show();
    if (panAvvio)
        panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TListWindow::btnTrovaClick()
{
    EnsureBuilt();
    ListFindNext(lstRecords, txtTrova->text(), m_lastKey);
}

void TListWindow::btnStampaClick()
{
    EnsureBuilt();
    PrintListReport(this, *frxReport, m_def.printTitle, ListLines(lstRecords));
}

void TListWindow::lstRecordsDblClick()
{
    EnsureBuilt();
    if (!m_def.pick)
        return;
    const int row = lstRecords->currentRow();
    if (row < 0) {
        close();
        return;
    }
    TPickedRecord picked;
    try {
        picked = FindPickedRecord(m_def, FilePath(), lstRecords->text(row), lstRecords->position(row));
    } catch (const EArchiveError&) {
        ShowMessage(ArchiveAccessMessage());
        close();
        return;
    }
    if (picked.found) {
        Record record(*m_def.layout, picked.buffer);
        m_def.pick(record, picked.position, Trim(lblMemory->text()));
    }
    close();
}
