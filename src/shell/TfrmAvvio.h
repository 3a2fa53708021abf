/*
 * Declares the main menu window: a public handler for each of its fifteen clickable images, its
 * content built through the BuildContent override, and a FormClose override. Private helpers take
 * an image with its text, colour and size, and a target window. The menu is reached through the
 * global frmAvvio pointer.
 */
#pragma once
#include "framework/Form.h"

#include <QColor>
#include <QSize>
#include <vector>

class TImage;

// The main menu: ten application tiles, help, information, splash, web site and exit.
class TfrmAvvio : public TForm {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* owner = nullptr);

    void imgPazientiClick();
    void imgTariffarioClick();
    void imgFornitoriClick();
    void imgFarmaciClick();
    void imgAnalisiClick();
    void imgAppuntamentiClick();
    void imgRefertiClick();
    void imgPrescrizioniClick();
    void imgPreventiviClick();
    void imgFattureClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void BuildContent() override;
    void FormClose() override;

private:
    void picture(TImage* image, const QString& text, const QColor& colour, QSize size);
    void openApplication(QWidget* target);

};

extern TfrmAvvio* frmAvvio;
