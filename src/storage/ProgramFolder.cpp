/*
 * Gives the program folder: the path set through SetProgramFolder when there is one, otherwise the
 * executable's folder, always ending in '/'.
 */
#include "storage/ProgramFolder.h"

#include <QCoreApplication>

namespace varnholt {

namespace {

QString& overrideFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString ProgramFolder()
{
    const QString& folder = overrideFolder();
    if (!folder.isEmpty())
        return folder;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void SetProgramFolder(const QString& folder)
{
    QString f = folder;
    // Stores the path with exactly one added separator, so "/opt/app" and "/opt/app/" both become
    // "/opt/app/"; an empty path stays empty and brings back the default.
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    overrideFolder() = f;
}

} // namespace varnholt
