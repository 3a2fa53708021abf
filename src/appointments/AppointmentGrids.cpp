/*
 * Defines the appointment grids and their exports. sortedDef builds the table shared by the
 * imminent, day and month grids, all sorted on a computed key column. Each of those three Def
 * functions adds the year file of its date and a record rule. ScadenzarioExportDef reads the open
 * year file and sets no rule and no sort column. CalendarDate gives the date shown by the
 * appointment window's calendar.
 */
#include "appointments/AppointmentGrids.h"

#include <QCalendarWidget>

#include "framework/ListWindow.h"
#include "appointments/AppointmentLists.h"
#include "appointments/AppointmentRecord.h"
#include "platform/Clock.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

// Converts the C literals: titles are read as UTF-8 because some are accented, names and fields as
// Latin-1. A null field gives an empty field list and a null fileTitle an empty QString, both
// passed on to ExportColumn.
TExportColumn col(const char* name, const char* title, int gridWidth, const char* field, bool editable,
                  int fileWidth, const char* fileTitle = nullptr)
{
    return ExportColumn(QLatin1String(name), QString::fromUtf8(title), gridWidth,
                        field ? QStringList{QLatin1String(field)} : QStringList(), editable, fileWidth,
                        fileTitle ? QString::fromUtf8(fileTitle) : QString());
}

const bool rw = true, ro = false;

// The columns of the three sorted windows; the month window titles the mobile column without a point.
std::vector<TExportColumn> sortedColumns(const char* mobileTitle)
{
    // The key column has no stored field; its value comes from AppuntamentoSortKey. sortedDef
    // sorts on it by its name colCodice, so the two names must match.
    TExportColumn key = col("colCodice", "Codice univoco", 150, nullptr, rw, 150);
    key.source = AppuntamentoSortKey;
    // The grid title of the mobile column comes from mobileTitle while its file title stays "Tel
    // cellulare". The key column comes last.
    return {
        col("colData", "Data appuntamento", 150, "Data", ro, 150),
        col("colOraApp", "Ora appuntamento", 150, "Ora", ro, 150),
        col("colContatto", "Medico esecutore", 250, "Contatto", rw, 250),
        col("colConducente", "Cognome e nome Paziente", 250, "Conducente", ro, 250),
        col("colCodFisc", "Codice fiscale", 180, "CodFisc", ro, 200),
        col("colRecapito", "Recapito preferenziale", 250, "Recapito", ro, 250),
        col("colVeicolo", "E-mail", 250, "Veicolo", ro, 250),
        col("colMarca", "Tel. casa", 180, "Marca", ro, 180),
        col("colModello", "Tel. ufficio", 180, "Modello", ro, 180),
        col("colColore", mobileTitle, 180, "Colore", ro, 180, "Tel cellulare"),
        col("colAlimentazione", "Fax", 180, "Alimentazione", ro, 180),
        col("colTarga", "Modalità di pagamento", 250, "Targa", ro, 300),
        col("colManutenzione", "Tipologia prestazione", 250, "Manutenzione", ro, 250),
        col("colDettagli", "Dettagli intervento", 300, "Dettagli", ro, 300),
        col("colOfficina", "Prodotti utilizzati", 300, "Officina", rw, 300),
        AmountColumn(col("colCosto", "Importo totale", 180, "Costo", rw, 200)),
        col("colDaConfermare", "Appuntamento da confermare", 200, "DaConfermare", rw, 250),
        col("colEffettuata", "Prestazione effettuata", 200, "Effettuata", rw, 200),
        col("colNote", "Note", 300, "Note", ro, 300),
        key,
    };
}

TExportDef sortedDef(const char* caption, const char* fileName, const char* sheet, const char* mobileTitle)
{
    TExportDef d;
    d.caption = QString::fromUtf8(caption);
    d.fileName = QLatin1String(fileName);
    d.sheetName = QString::fromUtf8(sheet);
    d.helpTitle = QStringLiteral("Visualizzazione appuntamenti.");
    d.layout = &SchedaAppuntamentoLayout();
    d.columns = sortedColumns(mobileTitle);
    d.sortColumn = QStringLiteral("colCodice");
    return d;
}

} // namespace

QDate CalendarDate()
{
    // Falls back to Today() when the appointment window is not among the start-up windows or has
    // no calendar named calAppuntamenti.
    QWidget* book = StartupWindow(QStringLiteral("frmScadenzario"));
    auto* cal = book ? book->findChild<QCalendarWidget*>(QStringLiteral("calAppuntamenti")) : nullptr;
    return cal ? cal->selectedDate() : Today();
}

TExportDef ImminentiDef(const QDate& today)
{
    TExportDef d = sortedDef(" Scadenze imminenti", "Appuntamenti_Imminenti.xls", "Appuntamenti imminenti",
                             "Tel. cellulare");
    // The file is chosen now from the given date, and the lambda returns that copy, so a later
    // change of the open year does not move this grid.
    const QString file = ScadenzarioFile(today);
    d.path = [file] { return file; };
    // A record whose date or notice cannot be read is not imminent: it is skipped.
    d.select = [today](const Record& r) { return IsImminent(r, today); };
    return d;
}

TExportDef GiornaliereDef(const QDate& day)
{
    TExportDef d = sortedDef(" Scadenze del giorno", "Appuntamenti_Giornalieri.xls", "Appuntamenti del giorno",
                             "Tel. cellulare");
    const QString file = ScadenzarioFile(day);
    d.path = [file] { return file; };
    // The Data field index and the day's text are worked out once, here. The rule then compares
    // each record's trimmed Data bytes with the Windows-1252 bytes of DateToStr(day).
    const int data = SchedaAppuntamentoLayout().IndexOf(QStringLiteral("Data"));
    const QByteArray text = ToCp1252(DateToStr(day));
    d.select = [data, text](const Record& r) { return TrimmedFieldIs(r, data, text); };
    return d;
}

TExportDef MensiliDef(const QDate& dayOfMonth)
{
    TExportDef d = sortedDef(" Scadenze del mese", "Appuntamenti_Mensili.xls", "Appuntamenti del mese",
                             "Tel cellulare");
    const QString file = ScadenzarioFile(dayOfMonth);
    d.path = [file] { return file; };
    const RecordLayout& l = SchedaAppuntamentoLayout();
    const int mese = l.IndexOf(QStringLiteral("Mese")), anno = l.IndexOf(QStringLiteral("Anno"));
    const StoredField data(l, l.IndexOf(QStringLiteral("Data")));
    // month() runs from 1 to 12 and MonthNamesLower is indexed from 0, so March takes entry 2.
    const QByteArray month = ToCp1252(MonthNamesLower().at(dayOfMonth.month() - 1));
    // The year is MidStr's four characters from position 7 of DateToStr's text, compared later
    // with the trimmed Anno field.
    const QByteArray year = ToCp1252(MidStr(DateToStr(dayOfMonth), 7, 4));
    // The order key takes the month from the date: a record whose date names no real day is skipped.
    d.select = [mese, anno, data, month, year](const Record& r) {
        // Mese and Anno are compared before the date is read, so a record of another month is
        // dropped without parsing Data.
        return TrimmedFieldIs(r, mese, month, true) && TrimmedFieldIs(r, anno, year) &&
               IsDateBytes(data.Trimmed(r.Bytes()));
    };
    return d;
}

TExportDef ScadenzarioExportDef()
{
    TExportDef d;
    d.caption = QStringLiteral(" Esporta archivio appuntamenti");
    d.fileName = QStringLiteral("Scadenzario_Appuntamenti.xls");
    d.sheetName = QStringLiteral("Scadenzario Appuntamenti");
    d.helpTitle = QStringLiteral("Esportazione archivio appuntamenti in Microsoft Excel.");
    d.layout = &SchedaAppuntamentoLayout();
    // A function pointer, not a captured file: the year file is read from the appointment window
    // each time the export asks for it, and no select or sortColumn is set.
    d.path = OpenYearFile;
    // Unlike the sorted grids, Medico esecutore comes after Importo totale and there is no key
    // column.
    d.columns = {
        col("colData", "Data appuntamento", 150, "Data", ro, 150),
        col("colOraApp", "Ora appuntamento", 150, "Ora", ro, 150),
        col("colConducente", "Cognome e nome Paziente", 250, "Conducente", ro, 250),
        col("colCodFisc", "Codice fiscale", 180, "CodFisc", ro, 200),
        col("colRecapito", "Recapito preferenziale", 250, "Recapito", ro, 250),
        col("colVeicolo", "E-mail", 250, "Veicolo", ro, 250),
        col("colMarca", "Tel. casa", 180, "Marca", ro, 180),
        col("colModello", "Tel. ufficio", 180, "Modello", ro, 180),
        col("colColore", "Tel. cellulare", 180, "Colore", ro, 180, "Tel cellulare"),
        col("colAlimentazione", "Fax", 180, "Alimentazione", ro, 180),
        col("colTarga", "Modalità di pagamento", 250, "Targa", ro, 300),
        col("colManutenzione", "Tipologia prestazione", 250, "Manutenzione", ro, 250),
        col("colDettagli", "Dettagli intervento", 300, "Dettagli", ro, 300),
        col("colOfficina", "Prodotti utilizzati", 300, "Officina", rw, 300),
        AmountColumn(col("colCosto", "Importo totale", 180, "Costo", rw, 200)),
        col("colContatto", "Medico esecutore", 250, "Contatto", rw, 250),
        col("colDaConfermare", "Appuntamento da confermare", 200, "DaConfermare", rw, 250),
        col("colEffettuata", "Prestazione effettuata", 200, "Effettuata", rw, 200),
        col("colNote", "Note", 300, "Note", ro, 300),
    };
    return d;
}
