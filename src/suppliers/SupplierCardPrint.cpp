/*
 * Turns the supplier card on screen into a printed page, a preview or a PDF. SupplierReport keeps
 * one report per card window, laid out once by BuildSupplierReport. Each output call refills it
 * from the card's controls through kRows, prepares it and then sends it to the printer, the
 * preview or the PDF file.
 */
#include "suppliers/SupplierCardPrint.h"

#include "framework/Logo.h"
#include "framework/PrintSheet.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "platform/Report.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "framework/Theme.h"

using namespace varnholt;

namespace {

// One report row: the caption printed on the left and the object name of the card control whose
// value goes beside it.
struct Row {
    const char* caption;
    const char* control;
};

// Rows in print order, which is not the record's field order: Partita IVA comes before the credit
// card here. The check box chkRicontatta is read through SheetValue like the edits.
const Row kRows[24] = {
    {"Denominazione Ditta:", "txtDitta"},
    {"Titolare o responsabile:", "txtTitolare"},
    {"Recapito preferenziale:", "txtRecapito"},
    {"Indirizzo:", "txtIndirizzoRes"},
    {"Città:", "txtComuneRes"},
    {"Provincia:", "txtProvRes"},
    {"CAP:", "txtCapRes"},
    {"Modalità pagamento:", "txtPagamento"},
    {"Tel. casa:", "txtTelCasa"},
    {"Tel. ufficio:", "txtTelUff"},
    {"Tel. cellulare:", "txtTelCel"},
    {"Fax:", "txtFax"},
    {"E-mail:", "txtEmail"},
    {"Codice fiscale:", "txtCodFisc"},
    {"Partita IVA:", "txtPartitaIva"},
    {"Carta di credito n.", "txtCarta"},
    {"Scadenza carta di credito:", "txtScadeCarta"},
    {"IBAN:", "txtIban"},
    {"Articoli forniti:", "txtArticoli"},
    {"Offerte e sconti:", "txtOfferte"},
    {"Modalità di ordine merce:", "txtOrdine"},
    {"Questioni in sospeso:", "txtQuestioni"},
    {"Da ricontattare:", "chkRicontatta"},
    {"Note:", "txtNote"},
};

} // namespace

QString SupplierPdfPath()
{
    return ProgramFolder() + QStringLiteral("Fornitore.pdf");
}

void BuildSupplierReport(TReport& report)
{
    report.pdfInfo.title = QStringLiteral("Scheda informativa");
    report.pdfInfo.subject = QStringLiteral("Scheda informativa");
    report.pdfInfo.author = QStringLiteral("Varuvoriz");
    report.pdfInfo.creator = QStringLiteral("Varuvoriz");
    BuildRowCardReport(report, {3, QStringLiteral("linSepara01"), 23, 188, QStringLiteral("linSepara02"), 3, 188, 3});
}

void FillSupplierReport(TReport& report, QWidget* card)
{
    QStringList captions, values;
    // The captions and values stay index-aligned, so report row i gets kRows[i]'s caption and that
    // control's current value.
    for (const Row& row : kRows) {
        captions << QString::fromUtf8(row.caption);
        values << SheetValue(card, QLatin1String(row.control));
    }
    FillRowCardReport(report, QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"), captions, values);
}

TReport* SupplierReport(QWidget* card)
{
    // Only a direct child named repScheda counts, and the first one found is reused, so the layout
    // is built once per card window.
    for (TReport* r : card->findChildren<TReport*>(QStringLiteral("repScheda"), Qt::FindDirectChildrenOnly))
        return r;
    // Parented to the card, so Qt deletes it together with the window.
    auto* repScheda = new TReport(card);
    repScheda->setObjectName(QStringLiteral("repScheda"));
    BuildSupplierReport(*repScheda);
    return repScheda;
}

void OutputSupplierCard(QWidget* card, TCardOutput output)
{
    TReport* report = SupplierReport(card);
    FillSupplierReport(*report, card);
    // Refilled and prepared on every call, so each output follows the controls as they are at this
    // moment.
    report->Prepare();
    switch (output) {
    case TCardOutput::Print:
        report->Print(card);
        break;
    case TCardOutput::Preview:
        report->ShowPreview(card);
        break;
    case TCardOutput::Pdf: {
        const QString path = SupplierPdfPath();
        if (!report->ExportPdf(path)) {
            MessageDlg(ArchiveAccessMessage(), MsgType::Error);
            return;
        }
        // Any answer but mrNo opens the file.
        if (MessageDlg(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                      "Si vuole aprire il file?"),
                       MsgType::Confirmation) != mrNo)
            TMisc::OpenFile(path);
        break;
    }
    }
}
