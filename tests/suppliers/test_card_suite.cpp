// The shared card tests on the supplier card.
#include "CardSuite.h"
#include "suppliers/SupplierRecord.h"
#include "suppliers/TfrmFornitori.h"

using namespace varnholt;

namespace {

// Tells the shared typed card suite about the supplier card: its window, record layout, archive
// file, key field and the exact warning for a save without that field.
struct SupplierCard {
    using Window = TfrmFornitori;
    static const RecordLayout& Layout() { return SchedaFornitoreLayout(); }
    static QString ArchiveFile() { return QStringLiteral("Fornitori.qrv"); }
    static QString KeyField() { return QStringLiteral("Ditta"); }
    static QString RequiredMessage()
    {
        return QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice.");
    }
    // A fresh card is expected to hold No in Ricontatta; no other field is listed.
    static CardValues NewCardValues() { return {{QStringLiteral("Ricontatta"), QStringLiteral("No")}}; }
    // Opening the card is just showing the window.
    static void Open(Window& w) { w.Show(); }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Fornitori, CardSuite, ::testing::Types<SupplierCard>);
