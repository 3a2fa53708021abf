/*
 * Runs the card window that edits one prescription of a year file. The constructor makes only the
 * hidden memory labels. BuildCard, called on first use, builds the toolbar, the field bands, the
 * Enter ring and the side buttons, in that order. CreateScheme binds the record layout to the
 * edits by their "txt" names and adds the save checks. m_edits maps each field name to its edit
 * and is shared by edit, setupFields, FormShow and the scheme. FormShow loads the practice heading
 * from the settings before starting a new card, and FormClose writes it back.
 */
#include "prescriptions/TfrmPrescrizioni.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/RegisterWindow.h"
#include "framework/WindowAccess.h"
#include "framework/ListWindow.h"
#include "framework/Numbering.h"
#include "framework/TfrmAllegaCartella.h"
#include "framework/TfrmLogo.h"
#include "framework/TfrmNumerazione.h"
#include "checks/CheckDialogs.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "prescriptions/PrescriptionRecord.h"
#include "prescriptions/TfrmAnteprimaPresc.h"
#include "prescriptions/TfrmExpPrescrizioni.h"
#include "prescriptions/TfrmStampaPresc.h"
#include "prescriptions/TfrmTrovaPrescrizioni.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

// Global pointer to the window, read by the year window's register lambda.
TfrmPrescrizioni* frmPrescrizioni = nullptr;

namespace {

const QString kHeadingSection = QStringLiteral("Intestazione Studio");
// Passed to the numbering, search, attachment and patient-lookup calls. It must match reg.tag in
// the year window's table.
const QString kTag = QStringLiteral("prescrizioni");

// The practice heading: settings key and record field of the seven controls that mirror it.
const struct { const char* key; const char* field; } kHeading[] = {
    {"Denominazione", "StudioMedico"}, {"Rigo 2", "IntRigo02"}, {"Rigo 3", "IntRigo03"},
    {"Rigo 4", "IntRigo04"},           {"Luogo", "Luogo"},      {"Medico", "Medico"},
    {"Codice", "CodFiscMed"},
};

// The Enter ring before the rows (the rows follow, row by row: text, quantity, note).
const char* const kRing[] = {
    "StudioMedico", "IntRigo02", "IntRigo03", "IntRigo04", "NumFatt",  "Data",     "Luogo",
    "Medico",       "CodFiscMed", "Tipologia", "Priorita", "Quesito",  "Paziente", "Sesso",
    "DataNasc",     "CodFisc",   "Recapito",  "Tessera",  "Asl",      "Indirizzo", "Esenzione",
};

// Two-digit row suffix, for example Num2(3) gives "03" and Num2(12) gives "12". It yields field
// names such as Presc03 that match the record's row fields.
QString Num2(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// These buttons never take focus, and autoDefault is off, so Enter in a field moves through the
// ring instead of pressing a button. The width is the caption's width plus 14, with a minimum of
// 30. A short caption such as "..." gets the 30.
QPushButton* sideButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(qMax(30, b->fontMetrics().horizontalAdvance(caption) + 14));
    return b;
}

} // namespace

// Only the memory labels exist after construction. The year window and the dialogs write into them
// before the card itself is built.
TfrmPrescrizioni::TfrmPrescrizioni(QWidget* owner) : TCardWindow(QStringLiteral("TfrmPrescrizioni"), owner)
{
    SetCardWindow(QStringLiteral(" Varnholt 3.0 - Archivio prescrizioni"));
    // The register's memory: the year file and year (year window), the numbering settings (New),
    // and the attachments (attachment dialog). The rest of the card is built on first use.
    lblFile = MemoryLabel(QStringLiteral("lblFile"), this);
    // These labels are created by name only; code elsewhere finds them by name.
    for (const char* name : {"lblAnno", "lblInizio", "lblSolare"})
        MemoryLabel(QLatin1String(name), this);
    AddAttachmentLabels(this);
}

TfrmPrescrizioni::~TfrmPrescrizioni() = default;

// The window title is reused as the frame title, so the year shown there stays as it is.
void TfrmPrescrizioni::buildFrame()
{
    // The title stays as it is by then (the year window names the year).
    BuildFrame(windowTitle(), QSize(995, 660),
               QStringLiteral("Pronto per archiviare una nuova scheda..."));
    BuildToolbar({
        {"cmdNuovo", "Nuovo", "Predispone la schermata per l'emissione di una nuova prescrizione.", [this] { cmdNuovoClick(); }},
        {"cmdSalva", "Salva", "Salva la prescrizione corrente in archivio.", [this] { cmdSalvaClick(); }},
        {"cmdTrova", "Trova", "Trova una prescrizione in archivio.", [this] { cmdTrovaClick(); }},
        {"cmdFile", "Allega file", "Allega file alla prescrizione corrente.", [this] { cmdFileClick(); }},
        {"cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa della prescrizione corrente.", [this] { cmdAnteprimaClick(); }},
        {"cmdStampa", "Stampa", "Stampa la prescrizione corrente.", [this] { cmdStampaClick(); }},
        {},
        {"cmdPrimo", "|<", "Visualizza la prima prescrizione in archivio.", [this] { cmdPrimoClick(); }},
        {"cmdIndietro", "<", "Visualizza la prescrizione precedente in archivio.", [this] { cmdIndietroClick(); }},
        {"cmdAvanti", ">", "Visualizza la prescrizione successiva in archivio.", [this] { cmdAvantiClick(); }},
        {"cmdUltimo", ">|", "Visualizza l'ultima prescrizione in archivio.", [this] { cmdUltimoClick(); }},
        {},
        {"cmdEsporta", "Esporta", "Esporta le prescrizioni in archivio in un file di Microsoft Excel.", [this] { cmdEsportaClick(); }},
        {"cmdNumerazione", "N.", "Imposta il numero iniziale per la numerazione delle prescrizioni.", [this] { cmdNumerazioneClick(); }},
        {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", [this] { cmdGuidaClick(); }},
        {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", [this] { cmdEsciClick(); }},
    }, "cmdIndietro");
    // The patient block (patient lookup) and the row texts (drug and analysis lookups), made before
    // the other fields, which move them into their bands.
    for (const char* name : {"Paziente", "CodFisc", "Sesso", "DataNasc", "Recapito", "Tessera", "Asl", "Indirizzo"})
        edit(Container(), QLatin1String(name))->hide();
    // These edits are created hidden in Container() and stored in m_edits. When buildFields later
    // calls edit() for the same name, it moves them into their band and shows them, instead of
    // creating a second edit.
    for (int k = 1; k <= PrescrizioniRows; ++k)
        edit(Container(), QStringLiteral("Presc") + Num2(k))->hide();
}

// Trimmed path of the year file. CreateScheme reads it through a lambda, so it is looked up again
// on each use.
QString TfrmPrescrizioni::YearFile() const { return Trim(lblFile->text()); }

// The order matters. buildFrame creates the early edits that buildFields reuses, and setupFields
// looks up the side buttons by name, so it must run after buildFields has created them.
void TfrmPrescrizioni::BuildCard()
{
    buildFrame();
    auto* body = buildFields(Container());
    Middle()->addWidget(body, 1);
    ClearHints(body);
    setupFields();
}

// For a field already in m_edits, it reparents, realigns and shows that edit and returns it.
// Otherwise it makes a new edit and stores it. The edit is named "txt" plus the field, the name
// the scheme and the report fill look it up by. AlignVCenter is always added to the given
// alignment.
QLineEdit* TfrmPrescrizioni::edit(QWidget* parent, const QString& field, Qt::Alignment align)
{
    // Edits made at start-up move into their band.
    if (QLineEdit* made = m_edits.value(field)) {
        made->setParent(parent);
        made->setAlignment(align | Qt::AlignVCenter);
        made->show();
        return made;
    }
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("txt") + field);
    e->setAlignment(align | Qt::AlignVCenter);
    m_edits.insert(field, e);
    return e;
}

QWidget* TfrmPrescrizioni::buildFields(QWidget* parent)
{
    auto* host = new QWidget(parent);
    host->setObjectName(QStringLiteral("panCampi"));
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);

    // A band of caption/field rows under its title; extra widgets go right of the field. The frame
    // is drawn with plain lines (no style pixmaps).
    struct Band { QWidget* outer; QFrame* box; QGridLayout* lay; };
    // The caption is named "tit" plus the band name after its three-letter prefix, for example
    // grpPaziente gives titPaziente. Column 1, the field column, takes all spare width.
    auto band = [](QWidget* parentW, const QString& name, const QString& title) {
        auto* outer = new QWidget(parentW);
        outer->setObjectName(name);
        auto* v = new QVBoxLayout(outer);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(1);
        auto* caption = new QLabel(title, outer);
        caption->setObjectName(QStringLiteral("tit") + name.mid(3));
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        v->addWidget(caption);
        auto* box = new QFrame(outer);
        box->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        v->addWidget(box);
        auto* lay = new QGridLayout(box);
        lay->setContentsMargins(6, 4, 6, 4);
        lay->setHorizontalSpacing(6);
        lay->setVerticalSpacing(3);
        lay->setColumnStretch(1, 1);
        return Band{outer, box, lay};
    };
    // Puts a caption in column 0 and its edit in column 1 of row r. It sets the edit as the
    // caption's buddy and returns the edit.
    auto row = [this](QWidget* g, QGridLayout* lay, int r, const char* field, const char* caption,
                      Qt::Alignment align = Qt::AlignLeft) {
        auto* cap = new QLabel(QString::fromUtf8(caption), g);
        lay->addWidget(cap, r, 0);
        QLineEdit* e = edit(g, QLatin1String(field), align);
        cap->setBuddy(e);
        lay->addWidget(e, r, 1);
        return e;
    };

    // Practice heading, issue and type (left); patient (right).
    const Band headBand = band(host, QStringLiteral("grpIntestazione"), QStringLiteral("Intestazione"));
    QFrame* head = headBand.box;
    QGridLayout* headLay = headBand.lay;
    auto* btnLogo = sideButton(head, QStringLiteral("btnLogo"), QStringLiteral("Logo"));
    // The logo button spans the four heading rows in column 2 and sits at the top.
    headLay->addWidget(btnLogo, 0, 2, 4, 1, Qt::AlignTop);
    row(head, headLay, 0, "StudioMedico", "Studio medico:");
    row(head, headLay, 1, "IntRigo02", "Intestazione (rigo 2):");
    row(head, headLay, 2, "IntRigo03", "Intestazione (rigo 3):");
    row(head, headLay, 3, "IntRigo04", "Intestazione (rigo 4):");

    const Band issueBand = band(host, QStringLiteral("grpEmissione"), QStringLiteral("Emissione"));
    QFrame* issue = issueBand.box;
    QGridLayout* issueLay = issueBand.lay;
    row(issue, issueLay, 0, "NumFatt", "Prescrizione n.", Qt::AlignHCenter);
    row(issue, issueLay, 1, "Data", "Data emissione:", Qt::AlignHCenter);
    issueLay->addWidget(sideButton(issue, QStringLiteral("impData"), QStringLiteral("...")), 1, 2);
    row(issue, issueLay, 2, "Luogo", "Luogo:");
    row(issue, issueLay, 3, "Medico", "Cognome e nome Medico:");
    row(issue, issueLay, 4, "CodFiscMed", "Codice fiscale Medico:");
    issueLay->addWidget(sideButton(issue, QStringLiteral("btnCodFiscMed"), QStringLiteral("\u2714")), 4, 2);

    const Band typeBand = band(host, QStringLiteral("grpTipologia"), QStringLiteral("Prescrizione"));
    QFrame* type = typeBand.box;
    QGridLayout* typeLay = typeBand.lay;
    row(type, typeLay, 0, "Tipologia", "Tipologia prescrizione:");
    row(type, typeLay, 1, "Priorita", "Priorità:");
    row(type, typeLay, 2, "Quesito", "Quesito diagnostico:");

    const Band patBand = band(host, QStringLiteral("grpPaziente"), QStringLiteral("Paziente"));
    QFrame* pat = patBand.box;
    QGridLayout* patLay = patBand.lay;
    row(pat, patLay, 0, "Paziente", "Cognome e nome Paziente:");
    patLay->addWidget(sideButton(pat, QStringLiteral("impPaziente"), QStringLiteral("...")), 0, 2);
    row(pat, patLay, 1, "Sesso", "Sesso:", Qt::AlignHCenter);
    row(pat, patLay, 2, "DataNasc", "Data di nascita:", Qt::AlignHCenter);
    row(pat, patLay, 3, "CodFisc", "Codice fiscale:");
    patLay->addWidget(sideButton(pat, QStringLiteral("btnCodFisc"), QStringLiteral("\u2714")), 3, 2);
    row(pat, patLay, 4, "Recapito", "Recapito preferenziale:");
    row(pat, patLay, 5, "Tessera", "Tessera sanitaria n.");
    row(pat, patLay, 6, "Asl", "ASL di provenienza:");
    row(pat, patLay, 7, "Indirizzo", "Indirizzo di residenza:");
    row(pat, patLay, 8, "Esenzione", "Esenzione:");

    // The left column stacks the heading, issue and type bands, and the patient band sits on the
    // right. Equal stretch gives both columns the same width.
    auto* left = new QVBoxLayout();
    left->setSpacing(4);
    left->addWidget(headBand.outer);
    left->addWidget(issueBand.outer);
    left->addWidget(typeBand.outer);
    grid->addLayout(left, 0, 0);
    grid->addWidget(patBand.outer, 0, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // The seven rows: text with its two pickers, quantity, note.
    const Band rowsBand = band(host, QStringLiteral("grpRighe"), QStringLiteral("Righe della prescrizione"));
    QFrame* rows = rowsBand.box;
    QGridLayout* rowsLay = rowsBand.lay;
    rowsLay->setHorizontalSpacing(4);
    // Takes back the stretch that band gave column 1, because here column 1 holds a picker button,
    // not a field.
    rowsLay->setColumnStretch(1, 0);
    const struct { const char* name; const char* text; int column; } heads[] = {
        {"titPrescrizione", "PRESCRIZIONE", 0}, {"titQuant", "Q.TA'", 3}, {"titNota", "NOTA", 4},
    };
    for (const auto& h : heads) {
        auto* l = new QLabel(QLatin1String(h.text), rows);
        l->setObjectName(QLatin1String(h.name));
        l->setAlignment(Qt::AlignCenter);
        SetBar(l, theme::DarkBlue, Qt::white);
        // The PRESCRIZIONE head spans columns 0 to 2, covering the text and both picker buttons.
        // The other two heads span one column each.
        rowsLay->addWidget(l, 0, h.column, 1, h.column == 0 ? 3 : 1);
    }
    for (int k = 1; k <= PrescrizioniRows; ++k) {
        const QString n = Num2(k);
        rowsLay->addWidget(edit(rows, QStringLiteral("Presc") + n), k, 0);
        rowsLay->addWidget(sideButton(rows, QStringLiteral("impFarmaci") + n, QStringLiteral("<<")), k, 1);
        rowsLay->addWidget(sideButton(rows, QStringLiteral("impEsami") + n, QStringLiteral("<<")), k, 2);
        rowsLay->addWidget(edit(rows, QStringLiteral("Quant") + n, Qt::AlignHCenter), k, 3);
        rowsLay->addWidget(edit(rows, QStringLiteral("Nota") + n), k, 4);
    }
    // Spare width goes 5 : 1 : 3 to the text, the quantity and the note.
    rowsLay->setColumnStretch(0, 5);
    rowsLay->setColumnStretch(3, 1);
    rowsLay->setColumnStretch(4, 3);
    grid->addWidget(rowsBand.outer, 1, 0, 1, 2);
    // The empty row 2 takes any extra height, which keeps the bands at the top.
    grid->setRowStretch(2, 1);
    return host;
}

// The ring holds 21 fixed fields and then 7 rows of three edits, 42 in all. The row edits come
// from m_edits, so buildFields must already have made them.
void TfrmPrescrizioni::setupFields()
{
    // The Enter ring: the bands in order, then row by row, and from the last note back to the top.
    QList<QLineEdit*> ring;
    for (const char* f : kRing)
        ring << field(f);
    for (int k = 1; k <= PrescrizioniRows; ++k)
        for (const char* column : {"Presc", "Quant", "Nota"})
            ring << m_edits.value(QLatin1String(column) + Num2(k));
    SetupEnterRing(QList<QWidget*>(ring.begin(), ring.end()), true, [](QWidget* c, FieldOptions& o) {
        // Only the two tax-code fields get upperTrim.
        o.upperTrim = c->objectName() == QLatin1String("txtCodFisc") || c->objectName() == QLatin1String("txtCodFiscMed");
    });

    // Buttons beside the fields, with their hints.
    struct Side { QString name; const char* hint; std::function<void()> run; };
    std::vector<Side> sides = {
        {QStringLiteral("btnLogo"), "Carica il logo dello Studio Medico.", [this] { btnLogoClick(); }},
        {QStringLiteral("impData"), "Inserisci la data corrente.", [this] { impDataClick(); }},
        {QStringLiteral("btnCodFisc"), "Controlla il codice fiscale.", [this] { btnCodFiscClick(); }},
        {QStringLiteral("btnCodFiscMed"), "Controlla il codice fiscale.", [this] { btnCodFiscMedClick(); }},
        {QStringLiteral("impPaziente"), "Importa i dati dall'Archivio Pazienti.", [this] { impPazienteClick(); }},
    };
    // Each row adds a drug picker and an analysis picker, so with the five buttons above there are
    // 19 in all. Each lambda captures its own k, so every button opens the lookup for its own row.
    for (int k = 1; k <= PrescrizioniRows; ++k) {
        sides.push_back({QStringLiteral("impFarmaci") + Num2(k), "Importa i dati dall'Archivio Farmaci.",
                         [this, k] { impFarmaciClick(k); }});
        sides.push_back({QStringLiteral("impEsami") + Num2(k), "Importa i dati dall'Archivio Analisi Cliniche.",
                         [this, k] { impEsamiClick(k); }});
    }
    // Each name must match a button made in buildFields. findChild looks them up by object name.
    for (const Side& s : sides) {
        auto* b = findChild<QPushButton*>(s.name);
        Hint(b, QString::fromUtf8(s.hint));
        connect(b, &QPushButton::clicked, this, s.run);
    }
}

// BindByName pairs each record field with the edit named "txt" plus that field. KeepOnNew keeps
// the seven practice-heading fields when a new card is started.
std::unique_ptr<TCardScheme> TfrmPrescrizioni::CreateScheme()
{
    auto s = std::make_unique<TCardScheme>(SchedaPrescrizioneLayout(), [this] { return YearFile(); }, PositionLabel());
    s->BindByName(this);
    s->ApplyMaxLengths();
    for (const auto& h : kHeading)
        s->KeepOnNew(field(h.field));

    // The save checks, in their order.
    auto required = [this, &s](const char* name, const char* message) {
        s->AddRequired(field(name), QString::fromUtf8(message));
    };
    // The required fields are checked in the order they are added here. The date-format check
    // comes next, then the register-year and number checks.
    required("StudioMedico", "Attenzione: per salvare la prescrizione è necessario indicare la denominazione dello Studio Medico.");
    required("NumFatt", "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della prescrizione.");
    required("Data", "Attenzione: per salvare la scheda è necessario indicare la data di emissione della prescrizione.");
    required("Tipologia", "Attenzione: per salvare la scheda è necessario indicare la tipologia di prescrizione.");
    required("Paziente", "Attenzione: per salvare la prescrizione è necessario indicare il nome del Paziente.");
    required("CodFisc", "Attenzione: per salvare la prescrizione è necessario indicare il codice fiscale del Paziente.");
    QLineEdit* txtData = field("Data");
    CardCheck date;
    // Checked at save time against the current text, so an empty or impossible date such as 31/02
    // fails with the message below.
    date.passes = [txtData] { return IsDate(txtData->text()); };
    date.message = QStringLiteral("Attenzione: la data indicata non esiste.") + QStringLiteral("\n\r\n\r") +
                   QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
    date.focus = txtData;
    s->AddCheck(date);
    // Adds the checks that keep the date within the register's year and the number apart from
    // other documents, using the shared tag.
    KeepDatesInRegisterYear(*s, this, txtData);
    KeepDocumentNumbersApart(*s, this, kTag);

    QLineEdit* txtTipologia = field("Tipologia");
    // After every New the focus goes to the type field, the first field a new prescription needs.
    s->afterNew = [txtTipologia] { txtTipologia->setFocus(Qt::OtherFocusReason); };
    return s;
}

void TfrmPrescrizioni::FormShow()
{
    // EnsureBuilt comes first, because the heading edits written below exist only once the card is
    // built.
    EnsureBuilt();
    {
        // The settings object lives only in this block. Release reports whether the settings could
        // be accessed; on failure an error message is shown and the window still opens.
        TSettings settings;
        for (const auto& h : kHeading)
            field(h.field)->setText(settings.Read(kHeadingSection, QLatin1String(h.key)));
        if (!settings.Release())
            MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    }
    // New runs after the heading is loaded; KeepOnNew stops it from clearing those values.
    Scheme().New();
    // Moves each cursor to the start, so long texts show their beginning.
    for (QLineEdit* e : std::as_const(m_edits))
        e->setCursorPosition(0);
}

void TfrmPrescrizioni::FormClose()
{
    // If the card was never built there are no heading edits, so the stored heading stays
    // untouched.
    if (ContentBuilt()) {
        TSettings settings;
        for (const auto& h : kHeading)
            settings.Write(kHeadingSection, QLatin1String(h.key), Trim(field(h.field)->text()));
        if (!settings.Release())
            MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    }
    ShowMainMenu();
}

void TfrmPrescrizioni::cmdNuovoClick()
{
    // Numbering settings, count, clear, number and date; the focus goes to the type.
    TCardScheme& s = Scheme();
    // Passes the record size and s.New() as the clearing step. The focus moves to the type only
    // when the call returns true.
    if (ProposeDocumentNumber(this, kTag, PrescrizioneRecordSize, [&s] { s.New(); }))
        field("Tipologia")->setFocus(Qt::OtherFocusReason);
}

void TfrmPrescrizioni::cmdTrovaClick()
{
    // The search dialog receives the tag through its lblMemory label before it is shown.
    RunModal<TfrmTrovaPrescrizioni>(this, [](TfrmTrovaPrescrizioni* dlg) {
        SetTextOf(dlg, QStringLiteral("lblMemory"), kTag);
    });
}

void TfrmPrescrizioni::cmdEsportaClick() { RunModal<TfrmExpPrescrizioni>(this); }

void TfrmPrescrizioni::cmdAnteprimaClick() { RunModal<TfrmAnteprimaPresc>(this); }

void TfrmPrescrizioni::cmdStampaClick() { RunModal<TfrmStampaPresc>(this); }

void TfrmPrescrizioni::cmdFileClick() { ShowAttachDialog(this, kTag); }

void TfrmPrescrizioni::cmdNumerazioneClick() { ShowNumberingDialog(this, kTag); }

void TfrmPrescrizioni::cmdGuidaClick() { ShowHelp(this, QStringLiteral("Emissione Prescrizioni.")); }

void TfrmPrescrizioni::btnLogoClick() { RunModal<TfrmLogo>(this); }

// Writes today's date, formatted by DateToStr, into the date field. The date checks still run at
// save time.
void TfrmPrescrizioni::impDataClick() { field("Data")->setText(DateToStr(Today())); }

void TfrmPrescrizioni::btnCodFiscClick() { OpenTaxCodeCheck(this, field("CodFisc")->text()); }

void TfrmPrescrizioni::btnCodFiscMedClick()
{
    OpenTaxCodeCheck(this, field("CodFiscMed")->text());
}

// The patient, drug and analysis lookups, told by the tag which row a pick fills.
void TfrmPrescrizioni::impPazienteClick() { OpenArchiveWindow(this, QStringLiteral("frmTrovaPazienti"), kTag); }

// Each row gets its own tag. For example, row 3 passes "presc03", so a drug picked in the lookup
// fills row 3.
void TfrmPrescrizioni::impFarmaciClick(int row)
{
    OpenArchiveWindow(this, QStringLiteral("frmTrovaFarmaci"), QStringLiteral("presc") + Num2(row));
}

void TfrmPrescrizioni::impEsamiClick(int row)
{
    // Same row tag as the drug lookup, so the analysis lookup fills the same row.
    OpenArchiveWindow(this, QStringLiteral("frmTrovaAnalisi"), QStringLiteral("presc") + Num2(row));
}
