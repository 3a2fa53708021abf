#pragma once
// What differs between the two kinds of the document window (estimates, invoices): names, texts,
// tags, the numbering section, the toolbar and the windows its buttons open. The window itself
// (DocumentWindow) is one design for both; each kind is a table of these values:
//
//   DocumentKind k;
//   k.className = QStringLiteral("TfrmPreventivi");
//   ...
//   k.toolbar = {
//       {Own("cmdNuovo", "Nuovo", "Predispone ..."), Opens<TfrmTrovaPreventivi>("cmdTrova", "Trova", "...", ToolPass::Tag)},
//       {Own("cmdPrimo", "|<", "..."), ...},   // a group; groups are separated on the toolbar
//   };
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TForm;

namespace varnholt::documents {

// Creates a window on demand, owned by owner; the document window shows it modally and frees it.
using WindowFactory = std::function<TForm*(QWidget* owner)>;

// What a toolbar window receives before it is shown.
enum class ToolPass {
    Nothing,
    Tag,   // the kind's tag into its lblMemory
    Year   // the trimmed lblAnno of the document window into its lblAnno
};

// A toolbar button. Buttons with a window open it; the others are the window's own handlers,
// known by name (cmdNuovo, cmdSalva, cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo, cmdNumerazione,
// cmdGuida, cmdEsci). Texts are string literals.
struct DocumentTool {
    const char* name = nullptr;     // "cmdTrova"
    const char* caption = nullptr;  // text on the button
    const char* hint = nullptr;     // status-line hint
    WindowFactory window;           // empty for the window's own handlers
    ToolPass pass = ToolPass::Nothing;
};

// A button run by the window's own handler of that name.
inline DocumentTool Own(const char* name, const char* caption, const char* hint)
{
    return {name, caption, hint, {}, ToolPass::Nothing};
}

// A button that opens a fresh window of class T, owned by the document window.
template <class T>
DocumentTool Opens(const char* name, const char* caption, const char* hint, ToolPass pass = ToolPass::Nothing)
{
    return {name, caption, hint, [](QWidget* owner) -> TForm* { return new T(owner); }, pass};
}

struct DocumentKind {
    QString className;           // "TfrmPreventivi"
    QString caption;             // until the year window names the year
    QString tag;                 // "preventivi": numbering, patient lookup, additional information, search
    QString articleTagPrefix;    // "pre_art_" + two-digit line
    QString numberCaption;       // "Preventivo n."
    QString totalCaption;        // "TOTALE PREVENTIVO:"
    QString msgCustomer, msgNumber, msgDate;
    QString customerPickHint;    // hint of impCliente
    // Toolbar groups, left to right.
    std::vector<std::vector<DocumentTool>> toolbar;

    // Lookups of other archives, reached by the names of their start-up windows.
    QString patientLookup = QStringLiteral("frmTrovaPazienti");
    QString priceLookup = QStringLiteral("frmTrovaServizi");
};

} // namespace varnholt::documents
