#include "appointments/TfrmScadenzario.h"

#include <QFormLayout>

#include "app/Controls.h"
#include "app/RegisterWindow.h"
#include "app/Startup.h"

TfrmScadenzario* frmScadenzario = nullptr;

TfrmScadenzario::TfrmScadenzario(QWidget* owner) : TForm(QStringLiteral("TfrmScadenzario"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Gestione appuntamenti"));
    SetMaximised(true);
    // Full path of the open year file, read by the lists, the search and the whole-year grid.
    MemoryLabel(QStringLiteral("lblFile"), this);

    // Patient fields of the appointment card, filled also by the patient lookup.
    AddEditRows(new QFormLayout(this), this,
                {
                    {"txtConducente", "Cognome e nome Paziente:"},
                    {"txtCodFisc", "Codice fiscale:"},
                    {"txtRecapito", "Recapito preferenziale:"},
                    {"txtVeicolo", "E-mail:"},
                    {"txtMarca", "Tel. casa:"},
                    {"txtModello", "Tel. ufficio:"},
                    {"txtColore", "Tel. cellulare:"},
                    {"txtAlimentazione", "Fax:"},
                    {"txtTarga", "Modalità di pagamento:"},
                });
}

void TfrmScadenzario::FormClose()
{
    ShowMainMenu();
    hide();
}
