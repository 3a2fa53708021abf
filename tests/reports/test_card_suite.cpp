// The shared card suite on the report window: the year 2026 (the test clock's, so that the date
// "Nuovo" gives belongs to the register) named as the year window names it, and
// the other required fields filled as a user would before each save. The report card keeps texts as
// typed, reports a failed save in a plain box and its "Duplica" button opens the emergency list.
#include "CardSuite.h"

#include <QLabel>

#include "framework/CardScheme.h"
#include "reports/ReportRecord.h"
#include "reports/TfrmReferti.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

void fillIfEmpty(TfrmReferti& w, const char* control, const char* value)
{
    QWidget* c = w.findChild<QWidget*>(QLatin1String(control));
    if (c && Trim(TextOf(c)).isEmpty())
        SetTextOf(c, QLatin1String(value));
}

struct ReportCard {
    using Window = TfrmReferti;
    static const RecordLayout& Layout() { return SchedaRefertoLayout(); }
    static QString ArchiveFile() { return QStringLiteral("2026.ref"); }
    static QString KeyField() { return QStringLiteral("Paziente"); }
    static QString RequiredMessage()
    {
        return QStringLiteral("Attenzione: per salvare il referto è necessario indicare il nome del Paziente.");
    }
    static CardValues NewCardValues()
    {
        return {{"StudioMedico", "Studio Bianchi"}, {"NumFatt", "1"},      {"Data", "03/05/2026"},
                {"Tipologia", "Visita"},           {"CodFisc", "RSSMRA80A01H501U"}, {"Importo", "0,00"},
                {"Emergenza", "No"}};
    }
    static void Open(Window& w)
    {
        w.findChild<QLabel*>(QStringLiteral("lblFile"))->setText(ProgramFolder() + ArchiveFile());
        w.findChild<QLabel*>(QStringLiteral("lblAnno"))->setText(QStringLiteral("2026"));
        w.Show();
    }
    static void BeforeSave(Window& w)
    {
        fillIfEmpty(w, "txtStudioMedico", "Studio Bianchi");
        fillIfEmpty(w, "txtNumFatt", "1");
        fillIfEmpty(w, "txtData", "03/05/2026");
        fillIfEmpty(w, "txtTipologia", "Visita");
        fillIfEmpty(w, "txtCodFisc", "RSSMRA80A01H501U");
    }
    static QString Stored(const QString& typed) { return typed; }
    static MsgType FailureBox(const QString& button)
    {
        return button == QLatin1String("cmdSalva") ? MsgType::Plain : MsgType::Error;
    }
    static constexpr bool Duplicates = false;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Referti, CardSuite, ::testing::Types<ReportCard>);
