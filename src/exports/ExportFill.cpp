// The fill of an export grid from its archive: one scan of the file under its shared lock, the
// cells of a record copied as stored bytes by a flat list of steps.
#include "exports/ExportGrid.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "storage/RecordFile.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// Writes n in decimal at d; returns the end.
char* writeNumber(char* d, quint64 n)
{
    char digits[20];
    int k = 0;
    do {
        digits[k++] = char('0' + n % 10);
        n /= 10;
    } while (n);
    while (k)
        *d++ = digits[--k];
    return d;
}

// One step of the fill of a row, the cells in order: a stored field copied (after the joiner of its
// column when it is not the column's first), then the cell ended after the column's last field; or
// a computed cell; or an empty one (a column of no fields).
struct FillStep {
    enum Kind : unsigned char { Field, Computed, Empty };
    Kind kind;
    bool joined;     // a field after the column's first: its joiner goes before it
    bool endsCell;   // the column's last field
    StoredField field;
    const std::string* joiner;
    size_t column;   // index in def.columns
};

// How the rows of an export are filled: the steps of its columns in order, the fields they copy,
// and the most bytes the copied cells of a row take (the number, and each column of fields).
struct FillPlan {
    std::vector<std::string> joiners;   // per column, in Windows-1252
    std::vector<FillStep> steps;
    std::vector<StoredField> fields;    // every field a cell copies
    bool computed = false;              // some cell is made by its column's source
    size_t rowBound = 20;
};

FillPlan planFill(const TExportDef& def)
{
    const RecordLayout& layout = *def.layout;
    FillPlan plan;
    plan.joiners.reserve(def.columns.size());   // the steps point at them
    for (size_t i = 0; i < def.columns.size(); ++i) {
        const TExportColumn& c = def.columns[i];
        plan.joiners.push_back(ToCp1252(c.joiner).toStdString());
        if (c.source) {
            plan.computed = true;
            plan.steps.push_back({FillStep::Computed, false, false, StoredField(layout, 0), nullptr, i});
            continue;
        }
        if (c.fields.isEmpty())
            plan.steps.push_back({FillStep::Empty, false, false, StoredField(layout, 0), nullptr, i});
        for (qsizetype k = 0; k < c.fields.size(); ++k) {
            const int index = layout.IndexOf(c.fields.at(k));
            if (index < 0)
                throw std::logic_error("unknown field: " + c.fields.at(k).toStdString());
            const StoredField field(layout, index);
            plan.steps.push_back({FillStep::Field, k > 0, k + 1 == c.fields.size(), field, &plan.joiners.back(), i});
            plan.fields.push_back(field);
            plan.rowBound += size_t(field.Size()) + (k > 0 ? plan.joiners.back().size() : 0);
        }
    }
    return plan;
}

} // namespace

void FillExportGrid(const TExportDef& def, TExportGrid& grid)
{
    grid.Clear();
    const RecordLayout& layout = *def.layout;
    const FillPlan plan = planFill(def);
    // A selection and computed cells read the record as a whole; cells straight from fields only
    // the stretches that hold them, where storage finds that pays (large records).
    const std::vector<std::pair<int, int>> stretches =
        def.select || plan.computed ? std::vector<std::pair<int, int>>() : StretchesToRead(layout, plan.fields);

    TRecordFile file(layout.Size());
    file.OpenOrCreate(def.path());
    grid.BeginFill(file.RecordCount());
    try {
        // One shared lock for the whole fill. A selection or computed cells run the caller's code,
        // which stays in this thread: the file is read here too.
        std::unique_ptr<TRecordScan> scan =
            stretches.empty() ? std::make_unique<TRecordScan>(file)
                              : std::make_unique<TRecordScan>(file, stretches);
        const QByteArray& buffer = scan->Buffer();
        Record record(layout, scan->Buffer());
        quint64 number = 0;
        while (scan->Next()) {
            if (def.select) {
                bool take = false;
                try {
                    take = def.select(record);
                } catch (const EArchiveError&) {
                    throw;
                } catch (const std::exception&) {
                    take = false; // a record that cannot be read is skipped
                }
                if (!take)
                    continue;
            }
            grid.BeginRow();
            // Room for the whole row at once; the cells are copied with no check of their own.
            char* d = grid.m_bytes.Room(plan.rowBound);
            d = writeNumber(d, ++number);
            grid.endCell(d);
            for (const FillStep& step : plan.steps) {
                if (step.kind == FillStep::Field) {
                    if (step.joined) {
                        std::memcpy(d, step.joiner->data(), step.joiner->size());
                        d += step.joiner->size();
                    }
                    const QByteArrayView text = step.field.Trimmed(buffer);
                    std::memcpy(d, text.data(), size_t(text.size()));
                    d += text.size();
                    if (step.endsCell)
                        grid.endCell(d);
                } else if (step.kind == FillStep::Computed) {
                    grid.AddCell(def.columns[step.column].source(record));
                    d = grid.m_bytes.Room(plan.rowBound);
                } else {
                    grid.endCell(d);
                }
            }
            grid.EndRow();
        }
        scan.reset();
        file.Close();
    } catch (...) {
        grid.EndFill();
        grid.Clear();   // rows not all read: none is shown
        throw;
    }
    grid.EndFill();
    if (!def.sortColumn.isEmpty())
        grid.SortRows(grid.ColumnOf(def.sortColumn));
}
