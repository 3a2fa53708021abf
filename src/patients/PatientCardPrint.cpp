/*
 * Builds and fills the printed patient documents from the patient card window: the card report and
 * the therapy and analysis sheets. Each document is first built as a layout of named report
 * objects and then filled by writing card values into those names, so the names used by a build
 * function and by its fill function must agree. The card report keeps its template as a child of
 * the card window and reuses it; PrintPatientCard fills and prepares it, then prints or previews
 * it. SheetLines feeds both the build and the fill of a sheet, and PatientSheetDesign hands both
 * to the print-sheet window.
 */
#include "patients/PatientCardPrint.h"

#include "framework/Logo.h"
#include "framework/Theme.h"
#include "platform/Report.h"

using namespace varnholt;

namespace {

// The one page of a patient document, the built-in logo at (x, y, w, h) until the document is filled.
TReportPage* DocumentPage(TReport& report, const QString& name, double x, double y, double w, double h)
{
    // The logo picture is named imgLogo so that FillSheetReport can find it with FindPicture and
    // replace the built-in image with the logo it is given.
    TReportPage* page = SheetPage(report, name);
    page->AddPicture(QStringLiteral("imgLogo"), x, y, w, h)->SetImage(BuiltInLogo());
    return page;
}

} // namespace

// ---- The card on screen -------------------------------------------------------------------------

QWidget* PatientCard(QWidget* owner) { return SheetSource(owner, QStringLiteral("frmPazienti")); }

QString CardValue(QWidget* card, const QString& name) { return SheetValue(card, name); }

// ---- Card report ------------------------------------------------------------------------------

namespace {

// One printed row. When separator is set, the row's value is field's value, then separator, then
// the value of second, so the tax code row reads the code, then "  -  Sesso: ", then the sex.
struct CardRow {
    const char* caption;
    const char* field;
    const char* separator;   // joins a second field, or nullptr
    const char* second;
};

// The 24 rows in printed order. FillCardReport adds one caption and one value per entry, so both
// lists it passes on have 24 items.
const CardRow kCardRows[24] = {
    {"Cognome Paziente:", "txtCognome", nullptr, nullptr},
    {"Nome Paziente:", "txtNome", nullptr, nullptr},
    {"Codice fiscale:", "txtCodFisc", "  -  Sesso: ", "txtSesso"},
    {"Data di nascita:", "txtDataNasc", nullptr, nullptr},
    {"Comune di nascita:", "txtComuneNasc", "  -  Prov. ", "txtProvNasc"},
    {"Partita IVA:", "txtIva", nullptr, nullptr},
    {"Via e numero civico:", "txtIndirizzo", nullptr, nullptr},
    {"CAP:", "txtCap", nullptr, nullptr},
    {"Comune di residenza:", "txtComuneRes", "  -  Prov. ", "txtProvRes"},
    {"Tel. casa:", "txtTelCasa", nullptr, nullptr},
    {"Tel. ufficio:", "txtTelUff", nullptr, nullptr},
    {"Tel. cellulare:", "txtTelCel", nullptr, nullptr},
    {"Fax:", "txtFax", nullptr, nullptr},
    {"Recapito preferenziale:", "txtRecapito", nullptr, nullptr},
    {"E-mail:", "txtEmail", nullptr, nullptr},
    {"Giorni e orari preferiti:", "txtOrari", nullptr, nullptr},
    {"Tessera sanitaria n.", "txtTessera", nullptr, nullptr},
    {"Modalità di pagamento:", "txtPagamento", nullptr, nullptr},
    {"Note:", "txtNote", nullptr, nullptr},
    {"Professione:", "txtProfessione", nullptr, nullptr},
    {"IBAN:", "txtIban", nullptr, nullptr},
    {"Intestatario C/C:", "txtIntestatario", nullptr, nullptr},
    {"Medico:", "txtMedico", nullptr, nullptr},
    {"Raccomandazioni mediche:", "txtRaccomandazioni", nullptr, nullptr},
};

} // namespace

void BuildCardReport(TReport& report)
{
    BuildRowCardReport(report, {5, QStringLiteral("linTitolo"), 3, 188, QStringLiteral("linCalce"), 0, 190, 2.5});
}

void FillCardReport(TReport& report, QWidget* card)
{
    QStringList captions, values;
    for (const CardRow& row : kCardRows) {
        // Control names are plain ASCII and read as Latin-1. Captions and separators go through
        // fromUtf8 because some captions, such as "Modalità di pagamento:", hold accented letters.
        QString value = CardValue(card, QString::fromLatin1(row.field));
        if (row.separator)
            value += QString::fromUtf8(row.separator) + CardValue(card, QString::fromLatin1(row.second));
        captions << QString::fromUtf8(row.caption);
        values << value;
    }
    FillRowCardReport(report, QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"), captions, values);
}

TReport* CardReport(QWidget* card)
{
    if (!card)
        return nullptr;
    // The card's own template, built the first time the card prints.
    for (TReport* r : card->findChildren<TReport*>(QStringLiteral("repScheda"), Qt::FindDirectChildrenOnly))
        return r;
    // Only direct children named repScheda are searched and the first one found is returned, so
    // every later print reuses it. The new template is parented to the card, so Qt deletes it
    // along with the card window.
    auto* repScheda = new TReport(card);
    repScheda->setObjectName(QStringLiteral("repScheda"));
    BuildCardReport(*repScheda);
    return repScheda;
}

void PrintPatientCard(QWidget* card, bool preview)
{
    // A local fallback template, used only when there is no card (CardReport then returns
    // nullptr). It is built afresh and discarded when the function returns.
    TReport own;
    TReport* repScheda = CardReport(card);
    if (!repScheda) {
        BuildCardReport(own);
        repScheda = &own;
    }
    // A reused template still holds the values of the previous print, so it is refilled from the
    // card every time, before Prepare.
    FillCardReport(*repScheda, card);
    repScheda->Prepare();
    if (preview)
        repScheda->ShowPreview(card);
    else
        repScheda->Print(card);
}

// ---- Therapy and analysis sheets --------------------------------------------------------------

namespace {

// Labelled lines of the two-column blocks: report object, label, card control.
struct Labelled {
    // Report object name; it differs from field only in the contacts entry whose object is
    // txtGiorni and whose control is txtOrari.
    const char* object;
    const char* label;
    const char* field;
};

// Contact lines printed on both sheets, in this order through the two columns.
const Labelled kContacts[] = {
    {"txtTelCasa", "Tel. casa:  ", "txtTelCasa"},
    {"txtTelUff", "Tel. ufficio:  ", "txtTelUff"},
    {"txtTelCel", "Tel. cellulare:  ", "txtTelCel"},
    {"txtFax", "Fax:  ", "txtFax"},
    {"txtEmail", "E-mail:  ", "txtEmail"},
    {"txtIva", "Partita IVA:  ", "txtIva"},
    {"txtTessera", "Tessera sanitaria n.  ", "txtTessera"},
    {"txtPagamento", "Modalità di pagamento:  ", "txtPagamento"},
    {"txtGiorni", "Giorni e orari preferiti:  ", "txtOrari"},
};

// History lines, appended after the contacts only for the therapy sheet (see SheetLines).
const Labelled kHistory[] = {
    {"txtMedico", "Medico:  ", "txtMedico"},
    {"txtPeso", "Peso:  ", "txtPeso"},
    {"txtAltezza", "Altezza:  ", "txtAltezza"},
    {"txtGruppo", "Gruppo sanguigno:  ", "txtGruppo"},
    {"txtAsl", "ASL:  ", "txtAsl"},
    {"txtDisfunzioni", "Disfunzioni articolari:  ", "txtDisfunzioni"},
    {"txtProtesi", "Protesi:  ", "txtProtesi"},
    {"txtHandicap", "Handicap psicomotori:  ", "txtHandicap"},
    {"txtInterventi", "Interventi subiti:  ", "txtInterventi"},
    {"txtVaccinazioni", "Vaccinazioni:  ", "txtVaccinazioni"},
    {"txtMalattie", "Malattie infettive:  ", "txtMalattie"},
    {"txtPatologie", "Altre patologie:  ", "txtPatologie"},
    {"txtTerapie", "Terapie seguite:  ", "txtTerapie"},
    {"txtFarmaci", "Farmaci assunti:  ", "txtFarmaci"},
    {"txtAllergie", "Allergie accertate:  ", "txtAllergie"},
};

// Printed in small justified text at the foot of every sheet, above the footer bar.
const char* const kPrivacyNote =
    "I dati personali del Paziente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
    "l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicità.";

// A section title: bold, ruled underneath.
void SectionTitle(TReportPage* page, const QString& name, double y, const QString& text)
{
    // Spans the full 190-unit width used by every block of the sheets; the bottom frame draws the
    // rule under the title.
    TReportText* t = SheetLine(page, name, 0, y, 190, 6, 10, text);
    t->font.bold = true;
    t->frame.bottom = true;
}

// Places the labelled lines in two columns, filling the left column first.
void TwoColumns(TReportPage* page, const std::vector<Labelled>& lines, double top, double pitch)
{
    // Rounds up so that the left column takes the odd line: 9 contact lines give perColumn 5, so
    // line i = 5 goes to x 96 at y top, and the 24 therapy lines split 12 and 12. With no lines
    // the loop never runs, so the modulo below never divides by zero.
    const int perColumn = int(lines.size() + 1) / 2;
    for (int i = 0; i < int(lines.size()); ++i) {
        const double x = i < perColumn ? 0 : 96;
        // Both columns start at top. The 12 therapy rows at pitch 4.5 end at 157 + 54 = 211, just
        // above the title at 212; the 5 analysis rows end at 220 + 22.5 = 242.5, just above the
        // title at 243.
        const double y = top + (i % perColumn) * pitch;
        SheetLine(page, QString::fromLatin1(lines[size_t(i)].object), x, y, 94, pitch, 8);
    }
}

// Both the build and the fill call this, so the two-column block holds exactly the objects that
// the fill writes to.
std::vector<Labelled> SheetLines(TPatientSheet sheet)
{
    std::vector<Labelled> v(std::begin(kContacts), std::end(kContacts));
    if (sheet == TPatientSheet::Therapy)
        v.insert(v.end(), std::begin(kHistory), std::end(kHistory));
    return v;
}

} // namespace

void BuildSheetReport(TReport& report, TPatientSheet sheet)
{
    const bool therapy = sheet == TPatientSheet::Therapy;
    // Frame: logo, patient block, privacy note, footer.
    TReportPage* page = DocumentPage(
        report, therapy ? QStringLiteral("Storico terapie") : QStringLiteral("Analisi cliniche"), 0, 0, 79, 39);
    // The patient block sits to the right of the logo, which spans x 0 to 79 and y 0 to 39.
    TReportText* paziente = SheetLine(page, QStringLiteral("txtPaziente"), 85, 2, 105, 6, 11);
    paziente->font.bold = true;
    SheetLine(page, QStringLiteral("txtCodFisc"), 85, 9, 105, 5, 9);
    SheetLine(page, QStringLiteral("titIndirizzo"), 85, 16, 105, 5, 8, QStringLiteral("Indirizzo di residenza:"))
        ->font.italic = true;
    SheetLine(page, QStringLiteral("txtIndirizzo"), 85, 21, 105, 5, 9);
    SheetLine(page, QStringLiteral("titRecapito"), 85, 28, 105, 5, 8,
         QStringLiteral("Recapito telefonico preferenziale:"))
        ->font.italic = true;
    SheetLine(page, QStringLiteral("txtRecapito"), 85, 33, 105, 5, 9);

    // The privacy note runs from y 262 to 269, which leaves room for the footer bar at 271.
    TReportText* note = page->AddText(QStringLiteral("txtInformativa"), 0, 262, 190, 7,
                                      QString::fromUtf8(kPrivacyNote));
    note->font.size = 6.5;
    note->wordWrap = true;
    note->hAlign = THAlign::Justify;
    SheetBar(page, QStringLiteral("txtCalce"), 0, 271, 190, 6, 9, theme::Gold, Qt::black);

    // The title bar sits at y 42, just below the logo, which is 39 units high.
    TReportText* title = SheetBar(page, QStringLiteral("titTitolo"), 0, 42, 190, 8, 12, theme::Shade, Qt::black,
                             therapy ? QStringLiteral("STORICO TERAPIE")
                                     : QStringLiteral("ANALISI CLINICHE ED ESITI"));
    title->font.bold = true;

    if (therapy) {
        // The ruled table of the 18 therapies.
        const struct { const char* name; const char* caption; double x, w; } cols[] = {
            {"InizioTerap", "Data inizio:", 0, 22},
            {"FineTerap", "Data fine:", 22, 22},
            {"Terapia", "Terapia:", 44, 121},
            {"Costo", "Costo:", 165, 25},
        };
        // The columns' x and w add up to the full width: 0+22, 22+22, 44+121, 165+25 = 190.
        // Headers sit at y 52 and are five units high, so row k lies at 57 + (k-1)*5 and row 18
        // ends at 147, before the section title at 150.
        for (const auto& c : cols) {
            TReportText* head = SheetLine(page, QStringLiteral("tit") + QLatin1String(c.name), c.x, 52, c.w, 5, 8,
                                     QString::fromUtf8(c.caption));
            head->font.bold = true;
            head->fill = theme::Shade;
            head->frame.SetAll(true);
            for (int k = 1; k <= 18; ++k) {
                // Cell names are "txt" + column name + SheetNum2(k). FillSheetReport builds the
                // same names from its own list of columns, so the two lists must stay in step.
                TReportText* cell = SheetLine(page, QStringLiteral("txt") + QLatin1String(c.name) + SheetNum2(k), c.x,
                                         57 + (k - 1) * 5, c.w, 5, 8);
                cell->frame.SetAll(true);
                // The alignment is chosen by the column's x: the two date columns are centred, the
                // cost column at x 165 is right-aligned, and the therapy text keeps the default.
                // Moving a column means updating these tests.
                if (c.x == 0 || c.x == 22)
                    cell->hAlign = THAlign::Center;
                if (c.x == 165)
                    cell->hAlign = THAlign::Right;
            }
        }
        SectionTitle(page, QStringLiteral("titAltre"), 150, QStringLiteral("ALTRE INFORMAZIONI"));
        TwoColumns(page, SheetLines(sheet), 157, 4.5);
        SectionTitle(page, QStringLiteral("titRaccomandazioni"), 212, QStringLiteral("RACCOMANDAZIONI MEDICHE"));
        // The recommendations box runs from y 219 to 259, above the privacy note at 262.
        TReportText* racc = page->AddText(QStringLiteral("txtRaccomandazioni"), 0, 219, 190, 40);
        racc->font.size = 9;
        racc->wordWrap = true;
    } else {
        // Draws 32 ruled lines from y 52; the last one ends at 52 + 32*5 = 212, just before the
        // section title at 213.
        for (int k = 1; k <= 32; ++k) {
            TReportText* line = SheetLine(page, QStringLiteral("txtDente") + SheetNum2(k), 0, 52 + (k - 1) * 5, 190, 5, 9);
            line->frame.bottom = true;
            line->frame.color = theme::LineGrey;
        }
        SectionTitle(page, QStringLiteral("titAltre"), 213, QStringLiteral("ALTRE INFO PAZIENTE"));
        TwoColumns(page, SheetLines(sheet), 220, 4.5);
        SectionTitle(page, QStringLiteral("titAnnotazioni"), 243, QStringLiteral("ANNOTAZIONI"));
        // The notes box runs from y 249.5 to 261.5, above the privacy note at 262.
        TReportText* txtNote = page->AddText(QStringLiteral("txtNote"), 0, 249.5, 190, 12);
        txtNote->font.size = 8;
        txtNote->wordWrap = true;
    }
}

void FillSheetReport(TReport& report, TPatientSheet sheet, QWidget* card, const QImage& logo)
{
    const bool therapy = sheet == TPatientSheet::Therapy;
    // Every value comes from the card control of that name, through CardValue.
    auto v = [card](const QString& name) { return CardValue(card, name); };

    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    // When the template has no imgLogo picture, no logo is set.
    if (TReportPicture* pic = report.FindPicture(QStringLiteral("imgLogo")))
        pic->SetImage(logo);

    // Reads "Paziente:  " followed by the surname, one space and the first name.
    SheetSet(report, QStringLiteral("txtPaziente"),
        QStringLiteral("Paziente:  ") + v(QStringLiteral("txtCognome")) + QLatin1Char(' ') + v(QStringLiteral("txtNome")));
    SheetSet(report, QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:  ") + v(QStringLiteral("txtCodFisc")));
    // The address line is the street, " - ", the town of residence, a space and the province. The
    // separators print even when the parts are empty.
    SheetSet(report, QStringLiteral("txtIndirizzo"),
        v(QStringLiteral("txtIndirizzo")) + QStringLiteral(" - ") + v(QStringLiteral("txtComuneRes")) +
            QLatin1Char(' ') + v(QStringLiteral("txtProvRes")));
    SheetSet(report, QStringLiteral("txtRecapito"), v(QStringLiteral("txtRecapito")));

    if (therapy) {
        // These names equal "txt" + the column names used in BuildSheetReport; the card control of
        // the same name supplies each value.
        for (const char* column : {"txtInizioTerap", "txtFineTerap", "txtTerapia", "txtCosto"})
            for (int k = 1; k <= 18; ++k) {
                const QString name = QLatin1String(column) + SheetNum2(k);
                SheetSet(report, name, v(name));
            }
    } else {
        for (int k = 1; k <= 32; ++k) {
            const QString name = QStringLiteral("txtDente") + SheetNum2(k);
            // Each line is prefixed with its number, so row 3 prints "3) " followed by the value
            // of the card control of the same name, even when that value is empty.
            SheetSet(report, name, QString::number(k) + QStringLiteral(") ") + v(name));
        }
    }

    // Each two-column line is a label followed by a value, for example "Fax:  " followed by the
    // txtFax text. The txtGiorni object takes the text of the txtOrari control.
    for (const Labelled& l : SheetLines(sheet))
        SheetSet(report, QString::fromLatin1(l.object), QString::fromUtf8(l.label) + v(QString::fromLatin1(l.field)));

    if (therapy)
        SheetSet(report, QStringLiteral("txtRaccomandazioni"), v(QStringLiteral("txtRaccomandazioni")));
    else
        SheetSet(report, QStringLiteral("txtNote"), v(QStringLiteral("txtNote")));
    SheetSet(report, QStringLiteral("txtCalce"), SheetPrintedAt());
}

// ---- Sheet windows ---------------------------------------------------------------------------

TPrintSheetDesign PatientSheetDesign(TPatientSheet sheet)
{
    TPrintSheetDesign d;
    d.logo = true;
    // The lambdas capture sheet by value, so the design keeps the chosen sheet after this function
    // returns.
    d.build = [sheet](TReport& report) { BuildSheetReport(report, sheet); };
    d.fill = [sheet](TReport& report, QWidget* card, const QImage& logo) { FillSheetReport(report, sheet, card, logo); };
    d.source = [](QWidget* owner) { return PatientCard(owner); };
    return d;
}
