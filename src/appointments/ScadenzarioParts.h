#pragma once
// What the three files of the appointment window (TfrmScadenzario.cpp: the window, its toolbar and
// card handlers; ScadenzarioStart.cpp: the start panel and the alert; ScadenzarioCard.cpp: the card
// panel, its fields and the save's checks) share.
#include <QFont>
#include <QLabel>
#include <QString>
#include <memory>

namespace scadenzario {

// The window's caption while no year is open.
inline QString Caption() { return QStringLiteral(" Varnholt 3.0 - Gestione appuntamenti"); }

inline QLabel* Label(QWidget* parent, const QString& t, bool bold = false)
{
    auto* l = new QLabel(t, parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Opens a dialog on demand: created with the window as owner, prepared, shown modally, freed.
template <class T, class Prepare>
void RunDialog(QWidget* owner, Prepare prepare)
{
    std::unique_ptr<T> dlg(new T(owner));
    prepare(dlg.get());
    dlg->ShowModalDialog();
}
template <class T>
void RunDialog(QWidget* owner)
{
    RunDialog<T>(owner, [](T*) {});
}

} // namespace scadenzario
