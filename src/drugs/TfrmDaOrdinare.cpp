/*
 * Builds the table of a flag list over the drug archive: every record whose DaOrdinare field holds
 * the given stored bytes becomes one sorted line, made by the drug lookup's FarmacoColumns, and a
 * pick loads that record, at its file position, into the drug card.
 */
#include "drugs/TfrmDaOrdinare.h"

#include "drugs/DrugRecord.h"
#include "drugs/TfrmTrovaFarmaci.h"

using namespace varnholt;

TfrmDaOrdinare* frmDaOrdinare = nullptr;

TListDef DaOrdinareListDef()
{
    TListDef s;
    s.kind = TListKind::Flag;
    s.caption = QStringLiteral(" Riepilogo farmaci da ordinare");
    s.layout = &SchedaFarmacoLayout();
    s.path = [] { return FarmaciFile(); };
    s.line = FarmacoColumns;
    // Resolved once, on the first call, and kept for every later test of the rule.
    static const int daOrdinare = SchedaFarmacoLayout().IndexOf(QStringLiteral("DaOrdinare"));
    s.rule = [](const Record& r) { return StoredFieldIs(r, daOrdinare, QByteArrayLiteral("S\xEC")); };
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
