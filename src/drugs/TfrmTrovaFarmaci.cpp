/*
 * Defines the drug lookup and two helpers that other lists share. FarmacoColumns turns a record
 * into its result line, and PickFarmaco sends a chosen record either into the drug card or into a
 * prescription row. FarmaciLookupDef ties both of them to ten filters over the drug file, and
 * TfrmDaOrdinare reuses the same line builder.
 */
#include "drugs/TfrmTrovaFarmaci.h"

#include "drugs/DrugRecord.h"
#include "text/Text.h"

using namespace varnholt;

TfrmTrovaFarmaci* frmTrovaFarmaci = nullptr;

namespace {
QString field(const Record& r, const char* name) { return FieldText(r, QLatin1String(name)); }
}

TLineBuilder FarmacoColumns(const Record& r)
{
    // Straight from the stored bytes: the lists build one of these for every card they show.
    static const RecordLayout& l = SchedaFarmacoLayout();
    // Resolves a field name against the layout; the statics below keep the results, so this runs
    // only on the first call.
    auto at = [](const char* name) { return StoredField(l, l.IndexOf(QLatin1String(name))); };
    // The numbers are the widths given to each field: 35 for the name, 30 for the form, and 10 for
    // AIFA, ATC and Minsan. Prezzo comes last and is given none.
    static const StoredField farmaco = at("Farmaco"), forma = at("Forma"), aifa = at("NotaAifa"), atc = at("Atc"),
                             codMin = at("CodMin"), prezzo = at("Prezzo");
    return TLineBuilder(r)
        .Field(farmaco, 35)
        .Text(u"  Forma: ")
        .Field(forma, 30)
        .Text(u"  AIFA: ")
        .Field(aifa, 10)
        .Text(u"  ATC: ")
        .Field(atc, 10)
        .Text(u"  Minsan: ")
        .Field(codMin, 10)
        .Text(u"  Prezzo: € ")
        .Field(prezzo);
}

void PickFarmaco(const Record& r, qint64 position, const QString& tag)
{
    // The drug card's own tag: the whole record and its file position go into the card.
    if (tag == QLatin1String("farmaci")) {
        PickIntoCard(QStringLiteral("frmFarmaci"), r, position);
    } else {
        // Any other tag goes to PickIntoTaggedRow with prefix "presc", 7 rows, the prescription
        // window and its txtPresc controls; only the drug's name is passed on.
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
    // Each filter pairs a card control and caption with the stored field it matches.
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
    s.line = FarmacoColumns;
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
