// A second workstation for the tests: saves new invoices into one year file through the invoice
// window, as a user does: "Nuovo", the customer, "Salva", and "Salva" again after a number was
// refused because another workstation took it meanwhile. Every message box is answered OK.
//
//     invoice_saver <program folder> <year> <invoices> <customer prefix>
//
// Prints "saves=N stored=N refused=N" (refused: saves refused for a number already taken) and ends
// with 0 when every invoice was stored; any other message ends it with 1 and names the message.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "framework/CardScheme.h"
#include "invoices/TfrmFatture.h"
#include "platform/Dialogs.h"
#include "storage/ProgramFolder.h"

using namespace varnholt;

namespace {

class AnsweringDialogs : public DialogSeam {
public:
    QString last;
    int messageDlg(const QString& text, MsgType) override
    {
        last = text;
        return mrOk;
    }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    QString openFile(QWidget*, const QString&, const QString&) override { return QString(); }
    QString saveFile(QWidget*, const QString&, const QString&) override { return QString(); }
    int showModal(QDialog*) override { return mrNone; }
};

void click(QWidget* window, const char* name)
{
    QWidget* control = window->findChild<QWidget*>(QLatin1String(name));
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->click();
    else if (control)
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    if (argc != 5) {
        std::fprintf(stderr, "usage: invoice_saver <program folder> <year> <invoices> <customer prefix>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString year = QString::fromLocal8Bit(argv[2]);
    const int invoices = QByteArray(argv[3]).toInt();
    const QString prefix = QString::fromLocal8Bit(argv[4]);

    AnsweringDialogs dialogs;
    SetProgramFolder(folder);
    SetDialogSeam(&dialogs);
    TfrmFatture window;
    window.EnsureBuilt();
    window.findChild<QLabel*>(QStringLiteral("lblFile"))->setText(ProgramFolder() + year + QStringLiteral(".fat"));
    window.findChild<QLabel*>(QStringLiteral("lblAnno"))->setText(year);
    window.Show();
    QApplication::processEvents();

    const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    const QString taken = QStringLiteral("Attenzione: il numero «");
    int saves = 0, stored = 0, refused = 0;
    for (int i = 0; i < invoices; ++i) {
        click(&window, "cmdNuovo");
        SetTextOf(window.findChild<QLineEdit*>(QStringLiteral("txtCliente")),
                                    QStringLiteral("%1-%2").arg(prefix).arg(i));
        for (;;) {
            dialogs.last.clear();
            click(&window, "cmdSalva");
            ++saves;
            if (dialogs.last == inserted) {
                ++stored;
                break;
            }
            if (!dialogs.last.startsWith(taken) || refused > 100 * invoices) {
                std::fprintf(stderr, "invoice %d: %s\n", i, dialogs.last.toUtf8().constData());
                SetDialogSeam(nullptr);
                return 1;
            }
            ++refused;
        }
    }
    std::printf("saves=%d stored=%d refused=%d\n", saves, stored, refused);
    SetDialogSeam(nullptr);
    return 0;
}
