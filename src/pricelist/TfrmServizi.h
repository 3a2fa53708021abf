#pragma once
// The price-list card: one card of "Magazzino.qrv" at a time in three sections (description and
// price, staff and notes, the store), the toolbar of the card scheme, the stock buttons, the stock
// value, the supplier picker, the items to reorder, export and card print.
#include "framework/CardWindow.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QPushButton;
class TCardScheme;
class TImage;

class TfrmServizi : public TCardWindow {
    Q_OBJECT
public:
    explicit TfrmServizi(QWidget* owner = nullptr);
    ~TfrmServizi() override;

    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdSottoscortaClick();
    void cmdGuidaClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnValoreClick();
    void impFornitoreClick();

protected:
    void BuildCard() override;
    void buildFrame();
    std::unique_ptr<TCardScheme> CreateScheme() override;
    void FormShow() override;
    void FormClose() override;

private:
    QWidget* buildSection(QWidget* parent, const QString& name, const QString& title, int first, int last);
    void openStockDialog(bool add);
    // The save's own steps after the required fields: every number must read, the blanks are
    // filled, the quantities rounded and the value computed; false (after a warning naming the
    // field) leaves the card as it was.
    bool prepareSave();
    QLineEdit* edit(const char* field) const;

    QHash<QString, QLineEdit*> m_fields; // record field -> edit
};

extern TfrmServizi* frmServizi;
