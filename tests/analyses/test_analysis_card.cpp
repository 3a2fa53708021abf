// The analysis card driven through its controls, where it differs from the drug card: two required
// fields in order, the e-mail field and button, the cost rule, the "Mutuabile" flag and its list.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "Fixtures.h"
#include "TestSupport.h"
#include "framework/Theme.h"
#include "framework/ListWindow.h"
#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmAnalisi.h"

using namespace varnholt;

namespace {

// These are the card's edits in the order Enter visits them.
const QStringList kRing = {"txtLaboratorio", "txtDirettore", "txtCitta", "txtVia", "txtTel", "txtEmail",
                           "txtOrario", "txtRitiro", "txtContatto", "txtEsame", "txtValori", "txtUM",
                           "txtMateriali", "txtProcedura", "txtTempi", "txtResponsabile", "txtCosto",
                           "txtPreparazione", "txtControindicazioni", "txtCollaterali", "txtConsigli",
                           "txtAnnotazioni"};

// The fixture shows the frmAnalisi window before each test, so focus and visibility checks work,
// and hides it afterwards.
class AnalysisCardTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        card = Form(QStringLiteral("frmAnalisi"));
        card->show();
        Process();
    }
    void TearDown() override
    {
        card->hide();
        VarnholtTest::TearDown();
    }
    QLineEdit* ed(const QString& name) { return Ctl<QLineEdit>(card, name); }
    QString text(const QString& name) { return TextOf(card, name); }
    QCheckBox* flag() { return Ctl<QCheckBox>(card, QStringLiteral("chkMutuabile")); }
    void click(const QString& name) { Click(Ctl<QWidget>(card, name)); }
    QWidget* card = nullptr;
};

} // namespace

// Each edit's maximum length must equal the room that the record layout gives its field. Only the
// cost starts filled, with "0,00". Focusing an edit shows its "eff" control, and Enter moves focus
// on along the ring.
TEST_F(AnalysisCardTest, ANewCardHasEveryEditLimitedToItsFieldAndTheRingInRecordOrder)
{
    EXPECT_EQ(card->windowTitle(), QStringLiteral(" Varnholt 3.0 - Analisi Cliniche"));
    // The whole card fits a maximised window on a 1024x768 screen (title bar and taskbar taken).
    EXPECT_LE(card->minimumSizeHint().width(), theme::SmallScreen.width());
    EXPECT_LE(card->minimumSizeHint().height(), theme::MaxClient.height());
    EXPECT_EQ(QApplication::focusWidget(), ed(QStringLiteral("txtLaboratorio")));
    for (int i = 0; i < kRing.size(); ++i) {
        SCOPED_TRACE(kRing[i].toStdString());
        QLineEdit* e = ed(kRing[i]);
        // mid(3) drops the "txt" prefix: "txtCosto" gives "Costo", the layout's field name.
        EXPECT_EQ(e->maxLength(), SchedaAnalisiLayout().Room(kRing[i].mid(3)));
        EXPECT_EQ(e->text(), kRing[i] == QLatin1String("txtCosto") ? QStringLiteral("0,00") : QString());
        Focus(e);
        EXPECT_TRUE(Ctl<QWidget>(card, QStringLiteral("eff") + kRing[i].mid(3))->isVisible());
        PressKey(e, Qt::Key_Return);
        // The modulo wraps the last step: from txtAnnotazioni (index 21), focus goes back to
        // txtLaboratorio (index 0).
        EXPECT_EQ(QApplication::focusWidget(), ed(kRing[(i + 1) % kRing.size()]));
    }
    EXPECT_EQ(flag()->text(), QStringLiteral("Mutuabile"));
}

// Fields holding only blanks count as empty. The laboratory is checked first, so with both fields
// empty the laboratory warning is the one shown. Focus goes to the missing field, and a refused
// save leaves no archive file.
TEST_F(AnalysisCardTest, TheSaveAsksForTheLaboratoryThenTheExamination)
{
    const QString lab = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del laboratorio di analisi.");
    const QString exam = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome dell'esame.");
    struct Case { const char* lab; const char* exam; QString message; const char* focus; };
    const Case cases[] = {
        {"", "", lab, "txtLaboratorio"},
        {"  ", "Emocromo", lab, "txtLaboratorio"},
        {"Lab", "   ", exam, "txtEsame"},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        ed(QStringLiteral("txtLaboratorio"))->setText(QLatin1String(c.lab));
        ed(QStringLiteral("txtEsame"))->setText(QLatin1String(c.exam));
        Focus(ed(QStringLiteral("txtDirettore")));
        click(QStringLiteral("cmdSalva"));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].type, MsgType::Warning);
        EXPECT_EQ(dialogs.messages[0].text, c.message);
        EXPECT_EQ(QApplication::focusWidget(), ed(QLatin1String(c.focus)));
        EXPECT_FALSE(QFile::exists(AnalisiFile()));
    }
    // txtLaboratorio still holds "Lab" from the last case, so this save passes both checks.
    dialogs.clear();
    ed(QStringLiteral("txtEsame"))->setText(QStringLiteral("Emocromo"));
    flag()->setChecked(true);
    ed(QStringLiteral("txtCosto"))->clear();
    TypeText(ed(QStringLiteral("txtCosto")), QStringLiteral("40,5"));
    Focus(ed(QStringLiteral("txtPreparazione")));
    // Leaving the field completes "40,5" to "40,50".
    EXPECT_EQ(text(QStringLiteral("txtCosto")), QStringLiteral("40,50"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    QByteArray bytes = readFile(QStringLiteral("Analisi.qrv"));
    // One saved record takes 4336 bytes; the duplicate test below expects twice that after a
    // second save.
    ASSERT_EQ(bytes.size(), 4336);
    // Each stored field starts with a length byte: 3, then "Lab".
    EXPECT_EQ(bytes.mid(0, 4), QByteArray("\x03Lab"));
    // At offset 1556 the cost is stored as its completed text of five characters.
    EXPECT_EQ(bytes.mid(1556, 6), QByteArray("\x05" "40,50"));
    // At offset 2827 the ticked flag is stored as a two-character field.
    EXPECT_EQ(bytes.mid(2827, 3), QByteArray("\x02\x53\xec"));
}

// Each typed text is completed when focus moves away: "35" gets ",00" and an empty field becomes
// "0,00".
TEST_F(AnalysisCardTest, TheCostRuleAndItsEnterStep)
{
    QLineEdit* cost = ed(QStringLiteral("txtCosto"));
    const struct { const char* typed; const char* shown; } cases[] = {{"35", "35,00"}, {"", "0,00"}, {"x7,1", "7,10"}};
    for (const auto& c : cases) {
        cost->clear();
        TypeText(cost, QString::fromUtf8(c.typed));
        Focus(ed(QStringLiteral("txtAnnotazioni")));
        EXPECT_EQ(cost->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
    EXPECT_TRUE(cost->alignment() & Qt::AlignRight);
}

// Blanks typed at either end are removed as keys are released, and again when the field is left.
// The button opens a mailto link with the trimmed address.
TEST_F(AnalysisCardTest, TheMailAddressStaysTrimmedAndTheButtonWritesToIt)
{
    QLineEdit* mail = ed(QStringLiteral("txtEmail"));
    Focus(mail);
    QTest::keyClick(mail, Qt::Key_Space);
    QTest::keyClicks(mail, QStringLiteral("lab@esempio.it"));
    QTest::keyClick(mail, Qt::Key_Space);
    EXPECT_EQ(mail->text(), QStringLiteral("lab@esempio.it"));   // blanks gone as keys are released
    mail->setText(QStringLiteral("  a@b.it  "));
    Focus(ed(QStringLiteral("txtOrario")));
    EXPECT_EQ(mail->text(), QStringLiteral("a@b.it"));           // and when the field is left

    click(QStringLiteral("btnEmail"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].toString(), QStringLiteral("mailto:a@b.it"));
    // An address cannot add recipients or parameters to the message.
    mail->setText(QStringLiteral("x@y.it?cc=z@w.it&body=1"));
    click(QStringLiteral("btnEmail"));
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[1].scheme(), QStringLiteral("mailto"));
    // A "?" inside the address must not become the link's query, so cc and body do not reach the
    // message.
    EXPECT_FALSE(opener.opened[1].hasQuery());
    mail->clear();
    click(QStringLiteral("btnEmail"));
    ASSERT_EQ(opener.opened.size(), 3u);
    // An empty field still opens a bare "mailto:" and shows no message.
    EXPECT_EQ(opener.opened[2].toString(), QStringLiteral("mailto:"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// The stored record has the flag ticked and attachment slot 03 filled. Duplicate keeps the other
// fields but clears the flag, the attachment, its description and the position, and moves focus to
// the first field. The save then appends a second record.
TEST_F(AnalysisCardTest, DuplicateClearsTheFlagAndTheAttachmentsAndAppendsOnSave)
{
    writeFile(QStringLiteral("Analisi.qrv"),
              RecordBytes(SchedaAnalisiLayout(), {{{"Laboratorio", "Lab"}, {"Esame", "Emocromo"}, {"Mutuabile", "Sì"},
                                                  {"File03", "/tmp/c.pdf"}, {"Desc03", "opuscolo"}}}));
    click(QStringLiteral("cmdUltimo"));
    EXPECT_TRUE(flag()->isChecked());
    EXPECT_EQ(text(QStringLiteral("lblDesc03")), QStringLiteral("opuscolo"));
    click(QStringLiteral("cmdDuplica"));
    EXPECT_FALSE(flag()->isChecked());
    EXPECT_EQ(text(QStringLiteral("lblFile03")), QString());
    EXPECT_EQ(text(QStringLiteral("lblDesc03")), QString());
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    EXPECT_EQ(text(QStringLiteral("txtEsame")), QStringLiteral("Emocromo"));
    EXPECT_EQ(QApplication::focusWidget(), ed(QStringLiteral("txtLaboratorio")));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(readFile(QStringLiteral("Analisi.qrv")).size(), 2 * 4336);
}

// Entering each control shows its hint in panInfo. Each button must open exactly one window of the
// expected class, owned by the card, with its tag when one is listed, and the help window with the
// card's help title.
TEST_F(AnalysisCardTest, ItsOwnHintsAndWindows)
{
    QLabel* info = Ctl<QLabel>(card, QStringLiteral("panInfo"));
    QEvent enter(QEvent::Enter);
    const struct { const char* control; const char* hint; } hints[] = {
        {"cmdMutuabili", "Visualizza il riepilogo delle analisi cliniche mutuabili."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"chkMutuabile", "Contrassegna questa casella per indicare che l'analisi clinica gode dell'assistenza mutualistica."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    };
    for (const auto& h : hints) {
        QApplication::sendEvent(Ctl<QWidget>(card, QLatin1String(h.control)), &enter);
        EXPECT_EQ(info->text(), QString::fromUtf8(h.hint)) << h.control;
    }
    const struct { const char* button; const char* dialog; const char* tag; } cases[] = {
        {"cmdTrova", "TfrmTrovaAnalisi", "analisi"},   {"cmdFile", "TfrmAllegaCartella", "analisi"},
        {"cmdStampa", "TfrmStampaAnalisi", nullptr},   {"cmdEsporta", "TfrmExpAnalisi", nullptr},
        {"cmdMutuabili", "TfrmMutuabili", nullptr},    {"cmdGuida", "TfrmGuida", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const OpenedWindow opened = OpenedBy(dialogs, [&] { click(QLatin1String(c.button)); });
        ASSERT_EQ(opened.count, 1);
        EXPECT_EQ(opened.className, QLatin1String(c.dialog));
        EXPECT_EQ(opened.owner, card);
        if (c.tag) {
            EXPECT_EQ(opened.memory, QLatin1String(c.tag));
        }
        if (QLatin1String(c.button) == QLatin1String("cmdGuida")) {
            EXPECT_EQ(opened.title, QStringLiteral("Analisi Cliniche."));
        }
    }
}
