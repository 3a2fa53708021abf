#pragma once
// Small fixtures shared by the archive tests: record files built from field values, start-up
// window stand-ins and list double clicks.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "storage/RecordLayout.h"

class FakeDialogs;
class TListBox;

using FieldValues = std::map<QString, QString>;

// Records of layout, one per entry, zero-filled, each field set by name.
QByteArray RecordBytes(const varnholt::RecordLayout& layout, const std::vector<FieldValues>& records);

// Field values in the order they are set.
using FieldList = std::vector<std::pair<QString, QString>>;
// One record of layout as another workstation would have written it: zero-filled, each field set
// in order.
QByteArray RecordOf(const varnholt::RecordLayout& layout, const FieldList& values);
// The text of field in record number (1-based) of an archive of layout's records.
QString FieldOf(const varnholt::RecordLayout& layout, const QByteArray& archive, int number, const QString& field);

// Gives w the objectName name for the test; other top-level windows of that name are renamed
// "<name>_earlier", so lookups by name find w. RestoreWindowNames (at the end of every test) gives
// them their names back.
void ClaimWindowName(QWidget* w, const QString& name);
void RestoreWindowNames();

// A start-up window stand-in: line edits (and "lbl"/"mem" labels) of the given names.
class FakeStartupWindow : public QWidget {
public:
    FakeStartupWindow(const QString& name, const QStringList& controls);
    QString text(const QString& control) const;
    void setText(const QString& control, const QString& text);
};

// What an action opened modally: how many windows, and of the first one its class, its owner and
// the texts of its lblMemory and lblTitolo (null when it has none). The dialogs' records are
// cleared first; the window is closed as soon as it is shown.
struct OpenedWindow {
    int count = 0;
    QString className;
    QWidget* owner = nullptr;
    QString memory;
    QString title;
};
OpenedWindow OpenedBy(FakeDialogs& dialogs, const std::function<void()>& act);

// Selects a list line and double-clicks it as a user does.
void DoubleClickLine(TListBox* list, int row);
