#pragma once
// Hands files, folders, web pages and mail messages to the desktop, never through a shell.
#include <QString>
#include <QUrl>

namespace varnholt {

class OpenerSeam {
public:
    virtual ~OpenerSeam() = default;
    virtual void openUrl(const QUrl& url) = 0;
};
OpenerSeam* CurrentOpenerSeam();
void SetOpenerSeam(OpenerSeam* seam); // nullptr restores the desktop opener

namespace TMisc {
// Target as the callers build it: a path or a web address, optionally in double quotes.
// A quoted path is opened as a local file or folder; "http(s)://..." as a web page.
void Open(const QString& target);
// A local file or folder, whatever its name looks like (a stored path is never a web address).
void OpenFile(const QString& path);
// A mail message to address with optional subject and body; every part percent-encoded.
void OpenMail(const QString& address, const QString& subject = QString(), const QString& body = QString());
// The URL Open() hands over for a target (exposed for the tests and the mail form).
QUrl TargetUrl(const QString& target);
QUrl MailUrl(const QString& address, const QString& subject, const QString& body);
} // namespace TMisc

} // namespace varnholt
