#include "framework/ListBox.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "lists/ListScan.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// Paints a row as the style paints it, from the part of its line that can show: the characters
// past the right edge of the viewport (or, where the row's end shows, past the end of the row,
// where the style elides the line) are left out before the style lays the text out, so a long line
// costs what shows of it. What shows is the same: the characters kept are the line's first ones,
// drawn where they were, and a line cut at the end of its row still overflows it.
class TLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* view = qobject_cast<const QAbstractScrollArea*>(option->widget);
        if (!view || option->rect.isEmpty())
            return;
        const int row = option->rect.width();
        const int visible = qMin(view->viewport()->width(), option->rect.right() + 1) - option->rect.left();
        const qreal advance = fixedAdvance(option->font);
        if (visible <= 0 || advance <= 0)
            return;
        // The width the kept characters must fill: what shows, or the whole row once its end may
        // show (the text starts right of the row's left edge, so this keeps enough).
        const qreal needed = (visible + 3 * advance < row ? visible : row) + 2 * advance;
        const QString& text = option->text;
        qreal width = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Every character of the code page has the font's one advance, but the controls,
            // which take none; a character the code page lacks may come from another font.
            const int byte = Cp1252ByteOf(text.at(i).unicode());
            if (byte < 0)
                return;
            // Three quarters of it, to be safe.
            width += IsCp1252ControlByte(byte) ? 0 : 0.75 * advance;
            if (width > needed) {
                option->text.truncate(i + 1);
                return;
            }
        }
    }

private:
    // The advance of the characters of a fixed-pitch font; 0 for any other font (its lines are
    // left whole). Measured once for the lists' one font.
    static qreal fixedAdvance(const QFont& font)
    {
        static QFont last;
        static qreal advance = -1;
        if (advance < 0 || !(font == last)) {
            last = font;
            advance = QFontInfo(font).fixedPitch() ? QFontMetricsF(font).horizontalAdvance(QLatin1Char('M')) : 0;
        }
        return advance;
    }
};

} // namespace

// ---- List control -------------------------------------------------------------------------------

TListModel::TListModel(QObject* parent)
    : QAbstractListModel(parent), m_font(QStringLiteral("Courier New"), 12)
{
    m_font.setStyleHint(QFont::TypeWriter);
    // Lines of printable characters are drawn without text shaping, which a fixed-pitch font
    // without ligatures or kerning draws alike, in a fraction of the time; a line with a control
    // character keeps the shaping, which draws it as a box.
    m_plainFont = m_font;
    m_plainFont.setStyleStrategy(QFont::PreferNoShaping);
}

bool TListModel::printable(size_t row) const
{
    QByteArrayView bytes;
    if (!m_lines.Bytes(row, bytes))
        return false;
    for (const char c : bytes)
        if (IsCp1252ControlByte(uchar(c)))
            return false;
    return true;
}

void TListModel::SetLines(TListLines lines, int itemWidth)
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
    m_lines.Clear();
    endResetModel();
}

QModelIndex TListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || size_t(row) >= m_lines.size() || column != 0 || parent.isValid())
        return QModelIndex();
    return createIndex(row, 0);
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
        return m_lines.Text(size_t(index.row()));
    case Qt::UserRole:
        return m_lines.Position(size_t(index.row()));
    case Qt::FontRole:
        return printable(size_t(index.row())) ? m_plainFont : m_font;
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
    setItemDelegate(new TLineDelegate(this));
    setUniformItemSizes(true);
    setFont(m_model->data(QModelIndex(), Qt::FontRole).value<QFont>());
}

void TListBox::SetLines(TListLines lines, int itemWidth)
{
    m_model->SetLines(std::move(lines), itemWidth);
    setGridSize(m_model->ItemSize());
}

QModelIndex TListBox::rowIndex(int row) const
{
    return row >= 0 && row < count() ? m_model->index(row, 0) : QModelIndex();
}

QString TListBox::text(int row) const
{
    return row >= 0 && row < count() ? Lines().Text(size_t(row)) : QString();
}

qint64 TListBox::position(int row) const
{
    return row >= 0 && row < count() ? Lines().Position(size_t(row)) : -1;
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

void FillListBox(TListBox* list, TListLines lines, int itemWidth)
{
    list->SetLines(std::move(lines), itemWidth);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void FillListBox(TListBox* list, const std::vector<TListLine>& lines, int itemWidth)
{
    FillListBox(list, TListLines(lines), itemWidth);
}

QStringList ListLines(const TListBox* list)
{
    return list->Lines().Texts();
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
    const int row = FindNextLine(list->Lines(), list->currentRow(), findText, lastKey);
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
