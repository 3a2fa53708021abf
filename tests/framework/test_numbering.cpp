// Document numbering: the number "Nuovo" proposes in every register, and the numbering dialog.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "TestSupport.h"
#include "framework/Numbering.h"
#include "framework/TfrmNumerazione.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"

using namespace varnholt;

namespace {

// Twelve records, for example, are 84 bytes here, and the proposed number is then 13.
constexpr int kRecord = 7; // any record size: the rule only counts records

// A stand-in register window: the hidden labels and the two fields the rule fills.
struct Register {
    // The register's widget owns every label and field created by add and edit through Qt
    // parenting, so they are deleted with it.
    std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
    QLabel* add(const char* name, const QString& text = QString())
    {
        auto* l = new QLabel(text, w.get());
        l->setObjectName(QLatin1String(name));
        return l;
    }
    QLineEdit* edit(const char* name, const QString& text)
    {
        auto* e = new QLineEdit(text, w.get());
        e->setObjectName(QLatin1String(name));
        return e;
    }
    // Members are initialised in declaration order, so w must stay declared first: these
    // initialisers call w.get() through add and edit.
    QLabel* file = add("lblFile");
    QLabel* anno = add("lblAnno");
    // The two labels start from values no settings produce. A test can then see that the rule
    // overwrote them with its section's settings.
    QLabel* inizio = add("lblInizio", QStringLiteral("1"));
    QLabel* solare = add("lblSolare", QStringLiteral("ANNO"));
    // The three fields start non-empty, so the test can see whether the new-card step cleared
    // them.
    QLineEdit* num = edit("txtNumFatt", QStringLiteral("vecchio"));
    QLineEdit* data = edit("txtData", QStringLiteral("01/01/2000"));
    QLineEdit* other = edit("txtPaziente", QStringLiteral("Rossi Mario"));
};

} // namespace

class Numbering : public VarnholtTest {
protected:
    void settings(const QByteArray& ini) { writeFile("Varnholt.ini", ini); }
    // Only the size matters: n records of kRecord bytes each. The 'x' filler is never read as
    // data.
    void records(const QString& name, int n) { writeFile(name, QByteArray(n * kRecord, 'x')); }
    // Returns ProposeDocumentNumber's result. The callback stands in for the window's own clearing
    // step, and the failure tests use it to tell whether clearing happened.
    bool nuovo(Register& r, const QString& tag)
    {
        // The window's new-card step empties the whole card.
        return ProposeDocumentNumber(r.w.get(), tag, kRecord, [&] {
            r.other->clear();
            r.num->clear();
            r.data->clear();
        });
    }
};

TEST_F(Numbering, ProposedNumberFromStartCountAndTheRegistersYear)
{
    struct Case {
        const char* ini;     // settings file content
        int count;           // records already in the year file
        const char* year;    // the register's year (lblAnno)
        const char* number;  // proposed
    };
    // The number is the start plus the records counted. For example, Inizio=100 with 4 records
    // gives 104, and with "Sì" it also gets "/" and lblAnno's year, as in 104/2014. A missing or
    // blank start counts as 1, so 2 records give 3. Inizio=0 with no records gives 0. The value "
    // Sì " is trimmed before it is matched, but "sì" is not matched. Fatture's section is ignored
    // for the referti tag, so that case falls back to 1 + 1 = 2.
    const Case cases[] = {
        {"", 0, "2026", "1"},
        {"", 12, "2026", "13"},
        {"[Numerazione Referti]\nInizio=100\nIndicazione Anno Solare=Sì\n", 4, "2014", "104/2014"},
        {"[Numerazione Referti]\nInizio=100\nIndicazione Anno Solare=No\n", 4, "2026", "104"},
        {"[Numerazione Referti]\nInizio=0\n", 0, "2026", "0"},
        {"[Numerazione Referti]\nInizio=   \nIndicazione Anno Solare= Sì \n", 2, "2025", "3/2025"},
        {"[Numerazione Referti]\nIndicazione Anno Solare=sì\n", 0, "2026", "1"},     // only "Sì" adds the year
        {"[Numerazione Fatture]\nInizio=50\nIndicazione Anno Solare=Sì\n", 1, "2026", "2"}, // another register's section
        {"[Numerazione Referti]\nInizio= 7 \n", 0, "2026", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        settings(c.ini);
        // Removing the file each round makes count 0 mean "no year file". The file name stays
        // 2026.ref in every case, so a year in the number comes from lblAnno, not from the name.
        QFile::remove(path("2026.ref"));
        if (c.count)
            records("2026.ref", c.count);
        Register r;
        // The blanks around the path show that lblFile is trimmed before it is used.
        r.file->setText(QStringLiteral("  ") + path("2026.ref") + QStringLiteral(" "));
        r.anno->setText(QString::fromLatin1(c.year));
        dialogs.clear();
        EXPECT_TRUE(nuovo(r, QStringLiteral("referti")));
        EXPECT_EQ(r.num->text(), QString::fromUtf8(c.number));
        // The date is the same in every case, whatever lblAnno holds.
        EXPECT_EQ(r.data->text(), QStringLiteral("12/12/2026"));
        EXPECT_TRUE(r.other->text().isEmpty()) << "the card is cleared";
        EXPECT_TRUE(dialogs.messages.empty());
        // Proposing a number neither adds to nor rewrites the year file; it only counts its
        // records.
        EXPECT_EQ(QFileInfo(path("2026.ref")).size(), c.count * kRecord) << "the year file is only counted";
    }
}

TEST_F(Numbering, EachRegisterReadsItsOwnSectionAndParksItsSettings)
{
    settings("[Numerazione Fatture]\nInizio=10\nIndicazione Anno Solare=Sì\n"
             "[Numerazione Preventivi]\nInizio=20\n"
             "[Numerazione Referti]\nInizio=30\n"
             "[Numerazione Prescrizioni]\nInizio=40\nIndicazione Anno Solare=No\n");
    // Only fatture has "Sì", so only its number carries the year. A missing key (preventivi,
    // referti) acts like "No".
    const std::pair<const char*, const char*> kinds[] = {
        {"fatture", "10/2026"}, {"preventivi", "20"}, {"referti", "30"}, {"prescrizioni", "40"}};
    for (const auto& k : kinds) {
        Register r;
        r.file->setText(path("2026.x"));
        r.anno->setText(QStringLiteral("2026"));
        ASSERT_TRUE(nuovo(r, QLatin1String(k.first)));
        EXPECT_EQ(r.num->text(), QString::fromUtf8(k.second)) << k.first;
    }
    // This register leaves lblAnno empty. After the call, lblInizio and lblSolare hold the
    // section's start and year setting in place of their "1" and "ANNO".
    Register r;
    r.file->setText(path("2026.x"));
    ASSERT_TRUE(nuovo(r, QStringLiteral("prescrizioni")));
    EXPECT_EQ(r.inizio->text(), QStringLiteral("40"));
    EXPECT_EQ(r.solare->text(), QStringLiteral("No"));
    EXPECT_TRUE(QFileInfo::exists(path("2026.x"))) << "a missing year file is created empty";
    EXPECT_EQ(QFileInfo(path("2026.x")).size(), 0);
}

TEST_F(Numbering, FailuresShowTheArchiveErrorAndLeaveNoNumber)
{
    // A start that is not a whole number: the card is cleared, number and date stay empty.
    for (const char* bad : {"abc", "12,5", "1e3", "--1"}) {
        // "12,5" fails here, although the dialog's NormalisedStart turns it into 13. Proposing a
        // number accepts only a whole number.
        settings(QByteArray("[Numerazione Referti]\nInizio=") + bad + "\n");
        Register r;
        r.file->setText(path("2026.ref"));
        dialogs.clear();
        EXPECT_FALSE(nuovo(r, QStringLiteral("referti"))) << bad;
        ASSERT_EQ(dialogs.messages.size(), 1u) << bad;
        EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
        EXPECT_EQ(dialogs.lastType(), MsgType::Error);
        // The card is cleared even though the number then fails. The start is therefore read after
        // the clearing step.
        EXPECT_TRUE(r.other->text().isEmpty()) << "cleared before the number failed";
        EXPECT_EQ(r.num->text(), QString());
        EXPECT_EQ(r.data->text(), QString());
    }

    // A year file that can be neither opened nor created: the card stays as it was.
    settings("");
    Register r;
    // The folder does not exist, so the year file can be neither opened nor created. The card
    // keeps "Rossi Mario" and "vecchio", which shows the file is checked before the card is
    // cleared.
    r.file->setText(path("cartella-assente/2026.ref"));
    dialogs.clear();
    EXPECT_FALSE(nuovo(r, QStringLiteral("referti")));
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_EQ(r.other->text(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(r.num->text(), QStringLiteral("vecchio"));
}

// ---- The numbering dialog ------------------------------------------------------------------------

class NumberingDialog : public VarnholtTest {
protected:
    // The dialog as a register opens it; act drives it while it is shown.
    void run(const QString& tag, const std::function<void(TfrmNumerazione*)>& act)
    {
        // The owner stays alive until ShowNumberingDialog returns. The handler is queued before
        // the dialog opens, so act runs while it is shown.
        QWidget owner;
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            act(static_cast<TfrmNumerazione*>(d));
            return 0;
        });
        ShowNumberingDialog(&owner, tag);
    }
    // Opens the settings file anew on each call, so it sees what the dialog has just written.
    QString ini(const QString& section, const QString& key) const
    {
        return TIniFile(path("Varnholt.ini")).ReadString(section, key);
    }
};

TEST_F(NumberingDialog, EachTagOpensAndWritesItsOwnSection)
{
    writeFile("Varnholt.ini", "[Numerazione Fatture]\nInizio=10\nIndicazione Anno Solare=Sì\n"
                              "[Numerazione Preventivi]\nInizio=20\nIndicazione Anno Solare=No\n"
                              "[Numerazione Referti]\nInizio=30\nIndicazione Anno Solare=Sì\n"
                              "[Numerazione Prescrizioni]\nInizio=\n");
    // Prescrizioni has an empty Inizio and no year key. The dialog shows "1" with the box
    // unchecked.
    struct Case { const char* tag; const char* section; const char* caption; const char* start; bool year; };
    const Case cases[] = {
        {"fatture", "Numerazione Fatture", "Impostazione inizio numerazione fatture", "10", true},
        {"preventivi", "Numerazione Preventivi", "Impostazione inizio numerazione preventivi", "20", false},
        {"referti", "Numerazione Referti", "Impostazione inizio numerazione referti", "30", true},
        {"prescrizioni", "Numerazione Prescrizioni", "Impostazione inizio numerazione prescrizioni", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        run(QString::fromLatin1(c.tag), [&](TfrmNumerazione* d) {
            EXPECT_EQ(d->windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(d->txtInizio->text(), QString::fromLatin1(c.start));
            EXPECT_EQ(d->chkTipo->isChecked(), c.year);
            EXPECT_EQ(d->size(), QSize(420, 373));
            // Each round writes start 5 and the opposite year setting, so every section ends with
            // values different from the ones it started with.
            d->txtInizio->setText(QStringLiteral("5"));
            d->chkTipo->setChecked(!c.year);
            Click(d->btnApplica);
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(ini(QString::fromLatin1(c.section), QStringLiteral("Inizio")), QStringLiteral("5"));
        EXPECT_EQ(ini(QString::fromLatin1(c.section), QStringLiteral("Indicazione Anno Solare")),
                  c.year ? QStringLiteral("No") : QStringLiteral("Sì"));
    }
    // The other sections kept what they had.
    EXPECT_EQ(ini(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("5"));
    // Neither reading nor writing any of the four sections showed a message.
    EXPECT_TRUE(dialogs.messages.empty());
}

// Annulla discards the typed 99 and the unchecked box. An unknown tag gets a title without a
// register name, start 1 and an unchecked box, and Applica then writes no section named after the
// tag.
TEST_F(NumberingDialog, AnnullaWritesNothingAndAnUnknownTagKeepsTheDefaults)
{
    writeFile("Varnholt.ini", "[Numerazione Referti]\nInizio=30\nIndicazione Anno Solare=Sì\n");
    run(QStringLiteral("referti"), [&](TfrmNumerazione* d) {
        d->txtInizio->setText(QStringLiteral("99"));
        d->chkTipo->setChecked(false);
        Click(d->btnAnnulla);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(ini(QStringLiteral("Numerazione Referti"), QStringLiteral("Inizio")), QStringLiteral("30"));
    EXPECT_EQ(ini(QStringLiteral("Numerazione Referti"), QStringLiteral("Indicazione Anno Solare")),
              QStringLiteral("Sì"));

    run(QStringLiteral("magazzino"), [&](TfrmNumerazione* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Impostazione inizio numerazione"));
        EXPECT_EQ(d->txtInizio->text(), QStringLiteral("1"));
        EXPECT_FALSE(d->chkTipo->isChecked());
        Click(d->btnApplica);
    });
    EXPECT_EQ(ini(QStringLiteral("Numerazione Referti"), QStringLiteral("Inizio")), QStringLiteral("30"));
    EXPECT_FALSE(TIniFile(path("Varnholt.ini")).SectionExists(QStringLiteral("magazzino")));
}

TEST_F(NumberingDialog, StartFieldTakesDigitsOnlyAndIsNormalisedWhenLeft)
{
    writeFile("Varnholt.ini", "[Numerazione Referti]\nInizio=abc\n");
    run(QStringLiteral("referti"), [&](TfrmNumerazione* d) {
        EXPECT_EQ(d->txtInizio->text(), QStringLiteral("abc")) << "shown as read";
        // Five digits at most, so a start above 99999 cannot be typed.
        EXPECT_EQ(d->txtInizio->maxLength(), 5);
        // effInizio is visible only while the start field has the focus. The checks below use it
        // to see focus leave the field.
        auto* eff = Ctl<QWidget>(d, QStringLiteral("effInizio"));
        EXPECT_TRUE(eff->isVisible()) << "the start field has the focus";
        // Moving the focus away normalises the start read from the file: "abc" becomes 1.
        Focus(d->chkTipo);
        EXPECT_EQ(d->txtInizio->text(), QStringLiteral("1")) << "unreadable becomes 1";
        EXPECT_FALSE(eff->isVisible());

        d->txtInizio->clear();
        // Each typed character other than a digit is refused. Of "0a,7 -", only "0" and "7" stay.
        TypeText(d->txtInizio, QStringLiteral("0a,7 -"));
        EXPECT_EQ(d->txtInizio->text(), QStringLiteral("07")) << "letters, comma, blank and sign are ignored";
        // Return moves the focus to btnApplica without pressing it. Leaving the field normalises
        // "07" to "7".
        PressKey(d->txtInizio, Qt::Key_Return);
        EXPECT_TRUE(d->btnApplica->hasFocus()) << "Enter moves to Applica e chiudi";
        EXPECT_TRUE(d->isVisible()) << "... without applying";
        EXPECT_EQ(d->txtInizio->text(), QStringLiteral("7")) << "leading zeros go";
        Click(d->btnApplica);
    });
    // The Referti section had no year key, so the box was unchecked, and Applica writes "No" for
    // it.
    EXPECT_EQ(ini(QStringLiteral("Numerazione Referti"), QStringLiteral("Inizio")), QStringLiteral("7"));
    EXPECT_EQ(ini(QStringLiteral("Numerazione Referti"), QStringLiteral("Indicazione Anno Solare")), QStringLiteral("No"));

    // A blank or unreadable start gives 1, leading zeros go, "0" stays 0, and "12,5" becomes the
    // whole number 13.
    const std::pair<const char*, const char*> rule[] = {
        {"", "1"}, {"   ", "1"}, {"007", "7"}, {"0", "0"}, {"12,5", "13"}, {"abc", "1"}, {"100", "100"}};
    for (const auto& r : rule)
        EXPECT_EQ(TfrmNumerazione::NormalisedStart(QString::fromLatin1(r.first)), QString::fromLatin1(r.second))
            << r.first;
}
