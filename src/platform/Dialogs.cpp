/*
 * The free functions send every dialog through the current seam. When no seam is installed, that
 * is the Qt seam below, which builds the boxes and dialogs. SetDialogSeam installs a replacement,
 * and nullptr brings back the Qt seam. MessageDisplayText normalises a message's line breaks
 * before a box shows it.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace varnholt {

namespace {

class QtDialogSeam : public DialogSeam {
public:
    int messageDlg(const QString& text, MsgType type) override
    {
        // The box is parented to the active window, or to none when no window is active.
        QMessageBox box(QApplication::activeWindow());
        box.setText(MessageDisplayText(text));
        box.setWindowTitle(QStringLiteral("Varnholt"));
        switch (type) {
        case MsgType::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgType::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgType::Information: box.setIcon(QMessageBox::Information); break;
        case MsgType::Confirmation: box.setIcon(QMessageBox::Question); break;
        case MsgType::Plain: box.setIcon(QMessageBox::NoIcon); break;
        }
        // Gives mrYes only when Yes was clicked; any other way of closing the box gives mrNo.
        if (type == MsgType::Confirmation) {
            QPushButton* yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
            box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.exec();
            return box.clickedButton() == yes ? mrYes : mrNo;
        }
        // Gives mrOk only when OK was clicked; Annulla or any other way of closing gives mrCancel.
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        if (type != MsgType::Plain)
            box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        box.exec();
        return box.clickedButton() == ok ? mrOk : mrCancel;
    }

    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override
    {
        bool ok = false;
        QString v = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                          QLineEdit::Normal, value, &ok);
        // The caller's value is changed only when the dialog is accepted; on cancel it keeps its
        // old text.
        if (ok)
            value = v;
        return ok;
    }

    QString openFile(QWidget* owner, const QString& title, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(owner, title, QString(), filter);
    }

    QString saveFile(QWidget* owner, const QString& title, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(owner, title, QString(), filter);
    }

    int showModal(QDialog* dlg) override { return dlg->exec(); }
};

QtDialogSeam g_qtSeam;
// Not owned: the installed seam must outlive its use, and nullptr means the Qt seam.
DialogSeam* g_seam = nullptr;

} // namespace

DialogSeam* CurrentDialogSeam() { return g_seam ? g_seam : &g_qtSeam; }
void SetDialogSeam(DialogSeam* seam) { g_seam = seam; }

int MessageDlg(const QString& text, MsgType type) { return CurrentDialogSeam()->messageDlg(text, type); }
void ShowMessage(const QString& text) { CurrentDialogSeam()->messageDlg(text, MsgType::Plain); }
bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    return CurrentDialogSeam()->inputQuery(caption, prompt, value);
}
QString OpenFileDialog(QWidget* owner, const QString& title, const QString& filter)
{
    return CurrentDialogSeam()->openFile(owner, title, filter);
}
QString SaveFileDialog(QWidget* owner, const QString& title, const QString& filter)
{
    return CurrentDialogSeam()->saveFile(owner, title, filter);
}
int ShowModal(QDialog* dlg) { return CurrentDialogSeam()->showModal(dlg); }

QString MessageDisplayText(const QString& text)
{
    QString t = text;
    // The four-character patterns are replaced before plain CR LF. "A\n\r\n\rB" becomes "A\n\nB".
    // Replacing CR LF first would leave "A\n\n\rB", with a stray CR.
    t.replace(QStringLiteral("\n\r\n\r"), QStringLiteral("\n\n"));
    t.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\n\n"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

} // namespace varnholt
