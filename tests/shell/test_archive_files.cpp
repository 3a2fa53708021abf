// Every archive's file is named in the program folder, whichever folder that is at the moment.
#include "TestSupport.h"
#include "analyses/AnalysisRecord.h"
#include "drugs/DrugRecord.h"
#include "patients/PatientRecord.h"
#include "pricelist/PriceListRecord.h"
#include "storage/ProgramFolder.h"
#include "suppliers/SupplierRecord.h"

namespace {

class ArchiveFiles : public VarnholtTest {};

TEST_F(ArchiveFiles, EveryArchiveFileLivesInTheProgramFolder)
{
    // Each archive's path function is paired with the file name it must end in.
    const struct { QString (*file)(); const char* name; } archives[] = {
        {&PazientiFile, "Pazienti.qrv"},   {&FarmaciFile, "Farmaci.qrv"},     {&AnalisiFile, "Analisi.qrv"},
        {&FornitoriFile, "Fornitori.qrv"}, {&MagazzinoFile, "Magazzino.qrv"},
    };
    // The same functions are checked under two program folders in turn. Each call must use the
    // folder current at that moment, not the one set first.
    for (const QString& programFolder : {folder(), path(QStringLiteral("copia/"))}) {
        varnholt::SetProgramFolder(programFolder);
        for (const auto& a : archives)
            EXPECT_EQ(a.file(), programFolder + QLatin1String(a.name)) << a.name;
    }
}

} // namespace
