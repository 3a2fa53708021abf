/*
 * Builds the table of the call-back list. It is a flag list over the supplier file that keeps only
 * records whose Ricontatta field holds the given stored bytes, shows them sorted, and sends a
 * picked record to the supplier card through LoadSupplierCard. The window only hands this table to
 * TListWindow.
 */
#include "suppliers/TfrmRicontattaFor.h"

#include "text/Text.h"
#include "suppliers/SupplierRecord.h"
#include "suppliers/TfrmTrovaFornitori.h"

using namespace varnholt;

TfrmRicontattaFor* frmRicontattaFor = nullptr;

TListDef RicontattaForDef()
{
    TListDef s;
    s.kind = TListKind::Flag;
    s.caption = QStringLiteral(" Riepilogo Fornitori da ricontattare");
    s.layout = &SchedaFornitoreLayout();
    s.path = [] { return FornitoriFile(); };
    s.line = RicontattaColumns;
    // The field index is looked up once, on the first call, and reused by every rule check. The
    // rule compares stored bytes, so the flag is a byte literal rather than a QString.
    static const int ricontatta = SchedaFornitoreLayout().IndexOf(QStringLiteral("Ricontatta"));
    s.rule = [](const Record& r) { return StoredFieldIs(r, ricontatta, QByteArrayLiteral("S\xEC")); };
    s.sorted = true;
    s.itemWidth = 1600;
    s.printTitle = QStringLiteral("Riepilogo Fornitori da ricontattare");
    s.pick = [](const Record& r, qint64 position, const QString&) { LoadSupplierCard(r, position); };
    return s;
}

TfrmRicontattaFor::TfrmRicontattaFor(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmRicontattaFor"), RicontattaForDef(), owner)
{
}
