// Suppliers and price list over 50,000 cards each: the two lookups, the suppliers to call back, the
// items to reorder and the two exports. Every action as BenchSupport.h says.
//
// Usage: bench_suppliers [records]   (default 50000)
#include "pricelist/PriceListRecord.h"
#include "pricelist/TfrmExpServizi.h"
#include "pricelist/TfrmSottoscorta.h"
#include "pricelist/TfrmTrovaServizi.h"
#include "suppliers/SupplierRecord.h"
#include "suppliers/TfrmExpFornitori.h"
#include "suppliers/TfrmRicontattaFor.h"
#include "suppliers/TfrmTrovaFornitori.h"

#include "BenchSupport.h"

using namespace varnholt;
using namespace bench;

namespace {

// Filler text for a field of the given room. The seed varies it between cards and fields.
QString filler(int room, int seed)
{
    return fillText(QStringLiteral("garze cerotti consegna lunedì sconto listino ordine fattura "), room, seed, 13);
}

// Every field is first filled with filler sized to its room. Then fill overwrites the fields the
// lookups and lists depend on, so the named values win.
template <class Fill>
void writeArchive(const QString& path, const RecordLayout& layout, int count, Fill fill)
{
    writeRecords(path, layout, count, [&](Record& r, int i) {
        for (int k = 0; k < layout.FieldCount(); ++k)
            r.Set(k, filler(layout.Field(k).room, i + k));
        fill(r, i);
    });
}

} // namespace

int main(int argc, char** argv)
{
    Program program(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50000;
    writeArchive(FornitoriFile(), SchedaFornitoreLayout(), count, [](Record& r, int i) {
        r.Set(QStringLiteral("Ditta"), QStringLiteral("Ditta %1").arg(i));
        // Every tenth supplier is marked for call-back: 5,000 of 50,000.
        r.Set(QStringLiteral("Ricontatta"), i % 10 == 0 ? QStringLiteral("Sì") : QStringLiteral("No"));
    });
    writeArchive(MagazzinoFile(), SchedaArticoloLayout(), count, [](Record& r, int i) {
        r.Set(QStringLiteral("Descrizione"), QStringLiteral("Articolo %1").arg(i));
        // The price cycles by i % 500; for example, i = 1234 gives 234,50.
        r.Set(QStringLiteral("Prezzo"), QStringLiteral("%1,50").arg(i % 500));
        // Stock cycles 0–39 against a fixed threshold of 5, so a fixed share of items sits at the
        // low end.
        r.Set(QStringLiteral("Giacenza"), QString::number(i % 40));
        r.Set(QStringLiteral("Sottoscorta"), QString::number(5));
        r.Set(QStringLiteral("Costo"), QStringLiteral("1,25"));
        r.Set(QStringLiteral("Valore"), QStringLiteral("10,00"));
    });
    PrintFile(FornitoriFile(), count);
    PrintFile(MagazzinoFile(), count);
    const QString suppliers = FornitoriFile(), items = MagazzinoFile();
    // Adds the card count as a suffix, for example .50000, so runs of different sizes get
    // different action names.
    const std::string n = "." + std::to_string(count);
    // The 1.3 export limit is passed only from 10,000 cards up; smaller runs pass 0.
    const double exportLimit = count >= 10000 ? 1.3 : 0;
    MeasureAll({
        Search<TfrmTrovaFornitori>("suppliers.lookup.nofilter" + n, suppliers),
        Search<TfrmTrovaFornitori>("suppliers.lookup.company" + n, suppliers, {{"txtDitta", "ditta 1"}}),
        ShownList<TfrmRicontattaFor>("suppliers.call-back" + n, suppliers),
        Export<TfrmExpFornitori>("suppliers.export" + n, suppliers, "Fornitori.xls", exportLimit),
        Search<TfrmTrovaServizi>("pricelist.lookup.description" + n, items, {{"txtDescrizione", "articolo 1"}}),
        ShownList<TfrmSottoscorta>("pricelist.to-reorder" + n, items),
        Export<TfrmExpServizi>("pricelist.export" + n, items, "Magazzino.xls", exportLimit),
    });
    return 0;
}
