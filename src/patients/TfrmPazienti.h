#pragma once
// The patient card: one card of "Pazienti.qrv" at a time, in six sections (personal data,
// medical history, analysis results, services performed on six pages, therapy history, clinical
// folder), with the toolbar of the card scheme and the buttons that open the patient's dialogs.
#include "framework/Form.h"

#include <QHash>
#include <QList>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TCardScheme;
class TImage;
class TToolButton;

class TfrmPazienti : public TForm {
    Q_OBJECT
public:
    explicit TfrmPazienti(QWidget* owner = nullptr);
    ~TfrmPazienti() override;

    // The card scheme of this window (bindings, navigation, save).
    TCardScheme& Scheme();
    // Loads the record at a 0-based position (the patient lookup's pick); false after the
    // archive-access message, with the card unchanged.
    Q_INVOKABLE bool LoadRecordAt(qint64 position);

    // Toolbar.
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    // Section menu (1 .. 6) and the services pages.
    void ShowSection(int section);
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

private:
    void buildToolbar(QWidget* parent);
    QWidget* buildMenu(QWidget* parent);
    QWidget* buildPersonal();
    QWidget* buildHistory();
    QWidget* buildAnalyses();
    QWidget* buildServices();
    QWidget* buildTherapies();
    QWidget* buildFolder();
    QWidget* sectionPanel(int section, QWidget** body);
    void ensureBuilt();
    void setupScheme();
    void updateTitles();
    void setPlainTitles();
    void showPage(int page);
    int currentPage() const;
    void showSectionOnly(int section, bool firstPage);
    QLineEdit* addEdit(QWidget* parent, const QString& field, Qt::Alignment align = Qt::AlignLeft);

    std::unique_ptr<TCardScheme> m_scheme;
    QLabel* panInfo = nullptr;
    QLabel* lblPosizione = nullptr;
    QLabel* lblPagPrest = nullptr;
    QLineEdit* txtCognome = nullptr;
    QLineEdit* txtNome = nullptr;
    QLineEdit* txtPrivacy = nullptr;
    QComboBox* txtProvNasc = nullptr;
    QComboBox* txtProvRes = nullptr;
    QList<QWidget*> m_panels;     // panSezione01 .. 06
    QList<QWidget*> m_entries;    // cmdAnagrafe .. cmdLastre
    QList<QWidget*> m_twins;      // tmpAnagrafe .. tmpLastre
    QList<QLabel*> m_titles;      // lblTitoloSez01 .. 06
    QList<QWidget*> m_focusOf;    // the field each section focuses
    QList<QWidget*> m_pages;      // panPrestazioni01 .. 06
    QHash<QString, QWidget*> m_fields; // record field -> control
    QWidget* m_sectionsHost = nullptr;
    class QVBoxLayout* m_sectionsLayout = nullptr;
    bool m_built = false;
};

extern TfrmPazienti* frmPazienti;
