#pragma once
// The medical report document "Referto_Medico.rtf": the report on screen as an RTF text the
// user opens in a word processor, adjusts and prints. One line of RTF pieces in Windows-1252, code
// page 1252, Italian, Times New Roman; every value trimmed and made safe (backslash and braces
// escaped, characters outside the code page as \uN?), accented letters of the code page raw.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The document's pieces in order; value(control) gives the text of a report window control
// ("txtStudioMedico", ..., "txtMedicoRef"), untrimmed.
QStringList RefertoPieces(const std::function<QString(const QString& control)>& value);
// The whole document as it goes into the file.
QByteArray RefertoDocument(const std::function<QString(const QString& control)>& value);

// The "Stampa" of the report window: asks, writes "Referto_Medico.rtf" into the program folder
// (the old file stays whole when the write fails, and the failure is reported), then offers to
// open it. window holds the report's controls.
void ExportRefertoDocument(QWidget* window);

// "Referto_Medico.rtf"
QString RefertoDocumentName();
