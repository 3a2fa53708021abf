#pragma once
// The price-list card print: one A4 page of the card as the screen shows it (saved or not).
#include "framework/Form.h"

class QPushButton;
class QWidget;
namespace varnholt { class TReport; }

// The report "Scheda Prodotto o Servizio": title, 15 caption/value rows and the footer txtCalce.
void BuildPriceListReport(varnholt::TReport& report);
// Portrait orientation, the 15 values from the card's controls (trimmed) and the footer.
void FillPriceListReport(varnholt::TReport& report, QWidget* card);

class TfrmStampaServizi : public TForm {
    Q_OBJECT
public:
    explicit TfrmStampaServizi(QWidget* owner = nullptr);
    varnholt::TReport* Report() const { return repDocumento; }

    void btnStampaClick();
    void btnAnnullaClick() { close(); }

private:
    QPushButton* btnStampa = nullptr;
    QPushButton* btnAnnulla = nullptr;
    varnholt::TReport* repDocumento = nullptr;
};

extern TfrmStampaServizi* frmStampaServizi;
