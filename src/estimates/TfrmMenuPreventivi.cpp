/*
 * Fills the year window table for estimates: the names of its year controls, its texts, and the
 * register that links a year to the estimate window, its open button and the ".pre" files.
 * TYearWindow is built from this table.
 */
#include "estimates/TfrmMenuPreventivi.h"

#include "estimates/TfrmPreventivi.h"

TfrmMenuPreventivi* frmMenuPreventivi = nullptr;

namespace {

YearWindowTable MakeTable()
{
    YearWindowTable t;
    t.className = QStringLiteral("TfrmMenuPreventivi");
    t.caption = QStringLiteral(" Varnholt 3.0 - Emissione Preventivi");
    t.yearEdit = QStringLiteral("txtAnnoPreventivi");
    t.yearLabel = QStringLiteral("titAnnoPreventivi");
    t.heading = QStringLiteral("intAnnoPreventivi");
    t.headingText = QStringLiteral("Archivio preventivi:");
    t.infoLabel = QStringLiteral("lblInfo");
    t.infoText = QStringLiteral("In questo ambiente è possibile emettere preventivi per i propri Pazienti.");
    t.helpTitle = QStringLiteral("Emissione Preventivi e Fatture.");
    t.reg.tag = QStringLiteral("preventivi");
    // Reads frmPreventivi when called, not when the table is made, so it returns whatever estimate
    // window exists at that moment, or null.
    t.reg.window = [] { return static_cast<TForm*>(frmPreventivi); };
    t.reg.button = QStringLiteral("btnApriPreventivi");
    t.reg.fileExtension = QStringLiteral(".pre");
    t.reg.captionPrefix = QStringLiteral(" Varnholt 3.0 - Archivio preventivi anno ");
    return t;
}

} // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget* owner) : TYearWindow(MakeTable(), owner) {}
