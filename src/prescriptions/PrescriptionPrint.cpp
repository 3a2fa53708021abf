/*
 * Builds and fills the one-page prescription report and bundles both steps into a print-sheet
 * design. BuildPrescriptionReport lays out the template in millimetres, with the page 190 mm wide.
 * It names every text box after the window control whose value it will show.
 * FillPrescriptionReport then looks up each box by that same name, reads the control's value from
 * the prescription window and writes the value behind its fixed prefix. The template must
 * therefore be built before the fill, and a box renamed in one function must be renamed in the
 * other and in the window.
 */
#include "prescriptions/PrescriptionPrint.h"

#include "framework/Logo.h"
#include "framework/Theme.h"
#include "platform/Report.h"
#include "prescriptions/PrescriptionRecord.h"

using namespace varnholt;

namespace {

// A single-line text box, 1 mm from its sides.
TReportText* Line(TReportContainer* c, const QString& name, double x, double y, double w, double h,
                  double size, const QString& text = QString())
{
    // Passes 1 as the inset so that every single-line box shares the same inner margin.
    return SheetLine(c, name, x, y, w, h, size, text, 1);
}

// A wrapping box with a thin frame.
TReportText* Memo(TReportContainer* c, const QString& name, double x, double y, double w, double h,
                  double size, const QString& text = QString())
{
    // Sets font, wrap, padding and frame in place on the new box. Callers then override only what
    // differs, such as the size or alignment.
    TReportText* t = c->AddText(name, x, y, w, h, text);
    t->font.family = QStringLiteral("Arial");
    t->font.size = size;
    t->wordWrap = true;
    t->gapX = 1;
    t->gapY = 0.5;
    t->frame.SetAll(true);
    return t;
}

// A title bar: bold white text on the bar colour, centred.
TReportText* Bar(TReportContainer* c, const QString& name, double x, double y, double w, double h,
                 const QString& text)
{
    // Draws every title bar at 9 pt in the print blue with white text. Bar itself then adds the
    // bold that SheetBar does not set.
    TReportText* t = SheetBar(c, name, x, y, w, h, 9, theme::PrintBlue, Qt::white, text, 1);
    t->font.bold = true;
    return t;
}

// A framed cell of the patient grid.
TReportText* Cell(TReportContainer* c, const QString& name, double x, double y, double w, const QString& text)
{
    // A patient cell is always 6 mm high with 8 pt text. The four grid rows at y 52, 58, 64 and 70
    // therefore touch without gaps.
    TReportText* t = Line(c, name, x, y, w, 6, 8, text);
    t->frame.SetAll(true);
    return t;
}

// Rows: 16 mm apart from the first row under the column heads.
constexpr double kRowsTop = 106;
// A row is 15 mm high, so a 16 mm pitch leaves 1 mm between rows. For example, row 1 starts at 106
// + 7 = 113 and row 7 at 113 + 6 × 16 = 209. Row 7 ends at 224, clear of the doctor bars at 231.
constexpr double kRowPitch = 16;

} // namespace

// Every box receives placeholder text here, so the empty template already shows its captions.
// FillPrescriptionReport replaces that text by box name.
void BuildPrescriptionReport(TReport& report)
{
    // Creates the single page that holds every box built below. The later fill reads it back as
    // Page(0).
    TReportPage* page = SheetPage(report, QStringLiteral("Prescrizione Medica"));

    // Header: the logo at the left, the practice heading and the number box at the right.
    page->AddPicture(QStringLiteral("imgLogo"), 0, 0, 79, 39)->SetImage(BuiltInLogo());
    // The heading lines stack at y 0, 6, 11 and 16. They sit right of the 79 mm logo with a 4 mm
    // gap (x 83, width 107, ending at 190).
    Line(page, QStringLiteral("txtStudioMedico"), 83, 0, 107, 6, 9, QStringLiteral("Studio medico"))->font.bold = true;
    Line(page, QStringLiteral("txtIntRigo02"), 83, 6, 107, 5, 9, QStringLiteral("Intestazione (rigo 2)"));
    Line(page, QStringLiteral("txtIntRigo03"), 83, 11, 107, 5, 8, QStringLiteral("Intestazione (rigo 3)"));
    Line(page, QStringLiteral("txtIntRigo04"), 83, 16, 107, 5, 8, QStringLiteral("Intestazione (rigo 4)"));
    // The rounded box spans y 23 to 39, ending level with the logo's bottom edge. The three lines
    // inside it, at 23.5, 28.5 and 33.5 with a 5 mm height each, end at 38.5.
    TReportShape* box = page->AddShape(QStringLiteral("shpNumero"), 83, 23, 107, 16);
    box->shape = TShapeKind::RoundRectangle;
    box->cornerRadius = 1.5;
    Line(page, QStringLiteral("txtNumFatt"), 85, 23.5, 103, 5, 9, QStringLiteral("Prescrizione n."))->font.bold = true;
    Line(page, QStringLiteral("txtData"), 85, 28.5, 103, 5, 9, QStringLiteral("Data emissione:"));
    Line(page, QStringLiteral("txtLuogo"), 85, 33.5, 103, 5, 9, QStringLiteral("Luogo:"));

    // Patient block: a ruled grid of four lines.
    Bar(page, QStringLiteral("titPaziente"), 0, 46, 190, 6, QStringLiteral("DATI PAZIENTE"));
    // Each grid row adds up to the full 190 mm width. The rows split as 120 + 70, then 35 + 65 +
    // 90, then 100 + 90, then 120 + 70.
    Cell(page, QStringLiteral("txtPaziente"), 0, 52, 120, QStringLiteral("Cognome e nome:"));
    Cell(page, QStringLiteral("txtCodFisc"), 120, 52, 70, QStringLiteral("Codice fiscale:"));
    Cell(page, QStringLiteral("txtSesso"), 0, 58, 35, QStringLiteral("Sesso:"));
    Cell(page, QStringLiteral("txtDataNasc"), 35, 58, 65, QStringLiteral("Data di nascita:  GG/MM/AAAA"));
    Cell(page, QStringLiteral("txtRecapito"), 100, 58, 90, QStringLiteral("Recapito:"));
    Cell(page, QStringLiteral("txtTessera"), 0, 64, 100, QStringLiteral("Tessera sanitaria n."));
    Cell(page, QStringLiteral("txtAsl"), 100, 64, 90, QStringLiteral("ASL di provenienza:"));
    Cell(page, QStringLiteral("txtIndirizzo"), 0, 70, 120, QStringLiteral("Indirizzo:"));
    Cell(page, QStringLiteral("txtEsenzione"), 120, 70, 70, QStringLiteral("Esenzione:"));

    // Type block: three labelled boxes.
    const struct { const char* caption; const char* title; const char* memo; double y; double h; } types[] = {
        {"Tipologia prescrizione :", "titTipologia", "txtTipologia", 80, 7},
        {"Priorità :", "titPriorita", "txtPriorita", 88, 6},
        {"Quesito diagnostico :", "titQuesito", "txtQuesito", 95, 9},
    };
    // The three bands run 80–87, 88–94 and 95–104, ending above the column heads at 106. Each
    // caption is 42 mm wide and its memo fills the remaining 148 mm.
    for (const auto& t : types) {
        TReportText* cap = Line(page, QLatin1String(t.title), 0, t.y, 42, t.h, 8, QString::fromUtf8(t.caption));
        cap->fill = theme::PaleBlue;
        cap->font.bold = true;
        cap->frame.SetAll(true);
        // The memo starts with the caption as placeholder text. The fill later overwrites it with
        // the control's value under the memo name.
        Memo(page, QLatin1String(t.memo), 42, t.y, 148, t.h, 8, QString::fromUtf8(t.caption));
    }

    // Rows: column heads, then seven rows of text, quantity and note.
    Bar(page, QStringLiteral("titPrescrizione"), 0, kRowsTop, 118, 6, QStringLiteral("PRESCRIZIONE"));
    Bar(page, QStringLiteral("titQuant"), 119, kRowsTop, 21, 6, QStringLiteral("Q.TA'"));
    Bar(page, QStringLiteral("titNota"), 141, kRowsTop, 49, 6, QStringLiteral("NOTA"));
    // The row names are built with SheetNum2 so they match the fill's names for the same k, such
    // as txtPresc01 up to txtPresc07.
    for (int k = 1; k <= PrescrizioniRows; ++k) {
        const double y = kRowsTop + 7 + (k - 1) * kRowPitch;
        Memo(page, QStringLiteral("txtPresc") + SheetNum2(k), 1, y, 115, 15, 9, QStringLiteral("Prescrizione"));
        TReportText* q = Line(page, QStringLiteral("txtQuant") + SheetNum2(k), 120, y, 19, 15, 9, QStringLiteral("0"));
        q->hAlign = THAlign::Center;
        q->frame.SetAll(true);
        Memo(page, QStringLiteral("txtNota") + SheetNum2(k), 142, y, 48, 15, 8, QStringLiteral("Nota"));
    }

    // The prescribing doctor and the signature.
    Bar(page, QStringLiteral("titMedico"), 0, 231, 92, 6, QStringLiteral("COGNOME E NOME DEL MEDICO"));
    TReportText* med = Line(page, QStringLiteral("txtMedico"), 0, 237, 92, 7, 9, QStringLiteral("Medico"));
    med->hAlign = THAlign::Center;
    Bar(page, QStringLiteral("titCodFiscMed"), 98, 231, 92, 6, QStringLiteral("CODICE FISCALE DEL MEDICO"));
    TReportText* cfm = Line(page, QStringLiteral("txtCodFiscMed"), 98, 237, 92, 7, 9, QStringLiteral("Codice fiscale"));
    cfm->hAlign = THAlign::Center;
    TReportText* firma = Line(page, QStringLiteral("titFirma"), 98, 247, 92, 5, 8, QStringLiteral("FIRMA DEL MEDICO"));
    firma->hAlign = THAlign::Center;
    firma->font.bold = true;
    page->AddLine(QStringLiteral("linFirma"), 104, 263, 184, 263);

    // Footer.
    TReportText* calce = Bar(page, QStringLiteral("txtCalce"), 0, 270, 190, 6, QStringLiteral("Stampa eseguita in data"));
    calce->font.bold = false;
    calce->font.size = 8;
}

// Runs on a report that BuildPrescriptionReport has already built. Boxes are found by name, and
// the value of each box comes from the control of the same name in window.
void FillPrescriptionReport(TReport& report, QWidget* window, const QImage& logo)
{
    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    // When no logo is given, the built-in one is used. If the picture box is missing, this step is
    // skipped.
    if (TReportPicture* pic = report.FindPicture(QStringLiteral("imgLogo")))
        pic->SetImage(logo.isNull() ? BuiltInLogo() : logo);

    // Wraps SheetValue so that each box name doubles as the control name to read in window.
    auto value = [window](const QString& control) { return SheetValue(window, control); };
    // The memos in the order of the fill, with the fixed text in front of each value.
    const struct { const char* memo; const char* prefix; } memos[] = {
        {"txtStudioMedico", ""}, {"txtIntRigo02", ""}, {"txtIntRigo03", ""}, {"txtIntRigo04", ""},
        {"txtNumFatt", "Prescrizione n. "}, {"txtData", "Data emissione:  "}, {"txtLuogo", "Luogo:  "},
        {"txtPaziente", "Cognome e nome:  "}, {"txtSesso", "Sesso:  "}, {"txtDataNasc", "Data di nascita:  "},
        {"txtCodFisc", "Codice fiscale:  "}, {"txtRecapito", "Recapito:  "},
        {"txtTessera", "Tessera sanitaria n.  "}, {"txtAsl", "ASL di provenienza:  "},
        {"txtIndirizzo", "Indirizzo:  "}, {"txtEsenzione", "Esenzione:  "},
        {"txtMedico", ""}, {"txtCodFiscMed", ""}, {"txtTipologia", ""}, {"txtPriorita", ""}, {"txtQuesito", ""},
    };
    // Each memo gets its prefix plus the control's value. For example, txtSesso gets "Sesso:  "
    // followed by the patient's sex. Names with an empty prefix get the value alone, so the
    // template placeholder disappears.
    for (const auto& m : memos) {
        const QString name = QLatin1String(m.memo);
        SheetSet(report, name, QString::fromUtf8(m.prefix) + value(name));
    }
    // Fills all 21 row boxes column by column, from txtPresc01 through txtNota07. Each row box
    // gets its value with no prefix.
    for (const char* column : {"txtPresc", "txtQuant", "txtNota"})
        for (int k = 1; k <= PrescrizioniRows; ++k) {
            const QString name = QLatin1String(column) + SheetNum2(k);
            SheetSet(report, name, value(name));
        }
    // The footer gets the time of printing rather than a window value, so it changes on every
    // fill.
    SheetSet(report, QStringLiteral("txtCalce"), SheetPrintedAt());
}

// Leaves the window texts unset; each window that uses the design adds its own. The source
// callback returns the prescription window for the dialog's owner, and that window supplies the
// fill's values.
TPrintSheetDesign PrescriptionSheetDesign()
{
    TPrintSheetDesign d;
    d.logo = true;
    d.build = [](TReport& report) { BuildPrescriptionReport(report); };
    d.fill = [](TReport& report, QWidget* window, const QImage& logo) { FillPrescriptionReport(report, window, logo); };
    d.source = [](QWidget* owner) { return PrescriptionWindow(owner); };
    return d;
}
