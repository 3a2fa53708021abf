#include "prescriptions/TfrmMenuPrescrizioni.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/Controls.h"
#include "app/Startup.h"
#include "prescriptions/TfrmPrescrizioni.h"
#include "platform/Clock.h"
#include "storage/Text.h"

TfrmMenuPrescrizioni* frmMenuPrescrizioni = nullptr;

TfrmMenuPrescrizioni::TfrmMenuPrescrizioni(QWidget* owner) : TForm(QStringLiteral("TfrmMenuPrescrizioni"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Emissione Prescrizioni"));
    SetMaximised(true);
    m_memory = MemoryLabel(QStringLiteral("lblMemory"), this);
    m_memory->setText(QStringLiteral("avvio"));

    auto* form = new QFormLayout(this);
    m_anno = new QLineEdit(this);
    m_anno->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    m_anno->setMaxLength(4);
    form->addRow(QStringLiteral("Anno:"), m_anno);
}

void TfrmMenuPrescrizioni::FormShow()
{
    m_anno->setText(Today().toString(QStringLiteral("yyyy")));
    m_memory->setText(QStringLiteral("avvio"));
    m_anno->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuPrescrizioni::FormClose()
{
    const QString target = Trim(m_memory->text());
    if (target == QLatin1String("avvio"))
        ShowMainMenu();
    else if (target == QLatin1String("prescrizioni"))
        frmPrescrizioni->Show();
    hide();
}
