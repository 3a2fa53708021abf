#pragma once
// The numbering dialog: the starting number and the calendar-year suffix of one register's
// numbering, kept in the settings section its tag names (see framework/Numbering.h). The caller writes
// the tag into lblMemory and sets the caption, shows the dialog modally and frees it.
#include "framework/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmNumerazione : public TForm {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget* owner = nullptr);

    void btnApplicaClick();
    void btnAnnullaClick() { close(); }
    // The exit rule of txtInizio: empty or unreadable becomes "1", a number is rounded to a whole
    // one and written without leading zeros.
    static QString NormalisedStart(const QString& text);

    QLineEdit* txtInizio = nullptr;
    QCheckBox* chkTipo = nullptr;
    QPushButton* btnApplica = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QLabel* lblMemory = nullptr;

protected:
    void BuildContent() override;
    void FormShow() override;
};

extern TfrmNumerazione* frmNumerazione;

// cmdNumerazioneClick of a register window: the dialog owned by owner, for the register of tag.
void ShowNumberingDialog(QWidget* owner, const QString& tag);
