#pragma once
// The prescription document: one A4 portrait page filled from the prescription window as it
// stands on screen (saved or not), and the two small windows that preview or print it.
#include <QImage>
#include <QString>
#include <QStringList>

#include "framework/Form.h"

class QLabel;
class QPushButton;
class QWidget;
class TReport;

// The template "Prescrizione Medica": logo, practice heading, number box, patient block, type
// block, seven rows, doctor and footer; every memo the fill writes is named after the window
// control it shows.
void BuildPrescriptionReport(TReport& report);
// Portrait orientation, the logo picture and every memo from the controls of window (each value
// trimmed, behind its fixed prefix); the footer tells the day and time of printing.
void FillPrescriptionReport(TReport& report, QWidget* window, const QImage& logo);

// The window that previews or prints the prescription: title, instructions, "Annulla" and the
// action button btnStampa, the hidden pictures imgLogo and imgTemp and the report repDocumento.
class TPrescDocWindow : public TForm {
    Q_OBJECT
public:
    struct Design {
        QString caption;
        QString title;
        QStringList about;   // first instruction lines
        QStringList howTo;   // second instruction lines
        QString actionText;
        bool preview;
    };
    TPrescDocWindow(const QString& className, const Design& design, QWidget* owner);

    TReport* Report() const { return repDocumento; }
    const QImage& Logo() const { return m_logo; }

    void btnStampaClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;

private:
    Design m_design;
    QImage m_logo;
    QLabel* imgLogo;
    QLabel* imgTemp;
    QPushButton* btnStampa;
    QPushButton* btnAnnulla;
    TReport* repDocumento;
};
