#pragma once
// The card window of a simple archive (drugs, clinical analyses): framed groups of one-line edits,
// one per record field, an amount field, a flag box with its list, the toolbar of the card scheme and
// the dialogs the toolbar opens. A member is a TArchiveCardDef; the dialogs it opens are made by
// factories the archive gives, so the frame never names an archive's windows.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Form.h"
#include "framework/ListWindow.h"
#include "storage/RecordLayout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TCardScheme;

struct TArchiveCardField {
    QString field;     // record field; the edit is "txt" + field, its highlight "eff" + field
    QString caption;   // caption on its left
};

// A dialog the toolbar opens: created with the card as owner, shown modally, freed.
using TDialogFactory = std::function<TForm*(QWidget* owner)>;

struct TArchiveCardTool {
    QString name;      // "cmdTrova"
    QString text;      // text of the button
    QString hint;      // written into panInfo while the mouse is over it
};

struct TArchiveCardDef {
    QString className;                 // "TfrmFarmaci"
    QString caption;
    const RecordLayout* layout = nullptr;
    std::function<QString()> path;
    // Framed groups, in order; the record order of the fields is the Enter ring.
    std::vector<std::vector<TArchiveCardField>> groups;
    QString amountField;               // right-aligned, "0,00" on a new card, the archive amount rule
    QString flagField;                 // check box "chk" + flagField in the last group
    QString flagText;
    QString flagHint;
    QString emailField;                // optional: kept trimmed, with the mail button btnEmail beside it
    QString emailHint;
    // Required fields in the order the save checks them: field and warning.
    std::vector<std::pair<QString, QString>> required;
    QString tag;                       // lookup and attachment tag ("farmaci")
    QString helpTitle;
    TDialogFactory lookup;             // cmdTrova: gets the tag in its lblMemory
    TDialogFactory print;              // cmdStampa
    TDialogFactory exportWindow;       // cmdEsporta
    TDialogFactory flagList;           // the flag list's button
    TArchiveCardTool flagListTool;     // "cmdDisponibili", its text and hint
};

class TArchiveCard : public TForm, public varnholt::ICardPick {
    Q_OBJECT
public:
    explicit TArchiveCard(TArchiveCardDef def, QWidget* owner = nullptr);
    ~TArchiveCard() override;
    const TArchiveCardDef& Def() const { return m_def; }
    TCardScheme& Scheme();

    // Reads the record at a 0-based position and shows it; false after the archive-access message.
    bool LoadRecordAt(qint64 position);
    // A lookup's pick: the record it read, at its 0-based position.
    void LoadPicked(const QByteArray& record, qint64 position) override;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdFlagListClick();
    void cmdGuidaClick();
    void cmdEsciClick() { close(); }
    void btnEmailClick();

    void setVisible(bool visible) override;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void ensureBuilt();
    void buildToolbar(QWidget* parent);
    void runDialog(const TDialogFactory& factory, const QString& tag = QString());
    QLineEdit* edit(const QString& field) const;

    TArchiveCardDef m_def;
    std::unique_ptr<TCardScheme> m_scheme;
    QLabel* panInfo = nullptr;
    QLabel* lblPosizione = nullptr;
    QCheckBox* m_flag = nullptr;
    std::vector<QLineEdit*> m_edits;   // in record order
};
