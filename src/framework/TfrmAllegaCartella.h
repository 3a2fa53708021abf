#pragma once
#include "framework/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TImage;

// The file-attachment dialog of the cards: three files with their descriptions, written back into
// the hidden labels lblFile01..03 / lblDesc01..03 of the card window that the tag in lblMemory names.
class TfrmAllegaCartella : public TForm {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* owner = nullptr);

    // Row handlers; row is 1..3.
    void txtFileChange(int row);
    void btnSfogliaClick(int row);
    void imgCancellaClick(int row);
    void btnApriClick(int row);
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void BuildContent() override;

private:
    static constexpr int kRows = 3;
    QLineEdit* txtFile[kRows] = {};
    QLineEdit* txtDesc[kRows] = {};
    TImage* imgCancella[kRows] = {};
    QPushButton* btnSfoglia[kRows] = {};
    QPushButton* btnApri[kRows] = {};
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnApplica = nullptr;
    QLabel* lblMemory = nullptr;
};

extern TfrmAllegaCartella* frmAllegaCartella;

// The card's side of the dialog: creates it owned by card, writes tag into its lblMemory, copies the
// card's trimmed lblFile01..03 / lblDesc01..03 into its edits, shows it modally and frees it.
void ShowAttachDialog(QWidget* card, const QString& tag);
// The start-up window that an attachment tag names ("pazienti" -> frmPazienti), or nullptr.
QWidget* AttachTarget(const QString& tag);
