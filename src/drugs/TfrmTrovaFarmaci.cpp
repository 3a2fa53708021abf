#include "drugs/TfrmTrovaFarmaci.h"

#include "drugs/DrugRecord.h"
#include "text/Text.h"

using namespace varnholt;

TfrmTrovaFarmaci* frmTrovaFarmaci = nullptr;

namespace {
QString field(const Record& r, const char* name) { return FieldText(r, QLatin1String(name)); }
}

QString FarmacoLine(const Record& r)
{
    // Straight from the stored bytes: the lists build one of these for every card they show.
    static const RecordLayout& l = SchedaFarmacoLayout();
    static const int farmaco = l.IndexOf(QStringLiteral("Farmaco")), forma = l.IndexOf(QStringLiteral("Forma")),
                     aifa = l.IndexOf(QStringLiteral("NotaAifa")), atc = l.IndexOf(QStringLiteral("Atc")),
                     codMin = l.IndexOf(QStringLiteral("CodMin")), prezzo = l.IndexOf(QStringLiteral("Prezzo"));
    QString line;
    line.reserve(160);
    AppendFieldText(line, r, farmaco, 35);
    line += QLatin1String("  Forma: ");
    AppendFieldText(line, r, forma, 30);
    line += QLatin1String("  AIFA: ");
    AppendFieldText(line, r, aifa, 10);
    line += QLatin1String("  ATC: ");
    AppendFieldText(line, r, atc, 10);
    line += QLatin1String("  Minsan: ");
    AppendFieldText(line, r, codMin, 10);
    line += QStringLiteral("  Prezzo: € ");
    AppendFieldText(line, r, prezzo);
    return line;
}

void PickFarmaco(const Record& r, qint64 position, const QString& tag)
{
    if (tag == QLatin1String("farmaci")) {
        PickIntoCard(QStringLiteral("frmFarmaci"), r, position);
    } else {
        PickIntoTaggedRow(tag, QStringLiteral("presc"), 7, QStringLiteral("frmPrescrizioni"), QStringLiteral("txtPresc"),
                          field(r, "Farmaco"));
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
        ListFilter("txtFarmaco", "Nome farmaco:", "Farmaco", "effCampo01"),
        ListFilter("txtProduttore", "Produttore:", "Produttore", "effCampo02"),
        ListFilter("txtPrincipio", "Principio attivo:", "Principio", "effCampo09"),
        ListFilter("txtComposizione", "Composizione:", "Composizione", "effCampo10"),
        ListFilter("txtCategoria", "Categoria:", "Categoria", "effCampo05"),
        ListFilter("txtCodMin", "Codice Minsan:", "CodMin", "effCampo06"),
        ListFilter("txtNotaAifa", "Nota AIFA:", "NotaAifa", "effCampo07"),
        ListFilter("txtAtc", "ATC:", "Atc", "effCampo08"),
        ListFilter("txtForma", "Forma farmaceutica:", "Forma", "effCampo03"),
        ListFilter("txtAnnotazioni", "Annotazioni:", "Annotazioni", "effCampo04"),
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
