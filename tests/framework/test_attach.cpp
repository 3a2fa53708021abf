// The file-attachment dialog of the cards.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "TestSupport.h"
#include "framework/TfrmAllegaCartella.h"
#include "framework/WindowAccess.h"

using namespace varnholt;

namespace {

// A stand-in for a card window. When an earlier test of the process created the program's windows,
// the start-up window of that name gives its name up to the stand-in while the stand-in lives (a
// window renamed no longer answers to its name).
class StandInCard : public QWidget {
public:
    // StartupWindow(name) may return null, and then nothing is renamed. Otherwise the real window
    // takes the "_altrove" suffix so that a lookup by name finds this widget.
    explicit StandInCard(const QString& name) : m_real(StartupWindow(name)), m_name(name)
    {
        if (m_real)
            m_real->setObjectName(name + QStringLiteral("_altrove"));
        setObjectName(name);
    }
    ~StandInCard() override
    {
        // Gives the name back only if the real window still exists.
        if (m_real)
            m_real->setObjectName(m_name);
    }

private:
    // A QPointer becomes null if the window is deleted, which keeps the destructor from renaming a
    // freed object.
    QPointer<QWidget> m_real;
    // The name the real window had, restored on destruction.
    QString m_name;
};

// A top-level window with the six hidden attachment labels.
std::unique_ptr<QWidget> makeCard(const QString& name, const QStringList& labels = {
    QStringLiteral("lblFile01"), QStringLiteral("lblDesc01"), QStringLiteral("lblFile02"),
    QStringLiteral("lblDesc02"), QStringLiteral("lblFile03"), QStringLiteral("lblDesc03")})
{
    // The labels are children of the card and are freed with it.
    auto w = std::make_unique<StandInCard>(name);
    for (const QString& l : labels) {
        // The "vecchio " prefix marks a label no test has written, so untouched labels can be told
        // apart from cleared ones.
        auto* label = new QLabel(QStringLiteral("vecchio ") + l, w.get());
        label->setObjectName(l);
        label->hide();
    }
    return w;
}

// Text of the card's label found by its object name.
QString label(QWidget* card, const QString& name) { return Ctl<QLabel>(card, name)->text(); }

} // namespace

class AttachDialog : public VarnholtTest {
protected:
    // A dialog as a card prepares it, shown (not modally) so that a test can drive it.
    std::unique_ptr<TfrmAllegaCartella> open(QWidget* owner, const QString& tag)
    {
        // lblMemory carries the tag that names the target card.
        auto d = std::make_unique<TfrmAllegaCartella>(owner);
        Ctl<QLabel>(d.get(), QStringLiteral("lblMemory"))->setText(tag);
        // The dialog is shown modelessly and pending events are processed, so clicks and typing
        // take effect at once.
        d->show();
        Process();
        return d;
    }
    QLineEdit* edit(QWidget* d, const QString& name) { return Ctl<QLineEdit>(d, name); }
    QPushButton* button(QWidget* d, const QString& name) { return Ctl<QPushButton>(d, name); }
};

TEST_F(AttachDialog, ApplyWritesTheSixTrimmedTextsIntoTheCardTheTagNames)
{
    auto card = makeCard(QStringLiteral("frmPazienti"));
    auto other = makeCard(QStringLiteral("frmFarmaci"));
    // A tag with spaces around it still reaches frmPazienti, while a change of case does not (see
    // the unknown-tag test).
    auto d = open(card.get(), QStringLiteral(" pazienti "));
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Allega file"));

    // The answers are taken in order by the browse clicks: the first goes to row 1, the second to
    // row 3.
    dialogs.fileAnswers = {QStringLiteral("/home/medico/lastre/torace 2026.jpg"), QStringLiteral("/home/medico/ecografia.png")};
    Click(button(d.get(), QStringLiteral("btnSfoglia01")));
    Click(button(d.get(), QStringLiteral("btnSfoglia03")));
    // Applying trims the description.
    TypeText(edit(d.get(), QStringLiteral("txtDesc01")), QStringLiteral("  Lastra del torace  "));
    TypeText(edit(d.get(), QStringLiteral("txtDesc03")), QStringLiteral("Ecografia"));
    Click(button(d.get(), QStringLiteral("btnApplica")));

    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile01")), QStringLiteral("/home/medico/lastre/torace 2026.jpg"));
    EXPECT_EQ(label(card.get(), QStringLiteral("lblDesc01")), QStringLiteral("Lastra del torace"));
    // Row 2 was left blank in the dialog, yet its labels are written empty, so applying writes all
    // six labels.
    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile02")), QString());
    EXPECT_EQ(label(card.get(), QStringLiteral("lblDesc02")), QString());
    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile03")), QStringLiteral("/home/medico/ecografia.png"));
    EXPECT_EQ(label(card.get(), QStringLiteral("lblDesc03")), QStringLiteral("Ecografia"));
    // A second card with the same labels is not touched.
    EXPECT_EQ(label(other.get(), QStringLiteral("lblFile01")), QStringLiteral("vecchio lblFile01"));
    EXPECT_FALSE(d->isVisible()) << "the dialog closes";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AttachDialog, EveryTagReachesItsOwnWindow)
{
    const std::pair<const char*, const char*> tags[] = {
        {"pazienti", "frmPazienti"}, {"fornitori", "frmFornitori"}, {"servizi", "frmServizi"},
        {"farmaci", "frmFarmaci"},   {"analisi", "frmAnalisi"},     {"referti", "frmReferti"},
        {"prescrizioni", "frmPrescrizioni"},
    };
    // All seven cards exist at the same time, so a wrong mapping would show on a neighbour.
    std::vector<std::unique_ptr<QWidget>> cards;
    for (const auto& t : tags)
        cards.push_back(makeCard(QString::fromLatin1(t.second)));
    for (size_t i = 0; i < std::size(tags); ++i) {
        // The owner is null, so the target is found from the tag alone and not from the dialog's
        // parent.
        auto d = open(nullptr, QString::fromLatin1(tags[i].first));
        // setText is used because the path field refuses typing.
        edit(d.get(), QStringLiteral("txtFile02"))->setText(QStringLiteral("/dati/") + QString::fromLatin1(tags[i].first));
        Click(button(d.get(), QStringLiteral("btnApplica")));
        for (size_t j = 0; j < cards.size(); ++j) {
            const QString got = label(cards[j].get(), QStringLiteral("lblFile02"));
            // Cards up to i were written by this and earlier iterations. The later cards still
            // hold their old text.
            if (j <= i)
                EXPECT_EQ(got, QStringLiteral("/dati/") + QString::fromLatin1(tags[j].first)) << tags[i].first;
            else
                EXPECT_EQ(got, QStringLiteral("vecchio lblFile02")) << tags[i].first << " touched " << tags[j].second;
        }
    }
}

TEST_F(AttachDialog, CancelWritesNothing)
{
    auto card = makeCard(QStringLiteral("frmReferti"));
    auto d = open(card.get(), QStringLiteral("referti"));
    dialogs.fileAnswers = {QStringLiteral("/tmp/nuovo.pdf")};
    Click(button(d.get(), QStringLiteral("btnSfoglia02")));
    TypeText(edit(d.get(), QStringLiteral("txtDesc02")), QStringLiteral("Nuovo"));
    // Cancel closes the dialog and leaves all six labels as they were, even after a file was
    // browsed and a description typed.
    Click(button(d.get(), QStringLiteral("btnAnnulla")));
    EXPECT_FALSE(d->isVisible());
    for (const char* n : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
        EXPECT_EQ(label(card.get(), QString::fromLatin1(n)), QStringLiteral("vecchio ") + QString::fromLatin1(n));
}

TEST_F(AttachDialog, UnknownTagWritesNothingAndStaysOpen)
{
    auto card = makeCard(QStringLiteral("frmPazienti"));
    // Same name with a different first letter: no card matches, so nothing is written and the
    // dialog stays open.
    auto d = open(card.get(), QStringLiteral("Pazienti")); // tags are compared exactly
    edit(d.get(), QStringLiteral("txtFile01"))->setText(QStringLiteral("/tmp/a.txt"));
    Click(button(d.get(), QStringLiteral("btnApplica")));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile01")), QStringLiteral("vecchio lblFile01"));
}

TEST_F(AttachDialog, MissingLabelsOfTheTargetAreSkipped)
{
    // The card has only two of the six labels. Applying writes those two without failing and still
    // closes the dialog.
    auto card = makeCard(QStringLiteral("frmServizi"), {QStringLiteral("lblFile01"), QStringLiteral("lblDesc03")});
    auto d = open(card.get(), QStringLiteral("servizi"));
    edit(d.get(), QStringLiteral("txtFile01"))->setText(QStringLiteral("/tmp/listino.xls"));
    TypeText(edit(d.get(), QStringLiteral("txtDesc03")), QStringLiteral("Foto"));
    Click(button(d.get(), QStringLiteral("btnApplica")));
    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile01")), QStringLiteral("/tmp/listino.xls"));
    EXPECT_EQ(label(card.get(), QStringLiteral("lblDesc03")), QStringLiteral("Foto"));
    EXPECT_FALSE(d->isVisible());
}

TEST_F(AttachDialog, OpenIsEnabledOnlyForANonBlankPath)
{
    auto d = open(nullptr, QStringLiteral("farmaci"));
    for (const char* n : {"btnApri01", "btnApri02", "btnApri03"})
        EXPECT_FALSE(button(d.get(), QString::fromLatin1(n))->isEnabled()) << n;

    auto* path = edit(d.get(), QStringLiteral("txtFile01"));
    auto* apri = button(d.get(), QStringLiteral("btnApri01"));
    // A path of blanks only counts as empty for enabling Open.
    path->setText(QStringLiteral("   "));
    EXPECT_FALSE(apri->isEnabled()) << "blanks only";
    dialogs.fileAnswers = {QStringLiteral("/tmp/foglietto.pdf")};
    // The browse puts the queued answer into the path, and the path's change enables the Open
    // button of that row only.
    Click(button(d.get(), QStringLiteral("btnSfoglia01")));
    EXPECT_EQ(path->text(), QStringLiteral("/tmp/foglietto.pdf"));
    EXPECT_TRUE(apri->isEnabled());
    EXPECT_FALSE(button(d.get(), QStringLiteral("btnApri02"))->isEnabled()) << "rows are independent";

    // A cancelled browse changes nothing.
    Click(button(d.get(), QStringLiteral("btnSfoglia01")));
    EXPECT_EQ(path->text(), QStringLiteral("/tmp/foglietto.pdf"));

    // The clear picture empties the path and keeps the description.
    TypeText(edit(d.get(), QStringLiteral("txtDesc01")), QStringLiteral("Foglietto"));
    // The clear control is a label that reacts to a click.
    Click(Ctl<QLabel>(d.get(), QStringLiteral("imgCancella01")));
    EXPECT_TRUE(path->text().isEmpty());
    EXPECT_FALSE(apri->isEnabled());
    EXPECT_EQ(edit(d.get(), QStringLiteral("txtDesc01"))->text(), QStringLiteral("Foglietto"));

    // The path cannot be typed.
    TypeText(path, QStringLiteral("/etc/passwd"));
    EXPECT_TRUE(path->text().isEmpty());
}

TEST_F(AttachDialog, OpenHandsTheTrimmedPathAsOneLocalFile)
{
    auto d = open(nullptr, QStringLiteral("analisi"));
    // Spaces around the path, quotes, $ and & are all in the text.
    edit(d.get(), QStringLiteral("txtFile03"))->setText(QStringLiteral("  /home/medico/Documenti/esame \"urgente\" $HOME & co.pdf "));
    // Two clicks give two identical openings. Only the outer spaces are trimmed and nothing else
    // in the path is interpreted.
    Click(button(d.get(), QStringLiteral("btnApri03")));
    Click(button(d.get(), QStringLiteral("btnApri03")));
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_TRUE(opener.opened[0].isLocalFile());
    EXPECT_EQ(opener.opened[0].toLocalFile(), QStringLiteral("/home/medico/Documenti/esame \"urgente\" $HOME & co.pdf"));
    EXPECT_EQ(opener.opened[1], opener.opened[0]);
    EXPECT_TRUE(d->isVisible()) << "opening a file leaves the dialog open";
    // A stored path that reads like a web address is still a file of the disk.
    edit(d.get(), QStringLiteral("txtFile03"))->setText(QStringLiteral("http://example.org/x.pdf"));
    Click(button(d.get(), QStringLiteral("btnApri03")));
    EXPECT_TRUE(opener.opened.back().isLocalFile());
}

TEST_F(AttachDialog, CardSideFillsTheDialogWithItsTrimmedLabels)
{
    auto card = makeCard(QStringLiteral("frmPrescrizioni"));
    // The card's labels have spaces around them, and the dialog must receive them trimmed.
    Ctl<QLabel>(card.get(), QStringLiteral("lblFile01"))->setText(QStringLiteral("  /dati/referto.pdf  "));
    Ctl<QLabel>(card.get(), QStringLiteral("lblDesc01"))->setText(QStringLiteral(" Referto "));
    Ctl<QLabel>(card.get(), QStringLiteral("lblFile02"))->setText(QString());
    Ctl<QLabel>(card.get(), QStringLiteral("lblDesc02"))->setText(QString());
    Ctl<QLabel>(card.get(), QStringLiteral("lblFile03"))->setText(QString());
    Ctl<QLabel>(card.get(), QStringLiteral("lblDesc03"))->setText(QStringLiteral("solo descrizione"));

    bool ran = false;
    // Runs in place of the modal run of the next dialog, receives the dialog, and returns its
    // result code.
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        ran = true;
        EXPECT_EQ(d->parentWidget(), card.get());
        EXPECT_EQ(Ctl<QLabel>(d, QStringLiteral("lblMemory"))->text(), QStringLiteral("prescrizioni"));
        EXPECT_EQ(Ctl<QLineEdit>(d, QStringLiteral("txtFile01"))->text(), QStringLiteral("/dati/referto.pdf"));
        EXPECT_EQ(Ctl<QLineEdit>(d, QStringLiteral("txtDesc01"))->text(), QStringLiteral("Referto"));
        EXPECT_TRUE(Ctl<QPushButton>(d, QStringLiteral("btnApri01"))->isEnabled());
        EXPECT_FALSE(Ctl<QPushButton>(d, QStringLiteral("btnApri02"))->isEnabled());
        EXPECT_FALSE(Ctl<QPushButton>(d, QStringLiteral("btnApri03"))->isEnabled());
        EXPECT_EQ(Ctl<QLineEdit>(d, QStringLiteral("txtDesc03"))->text(), QStringLiteral("solo descrizione"));
        Ctl<QLineEdit>(d, QStringLiteral("txtFile02"))->setText(QStringLiteral("/dati/ricetta.jpg"));
        // Applying inside the handler writes row 2's path back to the card before ShowAttachDialog
        // returns.
        Click(Ctl<QPushButton>(d, QStringLiteral("btnApplica")));
        return int(mrOk);
    });
    ShowAttachDialog(card.get(), QStringLiteral("prescrizioni"));
    EXPECT_TRUE(ran);
    // Exactly one modal dialog was shown, and its class is recorded by name.
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmAllegaCartella")});
    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile01")), QStringLiteral("/dati/referto.pdf"));
    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile02")), QStringLiteral("/dati/ricetta.jpg"));
    EXPECT_EQ(label(card.get(), QStringLiteral("lblDesc03")), QStringLiteral("solo descrizione"));
    // No dialog is left among the card's children after the call.
    EXPECT_TRUE(card->findChildren<QDialog*>().isEmpty()) << "the dialog is freed";
}

TEST_F(AttachDialog, TheStartUpInstanceWinsOverAnOwnedWindowOfTheSameName)
{
    auto startup = makeCard(QStringLiteral("frmFornitori"));
    QWidget host;
    // A window of the same name that belongs to another widget is not the one AttachTarget picks.
    auto* owned = new QWidget(&host, Qt::Window);
    owned->setObjectName(QStringLiteral("frmFornitori"));
    EXPECT_EQ(AttachTarget(QStringLiteral("fornitori")), startup.get());
    // A tag with no window gives null.
    EXPECT_EQ(AttachTarget(QStringLiteral("sconosciuto")), nullptr);
}

TEST_F(AttachDialog, DescriptionsAndPathsStayWithinTheRoomOfTheCardsRecord)
{
    auto card = makeCard(QStringLiteral("frmPazienti"));
    auto d = open(card.get(), QStringLiteral("pazienti"));

    // A description is limited to the 250 characters the record keeps: typing stops there.
    auto* desc = edit(d.get(), QStringLiteral("txtDesc02"));
    // 249 + 3 characters are typed, and the editor keeps the first 250.
    TypeText(desc, QString(249, QLatin1Char('d')) + QStringLiteral("xyz"));
    EXPECT_EQ(desc->text(), QString(249, QLatin1Char('d')) + QStringLiteral("x"));

    // A path of exactly 250 characters is taken; a longer one is refused with a warning and the
    // row keeps its file.
    const QString fits = QStringLiteral("/") + QString(245, QLatin1Char('p')) + QStringLiteral(".pdf");
    ASSERT_EQ(fits.size(), 250);
    dialogs.fileAnswers = {fits, fits + QStringLiteral("x")};
    Click(button(d.get(), QStringLiteral("btnSfoglia01")));
    EXPECT_EQ(edit(d.get(), QStringLiteral("txtFile01"))->text(), fits);
    EXPECT_TRUE(dialogs.messages.empty());
    Click(button(d.get(), QStringLiteral("btnSfoglia01")));
    EXPECT_EQ(edit(d.get(), QStringLiteral("txtFile01"))->text(), fits);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    // The message text, including its "\n\r\n\r" separators, must match exactly.
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Attenzione: il percorso del file selezionato supera i 250 caratteri consentiti.\n\r\n\r"
                             "Spostare il file in una cartella con un percorso più breve e ripetere la selezione."));

    Click(button(d.get(), QStringLiteral("btnApplica")));
    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile01")), fits);
    // The description at its limit reaches the card whole.
    EXPECT_EQ(label(card.get(), QStringLiteral("lblDesc02")), QString(249, QLatin1Char('d')) + QStringLiteral("x"));
}

TEST_F(AttachDialog, PathsAndDescriptionsWithCharactersTheRecordCannotHoldAreRefused)
{
    auto card = makeCard(QStringLiteral("frmPazienti"));
    auto d = open(card.get(), QStringLiteral("pazienti"));
    // ì and € are in Windows-1252, so this path is taken.
    const QString kept = QStringLiteral("/referti/Forlì € ecografia.pdf");   // Windows-1252 only: taken
    dialogs.fileAnswers = {kept, QStringLiteral("/referti/Łódź ultrasuono.png"), QStringLiteral("/foto/😀.jpg")};
    Click(button(d.get(), QStringLiteral("btnSfoglia01")));
    EXPECT_EQ(edit(d.get(), QStringLiteral("txtFile01"))->text(), kept);
    EXPECT_TRUE(dialogs.messages.empty());
    // The message names the first character the code page lacks: Ł in "Łódź", and the emoji as one
    // character even though it is two UTF-16 units.
    for (const QString& refused : {QStringLiteral("Ł"), QStringLiteral("😀")}) {
        Click(button(d.get(), QStringLiteral("btnSfoglia01")));
        EXPECT_EQ(edit(d.get(), QStringLiteral("txtFile01"))->text(), kept);   // the row keeps its file
        EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
        EXPECT_EQ(dialogs.lastText(),
                  QStringLiteral("Attenzione: il percorso del file selezionato contiene il carattere «") + refused +
                      QStringLiteral("», che non può essere archiviato.\n\r\n\rRinominare il file o spostarlo in una "
                                     "cartella il cui percorso non contenga questo carattere e ripetere la selezione."));
    }
    // Each refused browse gives exactly one message.
    EXPECT_EQ(dialogs.messages.size(), 2u);

    // A description is refused when applied: nothing reaches the card, the dialog stays open.
    auto* desc = edit(d.get(), QStringLiteral("txtDesc03"));
    // Ș is not in Windows-1252. The description is checked only on apply, not while it is typed.
    TypeText(desc, QStringLiteral("Ștefănescu"));
    Click(button(d.get(), QStringLiteral("btnApplica")));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: il carattere «Ș» non può essere archiviato. "
                                                 "Sostituirlo e ripetere il salvataggio."));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(desc->hasFocus());
    // A refused apply writes nothing, not even the valid path of row 1.
    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile01")), QStringLiteral("vecchio lblFile01"));
    EXPECT_EQ(label(card.get(), QStringLiteral("lblDesc03")), QStringLiteral("vecchio lblDesc03"));
    // Once the description is in range, a single apply writes both the path and the description.
    desc->setText(QStringLiteral("Stefanescu"));
    Click(button(d.get(), QStringLiteral("btnApplica")));
    EXPECT_EQ(label(card.get(), QStringLiteral("lblFile01")), kept);
    EXPECT_EQ(label(card.get(), QStringLiteral("lblDesc03")), QStringLiteral("Stefanescu"));
}
