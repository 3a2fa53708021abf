/*
 * Defines the appointment lists over the open year file: three lists that each keep the records
 * whose trimmed flag field equals one value, and a search over ten fields. All four read the file
 * name from the appointment window at run time, draw lines with AppuntamentoColumns and load a
 * picked record into the appointment card.
 */
#include "appointments/AppointmentLists.h"

#include "appointments/AppointmentRecord.h"
#include "appointments/TfrmScadenzario.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

QString OpenYearFile()
{
    // The path is the trimmed text of lblFile in the appointment window, read anew on every call.
    return Trim(TextOf(StartupWindow(QStringLiteral("frmScadenzario")), QStringLiteral("lblFile")));
}

namespace {

// The chosen record goes into the appointment card, with its number in the position label.
void loadIntoCard(const Record& record, qint64 position)
{
    PickIntoCard(QStringLiteral("frmScadenzario"), record, position);
}

TListDef flagList(const QString& caption, const QString& printTitle, const char* field, const char* value)
{
    TListDef d;
    d.kind = TListKind::Flag;
    d.caption = caption;
    d.layout = &SchedaAppuntamentoLayout();
    d.path = OpenYearFile;
    // The field index and the wanted bytes are computed once and captured by value. The value is
    // UTF-8 in the source and is converted to Windows-1252 so it compares with the stored bytes,
    // "Sì" included.
    const int index = SchedaAppuntamentoLayout().IndexOf(QLatin1String(field));
    const QByteArray wanted = ToCp1252(QString::fromUtf8(value));
    d.rule = [index, wanted](const Record& r) { return TrimmedFieldIs(r, index, wanted); };
    d.line = AppuntamentoColumns;
    d.sorted = true;
    d.itemWidth = 1600;
    d.printTitle = printTitle;
    // Flag lists ignore the tag and always load the card.
    d.pick = [](const Record& r, qint64 position, const QString&) { loadIntoCard(r, position); };
    return d;
}

} // namespace

TListDef DaConfermareDef()
{
    return flagList(QStringLiteral(" Riepilogo appuntamenti da confermare"),
                    QStringLiteral("Riepilogo appuntamenti da confermare"), "DaConfermare", "Sì");
}

TListDef ConfermatiDef()
{
    // ConfermatiDef keeps Effettuata "No" and NonConfermatiDef keeps Effettuata "Sì". Each caption
    // is passed twice, once with a leading space for the window.
    return flagList(QStringLiteral(" Riepilogo prestazioni da effettuare"),
                    QStringLiteral("Riepilogo prestazioni da effettuare"), "Effettuata", "No");
}

TListDef NonConfermatiDef()
{
    return flagList(QStringLiteral(" Riepilogo prestazioni effettuate"),
                    QStringLiteral("Riepilogo prestazioni effettuate"), "Effettuata", "Sì");
}

TListDef TrovaScadenzarioDef()
{
    TListDef d;
    d.kind = TListKind::Search;
    d.caption = QStringLiteral(" Trova appuntamenti in archivio");
    d.layout = &SchedaAppuntamentoLayout();
    d.path = OpenYearFile;
    // The filter edits keep the names of the search window; the field each one searches is the
    // one of this table (txtManutenzione searches the mobile telephone, for instance).
    d.filters = {
        ListFilter("txtData", "Data appuntamento (gg/mm/aaaa):", "Data", "effData"),
        ListFilter("txtOra", "Ora appuntamento (HH:MM):", "Ora", "effOra"),
        ListFilter("txtConducente", "Cognome e nome Paziente:", "Conducente", "effConducente"),
        ListFilter("txtCodFisc", "Codice fiscale:", "CodFisc", "effCodFisc"),
        ListFilter("txtManutenzione", "Tel. cellulare:", "Colore", "effManutenzione"),
        ListFilter("txtTarga", "Medico esecutore:", "Contatto", "effTarga"),
        ListFilter("txtMarca", "Tipologia prestazione:", "Manutenzione", "effMarca"),
        ListFilter("txtModello", "Prodotti utilizzati:", "Officina", "effModello"),
        ListFilter("txtDettagli", "Dettagli intervento:", "Dettagli", "effDettagli"),
        ListFilter("txtNote", "Note:", "Note", "effNote"),
    };
    d.line = AppuntamentoColumns;
    d.sorted = true;
    d.itemWidth = 1600;
    d.countText = QStringLiteral("Il presente elenco contiene ");
    d.printTitle = QStringLiteral("Riepilogo appuntamenti");
    // Only the tag "Scadenzario" loads the card; any other tag leaves the pick without effect.
    d.pick = [](const Record& r, qint64 position, const QString& tag) {
        if (tag == QLatin1String("Scadenzario"))
            loadIntoCard(r, position);
    };
    return d;
}
