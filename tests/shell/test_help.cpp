// Help texts, the help window and the user guide.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "TestSupport.h"
#include "framework/Controls.h"
#include "shell/Help.h"
#include "shell/Installation.h"
#include "framework/TfrmGuida.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

// The window and handler names appear only in failure messages; the title is the key looked up in
// the help texts.
struct EntryPoint {
    const char* window;
    const char* handler;
    const char* title;
};

// Every help button of the program and the topic it shows.
const EntryPoint kEntryPoints[] = {
    {"TfrmAvvio", "imgGuidaClick", "Uno sguardo a Varnholt 3.0."},
    {"TfrmPazienti", "cmdGuidaClick", "Archivio Pazienti."},
    {"TfrmExpPazienti", "cmdGuidaClick", "Esportazione archivio Pazienti in Microsoft Excel."},
    {"TfrmServizi", "cmdGuidaClick", "Tariffario Prodotti e Servizi."},
    {"TfrmExpServizi", "cmdGuidaClick", "Esportazione tariffario prodotti e servizi in Microsoft Excel."},
    {"TfrmFornitori", "cmdGuidaClick", "Anagrafica Fornitori."},
    {"TfrmExpFornitori", "cmdGuidaClick", "Esportazione archivio Fornitori in Microsoft Excel."},
    {"TfrmFarmaci", "cmdGuidaClick", "Archivio Farmaci."},
    {"TfrmExpFarmaci", "cmdGuidaClick", "Esportazione Archivio Farmaci in Microsoft Excel."},
    {"TfrmAnalisi", "cmdGuidaClick", "Analisi Cliniche."},
    {"TfrmExpAnalisi", "cmdGuidaClick", "Esportazione archivio Analisi Cliniche in Microsoft Excel."},
    {"TfrmScadenzario", "imgGuidaClick", "Gestione Appuntamenti."},
    {"TfrmExpImminenti", "cmdGuidaClick", "Visualizzazione appuntamenti."},
    {"TfrmExpGiornaliere", "cmdGuidaClick", "Visualizzazione appuntamenti."},
    {"TfrmExpMensili", "cmdGuidaClick", "Visualizzazione appuntamenti."},
    {"TfrmExpScadenzario", "cmdGuidaClick", "Esportazione archivio appuntamenti in Microsoft Excel."},
    {"TfrmMenuReferti", "imgGuidaClick", "Emissione Referti."},
    {"TfrmReferti", "cmdGuidaClick", "Emissione Referti."},
    {"TfrmExpReferti", "cmdGuidaClick", "Esportazione archivio referti in Microsoft Excel."},
    {"TfrmMenuPrescrizioni", "imgGuidaClick", "Emissione Prescrizioni."},
    {"TfrmPrescrizioni", "cmdGuidaClick", "Emissione Prescrizioni."},
    {"TfrmExpPrescrizioni", "cmdGuidaClick", "Esportazione Archivio Prescrizioni in Microsoft Excel."},
    {"TfrmMenuPreventivi", "imgGuidaClick", "Emissione Preventivi e Fatture."},
    {"TfrmPreventivi", "cmdGuidaClick", "Emissione Preventivi e Fatture."},
    {"TfrmMenuFatture", "imgGuidaClick", "Emissione Preventivi e Fatture."},
    {"TfrmFatture", "cmdGuidaClick", "Emissione Preventivi e Fatture."},
    {"TfrmExpPreventivi", "cmdGuidaClick", "Esportazione archivio preventivi in Microsoft Excel."},
    {"TfrmExpFatture", "cmdGuidaClick", "Esportazione archivio fatture in Microsoft Excel."},
    {"TfrmRiepAnnuale", "imgGuidaClick", "Riepilogo fatture emesse."},
    {"TfrmRiepMensile", "imgGuidaClick", "Riepilogo fatture emesse."},
    {"TfrmRiepTrimestrale", "imgGuidaClick", "Riepilogo fatture emesse."},
    {"TfrmStatistiche", "imgGuidaClick", "Grafici statistici incassi mensili."},
};

// How many paragraphs each topic has.
const std::pair<const char*, int> kParagraphCounts[] = {
    {"Uno sguardo a Varnholt 3.0.", 76},
    {"Archivio Pazienti.", 13},
    {"Esportazione archivio Pazienti in Microsoft Excel.", 3},
    {"Tariffario Prodotti e Servizi.", 5},
    {"Esportazione tariffario prodotti e servizi in Microsoft Excel.", 3},
    {"Anagrafica Fornitori.", 9},
    {"Esportazione archivio Fornitori in Microsoft Excel.", 3},
    {"Archivio Farmaci.", 7},
    {"Esportazione Archivio Farmaci in Microsoft Excel.", 3},
    {"Analisi Cliniche.", 7},
    {"Esportazione archivio Analisi Cliniche in Microsoft Excel.", 3},
    {"Gestione Appuntamenti.", 10},
    {"Visualizzazione appuntamenti.", 5},
    {"Esportazione archivio appuntamenti in Microsoft Excel.", 3},
    {"Emissione Referti.", 6},
    {"Esportazione archivio referti in Microsoft Excel.", 3},
    {"Emissione Prescrizioni.", 6},
    {"Esportazione Archivio Prescrizioni in Microsoft Excel.", 3},
    {"Emissione Preventivi e Fatture.", 10},
    {"Esportazione archivio preventivi in Microsoft Excel.", 3},
    {"Esportazione archivio fatture in Microsoft Excel.", 3},
    {"Riepilogo fatture emesse.", 4},
    {"Grafici statistici incassi mensili.", 4},
};

// Paragraphs are joined by two CR LF pairs, which is one blank line between them.
const QString kSep = QStringLiteral("\r\n\r\n");

} // namespace

class HelpTexts : public VarnholtTest {};

TEST_F(HelpTexts, EveryEntryPointHasItsTopic)
{
    // Pins the number of help buttons, so that adding or losing one is noticed. The 32 buttons
    // share 23 topics.
    ASSERT_EQ(std::size(kEntryPoints), 32u);
    for (const EntryPoint& e : kEntryPoints) {
        const QString title = QString::fromUtf8(e.title);
        EXPECT_FALSE(HelpText(title).isEmpty()) << e.window << "." << e.handler;
        EXPECT_TRUE(HelpTitles().contains(title)) << e.title;
    }
    // And no topic exists that no help button shows.
    QSet<QString> used;
    for (const EntryPoint& e : kEntryPoints)
        used.insert(QString::fromUtf8(e.title));
    const QStringList titles = HelpTitles();
    // Equal sets rule out both a topic that no button shows and a button whose topic is missing.
    // The size check that follows also catches a title listed twice, which a set would hide.
    EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()), used);
    EXPECT_EQ(titles.size(), used.size()) << "a title is listed twice";
    EXPECT_EQ(titles.first(), QStringLiteral("Uno sguardo a Varnholt 3.0."));
}

TEST_F(HelpTexts, ParagraphsInTheirNumberJoinedByOneBlankLine)
{
    for (const auto& [title, count] : kParagraphCounts) {
        const QString t = QString::fromUtf8(title);
        const QStringList paragraphs = HelpParagraphs(t);
        EXPECT_EQ(paragraphs.size(), count) << title;
        for (const QString& p : paragraphs) {
            // Each paragraph must be non-empty, carry no surrounding whitespace and contain no
            // line break, so a stray newline cannot pass as a paragraph boundary.
            EXPECT_FALSE(Trim(p).isEmpty()) << title;
            EXPECT_EQ(Trim(p), p) << title << ": " << p.toStdString();
            EXPECT_FALSE(p.contains(QLatin1Char('\r')) || p.contains(QLatin1Char('\n'))) << title;
            EXPECT_TRUE(p.endsWith(QLatin1Char('.')) || p.endsWith(QLatin1Char(':'))) << p.toStdString();
        }
        const QString text = HelpText(t);
        EXPECT_EQ(text, paragraphs.join(kSep)) << title;
        EXPECT_FALSE(text.startsWith(QLatin1Char('\r'))) << title;
        EXPECT_FALSE(text.endsWith(QLatin1Char('\n'))) << title;
        // With 13 paragraphs there are 12 separators and, since each separator holds two '\n',
        // exactly 24 line feeds.
        EXPECT_EQ(text.count(kSep), count - 1) << title;
        // Only the separators break lines.
        EXPECT_EQ(text.count(QLatin1Char('\n')), 2 * (count - 1)) << title;
    }
}

TEST_F(HelpTexts, UnknownTitleHasNoText)
{
    EXPECT_TRUE(HelpText(QStringLiteral("Argomento inesistente.")).isEmpty());
    // The lookup is case-sensitive: a title differing only in case finds nothing.
    EXPECT_TRUE(HelpText(QStringLiteral("archivio pazienti.")).isEmpty()) << "titles match exactly";
    EXPECT_TRUE(HelpText(QString()).isEmpty());
}

TEST_F(HelpTexts, TopicsNameTheirOwnWindowsAndNotOthers)
{
    // A few anchors that a mixed-up table would break.
    EXPECT_TRUE(HelpText(QStringLiteral("Archivio Farmaci.")).contains(QStringLiteral("Da ordinare")));
    // Each phrase belongs to one window, so a topic wired to the wrong text fails here.
    EXPECT_TRUE(HelpText(QStringLiteral("Analisi Cliniche.")).contains(QStringLiteral("Mutuabile")));
    EXPECT_TRUE(HelpText(QStringLiteral("Anagrafica Fornitori.")).contains(QStringLiteral("Da ricontattare")));
    EXPECT_TRUE(HelpText(QStringLiteral("Emissione Referti.")).contains(QStringLiteral("Emergenza")));
    EXPECT_TRUE(HelpText(QStringLiteral("Esportazione archivio fatture in Microsoft Excel.")).contains(QStringLiteral("fatture")));
    // The invoice export text must not mention estimates, which catches those two similar texts
    // being swapped.
    EXPECT_FALSE(HelpText(QStringLiteral("Esportazione archivio fatture in Microsoft Excel.")).contains(QStringLiteral("preventiv")));
    EXPECT_TRUE(HelpText(QStringLiteral("Esportazione archivio preventivi in Microsoft Excel.")).contains(QStringLiteral("preventivi")));
    // The first-access password of the main text follows the installation's setting.
    EXPECT_TRUE(HelpParagraphs(QStringLiteral("Uno sguardo a Varnholt 3.0."))[73].contains(QStringLiteral("password")));
}

TEST_F(HelpTexts, MainTextTellsTheInstallationsInitialPassword)
{
    writeFile(QStringLiteral("Installazione.ini"),
              QByteArray("[Installazione]\r\nPassword iniziale=primavera\r\n"));
    // Index 73 is the 74th of the main text's 76 paragraphs, the one that names the first-access
    // password.
    const QString p74 = HelpParagraphs(QStringLiteral("Uno sguardo a Varnholt 3.0."))[73];
    EXPECT_TRUE(p74.contains(QStringLiteral("\"primavera\""))) << p74.toStdString();
    EXPECT_FALSE(p74.contains(QStringLiteral("contrassegnato")));
}

TEST_F(HelpTexts, WithoutAnInstallationFileTheDefaultsComeFromTheProgramItself)
{
    // Nothing beside the program: the copy built into the executable, never a file elsewhere.
    ASSERT_FALSE(QFile::exists(path(QStringLiteral("Installazione.ini"))));
    // Without a file in the program folder, the settings are read from the copy in Qt's resources,
    // under the ":/" prefix.
    EXPECT_EQ(InstallationFile(), QStringLiteral(":/Installazione.ini"));
    EXPECT_EQ(InitialPassword(), QStringLiteral("contrassegnato"));
    EXPECT_TRUE(MakerWebSite().startsWith(QStringLiteral("https://")));
    EXPECT_FALSE(MakerMail().isEmpty());
    const QString p74 = HelpParagraphs(QStringLiteral("Uno sguardo a Varnholt 3.0."))[73];
    EXPECT_TRUE(p74.contains(QStringLiteral("\"contrassegnato\""))) << p74.toStdString();
}

// The help window as the callers show it, with the texts the shell hands it at start-up.
class HelpWindow : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        // Runs after the base set-up, so the help texts are installed on the fresh state each test
        // starts from.
        InstallHelpTexts();
    }
    // The parent passed to every help window, so the test can check that the dialog is attached to
    // its caller.
    QWidget owner;
};

TEST_F(HelpWindow, ShowsTitleAndTextReadOnlyAndIsFreedAfterwards)
{
    const QString title = QStringLiteral("Archivio Pazienti.");
    bool checked = false;
    QPointer<QDialog> shown;
    // The handler runs while the dialog is modal, so everything about it is checked from inside
    // that call.
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        shown = d;
        EXPECT_EQ(d->parentWidget(), &owner);
        EXPECT_EQ(d->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        EXPECT_EQ(Ctl<QLabel>(d, QStringLiteral("lblTitolo"))->text(), title);
        auto* txt = Ctl<QPlainTextEdit>(d, QStringLiteral("txtGuida"));
        // Paragraphs show as blocks with one empty line between them.
        EXPECT_EQ(txt->toPlainText(), HelpParagraphs(title).join(QStringLiteral("\n\n")));
        EXPECT_TRUE(txt->isReadOnly());
        EXPECT_TRUE(txt->textInteractionFlags() & Qt::TextSelectableByMouse);
        const QString before = txt->toPlainText();
        // Typing and Backspace must leave the text as it was, which checks read-only behaviour
        // from the keyboard and not only the flag.
        TypeText(txt, QStringLiteral("xyz"));
        PressKey(txt, Qt::Key_Backspace);
        EXPECT_EQ(txt->toPlainText(), before);
        EXPECT_EQ(d->size(), QSize(676, 598));
        Click(Ctl<QPushButton>(d, QStringLiteral("btnChiudi")));
        EXPECT_FALSE(d->isVisible());
        checked = true;
        // Returns no modal result, since the window is closed by its own button.
        return int(mrNone);
    });
    ShowHelp(&owner, title);
    EXPECT_TRUE(checked);
    ASSERT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmGuida")});
    // QPointer clears itself when the dialog is deleted, so a null pointer here shows the window
    // was freed after closing.
    EXPECT_TRUE(shown.isNull()) << "the help window is freed when it closes";
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(HelpWindow, TwoTopicsOneAfterTheOtherAreTwoWindows)
{
    QStringList titles;
    // One handler is queued for each dialog, and they are consumed in order, so each window gets
    // its own check.
    for (int i = 0; i < 2; ++i)
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            titles << Ctl<QLabel>(d, QStringLiteral("lblTitolo"))->text();
            return int(mrNone);
        });
    ShowHelp(&owner, QStringLiteral("Gestione Appuntamenti."));
    ShowHelp(&owner, QStringLiteral("Emissione Referti."));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Gestione Appuntamenti."), QStringLiteral("Emissione Referti.")}));
    EXPECT_EQ(dialogs.modalClasses.size(), 2);
}

TEST_F(HelpWindow, GuideLinkAndPictureOpenTheQuotedGuideOfTheProgramFolder)
{
    // A program folder with blanks in its path still reaches the opener as one local file.
    const QString dir = folder() + QStringLiteral("Varnholt con spazi/");
    ASSERT_TRUE(QDir().mkpath(dir));
    // A program folder whose path contains blanks shows whether the guide path reaches the opener
    // as one file.
    SetProgramFolder(dir);

    TfrmGuida w(&owner);
    w.show();
    auto* lnk = Ctl<QLabel>(&w, QStringLiteral("lnkWeb"));
    EXPECT_EQ(lnk->text(), QStringLiteral("Visualizza guida in formato PDF"));
    Click(lnk);
    Click(Ctl<QLabel>(&w, QStringLiteral("imgPDF")));
    ASSERT_EQ(opener.opened.size(), 2u);
    for (const QUrl& u : opener.opened) {
        EXPECT_TRUE(u.isLocalFile());
        // Both the link and the picture open the same local file, not wrapped in quotes.
        EXPECT_EQ(u.toLocalFile(), dir + QStringLiteral("Guida.pdf")) << "no quotes, no missing file check";
    }
    // The file does not exist, yet the opener is still called: the window does no existence check.
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("Guida.pdf")));
    EXPECT_TRUE(w.isVisible()) << "the help window stays open";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HelpWindow, LinkTurnsOrangeWhilePressed)
{
    TfrmGuida w(&owner);
    w.show();
    Process();
    auto* lnk = Ctl<QLabel>(&w, QStringLiteral("lnkWeb"));
    auto* pdf = Ctl<QLabel>(&w, QStringLiteral("imgPDF"));
    EXPECT_EQ(LinkColour(lnk), kLinkColour);
    QTest::mousePress(pdf, Qt::LeftButton, Qt::NoModifier, pdf->rect().center());
    // Pressing the picture colours the link, because both share the same press and release
    // handlers.
    EXPECT_EQ(LinkColour(lnk), kLinkPressedColour) << "the picture shares the link's handlers";
    QTest::mouseRelease(pdf, Qt::LeftButton, Qt::NoModifier, pdf->rect().center());
    EXPECT_EQ(LinkColour(lnk), kLinkColour);
    QTest::mousePress(lnk, Qt::LeftButton, Qt::NoModifier, lnk->rect().center());
    EXPECT_EQ(LinkColour(lnk), kLinkPressedColour);
    QTest::mouseRelease(lnk, Qt::LeftButton, Qt::NoModifier, lnk->rect().center());
    EXPECT_EQ(LinkColour(lnk), kLinkColour);
    // Each press and release pair opened the guide once, two in all.
    EXPECT_EQ(opener.opened.size(), 2u);
}

class UserGuide : public VarnholtTest {};

TEST_F(UserGuide, WritesAMultiPageA4Pdf)
{
    const QString pdf = path(QStringLiteral("Guida.pdf"));
    ASSERT_TRUE(WriteUserGuide(pdf));
    const QByteArray bytes = readFile(QStringLiteral("Guida.pdf"));
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // Cover, index and at least one page per topic.
    int pages = 0;
    // The lookahead keeps "/Type /Pages" (the page tree) from counting as a page.
    auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])")).globalMatch(QString::fromLatin1(bytes));
    while (it.hasNext()) {
        it.next();
        ++pages;
    }
    // With 23 topics, at least 25 pages: a cover, an index and one page per topic.
    EXPECT_GE(pages, HelpTitles().size() + 2);
    // A4 in points.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595")) << "A4 portrait";
    EXPECT_FALSE(bytes.contains("/MediaBox [0 0 842")) << "no landscape page";
}

TEST_F(UserGuide, OverwritesAnOldGuide)
{
    writeFile(QStringLiteral("Guida.pdf"), QByteArray("vecchia guida"));
    ASSERT_TRUE(WriteUserGuide(path(QStringLiteral("Guida.pdf"))));
    EXPECT_TRUE(readFile(QStringLiteral("Guida.pdf")).startsWith("%PDF-"));
}

TEST_F(UserGuide, UnwritablePlaceFailsAndLeavesNothing)
{
    const QString pdf = path(QStringLiteral("manca/Guida.pdf"));
    // The "manca" folder does not exist, so the write must fail and leave no file behind.
    EXPECT_FALSE(WriteUserGuide(pdf));
    EXPECT_FALSE(QFile::exists(pdf));
}
