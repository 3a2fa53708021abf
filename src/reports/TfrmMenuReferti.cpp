#include "reports/TfrmMenuReferti.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/Controls.h"
#include "app/Startup.h"
#include "reports/TfrmReferti.h"
#include "platform/Clock.h"
#include "storage/Text.h"

TfrmMenuReferti* frmMenuReferti = nullptr;

TfrmMenuReferti::TfrmMenuReferti(QWidget* owner) : TForm(QStringLiteral("TfrmMenuReferti"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Emissione Referti"));
    SetMaximised(true);
    m_memory = MemoryLabel(QStringLiteral("lblMemory"), this);
    m_memory->setText(QStringLiteral("avvio"));

    auto* form = new QFormLayout(this);
    m_anno = new QLineEdit(this);
    m_anno->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    m_anno->setMaxLength(4);
    form->addRow(QStringLiteral("Anno:"), m_anno);
}

void TfrmMenuReferti::FormShow()
{
    m_anno->setText(Today().toString(QStringLiteral("yyyy")));
    m_memory->setText(QStringLiteral("avvio"));
    m_anno->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuReferti::FormClose()
{
    const QString target = Trim(m_memory->text());
    if (target == QLatin1String("avvio"))
        ShowMainMenu();
    else if (target == QLatin1String("referti"))
        frmReferti->Show();
    hide();
}
