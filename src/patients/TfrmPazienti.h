#pragma once
// The patient card: one card of "Pazienti.qrv" at a time, in six sections (personal data,
// medical history, analysis results, services performed on six pages, therapy history, clinical
// folder), with the toolbar of the card scheme and the buttons that open the patient's dialogs.
#include "framework/CardWindow.h"

#include <QHash>
#include <QList>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TfrmPazienti : public TCardWindow {
    Q_OBJECT
public:
    explicit TfrmPazienti(QWidget* owner = nullptr);
    ~TfrmPazienti() override;

    // Toolbar (new, duplicate, save, navigation and exit are the card window's).
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    // Section menu (1 .. 6) and the services pages.
    void ShowSection(int section) override;
    void btnAvantiPrestClick();
    void btnIndietroPrestClick();
    // Buttons inside the sections.
    void btnCodFiscClick();
    void btnIvaClick();
    void btnIvaManClick();
    void btnCartaClick();
    void btnEmailClick();
    void btnPrivacyClick();
    void btnAnteprimaDentaleClick();
    void btnStampaDentaleClick();
    void btnStampaTerapieClick();
    void btnEsportaPrestClick();
    void btnCartellaClick();

    // The new-card routine (also run when the window is shown).
    void subNuovoRecord();

protected:
    void FormShow() override;
    void FormClose() override;
    void BuildCard() override;
    void buildFrame();
    std::unique_ptr<TCardScheme> CreateScheme() override;
    void CardBuilt() override;

private:
    QWidget* buildPersonal();
    QWidget* buildHistory();
    QWidget* buildAnalyses();
    QWidget* buildServices();
    QWidget* buildTherapies();
    QWidget* buildFolder();
    void updateTitles();
    void setPlainTitles();
    void showPage(int page);
    int currentPage() const;
    void showSectionOnly(int section, bool firstPage);
    QLineEdit* addEdit(QWidget* parent, const QString& field, Qt::Alignment align = Qt::AlignLeft);

    QLabel* lblPagPrest = nullptr;
    QLineEdit* txtCognome = nullptr;
    QLineEdit* txtNome = nullptr;
    QLineEdit* txtPrivacy = nullptr;
    QComboBox* txtProvNasc = nullptr;
    QComboBox* txtProvRes = nullptr;
    QList<QWidget*> m_focusOf;    // the field each section focuses
    QList<QWidget*> m_pages;      // panPrestazioni01 .. 06
    QHash<QString, QWidget*> m_fields; // record field -> control
    QWidget* m_sectionsHost = nullptr;
    class QVBoxLayout* m_sectionsLayout = nullptr;
};

extern TfrmPazienti* frmPazienti;
