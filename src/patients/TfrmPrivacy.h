#pragma once
#include "framework/Form.h"

#include <QMap>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The privacy consent form: the practice's data (kept in the settings, section "Modulo Privacy"),
// the patient's data taken from the card, the data controller, date and place; "Crea file .RTF"
// writes "Modulo_Privacy.rtf" into the program folder.
class TfrmPrivacy : public TForm {
    Q_OBJECT
public:
    explicit TfrmPrivacy(QWidget* owner = nullptr);

    // What the patient card puts into the dialog before showing it: the patient's fields, the
    // data controller (each the trimmed text of the card control) and today's date.
    void FillFromCard(QWidget* card);

    void btnChiudiClick();
    void btnRTFClick();

    // The whole document for the dialog's current texts, piece by piece.
    QStringList DocumentPieces() const;

protected:
    void BuildContent() override;
    void FormShow() override;
    void keyPressEvent(QKeyEvent* e) override;   // Esc does not close: only "Chiudi" does

private:
    QLineEdit* addEdit(QWidget* parent, const QString& name);
    QComboBox* addProvince(QWidget* parent, const QString& name);
    QString text(const QString& name) const;     // trimmed text of an edit
    QString value(const QString& name) const;    // the same, made safe for the document
    void setText(const QString& name, const QString& text);

    QMap<QString, QWidget*> m_fields;   // by name
    QList<QWidget*> m_ring;             // Enter-key order
    QPushButton* btnChiudi;
    QPushButton* btnRTF;
};

extern TfrmPrivacy* frmPrivacy;
