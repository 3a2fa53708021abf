// The report search, the emergency list and the export, driven from the report window's toolbar.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>

#include "ReadBack.h"
#include "ReportFixture.h"
#include "framework/ListWindow.h"
#include "reports/ReportLists.h"
#include "storage/Messages.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// Rossi's 17-digit number is longer than the 15 characters the list line shows, yet the export
// keeps all 17. "Sì" and "Forlì" check the accented text through the line, the grid and the
// spreadsheet.
const Values kRossi = {{"NumFatt", "12345678901234567"}, {"Data", "03/05/2024"}, {"Tipologia", "Ecografia addominale"},
                       {"Paziente", "Rossi Mario"}, {"CodFisc", "RSSMRA80A01H501U"}, {"Importo", "120,00"},
                       {"Emergenza", "Sì"}, {"Asl", "Forlì"}, {"Sesso", "M"}, {"Luogo", "Roma"}};
// Bianchi's padded "  Neri  " is loaded into the card as stored, but the grid and the export show
// it as "Neri". The "00184" card number must come back with its leading zeros as text.
const Values kBianchi = {{"NumFatt", "2/2024"}, {"Data", "04/05/2024"}, {"Tipologia", "Visita"},
                         {"Paziente", "Bianchi Anna"}, {"CodFisc", "BNCNNA85B41F205X"}, {"Importo", "0,00"},
                         {"Emergenza", "No"}, {"MedicoRef", "  Neri  "}, {"Tessera", "00184"}};

// Takes the values by copy and appends one more pair, so kRossi and kBianchi stay unchanged for
// the other tests. The strings are read as UTF-8, so accented literals such as "Sì" arrive intact.
Values with(Values v, const char* field, const char* value)
{
    v.push_back({QString::fromUtf8(field), QString::fromUtf8(value)});
    return v;
}

} // namespace

class ReportLists : public ReportWindowTest {
protected:
    // Runs a list window from a toolbar button; act drives it while it is shown.
    void run(const char* button, const std::function<void(TListWindow*)>& act)
    {
        // The handler is queued before the click because the list window is shown as a modal
        // dialog. It captures act by reference, which holds because the dialog runs inside Click
        // before run returns.
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            act(static_cast<TListWindow*>(d));
            return 0;
        });
        Click(control(button));
        // Lets the events queued by the list's double-click run, so the caller's checks see the
        // loaded card.
        Process();
    }
};

TEST_F(ReportLists, LineColumnsAreCutOrPaddedAndTheAmountIsNot)
{
    QByteArray rec = Referto(with(kRossi, "Paziente", "  Rossi Mario  "));
    // Worked widths: 15 of the 17 number digits are shown. "Ecografia addominale" has 20
    // characters and is padded with 10 blanks to 30. The patient shows as "Rossi Mario" plus 19
    // blanks, also 30 characters. The amount follows the euro sign at its own length.
    EXPECT_EQ(RefertoLine(Record(SchedaRefertoLayout(), rec)),
              QStringLiteral("Ref. n. 123456789012345  Data: 03/05/2024  Tipo: Ecografia addominale") +
                  QString(10, QLatin1Char(' ')) + QStringLiteral("  Paz. Rossi Mario") + QString(19, QLatin1Char(' ')) +
                  QStringLiteral("  C.F. RSSMRA80A01H501U  € 120,00"));
}

TEST_F(ReportLists, SearchFiltersWithoutCaseAndPicksTheLaterOfTwoEqualLines)
{
    // The first two differ only beyond what the line shows.
    year({Referto(with(kRossi, "Diagnosi", "prima")), Referto(with(kRossi, "Diagnosi", "seconda")),
          Referto(kBianchi)});
    show();
    // The search window opens with its title, its "referti" label and the focus in the number
    // field.
    run("cmdTrova", [&](TListWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova referti in archivio"));
        EXPECT_EQ(TextOf(w, QStringLiteral("lblMemory")), QStringLiteral("referti"));
        EXPECT_TRUE(w->findChild<QLineEdit*>(QStringLiteral("txtNumFatt"))->hasFocus());
        // A lower-case fragment of a surname, a lower-case tax code.
        w->findChild<QLineEdit*>(QStringLiteral("txtPaziente"))->setText(QStringLiteral("ssi ma"));
        // Both filters must match, and neither depends on case: "ssi ma" is inside "Rossi Mario"
        // and "rssmra" starts the tax code, so only the two Rossi reports are listed.
        w->findChild<QLineEdit*>(QStringLiteral("txtCodFisc"))->setText(QStringLiteral("rssmra"));
        w->btnCercaClick();
        EXPECT_EQ(w->lstRecords->count(), 2);
        EXPECT_EQ(w->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
        w->lstRecords->setCurrentRow(0);
        // Row 0 is the first Rossi report; the double-click loads it into the card and closes the
        // list.
        w->lstRecordsDblClick();
    });
    EXPECT_EQ(position(), QStringLiteral("1")) << "the line's own record, not a rescan's last match";
    EXPECT_EQ(memo("txtDiagnosi")->toPlainText(), QStringLiteral("prima"));

    run("cmdTrova", [&](TListWindow* w) {
        w->btnCercaClick(); // no filter: every report
        EXPECT_EQ(w->lstRecords->count(), 3);
        // Row 2 is the third report, Bianchi, whose line differs from the others.
        w->lstRecords->setCurrentRow(2);
        w->lstRecordsDblClick();
    });
    EXPECT_EQ(position(), QStringLiteral("3"));
    EXPECT_EQ(edit("txtMedicoRef")->text(), QStringLiteral("  Neri  ")) << "loaded as stored";
    // Bianchi's Emergenza is "No", so the box stays clear.
    EXPECT_FALSE(emergency()->isChecked());
    // Neither search nor load raised a message box.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReportLists, EmergencyListFollowsTheSavedMark)
{
    // Only the first and third reports are marked "Sì", so exactly two lines are expected.
    year({Referto(kRossi), Referto(kBianchi), Referto(with(kBianchi, "Emergenza", "Sì"))});
    show();
    run("cmdDuplica", [&](TListWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Riepilogo referti per casi di emergenza"));
        ASSERT_EQ(w->lstRecords->count(), 2);
        EXPECT_TRUE(w->lstRecords->text(0).startsWith(QStringLiteral("Ref. n. 123456789012345")));
        // The second listed line is the third report, the marked copy of Bianchi; the second
        // report is skipped.
        EXPECT_TRUE(w->lstRecords->text(1).startsWith(QStringLiteral("Ref. n. 2/2024")));
        w->lstRecords->setCurrentRow(1);
        w->lstRecordsDblClick();
    });
    EXPECT_EQ(position(), QStringLiteral("3"));
    EXPECT_TRUE(emergency()->isChecked());

    // Clearing the mark and saving takes the report off the list; marking another puts it on.
    edit("txtStudioMedico")->setText(QStringLiteral("Studio"));
    emergency()->setChecked(false);
    Click(control("cmdSalva"));
    Click(control("cmdPrimo"));
    Click(control("cmdAvanti"));
    // First, then forward, reaches the unmarked second report.
    ASSERT_EQ(position(), QStringLiteral("2"));
    edit("txtStudioMedico")->setText(QStringLiteral("Studio"));
    emergency()->setChecked(true);
    Click(control("cmdSalva"));
    run("cmdDuplica", [&](TListWindow* w) {
        // The third report has left the list and the second has joined it, so the count is 2
        // again.
        ASSERT_EQ(w->lstRecords->count(), 2);
        EXPECT_EQ(w->lstRecords->position(1), 1) << "the second report";
    });

    // An empty year: nothing listed.
    year({});
    // With an empty year file, both the emergency list and the search list nothing.
    run("cmdDuplica", [&](TListWindow* w) { EXPECT_EQ(w->lstRecords->count(), 0); });
    run("cmdTrova", [&](TListWindow* w) {
        w->btnCercaClick();
        EXPECT_EQ(w->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    });
}

TEST_F(ReportLists, ExportGridAndSpreadsheetReadBackByCalc)
{
    // Nineteen titles: the grid has one more column in front, holding the row number, so its
    // headers are compared from column 1.
    const QStringList titles = {
        "Referto n.", "Data emissione", "Luogo", "Ora inizio", "Ora fine", "Estremi richiesta", "Medico richiedente",
        "Tipologia prestazione", "Cognome e nome Paziente", "Sesso", "Data di nascita", "Codice fiscale",
        "Recapito preferenziale", "Tessera sanitaria n.", "ASL di provenienza", "Importo in euro",
        "Modalità di pagamento", "Medico refertatore", "Emergenza"};
    // The request details start with "=" and hold "&" and "<b>". They must come back as plain
    // text, not as a formula or markup.
    year({Referto(kRossi), Referto(with(kBianchi, "EstremiRic", "=1+1 & <b>"))});
    // Kept so the year file can be compared byte for byte after the export.
    const QByteArray before = yearFile();
    show();
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral(" Esporta archivio referti in Microsoft Excel"));
        QAbstractItemModel* m = Ctl<QTableView>(d, QStringLiteral("grdRecords"))->model();
        EXPECT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->columnCount(), 20);
        // The leading column numbers the rows from 1, so the second row shows "2".
        EXPECT_EQ(m->index(1, 0).data().toString(), QStringLiteral("2"));
        // Grid column 18 is "Medico refertatore", showing Bianchi's trimmed "Neri".
        EXPECT_EQ(m->index(1, 18).data().toString(), QStringLiteral("Neri"));
        for (int c = 1; c < 20; ++c)
            EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), titles[c - 1]);
        // The two questions asked after "Esporta" get Yes and then No, in that order.
        dialogs.answers = {mrYes, mrNo};
        Click(Ctl<QWidget>(d, QStringLiteral("cmdEsporta")));
        return 0;
    });
    Click(control("cmdEsporta"));
    EXPECT_EQ(yearFile(), before) << "the export never writes the year file";
    const QByteArray xls = readFile("Referti.xls");
    EXPECT_TRUE(xls.contains("<x:Name>Riepilogo Referti</x:Name>"));
    // The à of the title is compared in Windows-1252 bytes, the encoding the sheet is written in.
    EXPECT_TRUE(xls.contains(ToCp1252(QStringLiteral("width=250>Modalità di pagamento</td>"))));
    EXPECT_TRUE(xls.contains("width=100>Emergenza</td>"));

    QString error;
    const SheetRows rows = ReadSheetBack(path("Referti.xls"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // One header row and two record rows; each row has 19 cells, without the grid's row-number
    // column.
    ASSERT_EQ(rows.size(), 3u);
    QStringList head;
    for (const SheetCell& c : rows[0])
        head << c.text;
    EXPECT_EQ(head, titles);
    ASSERT_EQ(rows[1].size(), 19u);
    EXPECT_EQ(rows[1][0].text, QStringLiteral("12345678901234567")) << "not cut, not a number";
    EXPECT_TRUE(rows[1][0].isText);
    EXPECT_EQ(rows[1][14].text, QStringLiteral("Forlì"));
    // "120,00" is stored as a number and read back as the value 120.
    EXPECT_FALSE(rows[1][15].isText) << "the amount is a number";
    EXPECT_EQ(rows[1][15].value, QStringLiteral("120"));
    EXPECT_EQ(rows[1][18].text, QStringLiteral("Sì"));
    EXPECT_EQ(rows[2][5].text, QStringLiteral("=1+1 & <b>"));
    EXPECT_TRUE(rows[2][5].isText);
    EXPECT_EQ(rows[2][13].text, QStringLiteral("00184"));
    EXPECT_EQ(rows[2][17].text, QStringLiteral("Neri"));
}

TEST_F(ReportLists, AnUnreadableYearFileIsReportedAndOffersNoExport)
{
    show();
    // The year-file label is pointed at a folder, which cannot be read as records.
    label("lblFile")->setText(folder()); // a folder in place of the year file
    run("cmdTrova", [&](TListWindow* w) {
        w->btnCercaClick();
        EXPECT_EQ(w->lstRecords->count(), 0);
    });
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    // Cleared so the next check sees only the message raised by the emergency list.
    dialogs.clear();
    run("cmdDuplica", [&](TListWindow* w) { EXPECT_EQ(w->lstRecords->count(), 0); });
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
}
