// A document number is never given twice: invoices, estimates, medical reports and prescriptions
// saved into one year file by two windows or two processes, or with a number typed by hand; a
// number of digits is one number whatever its leading zeros or the register's year after it.
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <memory>

#include "Fixtures.h"
#include "TestSupport.h"
#include "documents/DocumentRecord.h"
#include "estimates/TfrmPreventivi.h"
#include "framework/CardScheme.h"
#include "framework/CardWindow.h"
#include "invoices/TfrmFatture.h"
#include "prescriptions/PrescriptionRecord.h"
#include "prescriptions/TfrmPrescrizioni.h"
#include "reports/ReportRecord.h"
#include "reports/TfrmReferti.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

QString taken(const QString& number)
{
    return QStringLiteral("Attenzione: il numero «") + number +
           QStringLiteral("» è già stato assegnato a un'altra scheda di questo archivio. È stato proposto il numero "
                          "successivo: premere di nuovo Salva per archiviare la scheda.");
}

// One register: its window, year-file extension, record layout and what a save needs besides the
// number and the date that "Nuovo" fills.
struct Register {
    const char* name;
    const char* extension;
    const RecordLayout& (*layout)();
    std::function<std::unique_ptr<TCardWindow>()> make;
    FieldList fields;
};

const Register kInvoices{"fatture", ".fat", &documents::SchedaDocumentoLayout,
                         [] { return std::make_unique<TfrmFatture>(); }, {{"txtCliente", "Rossi Mario"}}};
const Register kEstimates{"preventivi", ".pre", &documents::SchedaDocumentoLayout,
                          [] { return std::make_unique<TfrmPreventivi>(); }, {{"txtCliente", "Rossi Mario"}}};
const FieldList kMedical = {{"txtStudioMedico", "Studio Bianchi"}, {"txtTipologia", "Visita"},
                            {"txtPaziente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA80A01H501U"}};
const Register kReports{"referti", ".ref", &SchedaRefertoLayout, [] { return std::make_unique<TfrmReferti>(); },
                        kMedical};
const Register kPrescriptions{"prescrizioni", ".med", &SchedaPrescrizioneLayout,
                              [] { return std::make_unique<TfrmPrescrizioni>(); }, kMedical};

class DocumentNumbers : public VarnholtTest {
protected:
    QString yearFile(const Register& r) const { return QStringLiteral("2026") + QLatin1String(r.extension); }
    // The register's window on the year file of 2026, as its year window opens it.
    std::unique_ptr<TCardWindow> open(const Register& r)
    {
        std::unique_ptr<TCardWindow> w = r.make();
        BuildOnFirstUse(w.get());
        Ctl<QLabel>(w.get(), QStringLiteral("lblFile"))->setText(path(yearFile(r)));
        Ctl<QLabel>(w.get(), QStringLiteral("lblAnno"))->setText(QStringLiteral("2026"));
        w->Show();
        Process();
        return w;
    }
    // The register's numbering section and its year file of 2026 holding documents of numbers;
    // returns the year file's bytes.
    QByteArray storeYear(const Register& r, const char* settings, const std::vector<const char*>& numbers)
    {
        const QByteArray name(r.name);
        writeFile(QStringLiteral("Varnholt.ini"),
                  "[Numerazione " + name.left(1).toUpper() + name.mid(1) + "]\n" + settings + "\n");
        QByteArray year;
        for (const char* n : numbers)
            year += RecordOf(r.layout(), {{"NumFatt", QString::fromUtf8(n)}, {"Data", "02/01/2026"}});
        writeFile(yearFile(r), year);
        return year;
    }
    static QLineEdit* number(TCardWindow* w) { return Ctl<QLineEdit>(w, QStringLiteral("txtNumFatt")); }
    static QString position(TCardWindow* w) { return Ctl<QLabel>(w, QStringLiteral("lblPosizione"))->text(); }
    static void fill(TCardWindow* w, const FieldList& fields)
    {
        for (const auto& [name, value] : fields)
            SetTextOf(Ctl<QWidget>(w, name), value);
    }
    void click(TCardWindow* w, const char* button)
    {
        dialogs.clear();
        Click(Ctl<QWidget>(w, QLatin1String(button)));
    }
    void expectOnly(MsgType type, const QString& text)
    {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].type, type);
        EXPECT_EQ(dialogs.messages[0].text, text);
    }
};

} // namespace

// Workstation A proposes "3", B proposes "3" and saves it, then A saves: A is refused and offered
// the next number, which its second "Salva" stores.
TEST_F(DocumentNumbers, TwoInvoiceWindowsOnOneYearFileNeverStoreOneNumberTwice)
{
    const RecordLayout& layout = documents::SchedaDocumentoLayout();
    writeFile(QStringLiteral("2026.fat"), RecordOf(layout, {{"NumFatt", "1"}, {"Cliente", "Primo"}}) +
                                              RecordOf(layout, {{"NumFatt", "2"}, {"Cliente", "Secondo"}}));
    auto a = open(kInvoices);
    auto b = open(kInvoices);
    click(a.get(), "cmdNuovo");
    EXPECT_EQ(number(a.get())->text(), QStringLiteral("3"));
    click(b.get(), "cmdNuovo");
    EXPECT_EQ(number(b.get())->text(), QStringLiteral("3"));
    fill(b.get(), {{"txtCliente", "Bianchi"}});
    click(b.get(), "cmdSalva");
    expectOnly(MsgType::Information, kInserted);
    const QByteArray afterB = readFile(QStringLiteral("2026.fat"));
    ASSERT_EQ(afterB.size(), 3 * layout.Size());

    fill(a.get(), {{"txtCliente", "Verdi"}});
    click(a.get(), "cmdSalva");
    expectOnly(MsgType::Warning, taken(QStringLiteral("3")));
    EXPECT_EQ(number(a.get())->text(), QStringLiteral("4"));
    EXPECT_EQ(a->focusWidget(), number(a.get()));
    EXPECT_EQ(position(a.get()), QString());
    EXPECT_EQ(readFile(QStringLiteral("2026.fat")), afterB);

    click(a.get(), "cmdSalva");
    expectOnly(MsgType::Information, kInserted);
    EXPECT_EQ(position(a.get()), QStringLiteral("4"));
    const QByteArray after = readFile(QStringLiteral("2026.fat"));
    ASSERT_EQ(after.size(), 4 * layout.Size());
    EXPECT_EQ(after.left(afterB.size()), afterB);
    EXPECT_EQ(FieldOf(layout, after, 3, QStringLiteral("Cliente")), QStringLiteral("Bianchi"));
    EXPECT_EQ(FieldOf(layout, after, 4, QStringLiteral("NumFatt")), QStringLiteral("4"));
    EXPECT_EQ(FieldOf(layout, after, 4, QStringLiteral("Cliente")), QStringLiteral("Verdi"));
}

// Every register refuses a number its year file holds (typed by hand, or proposed and taken), offers
// the next free one and stores it at the second "Salva"; a stored card's rewrite keeps its number.
TEST_F(DocumentNumbers, EveryRegisterRefusesANumberItsYearFileHoldsAndOffersTheNextFreeOne)
{
    struct Case {
        const Register& reg;
        const char* settings;             // the register's numbering section
        std::vector<const char*> stored;  // numbers already in the year file
        const char* proposed;             // by "Nuovo"
        const char* typed;                // over the proposal (nullptr: kept)
        const char* refused;              // named by the warning (nullptr: stored at once)
        const char* next;                 // proposed instead, then stored
    };
    const Case cases[] = {
        {kInvoices, "", {"1", "2"}, "3", "  2 ", "2", "3"},
        {kInvoices, "", {"1", "2"}, "3", "12", nullptr, "12"},
        {kEstimates, "Indicazione Anno Solare=Sì", {"1/2026", "2/2026"}, "3/2026", "2", "2", "3/2026"},
        {kEstimates, "", {"1", "2/2026"}, "3", "2", "2", "3"},
        {kReports, "", {"1", "3"}, "3", nullptr, "3", "4"},
        {kReports, "Inizio=10", {"10", "11", "13"}, "13", "11", "11", "14"},
        {kPrescriptions, "Indicazione Anno Solare=Sì", {"1", "2/2026"}, "3/2026", "1/2026", "1/2026", "3/2026"},
        {kPrescriptions, "", {" 1 ", "2"}, "3", "1", "1", "3"},
        // Numbers of digits by value, with or without the register's year; other texts as typed.
        {kInvoices, "", {"1", "3"}, "3", "03", "03", "4"},
        {kEstimates, "Indicazione Anno Solare=Sì", {"1/2026", "3/2026"}, "3/2026", "003", "003", "4/2026"},
        {kPrescriptions, "", {"7"}, "2", "07/2026", "07/2026", "2"},
        {kReports, "", {"8", "2"}, "3", "8bis", nullptr, "8bis"},
        {kInvoices, "", {"8bis", "2"}, "3", "8", nullptr, "8"},
        {kEstimates, "", {"1", "7/2025"}, "3", "7", nullptr, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, stored %2, typed %3")
                         .arg(QLatin1String(c.reg.name), QString::number(c.stored.size()),
                              QString::fromUtf8(c.typed ? c.typed : "-"))
                         .toStdString());
        const RecordLayout& layout = c.reg.layout();
        const QByteArray year = storeYear(c.reg, c.settings, c.stored);
        auto w = open(c.reg);
        click(w.get(), "cmdNuovo");
        EXPECT_EQ(number(w.get())->text(), QString::fromUtf8(c.proposed));
        if (c.typed)
            number(w.get())->setText(QString::fromUtf8(c.typed));
        fill(w.get(), c.reg.fields);

        click(w.get(), "cmdSalva");
        if (c.refused) {
            expectOnly(MsgType::Warning, taken(QString::fromUtf8(c.refused)));
            EXPECT_EQ(number(w.get())->text(), QString::fromUtf8(c.next));
            EXPECT_EQ(w->focusWidget(), number(w.get()));
            EXPECT_EQ(position(w.get()), QString());
            EXPECT_EQ(readFile(yearFile(c.reg)), year) << "the refused save wrote nothing";
            click(w.get(), "cmdSalva");
        }
        expectOnly(MsgType::Information, kInserted);
        const int count = int(c.stored.size()) + 1;
        EXPECT_EQ(position(w.get()), QString::number(count));
        const QByteArray after = readFile(yearFile(c.reg));
        ASSERT_EQ(after.size(), count * layout.Size());
        EXPECT_EQ(after.left(year.size()), year);
        EXPECT_EQ(Trim(FieldOf(layout, after, count, QStringLiteral("NumFatt"))), QString::fromUtf8(c.next));

        // The stored card saved again is a rewrite of its own record, number and all.
        click(w.get(), "cmdSalva");
        expectOnly(MsgType::Information, kUpdated);
        EXPECT_EQ(readFile(yearFile(c.reg)), after);
    }
}

// A stored document given a number another record of its year file holds is refused under the
// rewrite's lock, the number left as typed; its own number, however written, or a free one is
// saved. A number stored by another workstation after the card was loaded counts as well.
TEST_F(DocumentNumbers, AStoredDocumentIsNeverRenumberedOntoANumberAnotherOneHolds)
{
    const QString refusedText = QStringLiteral("Attenzione: il numero «%1» è già stato assegnato a un'altra scheda di "
                                               "questo archivio. Indicare un altro numero e ripetere il salvataggio.");
    struct Case {
        const Register& reg;
        const char* settings;
        std::vector<const char*> stored;  // the year file; the first record is loaded
        const char* typed;                // over the loaded number
        const char* refused;              // nullptr: saved
    };
    const Case cases[] = {
        {kInvoices, "", {"1", "2"}, "02", "02"},
        {kInvoices, "", {"1", "2"}, " 2 ", "2"},
        {kInvoices, "", {"1", "2"}, "2/2026", "2/2026"},
        {kInvoices, "", {"1", "2"}, "01", nullptr},
        {kInvoices, "", {"1", "2"}, "1/2026", nullptr},
        {kInvoices, "", {"1", "2"}, "3", nullptr},
        {kInvoices, "", {"13/2026", "12/2026"}, "12", "12"},
        {kEstimates, "Indicazione Anno Solare=Sì", {"1/2026", "2/2026"}, "2", "2"},
        {kEstimates, "Indicazione Anno Solare=Sì", {"1/2026", "2/2026"}, "001", nullptr},
        {kEstimates, "", {"1", "2/2025"}, "2", nullptr},
        {kReports, "", {"1", "2", "3"}, "3", "3"},
        {kReports, "", {"1", "2", "3"}, "1", nullptr},
        {kReports, "", {"1", "2bis"}, "2bis", "2bis"},
        {kPrescriptions, "", {"1", "2"}, "2/2026", "2/2026"},
        {kPrescriptions, "Indicazione Anno Solare=Sì", {"1/2026", "2/2026"}, "1", nullptr},
        // An old file that holds one number twice: the card keeps the number it has.
        {kPrescriptions, "", {"4", "4"}, "4", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, stored %2 and %3, typed %4")
                         .arg(QLatin1String(c.reg.name), QString::fromUtf8(c.stored[0]),
                              QString::fromUtf8(c.stored[1]), QString::fromUtf8(c.typed))
                         .toStdString());
        const RecordLayout& layout = c.reg.layout();
        const QByteArray year = storeYear(c.reg, c.settings, c.stored);
        auto w = open(c.reg);
        click(w.get(), "cmdPrimo");
        ASSERT_EQ(position(w.get()), QStringLiteral("1"));
        number(w.get())->setText(QString::fromUtf8(c.typed));
        fill(w.get(), c.reg.fields);
        click(w.get(), "cmdSalva");
        if (c.refused) {
            expectOnly(MsgType::Warning, refusedText.arg(QString::fromUtf8(c.refused)));
            EXPECT_EQ(number(w.get())->text(), QString::fromUtf8(c.typed)) << "no other number is proposed";
            EXPECT_EQ(w->focusWidget(), number(w.get()));
            EXPECT_EQ(position(w.get()), QStringLiteral("1"));
            EXPECT_EQ(readFile(yearFile(c.reg)), year) << "the refused save wrote nothing";
            // Pressed again, the same answer.
            click(w.get(), "cmdSalva");
            expectOnly(MsgType::Warning, refusedText.arg(QString::fromUtf8(c.refused)));
            EXPECT_EQ(readFile(yearFile(c.reg)), year);
        } else {
            expectOnly(MsgType::Information, kUpdated);
            const QByteArray after = readFile(yearFile(c.reg));
            ASSERT_EQ(after.size(), year.size());
            EXPECT_EQ(FieldOf(layout, after, 1, QStringLiteral("NumFatt")), QString::fromUtf8(c.typed));
            EXPECT_EQ(after.mid(layout.Size()), year.mid(layout.Size())) << "the other records untouched";
        }
    }

    // Workstation A loads invoice 1; B then stores invoice 3; A's renumbering onto 3 is refused, on
    // to 4 saved.
    for (const Register* reg : {&kInvoices, &kEstimates, &kReports, &kPrescriptions}) {
        SCOPED_TRACE(reg->name);
        const RecordLayout& layout = reg->layout();
        storeYear(*reg, "", {"1", "2"});
        auto a = open(*reg);
        auto b = open(*reg);
        click(a.get(), "cmdPrimo");
        click(b.get(), "cmdNuovo");
        ASSERT_EQ(number(b.get())->text(), QStringLiteral("3"));
        fill(b.get(), reg->fields);
        click(b.get(), "cmdSalva");
        expectOnly(MsgType::Information, kInserted);
        const QByteArray afterB = readFile(yearFile(*reg));
        number(a.get())->setText(QStringLiteral("3"));
        fill(a.get(), reg->fields);
        click(a.get(), "cmdSalva");
        expectOnly(MsgType::Warning, refusedText.arg(QStringLiteral("3")));
        EXPECT_EQ(readFile(yearFile(*reg)), afterB);
        number(a.get())->setText(QStringLiteral("4"));
        click(a.get(), "cmdSalva");
        expectOnly(MsgType::Information, kUpdated);
        const QByteArray after = readFile(yearFile(*reg));
        ASSERT_EQ(after.size(), 3 * layout.Size());
        EXPECT_EQ(FieldOf(layout, after, 1, QStringLiteral("NumFatt")), QStringLiteral("4"));
        EXPECT_EQ(after.mid(layout.Size()), afterB.mid(layout.Size()));
    }
}

// Two processes, each a workstation saving invoices through its invoice window into the same year
// file, "Salva" pressed again whenever a number was taken meanwhile: every invoice is stored, none
// is lost, and the numbers are 1 to 2,000 with none twice.
TEST_F(DocumentNumbers, TwoWorkstationsSavingAThousandInvoicesEachStoreEachUnderANumberOfItsOwn)
{
    constexpr int kEach = 1000;
    const QStringList prefixes = {QStringLiteral("A"), QStringLiteral("B")};
    // The register of the year the workstations live in: "Nuovo" dates each invoice today.
    const QString year = QString::number(QDate::currentDate().year());
    std::vector<std::unique_ptr<QProcess>> savers;
    for (const QString& prefix : prefixes) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QStringLiteral(VARNHOLT_INVOICE_SAVER),
                 {folder(), year, QString::number(kEach), prefix});
        savers.push_back(std::move(p));
    }
    int saves = 0, refused = 0;
    for (size_t i = 0; i < savers.size(); ++i) {
        QProcess& p = *savers[i];
        ASSERT_TRUE(p.waitForFinished(240000)) << "saver " << i << " did not finish";
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("saves=(\\d+) stored=(\\d+) refused=(\\d+)")).match(out);
        ASSERT_TRUE(m.hasMatch()) << out.toStdString();
        EXPECT_EQ(m.captured(2).toInt(), kEach);
        saves += m.captured(1).toInt();
        refused += m.captured(3).toInt();
    }

    const RecordLayout& layout = documents::SchedaDocumentoLayout();
    const QByteArray file = readFile(year + QStringLiteral(".fat"));
    ASSERT_EQ(file.size(), qint64(2 * kEach) * layout.Size());
    QSet<QString> customers, numbers;
    int duplicates = 0;
    for (int n = 1; n <= 2 * kEach; ++n) {
        customers.insert(FieldOf(layout, file, n, QStringLiteral("Cliente")));
        const QString number = FieldOf(layout, file, n, QStringLiteral("NumFatt"));
        if (numbers.contains(number))
            ++duplicates;
        numbers.insert(number);
    }
    QSet<QString> expectedCustomers, expectedNumbers;
    for (int i = 0; i < kEach; ++i)
        for (const QString& prefix : prefixes)
            expectedCustomers.insert(QStringLiteral("%1-%2").arg(prefix).arg(i));
    for (int n = 1; n <= 2 * kEach; ++n)
        expectedNumbers.insert(QString::number(n));
    const int lost = int((expectedCustomers - customers).size());
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(duplicates, 0);
    EXPECT_EQ(customers, expectedCustomers);
    EXPECT_EQ(numbers, expectedNumbers);
    RecordProperty("saves", saves);
    RecordProperty("refused", refused);
    std::printf("saves %d (refused %d), stored %d, lost %d, duplicate numbers %d\n", saves, refused,
                int(file.size() / layout.Size()), lost, duplicates);
}
