#include "pricelist/PriceListRecord.h"

#include <cmath>
#include <stdexcept>

#include "framework/ListWindow.h"
#include "text/Numbers.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

const RecordLayout& SchedaArticoloLayout()
{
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

QString ArticoloLine(const Record& r)
{
    return PadCut(FieldText(r, QStringLiteral("Descrizione")), 35) + QStringLiteral("  Tipo: ") +
           PadCut(FieldText(r, QStringLiteral("Tipologia")), 25) + QStringLiteral("  Importo: € ") +
           PadCut(FieldText(r, QStringLiteral("Prezzo")), 10) + QStringLiteral("  Giacenza: ") +
           PadCut(FieldText(r, QStringLiteral("Giacenza")), 12) + QStringLiteral("  Note: ") +
           FieldText(r, QStringLiteral("Note"));
}

bool DaRiordinare(const Record& r)
{
    long double stock = 0, threshold = 0;
    if (!TryStrToFloat(r.Get(QStringLiteral("Giacenza")), stock) ||
        !TryStrToFloat(r.Get(QStringLiteral("Sottoscorta")), threshold) || std::isnan(double(stock)) ||
        std::isnan(double(threshold)))
        throw std::invalid_argument("stock or threshold is not a number");
    return double(stock) <= double(threshold);
}
