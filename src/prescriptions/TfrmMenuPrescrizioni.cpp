/*
 * Sets up the prescription year window by filling a YearWindowTable: control names, texts and the
 * register it opens. TYearWindow does all the work from that table.
 */
#include "prescriptions/TfrmMenuPrescrizioni.h"

#include "prescriptions/TfrmPrescrizioni.h"

TfrmMenuPrescrizioni* frmMenuPrescrizioni = nullptr;

namespace {

// Builds the table anew for each window. The reg.window lambda reads frmPrescrizioni when it is
// called, not when the table is built, so it sees the window once it has been created.
YearWindowTable MakeTable()
{
    YearWindowTable t;
    t.className = QStringLiteral("TfrmMenuPrescrizioni");
    t.caption = QStringLiteral(" Varnholt 3.0 - Emissione Prescrizioni");
    t.yearEdit = QStringLiteral("txtAnnoPreventivi");
    t.heading = QStringLiteral("intAnnoPreventivi");
    t.headingText = QStringLiteral("Archivio prescrizioni:");
    t.infoLabel = QStringLiteral("lblInfo");
    t.infoText = QStringLiteral("In questo ambiente è possibile emettere prescrizioni di "
                                "farmaci o analisi cliniche per i propri Pazienti.");
    t.helpTitle = QStringLiteral("Emissione Prescrizioni.");
    // This tag matches kTag in TfrmPrescrizioni.cpp, which the numbering, attachment and lookup
    // calls there pass on.
    t.reg.tag = QStringLiteral("prescrizioni");
    t.reg.window = [] { return static_cast<TForm*>(frmPrescrizioni); };
    t.reg.button = QStringLiteral("btnApriPreventivi");
    // The year files use this extension, as in "AAAA.med", and the prescription window reads their
    // path from lblFile.
    t.reg.fileExtension = QStringLiteral(".med");
    t.reg.captionPrefix = QStringLiteral(" Varnholt 3.0 - Archivio prescrizioni anno ");
    return t;
}

} // namespace

TfrmMenuPrescrizioni::TfrmMenuPrescrizioni(QWidget* owner) : TYearWindow(MakeTable(), owner) {}
