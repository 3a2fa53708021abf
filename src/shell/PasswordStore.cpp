/*
 * Turns a typed password into a libsodium crypto_pwhash_str hash string and keeps it in an INI
 * file beside the program, or checks a typed password against that string. Storing and checking
 * both pass the password through NormalisePassword, so both compare the same form. writeHash is
 * shared by StorePassword, which writes the program's own store, and CreateStore, which writes to
 * any path.
 */
#include "shell/PasswordStore.h"

#include <sodium.h>

#include "storage/IniFile.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

using namespace varnholt;

namespace {
const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");

// sodium_init returns 0 on its first success and 1 when already initialised, so calling it before
// every use is fine; only a negative value is a failure.
bool ensureSodium() { return sodium_init() >= 0; }

QByteArray hashOf(const QString& normalised)
{
    if (!ensureSodium())
        return QByteArray();
    const QByteArray pw = normalised.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // An empty array is the failure signal that writeHash checks. The output is NUL-terminated, so
    // QByteArray(out) stops at the terminator.
    if (crypto_pwhash_str(out, pw.constData(), quint64(pw.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QByteArray();
    return QByteArray(out);
}

bool writeHash(const QString& path, const QString& normalised)
{
    const QByteArray h = hashOf(normalised);
    if (h.isEmpty())
        return false;
    TIniFile ini(path);
    ini.WriteString(kSection, kKey, QString::fromLatin1(h));
    return ini.UpdateFile();
}
} // namespace

QString PasswordStorePath() { return ProgramFolder() + QStringLiteral("unins000.dll"); }

QString NormalisePassword(const QString& typed) { return Trim(UpperAZ(typed)); }

StoreCheck CheckPassword(const QString& typed)
{
    TIniFile ini(PasswordStorePath());
    const QByteArray stored = Trim(ini.ReadString(kSection, kKey)).toLatin1();
    if (stored.isEmpty())
        return StoreCheck::Mismatch;
    // A string of crypto_pwhash_STRBYTES characters or more leaves no room for its terminator in
    // libsodium's buffer, so it cannot be one of ours.
    if (!ensureSodium() || !stored.startsWith("$argon2") || stored.size() >= crypto_pwhash_STRBYTES)
        return StoreCheck::Unreadable;
    // A damaged hash string (cut short, a broken parameter) is unreadable, not a wrong password:
    // verifying alone cannot tell the two apart.
    if (crypto_pwhash_str_needs_rehash(stored.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
        return StoreCheck::Unreadable;
    const QByteArray pw = NormalisePassword(typed).toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), pw.constData(), quint64(pw.size())) == 0
               ? StoreCheck::Match
               : StoreCheck::Mismatch;
}

bool StorePassword(const QString& typed) { return writeHash(PasswordStorePath(), NormalisePassword(typed)); }

bool CreateStore(const QString& path, const QString& password)
{
    return writeHash(path, NormalisePassword(password));
}
