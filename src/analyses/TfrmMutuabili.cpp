/*
 * Lists the analyses whose Mutuabile field holds one fixed stored value, sorted and drawn with the
 * lookup's line layout, and loads a double-clicked record into the analysis card.
 */
#include "analyses/TfrmMutuabili.h"

#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmTrovaAnalisi.h"

using namespace varnholt;

TfrmMutuabili* frmMutuabili = nullptr;

TListDef MutuabiliListDef()
{
    TListDef s;
    s.kind = TListKind::Flag;
    s.caption = QStringLiteral(" Riepilogo analisi cliniche mutuabili");
    s.layout = &SchedaAnalisiLayout();
    s.path = [] { return AnalisiFile(); };
    s.line = AnalisiColumns;
    // Resolved on the first call only. The rule compares stored bytes, so its literal is written
    // in the file's byte form rather than as a QString.
    static const int mutuabile = SchedaAnalisiLayout().IndexOf(QStringLiteral("Mutuabile"));
    s.rule = [](const Record& r) { return StoredFieldIs(r, mutuabile, QByteArrayLiteral("S\xEC")); };
    s.sorted = true;
    s.itemWidth = 1600;
    s.printTitle = QStringLiteral("Riepilogo analisi cliniche mutuabili");
    s.pick = [](const Record& r, qint64 position, const QString&) {
        PickIntoCard(QStringLiteral("frmAnalisi"), r, position);
    };
    return s;
}

TfrmMutuabili::TfrmMutuabili(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmMutuabili"), MutuabiliListDef(), owner)
{
}
