#include "estimates/TfrmMenuPreventivi.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/Controls.h"
#include "app/Startup.h"
#include "estimates/TfrmPreventivi.h"
#include "platform/Clock.h"
#include "storage/Text.h"

TfrmMenuPreventivi* frmMenuPreventivi = nullptr;

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget* owner) : TForm(QStringLiteral("TfrmMenuPreventivi"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Emissione Preventivi"));
    SetMaximised(true);
    m_memory = MemoryLabel(QStringLiteral("lblMemory"), this);
    m_memory->setText(QStringLiteral("avvio"));

    auto* form = new QFormLayout(this);
    m_anno = new QLineEdit(this);
    m_anno->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    m_anno->setMaxLength(4);
    form->addRow(QStringLiteral("Anno:"), m_anno);
}

void TfrmMenuPreventivi::FormShow()
{
    m_anno->setText(Today().toString(QStringLiteral("yyyy")));
    m_memory->setText(QStringLiteral("avvio"));
    m_anno->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuPreventivi::FormClose()
{
    const QString target = Trim(m_memory->text());
    if (target == QLatin1String("avvio"))
        ShowMainMenu();
    else if (target == QLatin1String("preventivi"))
        frmPreventivi->Show();
    hide();
}
