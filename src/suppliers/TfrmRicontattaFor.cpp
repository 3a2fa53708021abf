#include "suppliers/TfrmRicontattaFor.h"

TfrmRicontattaFor* frmRicontattaFor = nullptr;

TfrmRicontattaFor::TfrmRicontattaFor(QWidget* owner) : TForm(QStringLiteral("TfrmRicontattaFor"), owner)
{
    setWindowTitle(QStringLiteral(" Riepilogo Fornitori da ricontattare"));
}
