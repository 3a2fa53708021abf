#pragma once
// Help texts by topic title; the help window itself is the framework's.
#include <QString>
#include <QStringList>

#include "framework/HelpWindow.h"

// Hands these texts to the framework's help window (start-up does it before creating the windows).
void InstallHelpTexts();

// The text of a help topic: paragraphs separated by CR LF CR LF (empty for an unknown title).
QString HelpText(const QString& title);

// The paragraphs of a help topic, in order (empty for an unknown title).
QStringList HelpParagraphs(const QString& title);
// Every help topic title, the main menu's overview first.
QStringList HelpTitles();

// Writes the user guide (every help topic, the overview first) as an A4 PDF; false when the file
// cannot be written. Needs a QGuiApplication.
bool WriteUserGuide(const QString& path);
