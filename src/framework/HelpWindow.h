#pragma once
// The help window every help button opens. The texts belong to the shell, which hands its source
// to the framework when the windows are created; until then a topic shows an empty text.
#include <QString>

class QWidget;

using HelpTextSource = QString (*)(const QString& title);
void SetHelpTextSource(HelpTextSource source);

// Creates a help window owned by owner, fills title and text, shows it modally and frees it.
void ShowHelp(QWidget* owner, const QString& title);
