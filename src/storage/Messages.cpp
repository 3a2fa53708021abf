/*
 * Builds the Italian messages that storage problems show to the user: no access to the archive, a
 * character the archive cannot store (named inside the text), and a failed export.
 */
#include "storage/Messages.h"

namespace varnholt {

QString ArchiveAccessMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") +
           QStringLiteral("\n\r\n\r") +
           QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

QString UnstorableCharacterMessage(const QString& character)
{
    return QStringLiteral("Attenzione: il carattere «") + character +
           QStringLiteral("» non può essere archiviato. Sostituirlo e ripetere il salvataggio.");
}

QString ExportFailureMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.");
}

} // namespace varnholt
