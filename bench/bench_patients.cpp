// Patient lookup (no filter, and the surname) and export over 1,000 and 10,000 full cards (about
// 46 and 460 MB of "Pazienti.qrv"). Every action as BenchSupport.h says.
#include "patients/PatientRecord.h"
#include "patients/TfrmExpPazienti.h"
#include "patients/TfrmTrovaPazienti.h"

#include "BenchSupport.h"

using namespace varnholt;
using namespace bench;

namespace {

// Twenty surnames picked by i % 20, so one card in twenty carries "Rossi", the target of the
// surname lookup.
const char* const kSurnames[] = {"Rossi", "Bianchi", "Esposito", "Romano", "Colombo", "Ricci", "Marino",
                                 "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa",
                                 "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana"};
const char* const kNames[] = {"Mario", "Anna", "Giuseppe", "Maria", "Luca", "Francesca", "Marco",
                              "Giulia", "Andrea", "Chiara", "Niccolò", "Lucrezia"};

// The seed differs per record and field (i + k), so the long texts vary across the archive.
QString filler(int room, int seed)
{
    return fillText(QStringLiteral("terapia controllo visita esame pulizia otturazione "), room, seed, 17);
}

void writeArchive(const QString& path, int count)
{
    const RecordLayout& layout = SchedaPazienteLayout();
    // Every field is filled with long text first; the fields set afterwards overwrite their share
    // of it.
    writeRecords(path, layout, count, [&](Record& r, int i) {
        // Long texts everywhere, so the record is as full as a well-kept card.
        for (int k = 0; k < layout.FieldCount(); ++k)
            r.Set(k, filler(layout.Field(k).room, i + k));
        // The index is appended with no space, e.g. i = 40 gives "Rossi40", so every surname is
        // distinct.
        r.Set(QStringLiteral("Cognome"), QString::fromUtf8(kSurnames[i % 20]) + QString::number(i));
        r.Set(QStringLiteral("Nome"), QString::fromUtf8(kNames[i % 12]));
        r.Set(QStringLiteral("CodFisc"), QStringLiteral("RSSMRA70A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + QLatin1Char('U'));
        // The number is zero-padded to seven digits, e.g. i = 42 gives "333 0000042".
        r.Set(QStringLiteral("Recapito"), QStringLiteral("333 %1").arg(i, 7, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("ProvNasc"), QStringLiteral("RM"));
        r.Set(QStringLiteral("ProvRes"), QStringLiteral("MI"));
    });
}

} // namespace

int main(int argc, char** argv)
{
    Program program(argc, argv);
    // Each size is written into its own subfolder, chosen before the archive path is taken.
    for (const int count : {1000, 10000}) {
        Program::UseFolder(program.Subfolder(QStringLiteral("patients-%1").arg(count)));
        const QString archive = PazientiFile();
        writeArchive(archive, count);
        PrintFile(archive, count);
        const std::string n = "." + std::to_string(count);
        // The export gets its limit of 1.3 times the floor only at 10,000 cards.
        std::vector<Action> t = {
            Search<TfrmTrovaPazienti>("patients.lookup.nofilter" + n, archive),
            Search<TfrmTrovaPazienti>("patients.lookup.surname" + n, archive, {{"txtCognome", "ross"}}),
            Export<TfrmExpPazienti>("patients.export" + n, archive, "Pazienti.xls", count >= 10000 ? 1.3 : 0),
        };
        // At 1,000 cards both lookups, but not the export, get an absolute limit of 1000 / 60 / 4,
        // about 4.17 ms.
        if (count == 1000)
            for (int i : {0, 1}) {
                t[size_t(i)].limit = 1000.0 / 60 / 4;   // a quarter of a frame
                t[size_t(i)].limitMs = true;
            }
        MeasureAll(t);
    }
    return 0;
}
