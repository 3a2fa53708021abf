#pragma once
// The list control of the list windows and the invoice summaries: a view over a model holding the
// lines and their record positions (no widget item per line), the find among its lines and the
// find part of a result panel.
#include <QAbstractListModel>
#include <QFont>
#include <QListView>
#include <QString>
#include <QStringList>
#include <vector>

#include "lists/ListLines.h"
#include "platform/Dialogs.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// ---- List control -------------------------------------------------------------------------------

// The lines a list control shows, with their record positions: one row each, in "Courier New" 12,
// black, every row as wide as the item width (Qt::UserRole: the record position). A row's text is
// decoded when the view asks for it (the rows painted).
class TListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TListModel(QObject* parent = nullptr);
    void SetLines(TListLines lines, int itemWidth);
    void Clear();
    const TListLines& Lines() const { return m_lines; }
    QSize ItemSize() const { return m_itemSize; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The view asks for the index of every row when it lays the list out: made at once.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool printable(size_t row) const;
    TListLines m_lines;
    QFont m_font;
    QFont m_plainFont;
    QSize m_itemSize;
};

// The list control: a view over its own TListModel, so tens of thousands of lines cost no widget
// item each. A double click anywhere in it is reported once the click has selected.
class TListBox : public QListView {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);
    int count() const { return m_model->rowCount(); }
    // Text and record position of a row (empty and -1 outside the list).
    QString text(int row) const;
    qint64 position(int row) const;
    // The current row, -1 with none; setting it selects that row alone.
    int currentRow() const;
    void setCurrentRow(int row);
    bool isRowSelected(int row) const;
    // Where a row is drawn, in the viewport's coordinates.
    QRect rowRect(int row) const;
    // Font and size of every row.
    QFont itemFont() const;
    QSize itemSize() const;
    void clear() { m_model->Clear(); }
    // The lines, each row itemWidth wide (the view's grid is the row: no row's size is asked).
    void SetLines(TListLines lines, int itemWidth);
    const TListLines& Lines() const { return m_model->Lines(); }
signals:
    void dblClick();
protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
private:
    QModelIndex rowIndex(int row) const;
    TListModel* m_model;
};

// Shows the lines in the list control, each itemWidth wide; shows both scroll bars.
void FillListBox(TListBox* list, TListLines lines, int itemWidth);
void FillListBox(TListBox* list, const std::vector<TListLine>& lines, int itemWidth);
// Find-next on a list control: the empty-list box (emptyBox type), then FindNextLine.
void ListFindNext(TListBox* list, const QString& findText, QString& lastKey, varnholt::MsgType emptyBox = varnholt::MsgType::Plain);

// The find part of a result panel, shared by the list windows and the invoice summaries:
// the two instruction lines (lblRigo01, lblRigo02) added to lay; the row of the key txtTrova and
// its button btnTrova (Enter in the key moves to the button), for the caller to add; the list
// lstRecords (single selection, uniform rows, both scroll bars), for the caller to size and add.
void AddFindLines(QVBoxLayout* lay, QWidget* pan);
QHBoxLayout* NewFindRow(QWidget* pan, QLineEdit*& key, QPushButton*& find);
TListBox* NewRecordList(QWidget* pan);
QStringList ListLines(const TListBox* list);
