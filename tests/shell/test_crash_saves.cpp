// A rewrite killed at any step leaves the old card or the new one whole in every record file of
// the program, with the layout of its archive, and nothing beside the file afterwards.
#include "KilledRewrite.h"
#include "TestSupport.h"

#include "analyses/AnalysisRecord.h"
#include "appointments/AppointmentRecord.h"
#include "documents/DocumentRecord.h"
#include "drugs/DrugRecord.h"
#include "patients/PatientRecord.h"
#include "prescriptions/PrescriptionRecord.h"
#include "pricelist/PriceListRecord.h"
#include "reports/ReportRecord.h"
#include "suppliers/SupplierRecord.h"

#include <QDir>
#include <QFile>

using namespace varnholt;

namespace {

class CrashSaves : public VarnholtTest {};

TEST_F(CrashSaves, ARewriteKilledAtAnyStepLeavesTheOldCardOrTheNewOneInEveryRecordFile)
{
    // Every record file kind with its layout; the .pre and .fat files share the document layout.
    const struct { const char* name; const RecordLayout& (*layout)(); } files[] = {
        {"Pazienti.qrv", SchedaPazienteLayout},  {"Farmaci.qrv", SchedaFarmacoLayout},
        {"Analisi.qrv", SchedaAnalisiLayout},    {"Fornitori.qrv", SchedaFornitoreLayout},
        {"Magazzino.qrv", SchedaArticoloLayout}, {"2026.sca", SchedaAppuntamentoLayout},
        {"2026.ref", SchedaRefertoLayout},       {"2026.med", SchedaPrescrizioneLayout},
        {"2026.pre", documents::SchedaDocumentoLayout}, {"2026.fat", documents::SchedaDocumentoLayout},
    };
    for (const auto& kind : files) {
        const RecordLayout& layout = kind.layout();
        const QString name = QString::fromLatin1(kind.name);
        // Three different cards, so the rewrite of the middle one (index 1) is flanked and damage
        // to a neighbour shows.
        const QByteArray old[] = {FilledCard(layout, "primo"), FilledCard(layout, "vecchio"), FilledCard(layout, "terzo")};
        const QByteArray fresh = FilledCard(layout, "nuovo");
        // The new card must differ from the old one, or the check could not tell which save
        // survived.
        ASSERT_NE(old[1], fresh);
        for (const TRewriteStep step : kRewriteSteps) {
            SCOPED_TRACE(testing::Message() << kind.name << ", killed " << RewriteStepName(step));
            // Each step starts again from the same three-card file.
            writeFile(name, old[0] + old[1] + old[2]);
            // Rewrites card 1 with the new bytes and kills the rewrite at the given step.
            ASSERT_TRUE(KillRewrite(path(name), layout.Size(), 1, fresh, step));
            // Whether the killed step must leave the new card or the old one is taken from
            // LeavesNewCard.
            const QByteArray expected = LeavesNewCard(step) ? fresh : old[1];

            TRecordFile f(layout.Size());
            f.OpenOrCreate(path(name));
            f.ReadAt(1);
            EXPECT_TRUE(f.Buffer() == expected) << "the card holds neither save whole";
            f.Close();
            EXPECT_TRUE(readFile(name) == old[0] + expected + old[2]) << "another card changed";
            // Only the record file may remain in the folder: no helper file is left beside it
            // after the reopen.
            EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{name});
        }
        // Removed so the next kind's folder check sees only its own file.
        QFile::remove(path(name));
    }
}

} // namespace
