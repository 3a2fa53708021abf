#pragma once
// The lists of the two document kinds: the search (ten filters), the list of documents subject to
// VAT and the export grid. Each is one member table of the shared list and export windows, filled
// in with the values of a kind (DocumentListKind); the picks load the chosen document into the
// document window of that kind with the document load.
#include <QString>

#include "framework/ExportWindow.h"
#include "framework/ListWindow.h"

namespace varnholt::documents {

// What differs between the estimate and the invoice lists.
struct DocumentListKind {
    QString window;          // start-up instance of the document window: "frmPreventivi"
    QString tag;             // tag a search's pick requires: "preventivi"
    QString linePrefix;      // "Prev. n. "
    QString numberFilter;    // caption of the first filter: "PREVENTIVO N."
    QString searchCaption;   // " Trova preventivi in archivio"
    QString searchTitle;     // print title of the search: "Riepilogo preventivi emessi"
    QString vatCaption;      // " Riepilogo preventivi per prestazioni soggette a IVA"
    QString vatTitle;        // print title of the VAT list
    QString exportCaption;   // " Esporta archivio preventivi in Microsoft Excel"
    QString exportFile;      // "Preventivi.xls"
    QString exportSheet;     // "Riepilogo annuale preventivi"
    QString exportHelp;      // help title of the export window
    QString numberColumn;    // "Preventivo n."
    QString totalColumn;     // "TOTALE PREVENTIVO"
};

const DocumentListKind& EstimateListKind();
const DocumentListKind& InvoiceListKind();

// The year file the document window of the kind has open (its lblFile, trimmed).
QString DocumentYearFile(const DocumentListKind& kind);

// The list line of a document: piece 1 ("Prev. n. 1 del 03/05/2016") padded to 25 characters, or
// whole where it is longer ("Fatt. n. 12/2026 del 13/12/2026"), two blanks, the customer in 35,
// "  C.F. " and the tax code in 16, "  Rif. " and the references in 35, "  Tot. € " and the total
// as stored; every field trimmed first. The total starts at character 137 of a line whose piece 1
// fits 25, as many characters later as piece 1 is longer.
QString DocumentLine(const varnholt::Record& record, const QString& prefix);

// Loads record (0-based position) into the document window named window with the document load.
void LoadIntoDocumentWindow(const QString& window, const varnholt::Record& record, qint64 position);

// The member tables. The search reads path() when it runs; by default the kind's year file.
TListDef DocumentSearchDef(const DocumentListKind& kind);
TListDef DocumentVatListDef(const DocumentListKind& kind);
TExportDef DocumentExportDef(const DocumentListKind& kind);

} // namespace varnholt::documents
