/*
 * Builds and runs the privacy consent dialog in three grouped blocks of edits: the practice, the
 * patient, and the controller with date and place. The order in which the controls are made also
 * sets the Enter ring. The practice's nine values are read from the settings section on each show
 * and written back when Chiudi closes the dialog, while FillFromCard copies the patient's values
 * from the card. btnRTFClick asks for confirmation, then writes DocumentPieces one by one into an
 * RTF file in the program folder. Typed values reach the document through RtfValue and the table
 * paragraphs through RtfFixed.
 */
#include "patients/TfrmPrivacy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/Provinces.h"
#include "framework/WindowAccess.h"
#include "formats/Rtf.h"
#include "patients/PatientCardPrint.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

using namespace varnholt;

TfrmPrivacy* frmPrivacy = nullptr;

namespace {

// Settings section shared by FormShow, which reads the practice's keys from it, and
// btnChiudiClick, which writes them back; both walk kPracticeKeys, so each key pairs with the same
// edit both ways.
const QString kSection = QStringLiteral("Modulo Privacy");

// The practice's keys in the order they are written, with their edits.
const struct { const char* key; const char* edit; } kPracticeKeys[] = {
    {"Studio Medico", "txtStudioDent"},
    {"Comune Sede", "txtCittaDent"},
    {"Provincia Sede", "txtProvDent"},
    {"Cap Sede", "txtCapDent"},
    {"Via Sede", "txtIndirizzoDent"},
    {"Codice Fiscale Studio", "txtCodFiscDent"},
    {"Partita Iva Studio", "txtIvaDent"},
    {"Recapiti Studio", "txtTelDent"},
    {"Luogo", "txtLuogo"},
};

// One row of a group: caption and edit, then optionally a second caption and edit beside them
// (a province edit has no caption of its own).
struct Row {
    // Caption placed in column 0 of the group's grid.
    const char* caption;
    // Edit beside the caption; when edit2 is null it spans columns 1 to 3.
    const char* edit;
    // Shown in column 2 only when edit2 is not a province edit; rows with a province give an empty
    // string here and the group never reads it.
    const char* caption2;
    // Null for a single-edit row; a name beginning with "txtProv" makes the group build a province
    // combo box across columns 2 and 3 instead of a caption and an edit.
    const char* edit2;
};

// Builds a run of n underscores; DocumentPieces uses 54 for the rule under the title and 31 for
// the signature line.
QString Underscores(int n) { return QString(n, QLatin1Char('_')); }

// The numbered sections of the notice: bold title, then the paragraph (plain Italian).
const struct { const char* title; const char* text; } kNoticeSections[] = {
    {"1. Finalità e modalità del trattamento cui sono destinati i dati.",
     "I dati vengono trattati in relazione alle esigenze contrattuali e ai conseguenti adempimenti "
     "degli obblighi legali e contrattuali che ne derivano, nonché per la gestione amministrativa "
     "del rapporto: tenuta della contabilità, fatturazione, gestione del credito e archiviazione. "
     "I dati sono conservati su supporti cartacei ed elettronici, con misure idonee a garantirne la "
     "sicurezza e la riservatezza, per tutta la durata del rapporto e, successivamente, per il tempo "
     "richiesto dagli obblighi di legge e fiscali."},
    {"2. Natura obbligatoria o facoltativa del conferimento e conseguenze al rifiuto del consenso.",
     "Il conferimento dei dati richiesti dalla legge e dal contratto è obbligatorio: il rifiuto di "
     "fornirli può rendere impossibile instaurare o proseguire il rapporto. Il conferimento degli "
     "altri dati è facoltativo; le conseguenze di un eventuale rifiuto sono valutate di volta in "
     "volta dallo Studio medico."},
    {"3. Soggetti che possono venire a conoscenza dei dati.",
     "I soggetti o le categorie di soggetti ai quali i dati personali possono essere comunicati sono: "
     "medici sostituti, laboratori di analisi, medici specialisti, farmacisti, aziende ospedaliere, "
     "case di cura private e consulenti fiscali, nonché i terzi che svolgono servizi per conto dello "
     "Studio medico sul territorio nazionale. I dati non saranno trasferiti all'estero né diffusi "
     "senza il consenso dell'interessato. Possono venire a conoscenza dei dati, in qualità di "
     "incaricati del trattamento, il personale dello Studio medico, tenuto al segreto professionale, "
     "i collaboratori esterni nominati dal Titolare e gli addetti alla manutenzione delle banche dati "
     "e della rete informatica."},
    {"4. Diritti di cui all'art. 7.",
     "Relativamente ai propri dati, gli interessati possono esercitare i diritti previsti dall'art. 7 "
     "del D.Lgs 196/2003 nei limiti ed alle condizioni previste dagli articoli 8, 9 e 10 del citato "
     "decreto legislativo."},
};

// The rights of the patient after the first one, numbered from 2.
const char* const kRights[] = {
    "Il Paziente ha diritto di ottenere l'indicazione: a) dell'origine dei dati personali; "
    "b) delle finalità e modalità del trattamento; c) della logica applicata in caso di trattamento "
    "effettuato con l'ausilio di strumenti elettronici; d) degli estremi identificativi del titolare "
    "e dei responsabili del trattamento; e) dei soggetti o delle categorie di soggetti ai quali i "
    "dati personali possono essere comunicati o che possono venirne a conoscenza in qualità di "
    "responsabili o incaricati.",
    "Il Paziente ha diritto di ottenere: a) l'aggiornamento, la rettificazione ovvero, quando vi ha "
    "interesse, l'integrazione dei dati; b) la cancellazione, la trasformazione in forma anonima o il "
    "blocco dei dati trattati in violazione di legge, compresi quelli di cui non è necessaria la "
    "conservazione in relazione agli scopi per i quali i dati sono stati raccolti o successivamente "
    "trattati; c) l'attestazione che le operazioni di cui alle lettere a) e b) sono state portate a "
    "conoscenza, anche per quanto riguarda il loro contenuto, di coloro ai quali i dati sono stati "
    "comunicati o diffusi, eccettuato il caso in cui tale adempimento si rivela impossibile o "
    "comporta un impiego di mezzi manifestamente sproporzionato rispetto al diritto tutelato.",
    "Il Paziente ha diritto di opporsi, in tutto o in parte: a) per motivi legittimi, al trattamento "
    "dei dati personali che lo riguardano, ancorché pertinenti allo scopo della raccolta; b) al "
    "trattamento dei dati personali che lo riguardano a fini di invio di materiale pubblicitario o di "
    "vendita diretta o per il compimento di ricerche di mercato o di comunicazione commerciale.",
};

// What the patient declares to have been told, numbered from 1.
const char* const kDeclaration[] = {
    "le finalità e le modalità del trattamento cui sono destinati i dati, connesse con le attività di "
    "prevenzione, diagnosi, cura e riabilitazione, svolte dal medico a tutela della mia salute;",
    "i soggetti o le categorie di soggetti ai quali i dati personali possono essere comunicati (medici "
    "sostituti, laboratorio analisi, medici specialisti, farmacisti, aziende ospedaliere, case di cura "
    "private e fiscalisti) o che possono venirne a conoscenza in qualità di incaricati;",
    "il diritto di accesso ai dati personali, la facoltà di chiederne l'aggiornamento, la rettifica, "
    "l'integrazione e la cancellazione nonché di oppormi all'invio di comunicazioni commerciali;",
    "il nome del titolare del trattamento dei dati personali domiciliato per la carica nella sede di "
    "questo Studio medico;",
    "la necessità di fornire i dati richiesti per poter ottenere l'erogazione di prestazioni mediche "
    "adeguate.",
};

} // namespace

// Only sets the window's title, flags and size; the controls are made in BuildContent, not here.
TfrmPrivacy::TfrmPrivacy(QWidget* owner) : TForm(QStringLiteral("TfrmPrivacy"), owner)
{
    setWindowTitle(QStringLiteral(" Esporta e stampa Modulo Privacy"));
    // With CustomizeWindowHint and only WindowTitleHint the frame shows a title bar without system
    // buttons, so together with the Esc handling in keyPressEvent the Chiudi button is the
    // dialog's own way to close, and that button saves the practice's keys.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFixedClientSize(553, 611);
}

// Every edit and province box joins m_ring in creation order, so all groups and rows must be built
// before the loop that links the Enter ring, which needs the final ring size to wrap.
void TfrmPrivacy::BuildContent()
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(10);
    auto* heading = new QLabel(QStringLiteral("CONSENSO AL TRATTAMENTO DEI DATI PERSONALI E SENSIBILI"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    lay->addWidget(heading);

    // These rows hold eight of the nine controls kPracticeKeys stores; the ninth, txtLuogo, is in
    // the last group.
    const Row practice[] = {
        {"Studio medico:", "txtStudioDent", nullptr, nullptr},
        {"Recapiti telefonici:", "txtTelDent", nullptr, nullptr},
        {"Partita IVA:", "txtIvaDent", "C.F.", "txtCodFiscDent"},
        {"Comune sede legale:", "txtCittaDent", "", "txtProvDent"},
        {"Via e numero civico:", "txtIndirizzoDent", "CAP:", "txtCapDent"},
    };
    // Every control of this group is filled by FillFromCard; txtPaziente joins the card's surname
    // and name, and txtCapRes takes the card's txtCap.
    const Row patient[] = {
        {"Cognome e nome Paziente:", "txtPaziente", nullptr, nullptr},
        {"Comune di nascita:", "txtComuneNasc", "", "txtProvNasc"},
        {"Data di nascita:", "txtDataNasc", "C.F.", "txtCodFisc"},
        {"Comune di residenza:", "txtComuneRes", "", "txtProvRes"},
        {"Via e numero civico:", "txtIndirizzo", "CAP:", "txtCapRes"},
        {"Tel.", "txtRecapito", nullptr, nullptr},
    };
    // txtPrivacy comes from the card, txtData from today's date in FillFromCard, and txtLuogo from
    // the settings in FormShow.
    const Row other[] = {
        {"Titolare Privacy:", "txtPrivacy", nullptr, nullptr},
        {"Data:", "txtData", "Luogo:", "txtLuogo"},
    };
    // Adds one group box with a four-column grid to the outer layout; the controls it creates
    // register themselves in m_fields and m_ring through addEdit or addProvince.
    auto group = [&](const QString& title, const Row* rows, int count) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(10, 8, 10, 8);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(8);
        // Spare width goes roughly three parts to the first edit column and two to the second,
        // while the caption columns do not stretch.
        grid->setColumnStretch(1, 3);
        grid->setColumnStretch(3, 2);
        for (int i = 0; i < count; ++i) {
            const Row& r = rows[i];
            grid->addWidget(new QLabel(QString::fromLatin1(r.caption), box), i, 0);
            QLineEdit* e = addEdit(box, QString::fromLatin1(r.edit));
            // A row without a second edit: its edit takes columns 1 to 3 and caption2 is not used.
            if (!r.edit2) {
                grid->addWidget(e, i, 1, 1, 3);
                continue;
            }
            grid->addWidget(e, i, 1);
            const QString second = QString::fromLatin1(r.edit2);
            // Province rows have no caption of their own: the combo box takes columns 2 and 3,
            // left-aligned at its fixed width, e.g. txtProvDent after txtCittaDent in column 1.
            if (second.startsWith(QLatin1String("txtProv"))) {
                grid->addWidget(addProvince(box, second), i, 2, 1, 2, Qt::AlignLeft);
            } else {
                // Otherwise caption2 goes to column 2 and the second edit to column 3, as "C.F."
                // and txtCodFiscDent after txtIvaDent.
                grid->addWidget(new QLabel(QString::fromLatin1(r.caption2), box), i, 2);
                grid->addWidget(addEdit(box, second), i, 3);
            }
        }
        lay->addWidget(box);
    };
    // The call order fixes both the on-screen order and m_ring: 8 practice controls, then 10 of
    // the patient, then 3, 21 in all.
    group(QStringLiteral("Dati dello Studio medico"), practice, int(std::size(practice)));
    group(QStringLiteral("Dati del Paziente"), patient, int(std::size(patient)));
    group(QStringLiteral("Titolare, data e luogo"), other, int(std::size(other)));
    // Both tax-code edits are passed to SetRoomFor with a sixteen-character sample text;
    // qobject_cast is needed because m_fields holds them as plain QWidget pointers.
    for (const char* name : {"txtCodFisc", "txtCodFiscDent"})
        SetRoomFor(qobject_cast<QLineEdit*>(m_fields.value(QLatin1String(name))), QStringLiteral("DLNNCL80A01H501X"));
    lay->addStretch();

    auto* buttons = new QHBoxLayout();
    btnRTF = new QPushButton(QStringLiteral("Crea file .RTF"), this);
    btnRTF->setObjectName(QStringLiteral("btnRTF"));
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // Neither button is made an auto-default button, so Enter is left to the field ring and does
    // not trigger Crea file .RTF or Chiudi.
    btnRTF->setAutoDefault(false);
    btnChiudi->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnRTF);
    buttons->addWidget(btnChiudi);
    lay->addLayout(buttons);

    // Input rules, highlights and the Enter ring (Enter in the last edit returns to the first).
    for (int i = 0; i < m_ring.size(); ++i) {
        // Runs over the 21 controls in ring order; for each it fills one FieldOptions and hands it
        // to SetupField.
        QWidget* field = m_ring[i];
        const QString name = field->objectName();
        FieldOptions o;
        // The highlight's name swaps the "txt" prefix for "eff", e.g. txtStudioDent gives
        // effStudioDent.
        o.highlight = MakeHighlight(field, QStringLiteral("eff") + name.mid(3));
        // The modulo wraps the last control to the first: with 21 controls, index 20 (txtLuogo)
        // points to index 0 (txtStudioDent).
        o.enterNext = m_ring[(i + 1) % m_ring.size()];
        // Only the practice's VAT edit is limited to digits; the two tax-code edits instead get
        // upperTrim.
        if (name == QLatin1String("txtIvaDent"))
            o.keys = KeyFilter::Digits;
        if (name == QLatin1String("txtCodFiscDent") || name == QLatin1String("txtCodFisc"))
            o.upperTrim = true;
        // The three province boxes get a leave handler that passes their text through UpperAZ and
        // Trim, and it sets the edit text only when the result differs.
        if (auto* cb = qobject_cast<QComboBox*>(field)) {
            o.onExit = [cb] {
                const QString t = Trim(UpperAZ(cb->currentText()));
                if (t != cb->currentText())
                    cb->setEditText(t);
            };
        }
        SetupField(field, o);
    }

    // The lambdas are tied to this as context, so the connections end when the dialog is
    // destroyed.
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    connect(btnRTF, &QPushButton::clicked, this, [this] { btnRTFClick(); });
}

// Creates a named line edit in the given parent and records it by name in m_fields and at the end
// of m_ring; a repeated name would replace the map entry but still add a second ring entry.
QLineEdit* TfrmPrivacy::addEdit(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(32767);
    m_fields.insert(name, e);
    m_ring << e;
    return e;
}

// Builds the province combo box through NewProvinceBox and registers it as addEdit does; its
// editor keeps at most two characters and the box is 64 pixels wide.
QComboBox* TfrmPrivacy::addProvince(QWidget* parent, const QString& name)
{
    QComboBox* cb = NewProvinceBox(parent, name);
    cb->lineEdit()->setMaxLength(2);
    cb->setFixedWidth(64);
    // Upper case and trimmed on every key release.
    QLineEdit* le = cb->lineEdit();
    // textEdited fires only for user edits, so the setText inside does not re-enter this handler;
    // the cursor stays where it was unless the text got shorter, e.g. a text trimmed from 2
    // characters to 1 with the cursor at 2 leaves the cursor at 1.
    connect(le, &QLineEdit::textEdited, cb, [le](const QString& t) {
        const QString u = Trim(UpperAZ(t));
        if (u != t) {
            const int pos = le->cursorPosition();
            le->setText(u);
            le->setCursorPosition(qMin(pos, int(u.size())));
        }
    });
    m_fields.insert(name, cb);
    m_ring << cb;
    return cb;
}

// Calls EnsureBuilt before looking up m_fields, through a const_cast because text is const, then
// trims the control's text.
QString TfrmPrivacy::text(const QString& name) const
{
    const_cast<TfrmPrivacy*>(this)->EnsureBuilt();
    return Trim(varnholt::TextOf(m_fields.value(name)));
}

// DocumentPieces uses this for every typed value it writes into the document.
QString TfrmPrivacy::value(const QString& name) const { return RtfValue(text(name)); }

// Like text, calls EnsureBuilt first; the text is written as given, without trimming.
void TfrmPrivacy::setText(const QString& name, const QString& t)
{
    EnsureBuilt();
    varnholt::SetTextOf(m_fields.value(name), t);
}

// Fills only the patient's controls, txtPrivacy and txtData; the practice's edits and txtLuogo
// come from the settings in FormShow. txtPaziente is the surname, one blank and the name, e.g. "A"
// and "B" give "A B".
void TfrmPrivacy::FillFromCard(QWidget* card)
{
    setText(QStringLiteral("txtPaziente"),
            CardValue(card, QStringLiteral("txtCognome")) + QLatin1Char(' ') + CardValue(card, QStringLiteral("txtNome")));
    for (const char* name : {"txtComuneNasc", "txtProvNasc", "txtDataNasc", "txtComuneRes", "txtProvRes",
                             "txtIndirizzo", "txtCodFisc", "txtRecapito", "txtPrivacy"})
        setText(QString::fromLatin1(name), CardValue(card, QString::fromLatin1(name)));
    // The card's txtCap has no twin name in this dialog, so it is copied into txtCapRes by hand.
    setText(QStringLiteral("txtCapRes"), CardValue(card, QStringLiteral("txtCap")));
    // txtData is set to today's date as DateToStr text each time the card fills the dialog.
    setText(QStringLiteral("txtData"), DateToStr(Today()));
}

// Runs on each show: normalises the three province boxes, then loads the nine practice values from
// the settings, replacing whatever those edits held.
void TfrmPrivacy::FormShow()
{
    // The province edits hold two characters and show no entry of their list as chosen; what
    // the card put into them stays.
    for (const char* name : {"txtProvDent", "txtProvNasc", "txtProvRes"}) {
        // The three names are ones addProvince registered, so the cast yields their combo boxes.
        auto* cb = qobject_cast<QComboBox*>(m_fields.value(QString::fromLatin1(name)));
        // The text is read before setCurrentIndex(-1) and written back after it, cut to two
        // characters, e.g. "ABC" becomes "AB".
        const QString t = cb->currentText();
        cb->lineEdit()->setMaxLength(2);
        cb->setCurrentIndex(-1);
        cb->setEditText(t.left(2));
    }
    // Each practice key overwrites its edit, so anything typed there since the last Chiudi is
    // replaced by the stored value.
    TSettings ini;
    for (const auto& k : kPracticeKeys)
        setText(QString::fromLatin1(k.edit), ini.Read(kSection, QString::fromLatin1(k.key)));
    // When Release reports failure the user sees the archive-access error, and the values already
    // set stay in the edits.
    if (!ini.Release())
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
}

// Esc is accepted and not passed on, so the base handler never receives it; every other key goes
// to TForm::keyPressEvent.
void TfrmPrivacy::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    TForm::keyPressEvent(e);
}

// Writes the nine practice values, each trimmed by text, in kPracticeKeys order; a failed Release
// shows the error but the dialog still closes.
void TfrmPrivacy::btnChiudiClick()
{
    TSettings ini;
    for (const auto& k : kPracticeKeys)
        ini.Write(kSection, QString::fromLatin1(k.key), text(QString::fromLatin1(k.edit)));
    if (!ini.Release())
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    close();
}

// Declining the first question returns before anything is written.
void TfrmPrivacy::btnRTFClick()
{
    if (MessageDlg(QStringLiteral("Questa procedura esporterà il modulo per il consenso al trattamento dei dati "
                                  "personali in un documento in formato RTF.") +
                       QStringLiteral("\r\n\r\n") + QStringLiteral("Si conferma la creazione del file?"),
                   MsgType::Confirmation) != mrYes)
        return;

    const QString path = ProgramFolder() + QStringLiteral("Modulo_Privacy.rtf");
    TRtfWriter rtf(path);
    // Pieces are written only after Create succeeds; in either case the result of Close decides
    // whether the export is reported as failed.
    if (rtf.Create())
        for (const QString& piece : DocumentPieces())
            rtf.Write(piece);
    // On a failed Close the user is told the export failed and reminded that the document may
    // already be open, and the question about opening it is skipped.
    if (!rtf.Close()) {
        ShowMessage(ExportFailureMessage() + QStringLiteral("\n\r\n\r") +
                    QStringLiteral("Accertarsi che il documento non sia già aperto."));
        return;
    }
    // Only a Yes opens the file, and the path is handed to TMisc::Open in double quotes.
    if (MessageDlg(QStringLiteral("Il file del modulo per il trattamento dei dati personali è stato creato con "
                                  "successo.") +
                       QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole aprire il documento?"),
                   MsgType::Confirmation) == mrYes)
        TMisc::Open(QStringLiteral("\"") + path + QStringLiteral("\""));
}

// Builds the document as an ordered list of RTF pieces, from the header and tables to the closing
// brace. The literal pieces already carry their accented letters as RTF escapes, while the table
// texts go through fixed.
QStringList TfrmPrivacy::DocumentPieces() const
{
    // Shorthand for value, so every typed field reaches the document converted by RtfValue.
    auto v = [this](const char* name) { return value(QString::fromLatin1(name)); };
    // Paragraphs of the notice in plain Italian; their accented letters become "\'hh".
    auto fixed = [](const char* text) { return RtfFixed(QString::fromUtf8(text)); };
    // The patient as both the notice and the declaration name him, from the name to the tax code.
    auto patient = [&v] {
        // Each value comes out bold: \b0 turns bold off before each connecting phrase and \b turns
        // it back on before the next value. The caller supplies the opening \b and the \b0 after
        // the tax code.
        return v("txtPaziente") + QStringLiteral(R"(\b0 , nato a \b )") + v("txtComuneNasc") +
               QStringLiteral(R"(\b0  (\b )") + v("txtProvNasc") + QStringLiteral(R"(\b0 ) il \b )") +
               v("txtDataNasc") + QStringLiteral(R"(\b0 , residente a \b )") + v("txtComuneRes") +
               QStringLiteral(R"(\b0  (\b )") + v("txtProvRes") + QStringLiteral(R"(\b0 ), CAP: \b )") +
               v("txtCapRes") + QStringLiteral(R"(\b0  in \b )") + v("txtIndirizzo") +
               QStringLiteral(R"(\b0 , codice fiscale: \b )") + v("txtCodFisc");
    };

    QStringList p;
    // RTF header: ANSI code page 1252, default font 0, with font 0 Times New Roman and font 1
    // Verdana.
    p << QStringLiteral(R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\fnil Verdana;}})");
    p << QStringLiteral(R"({\colortbl ;\red0\green0\blue0;})");
    // Centred (\qc) bold title at \fs40, which in RTF half-points is 20 points; the subtitle drops
    // to \fs28.
    p << QStringLiteral(R"(\viewkind4\uc1\pard\qc\b\f0\fs40 Consenso al trattamento dei dati personali e sensibili)");
    p << QStringLiteral(R"(\par \b0\fs28 (Dichiarazione ai sensi dell'art. 23 del Dlgs n. 196/2003))");
    p << QStringLiteral(R"(\par )") + Underscores(54);
    p << QStringLiteral(R"(\par)");
    // \pard\qj starts justified body paragraphs at \fs24; the practice's data and then the
    // patient's are woven into one sentence, each value bold.
    p << QStringLiteral(R"(\par \pard\qj\fs24 Ai sensi del D.Lgs 196/2003 (Codice in materia di protezione dei dati personali), il presente Studio medico \b )") +
             v("txtStudioDent") + QStringLiteral(R"(\b0 , con sede a \b )") + v("txtCittaDent") +
             QStringLiteral(R"(\b0  (\b )") + v("txtProvDent") + QStringLiteral(R"(\b0 ), CAP: \b )") + v("txtCapDent") +
             QStringLiteral(R"(\b0 , in \b )") + v("txtIndirizzoDent") + QStringLiteral(R"(\b0 , codice fiscale: \b )") +
             v("txtCodFiscDent") + QStringLiteral(R"(\b0 , partita IVA: \b )") + v("txtIvaDent") +
             QStringLiteral(R"(\b0 , recapiti telefonici: \b )") + v("txtTelDent") +
             QStringLiteral(R"(\b0 , informa che i dati anagrafici e sanitari qualificati come personali dalla legge (ivi compresi dati personali inerenti allo stato di salute, alla vita sessuale e all'origine razziale ed etnica), ad esso forniti dal Paziente Sig. \b )") +
             patient() + QStringLiteral(R"(\b0 , recapito telefonico: \b )") + v("txtRecapito") +
             QStringLiteral(R"(\b0 , saranno trattati come di seguito descritto:)");
    // Each of the four notice sections gets an empty paragraph, its bold title and its plain text.
    for (const auto& section : kNoticeSections) {
        p << QStringLiteral(R"(\par)");
        p << QStringLiteral(R"(\par \b )") + fixed(section.title);
        p << QStringLiteral(R"(\par \b0 )") + fixed(section.text);
    }
    p << QStringLiteral(R"(\par)");
    // Section 5 is written here rather than in kNoticeSections because it names the controller
    // from txtPrivacy.
    p << QStringLiteral(R"(\par \b 5. Titolare del trattamento dati.)");
    p << QStringLiteral(R"(\par \b0 Titolare del trattamento dei dati \'e8 lo Studio medico, rappresentato dal Dott. \b )") +
             v("txtPrivacy") + QStringLiteral(R"(\b0 , domiciliato per la carica nella sede dello stesso Studio.)");
    p << QStringLiteral(R"(\par)");
    p << QStringLiteral(R"(\par \pard\qc\b Consenso dell'interessato)");
    p << QStringLiteral(R"(\par \pard\qj\b0 )") +
             fixed("Preso atto dell'informativa ricevuta ai sensi dell'art. 13 del D.Lgs 196/2003, il Paziente "
                   "acconsente al trattamento dei propri dati personali e sensibili e alla loro comunicazione nei "
                   "limiti indicati dall'informativa stessa, consapevole che in mancanza del consenso lo Studio "
                   "medico non potrà erogare le proprie prestazioni e che il consenso al trattamento dei dati "
                   "sensibili deve essere espresso per iscritto.");
    p << QStringLiteral(R"(\par)");
    p << QStringLiteral(R"(\par \pard\qc\b Diritto di accesso ai dati personali ed altri diritti ai sensi dell'art. 7 del D.Lgs 196/2003)");
    p << QStringLiteral(R"(\par \pard\qj 1.\b0  Il Paziente ha diritto di ottenere la conferma dell'esistenza o meno di dati personali che lo riguardano, anche se non ancora registrati, e la loro comunicazione in forma intelligibile.)");
    // Right 1 is written inline above, so the three rights from the table are numbered 2, 3 and 4.
    int right = 2;
    for (const char* text : kRights)
        p << QStringLiteral(R"(\par \b )") + QString::number(right++) + QStringLiteral(R"(.\b0  )") + fixed(text);
    p << QStringLiteral(R"(\par)");
    p << QStringLiteral(R"(\par \pard\qc\b DICHIARAZIONE DEL PAZIENTE)");
    p << QStringLiteral(R"(\par)");
    p << QStringLiteral(R"(\par \pard\qj\b0 Io sottoscritto \b )") + patient() +
             QStringLiteral(R"(\b0 , dichiaro di essere stato informato su:)");
    // The five declaration points come out as 1) to 5), with the number bold and the text plain.
    int point = 1;
    for (const char* text : kDeclaration)
        p << QStringLiteral(R"(\par \b )") + QString::number(point++) + QStringLiteral(R"()\b0  )") + fixed(text);
    p << QStringLiteral(R"(\par Con la presente, esprimo il mio consenso al trattamento dei dati personali e sensibili al Dottor \b )") +
             v("txtPrivacy") +
             QStringLiteral(R"(\b0  esclusivamente per le attivit\'e0 di prevenzione, diagnosi, cura e riabilitazione svolte a tutela della mia salute.)");
    p << QStringLiteral(R"(\par)");
    // Place and date from txtLuogo and txtData, both bold, separated by a comma.
    p << QStringLiteral(R"(\par \b )") + v("txtLuogo") + QStringLiteral(R"(\b0 , \b )") + v("txtData") +
             QStringLiteral(R"(\b0 .)");
    p << QStringLiteral(R"(\par)");
    p << QStringLiteral(R"(\par \pard\qr\b Firma del Paziente per accettazione)");
    p << QStringLiteral(R"(\par)");
    // 31 underscores as the signature line under the right-aligned caption.
    p << QStringLiteral(R"(\par )") + Underscores(31);
    p << QStringLiteral(R"(\par \b0)");
    // Switches to colour 1 of the colour table and font 1 before the last paragraph and the brace
    // that closes the group opened in the header.
    p << QStringLiteral(R"(\par \pard\cf1\b\f1)");
    p << QStringLiteral(R"(\par })");
    return p;
}
