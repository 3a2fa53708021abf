/*
 * Configures the report year window by filling one YearWindowTable with its captions, control
 * names and register data, then passing it to TYearWindow.
 */
#include "reports/TfrmMenuReferti.h"

#include "reports/TfrmReferti.h"

TfrmMenuReferti* frmMenuReferti = nullptr;

namespace {

YearWindowTable MakeTable()
{
    YearWindowTable t;
    t.className = QStringLiteral("TfrmMenuReferti");
    t.caption = QStringLiteral(" Varnholt 3.0 - Emissione Referti");
    t.yearEdit = QStringLiteral("txtAnnoPreventivi");
    t.heading = QStringLiteral("intAnnoPreventivi");
    t.headingText = QStringLiteral("Archivio referti:");
    t.infoLabel = QStringLiteral("lblInfo");
    t.infoText = QStringLiteral("In questo ambiente è possibile emettere referti per i propri Pazienti.");
    t.helpTitle = QStringLiteral("Emissione Referti.");
    t.reg.tag = QStringLiteral("referti");
    // Reads frmReferti when the lambda runs, not when the table is built, so a report window
    // created later is still found; it yields null while none exists.
    t.reg.window = [] { return static_cast<TForm*>(frmReferti); };
    t.reg.button = QStringLiteral("btnApriPreventivi");
    t.reg.fileExtension = QStringLiteral(".ref");
    t.reg.captionPrefix = QStringLiteral(" Varnholt 3.0 - Archivio referti anno ");
    return t;
}

} // namespace

TfrmMenuReferti::TfrmMenuReferti(QWidget* owner) : TYearWindow(MakeTable(), owner) {}
