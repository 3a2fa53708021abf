// The shared card tests on the drug card.
#include "CardSuite.h"
#include "drugs/DrugRecord.h"
#include "drugs/TfrmFarmaci.h"

using namespace varnholt;

namespace {

struct DrugCard {
    using Window = TfrmFarmaci;
    static const RecordLayout& Layout() { return SchedaFarmacoLayout(); }
    static QString ArchiveFile() { return QStringLiteral("Farmaci.qrv"); }
    static QString KeyField() { return QStringLiteral("Farmaco"); }
    static QString RequiredMessage()
    {
        return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del farmaco.");
    }
    static CardValues NewCardValues() { return {{"Prezzo", "0,00"}, {"DaOrdinare", "No"}}; }
    static void Open(Window& w) { w.Show(); }
    // A failed duplicate shows the archive-access message in a warning box.
    static MsgType FailureBox(const QString& button)
    {
        return button == QLatin1String("cmdDuplica") ? MsgType::Warning : MsgType::Error;
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Farmaci, CardSuite, ::testing::Types<DrugCard>);
