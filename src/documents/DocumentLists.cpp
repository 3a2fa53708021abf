/*
 * Builds the search, VAT-list and export tables for estimates and invoices, each from one kind
 * record. Each kind is made on its first call and kept in a function-local static. Every table's
 * path lambda holds its own copy of the kind and reads the year file from the kind's start-up
 * window when it is called, so it follows the year open at that moment. The search and VAT-list
 * picks both pass the chosen record to LoadIntoDocumentWindow, and the search pick first requires
 * the memory text to equal the kind's tag.
 */
#include "documents/DocumentLists.h"

#include <algorithm>

#include "documents/DocumentRecord.h"
#include "documents/DocumentWindow.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

namespace varnholt::documents {

namespace {

// The estimate texts; makeInvoiceKind fills the same fourteen fields with invoice texts, so a
// field added to DocumentListKind must be set in both.
DocumentListKind makeEstimateKind()
{
    DocumentListKind k;
    k.window = QStringLiteral("frmPreventivi");
    k.tag = QStringLiteral("preventivi");
    k.linePrefix = QStringLiteral("Prev. n. ");
    k.numberFilter = QStringLiteral("PREVENTIVO N.");
    k.searchCaption = QStringLiteral(" Trova preventivi in archivio");
    k.searchTitle = QStringLiteral("Riepilogo preventivi emessi");
    k.vatCaption = QStringLiteral(" Riepilogo preventivi per prestazioni soggette a IVA");
    k.vatTitle = QStringLiteral("Riepilogo preventivi per prestazioni soggette a IVA");
    k.exportCaption = QStringLiteral(" Esporta archivio preventivi in Microsoft Excel");
    k.exportFile = QStringLiteral("Preventivi.xls");
    k.exportSheet = QStringLiteral("Riepilogo annuale preventivi");
    k.exportHelp = QStringLiteral("Esportazione archivio preventivi in Microsoft Excel.");
    k.numberColumn = QStringLiteral("Preventivo n.");
    k.totalColumn = QStringLiteral("TOTALE PREVENTIVO");
    return k;
}

DocumentListKind makeInvoiceKind()
{
    DocumentListKind k;
    k.window = QStringLiteral("frmFatture");
    k.tag = QStringLiteral("fatture");
    k.linePrefix = QStringLiteral("Fatt. n. ");
    k.numberFilter = QStringLiteral("FATTURA N.");
    k.searchCaption = QStringLiteral(" Trova fatture in archivio");
    k.searchTitle = QStringLiteral("Riepilogo fatture emesse");
    k.vatCaption = QStringLiteral(" Riepilogo fatture per prestazioni soggette a IVA");
    k.vatTitle = QStringLiteral("Riepilogo fatture per prestazioni soggette a IVA");
    k.exportCaption = QStringLiteral(" Esporta archivio fatture in Microsoft Excel");
    k.exportFile = QStringLiteral("Fatture.xls");
    k.exportSheet = QStringLiteral("Riepilogo annuale fatture");
    k.exportHelp = QStringLiteral("Esportazione archivio fatture in Microsoft Excel.");
    k.numberColumn = QStringLiteral("Fattura n.");
    k.totalColumn = QStringLiteral("TOTALE FATTURA");
    return k;
}

} // namespace

const DocumentListKind& EstimateListKind()
{
    // Built on the first call only; every caller gets a reference to this one object, which lives
    // until the program ends.
    static const DocumentListKind k = makeEstimateKind();
    return k;
}

const DocumentListKind& InvoiceListKind()
{
    static const DocumentListKind k = makeInvoiceKind();
    return k;
}

QString DocumentYearFile(const DocumentListKind& kind)
{
    // Looked up at each call and never stored, so it reflects whatever lblFile the start-up window
    // shows at that moment, with surrounding blanks trimmed.
    return Trim(TextOf(StartupWindow(kind.window), QStringLiteral("lblFile")));
}

QString DocumentLine(const Record& r, const QString& prefix)
{
    // The layout and the six field indexes are looked up once, when the first line is built, and
    // reused for every record after.
    static const RecordLayout& l = SchedaDocumentoLayout();
    static const int numFatt = l.IndexOf(QStringLiteral("NumFatt")), data = l.IndexOf(QStringLiteral("Data")),
                     cliente = l.IndexOf(QStringLiteral("Cliente")), codFisc = l.IndexOf(QStringLiteral("CodFiscCliente")),
                     rif = l.IndexOf(QStringLiteral("Riferimenti")), tot = l.IndexOf(QStringLiteral("TotFattura"));
    QString line;
    // Only a capacity hint: a longer line just reallocates as it grows.
    line.reserve(prefix.size() + 140 + l.Field(tot).room);
    // Piece 1 ("Fatt. n. 7 del 15/01/2016") padded to 25, or whole where that is not enough
    // ("Fatt. n. 12/2026 del 13/12/2026"): a number and date are never cut.
    line += prefix;
    AppendFieldText(line, r, numFatt);
    line += QLatin1String(" del ");
    AppendFieldText(line, r, data);
    // resize pads with blanks only when piece 1 is short: an empty date gives "Prev. n. 1 del ",
    // 15 characters, padded with 10 blanks. A piece of 25 or more is left as it is.
    if (line.size() < 25)
        line.resize(25, QLatin1Char(' '));
    line += QLatin1String("  ");
    // With piece 1 at 25, the fixed pieces add up to 25+2+35+7+16+7+35+9 = 136 characters before
    // the total, so the total starts at character 137.
    AppendFieldText(line, r, cliente, 35);
    line += QLatin1String("  C.F. ");
    AppendFieldText(line, r, codFisc, 16);
    line += QLatin1String("  Rif. ");
    AppendFieldText(line, r, rif, 35);
    line += QStringLiteral("  Tot. € ");
    AppendFieldText(line, r, tot);
    return line;
}

void LoadIntoDocumentWindow(const QString& window, const Record& record, qint64 position)
{
    // A null or non-document window gives null here, and the load is then skipped without a
    // message.
    auto* w = qobject_cast<TDocumentWindow*>(StartupWindow(window));
    if (!w)
        return;
    // LoadDocument is given position + 1, so record 0 arrives as 1.
    w->LoadDocument(record.Bytes(), position + 1);
}

TListDef DocumentSearchDef(const DocumentListKind& kind)
{
    TListDef s;
    s.kind = TListKind::Search;
    s.caption = kind.searchCaption;
    s.layout = &SchedaDocumentoLayout();
    s.path = [kind] { return DocumentYearFile(kind); };
    // The effect control's name is "eff" plus the edit name without its first three characters:
    // "txtNumFatt" gives "effNumFatt".
    auto filter = [](const char* edit, const QString& caption, const char* f) {
        const QString name = QLatin1String(edit);
        return TListFilter{name, caption, QLatin1String(f), QStringLiteral("eff") + name.mid(3)};
    };
    s.filters = {
        filter("txtNumFatt", kind.numberFilter, "NumFatt"),
        filter("txtData", QStringLiteral("Data emissione (GG/MM/AAAA):"), "Data"),
        filter("txtCliente", QStringLiteral("Cognome e nome o ragione sociale Cliente:"), "Cliente"),
        filter("txtViaCliente", QStringLiteral("Via e numero civico:"), "ViaCliente"),
        filter("txtCittaCliente", QStringLiteral("Città:"), "CittaCliente"),
        filter("txtPagamento", QStringLiteral("Pagamento:"), "Pagamento"),
        filter("txtIvaCliente", QStringLiteral("Partita IVA:"), "IvaCliente"),
        filter("txtCodFiscCliente", QStringLiteral("Codice fiscale:"), "CodFiscCliente"),
        filter("txtRiferimenti", QStringLiteral("Riferimenti:"), "Riferimenti"),
        filter("txtNote", QStringLiteral("Note:"), "Note"),
    };
    const QString prefix = kind.linePrefix;
    s.line = [prefix](const Record& r) { return DocumentLine(r, prefix); };
    s.sorted = false;
    s.itemWidth = 1600;
    s.countText = QStringLiteral("Il presente elenco contiene ");
    s.printTitle = kind.searchTitle;
    const QString window = kind.window, tag = kind.tag;
    // Loads only when the memory text equals the kind's tag ("preventivi" or "fatture"). Any other
    // memory text, an empty one included, does nothing.
    s.pick = [window, tag](const Record& r, qint64 position, const QString& memory) {
        if (memory == tag)
            LoadIntoDocumentWindow(window, r, position);
    };
    return s;
}

TListDef DocumentVatListDef(const DocumentListKind& kind)
{
    TListDef s;
    s.kind = TListKind::Flag;
    s.caption = kind.vatCaption;
    s.layout = &SchedaDocumentoLayout();
    s.path = [kind] { return DocumentYearFile(kind); };
    const QString prefix = kind.linePrefix;
    s.line = [prefix](const Record& r) { return DocumentLine(r, prefix); };
    // The index is found once for the whole process. The rule keeps only the records whose stored
    // Saldata field is "No".
    static const int saldata = SchedaDocumentoLayout().IndexOf(QStringLiteral("Saldata"));
    s.rule = [](const Record& r) { return StoredFieldIs(r, saldata, QByteArrayLiteral("No")); };
    s.sorted = false;
    s.itemWidth = 1600;
    s.printTitle = kind.vatTitle;
    const QString window = kind.window;
    // No tag: the list belongs to one window.
    s.pick = [window](const Record& r, qint64 position, const QString&) { LoadIntoDocumentWindow(window, r, position); };
    return s;
}

TExportDef DocumentExportDef(const DocumentListKind& kind)
{
    TExportDef s;
    s.caption = kind.exportCaption;
    s.fileName = kind.exportFile;
    s.sheetName = kind.exportSheet;
    s.helpTitle = kind.exportHelp;
    s.layout = &SchedaDocumentoLayout();
    s.path = [kind] { return DocumentYearFile(kind); };
    struct Column {
        const char* field;
        QString gridTitle;
        int gridWidth;
        QString fileTitle;
        int fileWidth;
        bool right;
        bool amount;   // one of the totals
    };
    // Uses one title and one width for both the grid and the file. The Column literals are for the
    // columns where they differ, such as CAP, 100 wide in the grid and 70 in the file.
    auto same = [](const char* f, const char* title, int width, bool right = false, bool amount = false) {
        return Column{f, QString::fromUtf8(title), width, QString::fromUtf8(title), width, right, amount};
    };
    const std::vector<Column> table = {
        Column{"NumFatt", kind.numberColumn, 160, kind.numberColumn, 160, false, false},
        same("Data", "Data emissione", 120),
        same("Ditta", "Ditta emittente", 250),
        same("CittaDitta", "Città", 250),
        same("IvaDitta", "Partita IVA", 150),
        same("CodFiscDitta", "Codice fiscale", 150),
        Column{"Cliente", QStringLiteral("Cognome e nome o ragione sociale Cliente"), 250,
               QStringLiteral("Cognome e nome Cliente"), 250, false, false},
        same("ViaCliente", "Via e numero civico", 250),
        Column{"CapCliente", QStringLiteral("CAP"), 100, QStringLiteral("CAP"), 70, false, false},
        same("CittaCliente", "Città", 250),
        same("ProvCliente", "Prov.", 50),
        same("IvaCliente", "Partita IVA Cliente", 150),
        same("CodFiscCliente", "Codice fiscale Cliente", 150),
        same("Riferimenti", "Riferimenti", 250),
        same("Pagamento", "Pagamento", 250),
        same("Banca", "Banca d'appoggio", 250),
        same("Iban", "IBAN", 250),
        same("TotImponibile", "Totale imponibile", 150, true, true),
        same("PercIva", "% IVA", 100, true),   // a rate, not an amount: text
        same("TotImposta", "Totale imposta", 150, true, true),
        same("TotIva", "Totale IVA inclusa", 150, true, true),
        same("TotEsente", "Totale esente", 150, true, true),
        Column{"TotFattura", kind.totalColumn, 150, kind.totalColumn, 150, true, true},
        same("Note", "Note", 350),
        same("Saldata", "IVA esente", 100),
    };
    int n = 0;
    for (const Column& c : table) {
        ++n;
        TExportColumn col;
        // The column name is "col" plus the field name: "colNumFatt".
        col.name = QStringLiteral("col") + QLatin1String(c.field);
        col.gridTitle = c.gridTitle;
        col.gridWidth = c.gridWidth;
        col.fields = QStringList{QLatin1String(c.field)};
        // n counts from 1, so the 20th to 25th entries are editable: TotImposta, TotIva,
        // TotEsente, TotFattura, Note and Saldata. Reordering or inserting entries moves this
        // boundary.
        col.editable = n >= 20;   // columns 20 to 25 are not read-only in the grid
        col.fileTitle = c.fileTitle;
        col.fileWidth = c.fileWidth;
        col.rightAligned = c.right;
        col.amount = c.amount;
        s.columns.push_back(col);
    }
    return s;
}

} // namespace varnholt::documents
