#include "suppliers/SupplierCardPrint.h"

#include "framework/Logo.h"
#include "framework/PrintSheet.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "platform/Report.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "framework/Theme.h"

namespace {

struct Row {
    const char* caption;
    const char* control;
};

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

TReportText* line(TReportPage* page, const QString& name, double x, double y, double w, double h, double size)
{
    return SheetLine(page, name, x, y, w, h, size);
}

TReportText* bar(TReportPage* page, const QString& name, double x, double y, double w, double h, double size)
{
    return SheetBar(page, name, x, y, w, h, size, theme::DarkOrange, Qt::white);
}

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
    TReportPage* page = SheetPage(report, QStringLiteral("Scheda informativa"));
    page->AddPicture(QStringLiteral("imgLogo"), 3, 3, 17, 13)->SetImage(BuiltInLogo());
    bar(page, QStringLiteral("txtTitolo"), 23, 3, 165, 9, 16);
    page->AddLine(QStringLiteral("linSepara01"), 23, 16, 23 + 165, 16);
    for (int k = 1; k <= 24; ++k) {
        const double y = 24 + 10 * (k - 1);
        TReportText* cap = line(page, QStringLiteral("titCampo") + SheetNum2(k), 3, y, 52, 6, 9);
        cap->fill = theme::Teal;
        cap->font.color = Qt::white;
        cap->gapX = 1.5;
        line(page, QStringLiteral("txtCampo") + SheetNum2(k), 60, y, 128, 6, 10)->gapX = 1;
    }
    page->AddLine(QStringLiteral("linSepara02"), 3, 265, 3 + 185, 265);
    bar(page, QStringLiteral("txtCalce"), 3, 269, 185, 6, 10);
}

void FillSupplierReport(TReport& report, QWidget* card)
{
    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    SheetSet(report, QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"));
    for (int k = 1; k <= 24; ++k) {
        SheetSet(report, QStringLiteral("titCampo") + SheetNum2(k), QString::fromUtf8(kRows[k - 1].caption));
        SheetSet(report, QStringLiteral("txtCampo") + SheetNum2(k), SheetValue(card, QLatin1String(kRows[k - 1].control)));
    }
    SheetSet(report, QStringLiteral("txtCalce"), SheetPrintedAt());
}

TReport* SupplierReport(QWidget* card)
{
    for (TReport* r : card->findChildren<TReport*>(QStringLiteral("repScheda"), Qt::FindDirectChildrenOnly))
        return r;
    auto* repScheda = new TReport(card);
    repScheda->setObjectName(QStringLiteral("repScheda"));
    BuildSupplierReport(*repScheda);
    return repScheda;
}

void OutputSupplierCard(QWidget* card, TCardOutput output)
{
    TReport* report = SupplierReport(card);
    FillSupplierReport(*report, card);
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
        if (MessageDlg(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                      "Si vuole aprire il file?"),
                       MsgType::Confirmation) != mrNo)
            TMisc::OpenFile(path);
        break;
    }
    }
}
