// Writes the user guide "Guida.pdf": every help topic of the program, the overview first, on A4 pages.
// Usage: varnholt_guide <path of the PDF to write>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "shell/Help.h"
#include "storage/ProgramFolder.h"

using namespace varnholt;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <file PDF da scrivere>\n", argc > 0 ? argv[0] : "varnholt_guide");
        return 2;
    }
    // The guide is drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString path = QString::fromLocal8Bit(argv[1]);
    // The guide belongs to the program folder it is written into: its installation settings
    // (the password of the first access) are the ones the guide tells.
    SetProgramFolder(QFileInfo(path).absolutePath());
    if (!WriteUserGuide(path)) {
        std::fprintf(stderr, "impossibile scrivere la guida in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
