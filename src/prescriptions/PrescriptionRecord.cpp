/*
 * Describes the prescription record as an ordered list of short-string fields and finds the
 * prescription window on which the dialogs work. The layout is built once and shared.
 */
#include "prescriptions/PrescriptionRecord.h"

#include <vector>

#include "framework/ListWindow.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

// The order of the push_back calls is the field order handed to RecordLayout: 21 single fields,
// then 7 × 3 row fields and 3 × 2 attachment fields, 48 in all. Their rooms add up to 5,843. That
// is 48 less than PrescrizioneRecordSize, one per field.
std::vector<FieldDef> schedaPrescrizioneFields()
{
    std::vector<FieldDef> f;
    const struct { const char* name; int room; } single[] = {
        {"StudioMedico", 250}, {"IntRigo02", 250}, {"IntRigo03", 250}, {"IntRigo04", 250},
        {"NumFatt", 30}, {"Data", 10}, {"Luogo", 50}, {"Medico", 50}, {"CodFiscMed", 16},
        {"Tipologia", 250}, {"Priorita", 30}, {"Quesito", 250}, {"Paziente", 50}, {"Sesso", 1},
        {"DataNasc", 10}, {"CodFisc", 16}, {"Recapito", 30}, {"Tessera", 50}, {"Asl", 30},
        {"Indirizzo", 250}, {"Esenzione", 50},
    };
    for (const auto& s : single)
        f.push_back({QLatin1String(s.name), s.room, 1});
    const struct { const char* column; int room; int rows; } columns[] = {
        {"Presc", 250, PrescrizioniRows}, {"Quant", 10, PrescrizioniRows}, {"Nota", 50, PrescrizioniRows},
        {"File", 250, PrescrizioniAttachments}, {"Desc", 250, PrescrizioniAttachments},
    };
    for (const auto& c : columns)
        for (int row = 1; row <= c.rows; ++row)
            f.push_back({RowField(QLatin1String(c.column), row), c.room, 1});
    return f;
}

} // namespace

const RecordLayout& SchedaPrescrizioneLayout()
{
    // Built on the first call only; every later call returns the same instance.
    static const RecordLayout layout(FieldKind::ShortString, schedaPrescrizioneFields());
    return layout;
}

QWidget* PrescriptionWindow(QWidget* owner)
{
    // Checks owner first, then each of its ancestors, matching by object name.
    for (QWidget* w = owner; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("frmPrescrizioni"))
            return w;
    return StartupWindow(QStringLiteral("frmPrescrizioni"));
}

QString PrescrizioniFile(QWidget* owner)
{
    return Trim(TextOf(PrescriptionWindow(owner), QStringLiteral("lblFile")));
}
