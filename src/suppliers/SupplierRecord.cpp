#include "suppliers/SupplierRecord.h"

#include "framework/ListWindow.h"
#include "storage/ProgramFolder.h"

using namespace varnholt;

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

// Straight from the stored bytes: the lists build one of these for every card they show.
QString supplierLine(const Record& r, int last)
{
    static const RecordLayout& l = SchedaFornitoreLayout();
    static const int ditta = l.IndexOf(QStringLiteral("Ditta")), titolare = l.IndexOf(QStringLiteral("Titolare")),
                     recapito = l.IndexOf(QStringLiteral("Recapito"));
    QString line;
    line.reserve(160);
    AppendFieldText(line, r, ditta, 30);
    line += QLatin1String("  ");
    AppendFieldText(line, r, titolare, 30);
    line += QLatin1String("  Tel. ");
    AppendFieldText(line, r, recapito, 20);
    line += QLatin1String("  ");
    AppendFieldText(line, r, last);
    return line;
}

} // namespace

QString FornitoreLine(const Record& record)
{
    static const int note = SchedaFornitoreLayout().IndexOf(QStringLiteral("Note"));
    return supplierLine(record, note);
}

QString RicontattaLine(const Record& record)
{
    static const int questioni = SchedaFornitoreLayout().IndexOf(QStringLiteral("Questioni"));
    return supplierLine(record, questioni);
}
