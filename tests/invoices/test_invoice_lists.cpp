// Searches, VAT lists and exports of both document kinds, and the estimate import into an invoice.
#include "DocumentFixture.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QTableView>

#include "ReadBack.h"
#include "documents/DocumentLists.h"
#include "framework/ExportWindow.h"
#include "invoices/TfrmImportaPreventivi.h"

using namespace varnholt;

using namespace varnholt::documents;

namespace {

// Tests the one-line summaries of documents, the archive search, the VAT lists, the spreadsheet
// exports and the import of an estimate into an invoice. doc builds a document from name/value
// pairs, with number, date, customer and total first and any more pairs appended, and line renders
// it through DocumentLine; the column test checks the result character by character. ListsTest
// writes an invoice file and an estimate file in SetUp, and search drives the cmdTrova dialog
// through a queued modal handler and returns the lines shown; ImportTest wraps cmdImporta in the
// same way. Exports are read back cell by cell and compared with the stored texts.
DocValues doc(const char* num, const char* date, const char* customer, const char* total,
              DocValues more = {})
{
    // A name repeated in more is appended, not replaced; the long-name check shows that the later
    // customer is the one printed.
    DocValues v = {{"NumFatt", num}, {"Data", date}, {"Cliente", customer}, {"TotFattura", total}};
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

QString line(const DocValues& values, const QString& prefix)
{
    // DocRecord packs the values into a raw record and Record reads it through the document
    // layout, so the line is built the same way as for records read from a file.
    QByteArray b = DocRecord(values);
    return DocumentLine(Record(SchedaDocumentoLayout(), b), prefix);
}

TEST(DocumentLineTest, PiecesArePaddedAndCutToTheirColumnsAndTheNumberAndDateAreWhole)
{
    const QString fatt = QStringLiteral("Fatt. n. "), prev = QStringLiteral("Prev. n. ");
    // The spaces around the customer must not reach its column.
    const QString l = line(doc("7", "15/01/2016", " Alfa Servizi srl ", "122,00",
                               {{"CodFiscCliente", "RSSMRA80A01H501U"}, {"Riferimenti", "Visita"}}),
                           fatt);
    // Piece 1 is prefix 9 + number 1 + " del " 5 + a 10-character date = 25 characters, then two
    // spaces, so the customer starts at 27.
    EXPECT_EQ(l.left(27), QStringLiteral("Fatt. n. 7 del 15/01/2016  "));
    // The customer column is 35 wide (27 to 62), then a 7-character tax-code label, the
    // 16-character code (69 to 85), the 7-character reference label and 35 characters of
    // references (92 to 127), then the total label.
    EXPECT_EQ(l.mid(27, 35), QStringLiteral("Alfa Servizi srl").leftJustified(35));
    EXPECT_EQ(l.mid(62, 7), QStringLiteral("  C.F. "));
    EXPECT_EQ(l.mid(69, 16), QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(l.mid(85, 7), QStringLiteral("  Rif. "));
    EXPECT_EQ(l.mid(127, 9), QStringLiteral("  Tot. € "));
    EXPECT_EQ(l.mid(136), QStringLiteral("122,00"));   // character 137
    // Piece 1 keeps its 25 characters where they are enough and grows to hold the whole number and
    // date where they are not; the other columns follow it unchanged.
    const struct { const char* num; const char* prefix; const char* piece; } pieces[] = {
        {"", "Fatt. n. ", "Fatt. n.  del 15/01/2016"},
        {"1", "Prev. n. ", "Prev. n. 1 del 15/01/2016"},
        {"12", "Prev. n. ", "Prev. n. 12 del 15/01/2016"},
        {"7/2016", "Fatt. n. ", "Fatt. n. 7/2016 del 15/01/2016"},
        {"123456789012345", "Fatt. n. ", "Fatt. n. 123456789012345 del 15/01/2016"},
    };
    for (const auto& c : pieces) {
        SCOPED_TRACE(c.num);
        // Without a tax code, the 30 characters between customer and references (label, blank code
        // and reference label) still hold their place.
        const QString l = line(doc(c.num, "15/01/2016", "Beta", "1,00", {{"Riferimenti", "Visita"}}), QLatin1String(c.prefix));
        const QString piece = QLatin1String(c.piece);
        // The width is the larger of 25 and the piece: an empty number gives 24 and pads to 25,
        // and a 15-digit number gives 39, moving every later column 14 to the right.
        const int width = int(qMax<qsizetype>(25, piece.size()));
        EXPECT_EQ(l.left(width + 2), piece.leftJustified(width) + QStringLiteral("  "));
        EXPECT_EQ(l.mid(width + 2, 35), QStringLiteral("Beta").leftJustified(35));
        EXPECT_EQ(l.mid(width + 67, 35), QStringLiteral("Visita").leftJustified(35));
        EXPECT_EQ(l.mid(width + 102), QStringLiteral("  Tot. € 1,00"));
    }
    // A 50-character customer is cut to its first 35, and the two spaces of the tax-code label
    // follow at 62.
    const QString longName = QStringLiteral("A").repeated(50);
    EXPECT_EQ(line(doc("1", "d", "", "1", {{"Cliente", longName}}), prev).mid(27, 37),
              QStringLiteral("A").repeated(35) + QStringLiteral("  "));
}

class ListsTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the folder and windows it prepares exist before the files
        // are written.
        DocumentFixture::SetUp();
        // Three invoices: only the second is marked paid, one customer is upper case and one
        // starts with an accented capital, to test matching without regard to case.
        writeYear(QStringLiteral("2025.fat"),
                  {DocRecord(doc("1", "03/05/2025", "ROSSETTI SRL", "10,00", {{"CittaCliente", "Milano"}})),
                   DocRecord(doc("2", "04/06/2025", "Officina Rossa", "20,00", {{"Saldata", "Sì"}})),
                   DocRecord(doc("3", "05/05/2025", "ÈLITE SRL", "30,00", {{"Note", "fattura saldata"}}))});
        writeYear(QStringLiteral("2025.pre"), {DocRecord(doc("9", "01/01/2025", "Beta", "5,00"))});
    }
    // Runs the search window the invoice window's cmdTrova opens, with filters, and reads its lines.
    QStringList search(const DocValues& filters, int pick = -1)
    {
        // lines is captured by reference and filled inside the handler, before the click below
        // returns.
        QStringList lines;
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            // The cast relies on the search dialog being a TListWindow.
            auto* list = static_cast<TListWindow*>(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral(" Trova fatture in archivio"));
            for (const auto& f : filters)
                Ctl<QLineEdit>(d, f.first)->setText(f.second);
            Click(list->btnCerca);
            lines = ListLines(list->lstRecords);
            // The counter label must name exactly the number of lines listed.
            EXPECT_EQ(list->lblTrovate->text(),
                      QStringLiteral("Il presente elenco contiene %1 schede.").arg(lines.size()));
            // A pick of 0 or more double-clicks that row, which loads the document into the
            // invoice window.
            if (pick >= 0) {
                list->lstRecords->setCurrentRow(pick);
                list->lstRecordsDblClick();
            }
            return int(mrOk);
        });
        // frmFatture must already be open, so callers open an invoice window first.
        Click(Ctl<QWidget>(frmFatture, QStringLiteral("cmdTrova")));
        return lines;
    }
};

TEST_F(ListsTest, SearchMatchesEveryFilledFilterWithoutCaseForAToZ)
{
    open(true);
    // "ross" matches the upper-case and the mixed-case customer; adding the city leaves one; a
    // lower-case accented letter does not match its capital, since case is folded for A to Z only;
    // "/05/" matches both May dates; "saldata " with its trailing space is not trimmed and misses
    // the note ending in "saldata"; a number of spaces only counts as an empty filter.
    const struct { DocValues filters; QStringList numbers; } table[] = {
        {{}, {"1", "2", "3"}},
        {{{"txtCliente", "ross"}}, {"1", "2"}},
        {{{"txtCliente", "ross"}, {"txtCittaCliente", "milano"}}, {"1"}},
        {{{"txtCliente", "èlite"}}, {}},
        {{{"txtData", "/05/"}}, {"1", "3"}},
        {{{"txtNote", "saldata "}}, {}},
        {{{"txtNumFatt", "   "}}, {"1", "2", "3"}},
    };
    for (const auto& row : table) {
        QStringList numbers;
        // Character 9 is the one after "Fatt. n. ", enough here because every number has one
        // digit.
        for (const QString& l : search(row.filters))
            numbers << l.mid(9, 1);
        EXPECT_EQ(numbers, row.numbers);
    }
}

TEST_F(ListsTest, SearchPickLoadsTheInvoiceWithItsPosition)
{
    TDocumentWindow* w = open(true);
    // Only one customer contains "rossa", so row 0 is the paid invoice, the second in the file.
    search({{"txtCliente", "rossa"}}, 0);
    EXPECT_EQ(text(w, QStringLiteral("txtCliente")), QStringLiteral("Officina Rossa"));
    EXPECT_EQ(text(w, QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_TRUE(Ctl<QCheckBox>(w, QStringLiteral("chkSaldata"))->isChecked());
    // A pick under another tag writes nothing.
    set(w, QStringLiteral("txtCliente"), QString());
    QByteArray rec = DocRecord(doc("5", "d", "Gamma", "1"));
    // Calling pick directly with the estimates tag must not load the record into the invoice
    // window.
    DocumentSearchDef(InvoiceListKind()).pick(Record(SchedaDocumentoLayout(), rec), 0, QStringLiteral("preventivi"));
    EXPECT_EQ(text(w, QStringLiteral("txtCliente")), QString());
}

TEST_F(ListsTest, VatListsShowTheTaxedDocumentsOfTheirOwnFile)
{
    TDocumentWindow* w = open(true);
    QStringList lines;
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        auto* list = static_cast<TListWindow*>(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral(" Riepilogo fatture per prestazioni soggette a IVA"));
        lines = ListLines(list->lstRecords);
        list->lstRecords->setCurrentRow(1);
        list->lstRecordsDblClick();
        return int(mrOk);
    });
    // cmdSospese lists the taxed documents: invoices 1 and 3, since 2 is marked paid. Row 1 loads
    // invoice 3 at file position 3 with the box clear.
    Click(Ctl<QWidget>(w, QStringLiteral("cmdSospese")));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Fatt. n. 1 del 03/05/2025  ROSSETTI SRL")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Fatt. n. 3 del 05/05/2025  ÈLITE SRL")));
    EXPECT_EQ(text(w, QStringLiteral("lblPosizione")), QStringLiteral("3"));
    EXPECT_FALSE(Ctl<QCheckBox>(w, QStringLiteral("chkSaldata"))->isChecked());
    w->close();
    Process();

    // The estimate window lists its own file only: the single estimate, with the "Prev. n. "
    // prefix.
    TDocumentWindow* e = open(false);
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral(" Riepilogo preventivi per prestazioni soggette a IVA"));
        lines = ListLines(static_cast<TListWindow*>(d)->lstRecords);
        return int(mrOk);
    });
    Click(Ctl<QWidget>(e, QStringLiteral("cmdSospese")));
    EXPECT_EQ(lines, QStringList{line(doc("9", "01/01/2025", "Beta", "5,00"), QStringLiteral("Prev. n. "))});
}

// Both exports: their own file, the heads of the kind, amounts right-aligned, read back by Calc.
TEST_F(ListsTest, ExportsWriteTheirOwnFilesWithTheKindsHeads)
{
    // Heads shared by both kinds; the sheet adds the kind's number head in front and the kind's
    // total, Note and IVA esente after, 25 in all.
    const QStringList common = {"Data emissione", "Ditta emittente", "Città", "Partita IVA", "Codice fiscale",
                                "Cognome e nome Cliente", "Via e numero civico", "CAP", "Città", "Prov.",
                                "Partita IVA Cliente", "Codice fiscale Cliente", "Riferimenti", "Pagamento",
                                "Banca d'appoggio", "IBAN", "Totale imponibile", "% IVA", "Totale imposta",
                                "Totale IVA inclusa", "Totale esente"};
    const struct { bool invoice; const char* file; const char* number; const char* total; int rows; } table[] = {
        {true, "Fatture.xls", "Fattura n.", "TOTALE FATTURA", 3},
        {false, "Preventivi.xls", "Preventivo n.", "TOTALE PREVENTIVO", 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.file);
        TDocumentWindow* w = open(row.invoice);
        QString gridHead;
        int gridRows = -1;
        // Yes answers the first question and No the closing question, so nothing is opened.
        dialogs.answers = {mrYes, mrNo};
        // The grid has 26 columns because a row counter comes before the 25 fields, so grid column
        // 7 is field 6, the customer, with a longer head than the sheet's; the last row's counter
        // equals the row count.
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            auto* grid = Ctl<QTableView>(d, QStringLiteral("grdRecords"))->model();
            gridRows = grid->rowCount();
            EXPECT_EQ(grid->columnCount(), 26);
            gridHead = grid->headerData(7, Qt::Horizontal).toString();
            EXPECT_EQ(grid->index(gridRows - 1, 0).data().toString(), QString::number(gridRows));
            Click(Ctl<QWidget>(d, QStringLiteral("cmdEsporta")));
            return int(mrOk);
        });
        Click(Ctl<QWidget>(w, QStringLiteral("cmdEsporta")));
        EXPECT_EQ(gridRows, row.rows);
        EXPECT_EQ(gridHead, QStringLiteral("Cognome e nome o ragione sociale Cliente"));
        const QByteArray bytes = readFile(QLatin1String(row.file));
        // The raw file holds an HTML table with right-aligned text cells.
        EXPECT_TRUE(bytes.contains("<td class=\"t\" style=\"text-align: right;\">"));
        QString error;
        const SheetRows rows = ReadSheetBack(path(QLatin1String(row.file)), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_EQ(int(rows.size()), row.rows + 1);
        QStringList head;
        for (const SheetCell& c : rows[0])
            head << c.text;
        const QStringList expected =
            QStringList{QLatin1String(row.number)} + common + QStringList{QLatin1String(row.total), "Note", "IVA esente"};
        EXPECT_EQ(head, expected);
        // In the first data row the number stays text, column 22 (the kind's total) is the number
        // 10 or 5, and column 24 is "No" because the record has no paid flag.
        EXPECT_EQ(rows[1][0].text, row.invoice ? QStringLiteral("1") : QStringLiteral("9"));
        EXPECT_TRUE(rows[1][0].isText);
        EXPECT_FALSE(rows[1][22].isText);
        EXPECT_EQ(rows[1][22].value, row.invoice ? QStringLiteral("10") : QStringLiteral("5"));
        EXPECT_EQ(rows[1][24].text, QStringLiteral("No"));
        w->close();
        Process();
    }
}

// "Fatture.xls" read back by Calc cell by cell: identifiers, dates, codes, notes and the VAT rate as
// the text stored, the five totals as numbers whose column sums are right, a total that does not
// read as an amount (stored, or typed into the grid) as its text.
TEST_F(ListsTest, InvoiceExportHoldsTheTotalsAsNumbersAndEveryOtherCellAsItsText)
{
    // The order of the sheet's 25 columns.
    const QStringList fields = {"NumFatt", "Data", "Ditta", "CittaDitta", "IvaDitta", "CodFiscDitta", "Cliente",
                                "ViaCliente", "CapCliente", "CittaCliente", "ProvCliente", "IvaCliente",
                                "CodFiscCliente", "Riferimenti", "Pagamento", "Banca", "Iban", "TotImponibile",
                                "PercIva", "TotImposta", "TotIva", "TotEsente", "TotFattura", "Note", "Saldata"};
    const QStringList totals = {"TotImponibile", "TotImposta", "TotIva", "TotEsente", "TotFattura"};
    // The first invoice puts texts that look like a formula, markup, numbers with leading zeros,
    // an exponent, a signed number or a phone number in text columns, which must come back as
    // typed. The second has seven-digit totals and a negative exempt total; the third has an
    // exempt total that is not a number and a total typed over in the grid.
    const std::vector<DocValues> docs = {
        {{"NumFatt", "00184"}, {"Data", "03/05/2024"}, {"Ditta", "Studio Rossi & Figli"}, {"CittaDitta", "Forlì"},
         {"IvaDitta", "01234567890"}, {"CodFiscDitta", "RSSMRA80A01H501U"}, {"Cliente", "=1+1"},
         {"ViaCliente", "Via <Roma> 1"}, {"CapCliente", "00184"}, {"CittaCliente", "Roma"}, {"ProvCliente", "RM"},
         {"IvaCliente", "80380012345678901234"}, {"CodFiscCliente", "1e5"}, {"Riferimenti", "+393331234567"},
         {"Pagamento", "30/60"}, {"Banca", "-5"}, {"Iban", "IT60X0542811101000000123456"},
         {"TotImponibile", "212,50"}, {"PercIva", "22"}, {"TotImposta", "46,75"}, {"TotIva", "259,25"},
         {"TotEsente", "0,00"}, {"TotFattura", "259,25"}, {"Note", "12,50"}, {"Saldata", "No"}},
        {{"NumFatt", "2/2024"}, {"Data", "04/06/2024"}, {"Cliente", "Bianchi"}, {"TotImponibile", "1000000,00"},
         {"PercIva", "10"}, {"TotImposta", "100000,00"}, {"TotIva", "1100000,00"}, {"TotEsente", "-0,50"},
         {"TotFattura", "1099999,50"}, {"Saldata", "Sì"}},
        {{"NumFatt", "3"}, {"Data", "05/07/2024"}, {"Cliente", "Verdi"}, {"TotImponibile", "0,1"},
         {"PercIva", "4,5"}, {"TotImposta", "0,05"}, {"TotIva", "0,15"}, {"TotEsente", "abc"},
         {"TotFattura", "0,15"}},
    };
    std::vector<QByteArray> records;
    for (const DocValues& d : docs)
        records.push_back(DocRecord(d));
    writeYear(QStringLiteral("2024.fat"), records);
    // The grid's cells as exported: the stored texts, the total of the third invoice typed over.
    std::vector<QStringList> cells;
    // Expected cells: a missing field is empty, except the paid flag, which reads "No".
    for (const DocValues& d : docs) {
        QStringList row;
        for (const QString& f : fields) {
            QString v = f == QLatin1String("Saldata") ? QStringLiteral("No") : QString();
            for (const auto& [name, value] : d)
                if (name == f)
                    v = value;
            row << v;
        }
        cells.push_back(row);
    }
    const int fattura = int(fields.indexOf(QStringLiteral("TotFattura")));
    // The third invoice's total is replaced to mirror the grid edit below.
    cells[2][fattura] = QStringLiteral("abc");

    TDocumentWindow* w = open(true, QStringLiteral("2024"));
    dialogs.answers = {mrYes, mrNo};
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        QAbstractItemModel* grid = Ctl<QTableView>(d, QStringLiteral("grdRecords"))->model();
        EXPECT_EQ(grid->rowCount(), 3);
        // Grid column fattura + 1 because of the counter column; the spaces around " abc " are
        // dropped by the trimmed comparison.
        EXPECT_TRUE(grid->setData(grid->index(2, fattura + 1), QStringLiteral(" abc "), Qt::EditRole));
        Click(Ctl<QWidget>(d, QStringLiteral("cmdEsporta")));
        return int(mrOk);
    });
    Click(Ctl<QWidget>(w, QStringLiteral("cmdEsporta")));
    // Two messages, the second being the export's success question.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, ExportDoneQuestion());

    QString error;
    const SheetRows rows = ReadSheetBack(path(QStringLiteral("Fatture.xls")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(rows.size(), cells.size() + 1);
    std::vector<qint64> cents(size_t(fields.size()), 0);
    for (size_t r = 0; r < cells.size(); ++r) {
        ASSERT_EQ(rows[r + 1].size(), size_t(fields.size())) << r;
        for (int c = 0; c < fields.size(); ++c) {
            SCOPED_TRACE(QStringLiteral("row %1 %2").arg(r + 1).arg(fields[c]).toStdString());
            const SheetCell& read = rows[r + 1][size_t(c)];
            const QString stored = cells[r][c].trimmed();
            bool number = false;
            // Comma becomes a dot before parsing: "1099999,50" gives 1099999.5, while "abc" fails
            // and the cell is expected as text. "12,50" in Note parses too but stays text because
            // Note is not a total.
            const double value = QString(stored).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
            if (totals.contains(fields[c]) && number) {
                EXPECT_FALSE(read.isText);
                EXPECT_EQ(read.value.toDouble(), value) << read.value.toStdString();
                // Rounding to whole cents avoids float drift: 0,15 adds 15.
                cents[size_t(c)] += qRound64(read.value.toDouble() * 100);
            } else {
                EXPECT_EQ(read.text, stored);
                // An empty stored text must come back as a cell that is not text.
                EXPECT_EQ(read.isText, !stored.isEmpty());
            }
        }
    }
    // TotImponibile 21250 + 100000000 + 10 = 100021260; TotImposta 4675 + 10000000 + 5 = 10004680;
    // TotIva 25925 + 110000000 + 15 = 110025940; TotEsente 0 − 50, with "abc" not counted;
    // TotFattura 25925 + 109999950 = 110025875, the third being text.
    const struct { const char* field; qint64 cents; } sums[] = {
        {"TotImponibile", 100021260}, {"TotImposta", 10004680}, {"TotIva", 110025940},
        {"TotEsente", -50}, {"TotFattura", 110025875},
    };
    for (const auto& s : sums)
        EXPECT_EQ(cents[size_t(fields.indexOf(QLatin1String(s.field)))], s.cents) << s.field;
    w->close();
    Process();
}

// ---- Estimate import ------------------------------------------------------------------------------

class ImportTest : public DocumentFixture {
protected:
    // Drives the import dialog the invoice window's cmdImporta opens; act runs on it.
    void runImport(const std::function<void(TListWindow*)>& act)
    {
        // act is copied into the handler and runs while the modal import dialog is showing.
        dialogs.modalHandlers.push_back([act](QDialog* d) {
            auto* list = static_cast<TListWindow*>(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral(" Importa dati da preventivo"));
            act(list);
            return int(mrOk);
        });
        // The button is on frmFatture, so the invoice window must be open first.
        Click(Ctl<QWidget>(frmFatture, QStringLiteral("cmdImporta")));
    }
};

TEST_F(ImportTest, YearPanelComesFirstAndTakesFourDigits)
{
    open(true);
    runImport([this](TListWindow* d) {
        EXPECT_TRUE(d->panAnno->isVisible());
        EXPECT_FALSE(d->panAvvio->isVisible());
        EXPECT_EQ(d->txtAnno->text(), QStringLiteral("2026"));
        // The year search button starts disabled while the year panel is showing.
        EXPECT_FALSE(Ctl<QPushButton>(d, QStringLiteral("btnCercaAnno"))->isEnabled());
        // An empty text, three digits and full-width digits each give the same four-digit warning,
        // and the year panel stays up.
        for (const char* bad : {"", "202", "２０２４"}) {
            dialogs.clear();
            d->txtAnno->setText(QString::fromUtf8(bad));
            Click(d->btnApri);
            EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
            EXPECT_TRUE(d->panAnno->isVisible());
        }
        // The key filter lets only digits in.
        d->txtAnno->clear();
        // Typing letters between digits keeps only the digits.
        TypeText(d->txtAnno, QStringLiteral("2a0x24"));
        EXPECT_EQ(d->txtAnno->text(), QStringLiteral("2024"));
        dialogs.clear();
        Click(d->btnApri);
        EXPECT_TRUE(dialogs.messages.empty());
        // A valid year shows its estimate file path and swaps the year panel for the search panel
        // without any message.
        EXPECT_EQ(d->lblFile->text(), path(QStringLiteral("2024.pre")));
        EXPECT_TRUE(d->panAvvio->isVisible());
        EXPECT_FALSE(d->panAnno->isVisible());
        // A year without estimates: the search creates the file and lists nothing.
        Click(d->btnCerca);
        EXPECT_EQ(d->lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
    });
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2024.pre"))));
}

TEST_F(ImportTest, PickCopiesTheEstimateButTheInvoicesNumberDateBoxAndPlace)
{
    DocValues est = doc("4", "10/10/2024", "Beta Sanità", "61,00",
                        {{"Saldata", "Sì"}, {"Ditta", "Studio Due"}, {"Quant01", "1"}, {"Desc01", "Controllo"},
                         {"Es01", "Sì"}, {"Es02", "No"}, {"Veicolo", "TS123"}, {"PercIva", "22"}, {"Note", "nota"}});
    writeYear(QStringLiteral("2024.pre"), {DocRecord(doc("1", "01/01/2024", "Altro", "1,00")), DocRecord(est)});
    writeYear(QStringLiteral("2025.fat"), {DocRecord(doc("1", "02/02/2025", "Vecchio", "9,00")),
                                           DocRecord(doc("2", "03/02/2025", "Gamma", "8,00", {{"Es02", "Sì"}}))});
    TDocumentWindow* w = open(true);
    // cmdUltimo loads the last invoice, at position 2.
    Click(Ctl<QWidget>(w, QStringLiteral("cmdUltimo")));
    ASSERT_EQ(text(w, QStringLiteral("lblPosizione")), QStringLiteral("2"));
    runImport([](TListWindow* d) {
        d->txtAnno->setText(QStringLiteral("2024"));
        Click(d->btnApri);
        Ctl<QLineEdit>(d, QStringLiteral("txtCliente"))->setText(QStringLiteral("beta"));
        Click(d->btnCerca);
        ASSERT_EQ(d->lstRecords->count(), 1);
        EXPECT_TRUE(d->lstRecords->text(0).startsWith(QStringLiteral("Prev. n. 4 del 10/10/2024")));
        d->lstRecords->setCurrentRow(0);
        d->lstRecordsDblClick();
    });
    EXPECT_EQ(text(w, QStringLiteral("txtNumFatt")), QStringLiteral("2"));
    EXPECT_EQ(text(w, QStringLiteral("txtData")), QStringLiteral("03/02/2025"));
    EXPECT_FALSE(Ctl<QCheckBox>(w, QStringLiteral("chkSaldata"))->isChecked());
    EXPECT_EQ(text(w, QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(text(w, QStringLiteral("txtCliente")), QStringLiteral("Beta Sanità"));
    EXPECT_EQ(text(w, QStringLiteral("txtDitta")), QStringLiteral("Studio Due"));
    EXPECT_EQ(text(w, QStringLiteral("txtDesc01")), QStringLiteral("Controllo"));
    EXPECT_EQ(text(w, QStringLiteral("txtTotFattura")), QStringLiteral("61,00"));
    EXPECT_EQ(text(w, QStringLiteral("memVeicolo")), QStringLiteral("TS123"));
    EXPECT_TRUE(Ctl<QCheckBox>(w, QStringLiteral("chkEs01"))->isChecked());
    EXPECT_FALSE(Ctl<QCheckBox>(w, QStringLiteral("chkEs02"))->isChecked());
    // Nothing was saved; a later save rewrites the same invoice.
    EXPECT_EQ(DocField(readFile(QStringLiteral("2025.fat")), 2, QStringLiteral("Cliente")), QStringLiteral("Gamma"));
    dialogs.clear();
    // Saving rewrites record 2 in place, so the file stays two records long and record 1 is
    // untouched.
    Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
    const QByteArray fat = readFile(QStringLiteral("2025.fat"));
    ASSERT_EQ(fat.size(), 2 * kRecordSize);
    EXPECT_EQ(DocField(fat, 2, QStringLiteral("Cliente")), QStringLiteral("Beta Sanità"));
    EXPECT_EQ(DocField(fat, 2, QStringLiteral("NumFatt")), QStringLiteral("2"));
    EXPECT_EQ(DocField(fat, 2, QStringLiteral("Saldata")), QStringLiteral("No"));
    EXPECT_EQ(DocField(fat, 1, QStringLiteral("Cliente")), QStringLiteral("Vecchio"));
}

} // namespace
