#pragma once
// The document report: one A4 page of named objects in millimetres (logo, number box, customer,
// references, payment box, issuer block, notes, the table of 30 article lines, totals, the six
// additional fields, the privacy sentence and the VAT sentence), filled from the controls of a
// document window as shown, saved or not; and the small windows that print it, preview it or
// write it as a PDF file. Both document kinds use the one template and the one fill; a kind
// gives the window read, the number heading, the title of the last total and the PDF file.
#include <QImage>
#include <QString>
#include <QStringList>

#include "framework/Form.h"

class QLabel;
class QPushButton;
namespace varnholt { class TReport; }

namespace varnholt::documents {

struct DocumentReportKind {
    QString window;        // start-up instance read by the fill: "frmPreventivi"
    QString reportName;    // "Preventivo"
    QString numberPrefix;  // "Preventivo n. "
    QString totalTitle;    // "TOT. PREVENTIVO"
    QString pdfFile;       // "Preventivo.pdf", in the program folder
};

const DocumentReportKind& EstimateReportKind();
const DocumentReportKind& InvoiceReportKind();

// The two closing sentences chosen by the "IVA esente" box chkSaldata.
QString ExemptSentence();
QString TaxedSentence();
// The question after a PDF was written.
QString PdfDoneQuestion();

// The template. pdfCopy: the number box has no fill colour.
void BuildDocumentReport(varnholt::TReport& report, const DocumentReportKind& kind, bool pdfCopy);
// Fills every object of the template from the document window's controls (trimmed texts).
void FillDocumentReport(varnholt::TReport& report, QWidget* window, const DocumentReportKind& kind, const QImage& logo);

enum class DocumentAction { Print, Preview, Pdf };

// The print, preview and PDF windows: title, instructions, "Annulla" and the action button
// btnStampa, the hidden pictures imgLogo and imgTemp and the report repDocumento (made on first use).
class TDocumentReportWindow : public TForm {
    Q_OBJECT
public:
    struct Design {
        QString caption;
        QString title;
        QStringList info;      // lblInfo01 ..
        QStringList labels;    // Label1 ..
        QString actionText;
        DocumentAction action;
    };
    TDocumentReportWindow(const QString& className, const Design& design, const DocumentReportKind& kind,
                          QWidget* owner);

    varnholt::TReport* Report();
    const QImage& Logo() const { return m_logo; }

    void btnStampaClick();
    void btnAnnullaClick();

protected:
    void BuildContent() override;
    void FormShow() override;

private:
    Design m_design;
    DocumentReportKind m_kind;
    QImage m_logo;
    QLabel* imgLogo;
    QLabel* imgTemp;
    QPushButton* btnStampa;
    QPushButton* btnAnnulla;
    varnholt::TReport* repDocumento = nullptr;
};

// The designs of the three windows for a kind ("preventivo" / "fattura" wording of the print window).
TDocumentReportWindow::Design PrintDesign(bool invoice);
TDocumentReportWindow::Design PreviewDesign();
TDocumentReportWindow::Design PdfDesign();

} // namespace varnholt::documents
