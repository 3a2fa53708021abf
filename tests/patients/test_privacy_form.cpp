// Privacy consent form: practice data kept in "Varnholt.ini", patient data from the card, and
// "Modulo_Privacy.rtf" written in Windows-1252 with the values protected.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "ReadBack.h"
#include "Fixtures.h"
#include "TestSupport.h"
#include "patients/TfrmPrivacy.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// Exact bytes every document must start with: Windows-1252 code page, font and colour tables, the
// centred bold title, and the justified body up to the bold that opens the practice name. It
// contains no line breaks.
const QByteArray kOpening =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
    "{\\f1\\fnil Verdana;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;}"
    "\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs40 Consenso al trattamento dei dati personali e sensibili"
    "\\par \\b0\\fs28 (Dichiarazione ai sensi dell'art. 23 del Dlgs n. 196/2003)"
    "\\par ______________________________________________________"
    "\\par"
    "\\par \\pard\\qj\\fs24 Ai sensi del D.Lgs 196/2003 (Codice in materia di protezione dei dati personali), "
    "il presente Studio medico \\b ";

// Exact bytes every document must end with: the right-aligned signature block and the brace
// closing the RTF group.
const QByteArray kClosing =
    "\\par"
    "\\par \\pard\\qr\\b Firma del Paziente per accettazione"
    "\\par"
    "\\par _______________________________"
    "\\par \\b0"
    "\\par \\pard\\cf1\\b\\f1"
    "\\par }";

// Asked before writing; lines are joined by \r\n pairs.
const QString kAsk = QStringLiteral(
    "Questa procedura esporterà il modulo per il consenso al trattamento dei dati personali in un documento "
    "in formato RTF.\r\n\r\nSi conferma la creazione del file?");
// Asked after a successful write; answering yes opens the file.
const QString kDone = QStringLiteral(
    "Il file del modulo per il trattamento dei dati personali è stato creato con successo.\r\n\r\n"
    "Si vuole aprire il documento?");

class PrivacyTest : public VarnholtTest {
protected:
    // The dialog shown modally (as the card shows it); act runs while it is open.
    void show(TfrmPrivacy& dlg, const std::function<void(QDialog*)>& act)
    {
        // act runs inside the modal handler, so its checks see the dialog while it is open.
        dialogs.modalHandlers.push_back([act](QDialog* d) {
            act(d);
            return 0;
        });
        dlg.ShowModalDialog();
    }
    // Tries a line edit, then a combo of that name. ADD_FAILURE lets the test go on when neither
    // exists.
    static void setEdit(QDialog* d, const QString& name, const QString& text)
    {
        if (auto* e = d->findChild<QLineEdit*>(name))
            e->setText(text);
        else if (auto* c = d->findChild<QComboBox*>(name))
            c->setEditText(text);
        else
            ADD_FAILURE() << "no edit " << name.toStdString();
    }
    // A combo gives its current text, which includes typed edit text.
    static QString editText(QDialog* d, const QString& name)
    {
        if (auto* e = d->findChild<QLineEdit*>(name))
            return e->text();
        if (auto* c = d->findChild<QComboBox*>(name))
            return c->currentText();
        ADD_FAILURE() << "no edit " << name.toStdString();
        return QString();
    }
};

// Chiudi closes the dialog and saves the nine practice fields, trimmed, into Varnholt.ini. The
// file has a UTF-8 byte order mark, one [Modulo Privacy] section, keys in a fixed order that
// differs from the typing order, and a blank line at the end. The patient name is not saved.
TEST_F(PrivacyTest, ChiudiWritesTheNinePracticeKeysTrimmedInOrder)
{
    TfrmPrivacy dlg;
    bool closed = false;
    show(dlg, [&](QDialog* d) {
        setEdit(d, "txtStudioDent", "  Studio Medico Rossi ");
        setEdit(d, "txtTelDent", "06 5550101");
        setEdit(d, "txtIvaDent", "01234567890");
        setEdit(d, "txtCodFiscDent", "RSSMRA80A01F205X");
        setEdit(d, "txtCittaDent", "Roma");
        setEdit(d, "txtProvDent", "RM");
        setEdit(d, "txtIndirizzoDent", "Via Appia 10");
        setEdit(d, "txtCapDent", "00179");
        setEdit(d, "txtLuogo", " Roma ");
        setEdit(d, "txtPaziente", "Bianchi Anna");   // patient data are not kept
        Click(Ctl<QPushButton>(d, "btnChiudi"));
        closed = !d->isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(readFile("Varnholt.ini"),
              QByteArray("\xEF\xBB\xBF[Modulo Privacy]\n"
                         "Studio Medico=Studio Medico Rossi\n"
                         "Comune Sede=Roma\n"
                         "Provincia Sede=RM\n"
                         "Cap Sede=00179\n"
                         "Via Sede=Via Appia 10\n"
                         "Codice Fiscale Studio=RSSMRA80A01F205X\n"
                         "Partita Iva Studio=01234567890\n"
                         "Recapiti Studio=06 5550101\n"
                         "Luogo=Roma\n\n"));

    // The next opening shows them again.
    TfrmPrivacy again;
    // A new dialog loads the saved values and leaves the patient field empty.
    show(again, [&](QDialog* d) {
        EXPECT_EQ(editText(d, "txtStudioDent"), "Studio Medico Rossi");
        EXPECT_EQ(editText(d, "txtProvDent"), "RM");
        EXPECT_EQ(editText(d, "txtLuogo"), "Roma");
        EXPECT_EQ(editText(d, "txtPaziente"), "");
    });
}

// An existing ini holds an old practice name. Escape and btnRTF both leave the dialog open, and
// the document uses the edited name. A new dialog still shows the old name, so creating the
// document saved nothing.
TEST_F(PrivacyTest, OnlyChiudiClosesAndCreatingTheDocumentSavesNoSettings)
{
    writeFile("Varnholt.ini", "[Modulo Privacy]\nTitolare=Dott. Verdi\nStudio Medico=Vecchio\n");
    TfrmPrivacy dlg;
    // Yes to writing, no to opening.
    dialogs.answers = {mrYes, mrNo};
    show(dlg, [&](QDialog* d) {
        EXPECT_EQ(editText(d, "txtStudioDent"), "Vecchio");
        setEdit(d, "txtStudioDent", "Nuovo");
        PressKey(Ctl<QLineEdit>(d, "txtStudioDent"), Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        Click(Ctl<QPushButton>(d, "btnRTF"));
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_TRUE(readFile("Modulo_Privacy.rtf").contains("Studio medico \\b Nuovo\\b0 "));
    TfrmPrivacy again;
    show(again, [&](QDialog* d) { EXPECT_EQ(editText(d, "txtStudioDent"), "Vecchio"); });
}

// FillFromCard copies the card's trimmed texts: surname and name joined by one blank, the card's
// CAP into txtCapRes, the representative, and today's date into txtData.
TEST_F(PrivacyTest, FillFromCardTakesTheTrimmedCardTextsAndToday)
{
    QWidget card;
    ClaimWindowName(&card, QStringLiteral("frmPazienti"));
    const struct { const char* name; const char* text; } fields[] = {
        {"txtCognome", " Rossi "}, {"txtNome", "Mario "}, {"txtComuneNasc", "Milano"}, {"txtDataNasc", "01/01/1980"},
        {"txtComuneRes", "Roma"}, {"txtIndirizzo", " Via Verdi 3"}, {"txtCap", "00100"},
        {"txtCodFisc", "RSSMRA80A01F205X"}, {"txtRecapito", "333 1234567"}, {"txtPrivacy", "Dott. Verdi"},
    };
    for (const auto& f : fields) {
        auto* e = new QLineEdit(&card);
        e->setObjectName(f.name);
        e->setText(QString::fromUtf8(f.text));
    }
    for (const char* n : {"txtProvNasc", "txtProvRes"}) {
        auto* c = new QComboBox(&card);
        c->setObjectName(n);
        c->setEditable(true);
        c->setEditText(n == QByteArray("txtProvNasc") ? "MI" : "RM");
    }
    // dlg is declared after card, so it is destroyed first and leaves its parent before card
    // deletes its own children.
    TfrmPrivacy dlg(&card);
    dlg.FillFromCard(&card);
    show(dlg, [&](QDialog* d) {
        EXPECT_EQ(editText(d, "txtPaziente"), "Rossi Mario");
        EXPECT_EQ(editText(d, "txtProvNasc"), "MI");   // kept by the opening
        EXPECT_EQ(editText(d, "txtProvRes"), "RM");
        EXPECT_EQ(editText(d, "txtIndirizzo"), "Via Verdi 3");
        EXPECT_EQ(editText(d, "txtCapRes"), "00100");
        EXPECT_EQ(editText(d, "txtPrivacy"), "Dott. Verdi");
        EXPECT_EQ(editText(d, "txtData"), "12/12/2026");
        // The province is held in the edit text, with no list entry selected.
        EXPECT_EQ(d->findChild<QComboBox*>("txtProvNasc")->currentIndex(), -1);
    });
}

TEST_F(PrivacyTest, DocumentIsWrittenInWindows1252WithProtectedValues)
{
    TfrmPrivacy dlg;
    dialogs.answers = {mrYes, mrYes};
    show(dlg, [&](QDialog* d) {
        setEdit(d, "txtStudioDent", " Studio {Salute} \\ Benessere ");
        setEdit(d, "txtCittaDent", "Forlì");
        setEdit(d, "txtPaziente", "Łukasz Nowak 😀");
        setEdit(d, "txtPrivacy", "Mario Rossi");
        setEdit(d, "txtLuogo", "Roma");
        setEdit(d, "txtData", "12/12/2026");
        setEdit(d, "txtTelDent", "€ 5");
        Click(Ctl<QPushButton>(d, "btnRTF"));
    });
    const QByteArray doc = readFile("Modulo_Privacy.rtf");
    ASSERT_TRUE(doc.startsWith(kOpening)) << doc.left(600).toStdString();
    EXPECT_TRUE(doc.endsWith(kClosing));
    EXPECT_FALSE(doc.contains('\n'));
    EXPECT_FALSE(doc.contains('\r'));
    EXPECT_TRUE(doc.contains("Studio medico \\b Studio \\{Salute\\} \\\\ Benessere\\b0 , con sede a \\b Forl\xEC\\b0  (\\b "));
    EXPECT_TRUE(doc.contains("recapiti telefonici: \\b \x80 5\\b0 , informa"));
    // Birth place, province and date were never filled, so each gives an empty bold pair.
    EXPECT_TRUE(doc.contains("Paziente Sig. \\b \\u321?ukasz Nowak \\u-10179?\\u-8704?\\b0 , nato a \\b \\b0  (\\b \\b0 ) il \\b \\b0 , residente a"));
    EXPECT_TRUE(doc.contains("Io sottoscritto \\b \\u321?ukasz Nowak \\u-10179?\\u-8704?\\b0 , nato a"));
    EXPECT_TRUE(doc.contains("rappresentato dal Dott. \\b Mario Rossi\\b0 , domiciliato per la carica"));
    EXPECT_TRUE(doc.contains("al Dottor \\b Mario Rossi\\b0  esclusivamente per le attivit\\'e0 di prevenzione"));
    EXPECT_TRUE(doc.contains("\\par \\b Roma\\b0 , \\b 12/12/2026\\b0 .\\par"));
    // Fixed texts carry their accented letters as hexadecimal escapes: no other byte above 0x7F.
    int high = 0;
    // Counts the bytes of 0x80 and above.
    for (char c : doc)
        high += uchar(c) >= 0x80;
    EXPECT_EQ(high, 2);   // the "ì" of Forlì and the euro sign

    // Two confirmations are asked in order, and the second yes opens the written file once through
    // the opener.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Confirmation);
    EXPECT_EQ(dialogs.messages[0].text, kAsk);
    EXPECT_EQ(dialogs.messages[1].type, MsgType::Confirmation);
    EXPECT_EQ(dialogs.messages[1].text, kDone);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path("Modulo_Privacy.rtf")));
}

TEST_F(PrivacyTest, WriterReadsTheDocumentWithItsAccentsAndValues)
{
    TfrmPrivacy dlg;
    dialogs.answers = {mrYes, mrNo};
    show(dlg, [&](QDialog* d) {
        setEdit(d, "txtStudioDent", "Studio {Salute} \\ Benessere");
        setEdit(d, "txtCittaDent", "Forlì");
        setEdit(d, "txtPaziente", "Łukasz Nowak 😀");
        setEdit(d, "txtPrivacy", "Mario Rossi");
        setEdit(d, "txtTelDent", "€ 5");
        Click(Ctl<QPushButton>(d, "btnRTF"));
    });
    QString error;
    // ReadDocumentText decodes the written RTF. Escapes and code-page bytes come back as the typed
    // characters, and the escaped fixed accents read as accented letters.
    const QString text = ReadDocumentText(path("Modulo_Privacy.rtf"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const char* want : {"Consenso al trattamento dei dati personali e sensibili",
                             "(Dichiarazione ai sensi dell'art. 23 del Dlgs n. 196/2003)",
                             "il presente Studio medico Studio {Salute} \\ Benessere, con sede a Forlì (",
                             "recapiti telefonici: € 5, informa",
                             "Paziente Sig. Łukasz Nowak 😀, nato a",
                             "al Dottor Mario Rossi esclusivamente per le attività di prevenzione",
                             "Firma del Paziente per accettazione"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << "\n--- read back:\n" << text.toStdString();
}

TEST_F(PrivacyTest, EmptyFormStillGivesACompleteDocumentAndReplacesTheOldOne)
{
    // A 20000-byte old file must be replaced entirely; afterwards no run of nine x may remain.
    writeFile("Modulo_Privacy.rtf", QByteArray(20000, 'x'));
    TfrmPrivacy dlg;
    dialogs.answers = {mrYes, mrNo};
    show(dlg, [&](QDialog* d) { Click(Ctl<QPushButton>(d, "btnRTF")); });
    const QByteArray doc = readFile("Modulo_Privacy.rtf");
    EXPECT_TRUE(doc.startsWith(kOpening));
    EXPECT_TRUE(doc.endsWith(kClosing));
    EXPECT_FALSE(doc.contains('x' + QByteArray("xxxxxxxx")));
    // Empty fields give empty bold pairs, and because the answer to opening is no, nothing is
    // opened.
    EXPECT_TRUE(doc.contains("il presente Studio medico \\b \\b0 , con sede a \\b \\b0  (\\b \\b0 ), CAP: \\b \\b0 , in \\b "));
    EXPECT_TRUE(opener.opened.empty());
}

// No to the first question leaves the old bytes in place, asks nothing further and opens nothing.
TEST_F(PrivacyTest, NoToTheFirstQuestionLeavesTheOldDocument)
{
    writeFile("Modulo_Privacy.rtf", "vecchio");
    TfrmPrivacy dlg;
    dialogs.answers = {mrNo};
    show(dlg, [&](QDialog* d) { Click(Ctl<QPushButton>(d, "btnRTF")); });
    EXPECT_EQ(readFile("Modulo_Privacy.rtf"), "vecchio");
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(PrivacyTest, ADocumentThatCannotBeWrittenGivesTheExportMessageOnly)
{
    // A folder with the document's name makes the file impossible to create.
    ASSERT_TRUE(QDir(folder()).mkdir("Modulo_Privacy.rtf"));   // no file can be created there
    TfrmPrivacy dlg;
    dialogs.answers = {mrYes};
    show(dlg, [&](QDialog* d) {
        setEdit(d, "txtStudioDent", "Studio");
        Click(Ctl<QPushButton>(d, "btnRTF"));
        EXPECT_EQ(editText(d, "txtStudioDent"), "Studio");
        EXPECT_TRUE(d->isVisible());
    });
    // After the yes, the second message is a plain notice instead of the open question, and the
    // dialog stays open with its text.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].type, MsgType::Plain);
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                             "Accertarsi che il documento non sia già aperto."));
    EXPECT_TRUE(opener.opened.empty());
}

// VAT keeps digits only ("12a3 4" gives "1234"). The fiscal code is upper case without blanks, and
// the province is upper case without blanks, cut at two letters. Return moves focus in a ring:
// from txtLuogo back to txtStudioDent, and from txtCapDent on to txtPaziente.
TEST_F(PrivacyTest, TypingRulesAndEnterRing)
{
    TfrmPrivacy dlg;
    show(dlg, [&](QDialog* d) {
        auto* iva = Ctl<QLineEdit>(d, "txtIvaDent");
        TypeText(iva, "12a3 4");
        EXPECT_EQ(iva->text(), "1234");
        auto* cf = Ctl<QLineEdit>(d, "txtCodFisc");
        TypeText(cf, "rssmra ");
        EXPECT_EQ(cf->text(), "RSSMRA");
        auto* prov = Ctl<QComboBox>(d, "txtProvDent");
        TypeText(prov, " mi");
        EXPECT_EQ(prov->currentText(), "MI");
        TypeText(prov, "x");
        EXPECT_EQ(prov->currentText(), "MI");   // two characters at most
        auto* luogo = Ctl<QLineEdit>(d, "txtLuogo");
        auto* studio = Ctl<QLineEdit>(d, "txtStudioDent");
        PressKey(luogo, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), studio);
        // effStudioDent shows for the field with focus, and effLuogo hides once txtLuogo loses
        // focus.
        EXPECT_TRUE(Ctl<QWidget>(d, "effStudioDent")->isVisible());
        EXPECT_FALSE(Ctl<QWidget>(d, "effLuogo")->isVisible());
        PressKey(Ctl<QLineEdit>(d, "txtCapDent"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(d, "txtPaziente"));
    });
}

} // namespace
