// "Varnholt.ini" and its INI format: byte images of written files, reading rules, failed writes
// (reported to the caller: storage shows no box, and this program links no dialog to show one).
#include "TestBase.h"
#include "Unprivileged.h"
#include "FileSizeLimit.h"

#include "storage/IniFile.h"
#include "storage/Messages.h"

#include <QFile>

#include <sys/stat.h>

using namespace varnholt;

namespace {

// The three bytes that every serialized file begins with; reading accepts files with or without
// them.
const QByteArray kBom("\xEF\xBB\xBF");

// ini and setIni give the raw bytes of Varnholt.ini in the fixture's folder, so tests can plant
// whole files and compare written images byte for byte.
class SettingsTest : public FolderTest {
protected:
    QByteArray ini() const { return readFile(QStringLiteral("Varnholt.ini")); }
    void setIni(const QByteArray& b) const { writeFile(QStringLiteral("Varnholt.ini"), b); }
};

TEST_F(SettingsTest, FirstUseCreatesAFileHoldingOnlyTheMark)
{
    {
        TSettings s;
        // Reading a missing key when no file exists gives an empty string and still lets Release
        // create the file.
        EXPECT_EQ(s.Read(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare")), QString());
        EXPECT_TRUE(s.Release());
    }
    EXPECT_EQ(ini(), kBom);
    // An empty TIniFile serializes to the same image: the mark and nothing else.
    EXPECT_EQ(TIniFile().Serialize(), kBom);
}

TEST_F(SettingsTest, WrittenFileByteForByte)
{
    {
        TSettings s;
        s.Write(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"), QString());
        EXPECT_TRUE(s.Release());
    }
    // The section header, then key=value with nothing after '=', then one blank line that closes
    // the section.
    EXPECT_EQ(ini(), kBom + "[Modulo Privacy]\nTitolare=\n\n");

    {
        TSettings s;
        // The blanks around " 12 " are trimmed on write, giving Inizio=12 in the image below.
        s.Write(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral(" 12 "));
        s.Write(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare"),
                QStringLiteral("Sì"));
        s.Write(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"), QStringLiteral("Dott. Rossi"));
        s.Write(QStringLiteral("Modulo Privacy"), QStringLiteral("Luogo"), QStringLiteral("\tForlì  "));
        // Only the first '=' parts the key from the value, so "IT60=X" is stored and read back
        // whole.
        s.Write(QStringLiteral("Ditta Emittente"), QStringLiteral("Iban"), QStringLiteral("IT60=X"));
        EXPECT_TRUE(s.Release());
    }
    // Keys in the order first written, new keys at the end of their section, new sections at the
    // end, values trimmed, "ì" as C3 AC.
    EXPECT_EQ(ini(), kBom +
                         "[Modulo Privacy]\nTitolare=Dott. Rossi\nLuogo=Forl\xC3\xAC\n\n"
                         "[Numerazione Fatture]\nInizio=12\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                         "[Ditta Emittente]\nIban=IT60=X\n\n");
    TSettings again;
    EXPECT_EQ(again.Read(QStringLiteral("Ditta Emittente"), QStringLiteral("Iban")), QStringLiteral("IT60=X"));
    EXPECT_EQ(again.Read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare")),
              QStringLiteral("Sì"));
    // A missing key in an existing section and a key in a missing section both read as an empty
    // string.
    EXPECT_EQ(again.Read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Manca")), QString());
    EXPECT_EQ(again.Read(QStringLiteral("Manca"), QStringLiteral("Inizio")), QString());
}

TEST_F(SettingsTest, HandEditedFileIsReadByTheRulesAndWrittenBackClean)
{
    // No mark, CR LF line ends, comments, lines before the first section, blanks around "=",
    // names in other letter case, a line that is no key.
    setIni("; settings\r\norfano=1\r\n\r\n  [ DITTA EMITTENTE ]  \r\n"
           "  iban   =   IT60 X  \r\n;Nome=commento\r\nnome=Studio Rossi\r\nsenza uguale\r\n"
           "[Numerazione Fatture]\r\nInizio=5\r\n");
    {
        TSettings s;
        // Blanks around the brackets, the names and the '=' are dropped, while the blank inside
        // "IT60 X" stays.
        EXPECT_EQ(s.Read(QStringLiteral("Ditta Emittente"), QStringLiteral("Iban")), QStringLiteral("IT60 X"));
        // Section and key names are matched without regard to letter case.
        EXPECT_EQ(s.Read(QStringLiteral("ditta emittente"), QStringLiteral("NOME")), QStringLiteral("Studio Rossi"));
        // orfano stands before the first section, so it belongs to none and is not found under
        // Ditta Emittente.
        EXPECT_EQ(s.Read(QStringLiteral("Ditta Emittente"), QStringLiteral("orfano")), QString());
        s.Write(QStringLiteral("Ditta Emittente"), QStringLiteral("Iban"), QStringLiteral("IT99"));
        // Iban keeps its place when rewritten, and the new CAP goes after nome. The image below
        // also shows that comments, the line before the first section and the line without '=' are
        // not written back.
        s.Write(QStringLiteral("Ditta Emittente"), QStringLiteral("CAP"), QStringLiteral("47121"));
        EXPECT_TRUE(s.Release());
    }
    // The first-seen spelling of names is kept.
    EXPECT_EQ(ini(), kBom +
                         "[DITTA EMITTENTE]\niban=IT99\nnome=Studio Rossi\nCAP=47121\n\n"
                         "[Numerazione Fatture]\nInizio=5\n\n");
}

TEST_F(SettingsTest, MarkIsOptionalOnRead)
{
    const QByteArray body("[Intestazione Studio]\nLuogo=Forl\xC3\xAC\n\n");
    for (const QByteArray& file : {body, kBom + body}) {
        setIni(file);
        TSettings s;
        EXPECT_EQ(s.Read(QStringLiteral("Intestazione Studio"), QStringLiteral("Luogo")), QStringLiteral("Forlì"));
        EXPECT_TRUE(s.Release());
        // With or without the mark, Release rewrites the file, and it ends up with the mark in
        // both cases.
        EXPECT_EQ(ini(), kBom + body);
    }
}

TEST_F(SettingsTest, ReleaseRunsOnceAndOnDestruction)
{
    {
        TSettings s;
        // The scope ends without Release, so the image below can only come from the destructor's
        // write.
        s.Write(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"));
    } // not released explicitly
    EXPECT_EQ(ini(), kBom + "[A]\nk=1\n\n");
    {
        TSettings s;
        EXPECT_TRUE(s.Release());
        // The file is changed after Release; the destructor must not write again, so "changed" is
        // still there below.
        setIni("changed");
    } // released already: the destructor writes nothing
    EXPECT_EQ(ini(), QByteArray("changed"));
}

TEST_F(SettingsTest, WriteIntoReadOnlyFolderIsReportedToTheCallerWithoutABox)
{
    setIni(kBom + "[A]\nk=1\n\n");
    // 0555 forbids creating files in the folder. The body runs under EXPECT_AS_UNPRIVILEGED
    // because mode bits do not bind a privileged user.
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0555), 0);
    EXPECT_AS_UNPRIVILEGED(folder(), [] {
        TSettings s;
        CHECK_THAT(s.Read(QStringLiteral("A"), QStringLiteral("k")) == QStringLiteral("1"));
        s.Write(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"));
        // Reading still worked; the failed write shows only as Release returning false, and the
        // file keeps k=1.
        CHECK_THAT(!s.Release());
        return true;
    });
    EXPECT_EQ(ini(), kBom + "[A]\nk=1\n\n");
}

TEST_F(SettingsTest, ReadOnlyFileIsNotReplaced)
{
    setIni(kBom + "[A]\nk=1\n\n");
    // The folder is writable, so only the file's own 0444 mode stands in the way, and Release must
    // report false rather than put a new file in its place.
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path(QStringLiteral("Varnholt.ini"))).constData(), 0444), 0);
    EXPECT_AS_UNPRIVILEGED(folder(), [] {
        TSettings s;
        s.Write(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"));
        CHECK_THAT(!s.Release());
        return true;
    });
    EXPECT_EQ(ini(), kBom + "[A]\nk=1\n\n");
}

TEST_F(SettingsTest, FileThatCannotBeReadIsNeverWrittenOver)
{
    // Writable but not readable: the settings read as empty, and writing them back would replace
    // the practice's data with this use's few keys. The write is refused and reported instead.
    const QByteArray before = kBom + "[Ditta Emittente]\nNome=Studio Rossi\nIban=IT60X0542811101000000123456\n\n";
    setIni(before);
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path(QStringLiteral("Varnholt.ini"))).constData(), 0222), 0);
    EXPECT_AS_UNPRIVILEGED(folder(), [] {
        TSettings s;
        CHECK_THAT(s.Read(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")).isEmpty());
        s.Write(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"), QStringLiteral("Rossi"));
        CHECK_THAT(!s.Release());
        return true;
    });
    ::chmod(QFile::encodeName(path(QStringLiteral("Varnholt.ini"))).constData(), 0644);
    EXPECT_EQ(ini(), before);
}

TEST_F(SettingsTest, UnicodeFileSavedByAnEditorIsReadAndWrittenBackAsUtf8)
{
    // An editor's "Unicode" (UTF-16 with its byte-order mark, little or big endian, CR LF lines).
    const QString text = QStringLiteral("[Numerazione Fatture]\r\nInizio = 7\r\nIndicazione Anno Solare=Sì\r\n");
    // UTF-16 is built by hand: le puts the low byte of each unit first and be the high byte, and
    // each starts with its byte-order mark.
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        le.append(lo).append(hi);
        be.append(hi).append(lo);
    }
    for (const QByteArray& bytes : {le, be}) {
        setIni(bytes);
        {
            // This scope also ends without Release, so the destructor writes the image checked
            // below.
            TSettings s;
            EXPECT_EQ(s.Read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("7"));
            EXPECT_EQ(s.Read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare")),
                      QStringLiteral("Sì"));
        }
        // The blanks around '=' are gone, CR LF has become LF, and "Sì" is written as UTF-8 after
        // the mark.
        EXPECT_EQ(ini(), kBom + "[Numerazione Fatture]\nInizio=7\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    }
}

TEST_F(SettingsTest, HandSavedFilesKeepTheirLettersAndTheirLines)
{
    // Without a mark: "ANSI" (Windows-1252) and UTF-8, each with CR LF, LF and lone CR line ends.
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Lone CR (0x0D) ends every line; \xF2 and \x80 must read as "ò" and "€", as the checks below
    // require.
    const QByteArray ansi = "[Studio]\x0DTitolare=Dott. Niccol\xF2 \x80\x0D\x0D[Numerazione Fatture]\x0DInizio=5\x0D";
    const QByteArray utf8 = QStringLiteral("[Studio]\nTitolare=Dott. Niccolò €\n[Numerazione Fatture]\nInizio=5").toUtf8();
    // Every case must give the same two values, whatever its letters' encoding and line ends.
    std::vector<Case> cases = {
        {"ANSI, CR", ansi},
        {"ANSI, CR LF", QByteArray(ansi).replace("\x0D", "\r\n")},
        {"ANSI, LF", QByteArray(ansi).replace("\x0D", "\n")},
        {"UTF-8, CR", QByteArray(utf8).replace("\n", "\r")},
        {"UTF-8, mixed", QByteArray(utf8).replace("\n[", "\r\n[")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setIni(c.bytes);
        {
            TSettings s;
            EXPECT_EQ(s.Read(QStringLiteral("Studio"), QStringLiteral("Titolare")), QStringLiteral("Dott. Niccolò €"));
            EXPECT_EQ(s.Read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("5"));
            s.Write(QStringLiteral("Studio"), QStringLiteral("Citta"), QStringLiteral("Forlì"));
        }
        // Both encodings are written back as UTF-8 with LF lines, and the new Citta goes after
        // Titolare.
        EXPECT_EQ(ini(), kBom + "[Studio]\nTitolare=Dott. Niccol\xC3\xB2 \xE2\x82\xAC\nCitta=Forl\xC3\xAC\n\n"
                                "[Numerazione Fatture]\nInizio=5\n\n");
    }
}

TEST_F(SettingsTest, AFifoInPlaceOfTheFileIsNeitherWaitedOnNorReplaced)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("Varnholt.ini"))).constData(), 0600), 0);
    // Opening a FIFO for reading can wait for a writer, so the settings run in a child; a report
    // with no value is taken as a hang, as the message below says.
    const auto report = RunInChild([] {
        TSettings s;
        const QString read = s.Read(QStringLiteral("Studio"), QStringLiteral("Titolare"));
        s.Write(QStringLiteral("Studio"), QStringLiteral("Titolare"), QStringLiteral("Rossi"));
        const bool released = s.Release();
        return read + QLatin1Char('|') + (released ? QStringLiteral("true") : QStringLiteral("false"));
    });
    ASSERT_TRUE(report.has_value()) << "the settings hung on the FIFO";
    // The read gives an empty value, and the release fails instead of writing.
    EXPECT_EQ(*report, QStringLiteral("|false"));   // the caller shows the access message
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("Varnholt.ini"))).constData(), &st), 0);
    // A FIFO is still in place after the run, so nothing replaced it.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(IniFile, ManySectionsAreFoundByNameWhateverTheirCase)
{
    QByteArray bytes;
    for (int i = 0; i < 30000; ++i)
        bytes += "[Paziente " + QByteArray::number(i) + "]\nn=" + QByteArray::number(i) + "\n";
    TIniFile f;
    f.Parse(bytes);
    EXPECT_EQ(f.ReadString(QStringLiteral("PAZIENTE 29999"), QStringLiteral("N")), QStringLiteral("29999"));
    EXPECT_EQ(f.ReadString(QStringLiteral("paziente 0"), QStringLiteral("n")), QStringLiteral("0"));
    EXPECT_FALSE(f.SectionExists(QStringLiteral("Paziente 30000")));
    f.WriteString(QStringLiteral("paziente 15000"), QStringLiteral("n"), QStringLiteral("x"));
    f.WriteString(QStringLiteral("Nuova"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(f.ReadString(QStringLiteral("Paziente 15000"), QStringLiteral("n")), QStringLiteral("x"));
    EXPECT_EQ(f.ReadString(QStringLiteral("NUOVA"), QStringLiteral("K")), QStringLiteral("v"));
    const QByteArray out = f.Serialize();
    // The rewritten section keeps its place between its neighbours, and the new section goes after
    // all of them.
    EXPECT_TRUE(out.contains("[Paziente 14999]\nn=14999\n\n[Paziente 15000]\nn=x\n\n[Paziente 15001]"));
    EXPECT_TRUE(out.endsWith("[Paziente 29999]\nn=29999\n\n[Nuova]\nk=v\n\n"));
    // Letters beyond a-z are compared as they are: "À" is not "à".
    f.WriteString(QStringLiteral("Città"), QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_FALSE(f.SectionExists(QStringLiteral("CITTÀ")));
    EXPECT_TRUE(f.SectionExists(QStringLiteral("CITTà")));
}

TEST(IniFile, LineBreaksInValuesCannotSplitTheFile)
{
    TIniFile f;
    f.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\nb\r\n[X]"));
    // Each CR and each LF in a value becomes one blank, so "a\nb\r\n[X]" becomes "a b  [X]" with
    // two blanks, and "[X]" stays inside the value's line.
    EXPECT_EQ(f.Serialize(), kBom + "[S]\nk=a b  [X]\n\n");
    TIniFile g;
    g.Parse(f.Serialize());
    // Parsing the image finds no section X, only S, matched here in lower case.
    EXPECT_FALSE(g.SectionExists(QStringLiteral("X")));
    EXPECT_TRUE(g.SectionExists(QStringLiteral("s")));
}

} // namespace
