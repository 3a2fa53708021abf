#pragma once
// The supplier card: one card of "Fornitori.qrv" at a time in five sections (company and address,
// telephones and e-mail, identifiers, supplies, follow-up), the toolbar column, the navigation row,
// the identifier checks, the mail link, print, preview and PDF of the card shown.
#include "framework/CardWindow.h"

#include <QHash>

class QCheckBox;
class QComboBox;

class TfrmFornitori : public TCardWindow {
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget* owner = nullptr);
    ~TfrmFornitori() override;

    void cmdFileClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnCartaClick();
    void btnPartitaIvaClick();
    void btnIbanClick();

protected:
    void BuildCard() override;
    void buildFrame();
    std::unique_ptr<TCardScheme> CreateScheme() override;
    void FormShow() override;
    void FormClose() override;

private:
    QWidget* buildSection(QWidget* parent, const QString& name, const QString& title, int first, int last);
    QString fieldText(const QString& field) const;

    QHash<QString, QWidget*> m_fields; // record field -> control
    QCheckBox* chkRicontatta = nullptr;
    QComboBox* txtProvRes = nullptr;
};

extern TfrmFornitori* frmFornitori;
