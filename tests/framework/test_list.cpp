// The list machinery on a small archive of its own: filter rule, order, find-in-list, the pick that
// keeps the record position, the list print, and a flag list driven through its controls.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "TestSupport.h"
#include "../lists/ListFixtures.h"
#include "framework/ListWindow.h"
#include "platform/Report.h"
#include "storage/Messages.h"
#include "storage/RecordFile.h"
#include "text/Text.h"

using namespace varnholt;
using namespace listtest;

namespace {

// Each test gets a top-level widget "frmProva" with the edit "txtNome" and the label
// "lblPosizione", which the definition's pick writes into, and a recording report seam that
// catches every print job.
class ListMachineryTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        // Print jobs go to the recording seam from here on, and TearDown clears the seam again
        // before the fixture member is destroyed.
        SetReportSeam(&reports);
        target = new QWidget();
        target->setObjectName(QStringLiteral("frmProva"));
        auto* e = new QLineEdit(target);
        e->setObjectName(QStringLiteral("txtNome"));
        auto* p = new QLabel(target);
        p->setObjectName(QStringLiteral("lblPosizione"));
    }
    void TearDown() override
    {
        // Deleting the parent also deletes the edit and the label created as its children in
        // SetUp.
        delete target;
        SetReportSeam(nullptr);
        VarnholtTest::TearDown();
    }
    // The path lambda captures this, so a definition built here must not outlive the fixture; each
    // filter ties an edit name and its caption to a record field.
    TListDef def(TListKind kind = TListKind::Search)
    {
        TListDef s;
        s.kind = kind;
        s.caption = QStringLiteral(" Prova");
        s.layout = &testLayout();
        s.path = [this] { return path(QStringLiteral("Prova.qrv")); };
        s.filters = {{QStringLiteral("txtNome"), QStringLiteral("Nome:"), QStringLiteral("Nome"), QStringLiteral("effCampo01")},
                     {QStringLiteral("txtCitta"), QStringLiteral("Città:"), QStringLiteral("Citta"), QStringLiteral("effCampo02")}};
        s.line = testLine;
        s.countText = QStringLiteral("Il presente elenco contiene ");
        s.printTitle = QStringLiteral("Riepilogo prova");
        // The pick acts only for the tag "prova". The flag-list test sets " prova " with blanks
        // and still expects the write, so blanks around the tag do not stop it.
        s.pick = [](const Record& r, qint64 pos, const QString& tag) {
            if (tag != QLatin1String("prova"))
                return;
            // The pick reaches the target form by its object name, not through the fixture member.
            QWidget* w = StartupWindow(QStringLiteral("frmProva"));
            SetTextOf(w, QStringLiteral("txtNome"), FieldText(r, QStringLiteral("Nome")) + QLatin1Char('/') +
                                                            FieldText(r, QStringLiteral("Citta")));
            // pos counts from zero: Rossi is the first record in the file, at pos 0, so the label
            // shows "1".
            SetTextOf(w, QStringLiteral("lblPosizione"), QString::number(pos + 1));
        };
        // Only flag lists get a rule, and it keeps just the records whose Flag field reads "Sì".
        if (kind == TListKind::Flag)
            s.rule = [](const Record& r) { return FieldText(r, QStringLiteral("Flag")) == QStringLiteral("Sì"); };
        return s;
    }
    QStringList texts(const std::vector<TListLine>& lines)
    {
        QStringList out;
        for (const TListLine& l : lines)
            out << l.text;
        return out;
    }
    // testLine pads the name into its own column, so the first ten characters trimmed give the
    // name back: "Bruni       Città: Roma" yields "Bruni".
    QStringList names(const std::vector<TListLine>& lines)
    {
        QStringList out;
        for (const TListLine& l : lines)
            out << Trim(l.text.left(10));
        return out;
    }
    QString targetText() { return TextOf(target, QStringLiteral("txtNome")); }
    QString targetPos() { return TextOf(target, QStringLiteral("lblPosizione")); }

    RecordingReportSeam reports;
    QWidget* target = nullptr;
};

} // namespace

TEST_F(ListMachineryTest, ListPrintPutsTitleAndEveryLineIntoTheLandscapeReport)
{
    // The second line keeps its inner and trailing blanks, and the check below expects it
    // unchanged, so lines are printed verbatim.
    PrintListReport(nullptr, QStringLiteral("Riepilogo prova"), {QStringLiteral("riga uno"), QStringLiteral("riga  due   ")});
    ASSERT_EQ(reports.jobs.size(), 1u);
    const auto& job = reports.jobs[0];
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(job.Text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo prova"));
    EXPECT_EQ(job.report->FindText(QStringLiteral("txtRiepilogo"))->Lines(),
              QStringList({QStringLiteral("riga uno"), QStringLiteral("riga  due   ")}));
    // The list report is laid out on a landscape page.
    EXPECT_EQ(job.report->Page(0)->orientation, TPageOrientation::Landscape);
    ASSERT_GE(job.PageCount(), 1);
    const TPreparedPage& page = job.report->PreparedPage(0);
    EXPECT_EQ(page.Lines(QStringLiteral("txtRiepilogo")), QStringList({QStringLiteral("riga uno"), QStringLiteral("riga  due   ")}));
    EXPECT_EQ(page.Lines(QStringLiteral("txtPagina")), QStringList({QStringLiteral("Stampa eseguita in data 12/12/2026")}));

    // An empty list prints the title and the footer.
    PrintListReport(nullptr, QStringLiteral("Vuoto"), {});
    ASSERT_EQ(reports.jobs.size(), 2u);
    EXPECT_EQ(reports.jobs[1].Text(QStringLiteral("txtTitolo")), QStringLiteral("Vuoto"));
    // Even with no lines the job has at least one page, which carries the title and the footer.
    EXPECT_GE(reports.jobs[1].PageCount(), 1);
}

TEST_F(ListMachineryTest, LongListsFlowOverSeveralPagesWithoutLosingALine)
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("riga %1").arg(i, 3, 10, QLatin1Char('0'));
    PrintListReport(nullptr, QStringLiteral("Lunga"), lines);
    ASSERT_EQ(reports.jobs.size(), 1u);
    const TReport& r = *reports.jobs[0].report;
    EXPECT_GT(r.PageCount(), 1);
    QStringList printed;
    for (const TPreparedPage& p : r.PreparedPages())
        printed += p.Lines(QStringLiteral("txtRiepilogo"));
    // Joining the lines of every page in order must give back exactly the 120 input lines, so no
    // line is dropped or repeated at a page break.
    EXPECT_EQ(printed, lines);
}

TEST_F(ListMachineryTest, FlagListFillsOnShowFindsPrintsAndPicksThroughItsControls)
{
    // The flag rule keeps Rossi and Bruni and drops Verdi; with sorted set, Bruni comes first.
    writeFile(QStringLiteral("Prova.qrv"),
              records({{QStringLiteral("Rossi"), QStringLiteral("Roma"), QStringLiteral("Sì")},
                       {QStringLiteral("Verdi"), QStringLiteral("Pisa"), QStringLiteral("No")},
                       {QStringLiteral("Bruni"), QStringLiteral("Roma"), QStringLiteral("Sì")}}));
    TListDef s = def(TListKind::Flag);
    // With countText cleared, the list is expected to hold only the two record lines.
    s.countText.clear();
    s.sorted = true;
    auto* w = new TListWindow(QStringLiteral("TfrmProvaLista"), s);
    w->lblMemory->setText(QStringLiteral(" prova "));
    w->show();
    Process();
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("panAvvio")), nullptr);
    auto* lst = Ctl<TListBox>(w, QStringLiteral("lstRecords"));
    ASSERT_EQ(lst->count(), 2);
    EXPECT_EQ(lst->text(0), QStringLiteral("Bruni       Città: Roma"));
    EXPECT_EQ(lst->itemFont().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(lst->itemFont().pointSize(), 12);
    // Each item is 1600 pixels wide, and the checks below require the rows and the horizontal
    // scroll range to cover that width.
    EXPECT_EQ(lst->itemSize().width(), 1600);
    // Each line shows whole: the rows are as wide as the item width and the horizontal scroll bar
    // reaches their end.
    lst->doItemsLayout();
    EXPECT_EQ(lst->rowRect(1).width(), 1600);
    EXPECT_EQ(lst->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(lst->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GE(lst->horizontalScrollBar()->maximum() + lst->viewport()->width(), 1600);
    // Showing the window puts the focus in the find box.
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(w, QStringLiteral("txtTrova")));

    // Enter in the find box moves to "Trova"; it does not search.
    auto* txtTrova = Ctl<QLineEdit>(w, QStringLiteral("txtTrova"));
    TypeText(txtTrova, QStringLiteral("roma"));
    PressKey(txtTrova, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QPushButton>(w, QStringLiteral("btnTrova")));
    // Moving the focus selects nothing: the current row is still -1.
    EXPECT_EQ(lst->currentRow(), -1);
    Click(Ctl<QPushButton>(w, QStringLiteral("btnTrova")));
    // "roma" matches "Roma" regardless of case. The first click selects the first match, Bruni at
    // row 0, and the next click moves on to Rossi at row 1.
    EXPECT_EQ(lst->currentRow(), 0);
    Click(Ctl<QPushButton>(w, QStringLiteral("btnTrova")));
    EXPECT_EQ(lst->currentRow(), 1);
    // No message is shown while there are still matches to step to.
    EXPECT_TRUE(dialogs.messages.empty());

    Click(Ctl<QPushButton>(w, QStringLiteral("btnStampa")));
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo prova"));
    // The print takes the list as shown, filtered and sorted, under the definition's printTitle.
    EXPECT_EQ(reports.jobs[0].report->FindText(QStringLiteral("txtRiepilogo"))->Lines(),
              QStringList({QStringLiteral("Bruni       Città: Roma"), QStringLiteral("Rossi       Città: Roma")}));

    // Double click on the second line: Rossi, record 1.
    lst->doItemsLayout();
    const QPoint at = lst->rowRect(1).center();
    // A press and a release come before the double click so the viewport sees the same event
    // sequence as a real double click.
    QTest::mousePress(lst->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(lst->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(lst->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(lst->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The pick and the closing of the window finish only once the pending events have run.
    Process();
    EXPECT_EQ(targetText(), QStringLiteral("Rossi/Roma"));
    EXPECT_EQ(targetPos(), QStringLiteral("1"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(lst->count(), 0); // emptied on close
    delete w;
}

TEST_F(ListMachineryTest, TheWindowHoldsItsListReportAndEachPrintRefillsIt)
{
    writeFile(QStringLiteral("Prova.qrv"),
              records({{QStringLiteral("Rossi"), QStringLiteral("Roma"), QStringLiteral("Sì")},
                       {QStringLiteral("Verdi"), QStringLiteral("Pisa"), QStringLiteral("No")}}));
    // The definition has no rule, so a search lists both records.
    auto* w = new TListWindow(QStringLiteral("TfrmProvaLista"), def(TListKind::Search));
    // Panels, list and report are built when the window is first shown; the tag label that the
    // opening window writes before showing it is there from the start.
    EXPECT_EQ(w->findChild<TReport*>(QStringLiteral("frxReport")), nullptr);
    EXPECT_EQ(w->findChild<TListBox*>(QStringLiteral("lstRecords")), nullptr);
    EXPECT_NE(w->findChild<QLabel*>(QStringLiteral("lblMemory")), nullptr);
    w->show();
    Process();
    // The template of the design, before any print.
    auto* frxReport = w->findChild<TReport*>(QStringLiteral("frxReport"));
    ASSERT_NE(frxReport, nullptr);
    EXPECT_EQ(frxReport->Page(0)->orientation, TPageOrientation::Landscape);
    EXPECT_EQ(frxReport->FindText(QStringLiteral("txtTitolo"))->Text(), QStringLiteral("Riepilogo"));
    // Before any print the template still holds its own title and the "[DATE]" footer text.
    EXPECT_EQ(frxReport->FindText(QStringLiteral("txtPagina"))->Text(), QStringLiteral("Stampa eseguita in data [DATE]"));
    ASSERT_NE(frxReport->FindBand(QStringLiteral("MasterData")), nullptr);
    ASSERT_NE(frxReport->FindText(QStringLiteral("txtRiepilogo")), nullptr);

    Click(Ctl<QPushButton>(w, QStringLiteral("btnCerca")));
    Click(Ctl<QPushButton>(w, QStringLiteral("btnStampa")));
    const QStringList both = {QStringLiteral("Rossi       Città: Roma"), QStringLiteral("Verdi       Città: Pisa")};
    // The print overwrites the template's title with the definition's printTitle.
    EXPECT_EQ(frxReport->FindText(QStringLiteral("txtTitolo"))->Text(), QStringLiteral("Riepilogo prova"));
    EXPECT_EQ(frxReport->FindText(QStringLiteral("txtRiepilogo"))->Lines(), both);
    // A second print fills the same template again: no line of the first print is left over.
    Click(Ctl<QPushButton>(w, QStringLiteral("btnStampa")));
    ASSERT_EQ(reports.jobs.size(), 2u);
    EXPECT_EQ(reports.jobs[1].report->FindText(QStringLiteral("txtRiepilogo"))->Lines(), both);
    // Every print fills the one report the window holds; none adds another report child.
    EXPECT_EQ(w->findChildren<TReport*>().size(), 1);
    delete w;
}

TEST_F(ListMachineryTest, ARecordTheRuleCannotReadIsSkippedAndTheScanGoesOn)
{
    writeFile(QStringLiteral("Prova.qrv"), records({{QStringLiteral("Rossi"), QStringLiteral("Roma"), QStringLiteral("Sì")},
                                                    {QStringLiteral("Guasto"), QStringLiteral("?"), QStringLiteral("xx")},
                                                    {QStringLiteral("Bruni"), QStringLiteral("Pisa"), QStringLiteral("Sì")}}));
    TListDef s = def(TListKind::Flag);
    // This rule throws for any flag other than "Sì" or "No", so the record "Guasto" with "xx"
    // cannot be judged.
    s.rule = [](const Record& r) {
        const QString flag = FieldText(r, QStringLiteral("Flag"));
        if (flag != QStringLiteral("Sì") && flag != QStringLiteral("No"))
            throw std::invalid_argument("unreadable flag");
        return flag == QStringLiteral("Sì");
    };
    // Guasto is skipped and the scan carries on: the unsorted result keeps file order, Rossi then
    // Bruni.
    EXPECT_EQ(names(ScanList(s, path(QStringLiteral("Prova.qrv")), {})), QStringList({"Rossi", "Bruni"}));
}

TEST_F(ListMachineryTest, OnlyAnArchiveFailureBecomesTheArchiveMessage)
{
    writeFile(QStringLiteral("Prova.qrv"), records({{QStringLiteral("Rossi"), QStringLiteral("Roma"), QStringLiteral("Sì")}}));
    // The line builder fails on demand: a file that cannot be read is told as such; a programming
    // error is no archive message and reaches the caller.
    auto fault = std::make_shared<int>(0);
    TListDef s = def(TListKind::Search);
    s.line = [fault](const Record& r) -> QString {
        if (*fault == 1)
            throw EArchiveError("read failed");
        if (*fault == 2)
            throw std::out_of_range("no such column");
        return testLine(r);
    };
    auto* w = new TListWindow(QStringLiteral("TfrmProvaLista"), s);
    w->lblMemory->setText(QStringLiteral("prova"));
    w->show();
    Process();
    auto* lst = Ctl<TListBox>(w, QStringLiteral("lstRecords"));

    *fault = 2;
    // A non-archive exception leaves btnCercaClick unhandled and shows no dialog.
    EXPECT_THROW(w->btnCercaClick(), std::out_of_range);
    EXPECT_TRUE(dialogs.messages.empty());
    *fault = 1;
    // An archive error is caught and reported as the archive access message, and the list stays
    // empty.
    w->btnCercaClick();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, ArchiveAccessMessage());
    EXPECT_EQ(lst->count(), 0);
    // Clearing the recorded messages lets the later checks count from zero again.
    dialogs.clear();

    // The pick builds the chosen record's line again.
    *fault = 0;
    w->btnCercaClick();
    ASSERT_EQ(lst->count(), 1);
    // Selecting a row gives the double click a record to pick.
    lst->setCurrentRow(0);
    *fault = 2;
    // The pick rebuilds the selected line, so the same faults hit it; the target edit stays empty
    // in both cases.
    EXPECT_THROW(w->lstRecordsDblClick(), std::out_of_range);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(targetText(), QString());
    *fault = 1;
    w->lstRecordsDblClick();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, ArchiveAccessMessage());
    EXPECT_EQ(targetText(), QString());
    delete w;
}

TEST_F(ListMachineryTest, FindOnAnEmptyListShowsThePlainBox)
{
    // No file is written beforehand, so the list comes up empty.
    auto* w = new TListWindow(QStringLiteral("TfrmProvaLista"), def(TListKind::Flag));
    w->show();
    Process();
    Click(Ctl<QPushButton>(w, QStringLiteral("btnTrova")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Plain);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    // Filling the list on show creates the missing file.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Prova.qrv")))); // the fill created the file
    delete w;
}

TEST_F(ListMachineryTest, AFlagListThatCannotReadItsFileSaysSoAndShowsNoPartialList)
{
    // A folder under the file's name makes the archive unreadable, so showing the list reports the
    // failure.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Prova.qrv")));
    auto* w = new TListWindow(QStringLiteral("TfrmProvaLista"), def(TListKind::Flag));
    w->show();
    Process();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                             "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."));
    // Nothing read before the failure is left on show.
    EXPECT_EQ(Ctl<TListBox>(w, QStringLiteral("lstRecords"))->count(), 0);
    delete w;
}

TEST_F(ListMachineryTest, ADoubleClickWithNoLineSelectedClosesAndWritesNothing)
{
    writeFile(QStringLiteral("Prova.qrv"), records({{QStringLiteral("Rossi"), QStringLiteral("Roma"), QStringLiteral("Sì")}}));
    auto* w = new TListWindow(QStringLiteral("TfrmProvaLista"), def(TListKind::Flag));
    w->lblMemory->setText(QStringLiteral("prova"));
    w->show();
    Process();
    auto* lst = Ctl<TListBox>(w, QStringLiteral("lstRecords"));
    ASSERT_EQ(lst->count(), 1);
    // The list has a line, but none of them is current.
    ASSERT_EQ(lst->currentRow(), -1);
    // With no current row, the double click only closes the window: the pick never runs and no
    // message appears.
    w->lstRecordsDblClick();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(targetText(), QString());
    EXPECT_TRUE(dialogs.messages.empty());
    delete w;
}
