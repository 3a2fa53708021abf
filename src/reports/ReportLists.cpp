/*
 * Describes the report register's search list, emergency list and spreadsheet export as tables for
 * the shared list and export windows. All three use SchedaRefertoLayout and take their file from
 * RefertiYearFile each time a path is needed. The two lists format records with RefertoLine and
 * hand a picked record and its position to the report window.
 */
#include "reports/ReportLists.h"

#include "reports/ReportRecord.h"
#include "reports/TfrmReferti.h"
#include "text/Text.h"

using namespace varnholt;

// Reads frmReferti's lblFile at call time, so the path follows whichever year the report window
// holds at that moment.
QString RefertiYearFile()
{
    return Trim(TextOf(frmReferti, QStringLiteral("lblFile")));
}

QString RefertoLine(const Record& r)
{
    // Built in one string: the search lists thousands of these.
    QString line;
    // Before Importo the line has 143 characters: labels 42 plus columns 101. Importo's room is
    // 15, so 200 covers a full line without reallocating.
    line.reserve(200);
    // Pads short values with spaces and cuts long ones to exactly width, so the columns line up.
    // For example, NumFatt "57" at width 15 becomes "57" plus 13 spaces, and a 40-character
    // Paziente keeps its first 30.
    auto column = [&line, &r](const char* name, int width) {
        const QString value = FieldText(r, QLatin1String(name));
        if (value.size() >= width) {
            line.append(QStringView(value).left(width));
        } else {
            line.append(value);
            line.append(QString(width - value.size(), QLatin1Char(' ')));
        }
    };
    line.append(QLatin1String("Ref. n. "));
    column("NumFatt", 15);
    line.append(QLatin1String("  Data: "));
    column("Data", 10);
    line.append(QLatin1String("  Tipo: "));
    column("Tipologia", 30);
    line.append(QLatin1String("  Paz. "));
    column("Paziente", 30);
    line.append(QLatin1String("  C.F. "));
    column("CodFisc", 16);
    // Importo is appended last and unpadded, so it is the only part whose length varies between
    // lines.
    line.append(QStringLiteral("  € "));
    line.append(FieldText(r, QStringLiteral("Importo")));
    return line;
}

namespace {

// Loads the picked report into the report window, as its navigation would.
void loadIntoCard(const Record& r, qint64 position)
{
    PickIntoCard(QStringLiteral("frmReferti"), r, position);
}

// Settings shared by the search and the emergency list; each def copies them and adds its own
// kind, caption and pick.
TListDef common()
{
    TListDef d;
    d.layout = &SchedaRefertoLayout();
    d.path = RefertiYearFile;
    d.line = RefertoLine;
    d.sorted = false;
    d.itemWidth = 1600;
    return d;
}

} // namespace

TListDef TrovaRefertiDef()
{
    TListDef d = common();
    d.kind = TListKind::Search;
    d.caption = QStringLiteral(" Trova referti in archivio");
    d.filters = {
        FieldFilter("NumFatt", "Referto n."),
        FieldFilter("Tipologia", "Tipologia prestazione:"),
        FieldFilter("Paziente", "Cognome e nome Paziente:"),
        FieldFilter("CodFisc", "Codice fiscale:"),
        FieldFilter("Data", "Data emissione (gg/mm/aaaa):"),
        FieldFilter("EstremiRic", "Estremi richiesta:"),
        FieldFilter("MedicoRic", "Medico richiedente:"),
        FieldFilter("Tessera", "Tessera sanitaria n."),
        FieldFilter("Asl", "ASL di provenienza:"),
        FieldFilter("MedicoRef", "Medico refertatore:"),
    };
    d.countText = QStringLiteral("Il presente riepilogo contiene ");
    d.printTitle = QStringLiteral("Riepilogo referti in archivio");
    // Acts only for the tag "referti", the value cmdTrovaClick writes into the search dialog's
    // lblMemory; any other tag leaves the pick without effect.
    d.pick = [](const Record& r, qint64 position, const QString& tag) {
        if (tag == QLatin1String("referti"))
            loadIntoCard(r, position);
    };
    return d;
}

TListDef RefertiEmergenzeDef()
{
    TListDef d = common();
    d.kind = TListKind::Flag;
    d.caption = QStringLiteral(" Riepilogo referti per casi di emergenza");
    // A record is listed only when its Emergenza text equals "Sì" exactly; any other value, empty
    // included, leaves it out.
    d.rule = [](const Record& r) { return FieldText(r, QStringLiteral("Emergenza")) == QStringLiteral("Sì"); };
    d.printTitle = QStringLiteral("Riepilogo referti per casi di emergenza");
    // Ignores the tag: every pick loads the report.
    d.pick = [](const Record& r, qint64 position, const QString&) { loadIntoCard(r, position); };
    return d;
}

TExportDef ExpRefertiDef()
{
    TExportDef d;
    d.caption = QStringLiteral(" Esporta archivio referti in Microsoft Excel");
    d.fileName = QStringLiteral("Referti.xls");
    d.sheetName = QStringLiteral("Riepilogo Referti");
    d.helpTitle = QStringLiteral("Esportazione archivio referti in Microsoft Excel.");
    d.layout = &SchedaRefertoLayout();
    d.path = RefertiYearFile;
    // Each column is named "col" plus its field, reads only that field and uses width twice.
    // Titles go through fromUtf8 because some contain accented letters.
    auto col = [](const char* field, const char* title, int width) {
        return ExportColumn(QStringLiteral("col") + QLatin1String(field), QString::fromUtf8(title), width,
                            {QLatin1String(field)}, false, width);
    };
    // The practice heading rows, the six long texts and the attachment fields are not exported;
    // only Importo is wrapped by AmountColumn.
    d.columns = {
        col("NumFatt", "Referto n.", 200),
        col("Data", "Data emissione", 180),
        col("Luogo", "Luogo", 250),
        col("OraInizio", "Ora inizio", 180),
        col("OraFine", "Ora fine", 180),
        col("EstremiRic", "Estremi richiesta", 250),
        col("MedicoRic", "Medico richiedente", 250),
        col("Tipologia", "Tipologia prestazione", 250),
        col("Paziente", "Cognome e nome Paziente", 250),
        col("Sesso", "Sesso", 100),
        col("DataNasc", "Data di nascita", 180),
        col("CodFisc", "Codice fiscale", 200),
        col("Recapito", "Recapito preferenziale", 250),
        col("Tessera", "Tessera sanitaria n.", 250),
        col("Asl", "ASL di provenienza", 250),
        AmountColumn(col("Importo", "Importo in euro", 200)),
        col("Pagamento", "Modalità di pagamento", 250),
        col("MedicoRef", "Medico refertatore", 250),
        col("Emergenza", "Emergenza", 100),
    };
    return d;
}
