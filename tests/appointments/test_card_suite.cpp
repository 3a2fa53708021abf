// The shared card suite on the appointment card: the year 2025 opened on the start panel, and the
// fields a save requires besides the patient filled as a user would before each save.
#include "CardSuite.h"

#include "appointments/AppointmentRecord.h"
#include "appointments/TfrmScadenzario.h"
#include "framework/CardScheme.h"

using namespace varnholt;

namespace {

void fillIfEmpty(TfrmScadenzario& w, const char* control, const char* value)
{
    QWidget* c = w.findChild<QWidget*>(QLatin1String(control));
    if (c && TextOf(c).trimmed().isEmpty())
        SetTextOf(c, QLatin1String(value));
}

struct AppointmentCard {
    using Window = TfrmScadenzario;
    static const RecordLayout& Layout() { return SchedaAppuntamentoLayout(); }
    static QString ArchiveFile() { return QStringLiteral("2025.sca"); }
    static QString KeyField() { return QStringLiteral("Conducente"); }
    static QString RequiredMessage()
    {
        return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Paziente.");
    }
    static QString AppendedMessage() { return QStringLiteral("La scheda corrente è stata salvata in archivio."); }
    static CardValues NewCardValues()
    {
        return {{"Giorno", "15"},         {"Mese", "Marzo"},          {"Anno", "2025"},
                {"Data", "15/03/2025"},   {"OreApp", "00"},           {"MinutiApp", "00"},
                {"Ora", "00:00"},         {"Avviso", "1"},            {"Manutenzione", "Visita"},
                {"Costo", "0,00"},        {"Contatto", "Dott. Neri"}, {"DaConfermare", "No"},
                {"Effettuata", "No"}};
    }
    static void Open(Window& w)
    {
        w.Show();
        SetTextOf(w.findChild<QWidget*>(QStringLiteral("txtAnno")), QStringLiteral("2025"));
        w.btnApriClick();
    }
    static void BeforeSave(Window& w)
    {
        fillIfEmpty(w, "txtGiorno", "15");
        fillIfEmpty(w, "txtMese", "Marzo");
        fillIfEmpty(w, "txtOreApp", "00");
        fillIfEmpty(w, "txtMinutiApp", "00");
        fillIfEmpty(w, "txtAvviso", "1");
        fillIfEmpty(w, "txtManutenzione", "Visita");
        fillIfEmpty(w, "txtContatto", "Dott. Neri");
        fillIfEmpty(w, "lblAnno", "2025"); // records written by the suite carry only the patient
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Scadenzario, CardSuite, ::testing::Types<AppointmentCard>);
