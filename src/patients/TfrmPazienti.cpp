/*
 * The patient card window: a six-section form bound field by field to the patient archive record.
 * The card is built lazily. BuildCard builds the frame with section 1 and then sections 2 to 6,
 * and CardBuilt shows section 1. CreateScheme binds each record field to the control stored under
 * the same name in m_fields and sets the rules for new, duplicated and saved cards. The services
 * section is split into pages, and the current page number is read back from its caption. The
 * privacy controller name is kept in the settings, read on show and written on close.
 */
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

#include "framework/Pictures.h"
#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/Provinces.h"
#include "framework/Theme.h"
#include "framework/HelpWindow.h"
#include "framework/WindowAccess.h"
#include "framework/TfrmAllegaCartella.h"
#include "checks/CheckDialogs.h"
#include "patients/PatientCardSections.h"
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

using namespace varnholt;

TfrmPazienti* frmPazienti = nullptr;

using namespace patientcard;

namespace {

// Must equal the entries of kSectionMenu and the section bodies added to the layout; sections are
// numbered from 1 in that order.
constexpr int kSections = 6;

// Section 4 here is the services section, the one ShowSection opens on its first page.
const std::vector<CardSection> kSectionMenu = {
    {"cmdAnagrafe", "tmpAnagrafe", "Anagrafica", "INFORMAZIONI ANAGRAFICHE"},
    {"cmdAnamnesi", "tmpAnamnesi", "Anamnesi", "ANAMNESI MEDICA"},
    {"cmdDentale", "tmpDentale", "Analisi cliniche", "ANALISI CLINICHE"},
    {"cmdPrestazioni", "tmpPrestazioni", "Prestazioni", "PRESTAZIONI ESEGUITE"},
    {"cmdTerapie", "tmpTerapie", "Terapie", "STORICO TERAPIE"},
    {"cmdLastre", "tmpLastre", "Cartella clinica", "CARTELLA CLINICA"},
};


// A hidden memory label of the card (attachments), kept out of every layout.
QLabel* hiddenLabel(QWidget* parent, const QString& name) { return MemoryLabel(name, parent); }

// Does nothing when the window has no child of that name.
void setChildText(QWidget* window, const QString& name, const QString& text)
{
    if (QWidget* w = window->findChild<QWidget*>(name))
        SetTextOf(w, text);
}

} // namespace

TfrmPazienti::TfrmPazienti(QWidget* owner) : TCardWindow(QStringLiteral("TfrmPazienti"), owner)
{
    // The whole card is built on first use (shown, or a control reached by name).
    SetCardWindow(QStringLiteral(" Varnholt 3.0 - Archivio Pazienti"));
}

void TfrmPazienti::buildFrame()
{
    BuildFrame(QStringLiteral(" Varnholt 3.0 - Archivio Pazienti"), theme::CardPanel,
               QStringLiteral("Pronto per archiviare una nuova scheda..."));
    BuildToolbar(
        {
            {"cmdNuovo", "Nuovo", "Predisponi la schermata per l'inserimento di una nuova scheda.", [this] { cmdNuovoClick(); }},
            {"cmdDuplica", "Duplica", "Predisponi la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.", [this] { cmdDuplicaClick(); }},
            {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", [this] { cmdSalvaClick(); }},
            {"cmdTrova", "Trova", "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }},
            {},
            {"cmdFile", "Allega file", "Allega file alla scheda corrente.", [this] { cmdFileClick(); }},
            {},
            {"cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa della scheda corrente.", [this] { cmdAnteprimaClick(); }},
            {"cmdStampa", "Stampa", "Stampa la scheda corrente.", [this] { cmdStampaClick(); }},
            {},
            {"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", [this] { cmdPrimoClick(); }},
            {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio.", [this] { cmdIndietroClick(); }},
            {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio.", [this] { cmdAvantiClick(); }},
            {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.", [this] { cmdUltimoClick(); }},
            {},
            {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.", [this] { cmdEsportaClick(); }},
            {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", [this] { cmdGuidaClick(); }},
            {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", [this] { cmdEsciClick(); }},
        },
        "cmdIndietro");

    Middle()->addWidget(BuildSectionMenu(Container(), QStringLiteral("Archivio Pazienti"),
                                         QStringLiteral("Fare clic sulla sezione da visualizzare:"), kSectionMenu));

    auto* sections = new QWidget(Container());
    sections->setObjectName(QStringLiteral("panSezioni"));
    sections->setFont(theme::CardFieldFont());
    auto* sectionsLayout = new QVBoxLayout(sections);
    sectionsLayout->setContentsMargins(0, 0, 0, 0);
    // The sections are built inside their final parent: moving hundreds of fields afterwards
    // would propagate fonts and palettes through all of them again.
    m_sectionsHost = sections;
    // Kept so BuildCard can add sections 2 to 6 to the same layout after section 1.
    m_sectionsLayout = sectionsLayout;
    sectionsLayout->addWidget(buildPersonal());
    Middle()->addWidget(sections, 1);

    // The three attachments of the card, paths and descriptions.
    for (int i = 1; i <= PazientiAttachments; ++i) {
        // Two-digit row suffix, so attachment 1 becomes "01" and its fields "File01" and "Desc01".
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // The attachments have no visible controls; hidden labels stand in m_fields so the scheme
        // can still bind the File and Desc fields.
        m_fields.insert(QStringLiteral("File") + n, hiddenLabel(Container(), QStringLiteral("lblFile") + n));
        m_fields.insert(QStringLiteral("Desc") + n, hiddenLabel(Container(), QStringLiteral("lblDesc") + n));
    }
    ClearHints(sections);
}

void TfrmPazienti::BuildCard()
{
    // The card is built the first time it is used (shown, or loaded by a pick), not at program
    // start-up: the frame with section 1, then sections 2 to 6 with some four hundred fields.
    buildFrame();
    // The order here sets the section numbers 2 to 6 that kSectionMenu, ShowSection and
    // showControl rely on.
    for (QWidget* body : {buildHistory(), buildAnalyses(), buildServices(), buildTherapies(), buildFolder()})
        m_sectionsLayout->addWidget(body);
}

void TfrmPazienti::CardBuilt()
{
    // Starts on section 1, with the services reset to page 1 and titles without a patient name.
    showSectionOnly(1, true);
    setPlainTitles();
}

TfrmPazienti::~TfrmPazienti()
{
    // Clears the global pointer only when it still refers to this window, so a pointer already set
    // to another window is left.
    if (frmPazienti == this)
        frmPazienti = nullptr;
}

// ---------------------------------------------------------------- card scheme

std::unique_ptr<TCardScheme> TfrmPazienti::CreateScheme()
{
    auto scheme = std::make_unique<TCardScheme>(SchedaPazienteLayout(), [] { return PazientiFile(); }, PositionLabel());
    const RecordLayout& layout = SchedaPazienteLayout();
    // Binds all 538 fields by their layout name, so each control must be stored in m_fields under
    // that name, e.g. the hidden label lblFile01 under File01.
    for (int i = 0; i < layout.FieldCount(); ++i) {
        const QString field = layout.Field(i).name;
        scheme->Bind(field, m_fields.value(field));
    }
    scheme->ApplyMaxLengths();

    // The privacy controller name survives New; FormShow relies on this when it fills the field
    // from the settings just before starting a new card.
    scheme->KeepOnNew(txtPrivacy);
    // Cost and service amounts start a new card as "0,00", with a comma as the decimal mark.
    for (int k = 1; k <= PazientiTherapyRows; ++k)
        scheme->SetNewValue(m_fields.value(RowField(QStringLiteral("Costo"), k)), QStringLiteral("0,00"));
    // On Duplicate, the service rows are emptied and their amounts reset to "0,00"; therapy rows
    // get no such rule.
    for (int k = 1; k <= PazientiServiceRows; ++k) {
        scheme->SetNewValue(m_fields.value(RowField(QStringLiteral("ImpPrest"), k)), QStringLiteral("0,00"));
        for (const char* column : {"DataPrest", "OraPrest", "TipoPrest"})
            scheme->ClearOnDuplicate(m_fields.value(RowField(QLatin1String(column), k)));
        scheme->ClearOnDuplicate(m_fields.value(RowField(QStringLiteral("ImpPrest"), k)), QStringLiteral("0,00"));
    }

    // A card without a surname is refused; the callback brings back section 1 on the first
    // services page.
    scheme->AddRequired(txtCognome,
                          QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Paziente."),
                          [this] { showSectionOnly(1, true); });

    // A refused field is shown in its section (and page of services) before it gets the focus.
    scheme->showControl = [this](QWidget* control) {
        // The control is found by ancestry: its section panel is shown, then, if it lies on a
        // services page, that page; a control outside the pages leaves the page as it was.
        for (int s = 0; s < kSections; ++s)
            if (SectionPanelAt(s + 1)->isAncestorOf(control))
                showSectionOnly(s + 1, true);
        for (int p = 0; p < kPages; ++p)
            if (m_pages[p]->isAncestorOf(control))
                showPage(p + 1);
    };
    scheme->afterNew = [this] {
        showSectionOnly(1, true);
        setPlainTitles();
        txtCognome->setFocus(Qt::OtherFocusReason);
    };
    // Unlike afterNew, this keeps the current services page and the titles.
    scheme->afterDuplicate = [this] {
        showSectionOnly(1, false);
        txtCognome->setFocus(Qt::OtherFocusReason);
    };

    // The buttons beside the fields of section 1.
    const struct { const char* name; void (TfrmPazienti::*handler)(); } side[] = {
        {"btnCodFisc", &TfrmPazienti::btnCodFiscClick}, {"btnIva", &TfrmPazienti::btnIvaClick},
        {"btnIvaMan", &TfrmPazienti::btnIvaManClick},   {"btnCarta", &TfrmPazienti::btnCartaClick},
        {"btnEmail", &TfrmPazienti::btnEmailClick},
    };
    // Looked up by name once the card exists; a button that is not found is skipped.
    for (const auto& s : side)
        if (auto* img = findChild<TImage*>(QLatin1String(s.name)))
            connect(img, &TImage::clicked, this, s.handler);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("btnPrivacy")))
        connect(b, &QPushButton::clicked, this, &TfrmPazienti::btnPrivacyClick);
    return scheme;
}

void TfrmPazienti::subNuovoRecord() { Scheme().New(); }

// ---------------------------------------------------------------- sections and pages

void TfrmPazienti::showSectionOnly(int section, bool firstPage)
{
    ShowSectionOnly(section);
    if (firstPage)
        showPage(1);
}

void TfrmPazienti::ShowSection(int section)
{
    EnsureBuilt();
    // Built first, so m_focusOf and the panels exist; numbers outside 1 to 6 then do nothing.
    if (section < 1 || section > kSections)
        return;
    // Only section 4 is reset to its first page; other sections leave the services page as it was.
    showSectionOnly(section, section == 4);
    // Each section has its own control to receive the focus, indexed from 0.
    m_focusOf[section - 1]->setFocus(Qt::OtherFocusReason);
}

void TfrmPazienti::showPage(int page)
{
    // Shows only the requested page; a number outside 1 to kPages hides all six pages, while the
    // caption still shows that number.
    for (int p = 0; p < kPages; ++p)
        m_pages[p]->setVisible(p == page - 1);
    lblPagPrest->setText(pageText(page));
}

int TfrmPazienti::currentPage() const
{
    // The page is read back from the caption text: "pag. 3 / 6" gives 3, and text matching no
    // caption gives 0.
    const QString text = Trim(lblPagPrest->text());
    for (int p = 1; p <= kPages; ++p)
        if (text == pageText(p))
            return p;
    return 0;
}

void TfrmPazienti::btnAvantiPrestClick()
{
    const int page = currentPage();
    // Does nothing on the last page or when the page is unknown (0).
    if (page >= 1 && page < kPages)
        showPage(page + 1);
}

void TfrmPazienti::btnIndietroPrestClick()
{
    const int page = currentPage();
    // Does nothing on page 1 or when the page is unknown.
    if (page > 1)
        showPage(page - 1);
}

void TfrmPazienti::setPlainTitles()
{
    // An empty suffix, so the titles show without the patient's name.
    SetSectionTitles(QString());
}

void TfrmPazienti::updateTitles()
{
    // The suffix is " - ", the trimmed surname, a space and the trimmed name; with both empty it
    // is " - " followed by one more space.
    const QString who = QStringLiteral(" - ") + Trim(txtCognome->text()) + QLatin1Char(' ') + Trim(txtNome->text());
    SetSectionTitles(who);
}

// ---------------------------------------------------------------- show and close

void TfrmPazienti::FormShow()
{
    EnsureBuilt();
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
    // A card never shown has no data controller of its own to keep.
    if (ContentBuilt()) {
        TSettings settings;
        settings.Write(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"), Trim(txtPrivacy->text()));
        if (!settings.Release())
            MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    }
    // The main menu is shown whether or not the card was built.
    ShowMainMenu();
}

// ---------------------------------------------------------------- other windows

void TfrmPazienti::cmdTrovaClick()
{
    RunModal<TfrmTrovaPazienti>(this, [](TfrmTrovaPazienti* dlg) {
        // RunModal passes the new dialog to this lambda, which writes "pazienti" into its
        // lblMemory label if it has one.
        setChildText(dlg, QStringLiteral("lblMemory"), QStringLiteral("pazienti"));
    });
}

void TfrmPazienti::cmdFileClick() { ShowAttachDialog(this, QStringLiteral("pazienti")); }

// One routine serves both buttons: true for the preview button, false for printing.
void TfrmPazienti::cmdAnteprimaClick() { PrintPatientCard(this, true); }
void TfrmPazienti::cmdStampaClick() { PrintPatientCard(this, false); }

void TfrmPazienti::cmdEsportaClick() { RunModal<TfrmExpPazienti>(this); }

void TfrmPazienti::cmdGuidaClick() { ShowHelp(this, QStringLiteral("Archivio Pazienti.")); }

void TfrmPazienti::btnCodFiscClick()
{
    // Each side button passes the trimmed text of its bound field control, looked up by field
    // name, to its check.
    OpenTaxCodeCheck(this, Trim(TextOf(m_fields.value(QStringLiteral("CodFisc")))));
}

void TfrmPazienti::btnIvaClick()
{
    OpenVatCheck(this, Trim(TextOf(m_fields.value(QStringLiteral("Iva")))));
}

void TfrmPazienti::btnIvaManClick()
{
    // Reads the Iban field.
    OpenIbanCheck(this, Trim(TextOf(m_fields.value(QStringLiteral("Iban")))));
}

void TfrmPazienti::btnCartaClick()
{
    OpenCardCheck(this, Trim(TextOf(m_fields.value(QStringLiteral("Carta")))));
}

void TfrmPazienti::btnEmailClick()
{
    TMisc::OpenMail(Trim(TextOf(m_fields.value(QStringLiteral("Email")))));
}

void TfrmPazienti::btnPrivacyClick()
{
    RunModal<TfrmPrivacy>(this, [this](TfrmPrivacy* dlg) { dlg->FillFromCard(this); });
}

void TfrmPazienti::btnAnteprimaDentaleClick() { RunModal<TfrmAnteprimaDentale>(this); }

void TfrmPazienti::btnStampaDentaleClick() { RunModal<TfrmStampaDentale>(this); }

void TfrmPazienti::btnStampaTerapieClick() { RunModal<TfrmStampaTerapia>(this); }

void TfrmPazienti::btnEsportaPrestClick() { RunModal<TfrmExpPrestazioni>(this); }

void TfrmPazienti::btnCartellaClick()
{
    const QString number = Scheme().Position();
    // An empty position gets the warning below and no folder.
    if (number.isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Paziente può avvenire soltanto "
                                  "dopo che la scheda è stata inserita in archivio."),
                   MsgType::Warning);
        return;
    }
    // For example, position "12" gives ProgramFolder() + "Paziente_12", with no separator added
    // here.
    const QString path = ProgramFolder() + QStringLiteral("Paziente_") + number;
    QDir().mkpath(path); // an existing folder is left as it is; a failure is told by the opener
    TMisc::OpenFolder(path);
}
