// The patient documents driven from the real patient card: its buttons open the print windows
// and the privacy form, which read the card's own controls by name.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "TestSupport.h"
#include "patients/TfrmPazienti.h"
#include "platform/Report.h"

using namespace varnholt;

namespace {

// The real patient card is shown and its events are processed before dialogs.clear, so messages
// from opening the card are not counted. The fields are then typed into the card's own controls.
class PrintFromCardTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        SetReportSeam(&seam);
        card = std::make_unique<TfrmPazienti>();
        card->Show();
        Process();
        dialogs.clear();
        set("txtCognome", "Rossi");
        set("txtNome", "Mario");
        set("txtCodFisc", "RSSMRA80A01F205X");
        set("txtSesso", "M");
        set("txtIndirizzo", "Via Verdi 3");
        set("txtCap", "00100");
        set("txtComuneRes", "Roma");
        set("txtProvRes", "RM");
        set("txtNote", "Nota generale");
        set("txtPrivacy", "Dott. Verdi");
        set("txtTerapia01", "Fisioterapia");
        set("txtCosto01", "120,00");
        set("txtDente03", "Emocromo nella norma");
        set("txtAllergie", "Penicillina");
    }
    // The card is destroyed first, while the seam is still installed, and the seam is removed
    // before base teardown.
    void TearDown() override
    {
        card.reset();
        SetReportSeam(nullptr);
        VarnholtTest::TearDown();
    }
    // Writes only to line edits and combos. A missing name or any other control type fails the
    // test.
    void set(const char* name, const QString& text)
    {
        QWidget* w = card->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(text);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditText(text);
        else
            FAIL() << "unexpected control " << name;
    }
    // Clicks a card button that opens a modal window, then presses button in that window.
    void through(const char* cardButton, const char* button)
    {
        // Queued before the click because the card button opens its window modally. Unlike
        // runSheet, it does not check that the window closed; the button pointer refers to a
        // string literal, so it can be captured by value.
        dialogs.modalHandlers.push_back([button](QDialog* d) {
            Click(Ctl<QPushButton>(d, QString::fromLatin1(button)));
            return 0;
        });
        Click(Ctl<QWidget>(card.get(), QString::fromLatin1(cardButton)));
    }

    RecordingReportSeam seam;
    std::unique_ptr<TfrmPazienti> card;
};

// The card's print and preview buttons give one print job and one preview job, both with the same
// trimmed rows and joined separators.
TEST_F(PrintFromCardTest, CardPrintAndPreviewShowWhatTheCardShows)
{
    Click(Ctl<QWidget>(card.get(), "cmdStampa"));
    Click(Ctl<QWidget>(card.get(), "cmdAnteprima"));
    ASSERT_EQ(seam.jobs.size(), 2u);
    EXPECT_EQ(seam.jobs[0].op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(seam.jobs[1].op, RecordingReportSeam::Op::Preview);
    for (const auto& job : seam.jobs) {
        EXPECT_EQ(job.Text("txtCampo01"), "Rossi");
        EXPECT_EQ(job.Text("txtCampo03"), "RSSMRA80A01F205X  -  Sesso: M");
        EXPECT_EQ(job.Text("txtCampo09"), "Roma  -  Prov. RM");
        EXPECT_EQ(job.Text("txtCampo19"), "Nota generale");
    }
}

TEST_F(PrintFromCardTest, SheetsReadTheCardThroughItsButtons)
{
    // Jobs follow click order: therapy print, analysis preview, analysis print.
    through("btnStampaTerapie", "btnStampa");
    through("btnAnteprimaDentale", "btnStampa");
    through("btnStampaDentale", "btnStampa");
    ASSERT_EQ(seam.jobs.size(), 3u);
    EXPECT_EQ(seam.jobs[0].op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(seam.jobs[0].Text("txtTerapia01"), "Fisioterapia");
    EXPECT_EQ(seam.jobs[0].Text("txtCosto01"), "120,00");
    EXPECT_EQ(seam.jobs[0].Text("txtAllergie"), "Allergie accertate:  Penicillina");
    EXPECT_EQ(seam.jobs[1].op, RecordingReportSeam::Op::Preview);
    EXPECT_EQ(seam.jobs[2].op, RecordingReportSeam::Op::Print);
    // All three sheets share the patient header and the address line.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seam.jobs[i].Text("txtPaziente"), "Paziente:  Rossi Mario") << i;
        EXPECT_EQ(seam.jobs[i].Text("txtIndirizzo"), "Via Verdi 3 - Roma RM") << i;
    }
    EXPECT_EQ(seam.jobs[1].Text("txtDente03"), "3) Emocromo nella norma");
    EXPECT_EQ(seam.jobs[2].Text("txtNote"), "Nota generale");
}

TEST_F(PrintFromCardTest, PrivacyFormTakesThePatientFromTheCard)
{
    // Yes creates the file and no declines opening it. Each value from the card appears wrapped in
    // a bold group, and the date comes from the fixture's clock.
    dialogs.answers = {mrYes, mrNo};
    through("btnPrivacy", "btnRTF");
    const QByteArray doc = readFile("Modulo_Privacy.rtf");
    EXPECT_TRUE(doc.contains("Paziente Sig. \\b Rossi Mario\\b0 , nato a"));
    EXPECT_TRUE(doc.contains("residente a \\b Roma\\b0  (\\b RM\\b0 ), CAP: \\b 00100\\b0  in \\b Via Verdi 3\\b0 "));
    EXPECT_TRUE(doc.contains("rappresentato dal Dott. \\b Dott. Verdi\\b0 "));
    EXPECT_TRUE(doc.contains("\\b 12/12/2026\\b0 ."));
}

} // namespace
