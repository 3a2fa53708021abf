/*
 * Builds the dialog that asks where a register's numbering starts. It holds an edit, txtInizio,
 * preset to "1" and limited to five characters, and the check box chkTipo. The constructor keeps
 * no pointers, so other code reaches these controls by their object names.
 */
#include "app/TfrmNumerazione.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/Controls.h"

TfrmNumerazione* frmNumerazione = nullptr;

TfrmNumerazione::TfrmNumerazione(QWidget* owner) : TForm(QStringLiteral("TfrmNumerazione"), owner)
{
    // The caller names the register in the caption and its tag in lblMemory.
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione"));
    // The label is created without keeping its pointer; it is found again by its name, lblMemory.
    MemoryLabel(QStringLiteral("lblMemory"), this);

    auto* lay = new QVBoxLayout(this);
    auto* grp = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    auto* grpLay = new QVBoxLayout(grp);
    auto* inizio = new QLineEdit(QStringLiteral("1"), grp);
    inizio->setObjectName(QStringLiteral("txtInizio"));
    inizio->setMaxLength(5);
    inizio->setAlignment(Qt::AlignCenter);
    QFont bold = inizio->font();
    bold.setBold(true);
    inizio->setFont(bold);
    grpLay->addWidget(inizio);
    lay->addWidget(grp);

    auto* tipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
    tipo->setObjectName(QStringLiteral("chkTipo"));
    lay->addWidget(tipo);
}
