// The analysis card where it differs from the drug card (what they share is the archive suite of
// test_analysis_archive.cpp): the e-mail field and its button.
#include <QLineEdit>
#include <QTest>

#include "Fixtures.h"
#include "TestSupport.h"
#include "analyses/TfrmAnalisi.h"

using namespace varnholt;

namespace {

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
    QLineEdit* ed(const QString& name) { return Ctl<QLineEdit>(card, name); }
    void click(const QString& name) { Click(Ctl<QWidget>(card, name)); }
    QWidget* card = nullptr;
};

} // namespace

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
    EXPECT_FALSE(opener.opened[1].hasQuery());
    mail->clear();
    click(QStringLiteral("btnEmail"));
    ASSERT_EQ(opener.opened.size(), 3u);
    EXPECT_EQ(opener.opened[2].toString(), QStringLiteral("mailto:"));
    EXPECT_TRUE(dialogs.messages.empty());
}
