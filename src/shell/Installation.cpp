#include "shell/Installation.h"

#include <QFileInfo>

#include "storage/IniFile.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

using namespace varnholt;

// The program's resources live in a static library: they are registered on first use.
static void initResources() { Q_INIT_RESOURCE(varnholt); }

namespace {
const char* const kSection = "Installazione";

QString setting(const char* key)
{
    TIniFile ini(InstallationFile());
    return ini.ReadString(QString::fromLatin1(kSection), QString::fromUtf8(key));
}
} // namespace

QString InstallationFile()
{
    const QString local = ProgramFolder() + QStringLiteral("Installazione.ini");
    if (QFileInfo::exists(local))
        return local;
    // Without one beside the program, the defaults built into the executable: the program reads
    // nothing outside its own folder.
    static const bool registered = (initResources(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/Installazione.ini");
}

QString InitialPassword() { return setting("Password iniziale"); }
QString MakerWebSite()
{
    // A web address typed without its scheme is still a web page, never a local file.
    const QString address = Trim(setting("Sito web"));
    const QString lower = LowerAZ(address);
    if (address.isEmpty() || lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")))
        return address;
    return QStringLiteral("https://") + address;
}
QString MakerMail() { return setting("Posta elettronica"); }
