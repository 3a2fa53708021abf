#include "suppliers/SupplierCardPrint.h"

#include <QCheckBox>

#include "framework/Controls.h"
#include "framework/ListWindow.h"
#include "framework/Logo.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "platform/Report.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"
#include "framework/Theme.h"

namespace {

QString num2(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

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
    TReportText* t = page->AddText(name, x, y, w, h);
    t->font.family = QStringLiteral("Arial");
    t->font.size = size;
    t->wordWrap = false;
    t->vAlign = TVAlign::Center;
    return t;
}

TReportText* bar(TReportPage* page, const QString& name, double x, double y, double w, double h, double size)
{
    TReportText* t = line(page, name, x, y, w, h, size);
    t->fill = theme::DarkOrange;
    t->font.color = Qt::white;
    t->hAlign = THAlign::Center;
    return t;
}

void set(TReport& report, const QString& name, const QString& text)
{
    if (TReportText* t = report.FindText(name))
        t->SetText(text);
}

// The card's value of a control: its trimmed text; the check box as "Sì" or "No".
QString cardValue(QWidget* card, const QString& name)
{
    QWidget* w = WindowControl(card, name);
    if (auto* ch = qobject_cast<QCheckBox*>(w))
        return ch->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    return Trim(ControlText(card, name));
}

} // namespace

QString SupplierPdfPath()
{
    return ProgramFolder() + QStringLiteral("Fornitore.pdf");
}

void BuildSupplierReport(TReport& report)
{
    report.reportName = QStringLiteral("Scheda informativa");
    report.pdfInfo.title = QStringLiteral("Scheda informativa");
    report.pdfInfo.subject = QStringLiteral("Scheda informativa");
    report.pdfInfo.author = QStringLiteral("Varuvoriz");
    report.pdfInfo.creator = QStringLiteral("Varuvoriz");
    TReportPage* page = report.Page(0);
    page->paperWidth = 210;
    page->paperHeight = 297;
    page->margins = QMarginsF(10, 10, 10, 10);
    page->SetOrientation(TPageOrientation::Portrait);
    page->AddPicture(QStringLiteral("imgLogo"), 3, 3, 17, 13)->SetImage(BuiltInLogo());
    bar(page, QStringLiteral("txtTitolo"), 23, 3, 165, 9, 16);
    page->AddLine(QStringLiteral("linSepara01"), 23, 16, 23 + 165, 16);
    for (int k = 1; k <= 24; ++k) {
        const double y = 24 + 10 * (k - 1);
        TReportText* cap = line(page, QStringLiteral("titCampo") + num2(k), 3, y, 52, 6, 9);
        cap->fill = theme::Teal;
        cap->font.color = Qt::white;
        cap->gapX = 1.5;
        line(page, QStringLiteral("txtCampo") + num2(k), 60, y, 128, 6, 10)->gapX = 1;
    }
    page->AddLine(QStringLiteral("linSepara02"), 3, 265, 3 + 185, 265);
    bar(page, QStringLiteral("txtCalce"), 3, 269, 185, 6, 10);
}

void FillSupplierReport(TReport& report, QWidget* card)
{
    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    set(report, QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"));
    for (int k = 1; k <= 24; ++k) {
        set(report, QStringLiteral("titCampo") + num2(k), QString::fromUtf8(kRows[k - 1].caption));
        set(report, QStringLiteral("txtCampo") + num2(k), cardValue(card, QLatin1String(kRows[k - 1].control)));
    }
    set(report, QStringLiteral("txtCalce"), QStringLiteral("Stampa eseguita in data ") + DateToStr(Today()) +
                                                QStringLiteral(" alle ore ") + TimeToStr(Now().time()));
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
