#include "appointments/TfrmScadenzario.h"

#include <QFormLayout>
#include <QLineEdit>

#include "app/Controls.h"
#include "app/Startup.h"

TfrmScadenzario* frmScadenzario = nullptr;

TfrmScadenzario::TfrmScadenzario(QWidget* owner) : TForm(QStringLiteral("TfrmScadenzario"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Gestione appuntamenti"));
    SetMaximised(true);
    // Full path of the open year file, read by the lists, the search and the whole-year grid.
    MemoryLabel(QStringLiteral("lblFile"), this);

    // Patient fields of the appointment card, filled also by the patient lookup.
    auto* form = new QFormLayout(this);
    const struct {
        const char* name;
        const char* caption;
    } fields[] = {
        {"txtConducente", "Cognome e nome Paziente:"},
        {"txtCodFisc", "Codice fiscale:"},
        {"txtRecapito", "Recapito preferenziale:"},
        {"txtVeicolo", "E-mail:"},
        {"txtMarca", "Tel. casa:"},
        {"txtModello", "Tel. ufficio:"},
        {"txtColore", "Tel. cellulare:"},
        {"txtAlimentazione", "Fax:"},
        {"txtTarga", "Modalità di pagamento:"},
    };
    for (const auto& f : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(f.name));
        form->addRow(QString::fromUtf8(f.caption), edit);
    }
}

void TfrmScadenzario::FormClose()
{
    ShowMainMenu();
    hide();
}
