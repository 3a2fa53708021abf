/*
 * Builds and runs the supplier card window: a left column of command buttons, five sections of
 * edits, a navigation row under them, and check buttons beside some fields. kFields drives, by
 * index, the Enter ring, the tab order and the section each edit lands in. m_fields maps each bare
 * field name to its control and is what the later steps and the record scheme read. BuildCard
 * makes everything on first use, CreateScheme binds the controls by name to the supplier layout,
 * and the handlers open framework dialogs or pass a trimmed field to a check.
 */
#include "suppliers/TfrmFornitori.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "checks/CheckDialogs.h"
#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/Provinces.h"
#include "framework/RegisterWindow.h"
#include "framework/TfrmAllegaCartella.h"
#include "framework/WindowAccess.h"
#include "platform/Opener.h"
#include "suppliers/SupplierCardPrint.h"
#include "suppliers/SupplierRecord.h"
#include "suppliers/TfrmExpFornitori.h"
#include "suppliers/TfrmRicontattaFor.h"
#include "suppliers/TfrmTrovaFornitori.h"
#include "text/Text.h"

using namespace varnholt;

TfrmFornitori* frmFornitori = nullptr;

namespace {

// The 23 edits in the order of the Enter ring, with their captions.
struct FieldRow {
    // Record field name; the edit made for it is named "txt" plus this.
    const char* field;
    const char* caption;
};
// The order matters twice. BuildCard's sections take index ranges of it (0-7, 8-12, 13-17, 18-20,
// 21-22), and buildSection needs ProvRes right after IndirizzoRes and CapRes right after ComuneRes
// to put each pair on one row.
const FieldRow kFields[] = {
    {"Ditta", "Denominazione Ditta:"},      {"Titolare", "Titolare o responsabile:"},
    {"Recapito", "Recapito preferenziale:"}, {"IndirizzoRes", "Via / Piazza e numero civico:"},
    {"ProvRes", "Prov."},                    {"ComuneRes", "Città:"},
    {"CapRes", "CAP:"},                      {"Pagamento", "Modalità di pagamento:"},
    {"TelCasa", "Tel. casa:"},               {"TelUff", "Tel. ufficio:"},
    {"TelCel", "Tel. cellulare:"},           {"Fax", "Fax:"},
    {"Email", "E-mail:"},                    {"CodFisc", "Codice fiscale:"},
    {"Carta", "Carta di credito n."},        {"ScadeCarta", "Scadenza:"},
    {"PartitaIva", "Partita IVA:"},          {"Iban", "IBAN:"},
    {"Articoli", "Articoli forniti:"},       {"Offerte", "Offerte e sconti:"},
    {"Ordine", "Modalità di ordine merce:"}, {"Questioni", "Questioni in sospeso:"},
    {"Note", "Note:"},
};
constexpr int kFieldCount = int(sizeof(kFields) / sizeof(kFields[0]));

using Tool = CardToolOf<TfrmFornitori>;

// Buttons of the left column, top to bottom; buildFrame wires each one to its handler.
const Tool kToolbar[] = {
    {"cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.", &TfrmFornitori::cmdNuovoClick},
    {"cmdDuplica", "Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", &TfrmFornitori::cmdDuplicaClick},
    {"cmdFile", "Allega file", "Allega file alla scheda corrente.", &TfrmFornitori::cmdFileClick},
    {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", &TfrmFornitori::cmdSalvaClick},
    {"cmdTrova", "Trova", "Trova una scheda in archivio.", &TfrmFornitori::cmdTrovaClick},
    {"cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa.", &TfrmFornitori::cmdAnteprimaClick},
    {"cmdStampa", "Stampa", "Stampa la scheda corrente.", &TfrmFornitori::cmdStampaClick},
    {"cmdPDF", "PDF", "Esporta la scheda in formato PDF.", &TfrmFornitori::cmdPDFClick},
    {"cmdRicontatta", "Da ricontattare", "Visualizza l'elenco dei Fornitori da ricontattare.", &TfrmFornitori::cmdRicontattaClick},
    {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.", &TfrmFornitori::cmdEsportaClick},
    {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", &TfrmFornitori::cmdGuidaClick},
    {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", &TfrmFornitori::cmdEsciClick},
};

const Tool kNavigation[] = {
    {"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", &TfrmFornitori::cmdPrimoClick},
    {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio.", &TfrmFornitori::cmdIndietroClick},
    {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio.", &TfrmFornitori::cmdAvantiClick},
    {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.", &TfrmFornitori::cmdUltimoClick},
};

// The buttons beside fields: field, button, caption, hint, handler.
struct SideButton {
    const char* field;
    const char* button;
    const char* caption;
    const char* hint;
    void (TfrmFornitori::*handler)();
};
// Each button goes in column 4 of its field's row, and none of these fields shares a row with
// another.
const SideButton kSideButtons[] = {
    {"Email", "btnEmail", "\u2709", "Invia una e-mail all'indirizzo indicato.", &TfrmFornitori::btnEmailClick},
    {"CodFisc", "btnCodFisc", "\u2714", "Controlla il codice fiscale.", &TfrmFornitori::btnCodFiscClick},
    {"Carta", "btnCarta", "\u2714", "Controlla il numero di carta di credito.", &TfrmFornitori::btnCartaClick},
    {"PartitaIva", "btnPartitaIva", "\u2714", "Controlla il numero di partita IVA.", &TfrmFornitori::btnPartitaIvaClick},
    {"Iban", "btnIban", "\u2714", "Controlla l'IBAN.", &TfrmFornitori::btnIbanClick},
};

} // namespace

TfrmFornitori::TfrmFornitori(QWidget* owner) : TCardWindow(QStringLiteral("TfrmFornitori"), owner)
{
    // The frame and the fields are built on first use; the attachment dialog writes into these
    // whether or not the card was shown yet.
    SetCardWindow(QStringLiteral(" Varnholt 3.0 - Anagrafica Fornitori"));
    AddAttachmentLabels(this);
}

void TfrmFornitori::buildFrame()
{
    BuildFrame(QStringLiteral(" Varnholt 3.0 - Anagrafica Fornitori"), QSize(995, 640),
               QStringLiteral("Pronto per archiviare una nuova scheda..."));
    BuildToolbar(BindTools(this, kNavigation), "cmdIndietro");
    // The navigation row sits under the sections, above the status line.
    if (auto* main = qobject_cast<QBoxLayout*>(Container()->layout())) {
        // The toolbar is taken out and put back before the last item. count() is read after the
        // removal, so it lands second to last.
        main->removeWidget(Toolbar());
        main->insertWidget(main->count() - 1, Toolbar());
    }
    // The toolbar column on the left of the sections.
    auto* column = new QWidget(Container());
    column->setObjectName(QStringLiteral("panComandi"));
    auto* lay = new QVBoxLayout(column);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    for (const Tool& t : kToolbar) {
        auto* b = new TToolButton(QLatin1String(t.name), QString::fromUtf8(t.picture), column);
        b->setMinimumWidth(120);
        Hint(b, QString::fromUtf8(t.hint));
        // A member-function pointer from the table, so each button calls its own handler on this
        // window.
        connect(b, &QToolButton::clicked, this, t.handler);
        lay->addWidget(b);
    }
    // The stretch keeps the buttons packed at the top of the column.
    lay->addStretch(1);
    ClearHints(column);
    Middle()->addWidget(column);
}

TfrmFornitori::~TfrmFornitori()
{
    // Clears the global only while it still points here, so a newer window stored there is kept.
    if (frmFornitori == this)
        frmFornitori = nullptr;
}

void TfrmFornitori::BuildCard()
{
    // The frame and the fields are made the first time the card is used, not at program start-up.
    buildFrame();
    // A 2x2 grid: company and address top left, phones below them, tax and payment data top right,
    // and supplies stacked over pending issues bottom right.
    BuildGroupPanel([this](QWidget* body, QGridLayout* grid) {
        grid->addWidget(buildSection(body, QStringLiteral("grpAnagrafica"), QStringLiteral("Ditta e indirizzo"), 0, 7), 0, 0);
        grid->addWidget(buildSection(body, QStringLiteral("grpRecapiti"), QStringLiteral("Telefoni ed e-mail"), 8, 12), 1, 0);
        grid->addWidget(buildSection(body, QStringLiteral("grpIdentificativi"), QStringLiteral("Dati fiscali e pagamenti"), 13, 17), 0, 1);
        auto* right = new QVBoxLayout();
        right->addWidget(buildSection(body, QStringLiteral("grpForniture"), QStringLiteral("Forniture"), 18, 20));
        right->addWidget(buildSection(body, QStringLiteral("grpQuestioni"), QStringLiteral("Questioni in sospeso"), 21, 22));
        grid->addLayout(right, 1, 1);
    });

    // Highlight, Enter ring, key filters and the rules of single fields.
    QList<QWidget*> ring;
    // Reads m_fields, which buildSection fills while the sections are made, so this has to come
    // after BuildGroupPanel.
    for (const FieldRow& r : kFields)
        ring << m_fields.value(QLatin1String(r.field));
    SetupEnterRing(ring, true, [this](QWidget* control, FieldOptions& o) {
        // Drops the three-letter "txt" prefix. The province box is named txtProvRes too, so it
        // matches here.
        const QString field = control->objectName().mid(3);
        // Carta and PartitaIva take digits only, and CodFisc and Iban are upper-cased and trimmed.
        // Email's cast to QLineEdit holds because ProvRes is the only control made as a combo box.
        if (field == QLatin1String("Carta") || field == QLatin1String("PartitaIva"))
            o.keys = KeyFilter::Digits;
        else if (field == QLatin1String("CodFisc") || field == QLatin1String("Iban"))
            o.upperTrim = true;
        else if (field == QLatin1String("ProvRes"))
            UpperCaseWhileTyping(txtProvRes, o);
        else if (field == QLatin1String("Email"))
            TrimWhileTyping(static_cast<QLineEdit*>(control), o);
    });
    // Tab order: the ring, with the check box between the pending issues and the notes.
    QList<QWidget*> tabs = ring;
    // Inserted at Note's index, so the check box ends up right after Questioni and just before
    // Note (kFields 21 and 22).
    tabs.insert(tabs.indexOf(m_fields.value(QStringLiteral("Note"))), chkRicontatta);
    ChainTabs(tabs);
}

QWidget* TfrmFornitori::buildSection(QWidget* parent, const QString& name, const QString& title, int first, int last)
{
    QGridLayout* grid = nullptr;
    QFrame* box = NewGroup(parent, name, title, 5, &grid);
    int row = 1;
    for (int i = first; i <= last; ++i) {
        const QString field = QLatin1String(kFields[i].field);
        QWidget* control;
        if (field == QLatin1String("ProvRes")) {
            QComboBox* cb = NewProvinceBox(box, QStringLiteral("txtProvRes"));
            cb->setFixedWidth(70);
            // Also kept in the member, for the typing rule BuildCard sets on it.
            txtProvRes = cb;
            control = cb;
        } else {
            auto* e = new QLineEdit(box);
            e->setObjectName(QStringLiteral("txt") + field);
            if (field == QLatin1String("CapRes"))
                e->setFixedWidth(70);
            control = e;
        }
        // Keyed by the bare field name, as BuildCard, fieldText and CreateScheme look it up.
        m_fields.insert(field, control);
        // The province sits beside the street, the postcode beside the city.
        const bool beside = field == QLatin1String("ProvRes") || field == QLatin1String("CapRes");
        const bool hasBeside = field == QLatin1String("IndirizzoRes") || field == QLatin1String("ComuneRes");
        if (beside) {
            // Steps back onto the row of the field before it; the ++row below restores the count.
            // In the first section, IndirizzoRes takes row 4 in column 1 only, ProvRes joins row 4
            // in columns 2 and 3, and ComuneRes follows on row 5.
            --row;
            grid->addWidget(new QLabel(QString::fromUtf8(kFields[i].caption), box), row, 2);
            grid->addWidget(control, row, 3);
        } else {
            grid->addWidget(new QLabel(QString::fromUtf8(kFields[i].caption), box), row, 0);
            // Fields without a neighbour span columns 1 to 3; those with one keep to column 1.
            grid->addWidget(control, row, 1, 1, hasBeside ? 1 : 3);
        }
        for (const SideButton& b : kSideButtons) {
            if (field != QLatin1String(b.field))
                continue;
            auto* img = new TImage(QLatin1String(b.button), box);
            img->setText(QString::fromUtf8(b.caption));
            img->setAlignment(Qt::AlignCenter);
            img->setFixedWidth(26);
            Hint(img, QString::fromUtf8(b.hint));
            connect(img, &TImage::clicked, this, b.handler);
            grid->addWidget(img, row, 4);
        }
        ++row;
        if (field == QLatin1String("Questioni")) {
            chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), box);
            chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));
            Hint(chkRicontatta,
                    QStringLiteral("Annota che il Fornitore è da ricontattare per questioni in sospeso."));
            // The row++ gives the check box a row of its own, so Note goes under it.
            grid->addWidget(chkRicontatta, row++, 1);
        }
    }
    // Only column 1 stretches, so the edits widen with the window while the captions and side
    // buttons keep their size.
    grid->setColumnStretch(1, 1);
    return box;
}

std::unique_ptr<TCardScheme> TfrmFornitori::CreateScheme()
{
    auto s = std::make_unique<TCardScheme>(SchedaFornitoreLayout(), [] { return FornitoriFile(); }, PositionLabel());
    // Binding by name works because each control is named with its prefix plus the layout's field
    // name.
    s->BindByName(this);
    s->ApplyMaxLengths();
    // Taken from m_fields, so the card must already be built. The same pointer is captured below
    // to put the focus back on Ditta after Nuovo and Duplica.
    QWidget* ditta = m_fields.value(QStringLiteral("Ditta"));
    s->AddRequired(ditta, QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice."));
    s->afterNew = s->afterDuplicate = [ditta] { ditta->setFocus(Qt::OtherFocusReason); };
    return s;
}

QString TfrmFornitori::fieldText(const QString& field) const
{
    return Trim(TextOf(m_fields.value(field)));
}

void TfrmFornitori::FormShow()
{
    // Built first, because the new-card step works on the controls.
    EnsureBuilt();
    // Each time the window shows, it opens ready for a new card, as the Nuovo button leaves it.
    cmdNuovoClick();
}

void TfrmFornitori::FormClose() { ShowMainMenu(); }

// Passes the window itself, so the dialog writes into the attachment labels added in the
// constructor.
void TfrmFornitori::cmdFileClick() { ShowAttachDialog(this, QStringLiteral("fornitori")); }

void TfrmFornitori::cmdTrovaClick()
{
    RunModal<TfrmTrovaFornitori>(this, [](TfrmTrovaFornitori* dlg) {
        // The callback gets the dialog and sets its lblMemory to the same key the attachment
        // dialog is given.
        dlg->lblMemory->setText(QStringLiteral("fornitori"));
    });
}

void TfrmFornitori::cmdRicontattaClick() { RunModal<TfrmRicontattaFor>(this); }

void TfrmFornitori::cmdEsportaClick() { RunModal<TfrmExpFornitori>(this); }

// All three outputs go through OutputSupplierCard, which reads the controls as they are now rather
// than the stored record.
void TfrmFornitori::cmdAnteprimaClick() { OutputSupplierCard(this, TCardOutput::Preview); }
void TfrmFornitori::cmdStampaClick() { OutputSupplierCard(this, TCardOutput::Print); }
void TfrmFornitori::cmdPDFClick() { OutputSupplierCard(this, TCardOutput::Pdf); }

void TfrmFornitori::cmdGuidaClick() { ShowHelp(this, QStringLiteral("Anagrafica Fornitori.")); }

// Each side button passes its field's trimmed text to the matching mail or check call; an empty
// field is passed on as it is.
void TfrmFornitori::btnEmailClick() { TMisc::OpenMail(fieldText(QStringLiteral("Email"))); }
void TfrmFornitori::btnCodFiscClick() { OpenTaxCodeCheck(this, fieldText(QStringLiteral("CodFisc"))); }
void TfrmFornitori::btnCartaClick() { OpenCardCheck(this, fieldText(QStringLiteral("Carta"))); }
void TfrmFornitori::btnPartitaIvaClick() { OpenVatCheck(this, fieldText(QStringLiteral("PartitaIva"))); }
void TfrmFornitori::btnIbanClick() { OpenIbanCheck(this, fieldText(QStringLiteral("Iban"))); }
