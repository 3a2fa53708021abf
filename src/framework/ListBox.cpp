#include "framework/ListBox.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"

using namespace varnholt;

// ---- List control -------------------------------------------------------------------------------

TListModel::TListModel(QObject* parent)
    : QAbstractListModel(parent), m_font(QStringLiteral("Courier New"), 12)
{
    m_font.setStyleHint(QFont::TypeWriter);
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
