#pragma once
// The card window of a simple archive (drugs, clinical analyses) on the shared card frame: framed
// groups of one-line edits, one per record field, an amount field, a flag box with its list, the
// toolbar of the card scheme and the dialogs the toolbar opens. A member is a TArchiveCardDef; the
// dialogs it opens are made by factories the archive gives, so the frame never names an archive's
// windows.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "framework/CardWindow.h"
#include "storage/RecordLayout.h"

class QCheckBox;
class QLineEdit;

struct TArchiveCardField {
    QString field;     // record field; the edit is "txt" + field, its highlight "eff" + field
    QString caption;   // caption on its left
};

// A dialog the toolbar opens: created with the card as owner, shown modally, freed.
using TDialogFactory = std::function<TForm*(QWidget* owner)>;

struct TArchiveCardTool {
    QString name;      // "cmdDisponibili"
    QString text;      // text of the button
    QString hint;      // written into panInfo while the mouse is over it
};

struct TArchiveCardDef {
    QString className;                 // "TfrmFarmaci"
    QString caption;
    const varnholt::RecordLayout* layout = nullptr;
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

class TArchiveCard : public TCardWindow {
    Q_OBJECT
public:
    explicit TArchiveCard(TArchiveCardDef def, QWidget* owner = nullptr);
    ~TArchiveCard() override;
    const TArchiveCardDef& Def() const { return m_def; }

    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdFlagListClick();
    void cmdGuidaClick();
    void btnEmailClick();

protected:
    void BuildCard() override;
    std::unique_ptr<TCardScheme> CreateScheme() override;
    void FormShow() override;
    void FormClose() override;

private:
    void buildFrame();
    void runDialog(const TDialogFactory& factory, const QString& tag = QString());
    QLineEdit* edit(const QString& field) const;

    TArchiveCardDef m_def;
    QCheckBox* m_flag = nullptr;
    QList<QWidget*> m_edits;   // in record order
};
