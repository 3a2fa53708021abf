/*
 * Asks whether to export, writes the spreadsheet into the program folder, then offers to open it.
 * RunSpreadsheetExport either streams rows through the job's writeRows between WriteHead and
 * WriteTail, or hands rowCount and the cell function to WriteSpreadsheet. Its outcome tells the
 * caller how far it got: declined, failed, written, or written and opened.
 */
#include "framework/SpreadsheetExport.h"

#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"

namespace varnholt {

QString ExportQuestion()
{
    return QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                          "numero di schede presenti in archivio.") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole esportare i dati adesso?");
}

QString ExportDoneQuestion()
{
    return QStringLiteral("Le schede in archivio sono state esportate con successo.") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole aprire il file di Excel?");
}

QString ExportFailureText()
{
    // The shared first sentence, then the advice of the spreadsheet exports.
    return ExportFailureMessage() + QStringLiteral("\n\r\n\r") +
           QStringLiteral("Accertarsi che il file di Excel non sia già aperto.");
}

TExportOutcome RunSpreadsheetExport(const TSpreadsheetExport& job)
{
    // Only an explicit "No" declines; any other answer goes on with the export.
    if (MessageDlg(job.question, MsgType::Confirmation) == mrNo)
        return TExportOutcome::Declined;
    const QString path = ProgramFolder() + job.fileName;
    try {
        // writeRows takes precedence: when it is set, rowCount and cell are not used.
        if (job.writeRows) {
            TSpreadsheetWriter w(path);
            w.WriteHead(job.sheetName, job.columns);
            job.writeRows(w);
            w.WriteTail();
            w.Close();
        } else {
            WriteSpreadsheet(path, job.sheetName, job.columns, job.rowCount, job.cell);
        }
    } catch (const ESpreadsheetError&) {
        ShowMessage(ExportFailureText());
        return TExportOutcome::Failed;
    }
    if (MessageDlg(ExportDoneQuestion(), MsgType::Confirmation) == mrNo)
        return TExportOutcome::Written;
    // The path is wrapped in quotes so that a folder name with spaces is passed as one argument.
    TMisc::Open(QStringLiteral("\"") + path + QStringLiteral("\""));
    return TExportOutcome::Opened;
}

} // namespace varnholt
