#pragma once
// Hands files, folders, web pages and mail messages to the desktop, never through a shell. When the
// desktop cannot open one, the user is told so in a warning naming the file, folder or address.
#include <QString>
#include <QUrl>

namespace varnholt {

class OpenerSeam {
public:
    virtual ~OpenerSeam() = default;
    virtual void openUrl(const QUrl& url) = 0;
    // Hands url over; false when it could not be opened. A seam that only records what it is
    // given (openUrl) opens everything.
    virtual bool tryOpenUrl(const QUrl& url)
    {
        openUrl(url);
        return true;
    }
};
OpenerSeam* CurrentOpenerSeam();
void SetOpenerSeam(OpenerSeam* seam); // nullptr restores the desktop opener

namespace TMisc {
// Target as the callers build it: a path or a web address, optionally in double quotes.
// A quoted path is opened as a local file or folder; "http(s)://..." as a web page.
void Open(const QString& target);
// A local file or folder, whatever its name looks like (a stored path is never a web address).
void OpenFile(const QString& path);
// A folder of this machine; a failure names it as a folder even when it could not be made.
void OpenFolder(const QString& path);
// A mail message to address with optional subject and body; every part percent-encoded.
void OpenMail(const QString& address, const QString& subject = QString(), const QString& body = QString());
// The URL Open() hands over for a target (exposed for the tests and the mail form).
QUrl TargetUrl(const QString& target);
QUrl MailUrl(const QString& address, const QString& subject, const QString& body);
// The warning of a target the desktop could not open: the file or folder (as this system writes
// its path; a folder when it is one or when folder is true), the mail message (its address) or
// the web page (its address).
QString NotOpenedMessage(const QUrl& url, bool folder = false);
} // namespace TMisc

} // namespace varnholt
