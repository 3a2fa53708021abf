// Start-up to the login window shown, against a bare Qt program that shows one empty window.
// Each variant runs as a child process of this program (offscreen); the best of several runs counts.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/Form.h"
#include "shell/Startup.h"
#include "shell/TfrmPassword.h"
#include "storage/ProgramFolder.h"

using namespace varnholt;

static int child(int argc, char** argv, bool full)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QWidget bare;
    if (full) {
        // What the program does before its event loop starts.
        SetProgramLocale();
        InstallQtTranslations();
        CreateWindows();
        frmPassword->Show();
    } else {
        bare.show();
    }
    // Leave as soon as the window has been shown and painted once.
    QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
    return app.exec();
}

static double runBest(const QString& self, const QString& mode, int runs)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(self, {mode});
        p.waitForFinished(60000);
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0)
        return child(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "full") == 0) {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        return child(argc, argv, true);
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const int runs = 7;
    runBest(self, QStringLiteral("full"), 1); // warm the caches
    const double bare = runBest(self, QStringLiteral("bare"), runs);
    const double full = runBest(self, QStringLiteral("full"), runs);
    std::printf("bare Qt window: %.1f ms\nVarnholt login shown (83 windows): %.1f ms\nratio: %.2f (target <= 2.00)\n",
                bare, full, full / bare);
    return 0;
}
