/*
 * Defines the price-list lookup and routes a pick by its tag. "servizi" loads the whole record
 * into the price-list card. An article tag copies the code, description and price into one line of
 * the estimate or invoice window. Any other tag, or a missing window, changes nothing.
 */
#include "pricelist/TfrmTrovaServizi.h"

#include "pricelist/PriceListRecord.h"

using namespace varnholt;

TfrmTrovaServizi* frmTrovaServizi = nullptr;

void LoadPriceListCard(const Record& record, qint64 position)
{
    PickIntoCard(QStringLiteral("frmServizi"), record, position);
}

// Needs exactly 10 characters, a known prefix and two ASCII digits from 01 to 30. "fat_art_30"
// gives frmFatture and "30", while "pre_art_00", "pre_art_31" and "pre_art_7" are refused.
bool ArticleLineTarget(const QString& tag, QString& window, QString& line)
{
    if (tag.size() != 10)
        return false;
    const QString prefix = tag.left(8);
    if (prefix == QLatin1String("pre_art_"))
        window = QStringLiteral("frmPreventivi");
    else if (prefix == QLatin1String("fat_art_"))
        window = QStringLiteral("frmFatture");
    else
        return false;
    const QString nn = tag.mid(8);
    // isDigit also accepts non-ASCII digits, which the upper bound of '9' keeps out so that toInt
    // reads the pair.
    if (!nn[0].isDigit() || !nn[1].isDigit() || nn[0].unicode() > '9' || nn[1].unicode() > '9')
        return false;
    const int n = nn.toInt();
    if (n < 1 || n > 30)
        return false;
    line = nn;
    return true;
}

void PickArticolo(const Record& record, qint64 position, const QString& tag)
{
    if (tag == QLatin1String("servizi")) {
        LoadPriceListCard(record, position);
        return;
    }
    QString window, line;
    if (!ArticleLineTarget(tag, window, line))
        return;
    QWidget* doc = StartupWindow(window);
    if (!doc)
        return;
    // The article code comes from the Supplementi field, whose card caption is "Codice articolo:".
    SetTextOf(doc, QStringLiteral("txtCodice") + line, FieldText(record, QStringLiteral("Supplementi")));
    SetTextOf(doc, QStringLiteral("txtDesc") + line, FieldText(record, QStringLiteral("Descrizione")));
    SetTextOf(doc, QStringLiteral("txtPrezzo") + line, FieldText(record, QStringLiteral("Prezzo")));
}

TListDef ServiziLookupDef()
{
    TListDef s;
    s.kind = TListKind::Search;
    s.caption = QStringLiteral(" Trova prodotto o servizio in tariffario");
    s.layout = &SchedaArticoloLayout();
    s.path = [] { return MagazzinoFile(); };
    s.filters = {
        FieldFilter("Descrizione", "Descrizione prodotto o servizio:"),
        FieldFilter("Tipologia", "Tipologia:"),
        FieldFilter("Tempi", "Tempi e orari di erogazione:"),
        FieldFilter("Supplementi", "Codice articolo:"),
        FieldFilter("Personale", "Personale addetto:"),
        FieldFilter("Note", "Note:"),
        FieldFilter("Marca", "Marca e modello:"),
        FieldFilter("Collocazione", "Collocazione in magazzino:"),
        FieldFilter("Fornitore", "Fornitore:"),
        FieldFilter("Ordine", "Modalità di ordine merce:"),
    };
    s.line = ArticoloColumns;
    s.sorted = true;
    s.itemWidth = 1400;
    s.countText = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo prodotti e servizi in tariffario");
    s.pick = PickArticolo;
    return s;
}

TfrmTrovaServizi::TfrmTrovaServizi(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmTrovaServizi"), ServiziLookupDef(), owner)
{
}
