/*
 * Builds the parts shared by the register windows and the other card windows: named line edits in
 * a form, hidden memory labels and the customer or patient field blocks. The constructor makes the
 * four hidden labels the year window and the numbering write into and installs the form layout, so
 * it must run before AddCustomerBlock or AddPatientBlock add rows. Every control gets an
 * objectName, which is how other code finds it later.
 */
#include "framework/RegisterWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "framework/Controls.h"
#include "framework/Provinces.h"
#include "framework/WindowAccess.h"

using namespace varnholt;

void AddEditRows(QFormLayout* form, QWidget* parent, std::initializer_list<EditRow> rows)
{
    for (const EditRow& r : rows) {
        auto* edit = new QLineEdit(parent);
        // Names are read as Latin-1 and captions as UTF-8, since captions hold accented letters
        // such as "Città".
        edit->setObjectName(QString::fromLatin1(r.name));
        form->addRow(QString::fromUtf8(r.caption), edit);
    }
}

void AddAttachmentLabels(QWidget* parent)
{
    // Exactly three file and description pairs are made, numbered 01 to 03.
    for (const char* name : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
        MemoryLabel(QString::fromLatin1(name), parent);
}

TRegisterWindow::TRegisterWindow(const QString& className, const QString& caption, QWidget* owner)
    : TForm(className, owner)
{
    setWindowTitle(caption);
    SetMaximised(true);
    for (const char* name : {"lblFile", "lblAnno", "lblInizio", "lblSolare"})
        MemoryLabel(QString::fromLatin1(name), this);
    // The form is laid out on the window itself; each block appends its rows in the order the
    // blocks are called.
    m_fields = new QFormLayout(this);
}

void TRegisterWindow::FormClose()
{
    // The main menu is shown again and the register is only hidden, so the same window can be
    // shown again later.
    ShowMainMenu();
    hide();
}

void TRegisterWindow::AddCustomerBlock()
{
    MemoryLabel(QStringLiteral("memVeicolo"), this);
    AddEditRows(m_fields, this,
                {
                    {"txtCliente", "Cognome e nome o ragione sociale Cliente:"},
                    {"txtCodFiscCliente", "Codice fiscale:"},
                    {"txtIvaCliente", "Partita IVA:"},
                    {"txtViaCliente", "Via e numero civico:"},
                    {"txtCapCliente", "CAP:"},
                    {"txtCittaCliente", "Città:"},
                });
    QComboBox* prov = NewProvinceBox(this, QStringLiteral("txtProvCliente"));
    // The province is a combo edit, not a line edit, so it is added by hand after the other
    // customer rows.
    m_fields->addRow(QStringLiteral("Prov."), prov);
}

void TRegisterWindow::AddPatientBlock(const EditRow& last)
{
    AddAttachmentLabels(this);
    AddEditRows(m_fields, this,
                {
                    {"txtPaziente", "Cognome e nome Paziente:"},
                    {"txtCodFisc", "Codice fiscale:"},
                    {"txtSesso", "Sesso:"},
                    {"txtDataNasc", "Data di nascita:"},
                    {"txtRecapito", "Recapito preferenziale:"},
                    {"txtTessera", "Tessera sanitaria n."},
                    {"txtAsl", "ASL di provenienza:"},
                    last,
                });
}
