// The patient lookup driven through its controls: filters, lines, count text, find, print, and the
// pick into the windows the six tags name (fake start-up windows with the named controls).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>
#include <QTest>
#include <map>

#include "Fixtures.h"
#include "TestSupport.h"
#include "patients/PatientRecord.h"
#include "patients/TfrmPazienti.h"
#include "patients/TfrmTrovaPazienti.h"
#include "platform/Report.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

using Fields = std::map<QString, QString>;

// Builds archive bytes by laying the given rows end to end in the order given, one fixed-size
// record per row, so the record at index i starts at byte i * SchedaPazienteLayout().Size(). For
// example, three rows give three times the layout size, and an empty vector gives an empty array.
QByteArray patientRecords(const std::vector<Fields>& rows)
{
    QByteArray all;
    for (const Fields& f : rows) {
        // Each record starts zero-filled at the layout size, so any field a row does not name
        // stays all zero bytes. The bytes appended below are taken from buf after the fields are
        // set through r.
        QByteArray buf(SchedaPazienteLayout().Size(), '\0');
        Record r(SchedaPazienteLayout(), buf);
        for (const auto& [k, v] : f)
            r.Set(k, v);
        all += buf;
    }
    return all;
}

// Types text key by key; letters outside ASCII arrive as key events carrying their text.
void typeAny(QWidget* field, const QString& text)
{
    // Focus comes first so that every key event below lands in this field. Process at the end lets
    // the queued events settle before the caller reads anything.
    Focus(field);
    for (const QChar c : text) {
        // keyClick takes a plain char, so only code points below 0x80 go that way. Any other
        // character, such as the accented letters in the filter cases, is sent as a key with no
        // key code that carries the character as its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Process();
}

// A start-up window stand-in: a top-level widget with line edits of the given names.
class FakeWindow : public QWidget {
public:
    // Picks the widget kind from the name prefix. lbl and mem become labels, txtProv becomes an
    // editable combo box, and anything else becomes a line edit. So memVeicolo is a label and
    // txtProvCliente a combo. Children are parented to the window and go away with it.
    FakeWindow(const QString& name, const QStringList& controls)
    {
        ClaimWindowName(this, name);
        for (const QString& c : controls) {
            QWidget* w;
            if (c.startsWith(QLatin1String("lbl")) || c.startsWith(QLatin1String("mem")))
                w = new QLabel(this);
            else if (c.startsWith(QLatin1String("txtProv"))) {
                auto* cb = new QComboBox(this);
                cb->setEditable(true);
                w = cb;
            } else
                w = new QLineEdit(this);
            w->setObjectName(c);
        }
    }
    // Reads a control by its object name through TextOf, so one call serves labels, combos and
    // line edits alike.
    QString text(const QString& c) { return TextOf(this, c); }
};

// A card as the pick sees it: the record read and its position.
class FakeCard : public QWidget, public varnholt::ICardPick {
public:
    // The card claims the frmPazienti name and implements ICardPick, so a pick tagged pazienti is
    // handed to LoadPicked instead of having its controls written.
    FakeCard() { ClaimWindowName(this, QStringLiteral("frmPazienti")); }
    // Keeps the position and the Email field of each record it is handed. Email is not on the list
    // line, so it tells apart two records whose lines are identical.
    void LoadPicked(const QByteArray& record, qint64 position) override
    {
        loaded.push_back(position);
        // Works on a local copy because the incoming record is const.
        QByteArray copy = record;
        emails << Record(SchedaPazienteLayout(), copy).Get(QStringLiteral("Email"));
    }
    std::vector<qint64> loaded;
    QStringList emails;
};

// Fills every field that one of the pick targets reads, so each tag's mapping can be checked
// against a distinct value.
const Fields kRossi = {{"Cognome", "Rossi"},        {"Nome", "Mario"},          {"CodFisc", "RSSMRA70A01H501U"},
                       {"Recapito", "333 1234567"}, {"Note", "allergico"},      {"ComuneRes", "Roma"},
                       {"ProvRes", "RM"},           {"Sesso", "M"},             {"DataNasc", "01/01/1970"},
                       {"Tessera", "80380001"},     {"Asl", "RM1"},             {"Pagamento", "Contanti"},
                       {"Indirizzo", "Via Po 1"},   {"Cap", "00100"},           {"Iva", "01234567890"},
                       {"Email", "m@r.it"},         {"TelCasa", "06 1"},        {"TelUff", "06 2"},
                       {"TelCel", "333"},           {"Fax", "06 3"},            {"Orari", "lunedì mattina"},
                       {"File01", "/tmp/a.pdf"},    {"Desc01", "Esame"}};
// Has a two-word name and lives in Milano, so it is the only record the surname "i" plus town
// "milano" filters keep.
const Fields kBianchi = {{"Cognome", "Bianchi"}, {"Nome", "Anna Maria"}, {"CodFisc", "BNCNMR80A41F205X"},
                         {"Note", "Nota"}, {"ComuneRes", "Milano"}};
// The surname is upper case and the note holds another record's surname in capitals. It tests case
// folding on both the surname filter and the note filter.
const Fields kVerdi = {{"Cognome", "VERDI"}, {"Nome", "Luca"}, {"Note", "ROSSI è il cognato"}};

class LookupPazientiTest : public VarnholtTest {
protected:
    // Routes print jobs into the reports recorder for every test of this fixture.
    void SetUp() override
    {
        VarnholtTest::SetUp();
        SetReportSeam(&reports);
    }
    void TearDown() override
    {
        // The seam is cleared before the base teardown, so no later code reaches the reports
        // member once the fixture is gone.
        SetReportSeam(nullptr);
        VarnholtTest::TearDown();
    }
    // The tag goes into lblMemory before the form is shown, so the pick target is known before any
    // search. The caller owns the returned form, and every test wraps it in a unique_ptr.
    TfrmTrovaPazienti* open(const QString& tag = QString())
    {
        auto* f = new TfrmTrovaPazienti();
        f->lblMemory->setText(tag);
        f->show();
        Process();
        return f;
    }
    // Types each filter into the line edit of that name, then presses search. std::map visits its
    // keys in sorted order, so fields are typed alphabetically by control name; an empty map just
    // searches.
    void search(TfrmTrovaPazienti* f, const std::map<QString, QString>& filters)
    {
        for (const auto& [name, text] : filters)
            typeAny(Ctl<QLineEdit>(f, name), text);
        Click(Ctl<QPushButton>(f, QStringLiteral("btnCerca")));
    }
    TListBox* list(QWidget* f) { return Ctl<TListBox>(f, QStringLiteral("lstRecords")); }
    QStringList lines(QWidget* f) { return ListLines(list(f)); }
    // Lays out the items first so rowRect is valid for rows the search just added. It then sends
    // press, release, double-click and release at the row's centre on the viewport, which is where
    // the list view takes mouse input.
    void dblClick(QWidget* f, int row)
    {
        TListBox* l = list(f);
        l->doItemsLayout();
        const QPoint at = l->rowRect(row).center();
        QWidget* vp = l->viewport();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
        Process();
    }
    RecordingReportSeam reports;
};

} // namespace

// Right after opening, only the filter panel shows, the wait label is hidden and the caret sits in
// the surname filter.
TEST_F(LookupPazientiTest, ShowsTheFilterPanelWithTheFocusOnTheSurname)
{
    std::unique_ptr<TfrmTrovaPazienti> f(open());
    EXPECT_EQ(f->objectName(), QStringLiteral("frmTrovaPazienti"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Trova Pazienti in archivio"));
    EXPECT_TRUE(Ctl<QWidget>(f.get(), QStringLiteral("panAvvio"))->isVisible());
    EXPECT_FALSE(Ctl<QWidget>(f.get(), QStringLiteral("panContainer"))->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), QStringLiteral("txtCognome")));
    EXPECT_FALSE(Ctl<QLabel>(f.get(), QStringLiteral("lblAttendere"))->isVisible());
}

// Each of the ten filters shows its own effCampo highlight while it has focus and hides it on
// leaving. Return moves focus to the next filter. The highlight order differs from the ring order,
// and the eleventh ring entry closes the loop back to the surname.
TEST_F(LookupPazientiTest, EnterWalksTheFilterRingBackToTheSurname)
{
    std::unique_ptr<TfrmTrovaPazienti> f(open());
    const QStringList ring = {"txtCognome", "txtNome", "txtCodFisc", "txtIva", "txtDataNasc", "txtComuneNasc",
                              "txtComuneRes", "txtTessera", "txtOrari", "txtNote", "txtCognome"};
    const QStringList highlights = {"effCampo01", "effCampo02", "effCampo09", "effCampo10", "effCampo05",
                                    "effCampo06", "effCampo07", "effCampo08", "effCampo03", "effCampo04"};
    for (int i = 0; i + 1 < ring.size(); ++i) {
        auto* e = Ctl<QLineEdit>(f.get(), ring[i]);
        Focus(e);
        EXPECT_TRUE(Ctl<QWidget>(f.get(), highlights[i])->isVisible()) << highlights[i].toStdString();
        PressKey(e, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), ring[i + 1])) << ring[i].toStdString();
        EXPECT_FALSE(Ctl<QWidget>(f.get(), highlights[i])->isVisible());
    }
}

// With no archive present, a search creates an empty file, switches to the results panel and
// reports zero records. Focus then goes to the find field.
TEST_F(LookupPazientiTest, SearchOnAMissingArchiveCreatesItAndListsNothing)
{
    std::unique_ptr<TfrmTrovaPazienti> f(open());
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnCerca")));
    EXPECT_TRUE(QFile::exists(PazientiFile()));
    EXPECT_EQ(readFile(QStringLiteral("Pazienti.qrv")).size(), 0);
    EXPECT_TRUE(Ctl<QWidget>(f.get(), QStringLiteral("panContainer"))->isVisible());
    EXPECT_FALSE(Ctl<QWidget>(f.get(), QStringLiteral("panAvvio"))->isVisible());
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblTrovate"))->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblConta"))->text(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), QStringLiteral("txtTrova")));
}

// Each line is a 30-character name column, then "  Tel. " and 15 characters, then "  C.F. " and 16
// characters, then "  Note: " and the note. For example, "Rossi Mario" is 11 characters plus 19
// blanks, 30 in all. "333 1234567" is 11 plus 4 blanks, 15 in all. The long phone number is cut to
// its first 15 characters.
TEST_F(LookupPazientiTest, LinesHaveFixedColumnsAndStayInFileOrder)
{
    Fields longOne = {{"Cognome", "Abbondanza-Sforzacosta"}, {"Nome", "Pierfrancesco"},
                      {"Recapito", "123456789012345678901234567890"}, {"CodFisc", "BNDPFR80A01H501Z"}};
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kRossi, longOne, {{"Nome", "Solo"}}}));
    std::unique_ptr<TfrmTrovaPazienti> f(open());
    // A filter made only of blanks filters nothing and is not counted, so all three records are
    // listed and lblConta stays "0".
    search(f.get(), {{"txtNote", "   "}});
    auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    EXPECT_EQ(lines(f.get()),
              QStringList({QStringLiteral("Rossi Mario") + blanks(19) + QStringLiteral("  Tel. 333 1234567") + blanks(4) +
                               QStringLiteral("  C.F. RSSMRA70A01H501U  Note: allergico"),
                           QStringLiteral("Abbondanza-Sforzacosta Pierfra  Tel. 123456789012345  C.F. BNDPFR80A01H501Z  Note: "),
                           QStringLiteral(" Solo") + blanks(25) + QStringLiteral("  Tel. ") + blanks(15) +
                               QStringLiteral("  C.F. ") + blanks(16) + QStringLiteral("  Note: ")}));
    EXPECT_EQ(lines(f.get())[0].indexOf(QStringLiteral("  Tel. ")), 30);
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblTrovate"))->text(), QStringLiteral("Il presente riepilogo contiene 3 schede."));
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblConta"))->text(), QStringLiteral("0"));
}

// The surname and the name share one column of 30 characters at every length of either, and the
// lines, written from the stored bytes of the few fields the list reads, hold what the card holds.
TEST_F(LookupPazientiTest, TheSurnameAndTheNameShareTheirColumnAtEveryLength)
{
    // Thirty-six letters, enough to cut at 28 through 31 characters.
    const QString a = QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcdefghij");
    struct Case { QString surname, name, column; };
    // The column is surname, blank and name, cut or padded to 30 characters. At 28 it keeps " A",
    // at 29 only the blank, and at 30 or 31 the surname alone. Surrounding blanks are trimmed, and
    // each accented letter or euro sign counts as one character: 5 plus 1 plus 9 gives 15, then 15
    // blanks.
    const std::vector<Case> cases = {
        {a.left(28), QStringLiteral("Anna"), a.left(28) + QStringLiteral(" A")},
        {a.left(29), QStringLiteral("Anna"), a.left(29) + QStringLiteral(" ")},
        {a.left(30), QStringLiteral("Anna"), a.left(30)},
        {a.left(31), QStringLiteral("Anna"), a.left(30)},
        {QStringLiteral("  D'Alò  "), QString::fromUtf8(" Niccolò € "), QString::fromUtf8("D'Alò Niccolò €") + QString(15, QLatin1Char(' '))},
        {QString(), QString(), QString(30, QLatin1Char(' '))},
    };
    std::vector<Fields> rows;
    for (const Case& c : cases) {
        Fields f = kRossi;   // every other field filled, as a kept card is
        f[QStringLiteral("Cognome")] = c.surname;
        f[QStringLiteral("Nome")] = c.name;
        rows.push_back(f);
    }
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords(rows));
    std::unique_ptr<TfrmTrovaPazienti> f(open());
    search(f.get(), {});
    const QStringList got = lines(f.get());
    // The assertion stops the test before the loop indexes past the shorter list.
    ASSERT_EQ(got.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(got[qsizetype(i)], cases[i].column + QStringLiteral("  Tel. 333 1234567    ") +
                                         QStringLiteral("  C.F. RSSMRA70A01H501U  Note: allergico"))
            << i;
}

// A filter matches as a substring anywhere in its field. Only A to Z ignore case, so È does not
// find è and a trailing blank must match too. Several filters must all match, and lblConta counts
// the filters that are not blank. In the tessera case that count is 2, not 3.
TEST_F(LookupPazientiTest, FiltersMatchAsTypedIgnoringTheCaseOfAToZ)
{
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kRossi, kBianchi, kVerdi}));
    struct Case { std::map<QString, QString> filters; QStringList surnames; QString conta; };
    // With surname "i" and town "milano", the record in Roma is dropped even though its surname
    // holds an i. With name "maria" and tax code "rss", no single record meets both.
    const Case cases[] = {
        {{{"txtCognome", "oss"}}, {"Rossi"}, "1"},
        {{{"txtCognome", "verdi"}}, {"VERDI"}, "1"},
        {{{"txtNote", "rossi"}}, {"VERDI"}, "1"},
        {{{"txtNote", "ROSSI È"}}, {}, "1"},                        // È does not find è
        {{{"txtCognome", "Rossi "}}, {}, "1"},                      // trailing blank as typed
        {{{"txtCognome", "i"}, {"txtComuneRes", "milano"}}, {"Bianchi"}, "2"},
        {{{"txtCognome", "i"}, {"txtComuneRes", "milano"}, {"txtTessera", "  "}}, {"Bianchi"}, "2"},
        {{{"txtNome", "maria"}, {"txtCodFisc", "rss"}}, {}, "2"},
        {{{"txtOrari", "LUNEDÌ"}}, {}, "1"},
        {{{"txtOrari", "lunedì"}}, {"Rossi"}, "1"},
    };
    // A fresh form per case keeps text typed for one case out of the next.
    for (const Case& c : cases) {
        std::unique_ptr<TfrmTrovaPazienti> f(open());
        search(f.get(), c.filters);
        QStringList surnames;
        // The surname is read as the line's first blank-separated word.
        for (const QString& l : lines(f.get()))
            surnames << l.section(QLatin1Char(' '), 0, 0);
        // Only the first filter, by sorted control name, labels a failure.
        EXPECT_EQ(surnames, c.surnames) << c.filters.begin()->second.toStdString();
        EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblConta"))->text(), c.conta);
    }
}

TEST_F(LookupPazientiTest, AnArchiveThatCannotBeReadKeepsTheFiltersAndSaysSo)
{
    // A directory with the archive's name makes the file impossible to open as a file.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Pazienti.qrv")));
    std::unique_ptr<TfrmTrovaPazienti> f(open());
    TypeText(Ctl<QLineEdit>(f.get(), QStringLiteral("txtCognome")), QStringLiteral("Rossi"));
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnCerca")));
    // The failure gives exactly one plain message. The filter panel stays up with the typed
    // surname, and the wait label stays visible until the form is closed.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Plain);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                             "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."));
    EXPECT_TRUE(Ctl<QWidget>(f.get(), QStringLiteral("panAvvio"))->isVisible());
    EXPECT_FALSE(Ctl<QWidget>(f.get(), QStringLiteral("panContainer"))->isVisible());
    EXPECT_TRUE(Ctl<QLabel>(f.get(), QStringLiteral("lblAttendere"))->isVisible());
    EXPECT_EQ(Ctl<QLineEdit>(f.get(), QStringLiteral("txtCognome"))->text(), QStringLiteral("Rossi"));
    f->close();
    EXPECT_FALSE(Ctl<QLabel>(f.get(), QStringLiteral("lblAttendere"))->isVisible());
}

TEST_F(LookupPazientiTest, FindAndPrintWorkOnTheResultLines)
{
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kRossi, kBianchi, kVerdi}));
    std::unique_ptr<TfrmTrovaPazienti> f(open());
    search(f.get(), {});
    // Find ignores case over whole lines. ROSSI matches row 0 by its surname and row 2 by its
    // note.
    TypeText(Ctl<QLineEdit>(f.get(), QStringLiteral("txtTrova")), QStringLiteral("ROSSI"));
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnTrova")));
    EXPECT_EQ(list(f.get())->currentRow(), 0);
    // Each press moves on to the next matching row, and after the last one it wraps back to the
    // first.
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnTrova")));
    EXPECT_EQ(list(f.get())->currentRow(), 2);
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnTrova")));
    EXPECT_EQ(list(f.get())->currentRow(), 0);

    // Print sends exactly one print job. Its txtRiepilogo text is the list lines unchanged, and
    // the lookup stays open.
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo Pazienti in archivio"));
    EXPECT_EQ(reports.jobs[0].report->FindText(QStringLiteral("txtRiepilogo"))->Lines(), lines(f.get()));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(LookupPazientiTest, PickWritesTheTaggedWindowsControls)
{
    // The kBianchi record comes first, so the single "rossi" hit is the record at index 1 rather
    // than index 0.
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kBianchi, kRossi}));
    struct Case {
        QString tag, window;
        std::map<QString, QString> expected;
    };
    // Each tag writes into the window of the paired name with its own field mapping. For example,
    // scadenzario puts Email into txtVeicolo. Referti leaves txtIndirizzo empty, while
    // prescrizioni joins street, postcode, town and province with blanks and leaves payment empty.
    // Preventivi and fatture share one mapping that ends in a combo and a label.
    const Case cases[] = {
        {"scadenzario", "frmScadenzario",
         {{"txtConducente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA70A01H501U"}, {"txtRecapito", "333 1234567"},
          {"txtVeicolo", "m@r.it"}, {"txtMarca", "06 1"}, {"txtModello", "06 2"}, {"txtColore", "333"},
          {"txtAlimentazione", "06 3"}, {"txtTarga", "Contanti"}}},
        {"referti", "frmReferti",
         {{"txtPaziente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA70A01H501U"}, {"txtSesso", "M"},
          {"txtDataNasc", "01/01/1970"}, {"txtRecapito", "333 1234567"}, {"txtTessera", "80380001"},
          {"txtAsl", "RM1"}, {"txtPagamento", "Contanti"}, {"txtIndirizzo", ""}}},
        {"prescrizioni", "frmPrescrizioni",
         {{"txtPaziente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA70A01H501U"}, {"txtSesso", "M"},
          {"txtDataNasc", "01/01/1970"}, {"txtRecapito", "333 1234567"}, {"txtTessera", "80380001"},
          {"txtAsl", "RM1"}, {"txtPagamento", ""}, {"txtIndirizzo", "Via Po 1 00100 Roma RM"}}},
        {"preventivi", "frmPreventivi",
         {{"txtCliente", "Rossi Mario"}, {"txtCodFiscCliente", "RSSMRA70A01H501U"}, {"txtIvaCliente", "01234567890"},
          {"txtViaCliente", "Via Po 1"}, {"txtCapCliente", "00100"}, {"txtCittaCliente", "Roma"},
          {"txtProvCliente", "RM"}, {"memVeicolo", "80380001"}}},
        {"fatture", "frmFatture",
         {{"txtCliente", "Rossi Mario"}, {"txtCodFiscCliente", "RSSMRA70A01H501U"}, {"txtIvaCliente", "01234567890"},
          {"txtViaCliente", "Via Po 1"}, {"txtCapCliente", "00100"}, {"txtCittaCliente", "Roma"},
          {"txtProvCliente", "RM"}, {"memVeicolo", "80380001"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        QStringList names;
        for (const auto& [k, v] : c.expected)
            names << k;
        // The target is built from the expected control names. It is declared before the form, so
        // the form is destroyed first at the end of each pass.
        FakeWindow target(c.window, names);
        std::unique_ptr<TfrmTrovaPazienti> f(open(c.tag));
        search(f.get(), {{"txtCognome", "rossi"}});
        ASSERT_EQ(list(f.get())->count(), 1);
        dblClick(f.get(), 0);
        // A pick hides the lookup whichever target it writes.
        EXPECT_FALSE(f->isVisible());
        for (const auto& [control, value] : c.expected)
            EXPECT_EQ(target.text(control), value) << control.toStdString();
    }
}

TEST_F(LookupPazientiTest, AnUnknownTagOrACaseVariantWritesNothing)
{
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kRossi}));
    // The tag is compared with case, so "Fatture", an unknown tag and an empty tag all write
    // nothing. The lookup still hides after the pick.
    for (const QString& tag : {QStringLiteral("Fatture"), QStringLiteral("clienti"), QString()}) {
        FakeWindow target(QStringLiteral("frmFatture"), {QStringLiteral("txtCliente")});
        std::unique_ptr<TfrmTrovaPazienti> f(open(tag));
        search(f.get(), {});
        dblClick(f.get(), 0);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(target.text(QStringLiteral("txtCliente")), QString());
    }
    // The tag is trimmed before it is compared.
    FakeWindow target(QStringLiteral("frmFatture"), {QStringLiteral("txtCliente")});
    std::unique_ptr<TfrmTrovaPazienti> f(open(QStringLiteral(" fatture ")));
    search(f.get(), {});
    dblClick(f.get(), 0);
    EXPECT_EQ(target.text(QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
}

TEST_F(LookupPazientiTest, PazientiLoadsTheChosenRecordThroughTheCardEvenWithIdenticalLines)
{
    Fields twin = kRossi;
    // The twin's line is identical to the kRossi line, and only its Email differs.
    twin[QStringLiteral("Email")] = QStringLiteral("altro@r.it");   // not on the line
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kRossi, kBianchi, twin}));
    FakeCard card;
    // The card is declared outside the loop, so it collects both picks. Row 1 of the filtered list
    // is the third record, because kBianchi is filtered out.
    for (int row : {0, 1}) {
        std::unique_ptr<TfrmTrovaPazienti> f(open(QStringLiteral("pazienti")));
        search(f.get(), {{"txtCognome", "rossi"}});
        ASSERT_EQ(list(f.get())->count(), 2);
        EXPECT_EQ(list(f.get())->text(0), list(f.get())->text(1));
        dblClick(f.get(), row);
    }
    // Positions are record indices in the file, 0 and 2 here, not row numbers in the list. The two
    // emails differ, which shows the chosen twin was loaded rather than the first record with that
    // line.
    EXPECT_EQ(card.loaded, std::vector<qint64>({0, 2}));
    EXPECT_EQ(card.emails, (QStringList{QStringLiteral("m@r.it"), QStringLiteral("altro@r.it")}));
}

TEST_F(LookupPazientiTest, APickIntoAWindowOfThatNameThatIsNoCardWritesNothing)
{
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kBianchi, kRossi}));
    // A window with the card's name that does not implement ICardPick gets nothing written, not
    // even the position label, and no message is shown.
    FakeWindow card(QStringLiteral("frmPazienti"), {"txtCognome", "txtNome", "lblPosizione"});
    std::unique_ptr<TfrmTrovaPazienti> f(open(QStringLiteral("pazienti")));
    // "MARIO" matches the name "Mario" because A to Z ignore case. That leaves only the kRossi
    // record.
    search(f.get(), {{"txtNome", "MARIO"}});
    dblClick(f.get(), 0);
    EXPECT_EQ(card.text(QStringLiteral("txtCognome")), QString());
    EXPECT_EQ(card.text(QStringLiteral("lblPosizione")), QString());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LookupPazientiTest, APickAfterTheArchiveChangedNeverWritesTheWrongPatient)
{
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kBianchi, kVerdi, kRossi}));
    FakeWindow target(QStringLiteral("frmFatture"), {QStringLiteral("txtCliente"), QStringLiteral("txtCodFiscCliente")});

    // The file shrank: the chosen record is gone and no record gives its line.
    {
        std::unique_ptr<TfrmTrovaPazienti> f(open(QStringLiteral("fatture")));
        search(f.get(), {});
        // The archive is rewritten after the search, so the listed row 2 no longer exists.
        writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kBianchi, kVerdi}));
        dblClick(f.get(), 2);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(target.text(QStringLiteral("txtCliente")), QString());
        EXPECT_TRUE(dialogs.messages.empty());
    }
    // The chosen record moved: the rescan finds it by its line.
    {
        // Restores three records so the next search lists kRossi at row 2 again.
        writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kBianchi, kVerdi, kRossi}));
        std::unique_ptr<TfrmTrovaPazienti> f(open(QStringLiteral("fatture")));
        search(f.get(), {});
        // The kRossi record is now at index 0. Its line is still found by rescanning the file, and
        // its fields are written even though the stored row points past the end.
        writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kRossi, kBianchi}));
        dblClick(f.get(), 2);
        EXPECT_EQ(target.text(QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
        EXPECT_EQ(target.text(QStringLiteral("txtCodFiscCliente")), QStringLiteral("RSSMRA70A01H501U"));
    }
    // The file became unreadable: the error is reported and nothing is written.
    {
        // Clears the name written in the previous block, so an empty field here shows that this
        // pick wrote nothing.
        SetTextOf(&target, QStringLiteral("txtCliente"), QString());
        std::unique_ptr<TfrmTrovaPazienti> f(open(QStringLiteral("fatture")));
        search(f.get(), {});
        QFile::remove(PazientiFile());
        ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Pazienti.qrv")));
        dblClick(f.get(), 0);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(target.text(QStringLiteral("txtCliente")), QString());
        // The earlier blocks raised no message, so the single entry here belongs to this
        // unreadable pick.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere")));
    }
}

TEST_F(LookupPazientiTest, PazientiLoadsTheChosenPatientIntoTheRealCard)
{
    writeFile(QStringLiteral("Pazienti.qrv"), patientRecords({kBianchi, kRossi}));
    // The real card registers under the name the pazienti tag looks for.
    auto* card = new TfrmPazienti();
    ClaimWindowName(card, QStringLiteral("frmPazienti"));
    std::unique_ptr<TfrmTrovaPazienti> f(open(QStringLiteral("pazienti")));
    // Only the kRossi tax code contains "rss", so one line is listed.
    search(f.get(), {{"txtCodFisc", "rss"}});
    ASSERT_EQ(list(f.get())->count(), 1);
    dblClick(f.get(), 0);
    EXPECT_EQ(TextOf(card, QStringLiteral("txtCognome")), QStringLiteral("Rossi"));
    EXPECT_EQ(TextOf(card, QStringLiteral("txtNome")), QStringLiteral("Mario"));
    EXPECT_EQ(TextOf(card, QStringLiteral("txtTessera")), QStringLiteral("80380001"));
    // The kRossi record sits at index 1 in the file, and the card's position label shows 2, so it
    // counts from one.
    EXPECT_EQ(TextOf(card, QStringLiteral("lblPosizione")), QStringLiteral("2"));
    // The card is deleted before the form, which the unique_ptr destroys at the end of the scope.
    delete card;
}

