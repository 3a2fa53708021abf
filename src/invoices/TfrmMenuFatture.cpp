#include "invoices/TfrmMenuFatture.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/Controls.h"
#include "app/Startup.h"
#include "invoices/TfrmFatture.h"
#include "invoices/TfrmStatistiche.h"
#include "platform/Clock.h"
#include "storage/Text.h"

TfrmMenuFatture* frmMenuFatture = nullptr;

TfrmMenuFatture::TfrmMenuFatture(QWidget* owner) : TForm(QStringLiteral("TfrmMenuFatture"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Emissione Fatture"));
    SetMaximised(true);
    m_memory = MemoryLabel(QStringLiteral("lblMemory"), this);
    m_memory->setText(QStringLiteral("avvio"));

    auto* form = new QFormLayout(this);
    m_anno = new QLineEdit(this);
    m_anno->setObjectName(QStringLiteral("txtAnnoFatture"));
    m_anno->setMaxLength(4);
    form->addRow(QStringLiteral("Anno:"), m_anno);
}

void TfrmMenuFatture::FormShow()
{
    m_anno->setText(Today().toString(QStringLiteral("yyyy")));
    m_memory->setText(QStringLiteral("avvio"));
    m_anno->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuFatture::FormClose()
{
    const QString target = Trim(m_memory->text());
    if (target == QLatin1String("avvio"))
        ShowMainMenu();
    else if (target == QLatin1String("fatture"))
        frmFatture->Show();
    else if (target == QLatin1String("statistiche_fat"))
        frmStatistiche->Show();
    hide();
}
