#pragma once
// Message boxes, input query, file and print dialogs and modal windows, behind one seam.
// The program calls the free functions; tests replace the seam with a scripted one.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace varnholt {

enum class MsgType { Warning, Error, Information, Confirmation, Plain };

// Answers, as the program reads them.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Buttons of a box: OK+Cancel for warning/error/information, Yes+No for confirmation, OK only for plain.
int MessageDlg(const QString& text, MsgType type);
void ShowMessage(const QString& text);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// Open-file dialog: the chosen path, or empty when cancelled.
QString OpenFileDialog(QWidget* owner, const QString& title, const QString& filter);
// Save-file dialog: the chosen path, or empty when cancelled.
QString SaveFileDialog(QWidget* owner, const QString& title, const QString& filter);
// Shows a modal window; returns its result code.
int ShowModal(QDialog* dlg);

// The text of a message as a box shows it: LF CR LF CR and CR LF CR LF become one blank line.
QString MessageDisplayText(const QString& text);

class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    virtual int messageDlg(const QString& text, MsgType type) = 0;
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    virtual QString openFile(QWidget* owner, const QString& title, const QString& filter) = 0;
    virtual QString saveFile(QWidget* owner, const QString& title, const QString& filter) = 0;
    virtual int showModal(QDialog* dlg) = 0;
};

// The real seam (Qt boxes and dialogs). Installing nullptr restores it.
DialogSeam* CurrentDialogSeam();
void SetDialogSeam(DialogSeam* seam);

} // namespace varnholt
