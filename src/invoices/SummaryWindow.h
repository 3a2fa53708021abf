#pragma once
// The invoice summaries: one window design for the year, a month and a quarter of the invoice year
// file that the invoice window has open. The year summary computes when shown; the month and
// quarter summaries first show a selection panel (period list, year, "Visualizza") and compute on
// "Visualizza", after which the result panel stays. The result panel lists the invoices of the
// period with the find-in-list row, the four sums, the count and the print.
#include <QString>

#include "framework/Form.h"
#include "invoices/InvoiceSummary.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TImage;
class TListBox;
namespace varnholt { class TReport; }

namespace varnholt::invoices {

struct SummaryWindowDef {
    QString className;     // "TfrmRiepMensile"
    QString caption;
    SummaryPeriod period = SummaryPeriod::Year;
    QString prompt;        // the selection panel's instruction
    QString designTitle;   // the title before any computation
};

class TSummaryWindow : public TForm {
    Q_OBJECT
public:
    TSummaryWindow(const SummaryWindowDef& def, QWidget* owner = nullptr);

    // Handlers, as the buttons and pictures run them.
    void btnVisualizzaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick() { close(); }

    const SummaryWindowDef& Def() const { return m_def; }

    QWidget* panSelezione = nullptr;
    QComboBox* cboSelezione = nullptr;
    QLabel* lblAnno = nullptr;
    QPushButton* btnVisualizza = nullptr;
    TImage* icoGuida = nullptr;
    TImage* icoEsci = nullptr;
    QWidget* panContainer = nullptr;
    QLabel* titTipologia = nullptr;
    QLineEdit* txtTrova = nullptr;
    QPushButton* btnTrova = nullptr;
    TImage* imgGuida = nullptr;
    TListBox* lstRecords = nullptr;
    QLabel* lblTotImponibile = nullptr;
    QLabel* lblTotImposta = nullptr;
    QLabel* lblTotEsente = nullptr;
    QLabel* lblTotale = nullptr;
    QLabel* panInfo = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnEsci = nullptr;
    varnholt::TReport* frxReport = nullptr;

protected:
    void BuildContent() override;
    void FormShow() override;
    void FormClose() override;

private:
    void Compute();
    QString Year() const;
    QWidget* MakeSelectionPanel();
    QWidget* MakeResultPanel();

    SummaryWindowDef m_def;
    QString m_lastKey;
};

} // namespace varnholt::invoices
