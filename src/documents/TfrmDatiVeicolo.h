#pragma once
// The additional-information dialog " Altre informazioni" of both document kinds: six edits that
// the document window prefills from its hidden labels memVeicolo .. memTarga. "Applica e chiudi"
// writes the trimmed texts back into the window that the tag in lblMemory names ("preventivi":
// frmPreventivi, "fatture": frmFatture); "Annulla" writes nothing. No file is touched: the values
// reach the year file with the window's next save.
#include "framework/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDatiVeicolo : public TForm {
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget* owner = nullptr);

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void BuildContent() override;
    void FormShow() override;

private:
    QLabel* lblMemory;
    QLineEdit* txtVeicolo;
};

extern TfrmDatiVeicolo* frmDatiVeicolo;
