#include "storage/Messages.h"

QString ArchiveAccessMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") +
           QStringLiteral("\n\r\n\r") +
           QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

QString ExportFailureMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.");
}
