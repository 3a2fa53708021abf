// Prescription search (the patient; number and patient) and export over a year of 50,000
// prescriptions (about 295 MB). Every action as BenchSupport.h says.
//
// Usage: bench_prescriptions [records]   (default 50000)
#include "prescriptions/PrescriptionRecord.h"
#include "prescriptions/TfrmExpPrescrizioni.h"
#include "prescriptions/TfrmTrovaPrescrizioni.h"

#include "BenchSupport.h"

using namespace varnholt;
using namespace bench;

namespace {

// Twelve patients picked by i % 12, each with the index appended so no two names are equal; "Rossi
// Mario" falls on i = 0, 12, 24…
const char* const kPatients[] = {"Rossi Mario", "Bianchi Anna", "Esposito Giuseppe", "Romano Maria", "Colombo Luca",
                                 "Ricci Francesca", "Marino Marco", "Greco Giulia", "Bruno Andrea", "Gallo Chiara",
                                 "Conti Niccolò", "De Luca Lucrezia"};
// Six items, picked per row by (i + row) % 6, so neighbouring rows differ.
const char* const kItems[] = {"Amoxicillina 1 g compresse", "Emocromo completo con formula", "Tachipirina 500 mg",
                              "Ecografia addome completo", "Glicemia", "Visita cardiologica con ECG"};

QString filler(int room, int seed)
{
    return fillText(QStringLiteral("prescrizione controllo visita esame terapia ciclo "), room, seed, 17);
}

void writeYearFile(const QString& path, int count)
{
    const RecordLayout& layout = SchedaPrescrizioneLayout();
    writeRecords(path, layout, count, [&](Record& r, int i) {
        // Every field is filled with text first; the fields set afterwards overwrite their share
        // of it.
        for (int k = 0; k < layout.FieldCount(); ++k)
            r.Set(k, filler(layout.Field(k).room, i + k));
        // Numbers start at 1, e.g. i = 0 gives "1/2026".
        r.Set(QStringLiteral("NumFatt"), QStringLiteral("%1/2026").arg(i + 1));
        // Day 1–28 from i % 28 and month 1–12 from i % 12, zero-padded; e.g. i = 30 gives
        // "03/07/2026".
        r.Set(QStringLiteral("Data"), QStringLiteral("%1/%2/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("Paziente"), QString::fromUtf8(kPatients[i % 12]) + QLatin1Char(' ') + QString::number(i));
        r.Set(QStringLiteral("CodFisc"), QStringLiteral("RSSMRA70A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + QLatin1Char('U'));
        r.Set(QStringLiteral("Recapito"), QStringLiteral("333 %1").arg(i, 7, 10, QLatin1Char('0')));
        // Every prescription row up to PrescrizioniRows is filled, so each record is as full as
        // its layout allows.
        for (int row = 1; row <= PrescrizioniRows; ++row)
            r.Set(RowField(QStringLiteral("Presc"), row), QString::fromUtf8(kItems[(i + row) % 6]));
    });
}

} // namespace

int main(int argc, char** argv)
{
    Program program(argc, argv);
    // Text that is not a number gives 0 from atoi, which std::max raises to 1; with no argument
    // 50,000 prescriptions are written.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50000;
    // The file name carries the same year as the dates written and the register opened below.
    const QString file = program.Folder() + QStringLiteral("/2026.med");
    writeYearFile(file, count);
    PrintFile(file, count);
    OpenRegister("frmPrescrizioni", file, QStringLiteral("2026"));
    const std::string n = "." + std::to_string(count);
    // The export gets its limit of 1.3 times the floor only from 10,000 prescriptions up.
    MeasureAll({
        Search<TfrmTrovaPrescrizioni>("prescriptions.search.patient" + n, file, {{"txtPaziente", "rossi"}}),
        Search<TfrmTrovaPrescrizioni>("prescriptions.search.number-patient" + n, file,
                                      {{"txtNumFatt", "1"}, {"txtPaziente", "mar"}}),
        Export<TfrmExpPrescrizioni>("prescriptions.export" + n, file, "Archivio_Prescrizioni.xls",
                                    count >= 10000 ? 1.3 : 0),
    });
    return 0;
}
