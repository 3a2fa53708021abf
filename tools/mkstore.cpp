// Creates the access password store of a program folder from the installation's initial password,
// when the folder has none.
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "shell/Installation.h"
#include "shell/PasswordStore.h"
#include "storage/IniFile.h"

using namespace varnholt;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "uso: varnholt_store <archivio password> <Installazione.ini>\n");
        return 2;
    }
    const QString store = QString::fromLocal8Bit(argv[1]);
    if (QFileInfo::exists(store))
        return 0;
    TIniFile ini(QString::fromLocal8Bit(argv[2]));
    const QString pw = ini.ReadString(QStringLiteral("Installazione"), QStringLiteral("Password iniziale"));
    if (pw.isEmpty()) {
        std::fprintf(stderr, "password iniziale mancante in %s\n", argv[2]);
        return 1;
    }
    return CreateStore(store, pw) ? 0 : 1;
}
