#pragma once
// The revenue charts: the monthly income of a calendar year from its invoices (the grand totals,
// VAT included, summed per month and rounded to the euro), drawn as bars or as a pie and printed.
// Reached from the invoice year window; the window asks for its own year. Closing it returns to
// the main menu.
#include <array>

#include "framework/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace varnholt { class TChart; }
class TImage;

class TfrmStatistiche : public TForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmStatistiche(QWidget* owner = nullptr);

    // Handlers, as the buttons and pictures run them.
    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick() { close(); }

    QWidget* panAvvio = nullptr;
    QLineEdit* txtAnno = nullptr;
    QPushButton* btnApri = nullptr;
    TImage* imgGuida = nullptr;
    TImage* imgEsci = nullptr;
    QLabel* lblFile = nullptr;
    std::array<QLabel*, 12> memMesi{};   // memGennaio .. memDicembre
    QWidget* panContainer = nullptr;
    QLabel* lblTitolo = nullptr;
    varnholt::TChart* ChartStats = nullptr;
    QPushButton* btnTorta = nullptr;
    QPushButton* btnBarre = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnEsci = nullptr;
    TImage* cmdGuida = nullptr;
    QLabel* panInfo = nullptr;

protected:
    void BuildContent() override;
    void FormShow() override;
    void FormClose() override;
};

extern TfrmStatistiche* frmStatistiche;
