// Invoice search, list of invoices subject to VAT and export against a year file of 20,000
// invoices (about 98 MB). Prints each list over a plain sequential read of the year file, and
// the export as BenchExport.h says. Times are the best of five runs with the file in the page cache.
//
// Usage: bench_invoices [records]   (default 20000)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/Heap.h"
#include "documents/DocumentLists.h"
#include "documents/DocumentRecord.h"
#include "framework/ExportWindow.h"
#include "framework/ListWindow.h"
#include "storage/ProgramFolder.h"

using namespace varnholt;

using namespace varnholt::documents;

#include "BenchExport.h"


namespace {
using namespace bench;

const char* const kCustomers[] = {"Rossi Mario", "Bianchi Anna", "Esposito Giuseppe", "Romano Maria", "Colombo Luca",
                                  "Ricci Francesca", "Marino Marco", "Greco Giulia", "Bruno Andrea", "Gallo Chiara",
                                  "Conti Niccolò", "De Luca Lucrezia"};
const char* const kItems[] = {"Visita specialistica", "Ecografia addome completo", "Controllo periodico",
                              "Seduta di fisioterapia", "Elettrocardiogramma", "Certificato medico"};

void writeYearFile(const QString& path, int count)
{
    const RecordLayout& layout = SchedaDocumentoLayout();
    writeRecords(path, layout, count, [&](Record& r, int i) {
        r.Set(QStringLiteral("NumFatt"), QString::number(i + 1));
        r.Set(QStringLiteral("Data"), QStringLiteral("%1/%2/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("Ditta"), QStringLiteral("Studio Medico Associato Varnholt"));
        r.Set(QStringLiteral("ViaDitta"), QStringLiteral("Via Giuseppe Garibaldi 120"));
        r.Set(QStringLiteral("CittaDitta"), QStringLiteral("Milano"));
        r.Set(QStringLiteral("IvaDitta"), QStringLiteral("01234567890"));
        r.Set(QStringLiteral("CodFiscDitta"), QStringLiteral("01234567890"));
        r.Set(QStringLiteral("Cliente"), QString::fromUtf8(kCustomers[i % 12]) + QLatin1Char(' ') + QString::number(i));
        r.Set(QStringLiteral("ViaCliente"), QStringLiteral("Corso Italia %1").arg(i % 300));
        r.Set(QStringLiteral("CapCliente"), QStringLiteral("20100"));
        r.Set(QStringLiteral("CittaCliente"), i % 3 ? QStringLiteral("Milano") : QStringLiteral("Monza"));
        r.Set(QStringLiteral("ProvCliente"), QStringLiteral("MI"));
        r.Set(QStringLiteral("CodFiscCliente"), QStringLiteral("RSSMRA70A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + QLatin1Char('U'));
        r.Set(QStringLiteral("Riferimenti"), QStringLiteral("Ciclo di terapie n. %1").arg(i % 40));
        r.Set(QStringLiteral("Pagamento"), QStringLiteral("Bonifico bancario a 30 giorni"));
        r.Set(QStringLiteral("Banca"), QStringLiteral("Banca Popolare"));
        r.Set(QStringLiteral("Iban"), QStringLiteral("IT60X0542811101000000123456"));
        r.Set(QStringLiteral("Note"), QStringLiteral("Pagamento ricevuto"));
        const int lines = 1 + i % 8;
        for (int line = 1; line <= kLines; ++line) {
            const bool used = line <= lines;
            r.Set(LineField("Quant", line), used ? QStringLiteral("1") : QString());
            r.Set(LineField("Desc", line), used ? QString::fromUtf8(kItems[(i + line) % 6]) : QString());
            r.Set(LineField("Prezzo", line), used ? QStringLiteral("80,00") : QString());
            r.Set(LineField("Importo", line), used ? QStringLiteral("80,00") : QString());
            r.Set(LineField("Es", line), QStringLiteral("No"));
        }
        r.Set(QStringLiteral("TotImponibile"), QStringLiteral("%1,00").arg(80 * lines));
        r.Set(QStringLiteral("PercIva"), QStringLiteral("22"));
        r.Set(QStringLiteral("TotFattura"), QStringLiteral("%1,00").arg(80 * lines));
        r.Set(QStringLiteral("Saldata"), i % 4 ? QStringLiteral("Sì") : QStringLiteral("No"));
    });
}

} // namespace

int main(int argc, char** argv)
{
    varnholt::KeepFreedMemory(); // as the program does first
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 20000;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    const QString file = dir.path() + QStringLiteral("/2026.fat");
    std::printf("writing %d invoices...\n", count);
    writeYearFile(file, count);
    const qint64 size = QFile(file).size();
    std::printf("year file: %.1f MB (%d bytes an invoice)\n", size / 1e6, kRecordSize);
    plainRead(file, 1 << 20); // into the page cache
    const int runs = 5;
    const double readMs = bestOf(runs, [&] { plainRead(file, kRecordSize); });

    TListDef search = DocumentSearchDef(InvoiceListKind());
    QStringList none(int(search.filters.size())), two(int(search.filters.size()));
    two[2] = QStringLiteral("rossi");
    two[4] = QStringLiteral("monza");
    size_t listedAll = 0, listedTwo = 0, listedVat = 0;
    const double searchAllMs = bestOf(runs, [&] { listedAll = ScanList(search, file, none).size(); });
    const double searchTwoMs = bestOf(runs, [&] { listedTwo = ScanList(search, file, two).size(); });
    const TListDef vat = DocumentVatListDef(InvoiceListKind());
    const double vatMs = bestOf(runs, [&] { listedVat = ScanList(vat, file, QStringList()).size(); });

    TExportDef exportDef = DocumentExportDef(InvoiceListKind());
    exportDef.path = [file] { return file; };
    std::printf("plain sequential read:                 %8.1f ms\n", readMs);
    std::printf("search, no filter (%zu listed):     %8.1f ms   ratio %.2f to the read (limit 1.30)\n", listedAll,
                searchAllMs, searchAllMs / readMs);
    std::printf("search, 2 filters (%zu listed):       %8.1f ms   ratio %.2f to the read (limit 1.30)\n", listedTwo,
                searchTwoMs, searchTwoMs / readMs);
    std::printf("subject to VAT (%zu listed):         %8.1f ms   ratio %.2f to the read (limit 1.30)\n", listedVat,
                vatMs, vatMs / readMs);
    printExport("export of the year", measureExport(exportDef, file, kRecordSize, dir.path(), runs));
    return 0;
}
