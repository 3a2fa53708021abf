/*
 * Keeps the one function that supplies help texts and opens help windows on demand, filling title
 * and text by control name, running the window modally and deleting it once closed.
 */
#include "framework/HelpWindow.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "framework/Controls.h"
#include "framework/TfrmGuida.h"

namespace {
HelpTextSource g_source = nullptr;
} // namespace

void SetHelpTextSource(HelpTextSource source) { g_source = source; }

void ShowHelp(QWidget* owner, const QString& title)
{
    auto* f = new TfrmGuida(owner);
    if (auto* t = WindowControlAs<QLabel>(f, QStringLiteral("lblTitolo")))
        t->setText(title);
    if (auto* g = WindowControlAs<QPlainTextEdit>(f, QStringLiteral("txtGuida")))
        g->setPlainText(g_source ? g_source(title) : QString());
    f->ShowModalDialog();
    delete f;
}
