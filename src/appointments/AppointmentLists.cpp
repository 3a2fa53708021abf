#include "appointments/AppointmentLists.h"

#include "appointments/AppointmentRecord.h"
#include "appointments/TfrmScadenzario.h"
#include "text/Cp1252.h"
#include "text/Text.h"

QString OpenYearFile()
{
    return Trim(ControlText(StartupWindow(QStringLiteral("frmScadenzario")), QStringLiteral("lblFile")));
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
    const int index = SchedaAppuntamentoLayout().IndexOf(QLatin1String(field));
    const QByteArray wanted = ToCp1252(QString::fromUtf8(value));
    d.rule = [index, wanted](const Record& r) { return TrimmedFieldIs(r, index, wanted); };
    d.line = AppuntamentoLine;
    d.sorted = true;
    d.itemWidth = 1600;
    d.printTitle = printTitle;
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
    auto f = [](const char* edit, const char* caption, const char* field, const char* highlight) {
        return TListFilter{QLatin1String(edit), QString::fromUtf8(caption), QLatin1String(field),
                           QLatin1String(highlight)};
    };
    // The filter edits keep the names of the search window; the field each one searches is the
    // one of this table (txtManutenzione searches the mobile telephone, for instance).
    d.filters = {
        f("txtData", "Data appuntamento (gg/mm/aaaa):", "Data", "effData"),
        f("txtOra", "Ora appuntamento (HH:MM):", "Ora", "effOra"),
        f("txtConducente", "Cognome e nome Paziente:", "Conducente", "effConducente"),
        f("txtCodFisc", "Codice fiscale:", "CodFisc", "effCodFisc"),
        f("txtManutenzione", "Tel. cellulare:", "Colore", "effManutenzione"),
        f("txtTarga", "Medico esecutore:", "Contatto", "effTarga"),
        f("txtMarca", "Tipologia prestazione:", "Manutenzione", "effMarca"),
        f("txtModello", "Prodotti utilizzati:", "Officina", "effModello"),
        f("txtDettagli", "Dettagli intervento:", "Dettagli", "effDettagli"),
        f("txtNote", "Note:", "Note", "effNote"),
    };
    d.line = AppuntamentoLine;
    d.sorted = true;
    d.itemWidth = 1600;
    d.countText = QStringLiteral("Il presente elenco contiene ");
    d.printTitle = QStringLiteral("Riepilogo appuntamenti");
    d.pick = [](const Record& r, qint64 position, const QString& tag) {
        if (tag == QLatin1String("Scadenzario"))
            loadIntoCard(r, position);
    };
    return d;
}
