// The first column of a document's list line keeps 25 characters where they are enough and grows
// to hold the whole "Fatt. n. <number> del <date>" where they are not, the other columns following
// it: in the searches (and their picks), the lists of documents subject to VAT, the invoice
// summaries and their print.
#include "DocumentFixture.h"

#include <QDialog>
#include <QFontMetricsF>
#include <QImage>

#include "Fixtures.h"
#include "ReadBack.h"
#include "framework/ListBox.h"
#include "framework/ListWindow.h"
#include "invoices/SummaryWindow.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"

using namespace varnholt;
using namespace varnholt::documents;
using namespace varnholt::invoices;

namespace {

struct Doc {
    const char* number;
    const char* customer;
    const char* total;
};

// Numbers of one to fourteen characters, all dated 13/12/2026 (with a total of ten characters, the
// longest that the list print's width holds).
const Doc kDocs[] = {
    {"9", "Alfa", "10,00"},
    {"10", "Beta", "20,00"},
    {"12/2026", "Gamma", "30,00"},
    {"2026/00123/BIS", "Delta", "1234567,89"},
};

// The line a user must see: the whole number and date, padded to 25, then the other columns.
QString expectedLine(const QString& prefix, const Doc& d)
{
    const QString piece = prefix + QLatin1String(d.number) + QStringLiteral(" del 13/12/2026");
    return piece.leftJustified(25) + QStringLiteral("  ") + QString::fromLatin1(d.customer).leftJustified(35) +
           QStringLiteral("  C.F. ") + QStringLiteral("RSSMRA80A01H501U") + QStringLiteral("  Rif. ") +
           QStringLiteral("Visita").leftJustified(35) + QStringLiteral("  Tot. € ") + QLatin1String(d.total);
}

class DocumentLinesTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        std::vector<QByteArray> records;
        for (const Doc& d : kDocs)
            records.push_back(DocRecord({{"NumFatt", d.number},
                                         {"Data", "13/12/2026"},
                                         {"Cliente", d.customer},
                                         {"CodFiscCliente", "RSSMRA80A01H501U"},
                                         {"Riferimenti", "Visita"},
                                         {"TotImponibile", d.total},
                                         {"TotImposta", "0,00"},
                                         {"TotEsente", "0,00"},
                                         {"TotFattura", d.total}}));
        writeYear(QStringLiteral("2026.fat"), records);
        writeYear(QStringLiteral("2026.pre"), records);
    }
    static QStringList expected(bool invoice)
    {
        QStringList lines;
        for (const Doc& d : kDocs)
            lines << expectedLine(invoice ? QStringLiteral("Fatt. n. ") : QStringLiteral("Prev. n. "), d);
        return lines;
    }
};

// The search lists the whole numbers and dates, and a pick of a line with a grown first column
// loads its own document; the list of documents subject to VAT shows the same lines.
TEST_F(DocumentLinesTest, SearchesAndVatListsShowTheWholeNumberAndDate)
{
    for (const bool invoice : {true, false}) {
        SCOPED_TRACE(invoice ? "invoice" : "estimate");
        TDocumentWindow* w = open(invoice, QStringLiteral("2026"));
        QStringList found, flagged;
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            auto* list = static_cast<TListWindow*>(d);
            Click(list->btnCerca);
            found = ListLines(list->lstRecords);
            DoubleClickLine(list->lstRecords, 3);
            return int(mrOk);
        });
        Click(Ctl<QWidget>(w, QStringLiteral("cmdTrova")));
        EXPECT_EQ(found, expected(invoice));
        EXPECT_EQ(text(w, QStringLiteral("lblPosizione")), QStringLiteral("4"));
        EXPECT_EQ(text(w, QStringLiteral("txtNumFatt")), QStringLiteral("2026/00123/BIS"));
        EXPECT_EQ(text(w, QStringLiteral("txtCliente")), QStringLiteral("Delta"));

        dialogs.modalHandlers.push_back([&](QDialog* d) {
            flagged = ListLines(Ctl<TListBox>(d, QStringLiteral("lstRecords")));
            DoubleClickLine(Ctl<TListBox>(d, QStringLiteral("lstRecords")), 1);
            return int(mrOk);
        });
        Click(Ctl<QWidget>(w, QStringLiteral("cmdSospese")));
        EXPECT_EQ(flagged, expected(invoice));
        EXPECT_EQ(text(w, QStringLiteral("lblPosizione")), QStringLiteral("2"));
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// The annual summary lists the whole numbers and dates, and its print shows every line whole.
TEST_F(DocumentLinesTest, TheSummaryAndItsPrintShowTheWholeNumberAndDate)
{
    open(true, QStringLiteral("2026"));
    QStringList shown;
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        auto* s = static_cast<TSummaryWindow*>(d);
        shown = ListLines(s->lstRecords);
        Click(s->btnStampa);
        Click(s->btnEsci);
        return int(mrOk);
    });
    Click(Ctl<QWidget>(frmFatture, QStringLiteral("cmdRiepAnnuale")));
    EXPECT_EQ(shown, expected(true));

    const RecordingReportSeam::Job* job = reports.last();
    ASSERT_NE(job, nullptr);
    const TReportText* riepilogo = job->report->FindText(QStringLiteral("txtRiepilogo"));
    const QStringList body = riepilogo->Lines();
    EXPECT_EQ(body.mid(0, 4), expected(true));
    // Every line fits the width of the printed text in its font (the page clips what does not).
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(600 / 0.0254));
    device.setDotsPerMeterY(int(600 / 0.0254));
    const QFontMetricsF metrics(ReportPainter::MakeFont(riepilogo->font, false), &device);
    for (const QString& line : expected(true))
        EXPECT_LE(metrics.horizontalAdvance(line) / 600 * 25.4, riepilogo->rect.width() - 2 * riepilogo->gapX)
            << line.toStdString();
    // The printed page as a PDF reader shows it: no line is cut at the page's edge.
    const QString pdf = path(QStringLiteral("Riepilogo.pdf"));
    ASSERT_TRUE(job->report->ExportPdf(pdf));
    QString error;
    const QString text = ReadPdfText(pdf, true, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList printed;
    for (const QString& l : text.split(QLatin1Char('\n')))
        printed << l.simplified();
    for (const QString& line : expected(true))
        EXPECT_TRUE(printed.contains(line.simplified())) << line.toStdString() << "\n--- read back:\n"
                                                          << text.toStdString();
}

} // namespace
