// The prescription document: the template filled from the window on screen, read back by object
// name and, written as a PDF, by pdftotext.
#include "PrescTestSupport.h"
#include "ReadBack.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QPushButton>

#include "framework/Logo.h"
#include "platform/Report.h"
#include "prescriptions/PrescriptionPrint.h"

using namespace varnholt;

namespace {

class PrescPrintTest : public PrescWindowTest {
protected:
    // Opens the preview or print window from the toolbar and presses its action button.
    void run(const char* toolbarButton)
    {
        // Queued before the toolbar click, which opens the modal dialog. The handler presses the
        // dialog's own action button and reports mrOk.
        dialogs.modalHandlers.push_back([](QDialog* d) {
            Click(d->findChild<QPushButton*>(QStringLiteral("btnStampa")));
            return int(mrOk);
        });
        click(QLatin1String(toolbarButton));
    }
    void fillAll()
    {
        // fillValid covers what a save needs. The other fields below cover the document.
        fillValid();
        set(QStringLiteral("txtIntRigo02"), QStringLiteral("Via Roma 1 - Forlì"));
        set(QStringLiteral("txtLuogo"), QStringLiteral("Forlì"));
        set(QStringLiteral("txtMedico"), QStringLiteral("Rinaldi Marco"));
        set(QStringLiteral("txtCodFiscMed"), QStringLiteral("RNLMRC70A01D704K"));
        set(QStringLiteral("txtPriorita"), QStringLiteral("Urgente <b>"));
        set(QStringLiteral("txtQuesito"), QStringLiteral("Controllo"));
        set(QStringLiteral("txtSesso"), QStringLiteral("F"));
        set(QStringLiteral("txtEsenzione"), QStringLiteral("E01"));
        set(QStringLiteral("txtPresc01"), QStringLiteral("  Amoxicillina 1 g  "));
        set(QStringLiteral("txtQuant01"), QStringLiteral("2"));
        set(QStringLiteral("txtNota01"), QStringLiteral("ogni 12 ore"));
        set(QStringLiteral("txtPresc04"), QStringLiteral("Emocromo completo"));
    }
};

TEST_F(PrescPrintTest, PrintFillsEveryMemoFromTheWindowAsTyped)
{
    show();
    fillAll();
    run("cmdStampa");
    ASSERT_EQ(reports.jobs.size(), 1u);
    const auto& job = reports.jobs.back();
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(job.report->reportName, QStringLiteral("Prescrizione Medica"));
    // One filled card prints on a single page.
    EXPECT_EQ(job.PageCount(), 1);
    // Patient fields carry their caption and two blanks even when empty, such as "Data di nascita:
    // ". Header, doctor and prescription rows carry only the value.
    const std::pair<const char*, const char*> expected[] = {
        {"txtStudioMedico", "Studio Medico Rinaldi"}, {"txtIntRigo02", "Via Roma 1 - Forlì"}, {"txtIntRigo03", ""},
        {"txtNumFatt", "Prescrizione n. 7/2026"}, {"txtData", "Data emissione:  05/03/2026"},
        {"txtLuogo", "Luogo:  Forlì"}, {"txtPaziente", "Cognome e nome:  Marini Lucia"}, {"txtSesso", "Sesso:  F"},
        {"txtDataNasc", "Data di nascita:  "}, {"txtCodFisc", "Codice fiscale:  MRNLCU80A41H501Z"},
        {"txtRecapito", "Recapito:  "}, {"txtTessera", "Tessera sanitaria n.  "}, {"txtAsl", "ASL di provenienza:  "},
        {"txtIndirizzo", "Indirizzo:  "}, {"txtEsenzione", "Esenzione:  E01"}, {"txtMedico", "Rinaldi Marco"},
        {"txtCodFiscMed", "RNLMRC70A01D704K"}, {"txtTipologia", "Farmaci"}, {"txtPriorita", "Urgente <b>"},
        {"txtQuesito", "Controllo"}, {"txtPresc01", "Amoxicillina 1 g"}, {"txtQuant01", "2"},
        {"txtNota01", "ogni 12 ore"}, {"txtPresc04", "Emocromo completo"}, {"txtQuant04", ""},
        {"txtPresc07", ""}, {"txtNota07", ""}, {"txtCalce", "Stampa eseguita in data 12/12/2026 alle ore 10:30:00"},
    };
    for (const auto& [name, text] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(job.Text(QLatin1String(name)), QString::fromUtf8(text));
    }
    // The fixed texts of the template never reach the page.
    const TPreparedPage& page = job.report->PreparedPage(0);
    // An empty quantity of a blank row puts no lines at all on the page.
    EXPECT_TRUE(page.Lines(QStringLiteral("txtQuant02")).isEmpty());
    ASSERT_TRUE(page.Find(QStringLiteral("imgLogo")));
    // Printing leaves the prescription window on screen.
    EXPECT_FALSE(win->isHidden());
}

TEST_F(PrescPrintTest, PreviewShowsAnUnsavedCardWithTheBuiltInPictureWithoutALogoFile)
{
    show();
    fillAll();
    // The preview must not save the card: the year file is still absent at the end.
    run("cmdAnteprima");
    ASSERT_EQ(reports.jobs.size(), 1u);
    const auto& job = reports.jobs.back();
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Preview);
    EXPECT_EQ(job.Text(QStringLiteral("txtNumFatt")), QStringLiteral("Prescrizione n. 7/2026"));
    TReportPicture* logo = job.report->FindPicture(QStringLiteral("imgLogo"));
    ASSERT_TRUE(logo);
    // With no logo file in the folder, the picture falls back to BuiltInLogo.
    EXPECT_EQ(logo->image, BuiltInLogo());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2026.med"))));
}

TEST_F(PrescPrintTest, TheLogoFileOfTheFolderIsPrintedAndCancelPrintsNothing)
{
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    // A 40×20 red logo file is written before the window opens.
    ASSERT_TRUE(SaveLogo(red));
    show();
    // This handler cancels the first print dialog, so that click must create no job.
    dialogs.modalHandlers.push_back([](QDialog* d) {
        Click(d->findChild<QPushButton*>(QStringLiteral("btnAnnulla")));
        return int(mrCancel);
    });
    click(QStringLiteral("cmdStampa"));
    EXPECT_TRUE(reports.jobs.empty());
    // run queues its own handler that presses btnStampa, so this second click prints.
    run("cmdStampa");
    ASSERT_EQ(reports.jobs.size(), 1u);
    TReportPicture* logo = reports.jobs.back().report->FindPicture(QStringLiteral("imgLogo"));
    ASSERT_TRUE(logo);
    // Size and pixel colour prove the folder's logo file was used as it is.
    EXPECT_EQ(logo->image.size(), QSize(40, 20));
    EXPECT_EQ(logo->image.pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(PrescPrintTest, PdfOfTheFilledReportReadsBackWithPdftotext)
{
    show();
    fillAll();
    run("cmdStampa");
    ASSERT_EQ(reports.jobs.size(), 1u);
    TReport& report = *reports.jobs.back().report;
    ASSERT_TRUE(report.ExportPdf(path(QStringLiteral("Prescrizione.pdf"))));
    QString error;
    // Any error from reading the PDF back is reported by the assert below.
    const QString text = ReadPdfText(path(QStringLiteral("Prescrizione.pdf")), true, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const char* s : {"Studio Medico Rinaldi", "Via Roma 1 - Forlì", "Prescrizione n. 7/2026",
                          "Data emissione: 05/03/2026", "DATI PAZIENTE", "Cognome e nome: Marini Lucia",
                          "Codice fiscale: MRNLCU80A41H501Z", "Tipologia prescrizione :", "Priorità :",
                          "Urgente <b>", "PRESCRIZIONE", "Q.TA'", "NOTA", "Amoxicillina 1 g", "ogni 12 ore",
                          "Emocromo completo", "COGNOME E NOME DEL MEDICO", "RNLMRC70A01D704K", "FIRMA DEL MEDICO",
                          "Stampa eseguita in data 12/12/2026 alle ore 10:30:00"}) {
        SCOPED_TRACE(s);
        // pdftotext -layout may widen runs of blanks: compare with blanks folded.
        QString folded = text;
        // For example, "Data emissione:  05/03/2026" becomes "Data emissione: 05/03/2026",
        // matching the expected list.
        folded.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
        EXPECT_TRUE(folded.contains(QString::fromUtf8(s))) << text.toStdString();
    }
    // The text "GG/MM/AAAA" must appear nowhere in the PDF.
    EXPECT_FALSE(text.contains(QStringLiteral("GG/MM/AAAA")));
}

} // namespace
