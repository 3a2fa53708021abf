// The reminder mail (a mailto link whose every part is percent-encoded and decodes back to the
// exact subject and body) and the card print (title, rows and footer as the card shows them).
#include "AppointmentFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QUrlQuery>

#include "appointments/AppointmentPrint.h"
#include "appointments/TfrmScadenzario.h"

using namespace varnholt;

namespace {

// Expected body for the card that SetUp fills in: the date is written as day, month name and year,
// and the time as hours and minutes.
const QString kBody = QStringLiteral(
    "Gentile Paziente, con la presente le ricordiamo l'appuntamento con il nostro studio medico in data "
    "15 Marzo 2026 alle ore 09:30. Nel caso in cui fosse impossibilitato a presentarsi, è tenuto a comunicare "
    "disdetta in tempo utile. Con l'occasione, porgiamo distinti saluti.");

// Every test starts with year 2026 open and an unsaved card filled with the required fields for 15
// Marzo.
class MailTest : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        openYear(QStringLiteral("2026"));
        fillRequired(QStringLiteral("15"), QStringLiteral("Marzo"));
    }
};

// The blanks around the address are dropped in the recipient. The link carries exactly two query
// items, subject and body, and each one decodes to the exact text.
TEST_F(MailTest, ReminderDecodesBackToTheExactSubjectAndBody)
{
    set(QStringLiteral("txtVeicolo"), QStringLiteral("  mario.rossi@example.it "));
    click(QStringLiteral("cmdEmail"));
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(opener.opened.size(), 1u);
    const QUrl url = opener.opened.front();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(QUrl::FullyDecoded), QStringLiteral("mario.rossi@example.it"));
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Promemoria appuntamento studio medico"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), kBody);
    EXPECT_EQ(q.queryItems().size(), 2);
    // Nothing of the text goes in raw: no blanks, no accented letters in the encoded link.
    const QString encoded = QString::fromLatin1(url.toEncoded());
    EXPECT_FALSE(encoded.contains(QLatin1Char(' ')));
    EXPECT_FALSE(encoded.contains(QChar(0xE8)));
}

// A desktop without a mail program: the user is told the message could not be opened, naming the
// address.
TEST_F(MailTest, AReminderTheDesktopCannotOpenIsNamedInAWarning)
{
    // The link is still handed over once. The refusal then leads to a single warning that quotes
    // the address between « and ».
    opener.refuses = true;
    set(QStringLiteral("txtVeicolo"), QStringLiteral("mario.rossi@example.it"));
    click(QStringLiteral("cmdEmail"));
    EXPECT_EQ(opener.opened.size(), 1u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Attenzione: non è stato possibile aprire il messaggio di posta elettronica per "
                             "«mario.rossi@example.it».\n\r\n\rVerificare che nel computer sia installato e "
                             "configurato un programma di posta elettronica."));
}

// The whole text, with its quotes, ?cc=, &body= and #, must end up as the decoded recipient. It
// may not add a fragment or query keys, so the only keys are subject and body, in that order.
TEST_F(MailTest, HostileAddressStaysOneRecipientAndOpensNothingElse)
{
    const QString hostile = QStringLiteral("a\"$(rm -rf ~)\"@x.it?cc=spia@y.it&body=x#"); // fits the field
    set(QStringLiteral("txtVeicolo"), hostile);
    click(QStringLiteral("cmdEmail"));
    ASSERT_EQ(opener.opened.size(), 1u);
    const QUrl url = opener.opened.front();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(QUrl::FullyDecoded), hostile);
    EXPECT_TRUE(url.fragment().isEmpty());
    const QUrlQuery q(url);
    QStringList keys;
    for (const auto& item : q.queryItems())
        keys << item.first;
    EXPECT_EQ(keys, (QStringList{QStringLiteral("subject"), QStringLiteral("body")}));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), kBody);
}

TEST_F(MailTest, MissingAddressOrPatientWarnsAndSendsNothing)
{
    // An address or name made only of blanks counts as missing. Each case expects one warning, and
    // focus moves to the field that is empty.
    const struct { const char* mail; const char* patient; const char* message; const char* focus; } cases[] = {
        {"  ", "Rossi", "Attenzione: per inviare il messaggio di promemoria dell'appuntamento al Paziente è necessario "
                        "indicare l'indirizzo di posta elettronica.", "txtVeicolo"},
        {"a@b.it", " ", "Attenzione: per inviare il messaggio di promemoria dell'appuntamento è necessario indicare "
                        "il nome del Paziente.", "txtConducente"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        // Clearing between cases lets each case expect exactly one message.
        dialogs.clear();
        set(QStringLiteral("txtVeicolo"), QLatin1String(c.mail));
        set(QStringLiteral("txtConducente"), QLatin1String(c.patient));
        click(QStringLiteral("cmdEmail"));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(QApplication::focusWidget(), ctl(QLatin1String(c.focus)));
    }
    // Neither case hands a link to the desktop.
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(MailTest, CardPrintShowsTheUnsavedCardRowByRow)
{
    set(QStringLiteral("txtCodFisc"), QStringLiteral("RSSMRA70A01H501U"));
    set(QStringLiteral("txtCosto"), QStringLiteral("80,50"));
    set(QStringLiteral("txtNote"), QStringLiteral("  <b>porta</b> le analisi  "));
    Ctl<QCheckBox>(book, QStringLiteral("chkDaConfermare"))->setChecked(true);
    // The card prints as it stands on screen, without saving. The note is trimmed but its markup
    // is kept as plain text. The ticked checkbox gives "Sì" and the unticked one gives "No". Rows
    // 21 and 24 hold one blank each.
    click(QStringLiteral("cmdStampa"));
    ASSERT_EQ(reports.jobs.size(), 1u);
    const auto& job = reports.jobs.front();
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(job.Text(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA APPUNTAMENTO"));
    const struct { int row; const char* label; const char* value; } rows[] = {
        {1, "Data appuntamento:", "15 Marzo 2026"}, {2, "Ora appuntamento:", "09:30"},
        {3, "Giorni preavviso:", "3"}, {4, "Cognome e nome Paziente:", "Rossi Mario"},
        {5, "Codice fiscale:", "RSSMRA70A01H501U"}, {7, "E-mail:", ""},
        {13, "Tipologia prestazione:", "Visita di controllo"}, {16, "Importo totale:", "80,50"},
        {17, "Medico esecutore:", "Dott.ssa Neri"}, {18, "Note:", "<b>porta</b> le analisi"},
        {19, "Appuntamento da confermare:", "Sì"}, {20, "Prestazione effettuata:", "No"},
        {21, " ", " "}, {24, " ", " "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // Control names use two-digit row numbers: row 7 becomes "07", which gives titCampo07 and
        // txtCampo07.
        const QString n = QStringLiteral("%1").arg(r.row, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(job.Text(QStringLiteral("titCampo") + n), QString::fromUtf8(r.label));
        EXPECT_EQ(job.Text(QStringLiteral("txtCampo") + n), QString::fromUtf8(r.value));
    }
    // The footer takes its date and time from the fixed test clock.
    EXPECT_EQ(job.Text(QStringLiteral("txtCalce")), QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30"));
    EXPECT_EQ(job.report->Page(0)->orientation, TPageOrientation::Portrait);
    EXPECT_EQ(job.PageCount(), 1);
    // Nothing was saved.
    EXPECT_TRUE(yearFile().isEmpty());
    EXPECT_EQ(pos(), QString());
}

} // namespace
