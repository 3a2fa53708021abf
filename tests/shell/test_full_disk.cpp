// Every whole file the program writes, on a disk that fills up while it is written: the old file
// stays byte for byte, no unfinished new file is left behind, the failure is reported the way its
// window reports it and no success message follows. The child process runs with a file size limit
// (writes past it fail with EFBIG), so no root and no small file system are needed.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <sys/stat.h>

#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "shell/Help.h"
#include "framework/Logo.h"
#include "shell/PasswordStore.h"
#include "framework/SpreadsheetExport.h"
#include "shell/TfrmCambiaPassword.h"
#include "framework/TfrmLogo.h"
#include "shell/TfrmPassword.h"
#include "patients/TfrmPrivacy.h"
#include "platform/Report.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "storage/WholeFile.h"
#include "Fixtures.h"
#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmAnalisi.h"
#include "appointments/AppointmentRecord.h"
#include "appointments/TfrmScadenzario.h"
#include "documents/DocumentRecord.h"
#include "drugs/DrugRecord.h"
#include "drugs/TfrmFarmaci.h"
#include "estimates/TfrmPreventivi.h"
#include "framework/CardWindow.h"
#include "framework/CardScheme.h"
#include "invoices/TfrmFatture.h"
#include "patients/PatientRecord.h"
#include "patients/TfrmPazienti.h"
#include "prescriptions/PrescriptionRecord.h"
#include "prescriptions/TfrmPrescrizioni.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/TfrmServizi.h"
#include "reports/ReportRecord.h"
#include "reports/TfrmReferti.h"
#include "storage/ProgramFolder.h"
#include "suppliers/SupplierRecord.h"
#include "suppliers/TfrmFornitori.h"

using namespace varnholt;

namespace {

// Bytes a file may reach in the child: less than any of the new files, more than nothing.
constexpr long long kLimit = 64;

const QString kExportFailure = QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                              "Accertarsi che il documento non sia già aperto.");
const QString kPasswordChangeError =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                   "Si consiglia di reinstallare il software.");

struct WriterCase {
    const char* name;
    const char* file;
    // Runs in the child: drives the window or calls the writer; returns false when the writer's
    // own result says the write failed (true where only the messages tell).
    std::function<bool()> act;
    bool resultFalse;          // the writer's result must be false
    QStringList messages;      // exactly these, in order (types are checked where they matter)
};

class FullDiskTest : public VarnholtTest {
public:
    QStringList leftovers() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral(".tmp"));
    }
    // Runs the case in the child and returns its report: the result, then each message.
    QStringList runLimited(const WriterCase& c)
    {
        const auto report = RunWithFileSizeLimit(kLimit, [&]() {
            const bool ok = c.act();
            QStringList out{ok ? QStringLiteral("true") : QStringLiteral("false")};
            for (const auto& m : dialogs.messages)
                out << m.text;
            return out.join(QChar(0x1F));
        });
        if (!report) {
            ADD_FAILURE() << c.name << ": the child did not finish";
            return {};
        }
        return report->split(QChar(0x1F));
    }
};

void setControl(QWidget* window, const QString& control, const QString& text)
{
    SetTextOf(Ctl<QWidget>(window, control), text);
}

QImage Filled(int w, int h, const QColor& color)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

} // namespace

TEST_F(FullDiskTest, EveryWholeFileWriterKeepsTheOldFileAndReportsTheFailure)
{
    const QString bigValue(2000, QLatin1Char('x'));
    const std::vector<WriterCase> cases = {
        {"settings", "Varnholt.ini",
         [&] {
             TSettings s;
             s.Write(QStringLiteral("Studio"), QStringLiteral("Intestazione"), bigValue);
             return s.Release();
         },
         true, {}},   // storage shows no box: its caller does
        {"settings, ini object", "Varnholt.ini",
         [&] {
             TIniFile ini(path(QStringLiteral("Varnholt.ini")));
             ini.WriteString(QStringLiteral("Studio"), QStringLiteral("Intestazione"), bigValue);
             return ini.UpdateFile();
         },
         true, {}},
        {"password change", "unins000.dll",
         [&] {
             EnsureWindows();
             frmCambiaPassword->show();
             Process();
             Ctl<QLineEdit>(frmCambiaPassword, QStringLiteral("txtPasswordOld"))->setText(QStringLiteral("contrassegnato"));
             Ctl<QLineEdit>(frmCambiaPassword, QStringLiteral("txtPasswordNew"))->setText(QStringLiteral("nuova"));
             Ctl<QLineEdit>(frmCambiaPassword, QStringLiteral("txtConferma"))->setText(QStringLiteral("nuova"));
             Click(Ctl<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK")));
             return !frmCambiaPassword->isVisible();   // the window stays open on a failure
         },
         true, {kPasswordChangeError}},
        {"logo", "Logo.bmp",
         [&] {
             dialogs.fileAnswers.push_back(path(QStringLiteral("blu.png")));
             TfrmLogo dlg;
             dialogs.modalHandlers.push_back([](QDialog* d) {
                 Click(Ctl<QPushButton>(d, QStringLiteral("btnSfoglia")));
                 Click(Ctl<QPushButton>(d, QStringLiteral("btnApplica")));
                 return 0;
             });
             dlg.ShowModalDialog();
             return SaveLogo(Filled(40, 30, Qt::red));
         },
         true, {}},
        {"user guide", "Guida.pdf",
         [&] { return WriteUserGuide(path(QStringLiteral("Guida.pdf"))); }, true, {}},
        {"report PDF", "Fattura.pdf",
         [&] {
             TReport r;
             r.Page(0)->AddText(QStringLiteral("txtProva"), 10, 10, 100, 10, QStringLiteral("Fattura n. 1"));
             return r.ExportPdf(path(QStringLiteral("Fattura.pdf")));
         },
         true, {}},
        {"RTF document", "Modulo_Privacy.rtf",
         [&] {
             TfrmPrivacy dlg;
             dialogs.modalHandlers.push_back([](QDialog* d) {
                 Click(Ctl<QPushButton>(d, QStringLiteral("btnRTF")));
                 return 0;
             });
             dlg.ShowModalDialog();
             return true;
         },
         false,
         {QStringLiteral("Questa procedura esporterà il modulo per il consenso al trattamento dei dati personali in "
                         "un documento in formato RTF.\r\n\r\nSi conferma la creazione del file?"),
          kExportFailure}},
        {"spreadsheet", "Prova.xls",
         [&] {
             TSpreadsheetExport job;
             job.fileName = QStringLiteral("Prova.xls");
             job.sheetName = QStringLiteral("Riepilogo Prova");
             job.columns = {{QStringLiteral("Descrizione"), 300, false}};
             job.rowCount = 3;
             job.cell = [](int r, int) { return QStringLiteral("riga %1").arg(r); };
             return RunSpreadsheetExport(job) != TExportOutcome::Failed;
         },
         true, {ExportQuestion(), ExportFailureText()}},
        {"whole file", "Dati.bin",
         [&] { return WriteWholeFile(path(QStringLiteral("Dati.bin")), QByteArray(100000, 'n')); },
         true, {}},
    };
    ASSERT_TRUE(Filled(40, 30, Qt::blue).save(path(QStringLiteral("blu.png")), "PNG"));   // the logo picked
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QString::fromLatin1(c.file);
        if (file == QLatin1String("unins000.dll"))
            ASSERT_TRUE(CreateStore(path(file), QStringLiteral("contrassegnato")));
        else
            writeFile(file, QByteArray("[Vecchio]\nContenuto=da non perdere ") + c.file + '\n');
        const QByteArray before = readFile(file);
        dialogs.clear();
        const QStringList report = runLimited(c);
        ASSERT_FALSE(report.isEmpty());
        if (c.resultFalse) {
            EXPECT_EQ(report[0], QStringLiteral("false"));
        }
        EXPECT_EQ(report.mid(1), c.messages);
        EXPECT_EQ(readFile(file), before);
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
    }
    // The same writers with room enough succeed (the limit, not the writers, made them fail).
    EXPECT_EQ(CheckPassword(QStringLiteral("contrassegnato")), StoreCheck::Match);
    EXPECT_TRUE(WriteWholeFile(path(QStringLiteral("Dati.bin")), QByteArray(100000, 'n')));
    EXPECT_EQ(readFile(QStringLiteral("Dati.bin")), QByteArray(100000, 'n'));
}

// Every record file, when a new card is saved into it and the disk fills up during the write: the
// file keeps its old bytes (no part of the record is left at its end) and the window reports the
// archive-access message in its own box, with no success message.
TEST_F(FullDiskTest, ANewCardThatDoesNotFitLeavesEveryRecordFileAsItWas)
{
    struct RecordFileCase {
        const char* file;
        const RecordLayout& (*layout)();
        const char* key;                                     // a field every stored record has
        std::function<std::unique_ptr<TCardWindow>()> open;  // the card on its file, as its menu opens it
        FieldList typed;                                     // what the save needs
        MsgType box;
    };
    // A register window on the year file of 2025, as its year window opens it.
    auto onYear = [](std::unique_ptr<TCardWindow> w, const char* file) {
        BuildOnFirstUse(w.get());
        setControl(w.get(), QStringLiteral("lblFile"), ProgramFolder() + QLatin1String(file));
        setControl(w.get(), QStringLiteral("lblAnno"), QStringLiteral("2025"));
        w->Show();
        return w;
    };
    auto shown = [](std::unique_ptr<TCardWindow> w) {
        w->Show();
        return w;
    };
    const FieldList medical = {{"txtStudioMedico", "Studio Bianchi"}, {"txtNumFatt", "7"},
                               {"txtData", "03/05/2025"},            {"txtTipologia", "Visita"},
                               {"txtPaziente", "Rossi Mario"},        {"txtCodFisc", "RSSMRA80A01H501U"}};
    const FieldList document = {{"txtCliente", "Rossi Mario"}, {"txtNumFatt", "7"}, {"txtData", "03/05/2025"}};
    const std::vector<RecordFileCase> cases = {
        {"Pazienti.qrv", &SchedaPazienteLayout, "Cognome", [&] { return shown(std::make_unique<TfrmPazienti>()); },
         {{"txtCognome", "Rossi"}}, MsgType::Error},
        {"Farmaci.qrv", &SchedaFarmacoLayout, "Farmaco", [&] { return shown(std::make_unique<TfrmFarmaci>()); },
         {{"txtFarmaco", "Aspirina"}}, MsgType::Error},
        {"Analisi.qrv", &SchedaAnalisiLayout, "Laboratorio", [&] { return shown(std::make_unique<TfrmAnalisi>()); },
         {{"txtLaboratorio", "Laboratorio Centrale"}, {"txtEsame", "Emocromo"}}, MsgType::Error},
        {"Fornitori.qrv", &SchedaFornitoreLayout, "Ditta", [&] { return shown(std::make_unique<TfrmFornitori>()); },
         {{"txtDitta", "Forniture Srl"}}, MsgType::Error},
        {"Magazzino.qrv", &SchedaArticoloLayout, "Descrizione", [&] { return shown(std::make_unique<TfrmServizi>()); },
         {{"txtDescrizione", "Visita"}, {"txtPrezzo", "50,00"}}, MsgType::Warning},
        {"2025.sca", &SchedaAppuntamentoLayout, "Conducente",
         [&] {
             auto w = std::make_unique<TfrmScadenzario>();
             w->Show();
             setControl(w.get(), QStringLiteral("txtAnno"), QStringLiteral("2025"));
             w->btnApriClick();
             return std::unique_ptr<TCardWindow>(std::move(w));
         },
         {{"txtConducente", "Rossi Mario"}, {"txtGiorno", "15"}, {"txtMese", "Marzo"}, {"txtOreApp", "09"},
          {"txtMinutiApp", "30"}, {"txtAvviso", "1"}, {"txtManutenzione", "Visita"}, {"txtContatto", "Dott. Neri"}},
         MsgType::Error},
        {"2025.ref", &SchedaRefertoLayout, "Paziente",
         [&] { return onYear(std::make_unique<TfrmReferti>(), "2025.ref"); }, medical, MsgType::Plain},
        {"2025.med", &SchedaPrescrizioneLayout, "Paziente",
         [&] { return onYear(std::make_unique<TfrmPrescrizioni>(), "2025.med"); }, medical, MsgType::Error},
        {"2025.pre", &documents::SchedaDocumentoLayout, "Cliente",
         [&] { return onYear(std::make_unique<TfrmPreventivi>(), "2025.pre"); }, document, MsgType::Warning},
        {"2025.fat", &documents::SchedaDocumentoLayout, "Cliente",
         [&] { return onYear(std::make_unique<TfrmFatture>(), "2025.fat"); }, document, MsgType::Warning},
    };
    for (const RecordFileCase& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromLatin1(c.file);
        const RecordLayout& layout = c.layout();
        const QByteArray before = RecordOf(layout, {{QLatin1String(c.key), QStringLiteral("Esistente uno")}}) +
                                  RecordOf(layout, {{QLatin1String(c.key), QStringLiteral("Esistente due")}});
        writeFile(file, before);
        dialogs.clear();
        // Room for half a record more: the write starts and fails part way.
        const auto report = RunWithFileSizeLimit(before.size() + layout.Size() / 2, [&]() {
            std::unique_ptr<TCardWindow> w = c.open();
            Process();
            dialogs.clear();
            for (const auto& [name, value] : c.typed)
                setControl(w.get(), name, value);
            Click(Ctl<QWidget>(w.get(), QStringLiteral("cmdSalva")));
            QStringList out;
            for (const auto& m : dialogs.messages)
                out << QString::number(int(m.type)) + QLatin1Char(':') + m.text;
            out << QStringLiteral("lblPosizione:") + Ctl<QLabel>(w.get(), QStringLiteral("lblPosizione"))->text();
            return out.join(QChar(0x1F));
        });
        ASSERT_TRUE(report.has_value()) << "the child did not finish";
        EXPECT_EQ(report->split(QChar(0x1F)),
                  QStringList({QString::number(int(c.box)) + QLatin1Char(':') + ArchiveAccessMessage(),
                               QStringLiteral("lblPosizione:")}));
        EXPECT_EQ(readFile(file), before);
    }
}

// The checked writer on its own: refusals that leave the target as it was.
TEST_F(FullDiskTest, TheWholeFileWriterRefusesTargetsItMustNotReplace)
{
    // A folder, and a FIFO (opening it would wait for a reader): refused, nothing created.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Cartella.ini")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("Coda.ini"))).constData(), 0600), 0);
    for (const char* name : {"Cartella.ini", "Coda.ini", "manca/Nuovo.ini"}) {
        QString error;
        EXPECT_FALSE(WriteWholeFile(path(QString::fromLatin1(name)), "x", &error)) << name;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Cartella.ini"))).isDir());
    // A cancelled or abandoned writer leaves the old file and no new one.
    writeFile(QStringLiteral("Vecchio.ini"), "vecchio");
    {
        TWholeFile f(path(QStringLiteral("Vecchio.ini")));
        ASSERT_TRUE(f.Open());
        ASSERT_TRUE(f.Write(QByteArray("nuovo")));
    }
    EXPECT_EQ(readFile(QStringLiteral("Vecchio.ini")), "vecchio");
    EXPECT_TRUE(leftovers().isEmpty());
    // A committed one replaces it whole and keeps its permissions.
    QFile::setPermissions(path(QStringLiteral("Vecchio.ini")), QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(WriteWholeFile(path(QStringLiteral("Vecchio.ini")), "nuovo"));
    EXPECT_EQ(readFile(QStringLiteral("Vecchio.ini")), "nuovo");
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("Vecchio.ini"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}
