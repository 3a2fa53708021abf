#pragma once
// The appointment book: a start panel (year to open, calendar for the day and month grids, the
// imminent-appointment alert) and a card panel (one appointment of the open year with the toolbar
// of the card scheme, the lists, the search, the exports, the reminder mail and the card print).
// Both panels are built the first time the window is used, not at start-up. The start panel is in
// ScadenzarioStart.cpp, the card panel and the save's checks in ScadenzarioCard.cpp.
#include "framework/CardWindow.h"

#include <QHash>
#include <memory>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCardScheme;
class TImage;
namespace varnholt { class TReport; }

class TfrmScadenzario : public TCardWindow {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget* owner = nullptr);
    ~TfrmScadenzario() override;

    // The imminent-appointment scan of the current year (run on every showing).
    void RunAlert();

    // Start panel.
    void btnApriClick();
    void btnGiornoClick();
    void btnMeseClick();
    void btnOKClick();
    void imgGuidaClick();
    void imgEsciClick();
    // Card toolbar and buttons (new, duplicate, save, navigation and close are the card window's).
    void cmdNuovoClick() override;
    void cmdImportaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdEmailClick();
    void btnCodFiscClick();
    void subNuovoRecord();

protected:
    void FormShow() override;
    void FormClose() override;
    void BuildCard() override;
    std::unique_ptr<TCardScheme> CreateScheme() override;

private:
    void buildFrame();
    void ensureStart();
    QWidget* buildStart();
    void showStart();
    void showCard();
    QString text(const QString& field) const;
    // The year of the open year file (lblFile): the year of every card saved into it.
    QString openYear() const;
    QWidget* field(const QString& name) const { return m_fields.value(name); }

    std::unique_ptr<varnholt::TReport> m_report;
    QWidget* panAvvio = nullptr;
    QLabel* lblFile = nullptr;
    QLineEdit* txtAnno = nullptr;
    QPushButton* btnApri = nullptr;
    QPushButton* btnOK = nullptr;
    QCalendarWidget* calAppuntamenti = nullptr;
    QLabel* imgPresenti = nullptr;
    QLabel* imgAssenti = nullptr;
    QLabel* lblAnno = nullptr;
    QLabel* lblData = nullptr;
    QLabel* lblOra = nullptr;
    QComboBox* txtGiorno = nullptr;
    QComboBox* txtMese = nullptr;
    QComboBox* txtOreApp = nullptr;
    QComboBox* txtMinutiApp = nullptr;
    QLineEdit* txtCosto = nullptr;
    QHash<QString, QWidget*> m_fields; // record field -> control
    bool m_startBuilt = false;
};

extern TfrmScadenzario* frmScadenzario;
