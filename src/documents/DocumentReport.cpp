/*
 * Lays out and fills the one-page printed form of an estimate or invoice, and runs the small
 * dialog that prints it, previews it or exports it to PDF. A dialog gets a Design, which holds its
 * texts and action, and a DocumentReportKind, which holds the document words and the data window.
 * On first use, Report() builds the template through BuildDocumentReport. Each click on the action
 * button runs FillDocumentReport, which copies trimmed control texts from the data window into
 * report objects of the same names, then Prepare, then the chosen output. Both steps share the
 * column, total and extra tables, so their names and order must suit both.
 */
#include "documents/DocumentReport.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/DocumentRecord.h"
#include "framework/ListWindow.h"
#include "framework/Logo.h"
#include "framework/PrintSheet.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "platform/Report.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

namespace varnholt::documents {

namespace {

// Two line breaks put a blank line between the sentences of a message, as in PdfDoneQuestion.
const QString kParagraph = QStringLiteral("\r\n\r\n");

// Every word of both kinds is chosen here from one flag. window names the data window whose
// controls FillDocumentReport reads, through StartupWindow in btnStampaClick.
DocumentReportKind makeKind(bool invoice)
{
    DocumentReportKind k;
    k.window = invoice ? QStringLiteral("frmFatture") : QStringLiteral("frmPreventivi");
    k.reportName = invoice ? QStringLiteral("Fattura") : QStringLiteral("Preventivo");
    k.numberPrefix = invoice ? QStringLiteral("Fattura n. ") : QStringLiteral("Preventivo n. ");
    k.totalTitle = invoice ? QStringLiteral("TOT. FATTURA") : QStringLiteral("TOT. PREVENTIVO");
    k.pdfFile = invoice ? QStringLiteral("Fattura.pdf") : QStringLiteral("Preventivo.pdf");
    return k;
}

// A single-line text of the template, Arial in black.
TReportText* text(TReportPage* page, const QString& name, double x, double y, double w, double h, double size,
                  THAlign align = THAlign::Left, const QString& content = QString())
{
    // Content is usually empty at build time; FillDocumentReport sets the text later, finding the
    // object by this same name.
    TReportText* t = page->AddText(name, x, y, w, h, content);
    t->font.family = QStringLiteral("Arial");
    t->font.size = size;
    t->font.color = Qt::black;
    t->wordWrap = false;
    t->hAlign = align;
    t->gapY = 0;
    return t;
}

// A default QColor is invalid; BuildDocumentReport passes it for the number frame of the PDF copy
// in place of Lavender.
TReportShape* frame(TReportPage* page, const QString& name, double x, double y, double w, double h,
                    const QColor& fill = QColor())
{
    TReportShape* s = page->AddShape(name, x, y, w, h);
    s->fill = fill;
    return s;
}

// Lines are given by start and length. Coordinates use the page's units, and the page is 210 by
// 297, the A4 size in millimetres.
void hline(TReportPage* page, const QString& name, double x, double y, double w)
{
    page->AddLine(name, x, y, x + w, y);
}

void vline(TReportPage* page, const QString& name, double x, double y, double h)
{
    page->AddLine(name, x, y, x, y + h);
}

// Each row object is named rows plus the two-digit line, e.g. "txtQuant" and 7 give "txtQuant07".
// FillDocumentReport reads the data window control of that same name.
struct ColumnDef {
    const char* title;
    const char* rows;
    double left, width;
    THAlign align;
};
const ColumnDef kColumns[] = {
    {"titQuant", "txtQuant", 4, 13, THAlign::Center},
    {"titCodice", "txtCodice", 19, 39, THAlign::Left},
    {"titDesc", "txtDesc", 60, 75, THAlign::Left},
    {"titPrezzo", "txtPrezzo", 137, 17, THAlign::Right},
    {"titPercSconto", "txtPercSconto", 156, 11, THAlign::Center},
    {"titImporto", "txtImporto", 169, 17.2, THAlign::Right},
};
// Matched to kColumns by position: FillDocumentReport pairs the two with a running counter, so
// both arrays must keep the same order and length.
const char* const kColumnTitles[] = {"Quant.", "Codice art.", "Descrizione", "Prezzo", "% Sc.", "Imp. tot."};

struct TotalDef {
    const char* title;
    const char* value;
    double titleLeft, titleWidth, valueLeft, valueWidth;
};
// Index 5 is the document total: its title gets the orange fill and its wording from the kind.
// Index 1 holds the rate, which is printed centred.
const TotalDef kTotals[] = {
    {"titTotImponibile", "txtTotImponibile", 3.2, 31.6, 4, 29.6},
    {"titPercIva", "txtPercIva", 35.2, 21.6, 35.8, 20.5},
    {"titTotImposta", "txtTotImposta", 57.4, 31.8, 58.2, 29.6},
    {"titTotIva", "txtTotIva", 89.8, 32.4, 91, 29.6},
    {"titTotEsente", "txtTotEsente", 122.8, 31.8, 123.8, 29.6},
    {"titTotFattura", "txtTotFattura", 155.2, 31.8, 156, 29.6},
};
// There are only five titles here; the sixth, TOT. FATTURA or TOT. PREVENTIVO, comes from
// DocumentReportKind::totalTitle.
const char* const kTotalTitles[] = {"TOT. IMPONIBILE", "% IVA", "TOT. IMPOSTA", "TOT. IVA INCLUSA", "TOT. ESENTE"};

// The six additional fields: report object, the window's hidden label, the printed label.
struct ExtraDef {
    const char* object;
    const char* label;
    const char* caption;
    // Cells form two columns at x 5 and 97 and three rows at y 252, 258 and 263.4, inside
    // shpDatiVeicolo and its dividers.
    double left, top;
};
// The printed caption goes before the label's text, e.g. "Rateazione:  " followed by the text of
// memImmatricolazione.
const ExtraDef kExtras[] = {
    {"txtVeicolo", "memVeicolo", "Tessera sanitaria n.  ", 5, 252},
    {"txtMarca", "memMarca", "Sconti applicati:  ", 97, 252},
    {"txtColore", "memColore", "Totale terapia:  ", 5, 258},
    {"txtImmatricolazione", "memImmatricolazione", "Rateazione:  ", 97, 258},
    {"txtAlimentazione", "memAlimentazione", "Stato pagamenti:  ", 5, 263.4},
    {"txtTarga", "memTarga", "Interessi di mora:  ", 97, 263.4},
};

// Placed once, at build time, as the fixed content of titPrivacy; FillDocumentReport does not set
// it.
QString privacySentence()
{
    return QStringLiteral("I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente "
                          "per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di "
                          "pubblicità.");
}

} // namespace

const DocumentReportKind& EstimateReportKind()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const DocumentReportKind k = makeKind(false);
    return k;
}

const DocumentReportKind& InvoiceReportKind()
{
    static const DocumentReportKind k = makeKind(true);
    return k;
}

// Printed in txtEsenzione when chkSaldata of the data window is checked; otherwise TaxedSentence
// is printed.
QString ExemptSentence()
{
    return QStringLiteral("RISCONTRATA PREVALENTE FINALITA' DI TUTELA DELLA SALUTE. Prestazione sanitaria esente IVA "
                          "ai sensi dell'art. 10 n. 18 del DPR 633/1972 e successive modifiche.");
}

QString TaxedSentence()
{
    return QStringLiteral("Prestazione sanitaria soggetta a IVA ed esente da imposta di bollo in base alle normative "
                          "vigenti.");
}

QString PdfDoneQuestion()
{
    return QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.") + kParagraph +
           QStringLiteral("Si vuole aprire il file?");
}

// Creates every object of the single page at a fixed place, mostly empty. Only the titles
// Spettabile and Riferimenti and the privacy sentence get text here. pdfCopy only drops the
// lavender fill of the number frame, so the other fills stay in the PDF.
void BuildDocumentReport(TReport& report, const DocumentReportKind& kind, bool pdfCopy)
{
    report.reportName = kind.reportName;
    report.pdfInfo = TPdfInfo{QStringLiteral("Fattura"), QStringLiteral("Fattura"), QStringLiteral("FastReport"),
                              QStringLiteral("Varuvoriz")};
    TReportPage* p = report.Page(0);
    p->paperWidth = 210;
    p->paperHeight = 297;
    p->SetOrientation(TPageOrientation::Portrait);
    p->margins = QMarginsF(10, 10, 10, 10);

    frame(p, QStringLiteral("shpGabbia"), 1, 1, 188, 275);
    TReportPicture* logo = p->AddPicture(QStringLiteral("imgLogo"), 3, 4, 77, 38);
    logo->SetImage(BuiltInLogo());
    frame(p, QStringLiteral("shpNumFatt"), 84, 3, 103, 12, pdfCopy ? QColor() : theme::Lavender);
    text(p, QStringLiteral("txtNumFatt"), 87, 4.5, 96, 4, 9);
    text(p, QStringLiteral("txtData"), 87, 9.5, 96, 4, 9);
    text(p, QStringLiteral("titSpettabile"), 84, 17, 77, 5, 8, THAlign::Left, QStringLiteral("Spettabile"));
    text(p, QStringLiteral("txtCliente"), 84, 23, 103, 5, 9);
    text(p, QStringLiteral("txtViaCliente"), 84, 27.5, 103, 5, 9);
    text(p, QStringLiteral("txtCittaCliente"), 84, 32, 103, 5, 9);
    text(p, QStringLiteral("txtIvaCliente"), 84, 38, 103, 5, 8);
    text(p, QStringLiteral("txtCodFiscCliente"), 84, 42.5, 103, 5, 8);
    text(p, QStringLiteral("titRiferimenti"), 84, 48, 100, 5, 8, THAlign::Left, QStringLiteral("Riferimenti:"));
    text(p, QStringLiteral("txtRiferimenti"), 84, 52.5, 103, 5, 8);
    frame(p, QStringLiteral("shpBanca"), 84, 58, 103, 17, theme::Lavender);
    text(p, QStringLiteral("txtPagamento"), 86, 60, 98, 5, 8);
    text(p, QStringLiteral("txtBanca"), 86, 65, 98, 5, 8);
    text(p, QStringLiteral("txtIban"), 86, 70, 98, 5, 8);
    text(p, QStringLiteral("txtDitta"), 3, 46, 77, 5, 9);
    text(p, QStringLiteral("txtViaDitta"), 3, 50.5, 77, 5, 9);
    text(p, QStringLiteral("txtCittaDitta"), 3, 55, 77, 5, 9);
    text(p, QStringLiteral("txtIvaDitta"), 3, 59.5, 77, 5, 8);
    text(p, QStringLiteral("txtLibero01"), 3, 65, 77, 4, 8);
    text(p, QStringLiteral("txtLibero02"), 3, 69.5, 77, 4, 8);
    hline(p, QStringLiteral("linNote"), 3, 75, 81);
    // vAlign is set on the returned object, so only the note is centred vertically.
    text(p, QStringLiteral("txtNote"), 3, 76, 184, 4, 8)->vAlign = TVAlign::Center;

    frame(p, QStringLiteral("shpArticoli"), 3, 81.5, 184, 157);
    for (const ColumnDef& c : kColumns) {
        text(p, QLatin1String(c.title), c.left, 82.5, c.width, 4, 8, THAlign::Center);
        for (int n = 1; n <= kLines; ++n)
            text(p, QLatin1String(c.rows) + LineNo(n), c.left, 88 + 5 * (n - 1), c.width, 4.5, 8, c.align);
    }
    hline(p, QStringLiteral("linSepara01"), 3, 87, 184);
    // Each divider sits just left of a column, e.g. 18 before the code column at 19 and 168 before
    // the amount column at 169. The names do not follow x order; only the positions matter.
    const struct { const char* name; double x; } separators[] = {
        {"linSepara06", 18}, {"linSepara05", 59}, {"linSepara07", 136}, {"linSepara09", 155}, {"linSepara08", 168}};
    for (const auto& s : separators)
        vline(p, QLatin1String(s.name), s.x, 81.5, 157);

    frame(p, QStringLiteral("shpRiepilogo"), 3, 240, 184, 9.5);
    int i = 0;
    for (const TotalDef& t : kTotals) {
        // i follows the position in kTotals, so reordering that table moves the orange fill and
        // the centred rate.
        TReportText* title = text(p, QLatin1String(t.title), t.titleLeft, 240.1, t.titleWidth, 4.2, 8, THAlign::Center);
        title->fill = (i == 5) ? theme::Orange : theme::Lavender;
        const bool rate = (i == 1);
        // The rate value sits 0.4 higher and is centred; the amounts are right-aligned.
        text(p, QLatin1String(t.value), t.valueLeft, rate ? 245.0 : 245.4, t.valueWidth, 3.8, 8,
             rate ? THAlign::Center : THAlign::Right);
        ++i;
    }
    // Separates the titles (240.1 to 244.3) from the values, which start at 245.
    hline(p, QStringLiteral("linSepara02"), 3, 244.5, 184);
    const struct { const char* name; double x; } totalSeparators[] = {
        {"linSepara10", 35}, {"linSepara11", 57.2}, {"linSepara12", 89.6}, {"linSepara13", 122.6}, {"linSepara14", 155}};
    for (const auto& s : totalSeparators)
        vline(p, QLatin1String(s.name), s.x, 240, 9.6);

    // The box from 251 to 268 is cut by the rule at x 95 and by those at y 257 and 262.5 into the
    // 2×3 cells of kExtras.
    frame(p, QStringLiteral("shpDatiVeicolo"), 3, 251, 184, 17);
    vline(p, QStringLiteral("linSepara15"), 95, 251, 17);
    hline(p, QStringLiteral("linSepara03"), 3, 257, 184);
    hline(p, QStringLiteral("linSepara04"), 3, 262.5, 184);
    for (const ExtraDef& e : kExtras)
        text(p, QLatin1String(e.object), e.left, e.top, 88, 4, 8);
    // The two small texts fill 269 to 275.7, inside the outer frame, which ends at 276.
    text(p, QStringLiteral("titPrivacy"), 3, 269, 183, 3.5, 6, THAlign::Left, privacySentence());
    text(p, QStringLiteral("txtEsenzione"), 3, 272.5, 185, 3.2, 6);
}

void FillDocumentReport(TReport& report, QWidget* window, const DocumentReportKind& kind, const QImage& logo)
{
    // Every value is read from the data window by control name and trimmed.
    auto v = [window](const char* name) { return Trim(TextOf(window, QLatin1String(name))); };
    auto plain = [&report](const QString& name, const QString& value) {
        // An object missing from the report is skipped without any message.
        if (TReportText* t = report.FindText(name))
            t->SetText(value);
    };
    // The values are literal text; only the bold marks of the design are markup.
    auto bold = [&report](const QString& name, const QString& value) {
        if (TReportText* t = report.FindText(name))
            t->SetBold(value);
    };

    // Orientation is set again at each fill, before any output.
    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    // A null logo falls back to the built-in picture.
    if (TReportPicture* pic = report.FindPicture(QStringLiteral("imgLogo")))
        pic->SetImage(logo.isNull() ? BuiltInLogo() : logo);

    bold(QStringLiteral("txtNumFatt"), kind.numberPrefix + v("txtNumFatt"));
    bold(QStringLiteral("txtData"), QStringLiteral("Data emissione:  ") + v("txtData"));
    bold(QStringLiteral("txtDitta"), v("txtDitta"));
    bold(QStringLiteral("txtViaDitta"), v("txtViaDitta"));
    // Parts are joined with single spaces even when empty, so a blank province still leaves its
    // trailing space.
    bold(QStringLiteral("txtCittaDitta"), v("txtCapDitta") + QLatin1Char(' ') + v("txtCittaDitta") + QLatin1Char(' ') +
                                              v("txtProvDitta"));
    bold(QStringLiteral("txtIvaDitta"), QStringLiteral("P.IVA: ") + v("txtIvaDitta") + QStringLiteral("  C.F. ") +
                                            v("txtCodFiscDitta"));
    plain(QStringLiteral("txtLibero01"), v("txtLibero01"));
    plain(QStringLiteral("txtLibero02"), v("txtLibero02"));
    bold(QStringLiteral("txtCliente"), v("txtCliente"));
    bold(QStringLiteral("txtViaCliente"), v("txtViaCliente"));
    bold(QStringLiteral("txtCittaCliente"), v("txtCapCliente") + QLatin1Char(' ') + v("txtCittaCliente") +
                                                QLatin1Char(' ') + v("txtProvCliente"));
    const QString codFisc = v("txtCodFiscCliente"), iva = v("txtIvaCliente");
    // The client's tax codes get their prefix only when present, so an empty one prints nothing.
    // Payment, bank, IBAN and note below print their prefix even when empty.
    plain(QStringLiteral("txtCodFiscCliente"), codFisc.isEmpty() ? QString() : QStringLiteral("C.F. ") + codFisc);
    plain(QStringLiteral("txtIvaCliente"), iva.isEmpty() ? QString() : QStringLiteral("P.IVA: ") + iva);
    plain(QStringLiteral("txtRiferimenti"), v("txtRiferimenti"));
    plain(QStringLiteral("txtPagamento"), QStringLiteral("Pagamento: ") + v("txtPagamento"));
    plain(QStringLiteral("txtBanca"), QStringLiteral("Banca d'appoggio: ") + v("txtBanca"));
    plain(QStringLiteral("txtIban"), QStringLiteral("IBAN: ") + v("txtIban"));
    plain(QStringLiteral("txtNote"), QStringLiteral("Note: ") + v("txtNote"));

    // c walks kColumnTitles in step with kColumns.
    int c = 0;
    for (const ColumnDef& col : kColumns)
        bold(QLatin1String(col.title), QString::fromUtf8(kColumnTitles[c++]));
    for (const ColumnDef& col : kColumns)
        for (int n = 1; n <= kLines; ++n) {
            // These are the same names BuildDocumentReport gave the cells, so each cell shows the
            // window control it was laid out for.
            const QString name = QLatin1String(col.rows) + LineNo(n);
            plain(name, Trim(TextOf(window, name)));
        }

    // The first five totals get fixed titles and plain values; the sixth gets the kind's title and
    // a bold value.
    for (int t = 0; t < 5; ++t)
        bold(QLatin1String(kTotals[t].title), QString::fromUtf8(kTotalTitles[t]));
    bold(QStringLiteral("titTotFattura"), kind.totalTitle);
    for (int t = 0; t < 5; ++t)
        plain(QLatin1String(kTotals[t].value), Trim(TextOf(window, QLatin1String(kTotals[t].value))));
    bold(QStringLiteral("txtTotFattura"), v("txtTotFattura") + QLatin1Char(' '));

    for (const ExtraDef& e : kExtras)
        plain(QLatin1String(e.object), QString::fromUtf8(e.caption) + v(e.label));

    // Without a data window, or without the checkbox, the taxed sentence is printed.
    QCheckBox* box = window ? window->findChild<QCheckBox*>(QStringLiteral("chkSaldata")) : nullptr;
    plain(QStringLiteral("txtEsenzione"), box && box->isChecked() ? ExemptSentence() : TaxedSentence());
}

// ---- Windows -----------------------------------------------------------------------------------

TDocumentReportWindow::Design PrintDesign(bool invoice)
{
    // Invoice and estimate differ only in caption, title, the first two instruction lines and the
    // button text; the action is Print for both.
    TDocumentReportWindow::Design d;
    d.caption = invoice ? QStringLiteral(" Stampa fattura") : QStringLiteral(" Stampa preventivo");
    d.title = invoice ? QStringLiteral("Stampa fattura") : QStringLiteral("Stampa preventivo");
    d.info = {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare su carta il documento con"),
              QStringLiteral("i dati immessi nei campi di testo.")};
    d.labels = {invoice ? QStringLiteral("Premere il pulsante Stampa fattura") : QStringLiteral("Premere il pulsante Stampa per"),
                invoice ? QStringLiteral("per dare avvio alla stampa su carta") : QStringLiteral("dare avvio alla stampa su carta"),
                QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")};
    d.actionText = invoice ? QStringLiteral("Stampa fattura") : QStringLiteral("Stampa");
    d.action = DocumentAction::Print;
    return d;
}

// The preview design is the same for both kinds.
TDocumentReportWindow::Design PreviewDesign()
{
    TDocumentReportWindow::Design d;
    d.caption = QStringLiteral(" Anteprima di stampa");
    d.title = QStringLiteral("Anteprima di stampa");
    d.info = {QStringLiteral("Questa operazione consente di"), QStringLiteral("visualizzare in anteprima i dati che"),
              QStringLiteral("appariranno in stampa.")};
    d.labels = {QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare il documento"),
                QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")};
    d.actionText = QStringLiteral("Mostra anteprima");
    d.action = DocumentAction::Preview;
    return d;
}

// The PDF design is the same for both kinds; Report() uses its action to build the PDF copy of the
// template.
TDocumentReportWindow::Design PdfDesign()
{
    TDocumentReportWindow::Design d;
    d.caption = QStringLiteral("Esporta in PDF");
    d.title = QStringLiteral("Esporta in PDF");
    d.info = {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("esportare in formato PDF il documento"),
              QStringLiteral("con i dati immessi nei campi di testo.")};
    d.labels = {QStringLiteral("Premere il pulsante Crea PDF"), QStringLiteral("per esportare il documento in"),
                QStringLiteral("un file PDF oppure fare clic su"), QStringLiteral("Annulla se si desidera annullare"),
                QStringLiteral("l'operazione.")};
    d.actionText = QStringLiteral("Crea PDF");
    d.action = DocumentAction::Pdf;
    return d;
}

TDocumentReportWindow::TDocumentReportWindow(const QString& className, const Design& design,
                                             const DocumentReportKind& kind, QWidget* owner)
    : TForm(className, owner), m_design(design), m_kind(kind)
{
    setWindowTitle(design.caption);
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without close or other
    // buttons, so the dialog is left through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFixedClientSize(364, 300);
}

void TDocumentReportWindow::BuildContent()
{
    // The information lines lblInfo01.., the instructions Label1..
    const TPrintDialogButtons b = BuildPrintDialog(
        this, QStringLiteral("lblTitolo"), m_design.title, {m_design.info, m_design.labels}, m_design.actionText,
        [](int group, int line) {
            return group == 1 ? QStringLiteral("lblInfo%1").arg(line, 2, 10, QLatin1Char('0'))
                              : QStringLiteral("Label%1").arg(line);
        });
    btnAnnulla = b.annulla;
    btnStampa = b.action;
    AddHiddenLogo(this, imgTemp, imgLogo);

    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

TReport* TDocumentReportWindow::Report()
{
    // Built on the first click only; later clicks refill the same objects. The PDF flag comes from
    // the design when the report is built.
    if (!repDocumento) {
        repDocumento = new TReport(this);
        repDocumento->setObjectName(QStringLiteral("repDocumento"));
        BuildDocumentReport(*repDocumento, m_kind, m_design.action == DocumentAction::Pdf);
    }
    return repDocumento;
}

void TDocumentReportWindow::FormShow()
{
    // "Logo.bmp" afresh at every showing; the built-in picture when it cannot be used.
    m_logo = LoadLogo();
    // m_logo is reloaded at every showing, so a changed logo file takes effect the next time the
    // dialog opens.
    imgLogo->setPixmap(QPixmap::fromImage(m_logo));
}

void TDocumentReportWindow::btnStampaClick()
{
    const QString pdfPath = ProgramFolder() + m_kind.pdfFile;
    // Covers a click before any showing has loaded the logo.
    if (m_logo.isNull())
        m_logo = LoadLogo();
    TReport* report = Report();
    // Values come from the data window named by the kind, not from this dialog.
    FillDocumentReport(*report, StartupWindow(m_kind.window), m_kind, m_logo);
    report->Prepare();
    switch (m_design.action) {
    case DocumentAction::Print:
        report->Print(this);
        close();
        return;
    case DocumentAction::Preview:
        report->ShowPreview(this);
        close();
        return;
    case DocumentAction::Pdf:
        // On failure the dialog stays open.
        if (!report->ExportPdf(pdfPath)) {
            // The old file stays as it was; no question follows.
            MessageDlg(ArchiveAccessMessage(), MsgType::Error);
            return;
        }
        // Answering No leaves the dialog open without opening the file.
        if (MessageDlg(PdfDoneQuestion(), MsgType::Confirmation) == mrNo)
            return;
        // Quotes keep a path with spaces in one piece for the opener.
        TMisc::Open(QLatin1Char('"') + pdfPath + QLatin1Char('"'));
        close();
        return;
    }
}

void TDocumentReportWindow::btnAnnullaClick() { close(); }

} // namespace varnholt::documents
