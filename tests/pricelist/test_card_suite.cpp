// The shared card tests on the price-list card. A browsed record of the suite has no price, which
// the save requires: the fixture fills it as a user would. The price-list save reports an archive
// it cannot write with a warning box.
#include <QLineEdit>

#include "CardSuite.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/TfrmServizi.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

struct PriceListCard {
    using Window = TfrmServizi;
    static const RecordLayout& Layout() { return SchedaArticoloLayout(); }
    static QString ArchiveFile() { return QStringLiteral("Magazzino.qrv"); }
    static QString KeyField() { return QStringLiteral("Descrizione"); }
    static QString RequiredMessage()
    {
        return QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio.");
    }
    static CardValues NewCardValues()
    {
        return {{QStringLiteral("Prezzo"), QStringLiteral("0,00")}, {QStringLiteral("Giacenza"), QStringLiteral("0")},
                {QStringLiteral("Sottoscorta"), QStringLiteral("0")}, {QStringLiteral("Costo"), QStringLiteral("0,00")},
                {QStringLiteral("Valore"), QStringLiteral("0,00")}};
    }
    static void Open(Window& w) { w.Show(); }
    static void BeforeSave(Window& w)
    {
        auto* price = w.findChild<QLineEdit*>(QStringLiteral("txtPrezzo"));
        if (price && Trim(price->text()).isEmpty())
            price->setText(QStringLiteral("0,00"));
    }
    static MsgType FailureBox(const QString& button)
    {
        return button == QLatin1String("cmdSalva") ? MsgType::Warning : MsgType::Error;
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Servizi, CardSuite, ::testing::Types<PriceListCard>);
