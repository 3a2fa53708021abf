#pragma once
// The message texts shared by every archive.
#include <QString>

namespace varnholt {

// "Attenzione: il sistema non permette di accedere all'archivio." LF CR LF CR "Accertarsi ..."
QString ArchiveAccessMessage();
// "Attenzione: il sistema non permette di esportare i dati." — the first sentence of every export
// failure; each kind of export adds its own advice after LF CR LF CR.
QString ExportFailureMessage();
// A save that would turn a character into '?': "Attenzione: il carattere «X» non può essere
// archiviato. Sostituirlo e ripetere il salvataggio."
QString UnstorableCharacterMessage(const QString& character);

} // namespace varnholt
