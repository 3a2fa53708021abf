/*
 * A maximised window, driven by a YearWindowTable, that asks for a year. Showing it fills in the
 * current year and resets lblMemory to "avvio". Closing it reads lblMemory back and opens either
 * the main menu or the window routed to that tag.
 */
#include "app/YearWindow.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/Controls.h"
#include "app/Startup.h"
#include "platform/Clock.h"
#include "storage/Text.h"

TYearWindow::TYearWindow(const YearWindowTable& table, QWidget* owner)
    : TForm(table.className, owner), m_table(table)
{
    setWindowTitle(m_table.caption);
    SetMaximised(true);
    m_memory = MemoryLabel(QStringLiteral("lblMemory"), this);
    m_memory->setText(QStringLiteral("avvio"));

    auto* form = new QFormLayout(this);
    m_anno = new QLineEdit(this);
    m_anno->setObjectName(m_table.yearEdit);
    m_anno->setMaxLength(4);
    form->addRow(QStringLiteral("Anno:"), m_anno);
}

void TYearWindow::FormShow()
{
    m_anno->setText(Today().toString(QStringLiteral("yyyy")));
    m_memory->setText(QStringLiteral("avvio"));
    m_anno->setFocus(Qt::OtherFocusReason);
}

void TYearWindow::FormClose()
{
    // An unknown tag opens nothing, but the window still hides.
    const QString target = Trim(m_memory->text());
    if (target == QLatin1String("avvio"))
        ShowMainMenu();
    else if (TForm* window = RouteWindow(target))
        window->Show();
    hide();
}

TForm* TYearWindow::RouteWindow(const QString& tag) const
{
    // The register's tag is checked before otherRoutes, and the first matching route wins.
    if (tag == m_table.reg.tag)
        return m_table.reg.window();
    for (const YearRoute& route : m_table.otherRoutes)
        if (tag == route.tag)
            return route.window();
    return nullptr;
}
