// The prescription window runs the tests every card window shares. Its save needs six fields and a
// valid date besides the patient, and it has no duplicate.
#include "CardSuite.h"

#include "framework/ListWindow.h"
#include "storage/ProgramFolder.h"
#include "prescriptions/PrescriptionRecord.h"
#include "prescriptions/TfrmPrescrizioni.h"

using namespace varnholt;

struct PrescriptionCard {
    using Window = TfrmPrescrizioni;
    static const RecordLayout& Layout() { return SchedaPrescrizioneLayout(); }
    static QString ArchiveFile() { return QStringLiteral("2026.med"); }
    static QString KeyField() { return QStringLiteral("Paziente"); }
    static QString RequiredMessage()
    {
        return QStringLiteral("Attenzione: per salvare la prescrizione è necessario indicare il nome del Paziente.");
    }
    // Besides the patient, a save needs the practice, number, date, type and tax code: the suite
    // types them before every save (the number only into a card that has none: a number another
    // record holds is refused), so every stored record holds them too.
    static CardValues NewCardValues()
    {
        return {{"StudioMedico", "Studio Rinaldi"}, {"NumFatt", "5/2026"}, {"Data", "05/03/2026"},
                {"Tipologia", "Farmaci"}, {"CodFisc", "MRNLCU80A41H501Z"}};
    }
    static void BeforeSave(Window& w)
    {
        for (const auto& [field, value] : NewCardValues()) {
            QWidget* c = w.Scheme().ControlOf(field);
            if (field != QLatin1String("NumFatt") || TextOf(c).trimmed().isEmpty())
                SetTextOf(c, value);
        }
    }
    // No "Duplica" on this card (checked by the window's own tests).
    static constexpr bool Duplicates = false;
    // A register: its year window leaves the year file and the year in the hidden labels first.
    static void Open(Window& w)
    {
        SetTextOf(&w, QStringLiteral("lblFile"), ProgramFolder() + ArchiveFile());
        SetTextOf(&w, QStringLiteral("lblAnno"), QStringLiteral("2026"));
        w.Show();
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Prescrizioni, CardSuite, ::testing::Types<PrescriptionCard>);
