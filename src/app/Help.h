#pragma once
// Help texts by topic title and the helper every help button uses.
#include <QString>
#include <QStringList>

class QWidget;

// The text of a help topic: paragraphs separated by CR LF CR LF (empty for an unknown title).
QString HelpText(const QString& title);
// Creates a help window owned by owner, fills title and text, shows it modally and frees it.
void ShowHelp(QWidget* owner, const QString& title);

// The paragraphs of a help topic, in order (empty for an unknown title).
QStringList HelpParagraphs(const QString& title);
// Every help topic title, the main menu's overview first.
QStringList HelpTitles();

// Writes the user guide (every help topic, the overview first) as an A4 PDF; false when the file
// cannot be written. Needs a QGuiApplication.
bool WriteUserGuide(const QString& path);
