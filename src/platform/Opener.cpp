/*
 * Open, OpenFile, OpenFolder and OpenMail turn their input into a URL: a web address, a mailto
 * address or a local file. They hand it to the current opener seam, which by default is the
 * desktop opener through QDesktopServices. When the seam reports that it could not open the URL, a
 * warning built by NotOpenedMessage is shown through MessageDlg.
 */
#include "platform/Opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>

#include "platform/Dialogs.h"

namespace varnholt {

namespace {
class DesktopOpener : public OpenerSeam {
public:
    // Opens the URL and drops the result.
    void openUrl(const QUrl& url) override { tryOpenUrl(url); }
    bool tryOpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};
DesktopOpener g_desktop;
// nullptr selects the desktop opener.
OpenerSeam* g_opener = nullptr;
} // namespace

OpenerSeam* CurrentOpenerSeam() { return g_opener ? g_opener : &g_desktop; }
void SetOpenerSeam(OpenerSeam* seam) { g_opener = seam; }

namespace {
// A stored path is always a path of this machine: "//name/..." would read as a file URL of a
// remote host, so the leading slashes become one (the same file on this system).
QUrl localFileUrl(const QString& path)
{
    // Counts leading slashes and keeps only the last one: "//srv/a" becomes "/srv/a", "///a"
    // becomes "/a", and "/a" stays as it is.
    qsizetype slashes = 0;
    while (slashes < path.size() && path.at(slashes) == QLatin1Char('/'))
        ++slashes;
    return QUrl::fromLocalFile(slashes > 1 ? path.mid(slashes - 1) : path);
}
} // namespace

namespace TMisc {

QUrl TargetUrl(const QString& target)
{
    QString t = target;
    // One pair of quotes is removed only when the text both starts and ends with one; a lone quote
    // stays part of the target.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2);
    const QString lower = t.left(8).toLower();
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")))
        return QUrl(t, QUrl::TolerantMode);
    if (lower.startsWith(QLatin1String("mailto:")))
        return MailUrl(t.mid(7), QString(), QString());
    return localFileUrl(t);
}

QUrl MailUrl(const QString& address, const QString& subject, const QString& body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The address is one path: '?', '&', '#' and blanks inside it are encoded, never read as parameters.
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(address, "@.+-_"));
    url.setPath(encoded, QUrl::StrictMode);
    QUrlQuery q;
    if (!subject.isEmpty())
        q.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    if (!body.isEmpty())
        q.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    if (!q.isEmpty())
        url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

QString NotOpenedMessage(const QUrl& url, bool folder)
{
    // LF CR LF CR, which MessageDisplayText turns into one blank line when the box shows it.
    const QString paragraph = QStringLiteral("\n\r\n\r");
    if (url.scheme() == QLatin1String("mailto")) {
        // The address is decoded for display; an empty address is worded as a new message.
        const QString address = url.path(QUrl::FullyDecoded);
        const QString what = address.isEmpty()
                                 ? QStringLiteral("un nuovo messaggio di posta elettronica")
                                 : QStringLiteral("il messaggio di posta elettronica per «%1»").arg(address);
        return QStringLiteral("Attenzione: non è stato possibile aprire %1.").arg(what) + paragraph +
               QStringLiteral("Verificare che nel computer sia installato e configurato un programma di posta "
                              "elettronica.");
    }
    // Every URL that is neither mailto nor a local file is worded as a web page.
    if (!url.isLocalFile())
        return QStringLiteral("Attenzione: non è stato possibile aprire la pagina web «%1».").arg(url.toDisplayString()) +
               paragraph + QStringLiteral("Verificare che nel computer sia installato un browser.");
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    // It is called a folder when the caller says so or when the path exists as a directory.
    if (folder || QFileInfo(url.toLocalFile()).isDir())
        return QStringLiteral("Attenzione: non è stato possibile aprire la cartella «%1».").arg(path) + paragraph +
               QStringLiteral("Verificare che la cartella esista e che sia possibile accedervi.");
    return QStringLiteral("Attenzione: non è stato possibile aprire il file «%1».").arg(path) + paragraph +
           QStringLiteral("Verificare che il file esista e che nel computer sia installato un programma in grado di "
                          "aprirlo.");
}

namespace {
// Hands url to the desktop; tells the user when it could not be opened.
void hand(const QUrl& url, bool folder = false)
{
    // The warning appears only when tryOpenUrl gives false; the seam's default tryOpenUrl always
    // gives true.
    if (!CurrentOpenerSeam()->tryOpenUrl(url))
        MessageDlg(NotOpenedMessage(url, folder), MsgType::Warning);
}
} // namespace

void Open(const QString& target) { hand(TargetUrl(target)); }

void OpenFile(const QString& path) { hand(localFileUrl(path)); }

void OpenFolder(const QString& path) { hand(localFileUrl(path), true); }

void OpenMail(const QString& address, const QString& subject, const QString& body)
{
    hand(MailUrl(address, subject, body));
}

} // namespace TMisc

} // namespace varnholt
