// The drug card, the drug lookup and the list of drugs to reorder: the archive tests shared with the
// analyses (tests/support/ArchiveSuite.h) on the drugs' table.
#include "ArchiveSuite.h"
#include "drugs/DrugRecord.h"
#include "drugs/TfrmDaOrdinare.h"
#include "drugs/TfrmTrovaFarmaci.h"

using namespace varnholt;

namespace {

// blanks pads the expected list lines, where each column is filled with blanks to its width.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// kAspirina fills nine fields and serves both as the full card and as the record whose whole list
// line is checked.
const FieldValues kAspirina = {{"Farmaco", "Aspirina"}, {"Forma", "compresse"}, {"NotaAifa", "66"},
                               {"Atc", "N02BA01"}, {"CodMin", "004763114"}, {"Prezzo", "5,90"},
                               {"Produttore", "Bayer"}, {"Annotazioni", "dopo i pasti"}, {"DaOrdinare", "Sì"}};
// The name case and the "Sì"/"sì" flag spellings differ between these records; the flag of kBeta
// is in small letters.
const FieldValues kZeta = {{"Farmaco", "Zeta"}, {"Forma", "sciroppo"}, {"Prezzo", "12,50"}, {"DaOrdinare", "No"}};
const FieldValues kAlfa = {{"Farmaco", "alfa"}, {"Categoria", "Analgesici"}, {"Prezzo", "0,00"}, {"DaOrdinare", "Sì"}};
const FieldValues kBeta = {{"Farmaco", "Beta"}, {"Atc", "B05XA"}, {"Prezzo", "3,00"}, {"DaOrdinare", "sì"}};

// One type supplies the data for both typed suites instantiated at the end; Table builds it afresh
// on each call.
struct DrugArchive {
    using Lookup = TfrmTrovaFarmaci;
    using FlagList = TfrmDaOrdinare;
    static ArchiveTable Table()
    {
        ArchiveTable t;
        t.card = QStringLiteral("frmFarmaci");
        t.tag = QStringLiteral("farmaci");
        t.title = QStringLiteral(" Varnholt 3.0 - Archivio Farmaci");
        t.helpTitle = QStringLiteral("Archivio Farmaci.");
        t.layout = &SchedaFarmacoLayout();
        t.archiveFile = QStringLiteral("Farmaci.qrv");
        t.ring = QStringList{"txtFarmaco", "txtProduttore", "txtPrincipio", "txtComposizione", "txtCategoria",
                             "txtTipoRic", "txtCodMin", "txtClasse", "txtNotaAifa", "txtAtc", "txtForma",
                             "txtRegime", "txtDurata", "txtPeriodo", "txtDosaggioBam", "txtDosaggioAdu",
                             "txtDosaggioAnz", "txtConservazione", "txtConfezione", "txtPrezzo", "txtIndicazioni",
                             "txtControindicazioni", "txtInterazioni", "txtAvvertenze", "txtAnnotazioni"};
        t.required = {{"Farmaco", "Attenzione: per salvare la scheda è necessario indicare il nome del farmaco."}};
        t.amount = QStringLiteral("txtPrezzo");
        // Each pair is text typed in the price edit and the text it must become: letters are
        // dropped, at least two decimals are shown and at most four kept, so "5,12345" becomes
        // "5,1235" while "0,125" stays as it is.
        t.amountCases = {{"12,5", "12,50"}, {"3", "3,00"},      {"", "0,00"},
                         {"a1b,2x", "1,20"}, {"5,12345", "5,1235"}, {"0,125", "0,125"}};
        t.flagBox = QStringLiteral("chkDaOrdinare");
        t.flagField = QStringLiteral("DaOrdinare");
        t.flagText = QStringLiteral("Da ordinare");
        t.nameField = QStringLiteral("Farmaco");
        t.hiddenField = QStringLiteral("Produttore");
        t.hints = {
            {"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
            {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdTrova", "Trova una scheda in archivio."},
            {"cmdFile", "Allega file alla scheda corrente."},
            {"cmdStampa", "Stampa la scheda corrente."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdDisponibili", "Visualizza il riepilogo dei farmaci da ordinare."},
            {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"chkDaOrdinare", "Contrassegna questa casella per indicare che il farmaco va ordinato."},
        };
        t.opens = {
            {"cmdTrova", "TfrmTrovaFarmaci", "farmaci"},   {"cmdFile", "TfrmAllegaCartella", "farmaci"},
            {"cmdStampa", "TfrmStampaFarmaco", nullptr},   {"cmdEsporta", "TfrmExpFarmaci", nullptr},
            {"cmdDisponibili", "TfrmDaOrdinare", nullptr}, {"cmdGuida", "TfrmGuida", nullptr},
        };
        t.lookupTitle = QStringLiteral(" Trova farmaci in archivio");
        t.lookupPrintTitle = QStringLiteral("Riepilogo farmaci");
        // The lookup list ends with txtFarmaco, the first edit, again.
        t.lookupRing = QStringList{"txtFarmaco", "txtProduttore", "txtPrincipio", "txtComposizione", "txtCategoria",
                                   "txtCodMin", "txtNotaAifa", "txtAtc", "txtForma", "txtAnnotazioni", "txtFarmaco"};
        t.highlights = QStringList{"effCampo01", "effCampo02", "effCampo09", "effCampo10", "effCampo05",
                                   "effCampo06", "effCampo07", "effCampo08", "effCampo03", "effCampo04"};
        t.flagListTitle = QStringLiteral(" Riepilogo farmaci da ordinare");
        t.flagListPrintTitle = QStringLiteral("Riepilogo farmaci da ordinare");
        t.otherTag = QStringLiteral("analisi");
        t.full = kAspirina;
        t.zeta = kZeta;
        t.alfa = kAlfa;
        t.beta = kBeta;
        const FieldValues longName = {{"Farmaco", QString(40, QLatin1Char('N'))}, {"Forma", QString(33, QLatin1Char('f'))},
                                      {"NotaAifa", "12345678901"}, {"Prezzo", "1234567,1234"}};
        t.lines.records = {kZeta, kAlfa, kBeta, {{"Farmaco", "àcido"}}, longName, kAspirina};
        // Names are sorted without regard to case, alfa before Aspirina before Beta; the accented
        // "àcido" comes after Zeta, and the 40-character name appears cut to 35.
        t.lines.names = QStringList{"alfa", "Aspirina", "Beta", QString(35, QLatin1Char('N')), "Zeta", "àcido"};
        t.lines.wholeRow = 1;
        // Widths for Aspirina: the name is padded to 35 (8 + 27), the form value to 30 (9 + 21),
        // the AIFA note to 10 (2 + 8), ATC and Minsan each fill 10 with one closing blank, and the
        // price is not padded.
        t.lines.whole = QStringLiteral("Aspirina") + blanks(27) + QStringLiteral("  Forma: compresse") + blanks(21) +
                        QStringLiteral("  AIFA: 66") + blanks(8) + QStringLiteral("  ATC: N02BA01   ") +
                        QStringLiteral("  Minsan: 004763114 ") + QStringLiteral("  Prezzo: € 5,90");
        // A name of 40 characters shows its first 35, so "  Forma: " starts at character 36; the price whole.
        t.lines.stretches = {{3, 35, QStringLiteral("  Forma: ")},
                             {3, 44, QString(30, QLatin1Char('f'))},
                             {3, 74, QStringLiteral("  AIFA: 1234567890")},
                             {3, -1, QStringLiteral("  Prezzo: € 1234567,1234")}};
        // Each filter pairs lookup edits and their texts with the names expected: matching ignores
        // case and takes parts of fields ("BAYER", "b05", "analg"), two filled edits must both
        // match (0047 with 67 finds nothing), and a blank-only edit filters nothing.
        t.filterings = {
            {{{"txtProduttore", "BAYER"}}, {"Aspirina"}},
            {{{"txtAtc", "b05"}}, {"Beta"}},
            {{{"txtCodMin", "0047"}, {"txtNotaAifa", "66"}}, {"Aspirina"}},
            {{{"txtCodMin", "0047"}, {"txtNotaAifa", "67"}}, {}},
            {{{"txtCategoria", "analg"}, {"txtAnnotazioni", "   "}}, {"alfa"}},
            {{{"txtForma", "sci"}}, {"Zeta"}},
            {{{"txtAnnotazioni", "pasti"}}, {"Aspirina"}},
        };
        return t;
    }
};

} // namespace

// The same table drives the card and lookup tests and the list tests.
INSTANTIATE_TYPED_TEST_SUITE_P(Farmaci, ArchiveCardSuite, ::testing::Types<DrugArchive>);
INSTANTIATE_TYPED_TEST_SUITE_P(Farmaci, ArchiveListSuite, ::testing::Types<DrugArchive>);
