#include "suppliers/SupplierRecord.h"

#include "framework/ListWindow.h"
#include "storage/ProgramFolder.h"

const RecordLayout& SchedaFornitoreLayout()
{
    static const RecordLayout layout(FieldKind::ShortString, {
        {QStringLiteral("Ditta"), 50},        {QStringLiteral("Titolare"), 120},
        {QStringLiteral("Recapito"), 50},     {QStringLiteral("IndirizzoRes"), 50},
        {QStringLiteral("ProvRes"), 2},       {QStringLiteral("ComuneRes"), 50},
        {QStringLiteral("CapRes"), 5},        {QStringLiteral("Pagamento"), 250},
        {QStringLiteral("TelCasa"), 30},      {QStringLiteral("TelUff"), 30},
        {QStringLiteral("TelCel"), 30},       {QStringLiteral("Fax"), 30},
        {QStringLiteral("Email"), 50},        {QStringLiteral("CodFisc"), 16},
        {QStringLiteral("Carta"), 30},        {QStringLiteral("ScadeCarta"), 30},
        {QStringLiteral("PartitaIva"), 11},   {QStringLiteral("Iban"), 27},
        {QStringLiteral("Articoli"), 250},    {QStringLiteral("Offerte"), 250},
        {QStringLiteral("Ordine"), 250},      {QStringLiteral("Questioni"), 250},
        {QStringLiteral("Note"), 250},        {QStringLiteral("Ricontatta"), 2},
        {QStringLiteral("File01"), 250},      {QStringLiteral("File02"), 250},
        {QStringLiteral("File03"), 250},      {QStringLiteral("Desc01"), 250},
        {QStringLiteral("Desc02"), 250},      {QStringLiteral("Desc03"), 250},
    });
    return layout;
}

QString FornitoriFile()
{
    return ProgramFolder() + QStringLiteral("Fornitori.qrv");
}

namespace {

QString supplierLine(const Record& r, const QString& last)
{
    return PadCut(FieldText(r, QStringLiteral("Ditta")), 30) + QStringLiteral("  ") +
           PadCut(FieldText(r, QStringLiteral("Titolare")), 30) + QStringLiteral("  Tel. ") +
           PadCut(FieldText(r, QStringLiteral("Recapito")), 20) + QStringLiteral("  ") + FieldText(r, last);
}

} // namespace

QString FornitoreLine(const Record& record)
{
    return supplierLine(record, QStringLiteral("Note"));
}

QString RicontattaLine(const Record& record)
{
    return supplierLine(record, QStringLiteral("Questioni"));
}
