#pragma once
// The access password store "unins000.dll": INI text, section "Accesso", key "Valore", holding a
// salted Argon2id hash of the password (trimmed, letters a-z upper-cased). The password itself is
// never stored or kept.
#include <QString>

QString PasswordStorePath();
// The form in which a typed password is compared and stored.
QString NormalisePassword(const QString& typed);

enum class StoreCheck { Match, Mismatch, Unreadable };
// Compares a typed password with the store. A missing store or value never matches; a value that
// is not a hash string of ours is unreadable.
StoreCheck CheckPassword(const QString& typed);
// Replaces the stored hash with one of the new password (whole file written atomically).
bool StorePassword(const QString& typed);
// Creates the store at path with the given password (installation step).
bool CreateStore(const QString& path, const QString& password);
