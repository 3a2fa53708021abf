#pragma once
#include "framework/Form.h"
#include "framework/Link.h"

class QLabel;
class QPlainTextEdit;

// The help window: a topic title and its text, with a link to the user guide "Guida.pdf".
class TfrmGuida : public TLinkWindow {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);

    void lnkWebClick() override;

protected:
    void BuildContent() override;
    void FormShow() override;

private:
    QLabel* lblTitolo = nullptr;
    QPlainTextEdit* txtGuida = nullptr;
};

extern TfrmGuida* frmGuida;

// Centres a window on the screen it is shown on.
void CentreOnScreen(QWidget* window);
