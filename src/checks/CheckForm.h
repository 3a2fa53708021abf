#pragma once
// The frame the four identifier-check dialogs share: an instruction line, one edit in
// "Courier New" 20 bold, "Controlla" and "Chiudi". Enter in the edit moves the focus to
// "Controlla"; a length error keeps the dialog open, every verdict closes it.
#include "framework/Form.h"

#include "framework/Controls.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TCheckForm : public TForm {
    Q_OBJECT
public:
    // Hands the caller's text to the edit. The edit's limit is the field length, but a longer text
    // is kept whole (the limit follows it down as the user shortens it), so what the check sees is
    // exactly what the caller sent and what the user sees.
    void SetText(const QString& text);
    QString Text() const;

    virtual void btnControllaClick() = 0;
    void btnChiudiClick();

protected:
    struct Frame {
        const char* className;
        const char* caption;       // UTF-8
        int width;
        int height;
        const char* instruction;   // UTF-8
        const char* editName;
        int maxLength;
        KeyFilter keys;
        bool upperTrim;
    };
    TCheckForm(const Frame& frame, QWidget* owner);

    // The instruction, the edit and the buttons, built on first use.
    void BuildContent() override;
    void FormShow() override;
    // Esc and close() end the dialog the QDialog way (hidden, modal loop left, result Rejected).
    void reject() override;
    // Length or emptiness error: the focus goes back to the edit and the dialog stays open.
    void FocusEdit();
    // After a verdict's box the dialog closes.
    void CloseAfterVerdict();

    QLineEdit* m_edit = nullptr;

private:
    void followLimit();

    Frame m_frame;
    int m_maxLength;
    QLabel* m_instruction = nullptr;
    QPushButton* btnControlla = nullptr;
    QPushButton* btnChiudi = nullptr;
};
