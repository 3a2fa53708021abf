#pragma once
// The medical-report register: one report of the year file "<yyyy>.ref" on the card at a time,
// with the practice heading, the report, request and patient data and six long texts shown one at
// a time. Shown by its year window; closing it stores the heading in the settings and returns to
// the main menu.
#include <QByteArray>
#include <QList>
#include <memory>

#include "framework/RegisterWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TCardScheme;

class TfrmReferti : public TRegisterWindow {
    Q_OBJECT
public:
    explicit TfrmReferti(QWidget* owner = nullptr);
    ~TfrmReferti() override;

    TCardScheme& Scheme() { return *m_scheme; }
    // A record picked by the search or the emergency list (0-based position).
    void LoadPicked(const QByteArray& record, qint64 position);
    Q_INVOKABLE bool LoadRecordAt(qint64 position);

    // Toolbar.
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdNumerazioneClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdGuidaClick();
    void cmdEsciClick() { close(); }
    // Section buttons: 0 symptoms .. 5 diagnostic conclusions.
    void ShowSection(int section);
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
    void FormShow() override;
    void FormClose() override;

private:
    void build();
    void buildToolbar(QWidget* parent, class QHBoxLayout* bar);
    QWidget* buildFields(QWidget* parent);
    QWidget* buildSections(QWidget* parent);
    void setupScheme();
    void setupFields();
    QLineEdit* edit(const char* name) const;

    std::unique_ptr<TCardScheme> m_scheme;
    QLabel* panInfo = nullptr;
    QLabel* lblPosizione = nullptr;
    QCheckBox* chkEmergenza = nullptr;
    QList<QWidget*> m_buttons;      // cmdSintomi .. cmdDiagnosi
    QList<QWidget*> m_tabs;         // tmpSintomi .. tmpDiagnosi
    QList<QWidget*> m_panels;       // panSintomi .. panDiagnosi
    QList<QPlainTextEdit*> m_texts; // txtSintomi .. txtDiagnosi
    int m_section = 0;
};

extern TfrmReferti* frmReferti;
