#include "drugs/TfrmDaOrdinare.h"

#include "drugs/DrugRecord.h"
#include "drugs/TfrmTrovaFarmaci.h"

TfrmDaOrdinare* frmDaOrdinare = nullptr;

TListDef DaOrdinareListDef()
{
    TListDef s;
    s.kind = TListKind::Flag;
    s.caption = QStringLiteral(" Riepilogo farmaci da ordinare");
    s.layout = &SchedaFarmacoLayout();
    s.path = [] { return FarmaciFile(); };
    s.line = FarmacoLine;
    s.rule = [](const Record& r) { return FieldText(r, QStringLiteral("DaOrdinare")) == QStringLiteral("Sì"); };
    s.sorted = true;
    s.itemWidth = 1600;
    s.printTitle = QStringLiteral("Riepilogo farmaci da ordinare");
    s.pick = [](const Record& r, qint64 position, const QString&) {
        PickIntoCard(QStringLiteral("frmFarmaci"), r, position);
    };
    return s;
}

TfrmDaOrdinare::TfrmDaOrdinare(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmDaOrdinare"), DaOrdinareListDef(), owner)
{
}
