#pragma once
// The medical-report register: one report of the year file "<yyyy>.ref" on the card at a time,
// with the practice heading, the report, request and patient data and six long texts shown one at
// a time. Shown by its year window; closing it stores the heading in the settings and returns to
// the main menu.
#include <QByteArray>
#include <QList>

#include "framework/CardWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TfrmReferti : public TCardWindow {
    Q_OBJECT
public:
    explicit TfrmReferti(QWidget* owner = nullptr);
    ~TfrmReferti() override;

    // Toolbar (navigation and save come from the card window).
    void cmdNuovoClick() override;
    void cmdDuplicaClick(); // the emergency list
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    // Sections: 1 symptoms .. 6 diagnostic conclusions.
    void ShowSection(int section) override;
    int Section() const { return m_section; }
    // Buttons beside the fields.
    void impPazienteClick();
    void impDataClick();
    void impOraInizioClick();
    void impOraFineClick();
    void btnCodFiscClick();

    // The new-card step of the show and of "Nuovo".
    void ClearCard();

protected:
    void BuildCard() override;
    std::unique_ptr<TCardScheme> CreateScheme() override;
    void CardBuilt() override;
    void FormShow() override;
    void FormClose() override;

private:
    void buildFrame();
    QWidget* buildFields(QWidget* parent);
    QWidget* buildSections(QWidget* parent);
    void setupFields();
    QLineEdit* edit(const char* name) const;

    QLabel* lblFile = nullptr;
    QCheckBox* chkEmergenza = nullptr;
    QList<QWidget*> m_buttons;      // cmdSintomi .. cmdDiagnosi
    QList<QWidget*> m_tabs;         // tmpSintomi .. tmpDiagnosi
    QList<QWidget*> m_panels;       // panSintomi .. panDiagnosi
    QList<QPlainTextEdit*> m_texts; // txtSintomi .. txtDiagnosi
    int m_section = 1;
};

extern TfrmReferti* frmReferti;
