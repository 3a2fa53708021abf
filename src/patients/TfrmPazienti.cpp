#include "patients/TfrmPazienti.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/Provinces.h"
#include "framework/HelpWindow.h"
#include "framework/WindowAccess.h"
#include "framework/TfrmAllegaCartella.h"
#include "checks/CheckDialogs.h"
#include "patients/PatientCardPrint.h"
#include "patients/PatientRecord.h"
#include "patients/TfrmAnteprimaDentale.h"
#include "patients/TfrmExpPazienti.h"
#include "patients/TfrmExpPrestazioni.h"
#include "patients/TfrmPrivacy.h"
#include "patients/TfrmStampaDentale.h"
#include "patients/TfrmStampaTerapia.h"
#include "patients/TfrmTrovaPazienti.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

TfrmPazienti* frmPazienti = nullptr;

namespace {

constexpr int kSections = 6;
constexpr int kPages = 6;
constexpr int kRowsPerPage = 16;

const char* const kPlainTitles[kSections] = {
    "INFORMAZIONI ANAGRAFICHE", "ANAMNESI MEDICA", "ANALISI CLINICHE",
    "PRESTAZIONI ESEGUITE",     "STORICO TERAPIE", "CARTELLA CLINICA",
};

struct MenuEntry { const char* entry; const char* twin; const char* caption; };
const MenuEntry kMenu[kSections] = {
    {"cmdAnagrafe", "tmpAnagrafe", "Anagrafica"},
    {"cmdAnamnesi", "tmpAnamnesi", "Anamnesi"},
    {"cmdDentale", "tmpDentale", "Analisi cliniche"},
    {"cmdPrestazioni", "tmpPrestazioni", "Prestazioni"},
    {"cmdTerapie", "tmpTerapie", "Terapie"},
    {"cmdLastre", "tmpLastre", "Cartella clinica"},
};

struct FieldRow { const char* field; const char* caption; };

// Section 1 in the order of the Enter ring (also the tab order).
const FieldRow kPersonal[] = {
    {"Cognome", "Cognome:"}, {"Nome", "Nome:"}, {"CodFisc", "Codice fiscale:"}, {"Sesso", "Sesso:"},
    {"DataNasc", "Data di nascita:"}, {"ComuneNasc", "Comune di nascita:"}, {"ProvNasc", "Prov."},
    {"Iva", "Partita IVA:"}, {"Indirizzo", "Via e numero civico:"}, {"Cap", "CAP:"},
    {"ComuneRes", "Comune di residenza:"}, {"ProvRes", "Prov."}, {"TelCasa", "Tel. casa:"},
    {"TelUff", "Tel. ufficio:"}, {"TelCel", "Tel. cellulare:"}, {"Fax", "Fax:"},
    {"Recapito", "Recapito preferenziale:"}, {"Email", "E-mail:"},
    {"Orari", "Giorni e orari preferiti per appuntamenti:"}, {"Iban", "IBAN:"},
    {"Intestatario", "Intestatario C/C:"}, {"Professione", "Professione:"},
    {"Carta", "Carta di credito n."}, {"ScadeCarta", "Scadenza:"}, {"Pagamento", "Modalità di pagamento:"},
    {"Medico", "Medico:"}, {"Tessera", "Tessera sanitaria n."}, {"Note", "Note:"},
    {"Privacy", "Titolare trattamento dati:"},
};

// Section 2 in the order of the Enter ring.
const FieldRow kHistory[] = {
    {"Peso", "Peso:"}, {"Altezza", "Altezza:"}, {"Gruppo", "Gruppo sanguigno:"}, {"Asl", "ASL:"},
    {"Disfunzioni", "Disfunzioni articolari:"}, {"Protesi", "Protesi:"},
    {"Handicap", "Handicap psicomotori:"}, {"Interventi", "Interventi subiti:"},
    {"Vaccinazioni", "Vaccinazioni:"}, {"Malattie", "Malattie infettive:"},
    {"Patologie", "Altre patologie:"}, {"Terapie", "Terapie seguite:"}, {"Farmaci", "Farmaci assunti:"},
    {"Allergie", "Allergie accertate:"}, {"Raccomandazioni", "Raccomandazioni mediche:"},
};

// The check buttons beside fields of section 1: field, button, hint.
struct SideButton { const char* field; const char* button; const char* caption; const char* hint; };
const SideButton kSideButtons[] = {
    {"CodFisc", "btnCodFisc", "\u2714", "Controlla il codice fiscale."},
    {"Iva", "btnIva", "\u2714", "Controlla il numero di partita IVA."},
    {"Iban", "btnIvaMan", "\u2714", "Controlla l'IBAN."},
    {"Carta", "btnCarta", "\u2714", "Controlla il numero di carta di credito."},
    {"Email", "btnEmail", "\u2709", "Invia una e-mail all'indirizzo indicato."},
};

struct Tool { const char* name; const char* caption; const char* hint; void (TfrmPazienti::*handler)(); };

QString pageText(int page) { return QStringLiteral("pag. %1 / %2").arg(page).arg(kPages); }

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    return l;
}

// A hidden memory label of the card (attachments), kept out of every layout.
QLabel* hiddenLabel(QWidget* parent, const QString& name) { return MemoryLabel(name, parent); }

// Opens a dialog on demand: created with the card as owner, prepared, shown modally, freed.
template <class T, class Prepare>
void runDialog(QWidget* owner, Prepare prepare)
{
    auto* dlg = new T(owner);
    prepare(dlg);
    dlg->ShowModalDialog();
    delete dlg;
}

void setChildText(QWidget* window, const QString& name, const QString& text)
{
    if (QWidget* w = window->findChild<QWidget*>(name))
        TCardScheme::SetControlText(w, text);
}

} // namespace

TfrmPazienti::TfrmPazienti(QWidget* owner) : TForm(QStringLiteral("TfrmPazienti"), owner)
{
    SetProgramLocale();
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Archivio Pazienti"));
    setWindowFlags(Qt::Window);
    SetMaximised(true);
    SetGradient(QColor(0x2F, 0x6D, 0xB5), Qt::white);

    auto* outer = new QGridLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setMinimumSize(995, 692);
    SetFill(panel, Qt::white);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    auto* main = new QVBoxLayout(panel);
    main->setContentsMargins(8, 8, 8, 8);

    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), panel);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    SetFill(panInfo, QColor(0x1F, 0x4E, 0x99));
    SetTextColour(panInfo, Qt::white);
    panInfo->setMargin(3);
    panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));

    auto* toolbar = new QWidget(panel);
    toolbar->setObjectName(QStringLiteral("panToolbar"));
    buildToolbar(toolbar);
    main->addWidget(toolbar);

    auto* middle = new QHBoxLayout();
    main->addLayout(middle, 1);
    middle->addWidget(buildMenu(panel));

    auto* sections = new QWidget(panel);
    sections->setObjectName(QStringLiteral("panSezioni"));
    sections->setFont(QFont(QStringLiteral("Verdana"), 12));
    auto* sectionsLayout = new QVBoxLayout(sections);
    sectionsLayout->setContentsMargins(0, 0, 0, 0);
    // The sections are built inside their final parent: moving hundreds of fields afterwards
    // would propagate fonts and palettes through all of them again.
    m_sectionsHost = sections;
    m_sectionsLayout = sectionsLayout;
    sectionsLayout->addWidget(buildPersonal());
    middle->addWidget(sections, 1);
    main->addWidget(panInfo);

    // The three attachments of the card, paths and descriptions.
    for (int i = 1; i <= PazientiAttachments; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        m_fields.insert(QStringLiteral("File") + n, hiddenLabel(panel, QStringLiteral("lblFile") + n));
        m_fields.insert(QStringLiteral("Desc") + n, hiddenLabel(panel, QStringLiteral("lblDesc") + n));
    }

    // Hover hints: the window and its panels (toolbar, menu, sections) clear the status line.
    ClearHintOnHover(this, panInfo);
    ClearHintOnHover(panel, panInfo);
    ClearHintOnHover(toolbar, panInfo);
    ClearHintOnHover(sections, panInfo);
    if (QWidget* menu = panel->findChild<QWidget*>(QStringLiteral("panMenu")))
        ClearHintOnHover(menu, panInfo);
}

void TfrmPazienti::ensureBuilt()
{
    // Sections 2 to 6 hold some four hundred fields; they are built the first time the card is
    // used (shown, or loaded by a pick), not at program start-up.
    if (m_built)
        return;
    m_built = true;
    for (QWidget* body : {buildHistory(), buildAnalyses(), buildServices(), buildTherapies(), buildFolder()})
        m_sectionsLayout->addWidget(body);

    // Enter in a field must never press a button of the window.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    for (QWidget* p : m_panels)
        ClearHintOnHover(p, panInfo);

    setupScheme();
    showSectionOnly(1, true);
    setPlainTitles();
}

TfrmPazienti::~TfrmPazienti()
{
    if (frmPazienti == this)
        frmPazienti = nullptr;
}

// ---------------------------------------------------------------- building

void TfrmPazienti::buildToolbar(QWidget* parent)
{
    auto* bar = new QHBoxLayout(parent);
    bar->setContentsMargins(0, 0, 0, 0);
    const Tool groups[][5] = {
        {{"cmdNuovo", "Nuovo", "Predisponi la schermata per l'inserimento di una nuova scheda.", &TfrmPazienti::cmdNuovoClick},
         {"cmdDuplica", "Duplica", "Predisponi la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.", &TfrmPazienti::cmdDuplicaClick},
         {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", &TfrmPazienti::cmdSalvaClick},
         {"cmdTrova", "Trova", "Trova una scheda in archivio.", &TfrmPazienti::cmdTrovaClick},
         {nullptr, nullptr, nullptr, nullptr}},
        {{"cmdFile", "Allega file", "Allega file alla scheda corrente.", &TfrmPazienti::cmdFileClick},
         {nullptr, nullptr, nullptr, nullptr}},
        {{"cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa della scheda corrente.", &TfrmPazienti::cmdAnteprimaClick},
         {"cmdStampa", "Stampa", "Stampa la scheda corrente.", &TfrmPazienti::cmdStampaClick},
         {nullptr, nullptr, nullptr, nullptr}},
        {{"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", &TfrmPazienti::cmdPrimoClick},
         {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio.", &TfrmPazienti::cmdIndietroClick},
         {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio.", &TfrmPazienti::cmdAvantiClick},
         {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.", &TfrmPazienti::cmdUltimoClick},
         {nullptr, nullptr, nullptr, nullptr}},
        {{"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.", &TfrmPazienti::cmdEsportaClick},
         {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", &TfrmPazienti::cmdGuidaClick},
         {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", &TfrmPazienti::cmdEsciClick},
         {nullptr, nullptr, nullptr, nullptr}},
    };
    for (int g = 0; g < 5; ++g) {
        if (g > 0) {
            auto* sep = new QFrame(parent);
            sep->setFrameShape(QFrame::VLine);
            bar->addWidget(sep);
        }
        for (const Tool& t : groups[g]) {
            if (!t.name)
                break;
            auto* b = new TToolButton(QLatin1String(t.name), QString::fromUtf8(t.caption), parent);
            SetHint(b, panInfo, QString::fromUtf8(t.hint));
            connect(b, &QToolButton::clicked, this, t.handler);
            bar->addWidget(b);
            if (g == 3 && QLatin1String(t.name) == QLatin1String("cmdIndietro")) {
                lblPosizione = new QLabel(parent);
                lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
                lblPosizione->setAlignment(Qt::AlignCenter);
                lblPosizione->setMinimumWidth(60);
                QFont f = lblPosizione->font();
                f.setBold(true);
                lblPosizione->setFont(f);
                bar->addWidget(lblPosizione);
            }
        }
    }
    bar->addStretch(1);
}

QWidget* TfrmPazienti::buildMenu(QWidget* parent)
{
    auto* menu = new QWidget(parent);
    menu->setObjectName(QStringLiteral("panMenu"));
    auto* lay = new QVBoxLayout(menu);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(QStringLiteral("Archivio Pazienti"), menu);
    picture->setObjectName(QStringLiteral("imgMenu"));
    picture->setAlignment(Qt::AlignCenter);
    lay->addWidget(picture);
    auto* line = new QLabel(QStringLiteral("Fare clic sulla sezione da visualizzare:"), menu);
    line->setWordWrap(true);
    lay->addWidget(line);
    for (int s = 0; s < kSections; ++s) {
        auto* entry = new TImage(QLatin1String(kMenu[s].entry), menu);
        entry->setText(QString::fromUtf8(kMenu[s].caption));
        entry->setMinimumHeight(34);
        SetFill(entry, QColor(0xDD, 0xE7, 0xF5));
        entry->setFrameShape(QFrame::Box);
        entry->setMargin(4);
        auto* twin = new TImage(QLatin1String(kMenu[s].twin), menu);
        twin->setText(QString::fromUtf8(kMenu[s].caption));
        twin->setMinimumHeight(34);
        SetBar(twin, QColor(0x1F, 0x4E, 0x99), Qt::white);
        twin->hide();
        const int section = s + 1;
        connect(entry, &TImage::clicked, this, [this, section] { ShowSection(section); });
        lay->addWidget(entry);
        lay->addWidget(twin);
        m_entries << entry;
        m_twins << twin;
    }
    lay->addStretch(1);
    menu->setFixedWidth(190);
    return menu;
}

QWidget* TfrmPazienti::sectionPanel(int section, QWidget** body)
{
    auto* panel = new QWidget(m_sectionsHost);
    panel->setObjectName(QStringLiteral("panSezione%1").arg(section, 2, 10, QLatin1Char('0')));
    panel->setVisible(section == 1);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QString::fromUtf8(kPlainTitles[section - 1]), panel);
    title->setObjectName(QStringLiteral("lblTitoloSez%1").arg(section, 2, 10, QLatin1Char('0')));
    SetBar(title, QColor(0x1F, 0x4E, 0x99), Qt::white);
    lay->addWidget(title);
    *body = new QWidget(panel);
    ClearHintOnHover(*body, panInfo);
    lay->addWidget(*body, 1);
    m_panels << panel;
    m_titles << title;
    return panel;
}

QLineEdit* TfrmPazienti::addEdit(QWidget* parent, const QString& field, Qt::Alignment align)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("txt") + field);
    e->setAlignment(align | Qt::AlignVCenter);
    m_fields.insert(field, e);
    return e;
}

QWidget* TfrmPazienti::buildPersonal()
{
    QWidget* body = nullptr;
    QWidget* panel = sectionPanel(1, &body);
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(4);
    const int perColumn = 15;
    int i = 0;
    QList<QWidget*> ring;
    for (const FieldRow& r : kPersonal) {
        const QString field = QLatin1String(r.field);
        const int row = i % perColumn;
        const int col = (i / perColumn) * 3;
        grid->addWidget(caption(body, QString::fromUtf8(r.caption)), row, col);
        QWidget* control;
        if (field == QLatin1String("ProvNasc") || field == QLatin1String("ProvRes")) {
            auto* cb = new QComboBox(body);
            cb->setObjectName(QStringLiteral("txt") + field);
            cb->setEditable(true);
            cb->setInsertPolicy(QComboBox::NoInsert);
            cb->setCompleter(nullptr); // the field holds what is typed, never a completion of it
            cb->addItems(ProvinceCodes());
            cb->setCurrentIndex(-1);
            cb->setFixedWidth(80);
            m_fields.insert(field, cb);
            control = cb;
            (field == QLatin1String("ProvNasc") ? txtProvNasc : txtProvRes) = cb;
        } else {
            const bool centred = field == QLatin1String("Sesso") || field == QLatin1String("DataNasc") ||
                                 field == QLatin1String("ScadeCarta");
            control = addEdit(body, field, centred ? Qt::AlignHCenter : Qt::AlignLeft);
        }
        grid->addWidget(control, row, col + 1);
        for (const SideButton& b : kSideButtons) {
            if (field != QLatin1String(b.field))
                continue;
            auto* img = new TImage(QLatin1String(b.button), body);
            img->setText(QString::fromUtf8(b.caption));
            img->setAlignment(Qt::AlignCenter);
            img->setFixedWidth(26);
            SetHint(img, panInfo, QString::fromUtf8(b.hint));
            grid->addWidget(img, row, col + 2);
        }
        ring << control;
        ++i;
    }
    auto* btnPrivacy = new QPushButton(QStringLiteral("Stampa Modulo Privacy"), body);
    btnPrivacy->setObjectName(QStringLiteral("btnPrivacy"));
    SetHint(btnPrivacy, panInfo,
            QStringLiteral("Stampa il modulo per il consenso al trattamento dei dati personali e sensibili."));
    grid->addWidget(btnPrivacy, perColumn, 4);
    grid->setRowStretch(perColumn + 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    txtCognome = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("Cognome")));
    txtNome = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("Nome")));
    txtPrivacy = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("Privacy")));

    // Highlight, Enter ring, key filters and the rules of single fields.
    for (int k = 0; k < ring.size(); ++k) {
        QWidget* control = ring[k];
        const QString field = control->objectName().mid(3);
        FieldOptions o;
        o.highlight = MakeHighlight(control, QStringLiteral("eff") + field);
        o.enterNext = ring[(k + 1) % ring.size()];
        if (field == QLatin1String("Iva") || field == QLatin1String("Carta"))
            o.keys = KeyFilter::Digits;
        if (field == QLatin1String("CodFisc") || field == QLatin1String("Iban"))
            o.upperTrim = true;
        if (auto* cb = qobject_cast<QComboBox*>(control)) {
            QLineEdit* line = cb->lineEdit();
            auto upper = [cb] {
                const QString u = Trim(UpperAZ(cb->currentText()));
                if (u != cb->currentText())
                    cb->setEditText(u);
            };
            connect(line, &QLineEdit::textEdited, cb, [upper](const QString&) { upper(); });
            o.onExit = upper;
        }
        if (field == QLatin1String("Email")) {
            auto* e = static_cast<QLineEdit*>(control);
            auto trim = [e] {
                const QString t = Trim(e->text());
                if (t != e->text()) {
                    const int pos = e->cursorPosition();
                    e->setText(t);
                    e->setCursorPosition(qMin(pos, int(t.size())));
                }
            };
            connect(e, &QLineEdit::textEdited, e, [trim](const QString&) { trim(); });
            o.onExit = trim;
        }
        SetupField(control, o);
    }
    connect(txtCognome, &QLineEdit::textChanged, this, &TfrmPazienti::updateTitles);
    connect(txtNome, &QLineEdit::textChanged, this, &TfrmPazienti::updateTitles);
    m_focusOf << txtCognome;
    return panel;
}

QWidget* TfrmPazienti::buildHistory()
{
    QWidget* body = nullptr;
    QWidget* panel = sectionPanel(2, &body);
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(4);
    QList<QWidget*> ring;
    int row = 0;
    for (const FieldRow& r : kHistory) {
        const QString field = QLatin1String(r.field);
        const bool centred = row < 3; // weight, height, blood group
        grid->addWidget(caption(body, QString::fromUtf8(r.caption)), row, 0);
        QLineEdit* e = addEdit(body, field, centred ? Qt::AlignHCenter : Qt::AlignLeft);
        if (row < 4)
            grid->addWidget(e, row, 1, Qt::AlignLeft);
        else
            grid->addWidget(e, row, 1);
        if (row < 4)
            e->setFixedWidth(260);
        ring << e;
        ++row;
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    for (int k = 0; k < ring.size(); ++k) {
        FieldOptions o;
        o.highlight = MakeHighlight(ring[k], QStringLiteral("eff") + ring[k]->objectName().mid(3));
        o.enterNext = ring[(k + 1) % ring.size()];
        SetupField(ring[k], o);
    }
    m_focusOf << ring.first();
    return panel;
}

QWidget* TfrmPazienti::buildAnalyses()
{
    QWidget* body = nullptr;
    QWidget* panel = sectionPanel(3, &body);
    auto* lay = new QVBoxLayout(body);
    auto* line = new QLabel(QStringLiteral("Utilizzare i campi di testo per annotare gli esiti delle analisi "
                                           "cliniche più importanti relative al Paziente."),
                            body);
    line->setWordWrap(true);
    lay->addWidget(line);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(3);
    lay->addLayout(grid);
    QList<QWidget*> ring;
    const int half = PazientiAnalysisRows / 2;
    for (int k = 1; k <= PazientiAnalysisRows; ++k) {
        const int row = (k - 1) % half;
        const int col = ((k - 1) / half) * 2;
        grid->addWidget(caption(body, QStringLiteral("%1.").arg(k)), row, col, Qt::AlignRight);
        QLineEdit* e = addEdit(body, RowField(QStringLiteral("Dente"), k));
        grid->addWidget(e, row, col + 1);
        ring << e;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout();
    lay->addLayout(buttons);
    lay->addStretch(1);
    buttons->addStretch(1);
    auto* prev = new QPushButton(QStringLiteral("Anteprima"), body);
    prev->setObjectName(QStringLiteral("btnAnteprimaDentale"));
    SetHint(prev, panInfo, QStringLiteral("Visualizza l'anteprima di stampa delle analisi cliniche del Paziente corrente."));
    connect(prev, &QPushButton::clicked, this, &TfrmPazienti::btnAnteprimaDentaleClick);
    auto* print = new QPushButton(QStringLiteral("Stampa"), body);
    print->setObjectName(QStringLiteral("btnStampaDentale"));
    SetHint(print, panInfo, QStringLiteral("Stampa le analisi cliniche del Paziente corrente."));
    connect(print, &QPushButton::clicked, this, &TfrmPazienti::btnStampaDentaleClick);
    buttons->addWidget(prev);
    buttons->addWidget(print);
    for (int k = 0; k < ring.size(); ++k) {
        FieldOptions o;
        o.enterNext = ring[(k + 1) % ring.size()];
        SetupField(ring[k], o);
    }
    m_focusOf << ring.first();
    return panel;
}

QWidget* TfrmPazienti::buildServices()
{
    QWidget* body = nullptr;
    QWidget* panel = sectionPanel(4, &body);
    auto* lay = new QVBoxLayout(body);
    for (int p = 1; p <= kPages; ++p) {
        auto* page = new QWidget(body);
        page->setObjectName(QStringLiteral("panPrestazioni%1").arg(p, 2, 10, QLatin1Char('0')));
        auto* grid = new QGridLayout(page);
        grid->setVerticalSpacing(2);
        grid->setContentsMargins(0, 0, 0, 0);
        const char* const heads[] = {"Data:", "Ora:", "Prestazione eseguita ed esito:", "Importo:"};
        for (int c = 0; c < 4; ++c)
            grid->addWidget(caption(page, QString::fromUtf8(heads[c])), 0, c);
        for (int r = 1; r <= kRowsPerPage; ++r) {
            const int k = (p - 1) * kRowsPerPage + r;
            QLineEdit* date = addEdit(page, RowField(QStringLiteral("DataPrest"), k), Qt::AlignHCenter);
            QLineEdit* time = addEdit(page, RowField(QStringLiteral("OraPrest"), k), Qt::AlignHCenter);
            QLineEdit* kind = addEdit(page, RowField(QStringLiteral("TipoPrest"), k));
            QLineEdit* amount = addEdit(page, RowField(QStringLiteral("ImpPrest"), k), Qt::AlignRight);
            date->setFixedWidth(120);
            time->setFixedWidth(70);
            amount->setFixedWidth(120);
            grid->addWidget(date, r, 0);
            grid->addWidget(time, r, 1);
            grid->addWidget(kind, r, 2);
            grid->addWidget(amount, r, 3);
        }
        grid->setColumnStretch(2, 1);
        auto* ps = new QLabel(QStringLiteral("P.S. Indicare la data di ogni prestazione nel formato GG/MM/AAAA "
                                             "e l'ora nel formato HH:MM."),
                              page);
        grid->addWidget(ps, kRowsPerPage + 1, 0, 1, 4);
        lay->addWidget(page);
        m_pages << page;
    }
    m_focusOf << m_fields.value(QStringLiteral("DataPrest01"));

    auto* nav = new QHBoxLayout();
    lay->addLayout(nav);
    lay->addStretch(1);
    auto* back = new QPushButton(QStringLiteral("<<  Indietro"), body);
    back->setObjectName(QStringLiteral("btnIndietroPrest"));
    back->setFocusPolicy(Qt::NoFocus);
    connect(back, &QPushButton::clicked, this, &TfrmPazienti::btnIndietroPrestClick);
    lblPagPrest = new QLabel(pageText(1), body);
    lblPagPrest->setObjectName(QStringLiteral("lblPagPrest"));
    lblPagPrest->setAlignment(Qt::AlignCenter);
    auto* forward = new QPushButton(QStringLiteral("Avanti  >>"), body);
    forward->setObjectName(QStringLiteral("btnAvantiPrest"));
    forward->setFocusPolicy(Qt::NoFocus);
    connect(forward, &QPushButton::clicked, this, &TfrmPazienti::btnAvantiPrestClick);
    auto* exportButton = new QPushButton(QStringLiteral("Esporta"), body);
    exportButton->setObjectName(QStringLiteral("btnEsportaPrest"));
    SetHint(exportButton, panInfo,
            QStringLiteral("Esporta in un foglio di Excel l'elenco delle prestazioni eseguite a favore del Paziente."));
    connect(exportButton, &QPushButton::clicked, this, &TfrmPazienti::btnEsportaPrestClick);
    nav->addWidget(back);
    nav->addWidget(lblPagPrest);
    nav->addWidget(forward);
    nav->addStretch(1);
    nav->addWidget(exportButton);
    return panel;
}

QWidget* TfrmPazienti::buildTherapies()
{
    QWidget* body = nullptr;
    QWidget* panel = sectionPanel(5, &body);
    auto* lay = new QVBoxLayout(body);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(2);
    lay->addLayout(grid);
    const char* const heads[] = {"Data inizio:", "Data fine:", "Terapia:", "Costo:"};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(caption(body, QString::fromUtf8(heads[c])), 0, c);
    for (int k = 1; k <= PazientiTherapyRows; ++k) {
        QLineEdit* start = addEdit(body, RowField(QStringLiteral("InizioTerap"), k), Qt::AlignHCenter);
        QLineEdit* end = addEdit(body, RowField(QStringLiteral("FineTerap"), k), Qt::AlignHCenter);
        QLineEdit* therapy = addEdit(body, RowField(QStringLiteral("Terapia"), k));
        QLineEdit* cost = addEdit(body, RowField(QStringLiteral("Costo"), k), Qt::AlignRight);
        start->setFixedWidth(120);
        end->setFixedWidth(120);
        cost->setFixedWidth(120);
        grid->addWidget(start, k, 0);
        grid->addWidget(end, k, 1);
        grid->addWidget(therapy, k, 2);
        grid->addWidget(cost, k, 3);
    }
    grid->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout();
    lay->addLayout(buttons);
    lay->addStretch(1);
    buttons->addStretch(1);
    auto* print = new QPushButton(QStringLiteral("Stampa"), body);
    print->setObjectName(QStringLiteral("btnStampaTerapie"));
    SetHint(print, panInfo, QStringLiteral("Stampa lo storico delle terapie del Paziente corrente."));
    connect(print, &QPushButton::clicked, this, &TfrmPazienti::btnStampaTerapieClick);
    buttons->addWidget(print);
    m_focusOf << m_fields.value(QStringLiteral("InizioTerap01"));
    return panel;
}

QWidget* TfrmPazienti::buildFolder()
{
    QWidget* body = nullptr;
    QWidget* panel = sectionPanel(6, &body);
    auto* lay = new QVBoxLayout(body);
    const char* const lines[] = {
        "A ogni scheda può essere abbinata una cartella nella quale conservare le immagini digitalizzate "
        "di lastre, ecografie o qualsiasi altro documento relativo al Paziente.",
        "Per aprire la cartella abbinata al Paziente corrente premere il pulsante sottostante: "
        "sarà possibile copiarvi o trascinarvi i file desiderati.",
        "La cartella si trova all'interno della cartella di installazione del programma.",
        "Copiando la cartella di installazione su un disco esterno o su una chiavetta USB si ottiene "
        "una copia di sicurezza del programma completa di tutti i dati.",
    };
    for (const char* l : lines) {
        auto* label = new QLabel(QString::fromUtf8(l), body);
        label->setWordWrap(true);
        lay->addWidget(label);
    }
    auto* row = new QHBoxLayout();
    lay->addLayout(row);
    lay->addStretch(1);
    auto* ico = new TImage(QStringLiteral("icoCartella"), body);
    ico->setText(QStringLiteral("\U0001F4C1"));
    ico->setAlignment(Qt::AlignCenter);
    ico->setMinimumSize(48, 48);
    SetHint(ico, panInfo, QStringLiteral("Apri cartella abbinata al Paziente."));
    connect(ico, &TImage::clicked, this, &TfrmPazienti::btnCartellaClick);
    auto* open = new QPushButton(QStringLiteral("Apri cartella"), body);
    open->setObjectName(QStringLiteral("btnCartella"));
    SetHint(open, panInfo, QStringLiteral("Apri la cartella abbinata al Paziente per aggiungere o rimuovere documenti."));
    connect(open, &QPushButton::clicked, this, &TfrmPazienti::btnCartellaClick);
    row->addWidget(ico);
    row->addWidget(open);
    row->addStretch(1);
    m_focusOf << open;
    return panel;
}

// ---------------------------------------------------------------- card scheme

void TfrmPazienti::setupScheme()
{
    m_scheme = std::make_unique<TCardScheme>(SchedaPazienteLayout(), [] { return PazientiFile(); }, lblPosizione);
    const RecordLayout& layout = SchedaPazienteLayout();
    for (int i = 0; i < layout.FieldCount(); ++i) {
        const QString field = layout.Field(i).name;
        m_scheme->Bind(field, m_fields.value(field));
    }
    m_scheme->ApplyMaxLengths();

    m_scheme->KeepOnNew(txtPrivacy);
    for (int k = 1; k <= PazientiTherapyRows; ++k)
        m_scheme->SetNewValue(m_fields.value(RowField(QStringLiteral("Costo"), k)), QStringLiteral("0,00"));
    for (int k = 1; k <= PazientiServiceRows; ++k) {
        m_scheme->SetNewValue(m_fields.value(RowField(QStringLiteral("ImpPrest"), k)), QStringLiteral("0,00"));
        for (const char* column : {"DataPrest", "OraPrest", "TipoPrest"})
            m_scheme->ClearOnDuplicate(m_fields.value(RowField(QLatin1String(column), k)));
        m_scheme->ClearOnDuplicate(m_fields.value(RowField(QStringLiteral("ImpPrest"), k)), QStringLiteral("0,00"));
    }

    m_scheme->AddRequired(txtCognome,
                          QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Paziente."),
                          [this] { showSectionOnly(1, true); });

    // A refused field is shown in its section (and page of services) before it gets the focus.
    m_scheme->showControl = [this](QWidget* control) {
        for (int s = 0; s < kSections; ++s)
            if (m_panels[s]->isAncestorOf(control))
                showSectionOnly(s + 1, true);
        for (int p = 0; p < kPages; ++p)
            if (m_pages[p]->isAncestorOf(control))
                showPage(p + 1);
    };
    m_scheme->afterNew = [this] {
        showSectionOnly(1, true);
        setPlainTitles();
        txtCognome->setFocus(Qt::OtherFocusReason);
    };
    m_scheme->afterDuplicate = [this] {
        showSectionOnly(1, false);
        txtCognome->setFocus(Qt::OtherFocusReason);
    };

    // The buttons beside the fields of section 1.
    const struct { const char* name; void (TfrmPazienti::*handler)(); } side[] = {
        {"btnCodFisc", &TfrmPazienti::btnCodFiscClick}, {"btnIva", &TfrmPazienti::btnIvaClick},
        {"btnIvaMan", &TfrmPazienti::btnIvaManClick},   {"btnCarta", &TfrmPazienti::btnCartaClick},
        {"btnEmail", &TfrmPazienti::btnEmailClick},
    };
    for (const auto& s : side)
        if (auto* img = findChild<TImage*>(QLatin1String(s.name)))
            connect(img, &TImage::clicked, this, s.handler);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("btnPrivacy")))
        connect(b, &QPushButton::clicked, this, &TfrmPazienti::btnPrivacyClick);
}

bool TfrmPazienti::LoadRecordAt(qint64 position)
{
    ensureBuilt();
    return m_scheme->LoadRecordAt(position);
}

TCardScheme& TfrmPazienti::Scheme()
{
    ensureBuilt();
    return *m_scheme;
}

void TfrmPazienti::subNuovoRecord() { m_scheme->New(); }

void TfrmPazienti::cmdNuovoClick() { subNuovoRecord(); }
void TfrmPazienti::cmdDuplicaClick() { m_scheme->Duplicate(); }
void TfrmPazienti::cmdSalvaClick() { m_scheme->Save(); }
void TfrmPazienti::cmdPrimoClick() { m_scheme->First(); }
void TfrmPazienti::cmdIndietroClick() { m_scheme->Previous(); }
void TfrmPazienti::cmdAvantiClick() { m_scheme->Next(); }
void TfrmPazienti::cmdUltimoClick() { m_scheme->Last(); }

// ---------------------------------------------------------------- sections and pages

void TfrmPazienti::showSectionOnly(int section, bool firstPage)
{
    for (int s = 0; s < kSections; ++s) {
        const bool current = s == section - 1;
        m_entries[s]->setVisible(!current);
        m_twins[s]->setVisible(current);
        m_panels[s]->setVisible(current);
    }
    if (firstPage)
        showPage(1);
}

void TfrmPazienti::ShowSection(int section)
{
    ensureBuilt();
    if (section < 1 || section > kSections)
        return;
    showSectionOnly(section, section == 4);
    m_focusOf[section - 1]->setFocus(Qt::OtherFocusReason);
}

void TfrmPazienti::showPage(int page)
{
    for (int p = 0; p < kPages; ++p)
        m_pages[p]->setVisible(p == page - 1);
    lblPagPrest->setText(pageText(page));
}

int TfrmPazienti::currentPage() const
{
    const QString text = Trim(lblPagPrest->text());
    for (int p = 1; p <= kPages; ++p)
        if (text == pageText(p))
            return p;
    return 0;
}

void TfrmPazienti::btnAvantiPrestClick()
{
    const int page = currentPage();
    if (page >= 1 && page < kPages)
        showPage(page + 1);
}

void TfrmPazienti::btnIndietroPrestClick()
{
    const int page = currentPage();
    if (page > 1)
        showPage(page - 1);
}

void TfrmPazienti::setPlainTitles()
{
    for (int s = 0; s < m_titles.size(); ++s)
        m_titles[s]->setText(QString::fromUtf8(kPlainTitles[s]));
}

void TfrmPazienti::updateTitles()
{
    const QString who = QStringLiteral(" - ") + Trim(txtCognome->text()) + QLatin1Char(' ') + Trim(txtNome->text());
    for (int s = 0; s < m_titles.size(); ++s)
        m_titles[s]->setText(QString::fromUtf8(kPlainTitles[s]) + who);
}

// ---------------------------------------------------------------- show and close

void TfrmPazienti::FormShow()
{
    ensureBuilt();
    {
        TSettings settings;
        txtPrivacy->setText(settings.Read(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare")));
        if (!settings.Release())
            MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    }
    subNuovoRecord();
}

void TfrmPazienti::FormClose()
{
    {
        TSettings settings;
        settings.Write(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"), Trim(txtPrivacy->text()));
        if (!settings.Release())
            MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    }
    ShowMainMenu();
}

void TfrmPazienti::cmdEsciClick() { close(); }

// ---------------------------------------------------------------- other windows

void TfrmPazienti::cmdTrovaClick()
{
    runDialog<TfrmTrovaPazienti>(this, [](TfrmTrovaPazienti* dlg) {
        setChildText(dlg, QStringLiteral("lblMemory"), QStringLiteral("pazienti"));
    });
}

void TfrmPazienti::cmdFileClick() { ShowAttachDialog(this, QStringLiteral("pazienti")); }

void TfrmPazienti::cmdAnteprimaClick() { PrintPatientCard(this, true); }
void TfrmPazienti::cmdStampaClick() { PrintPatientCard(this, false); }

void TfrmPazienti::cmdEsportaClick()
{
    runDialog<TfrmExpPazienti>(this, [](TfrmExpPazienti*) {});
}

void TfrmPazienti::cmdGuidaClick() { ShowHelp(this, QStringLiteral("Archivio Pazienti.")); }

void TfrmPazienti::btnCodFiscClick()
{
    OpenTaxCodeCheck(this, Trim(TCardScheme::ControlText(m_fields.value(QStringLiteral("CodFisc")))));
}

void TfrmPazienti::btnIvaClick()
{
    OpenVatCheck(this, Trim(TCardScheme::ControlText(m_fields.value(QStringLiteral("Iva")))));
}

void TfrmPazienti::btnIvaManClick()
{
    OpenIbanCheck(this, Trim(TCardScheme::ControlText(m_fields.value(QStringLiteral("Iban")))));
}

void TfrmPazienti::btnCartaClick()
{
    OpenCardCheck(this, Trim(TCardScheme::ControlText(m_fields.value(QStringLiteral("Carta")))));
}

void TfrmPazienti::btnEmailClick()
{
    TMisc::OpenMail(Trim(TCardScheme::ControlText(m_fields.value(QStringLiteral("Email")))));
}

void TfrmPazienti::btnPrivacyClick()
{
    runDialog<TfrmPrivacy>(this, [this](TfrmPrivacy* dlg) { dlg->FillFromCard(this); });
}

void TfrmPazienti::btnAnteprimaDentaleClick()
{
    runDialog<TfrmAnteprimaDentale>(this, [](TfrmAnteprimaDentale*) {});
}

void TfrmPazienti::btnStampaDentaleClick()
{
    runDialog<TfrmStampaDentale>(this, [](TfrmStampaDentale*) {});
}

void TfrmPazienti::btnStampaTerapieClick()
{
    runDialog<TfrmStampaTerapia>(this, [](TfrmStampaTerapia*) {});
}

void TfrmPazienti::btnEsportaPrestClick()
{
    runDialog<TfrmExpPrestazioni>(this, [](TfrmExpPrestazioni*) {});
}

void TfrmPazienti::btnCartellaClick()
{
    const QString number = m_scheme->Position();
    if (number.isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Paziente può avvenire soltanto "
                                  "dopo che la scheda è stata inserita in archivio."),
                   MsgType::Warning);
        return;
    }
    const QString path = ProgramFolder() + QStringLiteral("Paziente_") + number;
    QDir().mkpath(path); // an existing folder is left as it is; a failure is left to the opener
    TMisc::Open(QStringLiteral("\"") + path + QStringLiteral("\""));
}
