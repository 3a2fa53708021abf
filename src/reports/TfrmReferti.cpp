#include "reports/TfrmReferti.h"

#include <QFormLayout>
#include <QLineEdit>

#include "app/Controls.h"
#include "app/Startup.h"

TfrmReferti* frmReferti = nullptr;

TfrmReferti::TfrmReferti(QWidget* owner) : TForm(QStringLiteral("TfrmReferti"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Archivio referti"));
    SetMaximised(true);
    // Year file and year written by the year window; numbering settings parked by "Nuovo";
    // paths and descriptions of up to three attached files.
    for (const char* name : {"lblFile", "lblAnno", "lblInizio", "lblSolare", "lblFile01", "lblDesc01",
                              "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
        MemoryLabel(QString::fromLatin1(name), this);

    // Patient fields, filled also by the patient lookup.
    auto* form = new QFormLayout(this);
    const struct {
        const char* name;
        const char* caption;
    } fields[] = {
        {"txtPaziente", "Cognome e nome Paziente:"},
        {"txtCodFisc", "Codice fiscale:"},
        {"txtSesso", "Sesso:"},
        {"txtDataNasc", "Data di nascita:"},
        {"txtRecapito", "Recapito preferenziale:"},
        {"txtTessera", "Tessera sanitaria n."},
        {"txtAsl", "ASL di provenienza:"},
        {"txtPagamento", "Modalità di pagamento:"},
    };
    for (const auto& f : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(f.name));
        form->addRow(QString::fromUtf8(f.caption), edit);
    }
}

void TfrmReferti::FormClose()
{
    ShowMainMenu();
    hide();
}
