// The patient card runs the tests every card window shares.
#include "CardSuite.h"

#include "patients/PatientRecord.h"
#include "patients/TfrmPazienti.h"

using namespace varnholt;

// Describes the patient card to the shared CardSuite: its window type, record layout, archive
// file, key field, the warning for a missing key, the values a new card must show and how the
// window is opened.
struct PatientCard {
    using Window = TfrmPazienti;
    static const RecordLayout& Layout() { return SchedaPazienteLayout(); }
    static QString ArchiveFile() { return QStringLiteral("Pazienti.qrv"); }
    static QString KeyField() { return QStringLiteral("Cognome"); }
    static QString RequiredMessage()
    {
        return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Paziente.");
    }
    // An empty new card proposes zero amounts for therapies and services.
    static CardValues NewCardValues()
    {
        // One "0,00" for each therapy cost row and each service amount row, PazientiTherapyRows
        // plus PazientiServiceRows entries in all.
        CardValues v;
        for (int k = 1; k <= PazientiTherapyRows; ++k)
            v.push_back({RowField(QStringLiteral("Costo"), k), QStringLiteral("0,00")});
        for (int k = 1; k <= PazientiServiceRows; ++k)
            v.push_back({RowField(QStringLiteral("ImpPrest"), k), QStringLiteral("0,00")});
        return v;
    }
    static void Open(Window& w) { w.Show(); }
};

// Pazienti prefixes the names of the shared tests run for this card.
INSTANTIATE_TYPED_TEST_SUITE_P(Pazienti, CardSuite, ::testing::Types<PatientCard>);
