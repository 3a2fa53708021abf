#pragma once
// The supplier card: one card of "Fornitori.qrv" at a time in five sections (company and address,
// telephones and e-mail, identifiers, supplies, follow-up), the toolbar column of the card scheme,
// the identifier checks, the mail link, print, preview and PDF of the card shown.
#include "framework/Form.h"

#include <QHash>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TCardScheme;

class TfrmFornitori : public TForm {
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget* owner = nullptr);
    ~TfrmFornitori() override;

    TCardScheme& Scheme();
    // Loads the record at a 0-based position; false after the archive-access message.
    Q_INVOKABLE bool LoadRecordAt(qint64 position);
    // Shows a record already read (the picks of the lookup and of the call-back list) as
    // record number (1-based).
    Q_INVOKABLE void LoadRecord(const QByteArray& record, qint64 number);

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnCartaClick();
    void btnPartitaIvaClick();
    void btnIbanClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void ensureBuilt();
    QWidget* buildToolbar(QWidget* parent);
    QWidget* buildSection(QWidget* parent, const QString& name, const QString& title, int first, int last);
    void setupFields();
    QString fieldText(const QString& field) const;

    std::unique_ptr<TCardScheme> m_scheme;
    QHash<QString, QWidget*> m_fields; // record field -> control
    QLabel* panInfo = nullptr;
    QLabel* lblPosizione = nullptr;
    QCheckBox* chkRicontatta = nullptr;
    QComboBox* txtProvRes = nullptr;
    QWidget* m_body = nullptr;
    bool m_built = false;
};

extern TfrmFornitori* frmFornitori;
