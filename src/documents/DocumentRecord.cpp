/*
 * Defines the stored record of one document as an ordered list of fixed-size short-string fields.
 * The list holds 28 header fields, then each article column repeated for every line, then the
 * closing fields. SchedaDocumentoLayout builds that layout on its first call and returns the same
 * instance afterwards.
 */
#include "documents/DocumentRecord.h"

#include <vector>

using namespace varnholt;

namespace varnholt::documents {

QString LineNo(int line)
{
    // Built by hand: the layout names every line's fields when it is first used.
    if (line < 0 || line > 99)
        return QString::number(line);
    const QChar digits[2] = {QChar(u'0' + line / 10), QChar(u'0' + line % 10)};
    return QString(digits, 2);
}

QString LineField(const char* column, int line) { return RowField(QLatin1String(column), line); }

} // namespace varnholt::documents

namespace varnholt::documents {

namespace {

struct Plain { const char* name; int room; };

std::vector<FieldDef> fields()
{
    static const Plain header[] = {
        {"NumFatt", 30}, {"Data", 20}, {"Ditta", 50}, {"ViaDitta", 50}, {"CapDitta", 12},
        {"CittaDitta", 50}, {"ProvDitta", 2}, {"IvaDitta", 30}, {"CodFiscDitta", 30},
        {"Libero01", 50}, {"Libero02", 50}, {"Cliente", 50}, {"ViaCliente", 50},
        {"CapCliente", 12}, {"CittaCliente", 50}, {"ProvCliente", 2}, {"IvaCliente", 30},
        {"CodFiscCliente", 30}, {"Riferimenti", 50}, {"Pagamento", 50}, {"Banca", 50},
        {"Iban", 50}, {"Veicolo", 50}, {"Marca", 50}, {"Colore", 50},
        {"Immatricolazione", 50}, {"Alimentazione", 50}, {"Targa", 50},
    };
    static const Plain columns[] = {
        {"Quant", 6}, {"Codice", 20}, {"Desc", 55}, {"Prezzo", 10},
        {"PercSconto", 6}, {"Importo", 10}, {"Es", 2},
    };
    static const Plain closing[] = {
        {"TotImponibile", 10}, {"PercIva", 10}, {"TotImposta", 10}, {"TotIva", 10},
        {"TotEsente", 10}, {"TotFattura", 10}, {"Note", 250}, {"Saldata", 2},
    };
    std::vector<FieldDef> f;
    for (const Plain& p : header)
        f.push_back({QLatin1String(p.name), p.room, 1});
    for (const Plain& c : columns)
        for (int line = 1; line <= kLines; ++line)
            f.push_back({LineField(c.name, line), c.room, 1});
    for (const Plain& p : closing)
        f.push_back({QLatin1String(p.name), p.room, 1});
    return f;
}

} // namespace

const RecordLayout& SchedaDocumentoLayout()
{
    static const RecordLayout layout(FieldKind::ShortString, fields());
    return layout;
}

} // namespace varnholt::documents
