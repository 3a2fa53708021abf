// The document window's "Calcola" on a full 30-line estimate and its save (append, then rewrite of
// record 500 in a year file of 1,000 estimates), each against one turn of an empty event loop and
// against a frame of 16.7 ms. Times are the best of many runs, offscreen.
//
// Usage: bench_documents [runs]   (default 200)
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Heap.h"
#include "documents/DocumentCalc.h"
#include "documents/DocumentRecord.h"
#include "estimates/TfrmPreventivi.h"
#include "framework/Controls.h"
#include "platform/Dialogs.h"
#include "storage/ProgramFolder.h"

using namespace varnholt;

using namespace varnholt::documents;

namespace {

// Every box is answered at once, so the save's information message costs nothing.
class SilentDialogs : public DialogSeam {
public:
    int messageDlg(const QString&, MsgType) override { return mrOk; }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    QString openFile(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&) override { return {}; }
    int showModal(QDialog*) override { return mrNone; }
};

template <class F> double bestMs(int runs, F f)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

void set(QWidget* w, const QString& name, const QString& text)
{
    if (auto* e = WindowControlAs<QLineEdit>(w, name))
        e->setText(text);
}

} // namespace

int main(int argc, char** argv)
{
    varnholt::KeepFreedMemory(); // as the program does first
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    SilentDialogs silent;
    SetDialogSeam(&silent);

    // A year file of 1,000 estimates.
    const QString year = dir.path() + QStringLiteral("/2025.pre");
    {
        QFile f(year);
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(year));
            return 1;
        }
        QByteArray b(kRecordSize, '\0');
        Record r(SchedaDocumentoLayout(), b);
        r.Set(QStringLiteral("Cliente"), QStringLiteral("Rossi Mario"));
        for (int i = 0; i < 1000; ++i)
            f.write(b);
    }

    TfrmPreventivi w;
    w.EnsureBuilt();
    WindowControlAs<QLabel>(&w, QStringLiteral("lblFile"))->setText(year);
    set(&w, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
    set(&w, QStringLiteral("txtNumFatt"), QStringLiteral("1001/2025"));
    set(&w, QStringLiteral("txtData"), QStringLiteral("12/12/2025"));
    set(&w, QStringLiteral("txtPercIva"), QStringLiteral("22"));
    for (int line = 1; line <= kLines; ++line) {
        set(&w, LineField("txtQuant", line), QString::number(line % 7 + 1) + QStringLiteral(",5"));
        set(&w, LineField("txtCodice", line), QStringLiteral("ART%1").arg(line));
        set(&w, LineField("txtDesc", line), QStringLiteral("Prestazione sanitaria numero %1").arg(line));
        set(&w, LineField("txtPrezzo", line), QStringLiteral("%1,99").arg(line * 3));
        set(&w, LineField("txtPercSconto", line), line % 3 ? QStringLiteral("12,5") : QString());
        if (auto* c = WindowControlAs<QCheckBox>(&w, LineField("chkEs", line)))
            c->setChecked(line % 4 == 0);
    }

    const double turn = bestMs(runs, [] {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    });
    const double core = bestMs(runs, [] {
        CalcState s;
        for (int i = 0; i < kLines; ++i)
            s.lines[size_t(i)] = {QStringLiteral("3,5"), QStringLiteral("19,99"), QStringLiteral("12,5"), QString(), i % 4 == 0};
        s.percIva = QStringLiteral("22");
        Calculate(s);
    });
    const double calc = bestMs(runs, [&w] { w.cmdCalcolaClick(); });
    QLabel* pos = WindowControlAs<QLabel>(&w, QStringLiteral("lblPosizione"));
    const double append = bestMs(std::min(runs, 50), [&w, pos] {
        pos->clear();
        w.cmdSalvaClick();
    });
    const double rewrite = bestMs(runs, [&w, pos] {
        pos->setText(QStringLiteral("500"));
        w.cmdSalvaClick();
    });
    const double frame = 1000.0 / 60.0;
    std::printf("empty event-loop turn:        %8.3f ms\n", turn);
    std::printf("calculation core, 30 lines:   %8.3f ms\n", core);
    std::printf("Calcola, 30 lines:            %8.3f ms  (%.1f turns, %.3f of a frame)\n", calc, calc / turn, calc / frame);
    std::printf("Salva, new estimate (append): %8.3f ms  (%.1f turns, %.3f of a frame)\n", append, append / turn, append / frame);
    std::printf("Salva, record 500 of 1,000:   %8.3f ms  (%.1f turns, %.3f of a frame)\n", rewrite, rewrite / turn, rewrite / frame);
    SetDialogSeam(nullptr);
    return 0;
}
