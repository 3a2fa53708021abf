/*
 * Builds the appointment window's frame and toolbar and handles the card panel's commands. The
 * constructor only sets the caption, the colours and the hidden lblFile label. buildFrame makes
 * the frame, the toolbar and the patient fields the lookup writes into; these are keyed in
 * m_fields by record field name, so text() and field() can find them. Most toolbar handlers open a
 * modal dialog through RunDialog, while the mail and print handlers read the card through text()
 * and the date and time combo boxes. FormClose returns to the start panel and hides the window, so
 * the same instance is shown again later.
 */
#include "appointments/TfrmScadenzario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/ListWindow.h"
#include "framework/WindowAccess.h"
#include "appointments/AppointmentPrint.h"
#include "appointments/AppointmentRecord.h"
#include "appointments/ScadenzarioParts.h"
#include "appointments/TfrmConfermati.h"
#include "appointments/TfrmDaConfermare.h"
#include "appointments/TfrmExpScadenzario.h"
#include "appointments/TfrmNonConfermati.h"
#include "appointments/TfrmTrovaScadenzario.h"
#include "checks/CheckDialogs.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "platform/Report.h"
#include "platform/Sound.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;
using namespace scadenzario;

// Global pointer to the window; the destructor clears it only while it still points at this
// instance.
TfrmScadenzario* frmScadenzario = nullptr;

TfrmScadenzario::TfrmScadenzario(QWidget* owner) : TCardWindow(QStringLiteral("TfrmScadenzario"), owner)
{
    SetCardWindow(Caption());
    SetGradient(theme::Chocolate, theme::Cornsilk);
    // Full path of the open year file, read by the lists, the search and the whole-year grid. The
    // rest of the window is built on first use.
    lblFile = MemoryLabel(QStringLiteral("lblFile"), this);
}

TfrmScadenzario::~TfrmScadenzario()
{
    // If another instance has been registered by then, it is left in place.
    if (frmScadenzario == this)
        frmScadenzario = nullptr;
}

void TfrmScadenzario::buildFrame()
{
    // A 960 by 600 frame, with the ready-for-a-new-card status text.
    BuildFrame(Caption(), QSize(960, 600), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    SetGradient(theme::Chocolate, theme::Cornsilk);
    // Entries are in toolbar order. Each empty entry is a separator between groups, and each
    // lambda routes the click to its handler. The toolbar's Guida reuses the start panel's help
    // handler.
    BuildToolbar({
        {"cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.", [this] { cmdNuovoClick(); }},
        {"cmdDuplica", "Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", [this] { cmdDuplicaClick(); }},
        {"cmdImporta", "Importa", "Importa i dati dall'Archivio Pazienti.", [this] { cmdImportaClick(); }},
        {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", [this] { cmdSalvaClick(); }},
        {"cmdTrova", "Trova", "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }},
        {"cmdStampa", "Stampa", "Stampa la scheda corrente.", [this] { cmdStampaClick(); }},
        {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.", [this] { cmdEsportaClick(); }},
        {},
        {"cmdDaConfermare", "Da conf.", "Visualizza l'elenco degli appuntamenti in attesa di conferma.", [this] { cmdDaConfermareClick(); }},
        {"cmdDaEffettuare", "Da eff.", "Visualizza il riepilogo delle prestazioni da effettuare, sia scadute che non.", [this] { cmdDaEffettuareClick(); }},
        {"cmdEffettuate", "Effett.", "Visualizza il riepilogo storico delle prestazioni effettuate.", [this] { cmdEffettuateClick(); }},
        {},
        {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", [this] { imgGuidaClick(); }},
        {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", [this] { cmdEsciClick(); }},
        {},
        {"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", [this] { cmdPrimoClick(); }},
        {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio.", [this] { cmdIndietroClick(); }},
        {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio.", [this] { cmdAvantiClick(); }},
        {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.", [this] { cmdUltimoClick(); }},
    }, "cmdIndietro");
    // The fields the patient lookup writes into, made before the rest of the card, which is built
    // around them.
    for (const char* name : {"Conducente", "CodFisc", "Recapito", "Veicolo", "Marca", "Modello", "Colore",
                             "Alimentazione", "Targa"}) {
        // Each field is a hidden line edit. Its object name is "txt" plus the field, e.g.
        // txtTarga, and it is stored in m_fields under the bare name, Targa. Its length is capped
        // by the room the appointment card layout gives that field.
        auto* e = new QLineEdit(Container());
        e->setObjectName(QStringLiteral("txt") + QLatin1String(name));
        e->setMaxLength(SchedaAppuntamentoLayout().Room(QLatin1String(name)));
        e->hide();
        m_fields.insert(QLatin1String(name), e);
    }
}

void TfrmScadenzario::FormClose()
{
    // Back to the start panel and its plain caption, so the next showing starts from the year
    // choice. The alert sound is stopped in case it is still playing.
    showStart();
    TSound::Stop();
    ShowMainMenu();
    // Hidden, not destroyed: the window and its built panels are kept for the next showing.
    hide();
}

// ---------------------------------------------------------------- card handlers

void TfrmScadenzario::subNuovoRecord() { Scheme().New(); }

// Both the toolbar's Nuovo and the start panel's Apri end in the scheme's New, through
// subNuovoRecord.
void TfrmScadenzario::cmdNuovoClick() { subNuovoRecord(); }

void TfrmScadenzario::cmdImportaClick()
{
    // The patient lookup of the patient archive, told by the tag where the pick goes.
    OpenArchiveWindow(this, QStringLiteral("frmTrovaPazienti"), QStringLiteral("scadenzario"));
}

void TfrmScadenzario::cmdTrovaClick()
{
    // The search is told through its lblMemory text which archive to search; the dialog is freed
    // when it closes.
    RunDialog<TfrmTrovaScadenzario>(this, [](TfrmTrovaScadenzario* d) {
        d->lblMemory->setText(QStringLiteral("Scadenzario"));
    });
}

// Each list opens as a fresh modal dialog. The names do not follow the buttons: Da eff. opens
// TfrmConfermati and Effett. opens TfrmNonConfermati.
void TfrmScadenzario::cmdDaConfermareClick() { RunDialog<TfrmDaConfermare>(this); }
void TfrmScadenzario::cmdDaEffettuareClick() { RunDialog<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { RunDialog<TfrmNonConfermati>(this); }
void TfrmScadenzario::cmdEsportaClick() { RunDialog<TfrmExpScadenzario>(this); }

// The tax code check receives the trimmed CodFisc text.
void TfrmScadenzario::btnCodFiscClick() { OpenTaxCodeCheck(this, Trim(text(QStringLiteral("CodFisc")))); }

// An unknown name gives a null control from m_fields.value, which is passed as is to TextOf.
QString TfrmScadenzario::text(const QString& name) const { return TextOf(m_fields.value(name)); }

void TfrmScadenzario::cmdEmailClick()
{
    // The reminder address is taken from the Veicolo field.
    const QString address = Trim(text(QStringLiteral("Veicolo")));
    if (address.isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: per inviare il messaggio di promemoria dell'appuntamento al Paziente "
                                  "è necessario indicare l'indirizzo di posta elettronica."),
                   MsgType::Warning);
        // field() is not null here, because buildFrame registers both Veicolo and Conducente.
        field(QStringLiteral("Veicolo"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The name is checked after the address, and only the first missing one is reported and
    // focused.
    if (Trim(text(QStringLiteral("Conducente"))).isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: per inviare il messaggio di promemoria dell'appuntamento è "
                                  "necessario indicare il nome del Paziente."),
                   MsgType::Warning);
        field(QStringLiteral("Conducente"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Every part of the link is percent-encoded: the address cannot add recipients or parameters.
    TMisc::OpenMail(address, ReminderSubject(),
                    ReminderBody(txtGiorno->currentText(), txtMese->currentText(), lblAnno->text(),
                                 txtOreApp->currentText(), txtMinutiApp->currentText()));
}

void TfrmScadenzario::cmdStampaClick()
{
    // The report is built once, on the first print, and reused; only its values are filled in
    // again on each print.
    if (!m_report) {
        m_report = std::make_unique<TReport>();
        m_report->setObjectName(QStringLiteral("repScheda"));
        BuildSchedaAppuntamentoReport(*m_report);
    }
    auto flag = [this](const char* name) {
        // A checkbox missing under that name counts as unchecked.
        auto* c = findChild<QCheckBox*>(QLatin1String(name));
        return FlagText(c && c->isChecked());
    };
    // The values are positional. First comes the date, joined from day, month and the open year
    // with spaces. Then the time as hours, colon, minutes (9 and 30 give "9:30"). Then the card
    // fields in a fixed order, and last the two flags.
    const QStringList values = {
        Trim(txtGiorno->currentText()) + QLatin1Char(' ') + Trim(txtMese->currentText()) + QLatin1Char(' ') +
            Trim(lblAnno->text()),
        Trim(txtOreApp->currentText()) + QLatin1Char(':') + Trim(txtMinutiApp->currentText()),
        text(QStringLiteral("Avviso")), text(QStringLiteral("Conducente")), text(QStringLiteral("CodFisc")),
        text(QStringLiteral("Recapito")), text(QStringLiteral("Veicolo")), text(QStringLiteral("Marca")),
        text(QStringLiteral("Modello")), text(QStringLiteral("Colore")), text(QStringLiteral("Alimentazione")),
        text(QStringLiteral("Targa")), text(QStringLiteral("Manutenzione")), text(QStringLiteral("Dettagli")),
        text(QStringLiteral("Officina")), text(QStringLiteral("Costo")), text(QStringLiteral("Contatto")),
        text(QStringLiteral("Note")), flag("chkDaConfermare"), flag("chkEffettuata"),
    };
    // Now() stamps the moment of printing on the report.
    FillSchedaAppuntamentoReport(*m_report, values, Now());
    m_report->Prepare();
    m_report->Print(this);
}
