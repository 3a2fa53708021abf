/*
 * Describes the price-list card: a fixed layout of 21 short-string fields, the path of the
 * price-list file in the program folder, the result line the lists show for each item, and the
 * reorder test. ArticoloColumns reads five fields straight from the stored bytes through field
 * positions computed once. ArticoloLine turns those columns into text. DaRiordinare compares stock
 * with threshold and throws on unreadable numbers so the caller can skip the record.
 */
#include "pricelist/PriceListRecord.h"

#include <cmath>
#include <stdexcept>

#include "framework/ListWindow.h"
#include "text/Numbers.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

using namespace varnholt;

const RecordLayout& SchedaArticoloLayout()
{
    // The order and widths set where each field sits in the record, so every entry matters to
    // files already written.
    static const RecordLayout layout(FieldKind::ShortString, {
        {QStringLiteral("Descrizione"), 55},  {QStringLiteral("Prezzo"), 10},
        {QStringLiteral("Tipologia"), 50},    {QStringLiteral("Tempi"), 250},
        {QStringLiteral("Supplementi"), 20},  {QStringLiteral("Personale"), 250},
        {QStringLiteral("Note"), 250},        {QStringLiteral("Marca"), 50},
        {QStringLiteral("Collocazione"), 120},{QStringLiteral("Giacenza"), 15},
        {QStringLiteral("Sottoscorta"), 15},  {QStringLiteral("Costo"), 15},
        {QStringLiteral("Valore"), 15},       {QStringLiteral("Fornitore"), 250},
        {QStringLiteral("Ordine"), 250},      {QStringLiteral("File01"), 250},
        {QStringLiteral("File02"), 250},      {QStringLiteral("File03"), 250},
        {QStringLiteral("Desc01"), 250},      {QStringLiteral("Desc02"), 250},
        {QStringLiteral("Desc03"), 250},
    });
    return layout;
}

QString MagazzinoFile()
{
    return ProgramFolder() + QStringLiteral("Magazzino.qrv");
}

TLineBuilder ArticoloColumns(const Record& r)
{
    // Straight from the stored bytes: the lists build one of these for every item they show.
    static const RecordLayout& l = SchedaArticoloLayout();
    // Evaluated only while initialising the static StoredField values below, so the name lookups
    // run on the first call alone.
    auto at = [](const char* name) { return StoredField(l, l.IndexOf(QLatin1String(name))); };
    static const StoredField descrizione = at("Descrizione"), tipologia = at("Tipologia"), prezzo = at("Prezzo"),
                             giacenza = at("Giacenza"), note = at("Note");
    return TLineBuilder(r)
        .Field(descrizione, 35)
        .Text(u"  Tipo: ")
        .Field(tipologia, 25)
        .Text(u"  Importo: € ")
        .Field(prezzo, 10)
        .Text(u"  Giacenza: ")
        .Field(giacenza, 12)
        .Text(u"  Note: ")
        .Field(note);
}

QString ArticoloLine(const Record& r)
{
    return ArticoloColumns(r).Line();
}

bool DaRiordinare(const Record& r)
{
    // Indices are computed once and reused for every record tested.
    static const int giacenza = SchedaArticoloLayout().IndexOf(QStringLiteral("Giacenza")),
                     sottoscorta = SchedaArticoloLayout().IndexOf(QStringLiteral("Sottoscorta"));
    long double stock = 0, threshold = 0;
    // Both must read as numbers. NaN is rejected separately because any comparison with it is
    // false, so the item would silently never be listed.
    if (!TryStrToFloat(r.Get(giacenza), stock) || !TryStrToFloat(r.Get(sottoscorta), threshold) ||
        std::isnan(double(stock)) ||
        std::isnan(double(threshold)))
        throw std::invalid_argument("stock or threshold is not a number");
    // Equal counts as due: stock 5 with threshold 5 returns true.
    return double(stock) <= double(threshold);
}
