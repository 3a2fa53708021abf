/*
 * Implements the report card window: single-line edits for the practice heading, request and
 * patient, six switchable long-text sections, and a toolbar. The constructor creates only memory
 * labels. BuildCard, reached on first use, builds the frame, the field grid and the sections, then
 * configures the fields. CreateScheme binds each record field to the control of the same name and
 * adds the save checks. FormShow loads the heading from settings and clears the card; FormClose
 * writes the heading back. Toolbar and field buttons delegate to shared dialogs, tagged "referti"
 * so they know which register they serve.
 */
#include "reports/TfrmReferti.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/RegisterWindow.h"
#include "framework/WindowAccess.h"
#include "framework/HelpWindow.h"
#include "framework/Numbering.h"
#include "framework/TfrmAllegaCartella.h"
#include "framework/TfrmNumerazione.h"
#include "checks/CheckDialogs.h"
#include "framework/ListWindow.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRecord.h"
#include "reports/TfrmExpReferti.h"
#include "reports/TfrmRefertiEmergenze.h"
#include "reports/TfrmTrovaReferti.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "text/Numbers.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

// Global instance; the destructor resets it, so it never keeps pointing at a destroyed
// TfrmReferti.
TfrmReferti* frmReferti = nullptr;

namespace {

// Settings section holding the heading and place keys, read in FormShow and written in FormClose.
const QString kHeading = QStringLiteral("Intestazione Studio");
const QString kHelp = QStringLiteral("Emissione Referti.");

// The practice heading and place: control and settings key.
struct HeadingKey { const char* control; const char* key; };
// These controls are loaded from settings on show, written back on close and registered with
// KeepOnNew in CreateScheme.
const HeadingKey kHeadingKeys[] = {
    {"txtStudioMedico", "Denominazione"}, {"txtIntRigo02", "Rigo 2"}, {"txtIntRigo03", "Rigo 3"},
    {"txtIntRigo04", "Rigo 4"}, {"txtLuogo", "Luogo"},
};

// The Enter ring of the single-line edits.
const char* const kRing[] = {
    "txtStudioMedico", "txtIntRigo02", "txtIntRigo03", "txtIntRigo04", "txtNumFatt", "txtData",
    "txtLuogo", "txtOraInizio", "txtOraFine", "txtEstremiRic", "txtMedicoRic", "txtTipologia",
    "txtImporto", "txtPaziente", "txtSesso", "txtDataNasc", "txtCodFisc", "txtRecapito",
    "txtTessera", "txtAsl", "txtPagamento", "txtMedicoRef",
};

// One long-text section. name gives the object names ("pan", "tit", "txt" and "cmd" plus name),
// caption the button and tab text, and title the bar above the editor.
struct SectionDef { const char* name; const char* caption; const char* title; const char* hint; };
// The array order fixes section numbers 1 to 6 for ShowSection and matches the section order of
// the printed report.
const SectionDef kSections[] = {
    {"Sintomi", "Sintomi", "SINTOMI RISCONTRATI", "Visualizza la sezione relativa ai sintomi riscontrati."},
    {"Referto", "Referto", "REFERTO MEDICO", "Visualizza la sezione relativa al referto medico."},
    {"Esami", "Esami", "ESAMI RICHIESTI", "Visualizza la sezione relativa agli esami richiesti."},
    {"Interventi", "Interventi", "INTERVENTI CONSIGLIATI",
     "Visualizza la sezione relativa agli interventi consigliati."},
    {"Farmaci", "Farmaci", "FARMACI PRESCRITTI", "Visualizza la sezione relativa ai farmaci prescritti."},
    {"Diagnosi", "Diagnosi", "CONCLUSIONI DIAGNOSTICHE",
     "Visualizza la sezione relativa alle conclusioni diagnostiche."},
};

// A field row of the card: edit name, caption, side button (name, caption, hint) and the width of
// the edit in characters (0: stretches).
struct FieldRow {
    const char* edit;
    const char* caption;
    int chars;
    // Only names starting "btn" become push buttons; the others become tool buttons (see addRow).
    const char* button = nullptr;
    const char* buttonCaption = nullptr;
    const char* hint = nullptr;
};

// kLeft and kRight are laid out side by side, so kLeft[i] shares a grid row with kRight[i]; each
// holds nine rows.
const FieldRow kLeft[] = {
    {"txtNumFatt", "Referto n.", 16},
    {"txtData", "Data emissione:", 11, "impData", "...", "Inserisci la data corrente."},
    {"txtLuogo", "Luogo:", 0},
    {"txtOraInizio", "Ora inizio:", 6, "impOraInizio", "...", "Inserisci l'ora corrente."},
    {"txtOraFine", "Ora fine:", 6, "impOraFine", "...", "Inserisci l'ora corrente."},
    {"txtEstremiRic", "Estremi richiesta:", 0},
    {"txtMedicoRic", "Medico richiedente:", 0},
    {"txtTipologia", "Tipologia prestazione:", 0},
    {"txtImporto", "Importo: €", 12},
};
const FieldRow kRight[] = {
    {"txtPaziente", "Cognome e nome Paziente:", 0, "impPaziente", "...", "Importa i dati dall'Archivio Pazienti."},
    {"txtSesso", "Sesso:", 3},
    {"txtDataNasc", "Data di nascita:", 11},
    {"txtCodFisc", "Codice fiscale:", 18, "btnCodFisc", "\u2714", "Controlla il codice fiscale."},
    {"txtRecapito", "Recapito preferenziale:", 0},
    {"txtTessera", "Tessera sanitaria n.", 0},
    {"txtAsl", "ASL di provenienza:", 0},
    {"txtPagamento", "Modalità di pagamento:", 0},
    {"txtMedicoRef", "Medico refertatore:", 0},
};

// Writes the register tag into the dialog's lblMemory, and does nothing when the dialog has no
// such label.
void setMemory(QWidget* dialog, const QString& tag)
{
    if (auto* l = WindowControlAs<QLabel>(dialog, QStringLiteral("lblMemory")))
        l->setText(tag);
}

} // namespace

TfrmReferti::TfrmReferti(QWidget* owner) : TCardWindow(QStringLiteral("TfrmReferti"), owner)
{
    SetCardWindow(QStringLiteral(" Varnholt 3.0 - Archivio referti"));
    // The register's memory exists from the start: the year file, the numbering memory and the
    // attachments. The rest of the card is built on first use.
    lblFile = MemoryLabel(QStringLiteral("lblFile"), this);
    MemoryLabel(QStringLiteral("lblAnno"), this);
    MemoryLabel(QStringLiteral("lblInizio"), this)->setText(QStringLiteral("1"));
    MemoryLabel(QStringLiteral("lblSolare"), this)->setText(QStringLiteral("ANNO"));
    AddAttachmentLabels(this);
}

TfrmReferti::~TfrmReferti()
{
    if (frmReferti == this)
        frmReferti = nullptr;
}

void TfrmReferti::buildFrame()
{
    // The title stays as it is by then (the year window names the year).
    BuildFrame(windowTitle(), QSize(995, 600), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // The patient block (patient lookup), made before the other fields.
    for (const char* name : {"txtPaziente", "txtSesso", "txtDataNasc", "txtCodFisc", "txtRecapito", "txtTessera",
                             "txtAsl", "txtPagamento"}) {
        // Kept hidden under the container until makeEdit in buildFields finds them by name,
        // reparents them and shows them.
        auto* e = new QLineEdit(Container());
        e->setObjectName(QLatin1String(name));
        e->hide();
    }
    BuildToolbar({
        {"cmdNuovo", "Nuovo", "Predispone la schermata per l'emissione di un nuovo referto.", [this] { cmdNuovoClick(); }},
        {"cmdDuplica", "Emergenze", "Visualizza il riepilogo dei referti riferiti a casi di emergenza.",
         [this] { cmdDuplicaClick(); }},
        {"cmdSalva", "Salva", "Salva il referto corrente in archivio.", [this] { cmdSalvaClick(); }},
        {"cmdTrova", "Trova", "Trova un referto in archivio.", [this] { cmdTrovaClick(); }},
        {},
        {"cmdFile", "Allega file", "Allega file al referto corrente.", [this] { cmdFileClick(); }},
        {"cmdStampa", "Stampa", "Esporta e stampa il referto corrente.", [this] { cmdStampaClick(); }},
        {"cmdEsporta", "Esporta", "Esporta i referti in archivio in un file di Microsoft Excel.",
         [this] { cmdEsportaClick(); }},
        {"cmdNumerazione", "N", "Imposta il numero iniziale per la numerazione dei referti.",
         [this] { cmdNumerazioneClick(); }},
        {},
        {"cmdPrimo", "|<", "Visualizza il primo referto in archivio.", [this] { cmdPrimoClick(); }},
        {"cmdIndietro", "<", "Visualizza il referto precedente in archivio.", [this] { cmdIndietroClick(); }},
        {"cmdAvanti", ">", "Visualizza il referto successivo in archivio.", [this] { cmdAvantiClick(); }},
        {"cmdUltimo", ">|", "Visualizza l'ultimo referto in archivio.", [this] { cmdUltimoClick(); }},
        {},
        {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", [this] { cmdGuidaClick(); }},
        {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", [this] { cmdEsciClick(); }},
    }, "cmdIndietro");
}

// Looks up a line edit by object name and returns null when there is none; the const_cast only
// serves WindowControlAs's non-const parameter.
QLineEdit* TfrmReferti::edit(const char* name) const
{
    return WindowControlAs<QLineEdit>(const_cast<TfrmReferti*>(this), QLatin1String(name));
}

// ---------------------------------------------------------------- building on first use

void TfrmReferti::BuildCard()
{
    // Runs first because it creates the hidden patient edits that buildFields reuses.
    buildFrame();
    auto* body = new QWidget(Container());
    body->setObjectName(QStringLiteral("panCorpo"));
    body->setFont(QFont(QStringLiteral("Verdana"), 9));
    ClearHints(body);
    auto* lay = new QVBoxLayout(body);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    lay->addWidget(buildFields(body));
    // Stretch factor 1 gives any extra height to the section editors rather than to the field
    // grid.
    lay->addWidget(buildSections(body), 1);
    Middle()->addWidget(body, 1);
    // Runs last because it configures edits and connects buttons that buildFields and
    // buildSections have just created.
    setupFields();
}

// Once built, the card opens on section 1.
void TfrmReferti::CardBuilt() { ShowSection(1); }

QWidget* TfrmReferti::buildFields(QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("panCampi"));
    ClearHints(box);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // Fixed widths are measured in this box's font, which it inherits from the body's Verdana 9.
    const QFontMetrics fm(box->font());

    auto makeEdit = [&](const char* name, int chars) {
        // The patient block exists from the start; the rest is made here.
        QLineEdit* e = edit(name);
        if (e) {
            e->setParent(box);
            e->show();
        } else {
            e = new QLineEdit(box);
            e->setObjectName(QLatin1String(name));
        }
        // Width is three quarters of chars 'W's plus 16 pixels. With a 10-pixel 'W', 16 chars give
        // 160 * 3 / 4 + 16 = 136 pixels.
        if (chars > 0)
            e->setFixedWidth(fm.horizontalAdvance(QString(chars, QLatin1Char('W'))) * 3 / 4 + 16);
        return e;
    };
    auto addRow = [&](const FieldRow& f, int row, int col) {
        grid->addWidget(new QLabel(QString::fromUtf8(f.caption), box), row, col);
        auto* line = new QHBoxLayout();
        line->setSpacing(3);
        QLineEdit* e = makeEdit(f.edit, f.chars);
        // A fixed-width edit gets no stretch plus a trailing stretch below, which keeps it on the
        // left; an edit with chars 0 gets stretch 1 and fills the cell.
        line->addWidget(e, f.chars > 0 ? 0 : 1);
        if (f.button) {
            QWidget* b = nullptr;
            // Push buttons here never become the default button; every other name gets a
            // toolbar-style button.
            if (QLatin1String(f.button).startsWith(QLatin1String("btn"))) {
                auto* p = new QPushButton(QString::fromUtf8(f.buttonCaption), box);
                p->setAutoDefault(false);
                p->setFixedWidth(28);
                b = p;
            } else {
                b = new TToolButton(QLatin1String(f.button), QString::fromUtf8(f.buttonCaption), box);
            }
            b->setObjectName(QLatin1String(f.button));
            Hint(b, QString::fromUtf8(f.hint));
            line->addWidget(b);
        }
        // The amount row also carries the emergency check box; its object name chkEmergenza is
        // what CreateScheme binds the Emergenza field to.
        if (QLatin1String(f.edit) == QLatin1String("txtImporto")) {
            e->setAlignment(Qt::AlignRight);
            chkEmergenza = new QCheckBox(QStringLiteral("Emergenza"), box);
            chkEmergenza->setObjectName(QStringLiteral("chkEmergenza"));
            Hint(chkEmergenza, QStringLiteral("Contrassegna come referto riferito a caso di emergenza."));
            auto* ambulance = new QLabel(QStringLiteral("\u271A"), box);
            ambulance->setObjectName(QStringLiteral("imgEmergenza"));
            SetTextColour(ambulance, theme::Red);
            line->addSpacing(16);
            line->addWidget(ambulance);
            line->addWidget(chkEmergenza);
        }
        if (f.chars > 0)
            line->addStretch(1);
        grid->addLayout(line, row, col + 1);
    };

    // The practice heading across the card.
    const FieldRow heading[] = {
        {"txtStudioMedico", "Studio medico:", 0}, {"txtIntRigo02", "Intestazione (rigo 2):", 0},
        {"txtIntRigo03", "Intestazione (rigo 3):", 0}, {"txtIntRigo04", "Intestazione (rigo 4):", 0},
    };
    // Grid columns: 0 and 2 hold captions, 1 and 3 hold edits. Heading rows span columns 1 to 3,
    // and the rule spans all four.
    int row = 0;
    for (const FieldRow& f : heading) {
        grid->addWidget(new QLabel(QString::fromUtf8(f.caption), box), row, 0);
        grid->addWidget(makeEdit(f.edit, 0), row, 1, 1, 3);
        ++row;
    }
    auto* rule = new QFrame(box);
    rule->setFrameShape(QFrame::HLine);
    grid->addWidget(rule, row++, 0, 1, 4);
    // Both halves start on the row after the rule: four heading rows plus the rule put the fields
    // on rows 5 to 13.
    const int first = row;
    for (const FieldRow& f : kLeft)
        addRow(f, row++, 0);
    row = first;
    for (const FieldRow& f : kRight)
        addRow(f, row++, 2);
    // Only the edit columns stretch, so captions keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return box;
}

QWidget* TfrmReferti::buildSections(QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("panSezioni"));
    ClearHints(box);
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* tabs = new QHBoxLayout();
    tabs->setSpacing(2);
    lay->addLayout(tabs);
    // Each section gets a button and a tab label side by side, and ShowSection shows exactly one
    // of the pair. i is captured by value and passed on as the 1-based section number.
    for (int i = 0; i < 6; ++i) {
        const SectionDef& s = kSections[i];
        auto* b = new TToolButton(QStringLiteral("cmd") + QLatin1String(s.name), QString::fromUtf8(s.caption), box);
        b->setMinimumWidth(100);
        Hint(b, QString::fromUtf8(s.hint));
        connect(b, &QToolButton::clicked, this, [this, i] { ShowSection(i + 1); });
        auto* tab = new QLabel(QString::fromUtf8(s.caption), box);
        tab->setObjectName(QStringLiteral("tmp") + QLatin1String(s.name));
        tab->setAlignment(Qt::AlignCenter);
        tab->setMinimumWidth(100);
        SetBar(tab, theme::DarkBlue, Qt::white);
        tab->setAutoFillBackground(true);
        tabs->addWidget(b);
        tabs->addWidget(tab);
        // The four lists are filled in kSections order, so index i refers to the same section in
        // each; ShowSection relies on that.
        m_buttons << b;
        m_tabs << tab;
    }
    tabs->addStretch(1);

    for (int i = 0; i < 6; ++i) {
        const SectionDef& s = kSections[i];
        auto* pan = new QWidget(box);
        pan->setObjectName(QStringLiteral("pan") + QLatin1String(s.name));
        auto* pl = new QVBoxLayout(pan);
        pl->setContentsMargins(0, 0, 0, 0);
        pl->setSpacing(0);
        auto* title = new QLabel(QString::fromUtf8(s.title), pan);
        title->setObjectName(QStringLiteral("tit") + QLatin1String(s.name));
        SetBar(title, theme::DarkBlue, Qt::white);
        title->setAutoFillBackground(true);
        pl->addWidget(title);
        auto* editor = new QPlainTextEdit(pan);
        // Named "txt" plus the section name. The RTF export reads it by that name, and
        // CreateScheme binds the record field of the same name to it.
        editor->setObjectName(QStringLiteral("txt") + QLatin1String(s.name));
        editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab moves focus instead of inserting a tab character.
        editor->setTabChangesFocus(true);
        editor->setMinimumHeight(90);
        pl->addWidget(editor, 1);
        lay->addWidget(pan, 1);
        m_panels << pan;
        m_texts << editor;
    }
    return box;
}

void TfrmReferti::setupFields()
{
    QWidget* first = edit(kRing[0]);
    const int n = int(std::size(kRing));
    for (int i = 0; i < n; ++i) {
        QLineEdit* e = edit(kRing[i]);
        FieldOptions o;
        // Each highlight is named "eff" plus the control name without "txt"; for example,
        // txtNumFatt gives effNumFatt.
        o.highlight = MakeHighlight(e, QStringLiteral("eff") + QLatin1String(kRing[i]).mid(3));
        // Enter wraps through (i + 1) % n: with 22 entries, txtMedicoRef (i = 21) leads back to
        // index 0, txtStudioMedico.
        o.enterNext = edit(kRing[(i + 1) % n]);
        const QLatin1String name(kRing[i]);
        if (name == QLatin1String("txtImporto")) {
            o.keys = KeyFilter::Amount;
            // Leaving the amount edit reformats its text with FormattaImporto, limited to the
            // edit's maximum length.
            o.onExit = [e] { e->setText(FormattaImporto(e->text(), AmountRule::Archive, e->maxLength())); };
        } else if (name == QLatin1String("txtCodFisc")) {
            // The tax code is upper-cased and trimmed by the field setup.
            o.upperTrim = true;
        }
        SetupField(e, o);
    }
    for (QPlainTextEdit* t : m_texts) {
        FieldOptions o;
        o.highlight = MakeHighlight(t, QStringLiteral("eff") + t->objectName().mid(3));
        o.enterNext = first; // Enter never breaks the line: it goes back to the practice name
        SetupField(t, o);
    }
    connect(WindowControlAs<QAbstractButton>(this, QStringLiteral("impData")), &QAbstractButton::clicked, this,
            &TfrmReferti::impDataClick);
    connect(WindowControlAs<QAbstractButton>(this, QStringLiteral("impOraInizio")), &QAbstractButton::clicked, this,
            &TfrmReferti::impOraInizioClick);
    connect(WindowControlAs<QAbstractButton>(this, QStringLiteral("impOraFine")), &QAbstractButton::clicked, this,
            &TfrmReferti::impOraFineClick);
    connect(WindowControlAs<QAbstractButton>(this, QStringLiteral("impPaziente")), &QAbstractButton::clicked, this,
            &TfrmReferti::impPazienteClick);
    connect(WindowControlAs<QAbstractButton>(this, QStringLiteral("btnCodFisc")), &QAbstractButton::clicked, this,
            &TfrmReferti::btnCodFiscClick);
    // Starting amount, the same value CreateScheme sets for a new card.
    edit("txtImporto")->setText(QStringLiteral("0,00"));
}

std::unique_ptr<TCardScheme> TfrmReferti::CreateScheme()
{
    // The year-file getter reads lblFile, created in the constructor, each time it is called.
    QLabel* file = lblFile;
    auto scheme = std::make_unique<TCardScheme>(SchedaRefertoLayout(), [file] { return Trim(file->text()); },
                                                PositionLabel());
    TCardScheme& s = *scheme;
    // Texts are stored and loaded as typed; only the attachments are trimmed when read.
    const RecordLayout& l = SchedaRefertoLayout();
    // Binds each layout field to the first control found among "txt", "chk" and "lbl" plus its
    // name. Emergenza has no txtEmergenza, so it binds to chkEmergenza; a field with no match is
    // bound to null.
    for (int i = 0; i < l.FieldCount(); ++i) {
        const QString field = l.Field(i).name;
        // The attachment flag is the only bind argument that varies: only the File* and Desc*
        // fields get it.
        const bool attachment = field.startsWith(QLatin1String("File")) || field.startsWith(QLatin1String("Desc"));
        QWidget* control = nullptr;
        for (const char* prefix : {"txt", "chk", "lbl"})
            if ((control = WindowControl(this, QLatin1String(prefix) + field)))
                break;
        s.Bind(field, control, attachment, false);
    }
    // Runs after the loop, so it covers every bound field.
    s.ApplyMaxLengths();
    for (const HeadingKey& k : kHeadingKeys)
        s.KeepOnNew(WindowControl(this, QLatin1String(k.control)));
    s.SetNewValue(edit("txtImporto"), QStringLiteral("0,00"));
    s.Texts().saveFailure = MsgType::Plain;

    // Six fields must be filled before saving: practice name, number, date, service type, patient
    // and tax code.
    s.AddRequired(edit("txtStudioMedico"),
                  QStringLiteral("Attenzione: per salvare il referto è necessario indicare la denominazione dello Studio Medico."));
    s.AddRequired(edit("txtNumFatt"),
                  QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero progressivo del referto."));
    s.AddRequired(edit("txtData"),
                  QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di emissione del referto."));
    s.AddRequired(edit("txtTipologia"),
                  QStringLiteral("Attenzione: per salvare il referto è necessario indicare la tipologia di prestazione."));
    s.AddRequired(edit("txtPaziente"),
                  QStringLiteral("Attenzione: per salvare il referto è necessario indicare il nome del Paziente."));
    s.AddRequired(edit("txtCodFisc"),
                  QStringLiteral("Attenzione: per salvare il referto è necessario indicare il codice fiscale del Paziente."));
    QLineEdit* importo = edit("txtImporto");
    CardCheck amount;
    // Never blocks saving: a blank amount is set to "0,00" and the check passes.
    amount.passes = [importo] {
        if (Trim(importo->text()).isEmpty())
            importo->setText(QStringLiteral("0,00"));
        return true;
    };
    s.AddCheck(amount);
    QLineEdit* data = edit("txtData");
    CardCheck date;
    // On failure the message asks for the gg/mm/anno form, and focus goes to the date edit.
    date.passes = [data] { return IsDate(data->text()); };
    date.message = QStringLiteral("Attenzione: la data indicata non esiste.") + QStringLiteral("\n\r\n\r") +
                   QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
    date.focus = data;
    s.AddCheck(date);
    KeepDatesInRegisterYear(s, this, data);
    KeepDocumentNumbersApart(s, this, QStringLiteral("referti"));
    return scheme;
}

// ---------------------------------------------------------------- card

void TfrmReferti::ShowSection(int section)
{
    // Builds the card on first use, because the panels may not exist yet; a number outside 1 to
    // the panel count leaves the display unchanged.
    EnsureBuilt();
    if (section < 1 || section > m_panels.size())
        return;
    m_section = section;
    // For section 3, panel and tab 2 are shown and button 2 is hidden, while the other five
    // buttons stay visible for switching.
    for (int i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->setVisible(i == section - 1);
        m_tabs[i]->setVisible(i == section - 1);
        m_buttons[i]->setVisible(i != section - 1);
    }
    m_texts[section - 1]->setFocus(Qt::OtherFocusReason);
}

void TfrmReferti::ClearCard()
{
    Scheme().ClearCard();
    ShowSection(1);
    // Runs after ShowSection, overriding the focus it gave the section editor.
    edit("txtEstremiRic")->setFocus(Qt::OtherFocusReason);
}

void TfrmReferti::FormShow()
{
    // The heading edits must exist before they can be filled from the settings file in the program
    // folder.
    EnsureBuilt();
    const TIniFile ini(ProgramFolder() + QStringLiteral("Varnholt.ini"));
    for (const HeadingKey& k : kHeadingKeys) {
        QLineEdit* e = edit(k.control);
        e->setText(ini.ReadString(kHeading, QLatin1String(k.key)));
        // Cursor at 0, so a long heading shows its beginning.
        e->setCursorPosition(0);
    }
    // Clears after loading the heading; the heading controls are the ones registered with
    // KeepOnNew.
    ClearCard();
}

void TfrmReferti::FormClose()
{
    // What the card shows now becomes the stored heading and place.
    TSettings settings;
    for (const HeadingKey& k : kHeadingKeys)
        settings.Write(kHeading, QLatin1String(k.key), Trim(edit(k.control)->text()));
    // A failed Release shows the archive access error, but the main menu is still shown.
    if (!settings.Release())
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    ShowMainMenu();
}

// ---------------------------------------------------------------- toolbar

void TfrmReferti::cmdNuovoClick()
{
    // Receives the record size and ClearCard as its callback; a false result stops here, before
    // the start time is set.
    if (!ProposeDocumentNumber(this, QStringLiteral("referti"), kSchedaRefertoSize, [this] { ClearCard(); }))
        return;
    // The start time becomes the current time as hh:mm, for example 09:05.
    edit("txtOraInizio")->setText(Now().toString(QStringLiteral("hh:mm")));
    edit("txtEstremiRic")->setFocus(Qt::OtherFocusReason);
}


void TfrmReferti::cmdNumerazioneClick() { ShowNumberingDialog(this, QStringLiteral("referti")); }

void TfrmReferti::cmdTrovaClick()
{
    // Tags the search dialog with "referti" before it runs, the tag TrovaRefertiDef's pick
    // accepts.
    RunModal<TfrmTrovaReferti>(this, [](TfrmTrovaReferti* d) { setMemory(d, QStringLiteral("referti")); });
}

// The "Emergenze" toolbar button opens the emergency list.
void TfrmReferti::cmdDuplicaClick() { RunModal<TfrmRefertiEmergenze>(this); }

void TfrmReferti::cmdEsportaClick() { RunModal<TfrmExpReferti>(this); }

// Prints by exporting the RTF document built from this window's controls.
void TfrmReferti::cmdStampaClick() { ExportRefertoDocument(this); }

void TfrmReferti::cmdFileClick() { ShowAttachDialog(this, QStringLiteral("referti")); }

void TfrmReferti::cmdGuidaClick() { ShowHelp(this, kHelp); }

// ---------------------------------------------------------------- field buttons

void TfrmReferti::impPazienteClick()
{
    // The patient lookup of the patient archive, told by the tag which window it fills.
    OpenArchiveWindow(this, QStringLiteral("frmTrovaPazienti"), QStringLiteral("referti"));
}

// The date and time buttons overwrite their edit with today's date or the current hh:mm.
void TfrmReferti::impDataClick() { edit("txtData")->setText(DateToStr(Today())); }
void TfrmReferti::impOraInizioClick() { edit("txtOraInizio")->setText(Now().toString(QStringLiteral("hh:mm"))); }
void TfrmReferti::impOraFineClick() { edit("txtOraFine")->setText(Now().toString(QStringLiteral("hh:mm"))); }

// Passes the trimmed tax code to the check dialog.
void TfrmReferti::btnCodFiscClick() { OpenTaxCodeCheck(this, Trim(edit("txtCodFisc")->text())); }
