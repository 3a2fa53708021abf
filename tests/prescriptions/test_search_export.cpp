// The prescription search (lines, filters, order, pick into the window) and the export (grid,
// file columns, edited cells, read back by LibreOffice).
#include "PrescTestSupport.h"
#include "ReadBack.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "framework/ListWindow.h"
#include "prescriptions/TfrmExpPrescrizioni.h"
#include "prescriptions/TfrmTrovaPrescrizioni.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// Records chosen for filter hits. Brambilla's "Omar" and Verdi's "MARcatori" both contain "mar",
// in different fields and letter cases.
const PrescFields kMarini = {{"NumFatt", "10/2026"}, {"Data", "05/03/2026"}, {"Tipologia", "Farmaci"},
                             {"Paziente", "Marini Lucia"}, {"CodFisc", "MRNLCU80A41H501Z"}, {"Recapito", "333 1"},
                             {"Medico", "Rinaldi Marco"}, {"Presc03", "Emocromo"}, {"Presc05", "Tachipirina"}};
const PrescFields kBrambilla = {{"NumFatt", "2/2026"}, {"Paziente", "Brambilla Omar"}, {"Tipologia", "Esami"},
                                {"Asl", "Forlì"}};
const PrescFields kVerdi = {{"NumFatt", "3/2026"}, {"Paziente", "Verdi Ugo"}, {"Quesito", "MARcatori"}};

// ScanList takes one text per filter, by position in the search definition. Filters not named in
// typed get an empty text.
QStringList filters(const std::map<QString, QString>& typed)
{
    QStringList texts;
    for (const TListFilter& f : PrescrizioniSearchDef().filters)
        texts << (typed.count(f.edit) ? typed.at(f.edit) : QString());
    return texts;
}

QStringList scan(const QString& file, const std::map<QString, QString>& typed)
{
    QStringList lines;
    for (const TListLine& l : ScanList(PrescrizioniSearchDef(), file, filters(typed)))
        lines << l.text;
    return lines;
}

class SearchTest : public PrescWindowTest {};

TEST_F(SearchTest, LineColumnsAreCutOrPaddedTheContactNeverCut)
{
    // NumFatt is longer than its line column, and Paziente is longer than its 30 characters.
    QByteArray buf = PrescRecord({{"NumFatt", "1234567890ABCDE"}, {"Data", "01/02/2026"}, {"Tipologia", "Farmaci"},
                                  {"Paziente", "Lunghissimo Cognome Composto Maria Grazia"}, {"CodFisc", "ABC"},
                                  {"Recapito", "0543 123456 ore pasti e sera"}});
    Record r(SchedaPrescrizioneLayout(), buf);
    // NumFatt is cut to 12 ("1234567890AB"), and Paziente is cut to 30, ending at "M". Tipologia
    // is padded to 30 and CodFisc to 16. The contact is kept whole.
    EXPECT_EQ(PrescrizioneLine(r), QStringLiteral("Presc. n. 1234567890AB  Data: 01/02/2026  ") +
                                       QStringLiteral("Farmaci").leftJustified(30) +
                                       QStringLiteral("  Paz. Lunghissimo Cognome Composto M  C.F. ") +
                                       QStringLiteral("ABC").leftJustified(16) +
                                       QStringLiteral("  Tel. 0543 123456 ore pasti e sera"));
}

TEST_F(SearchTest, FiltersHitAnywhereWithoutCaseAndListsSortByLineText)
{
    setYearFile({kMarini, kBrambilla, kVerdi});
    const QString file = path(QStringLiteral("2026.med"));
    // "mar" in the patient filter: Marini and BrambilLa OMAR, not Verdi (whose question holds it).
    QStringList hits = scan(file, {{QStringLiteral("txtPaziente"), QStringLiteral("mar")}});
    // Only the patient field is searched, so Verdi's question containing "MAR" does not count.
    ASSERT_EQ(hits.size(), 2);
    // Sorted by line text: "10/2026" before "2/2026".
    EXPECT_TRUE(hits[0].startsWith(QStringLiteral("Presc. n. 10/2026")));
    EXPECT_TRUE(hits[1].startsWith(QStringLiteral("Presc. n. 2/2026")));
    // The question filter matches "MARcatori" regardless of case.
    EXPECT_EQ(scan(file, {{QStringLiteral("txtQuesito"), QStringLiteral("marc")}}).size(), 1);
    // Filters combine: "rinaldi" matches Marini, but no record's ASL holds "x", so there are no
    // lines.
    EXPECT_EQ(scan(file, {{QStringLiteral("txtMedico"), QStringLiteral("rinaldi")}, {QStringLiteral("txtAsl"), QStringLiteral("x")}}).size(), 0);
    // The accented filter must match "Forlì" as stored in the year file.
    EXPECT_EQ(scan(file, {{QStringLiteral("txtAsl"), QStringLiteral("forlì")}}).size(), 1);
    // A filter of blanks only counts as empty, so all three records are listed.
    EXPECT_EQ(scan(file, {{QStringLiteral("txtCodFiscMed"), QStringLiteral("   ")}}).size(), 3);
}

TEST_F(SearchTest, PickLoadsTheLaterOfTwoEqualLinesIntoTheWindow)
{
    // Nota02, File01 and StudioMedico are not in the line text, so both records give equal lines.
    PrescFields first = kMarini, second = kMarini;
    first[QStringLiteral("Nota02")] = QStringLiteral("prima");
    second[QStringLiteral("Nota02")] = QStringLiteral("seconda");
    second[QStringLiteral("File01")] = QStringLiteral("/referti/x.pdf");
    second[QStringLiteral("StudioMedico")] = QStringLiteral("Studio Due");
    setYearFile({kVerdi, first, second});
    show();
    QString caption;
    dialogs.modalHandlers.push_back([&caption](QDialog* d) {
        auto* list = static_cast<TListWindow*>(d);
        caption = d->windowTitle();
        // The list is opened under the tag "prescrizioni"; a pick under any other tag is ignored,
        // as the next test shows.
        EXPECT_EQ(TextOf(d, QStringLiteral("lblMemory")), QStringLiteral("prescrizioni"));
        d->findChild<QLineEdit*>(QStringLiteral("txtPaziente"))->setText(QStringLiteral("marini"));
        list->btnCercaClick();
        EXPECT_EQ(list->lstRecords->count(), 2);
        EXPECT_EQ(list->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
        // Row 1 is the later of the two equal lines, which is record 3 of the file.
        list->lstRecords->setCurrentRow(1);
        list->lstRecordsDblClick();
        return int(mrOk);
    });
    click(QStringLiteral("cmdTrova"));
    EXPECT_EQ(caption, QStringLiteral(" Trova prescrizioni in archivio"));
    // The position shows the picked record's number in the year file, where Verdi is record 1.
    EXPECT_EQ(pos(), QStringLiteral("3"));
    // Fields outside the line text come from the picked record, proving the later one was loaded.
    EXPECT_EQ(text(QStringLiteral("txtNota02")), QStringLiteral("seconda"));
    EXPECT_EQ(text(QStringLiteral("lblFile01")), QStringLiteral("/referti/x.pdf"));
    EXPECT_EQ(text(QStringLiteral("txtStudioMedico")), QStringLiteral("Studio Due"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SearchTest, APickUnderAnotherTagWritesNothing)
{
    setYearFile({kMarini});
    show();
    QByteArray rec = PrescRecord(kMarini);
    // A pick under the "referti" tag must leave the window empty and without a position.
    PickPrescrizione(Record(SchedaPrescrizioneLayout(), rec), 0, QStringLiteral("referti"));
    EXPECT_EQ(text(QStringLiteral("txtPaziente")), QString());
    EXPECT_EQ(pos(), QString());
}

// ---- Export ------------------------------------------------------------------------------------

const QStringList kFileTitles = {
    "Prescrizione n.", "Data emissione", "Luogo", "Cognome e nome Medico", "Codice fiscale Medico",
    "Tipologia prescrizione", "Priorità", "Quesito diagnostico", "Cognome e nome Paziente", "Sesso",
    "Data di nascita", "Codice fiscale", "Recapito preferenziale", "Tessera sanitaria n.", "ASL di provenienza",
    "Indirizzo di residenza", "Esenzione", "Prescrizione 1", "Prescrizione 2", "Prescrizione 3",
    "Prescrizione 4", "Prescrizione 5", "Prescrizione 6", "Prescrizione 7"};

class ExportTest : public PrescWindowTest {
protected:
    // The export window is parented to the prescription window. The returned pointer destroys it
    // at the end of the test.
    std::unique_ptr<TfrmExpPrescrizioni> open()
    {
        auto f = std::make_unique<TfrmExpPrescrizioni>(win);
        f->show();
        Process();
        return f;
    }
    QAbstractItemModel* model(QWidget* f) { return Ctl<QTableView>(f, QStringLiteral("grdRecords"))->model(); }
    // Columns are found by the name each header keeps under Qt::UserRole, not by their position.
    // An unknown name fails the test and gives -1.
    int column(QWidget* f, const QString& name)
    {
        QAbstractItemModel* m = model(f);
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == name)
                return c;
        ADD_FAILURE() << "no column " << name.toStdString();
        return -1;
    }
    void exportNow(QWidget* f)
    {
        // Answers are handed in order to the questions the export asks: yes first, then no.
        dialogs.answers = {mrYes, mrNo};
        Click(Ctl<QWidget>(f, QStringLiteral("cmdEsporta")));
    }
    // The exported file through LibreOffice Calc, as rows of cell texts; every cell must stay text.
    std::vector<QStringList> readBack()
    {
        QString error;
        const SheetRows rows = ReadSheetBack(path(QStringLiteral("Archivio_Prescrizioni.xls")), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        std::vector<QStringList> out;
        for (const auto& row : rows) {
            QStringList cells;
            for (const SheetCell& c : row) {
                cells << c.text;
                EXPECT_TRUE(c.text.isEmpty() || c.isText) << c.text.toStdString();
            }
            out.push_back(cells);
        }
        return out;
    }
};

TEST_F(ExportTest, GridHasTheRowNumberAndTheTableColumnsSomeEditable)
{
    setYearFile({kMarini, kBrambilla});
    auto f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Esporta Archivio Prescrizioni in Microsoft Excel"));
    QAbstractItemModel* m = model(f.get());
    ASSERT_EQ(m->rowCount(), 2);
    // The 25 columns are a row number plus the 24 file columns of kFileTitles.
    ASSERT_EQ(m->columnCount(), 25);
    // Rows are numbered from 1, so the second row shows "2".
    EXPECT_EQ(m->index(1, 0).data().toString(), QStringLiteral("2"));
    EXPECT_EQ(m->index(0, column(f.get(), QStringLiteral("colPaziente"))).data().toString(), QStringLiteral("Marini Lucia"));
    EXPECT_EQ(m->index(1, column(f.get(), QStringLiteral("colAsl"))).data().toString(), QStringLiteral("Forlì"));
    // Exactly these columns accept edits, checked one by one below.
    const QStringList editable = {"colMedico", "colCodFiscMed", "colSesso", "colTessera", "colPresc01", "colPresc02",
                                  "colPresc03", "colPresc04", "colPresc06", "colPresc07"};
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString name = m->headerData(c, Qt::Horizontal, Qt::UserRole).toString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), editable.contains(name));
    }
}

TEST_F(ExportTest, FileHoldsTheEditedGridWithoutRowNumbersAndLibreOfficeReadsIt)
{
    setYearFile({kMarini, kBrambilla});
    const QByteArray before = yearFile();
    auto f = open();
    QAbstractItemModel* m = model(f.get());
    // The edit goes into Brambilla's third prescription. It holds a formula sign, markup and
    // leading zeros.
    ASSERT_TRUE(m->setData(m->index(1, column(f.get(), QStringLiteral("colPresc03"))), QStringLiteral("=1+1 & <b> 00184")));
    ASSERT_TRUE(m->setData(m->index(0, column(f.get(), QStringLiteral("colTessera"))), QStringLiteral("00184")));
    exportNow(f.get());
    // Grid edits reach only the exported file; the year file stays byte for byte the same.
    EXPECT_EQ(yearFile(), before);
    const QByteArray xls = readFile(QStringLiteral("Archivio_Prescrizioni.xls"));
    ASSERT_FALSE(xls.isEmpty());
    EXPECT_TRUE(xls.contains("<x:Name>Archivio Prescrizioni</x:Name>"));
    EXPECT_TRUE(xls.contains("width=200>Prescrizione n.</td>"));
    EXPECT_TRUE(xls.contains("width=180>Data emissione</td>"));
    // The file is written in Windows-1252, so the accented header is compared in that encoding.
    EXPECT_TRUE(xls.contains(ToCp1252(QStringLiteral("width=250>Priorità</td>"))));
    // '&', '<' and '>' are written as entities inside the cell.
    EXPECT_TRUE(xls.contains("=1+1 &amp; &lt;b&gt; 00184"));
    // The grid's row-number column is left out of the file.
    EXPECT_FALSE(xls.contains(">N.<"));

    const std::vector<QStringList> rows = readBack();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], kFileTitles);
    ASSERT_EQ(rows[1].size(), 24);
    EXPECT_EQ(rows[1][0], QStringLiteral("10/2026"));
    EXPECT_EQ(rows[1][8], QStringLiteral("Marini Lucia"));
    // Column 13 is Tessera sanitaria, the cell edited in row 0 of the grid.
    EXPECT_EQ(rows[1][13], QStringLiteral("00184"));
    EXPECT_EQ(rows[1][21], QStringLiteral("Tachipirina"));
    EXPECT_EQ(rows[2][0], QStringLiteral("2/2026"));
    EXPECT_EQ(rows[2][14], QStringLiteral("Forlì"));
    // Column 19 is Prescrizione 3. The edited text reads back exactly, not as a formula result.
    EXPECT_EQ(rows[2][19], QStringLiteral("=1+1 & <b> 00184"));
}

TEST_F(ExportTest, AMissingYearFileGivesAnEmptyGridAndAHeaderOnlyFile)
{
    auto f = open();
    // With no year file in the folder, the grid is simply empty.
    EXPECT_EQ(model(f.get())->rowCount(), 0);
    exportNow(f.get());
    const std::vector<QStringList> rows = readBack();
    // The export still writes the heading row alone.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], kFileTitles);
}

} // namespace
