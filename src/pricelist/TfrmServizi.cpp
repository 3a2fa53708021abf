/*
 * Shows one price-list record at a time in a card window whose edits are built on first use from
 * the kFields table. Each edit is named "txt" plus its record field, which lets the card scheme
 * bind it by name. buildSection makes the edits and fills m_fields, and edit() looks them up
 * there. BuildCard then chains them for Enter and Tab. CreateScheme sets the new-card values, the
 * required fields and the number checks, and hooks prepareSave in before each store. The stock,
 * value and supplier buttons act on the edits, and the other tools open modal dialogs.
 */
#include "pricelist/TfrmServizi.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/CardScheme.h"
#include "framework/CardWindow.h"
#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/ListWindow.h"
#include "framework/RegisterWindow.h"
#include "framework/WindowAccess.h"
#include "framework/TfrmAllegaCartella.h"
#include "platform/Dialogs.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/Stock.h"
#include "pricelist/TfrmExpServizi.h"
#include "pricelist/TfrmGiacenza.h"
#include "pricelist/TfrmSottoscorta.h"
#include "pricelist/TfrmStampaServizi.h"
#include "pricelist/TfrmTrovaServizi.h"
#include "text/Numbers.h"
#include "text/Text.h"

using namespace varnholt;

TfrmServizi* frmServizi = nullptr;

namespace {

// Kind decides an edit's alignment, starting text, width, key filter and on-exit formatting; Text
// edits get none of these.
enum class Kind { Text, Amount, Quantity };

// The 15 edits in the order of the Enter ring.
struct FieldRow {
    // Record field name; the edit's object name is "txt" plus this, and it is also the key of
    // m_fields.
    const char* field;
    const char* caption;
    Kind kind;
    const char* after; // text after the field, or nullptr
};
// Row indexes matter: buildSection takes rows 0-4 for grpServizio, 5-6 for grpPersonale and 7-14
// for grpMagazzino, so inserting or moving a row changes which section it lands in.
const FieldRow kFields[] = {
    {"Descrizione", "Descrizione prodotto o servizio:", Kind::Text, nullptr},
    {"Prezzo", "Importo:", Kind::Amount, nullptr},
    {"Tipologia", "Tipologia:", Kind::Text, nullptr},
    {"Tempi", "Tempi e orari di erogazione:", Kind::Text, nullptr},
    {"Supplementi", "Codice articolo:", Kind::Text, nullptr},
    {"Personale", "Personale addetto:", Kind::Text, nullptr},
    {"Note", "Note:", Kind::Text, nullptr},
    {"Marca", "Marca e modello:", Kind::Text, nullptr},
    {"Collocazione", "Collocazione in magazzino:", Kind::Text, nullptr},
    {"Giacenza", "Giacenza:", Kind::Quantity, nullptr},
    {"Sottoscorta", "Avviso sottoscorta n.", Kind::Quantity, "pezzi rimasti."},
    {"Costo", "Costo:", Kind::Amount, nullptr},
    {"Valore", "Valore (costo x giacenza):", Kind::Amount, nullptr},
    {"Fornitore", "Fornitore:", Kind::Text, nullptr},
    {"Ordine", "Modalità di ordine merce:", Kind::Text, nullptr},
};

using Tool = CardToolOf<TfrmServizi>;

// Each entry gives an object name, caption, hint and handler, and BindTools ties them to this
// window when the frame is built.
const Tool kToolbar[] = {
    {"cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.", &TfrmServizi::cmdNuovoClick},
    {"cmdDuplica", "Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", &TfrmServizi::cmdDuplicaClick},
    {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", &TfrmServizi::cmdSalvaClick},
    {"cmdTrova", "Trova", "Trova una scheda in archivio.", &TfrmServizi::cmdTrovaClick},
    {"cmdFile", "Allega file", "Allega file alla scheda corrente.", &TfrmServizi::cmdFileClick},
    {"cmdStampa", "Stampa scheda", "Stampa la scheda corrente.", &TfrmServizi::cmdStampaClick},
    {"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", &TfrmServizi::cmdPrimoClick},
    {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio.", &TfrmServizi::cmdIndietroClick},
    {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio.", &TfrmServizi::cmdAvantiClick},
    {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.", &TfrmServizi::cmdUltimoClick},
    {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.", &TfrmServizi::cmdEsportaClick},
    {"cmdSottoscorta", "S", "Visualizza l'elenco dei prodotti in esaurimento.", &TfrmServizi::cmdSottoscortaClick},
    {"cmdGuida", "Guida", "Visualizza la guida in linea.", &TfrmServizi::cmdGuidaClick},
    {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", &TfrmServizi::cmdEsciClick},
};

// Shown by the scheme when the required Descrizione edit is empty on save.
const QString kNoDescription =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio.");
const QString kNoPrice =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio.");

// Example: notANumber("Importo") names the Prezzo edit by its caption, without the colon, inside
// quotes.
QString notANumber(const QString& caption)
{
    return QStringLiteral("Attenzione: il campo \"") + caption +
           QStringLiteral("\" non contiene un numero valido. Correggerlo e ripetere il salvataggio.");
}

QString tooLong(const QString& caption)
{
    return QStringLiteral("Attenzione: il valore del campo \"") + caption +
           QStringLiteral("\" è troppo lungo per essere archiviato. Correggerlo e ripetere il salvataggio.");
}

// A blank text passes because prepareSave and btnValoreClick fill blanks with zeros. Any other
// text must parse and convert to a finite double, or the save is refused.
bool readsAsNumber(const QString& text)
{
    if (Trim(text).isEmpty())
        return true;
    long double v = 0;
    return TryStrToFloat(text, v) && std::isfinite(double(v));
}

// Linear search of kFields. "Giacenza:" gives "Giacenza", "Avviso sottoscorta n." is returned
// unchanged, and an unknown field gives an empty string.
QString captionOf(const char* field)
{
    for (const FieldRow& r : kFields)
        if (qstrcmp(r.field, field) == 0) {
            QString c = QString::fromUtf8(r.caption);
            if (c.endsWith(QLatin1Char(':')))
                c.chop(1);
            return c;
        }
    return QString();
}

} // namespace

// Only the title and the attachment labels are set here; the edits do not exist until BuildCard
// runs.
TfrmServizi::TfrmServizi(QWidget* owner) : TCardWindow(QStringLiteral("TfrmServizi"), owner)
{
    // The frame and the fields are built on first use; the attachment dialog writes into these
    // whether or not the card was shown yet.
    SetCardWindow(QStringLiteral(" Varnholt 3.0 - Tariffario Prodotti e Servizi"));
    AddAttachmentLabels(this);
}

// Called from BuildCard, so the window frame and toolbar also appear only on first use.
void TfrmServizi::buildFrame()
{
    BuildFrame(QStringLiteral(" Varnholt 3.0 - Tariffario Prodotti e Servizi"), QSize(995, 560),
               QStringLiteral("Pronto per salvare una nuova scheda..."));
    BuildToolbar(BindTools(this, kToolbar), "cmdIndietro");
}

// Clears the global so a destroyed card is not reached through frmServizi.
TfrmServizi::~TfrmServizi()
{
    if (frmServizi == this)
        frmServizi = nullptr;
}

// Null for a field whose section is not built yet or that is not in kFields, because QHash::value
// returns a default pointer when the key is missing.
QLineEdit* TfrmServizi::edit(const char* field) const { return m_fields.value(QLatin1String(field)); }

void TfrmServizi::BuildCard()
{
    // The frame and the fields are made the first time the card is used, not at program start-up.
    buildFrame();
    // Sections 1 and 2 stack in column 0, and the store section spans both rows of column 1.
    BuildGroupPanel([this](QWidget* body, QGridLayout* grid) {
        grid->addWidget(buildSection(body, QStringLiteral("grpServizio"), QString(), 0, 4), 0, 0);
        grid->addWidget(buildSection(body, QStringLiteral("grpPersonale"), QString(), 5, 6), 1, 0);
        grid->addWidget(buildSection(body, QStringLiteral("grpMagazzino"),
                                     QStringLiteral("INFORMAZIONI SU PRODOTTO IN MAGAZZINO"), 7, 14),
                        0, 1, 2, 1);
    });

    // The ring follows kFields order, so Enter walks the fields in table order across sections.
    QList<QWidget*> ring;
    for (const FieldRow& r : kFields)
        ring << edit(r.field);
    // The field is found by stripping "txt" from the object name. The static_cast holds because
    // the ring holds only the edits built in buildSection. Amounts are reformatted within the
    // edit's max length on exit.
    SetupEnterRing(ring, true, [](QWidget* control, FieldOptions& o) {
        auto* e = static_cast<QLineEdit*>(control);
        const QString field = control->objectName().mid(3);
        for (const FieldRow& r : kFields) {
            if (field != QLatin1String(r.field))
                continue;
            if (r.kind == Kind::Amount) {
                o.keys = KeyFilter::Amount;
                o.onExit = [e] { e->setText(FormattaImporto(e->text(), AmountRule::Archive, e->maxLength())); };
            } else if (r.kind == Kind::Quantity) {
                o.keys = KeyFilter::Digits;
                o.onExit = [e] { e->setText(QuantityText(e->text())); };
            }
        }
    });
    // Tab order: the ring, with the stock buttons after the stock and "Calcola valore" after the value.
    QList<QWidget*> tabs = ring;
    // indexOf is repeated after each insert. With Giacenza at 9 in the ring, "+" goes to 10 and
    // "-" to 11, so Sottoscorta moves to 12 and Valore from 12 to 14, with btnValore at 15.
    tabs.insert(tabs.indexOf(edit("Giacenza")) + 1, findChild<QPushButton*>(QStringLiteral("btnAggiungi")));
    tabs.insert(tabs.indexOf(edit("Giacenza")) + 2, findChild<QPushButton*>(QStringLiteral("btnSottrai")));
    tabs.insert(tabs.indexOf(edit("Valore")) + 1, findChild<QPushButton*>(QStringLiteral("btnValore")));
    ChainTabs(tabs);
}

// Builds kFields rows first..last inclusive into one group frame and stores each new edit in
// m_fields. The grid has a caption in column 0 and the edit in column 1, and numeric edits are
// fixed at 150 pixels. Rows start at 1 when a title is given, 0 otherwise.
QWidget* TfrmServizi::buildSection(QWidget* parent, const QString& name, const QString& title, int first, int last)
{
    QGridLayout* grid = nullptr;
    QFrame* box = NewGroup(parent, name, title, 4, &grid);
    SetFill(box, Qt::white);
    int row = title.isEmpty() ? 0 : 1;
    for (int i = first; i <= last; ++i) {
        const FieldRow& r = kFields[i];
        const QString field = QLatin1String(r.field);
        auto* e = new QLineEdit(box);
        e->setObjectName(QStringLiteral("txt") + field);
        if (r.kind == Kind::Amount) {
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            e->setText(QStringLiteral("0,00"));
        } else if (r.kind == Kind::Quantity) {
            e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            e->setText(QStringLiteral("0"));
        }
        m_fields.insert(field, e);
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption), box), row, 0);
        if (r.kind == Kind::Text) {
            grid->addWidget(e, row, 1, 1, 3);
        } else {
            e->setFixedWidth(150);
            grid->addWidget(e, row, 1);
        }
        if (r.after)
            grid->addWidget(new QLabel(QString::fromUtf8(r.after), box), row, 2, 1, 2);
        // Captures row by reference, so each button lands on the row being built when it is
        // called.
        auto button = [&](const char* name, const char* caption, const char* hint, void (TfrmServizi::*handler)(),
                          int column) {
            auto* b = new QPushButton(QString::fromUtf8(caption), box);
            b->setObjectName(QLatin1String(name));
            Hint(b, QString::fromUtf8(hint));
            connect(b, &QPushButton::clicked, this, handler);
            grid->addWidget(b, row, column);
            return b;
        };
        // Both buttons are first put in column 2, then taken out of the grid (not deleted; box
        // still owns them) and placed side by side, 40 pixels each, spanning columns 2-3.
        if (field == QLatin1String("Giacenza")) {
            QPushButton* plus = button("btnAggiungi", "+", "Aggiorna la giacenza aggiungendo una certa quantità.",
                                       &TfrmServizi::btnAggiungiClick, 2);
            QPushButton* minus = button("btnSottrai", "-", "Aggiorna la giacenza sottraendo una certa quantità.",
                                        &TfrmServizi::btnSottraiClick, 2);
            auto* pair = new QHBoxLayout();
            for (QPushButton* b : {plus, minus}) {
                grid->removeWidget(b);
                b->setFixedWidth(40);
                pair->addWidget(b);
            }
            pair->addStretch(1);
            grid->addLayout(pair, row, 2, 1, 2);
        } else if (field == QLatin1String("Valore")) {
            button("btnValore", "Calcola valore",
                   "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.",
                   &TfrmServizi::btnValoreClick, 2);
        } else if (field == QLatin1String("Fornitore")) {
            grid->removeWidget(e);
            grid->addWidget(e, row, 1, 1, 2);
            auto* img = new TImage(QStringLiteral("impFornitore"), box);
            img->setText(QStringLiteral("\u25BC"));
            img->setAlignment(Qt::AlignCenter);
            img->setFixedWidth(30);
            Hint(img, QStringLiteral("Importa i dati dall'Anagrafica Fornitori."));
            connect(img, &TImage::clicked, this, &TfrmServizi::impFornitoreClick);
            grid->addWidget(img, row, 3);
        }
        ++row;
    }
    // Column 1 takes the spare width; the empty row after the last field takes the spare height,
    // keeping the rows at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return box;
}

// The order here sets the save's checks: required Descrizione and Prezzo first, then the four
// number checks, then prepareSave through beforeStore. Max lengths come from the record layout via
// the name binding.
std::unique_ptr<TCardScheme> TfrmServizi::CreateScheme()
{
    auto s = std::make_unique<TCardScheme>(SchedaArticoloLayout(), [] { return MagazzinoFile(); }, PositionLabel());
    s->BindByName(this);
    s->ApplyMaxLengths();
    for (const char* f : {"Prezzo", "Costo", "Valore"})
        s->SetNewValue(edit(f), QStringLiteral("0,00"));
    for (const char* f : {"Giacenza", "Sottoscorta"})
        s->SetNewValue(edit(f), QStringLiteral("0"));
    s->AddRequired(edit("Descrizione"), kNoDescription);
    s->AddRequired(edit("Prezzo"), kNoPrice);
    // A number that does not read is refused, never stored as a zero.
    for (const char* f : {"Prezzo", "Giacenza", "Sottoscorta", "Costo"}) {
        QLineEdit* e = edit(f);
        // The message is built now from the caption, so a bad Prezzo is reported as "Importo". The
        // lambda holds the edit pointer, which lives as long as the card.
        s->AddCheck({[e] { return readsAsNumber(e->text()); }, notANumber(captionOf(f)), MsgType::Warning, e, {}});
    }
    // The store goes on only with prepareSave's verdict.
    s->beforeStore = [this] { return prepareSave(); };
    s->Texts().saveFailure = MsgType::Warning;
    QLineEdit* first = edit("Descrizione");
    // Both a new card and a duplicate put the cursor on Descrizione, the first ring field.
    s->afterNew = s->afterDuplicate = [first] { first->setFocus(Qt::OtherFocusReason); };
    return s;
}

// Computes every final text into locals first and writes them to the edits only after all pass the
// length check. A failure at any step shows one warning, focuses the field and leaves the card
// unchanged.
bool TfrmServizi::prepareSave()
{
    // Every new text is made first; the card changes only once all of them fit their fields.
    const auto orZero = [](const QString& t, const char* zero) {
        // A blank or all-space text becomes the given zero, such as "0" for stock and "0,00" for
        // cost.
        return Trim(t).isEmpty() ? QString::fromLatin1(zero) : t;
    };
    const QString stock = QuantityText(orZero(edit("Giacenza")->text(), "0"));
    const QString threshold = QuantityText(orZero(edit("Sottoscorta")->text(), "0"));
    const QString cost = orZero(edit("Costo")->text(), "0,00");
    QString value;
    // Stock is already rounded by QuantityText before entering the value product.
    if (!StockValue(cost, stock, value)) {
        // Cost and stock read (the checks before made sure): their value is too large to store.
        MessageDlg(tooLong(captionOf("Valore")), MsgType::Warning);
        edit("Valore")->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Array order decides which field is reported when several overflow: stock, threshold, cost,
    // then value.
    const struct { const char* field; QString text; } results[] = {
        {"Giacenza", stock}, {"Sottoscorta", threshold}, {"Costo", cost}, {"Valore", value},
    };
    const RecordLayout& layout = SchedaArticoloLayout();
    for (const auto& r : results) {
        // Room is the record layout's space for the field; the trimmed text must fit it.
        if (Trim(r.text).size() > layout.Room(QLatin1String(r.field))) {
            MessageDlg(tooLong(captionOf(r.field)), MsgType::Warning);
            edit(r.field)->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    for (const auto& r : results)
        edit(r.field)->setText(r.text);
    return true;
}


// Builds on the first show, then runs the Nuovo command so the card opens ready for a new record.
void TfrmServizi::FormShow()
{
    EnsureBuilt();
    cmdNuovoClick();
}

void TfrmServizi::FormClose() { ShowMainMenu(); }

// The tag "servizi" tells the attachment dialog which archive the files belong to.
void TfrmServizi::cmdFileClick() { ShowAttachDialog(this, QStringLiteral("servizi")); }
void TfrmServizi::cmdGuidaClick() { ShowHelp(this, QStringLiteral("Tariffario Prodotti e Servizi.")); }

void TfrmServizi::cmdTrovaClick()
{
    // The lookup gets the tag "servizi", which makes PickArticolo load the chosen record back into
    // this card.
    RunModal<TfrmTrovaServizi>(this, [](TfrmTrovaServizi* dlg) { dlg->lblMemory->setText(QStringLiteral("servizi")); });
}

void TfrmServizi::cmdSottoscortaClick() { RunModal<TfrmSottoscorta>(this); }

void TfrmServizi::cmdEsportaClick() { RunModal<TfrmExpServizi>(this); }

void TfrmServizi::cmdStampaClick() { RunModal<TfrmStampaServizi>(this); }

// Fills blank cost, stock and value with zeros, then writes cost times stock into Valore. If
// StockValue fails or the result is longer than Room for Valore, all three edits are reset to zero
// instead.
void TfrmServizi::btnValoreClick()
{
    EnsureBuilt();
    QLineEdit* cost = edit("Costo");
    QLineEdit* stock = edit("Giacenza");
    QLineEdit* value = edit("Valore");
    if (Trim(cost->text()).isEmpty())
        cost->setText(QStringLiteral("0,00"));
    if (Trim(stock->text()).isEmpty())
        stock->setText(QStringLiteral("0"));
    if (Trim(value->text()).isEmpty())
        value->setText(QStringLiteral("0,00"));
    QString result;
    if (StockValue(cost->text(), stock->text(), result) &&
        result.size() <= SchedaArticoloLayout().Room(QStringLiteral("Valore"))) {
        value->setText(result);
    } else {
        cost->setText(QStringLiteral("0,00"));
        stock->setText(QStringLiteral("0"));
        value->setText(QStringLiteral("0,00"));
    }
}

// A blank stock is set to "0" on the card first. The dialog opens with the current stock, an
// amount of 0 and a total equal to the stock. add selects the add or subtract label.
void TfrmServizi::openStockDialog(bool add)
{
    EnsureBuilt();
    QLineEdit* stock = edit("Giacenza");
    if (Trim(stock->text()).isEmpty())
        stock->setText(QStringLiteral("0"));
    const QString current = Trim(stock->text());
    RunModal<TfrmGiacenza>(this, [&](TfrmGiacenza* dlg) {
        dlg->lblAggiunta->setText(StockModeText(add ? StockMode::Add : StockMode::Subtract));
        dlg->txtGiacenza->setText(current);
        dlg->txtAggiunta->setText(QStringLiteral("0"));
        dlg->txtTotale->setText(current);
    });
}

// The "+" and "-" buttons differ only in the mode passed.
void TfrmServizi::btnAggiungiClick() { openStockDialog(true); }
void TfrmServizi::btnSottraiClick() { openStockDialog(false); }

void TfrmServizi::impFornitoreClick()
{
    // The supplier lookup of the supplier archive, told by the tag where the pick goes.
    OpenArchiveWindow(this, QStringLiteral("frmTrovaFornitori"), QStringLiteral("servizi"));
}
