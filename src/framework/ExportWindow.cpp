#include "framework/ExportWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <cstring>
#include <string>
#include <stdexcept>

#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/LineSort.h"
#include "framework/Theme.h"
#include "platform/Dialogs.h"
#include "text/Cp1252.h"
#include "storage/Messages.h"
#include "storage/RecordFile.h"
#include "text/Text.h"

using namespace varnholt;

TExportColumn ExportColumn(const QString& name, const QString& title, int gridWidth, const QStringList& fields,
                           bool editable, int fileWidth, const QString& fileTitle)
{
    TExportColumn c;
    c.name = name;
    c.gridTitle = title;
    c.gridWidth = gridWidth;
    c.fields = fields;
    c.editable = editable;
    c.fileTitle = fileTitle.isEmpty() ? title : fileTitle;
    c.fileWidth = fileWidth;
    return c;
}

TExportColumn AmountColumn(TExportColumn column)
{
    column.amount = true;
    return column;
}

// ---- Bytes --------------------------------------------------------------------------------------

namespace {

// Blocks from this size on are mappings of their own, in pages of 2 MB where the system has them.
constexpr size_t kMapFrom = size_t(4) << 20;
constexpr size_t kHugePage = size_t(2) << 20;

size_t roundToHugePages(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

char* mapBytes(size_t bytes)
{
#if defined(__linux__)
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    ::madvise(p, bytes, MADV_HUGEPAGE);   // a hint: refused, the block keeps small pages
#endif
    return static_cast<char*>(p);
#else
    (void)bytes;
    return nullptr;
#endif
}

} // namespace

void TExportBytes::release()
{
#if defined(__linux__)
    if (m_mapped)
        ::munmap(m_data, m_capacity);
    else
#endif
        std::free(m_data);
    m_data = nullptr;
    m_size = m_capacity = 0;
    m_mapped = false;
}

void TExportBytes::Reset(size_t bytes)
{
    release();
    if (bytes == 0)
        return;
#if defined(__linux__)
    if (bytes >= kMapFrom) {
        m_capacity = roundToHugePages(bytes);
        m_data = mapBytes(m_capacity);
        m_mapped = true;
        return;
    }
#endif
    m_data = static_cast<char*>(std::malloc(bytes));
    if (!m_data)
        throw std::bad_alloc();
    m_capacity = bytes;
}

void TExportBytes::grow(size_t bytes)
{
    const size_t wanted = std::max(m_capacity * 2, m_size + bytes);
#if defined(__linux__)
    if (m_mapped) {
        const size_t capacity = roundToHugePages(wanted);
        void* p = ::mremap(m_data, m_capacity, capacity, MREMAP_MAYMOVE);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
        ::madvise(p, capacity, MADV_HUGEPAGE);
#endif
        m_data = static_cast<char*>(p);
        m_capacity = capacity;
        return;
    }
    if (wanted >= kMapFrom) {
        const size_t capacity = roundToHugePages(wanted);
        char* p = mapBytes(capacity);
        if (m_size)
            std::memcpy(p, m_data, m_size);
        std::free(m_data);
        m_data = p;
        m_capacity = capacity;
        m_mapped = true;
        return;
    }
#endif
    char* p = static_cast<char*>(std::realloc(m_data, std::max<size_t>(wanted, 4096)));
    if (!p)
        throw std::bad_alloc();
    m_data = p;
    m_capacity = std::max<size_t>(wanted, 4096);
}

// ---- Grid ---------------------------------------------------------------------------------------

TExportGrid::TExportGrid(const TExportDef& def, QObject* parent) : QAbstractTableModel(parent)
{
    m_names << QStringLiteral("colNum");
    m_titles << QStringLiteral("N.");
    m_editable.push_back(false);
    for (const TExportColumn& c : def.columns) {
        m_names << c.name;
        m_titles << c.gridTitle;
        m_editable.push_back(c.editable);
    }
}

int TExportGrid::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rowBegin.size());
}

int TExportGrid::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant TExportGrid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return Cell(index.row(), index.column());
}

bool TExportGrid::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    SetCell(index.row(), index.column(), value.toString());
    return true;
}

QVariant TExportGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_names.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_titles.at(section);
    if (role == Qt::UserRole)
        return m_names.at(section);
    return QVariant();
}

Qt::ItemFlags TExportGrid::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable[size_t(index.column())])
        f |= Qt::ItemIsEditable;
    return f;
}

int TExportGrid::ColumnOf(const QString& name) const { return int(m_names.indexOf(name)); }

QString TExportGrid::Cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_names.size())
        return QString();
    if (!m_edits.isEmpty()) {
        auto it = m_edits.constFind(key(row, column));
        if (it != m_edits.constEnd())
            return it.value();
    }
    const size_t begin = cellBegin(row, column);
    return FromCp1252(m_bytes.Data() + begin, int(cellEnd(row, column) - begin));
}

void TExportGrid::SetCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_names.size())
        return;
    m_edits.insert(key(row, column), text);
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void TExportGrid::Clear()
{
    beginResetModel();
    m_bytes.Reset(0);
    m_rowBegin.clear();
    m_cellEnd.clear();
    m_edits.clear();
    endResetModel();
}

void TExportGrid::BeginFill(qint64 expectedRows, qint64 rowBytesBound)
{
    beginResetModel();
    m_rowBegin.clear();
    m_cellEnd.clear();
    m_edits.clear();
    // Room reserved once (untouched room costs nothing), so the cells are never copied to grow.
    constexpr qint64 kMaxReserve = qint64(1) << 30;
    const qint64 rows = qMax<qint64>(expectedRows, 0);
    m_bytes.Reset(size_t(qBound<qint64>(4096, rows * qMax<qint64>(rowBytesBound, 0), kMaxReserve)));
    m_rowBegin.reserve(size_t(rows));
    m_cellEnd.reserve(size_t(rows) * size_t(m_names.size()));
}

void TExportGrid::BeginRow() { m_rowBegin.push_back(m_bytes.Size()); }

void TExportGrid::AddCellBytes(const char* bytes, qsizetype size)
{
    char* d = m_bytes.Room(size_t(size));
    if (size > 0)
        std::memcpy(d, bytes, size_t(size));
    endCell(d + size);
}

void TExportGrid::AddCell(const QString& text)
{
    const QByteArray bytes = ToCp1252(text);
    if (!FitsCp1252(text)) // keep what the code page cannot hold as it is
        m_edits.insert(qint64(m_cellEnd.size()), text); // the key of the cell being added
    AddCellBytes(bytes.constData(), bytes.size());
}

void TExportGrid::EndRow()
{
    // Missing cells are empty.
    while (qint64(m_cellEnd.size()) < qint64(m_rowBegin.size()) * m_names.size())
        m_cellEnd.push_back(quint32(m_bytes.Size() - m_rowBegin.back()));
}

void TExportGrid::EndFill() { endResetModel(); }

void TExportGrid::SetRows(const std::vector<QStringList>& rows)
{
    BeginFill(qint64(rows.size()));
    for (const QStringList& row : rows) {
        BeginRow();
        for (int c = 0; c < m_names.size(); ++c)
            AddCell(row.value(c));
        EndRow();
    }
    EndFill();
}

void TExportGrid::WriteRows(TSpreadsheetWriter& writer, const std::vector<int>& columns) const
{
    const int rows = rowCount();
    std::vector<TSpreadsheetWriter::TCellBytes> cells(columns.size());
    for (int r = 0; r < rows; ++r) {
        bool edited = false;
        if (!m_edits.isEmpty())
            for (int c : columns)
                edited = edited || m_edits.contains(key(r, c));
        if (!edited) {
            // The row's cells straight from their bytes.
            const char* row = m_bytes.Data() + m_rowBegin[size_t(r)];
            const quint32* ends = m_cellEnd.data() + key(r, 0);
            for (size_t i = 0; i < columns.size(); ++i) {
                const int c = columns[i];
                cells[i] = {row + (c == 0 ? 0 : ends[c - 1]), row + ends[c]};
            }
            writer.RowBytes(cells.data(), cells.size());
            continue;
        }
        writer.BeginRow();
        for (int c : columns) {
            auto it = m_edits.constFind(key(r, c));
            if (it != m_edits.constEnd()) {
                writer.Cell(it.value());
                continue;
            }
            const size_t begin = cellBegin(r, c);
            writer.CellBytes(m_bytes.Data() + begin, qsizetype(cellEnd(r, c) - begin));
        }
        writer.EndRow();
    }
}

void TExportGrid::SortRows(int column)
{
    if (column < 0 || column >= m_names.size())
        return;
    const size_t count = m_rowBegin.size();
    // The texts of the column, in the order of the sorted lists.
    std::vector<QString> texts(count);
    std::vector<const QString*> pointers(count);
    for (size_t r = 0; r < count; ++r) {
        texts[r] = Cell(int(r), column);
        pointers[r] = &texts[r];
    }
    const std::vector<uint32_t> order = SortedOrderAZ(pointers);
    const size_t n = size_t(m_names.size());
    std::vector<size_t> rowBegin(count);
    std::vector<quint32> cellEnd(count * n);
    QHash<qint64, QString> edits;
    for (size_t i = 0; i < count; ++i) {
        const size_t from = order[i];
        rowBegin[i] = m_rowBegin[from];
        std::copy_n(m_cellEnd.begin() + qsizetype(from * n), n, cellEnd.begin() + qsizetype(i * n));
        if (!m_edits.isEmpty())
            for (size_t c = 0; c < n; ++c) {
                auto it = m_edits.constFind(key(int(from), int(c)));
                if (it != m_edits.constEnd())
                    edits.insert(key(int(i), int(c)), it.value());
            }
    }
    beginResetModel();
    m_rowBegin = std::move(rowBegin);
    m_cellEnd = std::move(cellEnd);
    m_edits = std::move(edits);
    endResetModel();
}

// ---- Core ---------------------------------------------------------------------------------------

namespace {

// Writes n in decimal at d; returns the end.
char* writeNumber(char* d, quint64 n)
{
    char digits[20];
    int k = 0;
    do {
        digits[k++] = char('0' + n % 10);
        n /= 10;
    } while (n);
    while (k)
        *d++ = digits[--k];
    return d;
}

// A column of the export as the fill copies it: its stored fields, trimmed, joined by the joiner.
struct FillColumn {
    std::vector<StoredField> fields;
    std::string joiner;
    bool computed = false;   // made by the column's source
    size_t bound = 0;        // the most bytes the cell can take (computed: 0)
};

// One step of the fill of a row, the cells in order: a stored field copied (after the joiner of its
// column when it is not the column's first), then the cell ended after the column's last field; or
// a computed cell; or an empty one (a column of no fields).
struct FillStep {
    enum Kind : unsigned char { Field, Computed, Empty };
    Kind kind;
    bool joined;     // a field after the column's first: its joiner goes before it
    bool endsCell;   // the column's last field
    StoredField field;
    const std::string* joiner;
    size_t column;   // index in def.columns
};

} // namespace

void FillExportGrid(const TExportDef& def, TExportGrid& grid)
{
    grid.Clear();
    const RecordLayout& layout = *def.layout;
    std::vector<FillColumn> columns(def.columns.size());
    for (size_t i = 0; i < def.columns.size(); ++i) {
        FillColumn& c = columns[i];
        c.joiner = ToCp1252(def.columns[i].joiner).toStdString();
        c.computed = bool(def.columns[i].source);
        for (const QString& name : def.columns[i].fields) {
            const int index = layout.IndexOf(name);
            if (index < 0)
                throw std::logic_error("unknown field: " + name.toStdString());
            c.fields.push_back(StoredField(layout, index));
        }
        if (!c.computed)
            for (size_t k = 0; k < c.fields.size(); ++k)
                c.bound += size_t(c.fields[k].Size()) + (k > 0 ? c.joiner.size() : 0);
    }

    // When the cells come straight from fields, only the stretches of each record that hold them
    // are read (a card of the archive is mostly rows the export never shows). Fields close to each
    // other are read in one stretch.
    bool wholeRecord = bool(def.select);
    std::vector<std::pair<int, int>> spans;   // [from, end) in the record
    for (size_t i = 0; i < def.columns.size(); ++i) {
        wholeRecord = wholeRecord || columns[i].computed;
        for (const StoredField& f : columns[i].fields)
            spans.push_back({f.Offset(), f.Offset() + f.Size()});
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> stretches;
    constexpr int kGap = 4096;
    for (const auto& s : spans) {
        if (!stretches.empty() && s.first <= stretches.back().second + kGap)
            stretches.back().second = qMax(stretches.back().second, s.second);
        else
            stretches.push_back(s);
    }
    if (stretches.empty())
        wholeRecord = true;
    // Stretches pay only on large records; smaller ones are read whole, many in one call.
    constexpr int kLargeRecord = 16384;
    if (layout.Size() < kLargeRecord)
        wholeRecord = true;

    TRecordFile file(layout.Size());
    file.OpenOrCreate(def.path());
    const qint64 count = file.RecordCount();
    // The most bytes the copied cells of a row take: the number, and each column of fields.
    size_t rowBound = 20;
    for (const FillColumn& c : columns)
        rowBound += c.bound;
    // Computed cells are seldom long: their room is a guess, and grows when a cell needs more.
    size_t rowGuess = rowBound;
    for (const FillColumn& c : columns)
        if (c.computed)
            rowGuess += 64;
    std::vector<FillStep> steps;
    for (size_t i = 0; i < columns.size(); ++i) {
        const FillColumn& c = columns[i];
        if (c.computed) {
            steps.push_back({FillStep::Computed, false, false, StoredField(layout, 0), nullptr, i});
            continue;
        }
        if (c.fields.empty())
            steps.push_back({FillStep::Empty, false, false, StoredField(layout, 0), nullptr, i});
        for (size_t k = 0; k < c.fields.size(); ++k)
            steps.push_back({FillStep::Field, k > 0, k + 1 == c.fields.size(), c.fields[k], &c.joiner, i});
    }
    grid.BeginFill(count, qint64(rowGuess));
    try {
        // One shared lock for the whole fill. The file is read in this thread: copying the cells
        // of a block takes less than reading it, so a second thread reading ahead saves little, and
        // on a busy machine its waits for each other cost more than that.
        std::unique_ptr<TRecordScan> scan =
            wholeRecord ? std::make_unique<TRecordScan>(file, 0, TRecordScan::ReadAhead::Never)
                        : std::make_unique<TRecordScan>(file, stretches);
        const QByteArray& buffer = scan->Buffer();
        Record record(layout, scan->Buffer());
        quint64 number = 0;
        while (scan->Next()) {
            if (def.select) {
                bool take = false;
                try {
                    take = def.select(record);
                } catch (const EArchiveError&) {
                    throw;
                } catch (const std::exception&) {
                    take = false; // a record that cannot be read is skipped
                }
                if (!take)
                    continue;
            }
            grid.BeginRow();
            // Room for the whole row at once; the cells are copied with no check of their own.
            char* d = grid.m_bytes.Room(rowBound);
            d = writeNumber(d, ++number);
            grid.endCell(d);
            for (const FillStep& step : steps) {
                if (step.kind == FillStep::Field) {
                    if (step.joined) {
                        std::memcpy(d, step.joiner->data(), step.joiner->size());
                        d += step.joiner->size();
                    }
                    const QByteArrayView text = step.field.Trimmed(buffer);
                    std::memcpy(d, text.data(), size_t(text.size()));
                    d += text.size();
                    if (step.endsCell)
                        grid.endCell(d);
                } else if (step.kind == FillStep::Computed) {
                    grid.AddCell(def.columns[step.column].source(record));
                    d = grid.m_bytes.Room(rowBound);
                } else {
                    grid.endCell(d);
                }
            }
        }
        scan.reset();
        file.Close();
    } catch (...) {
        grid.EndFill();
        grid.Clear();
        throw;
    }
    grid.EndFill();
    if (!def.sortColumn.isEmpty())
        grid.SortRows(grid.ColumnOf(def.sortColumn));
}

std::vector<TSpreadsheetColumn> ExportFileColumns(const TExportDef& def)
{
    std::vector<TSpreadsheetColumn> out;
    for (const TExportColumn& c : def.columns)
        if (!c.fileTitle.isEmpty())
            out.push_back({c.fileTitle, c.fileWidth, c.rightAligned, c.amount});
    return out;
}

namespace {

// Grid column of each exported column.
std::vector<int> exportedGridColumns(const TExportDef& def)
{
    std::vector<int> out;
    for (size_t i = 0; i < def.columns.size(); ++i)
        if (!def.columns[i].fileTitle.isEmpty())
            out.push_back(int(i) + 1);
    return out;
}

} // namespace

void WriteExportFile(const TExportDef& def, const TExportGrid& grid, const QString& path)
{
    TSpreadsheetWriter w(path);
    w.WriteHead(def.sheetName, ExportFileColumns(def));
    grid.WriteRows(w, exportedGridColumns(def));
    w.WriteTail();
    w.Close();
}

// ---- Window -------------------------------------------------------------------------------------

TExportWindow::TExportWindow(const QString& className, TExportDef def, QWidget* owner)
    : TForm(className, owner), m_def(std::move(def))
{
    setWindowTitle(m_def.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFixedClientSize(862, 560);
}

void TExportWindow::BuildContent()
{
    m_grid = new TExportGrid(m_def, this);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 4);
    auto* toolbar = new QHBoxLayout();
    cmdEsporta = new TImage(QStringLiteral("cmdEsporta"), this);
    cmdEsporta->setText(QStringLiteral("Excel"));
    cmdGuida = new TImage(QStringLiteral("cmdGuida"), this);
    cmdGuida->setText(QStringLiteral("Guida"));
    cmdEsci = new TImage(QStringLiteral("cmdEsci"), this);
    cmdEsci->setText(QStringLiteral("Esci"));
    for (TImage* i : {cmdEsporta, cmdGuida, cmdEsci}) {
        i->setAlignment(Qt::AlignCenter);
        i->setMinimumSize(56, 40);
        i->setFrameShape(QFrame::StyledPanel);
        toolbar->addWidget(i);
    }
    toolbar->addStretch();
    lay->addLayout(toolbar);

    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setModel(m_grid);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    grdRecords->setColumnWidth(0, 60);
    // Each column as wide as its table says, or as its header text where that is longer.
    const QFontMetrics header(grdRecords->horizontalHeader()->font());
    for (size_t i = 0; i < m_def.columns.size(); ++i) {
        const QString title = m_grid->headerData(int(i) + 1, Qt::Horizontal).toString();
        grdRecords->setColumnWidth(int(i) + 1, qMax(m_def.columns[i].gridWidth,
                                                     header.horizontalAdvance(title) + theme::HeaderPadding));
    }
    lay->addWidget(grdRecords, 1);

    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    lay->addWidget(panInfo);

    SetHint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    SetHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    SetHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    ClearHintOnHover(this, panInfo);
    ClearHintOnHover(grdRecords->viewport(), panInfo);

    connect(cmdEsporta, &TImage::clicked, this, [this] { cmdEsportaClick(); });
    connect(cmdGuida, &TImage::clicked, this, [this] { cmdGuidaClick(); });
    connect(cmdEsci, &TImage::clicked, this, [this] { cmdEsciClick(); });
}

TExportGrid* TExportWindow::Grid()
{
    EnsureBuilt();
    return m_grid;
}

void TExportWindow::FormShow() { FillGrid(); }

void TExportWindow::FillGrid()
{
    EnsureBuilt();
    m_filled = false;
    try {
        FillExportGrid(m_def, *m_grid);
        m_filled = true;
    } catch (const EArchiveError&) {
        // No export over a grid that could not be filled.
        m_grid->Clear();
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    }
    cmdEsporta->setEnabled(m_filled);
}

void TExportWindow::cmdEsportaClick()
{
    EnsureBuilt();
    if (!m_filled)
        return;
    // A cell being edited keeps what was typed: the editor hands it to the grid on losing focus.
    QWidget* focused = QApplication::focusWidget();
    if (focused && grdRecords->viewport()->isAncestorOf(focused))
        grdRecords->setFocus(Qt::OtherFocusReason);
    const std::vector<int> map = exportedGridColumns(m_def);
    TSpreadsheetExport job;
    job.fileName = m_def.fileName;
    job.sheetName = m_def.sheetName;
    job.columns = ExportFileColumns(m_def);
    TExportGrid* grid = m_grid;
    job.writeRows = [grid, map](TSpreadsheetWriter& w) { grid->WriteRows(w, map); };
    job.question = m_def.question;
    RunSpreadsheetExport(job);
}

void TExportWindow::cmdGuidaClick() { ShowHelp(this, m_def.helpTitle); }
