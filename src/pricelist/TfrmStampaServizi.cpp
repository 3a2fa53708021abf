/*
 * Prints the price-list card on one A4 page. The report template is built by BuildPriceListReport
 * on the first print only. Each print, FillPriceListReport copies the card's control texts into
 * report texts that share their object names. btnStampaClick then prepares and prints the report
 * and closes the dialog.
 */
#include "pricelist/TfrmStampaServizi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ListWindow.h"
#include "platform/Clock.h"
#include "platform/Report.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

TfrmStampaServizi* frmStampaServizi = nullptr;

namespace {

// Only before is tested before wrapping; the rows that set it also set after.
struct Row {
    const char* caption;
    const char* object;
    const char* before; // text around the card's value, or nullptr
    const char* after;
};

// Objects match the card's edit names, which FillPriceListReport uses both to read the card and to
// find the report text. Row k also sets the vertical slot.
const Row kRows[15] = {
    {"Descrizione prodotto o servizio:", "txtDescrizione", nullptr, nullptr},
    {"Importo in euro:", "txtPrezzo", nullptr, nullptr},
    {"Tipologia:", "txtTipologia", nullptr, nullptr},
    {"Tempi e orari di erogazione:", "txtTempi", nullptr, nullptr},
    {"Codice articolo:", "txtSupplementi", nullptr, nullptr},
    {"Personale addetto:", "txtPersonale", nullptr, nullptr},
    {"Note:", "txtNote", nullptr, nullptr},
    {"Marca e modello:", "txtMarca", nullptr, nullptr},
    {"Collocazione in magazzino:", "txtCollocazione", nullptr, nullptr},
    {"Giacenza:", "txtGiacenza", "N. ", " pezzi disponibili"},
    {"Sottoscorta:", "txtSottoscorta", "Avviso a n. ", " pezzi rimasti"},
    {"Costo in euro:", "txtCosto", nullptr, nullptr},
    {"Valore (costo x giacenza):", "txtValore", nullptr, nullptr},
    {"Fornitore:", "txtFornitore", nullptr, nullptr},
    {"Modalità di ordine merce:", "txtOrdine", nullptr, nullptr},
};

} // namespace

// Units follow A4 in millimetres: 210 minus two 10 margins leaves the 190 width the title, rows
// and lines use.
void BuildPriceListReport(TReport& report)
{
    report.reportName = QStringLiteral("Scheda Prodotto o Servizio");
    TReportPage* page = report.Page(0);
    page->paperWidth = 210;
    page->paperHeight = 297;
    page->margins = QMarginsF(10, 10, 10, 10);
    page->SetOrientation(TPageOrientation::Portrait);
    TReportText* title = page->AddText(QStringLiteral("txtTitolo"), 0, 0, 190, 10,
                                       QStringLiteral("TARIFFA PRODOTTO O SERVIZIO"));
    title->font.family = QStringLiteral("Arial");
    title->font.size = 14;
    title->font.bold = true;
    title->font.color = Qt::white;
    title->fill = theme::SlateGrey;
    title->hAlign = THAlign::Center;
    title->vAlign = TVAlign::Center;
    title->wordWrap = false;
    // Rows are 16 apart from y 14: row 1 at 14, row 15 at 238, whose value box ends at 253 and its
    // line at 253.5, above the footer at 262. Names are zero-padded, so k 0 gives "titCampo01".
    for (int k = 0; k < 15; ++k) {
        const double y = 14 + 16 * k;
        TReportText* cap = page->AddText(QStringLiteral("titCampo%1").arg(k + 1, 2, 10, QLatin1Char('0')), 0, y, 60,
                                         6, QString::fromUtf8(kRows[k].caption));
        cap->font.family = QStringLiteral("Arial");
        cap->font.size = 9;
        cap->font.bold = true;
        cap->wordWrap = false;
        TReportText* val = page->AddText(QLatin1String(kRows[k].object), 62, y, 128, 15);
        val->font.family = QStringLiteral("Arial");
        val->font.size = 9;
        page->AddLine(QStringLiteral("linRiga%1").arg(k + 1, 2, 10, QLatin1Char('0')), 0, y + 15.5, 190, y + 15.5)
            ->color = theme::Silver;
    }
    TReportText* foot = page->AddText(QStringLiteral("txtCalce"), 0, 262, 190, 7);
    foot->font.family = QStringLiteral("Arial");
    foot->font.size = 9;
    foot->font.color = Qt::white;
    foot->fill = theme::SlateGrey;
    foot->hAlign = THAlign::Center;
    foot->vAlign = TVAlign::Center;
    foot->wordWrap = false;
}

// Values are trimmed; stock "12" prints as "N. 12 pezzi disponibili". A report text not found is
// skipped, and the footer gets today's date and the current time.
void FillPriceListReport(TReport& report, QWidget* card)
{
    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    for (const Row& r : kRows) {
        const QString object = QLatin1String(r.object);
        QString value = Trim(TextOf(card, object));
        if (r.before)
            value = QString::fromUtf8(r.before) + value + QString::fromUtf8(r.after);
        if (TReportText* t = report.FindText(object))
            t->SetText(value);
    }
    if (TReportText* t = report.FindText(QStringLiteral("txtCalce")))
        t->SetText(QStringLiteral("Stampa eseguita in data ") + DateToStr(Today()) + QStringLiteral(" alle ore ") +
                   TimeToStr(Now().time()));
}

// The report is created empty here; its template waits for the first print.
TfrmStampaServizi::TfrmStampaServizi(QWidget* owner) : TForm(QStringLiteral("TfrmStampaServizi"), owner)
{
    SetProgramLocale();
    setWindowTitle(QStringLiteral(" Stampa scheda corrente"));
    auto* lay = new QVBoxLayout(this);
    auto* head = new QLabel(QStringLiteral("Stampa scheda corrente"), this);
    QFont f = head->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    head->setFont(f);
    lay->addWidget(head);
    for (const char* text : {"Questa operazione provvederà a", "stampare la scheda corrente su carta",
                             "con i dati immessi dall'utente."})
        lay->addWidget(new QLabel(QString::fromUtf8(text), this));
    lay->addSpacing(8);
    for (const char* text : {"Premere il pulsante Stampa per", "dare avvio alla stampa oppure",
                             "premere Annulla per annullare", "l'operazione."})
        lay->addWidget(new QLabel(QString::fromUtf8(text), this));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnStampa = new QPushButton(QStringLiteral("Stampa"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnAnnulla);
    lay->addLayout(buttons);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaServizi::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaServizi::btnAnnullaClick);
    repDocumento = new TReport(this);
    repDocumento->setObjectName(QStringLiteral("repDocumento"));
}

void TfrmStampaServizi::btnStampaClick()
{
    // The template is built on first use, not when the window set is made.
    if (!repDocumento->FindText(QStringLiteral("txtCalce")))
        BuildPriceListReport(*repDocumento);
    // The values come from the frmServizi window's controls, not from the archive.
    FillPriceListReport(*repDocumento, StartupWindow(QStringLiteral("frmServizi")));
    repDocumento->Prepare();
    repDocumento->Print(this);
    // The dialog closes after one print.
    close();
}
