#pragma once
// The prescription register of one year: one prescription at a time of the year file that the
// year window leaves in lblFile, with the practice heading kept in the settings, a proposed number,
// the seven ordered save checks, the patient, drug and analysis pickers and the dialogs of the card.
// A card window: the frame and toolbar are made at start-up with the controls other windows write
// into; the rest of the card is made the first time the window is shown or used.
#include "framework/CardWindow.h"

#include <QByteArray>
#include <QHash>
#include <memory>

class QLabel;
class QLineEdit;
class TCardScheme;

class TfrmPrescrizioni : public TCardWindow {
    Q_OBJECT
public:
    explicit TfrmPrescrizioni(QWidget* owner = nullptr);
    ~TfrmPrescrizioni() override;

    // The trimmed path of the year file in lblFile.
    QString YearFile() const;

    // Toolbar (new, save, navigation and exit come from the card window).
    void cmdNuovoClick() override;
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    // Buttons beside the fields.
    void btnLogoClick();
    void impDataClick();
    void btnCodFiscClick();
    void btnCodFiscMedClick();
    void impPazienteClick();
    void impFarmaciClick(int row);   // 1 .. 7
    void impEsamiClick(int row);     // 1 .. 7

protected:
    void BuildCard() override;
    std::unique_ptr<TCardScheme> CreateScheme() override;
    void FormShow() override;
    void FormClose() override;

private:
    void buildFrame();
    QLineEdit* edit(QWidget* parent, const QString& field, Qt::Alignment align = Qt::AlignLeft);
    QLineEdit* field(const char* name) const { return m_edits.value(QLatin1String(name)); }
    QWidget* buildFields(QWidget* parent);
    void setupFields();

    QLabel* lblFile = nullptr;
    QHash<QString, QLineEdit*> m_edits;   // record field -> edit
};

extern TfrmPrescrizioni* frmPrescrizioni;
