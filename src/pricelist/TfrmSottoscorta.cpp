/*
 * Describes the reorder list as a sorted flag list over the price-list archive, keeping the
 * records DaRiordinare accepts; picking a line loads that whole record into the price-list card.
 */
#include "pricelist/TfrmSottoscorta.h"

#include "pricelist/PriceListRecord.h"
#include "pricelist/TfrmTrovaServizi.h"

using namespace varnholt;

TfrmSottoscorta* frmSottoscorta = nullptr;

TListDef SottoscortaDef()
{
    TListDef s;
    s.kind = TListKind::Flag;
    s.caption = QStringLiteral(" Materiali in esaurimento");
    s.layout = &SchedaArticoloLayout();
    s.path = [] { return MagazzinoFile(); };
    s.line = ArticoloColumns;
    s.rule = DaRiordinare;
    s.sorted = true;
    s.itemWidth = 1400;
    s.printTitle = QStringLiteral("Materiali in esaurimento");
    s.pick = [](const Record& r, qint64 position, const QString&) { LoadPriceListCard(r, position); };
    return s;
}

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmSottoscorta"), SottoscortaDef(), owner)
{
}
