#pragma once
// The stock update dialog of the price-list card: adds a quantity to the stock shown on the card or
// subtracts one from it, and puts the result back into the card's stock field. No file is touched.
#include "framework/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmGiacenza : public TForm {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* owner = nullptr);

    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick() { close(); }

    // The mode, as the card writes it: "Quantità da aggiungere:" or "Quantità da sottrarre:".
    QLabel* lblAggiunta = nullptr;
    QLabel* lblGiacenza = nullptr;
    QLineEdit* txtGiacenza = nullptr;
    QLineEdit* txtAggiunta = nullptr;
    QPushButton* btnTotale = nullptr;
    QLineEdit* txtTotale = nullptr;
    QPushButton* btnAggiorna = nullptr;
    QPushButton* btnChiudi = nullptr;
};

extern TfrmGiacenza* frmGiacenza;
