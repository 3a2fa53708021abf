/*
 * Defines the supplier lookup: a search list over the supplier file with ten field filters, sorted
 * lines and a pick callback. PickFornitore sends a chosen record, by tag, either into the supplier
 * card or into the "frmServizi" start-up window. LoadSupplierCard is the shared path that the
 * call-back list also uses.
 */
#include "suppliers/TfrmTrovaFornitori.h"

#include "suppliers/SupplierRecord.h"

using namespace varnholt;

TfrmTrovaFornitori* frmTrovaFornitori = nullptr;

// Hands the record and its file position to the card named "frmFornitori"; the card itself does
// the loading.
void LoadSupplierCard(const Record& record, qint64 position)
{
    PickIntoCard(QStringLiteral("frmFornitori"), record, position);
}

void PickFornitore(const Record& record, qint64 position, const QString& tag)
{
    // The tag says which window asked for the pick; with an unknown tag nothing is written.
    if (tag == QLatin1String("fornitori")) {
        LoadSupplierCard(record, position);
    } else if (tag == QLatin1String("servizi")) {
        QWidget* card = StartupWindow(QStringLiteral("frmServizi"));
        // If the start-up window cannot be had, the pick is dropped without a message.
        if (!card)
            return;
        // Only the company name and order fields are copied, so the rest of that card keeps its
        // own values.
        SetTextOf(card, QStringLiteral("txtFornitore"), FieldText(record, QStringLiteral("Ditta")));
        SetTextOf(card, QStringLiteral("txtOrdine"), FieldText(record, QStringLiteral("Ordine")));
    }
}

TListDef FornitoriLookupDef()
{
    TListDef s;
    s.kind = TListKind::Search;
    s.caption = QStringLiteral(" Trova Fornitori in archivio");
    s.layout = &SchedaFornitoreLayout();
    s.path = [] { return FornitoriFile(); };
    s.filters = {
        FieldFilter("Ditta", "Denominazione Ditta:"),
        FieldFilter("Titolare", "Titolare o responsabile:"),
        FieldFilter("PartitaIva", "Partita IVA:"),
        FieldFilter("CodFisc", "Codice fiscale:"),
        FieldFilter("IndirizzoRes", "Via / Piazza e numero civico:"),
        FieldFilter("ComuneRes", "Città:"),
        FieldFilter("Articoli", "Articoli forniti:"),
        FieldFilter("Offerte", "Offerte e sconti:"),
        FieldFilter("Questioni", "Questioni in sospeso:"),
        FieldFilter("Note", "Note:"),
    };
    s.line = FornitoreColumns;
    s.sorted = true;
    s.itemWidth = 1600;
    s.countText = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Fornitori");
    s.pick = PickFornitore;
    return s;
}

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmTrovaFornitori"), FornitoriLookupDef(), owner)
{
}
