#pragma once
// The Italian province codes offered by every province combo edit of the program.
#include <QStringList>

class QComboBox;
class QWidget;

// The 112 two-letter codes, in the order the drop-down lists show them.
const QStringList& ProvinceCodes();

// A province combo edit named name: editable, the codes in its list, nothing chosen, and what is
// typed is what the field holds (no completion, nothing added to the list). Its width and any key
// handling are the caller's.
QComboBox* NewProvinceBox(QWidget* parent, const QString& name);
