// The shared card tests on the analysis card.
#include <QLineEdit>

#include "CardSuite.h"
#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmAnalisi.h"

using namespace varnholt;

namespace {

struct AnalysisCard {
    using Window = TfrmAnalisi;
    static const RecordLayout& Layout() { return SchedaAnalisiLayout(); }
    static QString ArchiveFile() { return QStringLiteral("Analisi.qrv"); }
    static QString KeyField() { return QStringLiteral("Laboratorio"); }
    static QString RequiredMessage()
    {
        return QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare il nome del laboratorio di analisi.");
    }
    // The examination is required too: every save of the suite has one.
    static void BeforeSave(Window& w)
    {
        if (auto* e = w.findChild<QLineEdit*>(QStringLiteral("txtEsame")); e && e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("Emocromo"));
    }
    static CardValues NewCardValues() { return {{"Costo", "0,00"}, {"Mutuabile", "No"}, {"Esame", "Emocromo"}}; }
    static void Open(Window& w) { w.Show(); }
    // A failed duplicate shows the archive-access message in a warning box.
    static MsgType FailureBox(const QString& button)
    {
        return button == QLatin1String("cmdDuplica") ? MsgType::Warning : MsgType::Error;
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Analisi, CardSuite, ::testing::Types<AnalysisCard>);
