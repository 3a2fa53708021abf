#pragma once
// The prescription register of one year: one prescription at a time of the year file that the
// year window leaves in lblFile, with the practice heading kept in the settings, a proposed number,
// the seven ordered save checks, the patient, drug and analysis pickers and the dialogs of the card.
#include "framework/RegisterWindow.h"

#include <QByteArray>
#include <QHash>
#include <memory>

class QLabel;
class QLineEdit;
class TCardScheme;

class TfrmPrescrizioni : public TRegisterWindow {
    Q_OBJECT
public:
    explicit TfrmPrescrizioni(QWidget* owner = nullptr);
    ~TfrmPrescrizioni() override;

    // Makes the card's controls (the first show does it; a pick before any show needs it too).
    void EnsureBuilt();
    // The card scheme of this window (bindings, navigation, save).
    TCardScheme& Scheme();
    // Loads a record already read (the search's pick) as navigation does; number is 1-based.
    void LoadRecord(const QByteArray& record, qint64 number);

    // Toolbar.
    void cmdNuovoClick();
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
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    // Buttons beside the fields.
    void btnLogoClick();
    void impDataClick();
    void btnCodFiscClick();
    void btnCodFiscMedClick();
    void impPazienteClick();
    void impFarmaciClick(int row);   // 1 .. 7
    void impEsamiClick(int row);     // 1 .. 7

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildToolbar(QWidget* parent);
    QWidget* buildFields(QWidget* parent);
    QLineEdit* edit(QWidget* parent, const QString& field, Qt::Alignment align = Qt::AlignLeft);
    void setupFields();
    void setupScheme();

    std::unique_ptr<TCardScheme> m_scheme;
    QLabel* panInfo = nullptr;
    QLabel* lblPosizione = nullptr;
    QHash<QString, QLineEdit*> m_edits;   // record field -> edit
    bool m_built = false;
};

extern TfrmPrescrizioni* frmPrescrizioni;
