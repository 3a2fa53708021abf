/*
 * Defines the stored form of a supplier card and the one-line summaries the supplier lists show.
 * The layout is built once and shared. supplierColumns looks its fields up by name once, and
 * FornitoreColumns and RicontattaColumns differ only in the last column, notes or pending issues.
 */
#include "suppliers/SupplierRecord.h"

#include "framework/ListWindow.h"
#include "storage/ProgramFolder.h"

using namespace varnholt;

const RecordLayout& SchedaFornitoreLayout()
{
    // Field order and lengths fix where each field sits in the stored record, so changing either
    // moves the fields of cards already saved. The lengths add up to 3,613 over 30 fields, 30
    // bytes short of the header's 3,643-byte record, one byte per field.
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

// Straight from the stored bytes: the lists build one of these for every card they show.
TLineBuilder supplierColumns(const Record& r, const StoredField& last)
{
    static const RecordLayout& l = SchedaFornitoreLayout();
    auto at = [](const char* name) { return StoredField(l, l.IndexOf(QLatin1String(name))); };
    // These statics are resolved by name once, on the first call, and are then shared by both
    // column builders.
    static const StoredField ditta = at("Ditta"), titolare = at("Titolare"), recapito = at("Recapito");
    // Company and owner get 30 columns each and the contact gets 20. The last field gets no width,
    // so it runs to the end of the line.
    return TLineBuilder(r)
        .Field(ditta, 30)
        .Text(u"  ")
        .Field(titolare, 30)
        .Text(u"  Tel. ")
        .Field(recapito, 20)
        .Text(u"  ")
        .Field(last);
}

} // namespace

TLineBuilder FornitoreColumns(const Record& record)
{
    // Static, so the index of Note is looked up only once; the Questioni one below works the same
    // way.
    static const StoredField note(SchedaFornitoreLayout(), SchedaFornitoreLayout().IndexOf(QStringLiteral("Note")));
    return supplierColumns(record, note);
}

TLineBuilder RicontattaColumns(const Record& record)
{
    static const StoredField questioni(SchedaFornitoreLayout(),
                                       SchedaFornitoreLayout().IndexOf(QStringLiteral("Questioni")));
    return supplierColumns(record, questioni);
}

QString FornitoreLine(const Record& record)
{
    return FornitoreColumns(record).Line();
}

QString RicontattaLine(const Record& record)
{
    return RicontattaColumns(record).Line();
}
