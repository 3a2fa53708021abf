// The patient archive export (grid and "Pazienti.xls") and the services export ("Prestazioni.xls"),
// driven through their controls; file bytes compared whole.
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "ReadBack.h"
#include "Fixtures.h"
#include "TestSupport.h"
#include "framework/ListWindow.h"
#include "patients/PatientRecord.h"
#include "patients/TfrmExpPazienti.h"
#include "patients/TfrmExpPrestazioni.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

using Fields = std::map<QString, QString>;

// Builds the raw bytes of a patient archive: one zero-filled record of
// SchedaPazienteLayout().Size() bytes per map, with each named field set through a Record over
// that buffer. The buffer is appended only after all the Sets, so the result is rows.size()
// records back to back. An empty vector gives an empty archive.
QByteArray patientFile(const std::vector<Fields>& rows)
{
    QByteArray all;
    for (const Fields& f : rows) {
        // Zero fill means any field missing from the map stays as zero bytes, which is how
        // kBianchi ends up with no province or residence.
        QByteArray buf(SchedaPazienteLayout().Size(), '\0');
        Record r(SchedaPazienteLayout(), buf);
        for (const auto& [k, v] : f)
            r.Set(k, v);
        all += buf;
    }
    return all;
}

// Every expected export is kHead, then the sheet name, then kHead2, the header row, the data rows
// and kTail. The declared charset is windows-1252, which is why header titles and cells go through
// ToCp1252.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
// The style gives class "t" the spreadsheet text format "@". Every data cell built by row()
// carries that class, so values such as "00184" or "=1+1" are read back as text.
const QByteArray kHead2 =
    "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
    "<style>.t{mso-number-format:\"\\@\";}</style></head><body><table x:str>";
const QByteArray kTail = "</table></body></html>";

// A bold, left-aligned header cell of the given width. The title is converted from UTF-8 to
// code-page bytes, so the "à" in "Modalità di pagamento" becomes one byte, as it is in the written
// file.
QByteArray th(const char* title, int width)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" +
           ToCp1252(QString::fromUtf8(title)) + "</td>";
}

// 25 titles for the 26 grid columns. The "N." number column has no header here because it is not
// exported.
const QByteArray kPazientiHeader =
    "<tr>" + th("Cognome Paziente", 250) + th("Nome Paziente", 250) + th("Codice fiscale", 250) + th("Sesso", 120) +
    th("Data di nascita", 200) + th("Comune di nascita", 250) + th("Partita IVA", 250) + th("Via e numero civico", 300) +
    th("CAP", 120) + th("Comune di residenza", 250) + th("Tel. casa", 250) + th("Tel. ufficio", 250) +
    th("Tel. cellulare", 250) + th("Fax", 250) + th("Recapito preferenziale", 250) + th("E-mail", 250) +
    th("Giorni e orari preferiti", 300) + th("Tessera sanitaria n.", 250) + th("Modalità di pagamento", 250) +
    th("Note", 300) + th("Protesi", 300) + th("Handicap psicomotori", 300) + th("Malattie infettive", 300) +
    th("Allergie accertate", 300) + th("Raccomandazioni mediche", 300) + "</tr>";

// A data row of text cells. Cells from index rightFrom onward are right-aligned. The default of 99
// leaves all 25 patient cells left-aligned, while rightFrom 3 right-aligns the fourth (amount)
// cell of a services row. Text is only converted, not escaped, so callers pass entities already
// written out.
QByteArray row(const QStringList& cells, int rightFrom = 99)
{
    QByteArray out = "<tr>";
    for (int i = 0; i < cells.size(); ++i)
        out += QByteArray(i >= rightFrom ? "<td class=\"t\" style=\"text-align: right;\">" : "<td class=\"t\" style=\"text-align: left;\">") +
               ToCp1252(cells[i]) + "</td>";
    return out + "</tr>";
}

// Fills every field, including both provinces. The "&", "<", ">" and quote characters exercise
// escaping, and "ì" exercises the code page. "Privacy" has no column in kPazientiHeader, so it
// appears in no expected cell.
const Fields kRossi = {
    {"Cognome", "Rossi"}, {"Nome", "Mario"}, {"CodFisc", "RSSMRA70A01H501U"}, {"Sesso", "M"},
    {"DataNasc", "01/01/1970"}, {"ComuneNasc", "Roma"}, {"ProvNasc", "RM"}, {"Iva", "01234567890"},
    {"Indirizzo", "Via Po 1"}, {"Cap", "00100"}, {"ComuneRes", "Forlì"}, {"ProvRes", "FC"},
    {"TelCasa", "06 1"}, {"TelUff", "06 2"}, {"TelCel", "333"}, {"Fax", "06 3"}, {"Recapito", "cell."},
    {"Email", "m@r.it"}, {"Orari", "lunedì"}, {"Tessera", "803"}, {"Pagamento", "Bonifico"},
    {"Note", "paga & <subito>"}, {"Protesi", "no"}, {"Handicap", "-"}, {"Malattie", "nessuna"},
    {"Allergie", "\"penicillina\""}, {"Raccomandazioni", "riposo"}, {"Privacy", "Sì"}};
// A card with no province of birth and no town of residence.
const Fields kBianchi = {{"Cognome", "Bianchi"}, {"Nome", "Anna"}, {"ComuneNasc", "Milano"}};

// The exported form of kRossi. Birth town and residence are each joined to their province with one
// blank ("Roma RM"), and the special characters are written as entities.
const QStringList kRossiCells = {
    "Rossi", "Mario", "RSSMRA70A01H501U", "M", "01/01/1970", "Roma RM", "01234567890", "Via Po 1", "00100",
    "Forlì FC", "06 1", "06 2", "333", "06 3", "cell.", "m@r.it", "lunedì", "803", "Bonifico",
    "paga &amp; &lt;subito&gt;", "no", "-", "nessuna", "&quot;penicillina&quot;", "riposo"};
// 25 cells with only three non-empty ones. The grid holds "Milano " and " " (see the grid test),
// but the file holds "Milano" and "", so the export trims each cell.
const QStringList kBianchiCells = {"Bianchi", "Anna", "", "", "", "Milano", "", "", "", "", "", "", "", "",
                                   "", "", "", "", "", "", "", "", "", "", ""};

class ExportPazientiTest : public VarnholtTest {
protected:
    // The caller takes ownership, in a unique_ptr. Process() runs before returning so the form is
    // inspected only after the events triggered by show().
    TfrmExpPazienti* open()
    {
        auto* f = new TfrmExpPazienti();
        f->show();
        Process();
        return f;
    }
    QAbstractItemModel* model(QWidget* f) { return Ctl<QTableView>(f, QStringLiteral("grdRecords"))->model(); }
    // Finds a column by the name stored under Qt::UserRole in the horizontal header, not by its
    // visible title. An unknown name records a non-fatal failure and returns -1. cell() then reads
    // an invalid index and gets an empty string.
    int column(QWidget* f, const QString& name)
    {
        QAbstractItemModel* m = model(f);
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == name)
                return c;
        ADD_FAILURE() << "no column " << name.toStdString();
        return -1;
    }
    QString cell(QWidget* f, int r, const QString& name) { return model(f)->index(r, column(f, name)).data().toString(); }
    void clickExport(QWidget* f) { Click(Ctl<QWidget>(f, QStringLiteral("cmdEsporta"))); }
};

} // namespace

// Loads two cards and checks the grid contents and its per-column editability and widths.
TEST_F(ExportPazientiTest, GridHoldsOneRowPerCardWithTheTableColumns)
{
    writeFile(QStringLiteral("Pazienti.qrv"), patientFile({kRossi, kBianchi}));
    std::unique_ptr<TfrmExpPazienti> f(open());
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Esporta archivio Pazienti in Microsoft Excel"));
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("panInfo"))->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    QAbstractItemModel* m = model(f.get());
    ASSERT_EQ(m->rowCount(), 2);
    // 26 columns: the number column plus the 25 exported fields.
    ASSERT_EQ(m->columnCount(), 26);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    EXPECT_EQ(cell(f.get(), 0, "colNum"), QStringLiteral("1"));
    EXPECT_EQ(cell(f.get(), 1, "colNum"), QStringLiteral("2"));
    EXPECT_EQ(cell(f.get(), 0, "colComuneNasc"), QStringLiteral("Roma RM"));
    // The grid joins town and province with a blank even when the province is empty. With neither
    // value, it holds a lone blank.
    EXPECT_EQ(cell(f.get(), 1, "colComuneNasc"), QStringLiteral("Milano ")); // the blank stays in the grid
    EXPECT_EQ(cell(f.get(), 1, "colComuneRes"), QStringLiteral(" "));
    EXPECT_EQ(cell(f.get(), 0, "colRaccomandazioni"), QStringLiteral("riposo"));
    // Editable columns as the table marks them.
    const QStringList editable = {"colSesso", "colIva", "colCap", "colComuneRes", "colPagamento",
                                  "colNote", "colProtesi", "colHandicap", "colRaccomandazioni"};
    // Checks editability on row 0 of every column against the list. The UserRole name is printed
    // on a mismatch.
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString name = m->headerData(c, Qt::Horizontal, Qt::UserRole).toString();
        EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), editable.contains(name)) << name.toStdString();
    }
    const auto* view = Ctl<QTableView>(f.get(), QStringLiteral("grdRecords"));
    EXPECT_EQ(view->columnWidth(column(f.get(), "colNote")), 300);
    EXPECT_EQ(view->columnWidth(0), 60);
}

// Exports both cards and compares the whole file to the bytes assembled from the constants.
TEST_F(ExportPazientiTest, ExportWritesTheGridByteForByte)
{
    writeFile(QStringLiteral("Pazienti.qrv"), patientFile({kRossi, kBianchi}));
    std::unique_ptr<TfrmExpPazienti> f(open());
    // The first answer confirms the export and the second declines opening the file. That is why
    // the opener stays unused and the window stays visible after two messages.
    dialogs.answers = {mrYes, mrNo};
    clickExport(f.get());
    const QByteArray expected = kHead + "Riepilogo Pazienti" + kHead2 + kPazientiHeader + row(kRossiCells) +
                                row(kBianchiCells) + kTail;
    EXPECT_EQ(readFile(QStringLiteral("Pazienti.xls")), expected);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(f->isVisible());
}

// No archive file is written, so the grid loads empty. With no answers queued, the export still
// writes a header-only file and opens it exactly once.
TEST_F(ExportPazientiTest, AnEmptyArchiveGivesNoRowsAndAHeaderOnlyFile)
{
    std::unique_ptr<TfrmExpPazienti> f(open());
    EXPECT_EQ(model(f.get())->rowCount(), 0);
    clickExport(f.get());
    EXPECT_EQ(readFile(QStringLiteral("Pazienti.xls")), kHead + "Riepilogo Pazienti" + kHead2 + kPazientiHeader + kTail);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path(QStringLiteral("Pazienti.xls"))));
}

// Types into the Note cell without committing and checks that the export picks up the text while
// the archive bytes stay unchanged.
TEST_F(ExportPazientiTest, AValueTypedIntoAnEditableCellIsExportedAndTheArchiveStaysAsItWas)
{
    const QByteArray archive = patientFile({kBianchi});
    writeFile(QStringLiteral("Pazienti.qrv"), archive);
    std::unique_ptr<TfrmExpPazienti> f(open());
    auto* view = Ctl<QTableView>(f.get(), QStringLiteral("grdRecords"));
    const QModelIndex note = model(f.get())->index(0, column(f.get(), "colNote"));
    // Events are processed after edit() so the editor has focus and can be taken from
    // QApplication::focusWidget().
    view->setCurrentIndex(note);
    view->edit(note);
    Process();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(view->viewport()->isAncestorOf(editor));
    QTest::keyClicks(editor, QStringLiteral("  da richiamare "));
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr);
    // The editor now holds "  da richiamare Ω ". "Ω" has no windows-1252 byte and is written as
    // "?", and trimming removes the outer blanks, giving the "da richiamare ?" expected in cell 19
    // (Note).
    line->insert(QStringLiteral("Ω ")); // pasted: outside the code page
    // Not confirmed with Enter: the export icon takes no focus, the typed text still counts.
    dialogs.answers = {mrYes, mrNo};
    clickExport(f.get());
    QStringList cells = kBianchiCells;
    cells[19] = QStringLiteral("da richiamare ?");
    EXPECT_EQ(readFile(QStringLiteral("Pazienti.xls")),
              kHead + "Riepilogo Pazienti" + kHead2 + kPazientiHeader + row(cells) + kTail);
    // The archive is compared byte for byte, so grid edits must reach only the export and never
    // the archive file.
    EXPECT_EQ(readFile(QStringLiteral("Pazienti.qrv")), archive);
    // A read-only column opens no editor.
    const QModelIndex name = model(f.get())->index(0, column(f.get(), "colCognome"));
    EXPECT_FALSE(model(f.get())->setData(name, QStringLiteral("X")));
}

// A directory named like the target makes the write fail. messages[1] is the failure box that
// follows the first message, and the grid keeps its row.
TEST_F(ExportPazientiTest, ATargetThatCannotBeWrittenGivesTheFailureBox)
{
    writeFile(QStringLiteral("Pazienti.qrv"), patientFile({kRossi}));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Pazienti.xls")));
    std::unique_ptr<TfrmExpPazienti> f(open());
    clickExport(f.get());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].type, MsgType::Plain);
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                             "Accertarsi che il file di Excel non sia già aperto."));
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(model(f.get())->rowCount(), 1);
}

// A directory in place of the archive makes loading fail. Export is then disabled, and calling
// cmdEsportaClick directly adds no message and creates no file.
TEST_F(ExportPazientiTest, AnArchiveThatCannotBeReadIsReportedAndOffersNoExport)
{
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Pazienti.qrv")));
    std::unique_ptr<TfrmExpPazienti> f(open());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Error);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")));
    EXPECT_FALSE(Ctl<QWidget>(f.get(), QStringLiteral("cmdEsporta"))->isEnabled());
    f->cmdEsportaClick();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Pazienti.xls"))));
}

// The modal handler records the help dialog's lblTitolo text and closes it with mrOk. Exactly one
// modal dialog must have been shown.
TEST_F(ExportPazientiTest, HelpButtonOpensTheHelpWithItsTitle)
{
    std::unique_ptr<TfrmExpPazienti> f(open());
    QString title;
    dialogs.modalHandlers.push_back([&title](QDialog* d) {
        if (auto* l = d->findChild<QLabel*>(QStringLiteral("lblTitolo")))
            title = l->text();
        return int(mrOk);
    });
    Click(Ctl<QWidget>(f.get(), QStringLiteral("cmdGuida")));
    ASSERT_EQ(dialogs.modalClasses.size(), 1u);
    EXPECT_EQ(title, QStringLiteral("Esportazione archivio Pazienti in Microsoft Excel."));
}

// Reads the written file back as a spreadsheet and checks that every cell matches the grid and is
// typed as text.
TEST_F(ExportPazientiTest, SpreadsheetProgramShowsEveryCellAsExported)
{
    // Values a spreadsheet program likes to turn into numbers, dates or formulas.
    const Fields tricky = {{"Cognome", "D'Angelo"}, {"Nome", "Niccolò"}, {"Cap", "00184"}, {"Iva", "01234567890"},
                           {"TelCasa", "06/1234567"}, {"TelCel", "+393331234567"}, {"Fax", "-5"},
                           {"DataNasc", "01/02/1980"}, {"Tessera", "80380012345678901234"}, {"Orari", "1e5"},
                           {"Note", "=1+1"}, {"Raccomandazioni", "=SUM(A1:A2)"}, {"Protesi", "1,5"},
                           {"Allergie", "<b>penicillina</b> & \"€\""}, {"ComuneRes", "Forlì"}, {"ProvRes", "FC"}};
    writeFile(QStringLiteral("Pazienti.qrv"), patientFile({kRossi, kBianchi, tricky}));
    std::unique_ptr<TfrmExpPazienti> f(open());
    dialogs.answers = {mrYes, mrNo};
    clickExport(f.get());
    QString error;
    const SheetRows rows = ReadSheetBack(path(QStringLiteral("Pazienti.xls")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QAbstractItemModel* m = model(f.get());
    // One extra row for the header.
    ASSERT_EQ(rows.size(), size_t(m->rowCount()) + 1);
    EXPECT_EQ(rows[0][0].text, QStringLiteral("Cognome Paziente"));
    EXPECT_EQ(rows[0][24].text, QStringLiteral("Raccomandazioni mediche"));
    // Every cell of every row as the grid holds it (the number column is not exported).
    for (int r = 0; r < m->rowCount(); ++r) {
        // Each sheet row has one cell fewer than the grid because column 0, the number, is not
        // exported. Hence the c - 1 offset below.
        ASSERT_EQ(rows[size_t(r) + 1].size(), size_t(m->columnCount() - 1)) << "row " << r;
        for (int c = 1; c < m->columnCount(); ++c) {
            // Grid values are trimmed before comparing, matching the trimming seen in
            // kBianchiCells.
            const QString want = m->index(r, c).data().toString().trimmed();
            const SheetCell& got = rows[size_t(r) + 1][size_t(c - 1)];
            EXPECT_EQ(got.text, want) << "row " << r << " " << m->headerData(c, Qt::Horizontal, Qt::UserRole).toString().toStdString();
            EXPECT_TRUE(got.isText || want.isEmpty()) << want.toStdString();
        }
    }
    // And the grid holds what the cards hold.
    const std::vector<SheetCell>& last = rows[3];
    EXPECT_EQ(last[column(f.get(), "colCap") - 1].text, QStringLiteral("00184"));
    EXPECT_EQ(last[column(f.get(), "colTessera") - 1].text, QStringLiteral("80380012345678901234"));
    EXPECT_EQ(last[column(f.get(), "colNote") - 1].text, QStringLiteral("=1+1"));
    EXPECT_EQ(last[column(f.get(), "colComuneRes") - 1].text, QStringLiteral("Forlì FC"));
    // Read back through the spreadsheet, the escaped Note of kRossi decodes to its original
    // characters.
    EXPECT_EQ(rows[1][column(f.get(), "colNote") - 1].text, QStringLiteral("paga & <subito>"));
}

// ---- Services export ----------------------------------------------------------------------------

namespace {

// Sets up a plain widget registered under the window name "frmPazienti", holding one named line
// edit per service column and row. TfrmExpPrestazioni exports the rows from these edits.
class ExportPrestazioniTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        card = new QWidget();
        ClaimWindowName(card, QStringLiteral("frmPazienti"));
        // PazientiServiceRows edits are created for each of the four columns, each named by
        // RowField(column, row). Rows are numbered from 1.
        for (const char* column : {"txtDataPrest", "txtOraPrest", "txtTipoPrest", "txtImpPrest"})
            for (int r = 1; r <= PazientiServiceRows; ++r) {
                auto* e = new QLineEdit(card);
                e->setObjectName(RowField(QLatin1String(column), r));
            }
    }
    void TearDown() override
    {
        // The card is deleted before the base TearDown, while the fixture still exists.
        delete card;
        VarnholtTest::TearDown();
    }
    // Writes text into the edit named by RowField for the given column and row.
    void set(const char* column, int r, const QString& text)
    {
        SetTextOf(card, RowField(QLatin1String(column), r), text);
    }
    TfrmExpPrestazioni* open()
    {
        auto* f = new TfrmExpPrestazioni();
        f->show();
        Process();
        return f;
    }
    QWidget* card = nullptr;
};

// Four columns: date, time, service and amount.
const QByteArray kPrestazioniHeader = "<tr>" + th("Data", 150) + th("Ora", 150) +
                                      th("Prestazione eseguita ed esito", 500) + th("Importo", 200) + "</tr>";

// Compared whole against the first message, including its \r\n line breaks.
const QString kPrestazioniQuestion =
    QStringLiteral("Questa operazione esporterà in un foglio di Excel l'elenco delle prestazioni eseguite a favore "
                   "del Paziente.\r\n\r\nSi conferma l'esportazione dei dati?");

} // namespace

// Fills two rows of the card and checks the whole Prestazioni.xls: 96 rows, numeric amount cells
// and escaped text.
TEST_F(ExportPrestazioniTest, WritesAllNinetySixRowsFromTheCardOnScreen)
{
    set("txtDataPrest", 1, QStringLiteral("03/02/2026"));
    set("txtOraPrest", 1, QStringLiteral("09:30"));
    set("txtTipoPrest", 1, QStringLiteral(" Pulizia  denti "));
    set("txtImpPrest", 1, QStringLiteral("80,00"));
    set("txtTipoPrest", 23, QStringLiteral("Controllo <urgente>"));   // a row of page 3, typed, not saved
    set("txtImpPrest", 23, QStringLiteral("1234,5"));
    std::unique_ptr<TfrmExpPrestazioni> f(open());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Esporta e stampa dati in Microsoft Excel"));
    dialogs.answers = {mrYes, mrNo};
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, kPrestazioniQuestion);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Confirmation);

    // The amounts typed are numbers (with the text as typed); the empty amount cells stay text.
    auto number = [](const char* value, const char* text) {
        return QByteArray("<td x:num=\"") + value + "\" sdval=\"" + value +
               "\" sdnum=\"1033;0;#,##0.00\" style=\"text-align: right;\">" + text + "</td>";
    };
    QByteArray expected = kHead + "Riepilogo Prestazioni" + kHead2 + kPrestazioniHeader;
    // Rows without data are still written, as four empty text cells with the last one
    // right-aligned.
    for (int r = 1; r <= 96; ++r) {
        // chopped(5) removes "</tr>" so the numeric amount cell can be appended before the row is
        // closed again. Only the outer blanks of " Pulizia  denti " are trimmed, so the double
        // blank inside survives.
        if (r == 1)
            expected += row({"03/02/2026", "09:30", "Pulizia  denti"}).chopped(5) + number("80", "80,00") + "</tr>";
        else if (r == 23)
            expected += row({"", "", "Controllo &lt;urgente&gt;"}).chopped(5) + number("1234.5", "1234,5") + "</tr>";
        else
            expected += row({"", "", "", ""}, 3);
    }
    expected += kTail;
    EXPECT_EQ(readFile(QStringLiteral("Prestazioni.xls")), expected);
    EXPECT_TRUE(f->isVisible()); // No to opening leaves the window open
}

// Declining the confirmation writes nothing and keeps the window. A second run that answers Yes
// twice writes the file, opens it and hides the window.
TEST_F(ExportPrestazioniTest, OpeningTheFileClosesTheWindowAndNoWritesNothing)
{
    std::unique_ptr<TfrmExpPrestazioni> f(open());
    dialogs.answers = {mrNo};
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnStampa")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Prestazioni.xls"))));
    EXPECT_TRUE(f->isVisible());

    dialogs.answers = {mrYes, mrYes};
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path(QStringLiteral("Prestazioni.xls"))));
    EXPECT_FALSE(f->isVisible());
    const QByteArray file = readFile(QStringLiteral("Prestazioni.xls"));
    // 97 rows: the header plus 96 service rows.
    EXPECT_EQ(file.count("<tr>"), 97);
}

// A directory named like the target makes the write fail. The failure box is the second message,
// the window stays open, and btnAnnulla then hides it.
TEST_F(ExportPrestazioniTest, AFailedWriteShowsTheFailureBoxAndKeepsTheWindow)
{
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Prestazioni.xls")));
    std::unique_ptr<TfrmExpPrestazioni> f(open());
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].type, MsgType::Plain);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(QStringLiteral("Attenzione: il sistema non permette di esportare i dati.")));
    EXPECT_TRUE(f->isVisible());
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnAnnulla")));
    EXPECT_FALSE(f->isVisible());
}
