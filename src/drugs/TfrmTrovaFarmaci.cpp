#include "drugs/TfrmTrovaFarmaci.h"

#include "drugs/DrugRecord.h"
#include "text/Text.h"

TfrmTrovaFarmaci* frmTrovaFarmaci = nullptr;

namespace {
QString field(const Record& r, const char* name) { return FieldText(r, QLatin1String(name)); }
}

QString FarmacoLine(const Record& r)
{
    return FixedCol(field(r, "Farmaco"), 35) + QStringLiteral("  Forma: ") + FixedCol(field(r, "Forma"), 30) +
           QStringLiteral("  AIFA: ") + FixedCol(field(r, "NotaAifa"), 10) + QStringLiteral("  ATC: ") +
           FixedCol(field(r, "Atc"), 10) + QStringLiteral("  Minsan: ") + FixedCol(field(r, "CodMin"), 10) +
           QStringLiteral("  Prezzo: € ") + field(r, "Prezzo");
}

void PickFarmaco(const Record& r, qint64 position, const QString& tag)
{
    if (tag == QLatin1String("farmaci")) {
        PickIntoCard(QStringLiteral("frmFarmaci"), r, position);
    } else if (const int row = TagRow(tag, QStringLiteral("presc"), 7)) {
        SetControlText(StartupWindow(QStringLiteral("frmPrescrizioni")),
                       QStringLiteral("txtPresc%1").arg(row, 2, 10, QLatin1Char('0')), field(r, "Farmaco"));
    }
}

TListDef FarmaciLookupDef()
{
    TListDef s;
    s.kind = TListKind::Search;
    s.caption = QStringLiteral(" Trova farmaci in archivio");
    s.layout = &SchedaFarmacoLayout();
    s.path = [] { return FarmaciFile(); };
    s.filters = {
        {QStringLiteral("txtFarmaco"), QStringLiteral("Nome farmaco:"), QStringLiteral("Farmaco"), QStringLiteral("effCampo01")},
        {QStringLiteral("txtProduttore"), QStringLiteral("Produttore:"), QStringLiteral("Produttore"), QStringLiteral("effCampo02")},
        {QStringLiteral("txtPrincipio"), QStringLiteral("Principio attivo:"), QStringLiteral("Principio"), QStringLiteral("effCampo09")},
        {QStringLiteral("txtComposizione"), QStringLiteral("Composizione:"), QStringLiteral("Composizione"), QStringLiteral("effCampo10")},
        {QStringLiteral("txtCategoria"), QStringLiteral("Categoria:"), QStringLiteral("Categoria"), QStringLiteral("effCampo05")},
        {QStringLiteral("txtCodMin"), QStringLiteral("Codice Minsan:"), QStringLiteral("CodMin"), QStringLiteral("effCampo06")},
        {QStringLiteral("txtNotaAifa"), QStringLiteral("Nota AIFA:"), QStringLiteral("NotaAifa"), QStringLiteral("effCampo07")},
        {QStringLiteral("txtAtc"), QStringLiteral("ATC:"), QStringLiteral("Atc"), QStringLiteral("effCampo08")},
        {QStringLiteral("txtForma"), QStringLiteral("Forma farmaceutica:"), QStringLiteral("Forma"), QStringLiteral("effCampo03")},
        {QStringLiteral("txtAnnotazioni"), QStringLiteral("Annotazioni:"), QStringLiteral("Annotazioni"), QStringLiteral("effCampo04")},
    };
    s.line = FarmacoLine;
    s.sorted = true;
    s.itemWidth = 1600;
    s.countText = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo farmaci");
    s.pick = PickFarmaco;
    return s;
}

TfrmTrovaFarmaci::TfrmTrovaFarmaci(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmTrovaFarmaci"), FarmaciLookupDef(), owner)
{
}
