#include "estimates/TfrmPreventivi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "app/Controls.h"
#include "app/Startup.h"

TfrmPreventivi* frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi(QWidget* owner) : TForm(QStringLiteral("TfrmPreventivi"), owner)
{
    // The year window replaces the caption with one naming the year.
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Archivio preventivi"));
    SetMaximised(true);
    // Year file and year written by the year window; numbering settings parked by "Nuovo";
    // the first additional field (health-card number).
    for (const char* name : {"lblFile", "lblAnno", "lblInizio", "lblSolare", "memVeicolo"})
        MemoryLabel(QString::fromLatin1(name), this);

    // Customer block, filled also by the patient lookup.
    auto* form = new QFormLayout(this);
    const struct {
        const char* name;
        const char* caption;
    } fields[] = {
        {"txtCliente", "Cognome e nome o ragione sociale Cliente:"},
        {"txtCodFiscCliente", "Codice fiscale:"},
        {"txtIvaCliente", "Partita IVA:"},
        {"txtViaCliente", "Via e numero civico:"},
        {"txtCapCliente", "CAP:"},
        {"txtCittaCliente", "Città:"},
    };
    for (const auto& f : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(f.name));
        form->addRow(QString::fromUtf8(f.caption), edit);
    }
    auto* prov = new QComboBox(this);
    prov->setObjectName(QStringLiteral("txtProvCliente"));
    prov->setEditable(true);
    prov->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(QStringLiteral("Prov."), prov);
}

void TfrmPreventivi::FormClose()
{
    ShowMainMenu();
    hide();
}
