// The analysis card, the analysis lookup and the list of analyses the health service covers: the
// archive tests shared with the drugs (tests/support/ArchiveSuite.h) on the analyses' table.
#include "ArchiveSuite.h"
#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmMutuabili.h"
#include "analyses/TfrmTrovaAnalisi.h"

using namespace varnholt;

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Every field that the lookup can filter on is filled, so each single-field filter below can find
// this record.
const FieldValues kEmocromo = {{"Esame", "Emocromo"}, {"Laboratorio", "Lab. Centrale"}, {"Tel", "06 1234567"},
                               {"Annotazioni", "a digiuno"}, {"Costo", "12,00"}, {"Direttore", "Dott. Neri"},
                               {"Contatto", "Sig.ra Bruni"}, {"Materiali", "sangue venoso"},
                               {"Procedura", "prelievo"}, {"Responsabile", "Dott. Blu"},
                               {"Controindicazioni", "nessuna"}, {"Collaterali", "VES"}, {"Mutuabile", "Sì"}};
// The names differ in case ("Zeta", "alfa", "Beta") so that the list order shows whether a-z is
// folded. The flag is spelled differently across the records.
const FieldValues kZeta = {{"Esame", "Zeta"}, {"Laboratorio", "Nord"}, {"Costo", "1,00"}, {"Mutuabile", "No"}};
const FieldValues kAlfa = {{"Esame", "alfa"}, {"Laboratorio", "Sud"}, {"Costo", "0,00"}, {"Mutuabile", "Sì"}};
const FieldValues kBeta = {{"Esame", "Beta"}, {"Laboratorio", "Est"}, {"Costo", "3,00"}, {"Mutuabile", "SI"}};

// This type is the parameter of the shared typed suites. Lookup and FlagList name the analysis
// lookup window and the covered-analyses list window that the suites open.
struct AnalysisArchive {
    using Lookup = TfrmTrovaAnalisi;
    using FlagList = TfrmMutuabili;
    static ArchiveTable Table()
    {
        ArchiveTable t;
        t.card = QStringLiteral("frmAnalisi");
        t.tag = QStringLiteral("analisi");
        t.title = QStringLiteral(" Varnholt 3.0 - Analisi Cliniche");
        t.helpTitle = QStringLiteral("Analisi Cliniche.");
        t.layout = &SchedaAnalisiLayout();
        t.archiveFile = QStringLiteral("Analisi.qrv");
        // This is the order in which Enter moves through the card's edits. It is the same order as
        // kRing in the card test.
        t.ring = QStringList{"txtLaboratorio", "txtDirettore", "txtCitta", "txtVia", "txtTel", "txtEmail",
                             "txtOrario", "txtRitiro", "txtContatto", "txtEsame", "txtValori", "txtUM",
                             "txtMateriali", "txtProcedura", "txtTempi", "txtResponsabile", "txtCosto",
                             "txtPreparazione", "txtControindicazioni", "txtCollaterali", "txtConsigli",
                             "txtAnnotazioni"};
        // The required fields are listed in the order the save checks them, each with the warning
        // it shows.
        t.required = {
            {"Laboratorio", "Attenzione: per salvare la scheda è necessario indicare il nome del laboratorio di analisi."},
            {"Esame", "Attenzione: per salvare la scheda è necessario indicare il nome dell'esame."},
        };
        t.amount = QStringLiteral("txtCosto");
        // Each pair is the typed text and the text shown after the field is left: an empty field
        // becomes "0,00" and "40,5" gains its missing zero.
        t.amountCases = {{"35", "35,00"}, {"", "0,00"}, {"x7,1", "7,10"}, {"40,5", "40,50"}};
        t.flagBox = QStringLiteral("chkMutuabile");
        t.flagField = QStringLiteral("Mutuabile");
        t.flagText = QStringLiteral("Mutuabile");
        t.nameField = QStringLiteral("Esame");
        t.hiddenField = QStringLiteral("Direttore");
        t.hints = {
            {"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
            {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"cmdMutuabili", "Visualizza il riepilogo delle analisi cliniche mutuabili."},
            {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
            {"chkMutuabile",
             "Contrassegna questa casella per indicare che l'analisi clinica gode dell'assistenza mutualistica."},
        };
        // Each entry gives the button, the class of the window it opens and the tag expected on
        // that window. nullptr means no tag is checked.
        t.opens = {
            {"cmdTrova", "TfrmTrovaAnalisi", "analisi"},   {"cmdFile", "TfrmAllegaCartella", "analisi"},
            {"cmdStampa", "TfrmStampaAnalisi", nullptr},   {"cmdEsporta", "TfrmExpAnalisi", nullptr},
            {"cmdMutuabili", "TfrmMutuabili", nullptr},    {"cmdGuida", "TfrmGuida", nullptr},
        };
        t.lookupTitle = QStringLiteral(" Trova analisi in archivio");
        t.lookupPrintTitle = QStringLiteral("Riepilogo analisi cliniche");
        // The last entry repeats the first, so Enter from txtAnnotazioni returns to
        // txtLaboratorio.
        t.lookupRing = QStringList{"txtLaboratorio", "txtDirettore", "txtContatto", "txtEsame", "txtMateriali",
                                   "txtProcedura", "txtResponsabile", "txtControindicazioni", "txtCollaterali",
                                   "txtAnnotazioni", "txtLaboratorio"};
        t.highlights = QStringList{"effCampo01", "effCampo02", "effCampo09", "effCampo10", "effCampo05",
                                   "effCampo06", "effCampo07", "effCampo08", "effCampo03", "effCampo04"};
        t.flagListTitle = QStringLiteral(" Riepilogo analisi cliniche mutuabili");
        t.flagListPrintTitle = QStringLiteral("Riepilogo analisi cliniche mutuabili");
        t.otherTag = QStringLiteral("farmaci");
        t.full = kEmocromo;
        t.zeta = kZeta;
        t.alfa = kAlfa;
        t.beta = kBeta;
        // Each value overflows its list column: laboratory 31 characters against 30, telephone 19
        // against 16, notes 40 against 30, and a cost with four decimals.
        const FieldValues longTel = {{"Esame", "Glicemia"}, {"Laboratorio", QString(31, QLatin1Char('L'))},
                                     {"Tel", "0612345678901234567"}, {"Annotazioni", QString(40, QLatin1Char('n'))},
                                     {"Costo", "1234,5678"}};
        t.lines.records = {kZeta, kAlfa, kBeta, longTel, kEmocromo};
        // The expected order folds a-z: "alfa" comes before "Beta", although by code 'B' (66)
        // would sort before 'a' (97).
        t.lines.names = QStringList{"alfa", "Beta", "Emocromo", "Glicemia", "Zeta"};
        // Emocromo is the third sorted name, so its row index counting from 0 is 2.
        t.lines.wholeRow = 2;
        // The name is padded to 35 (8 + 27), the laboratory to 30 (13 + 17), the telephone to 16
        // (10 + 6) and the notes to 30 (9 + 21). The stretch starting columns follow from these
        // widths: 35, 35 + 7 + 30 = 72, 72 + 7 + 16 = 95 and 95 + 8 + 30 = 133.
        t.lines.whole = QStringLiteral("Emocromo") + blanks(27) + QStringLiteral("  Lab. Lab. Centrale") + blanks(17) +
                        QStringLiteral("  Tel. 06 1234567") + blanks(6) + QStringLiteral("  Note: a digiuno") +
                        blanks(21) + QStringLiteral("  Costo: € 12,00");
        // Columns cut to their widths: laboratory 30, telephone 16, notes 30; the cost whole.
        t.lines.stretches = {{3, 35, QStringLiteral("  Lab. ") + QString(30, QLatin1Char('L'))},
                             {3, 72, QStringLiteral("  Tel. 0612345678901234")},
                             {3, 95, QStringLiteral("  Note: ") + QString(30, QLatin1Char('n'))},
                             {3, 133, QStringLiteral("  Costo: € 1234,5678")},
                             {3, -1, QStringLiteral("  Costo: € 1234,5678")}};
        // Each case types a piece in one lookup field, in a different case from the stored text,
        // and lists the exam names expected to remain.
        t.filterings = {
            {{{"txtLaboratorio", "CENTRALE"}}, {"Emocromo"}}, {{{"txtDirettore", "neri"}}, {"Emocromo"}},
            {{{"txtContatto", "bruni"}}, {"Emocromo"}},       {{{"txtEsame", "emo"}}, {"Emocromo"}},
            {{{"txtMateriali", "venoso"}}, {"Emocromo"}},     {{{"txtProcedura", "prel"}}, {"Emocromo"}},
            {{{"txtResponsabile", "blu"}}, {"Emocromo"}},     {{{"txtControindicazioni", "nessuna"}}, {"Emocromo"}},
            {{{"txtCollaterali", "ves"}}, {"Emocromo"}},      {{{"txtAnnotazioni", "digiuno"}}, {"Emocromo"}},
            {{{"txtLaboratorio", "nord"}}, {"Zeta"}},         {{{"txtEsame", "a"}}, {"alfa", "Beta", "Zeta"}},
        };
        return t;
    }
};

} // namespace

// Both shared suites run on the analyses' table under the prefix Analisi.
INSTANTIATE_TYPED_TEST_SUITE_P(Analisi, ArchiveCardSuite, ::testing::Types<AnalysisArchive>);
INSTANTIATE_TYPED_TEST_SUITE_P(Analisi, ArchiveListSuite, ::testing::Types<AnalysisArchive>);
