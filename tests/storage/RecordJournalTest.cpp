// A save survives a crash whole: a rewrite killed at any step leaves the old card or the new one,
// never a mix, in cards large and small, whoever takes the file next (a new open, a
// reader or writer that had it open, two processes at once); a journal that is no journal of the
// file is an archive error and leaves the file as it was; a failed rewrite leaves the old card.
#include "TestBase.h"
#include "Unprivileged.h"

#include "KilledRewrite.h"

#include "storage/RecordFile.h"
#include "storage/RecordJournal.h"
#include "storage/RecordLayout.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace varnholt;

namespace {

// Cards of the kinds the archives keep: a large one of length-byte fields whose rows cross many
// pages (as a patient card of 46,020 bytes), a small one, and one of NUL-ended fields.
const RecordLayout& LargeCard()
{
    static const RecordLayout layout(FieldKind::ShortString, {{QStringLiteral("Cognome"), 40},
                                                              {QStringLiteral("Nome"), 40},
                                                              {QStringLiteral("Nota"), 255, 170},
                                                              {QStringLiteral("Esame"), 80, 30}});
    return layout;
}
const RecordLayout& SmallCard()
{
    static const RecordLayout layout(FieldKind::ShortString,
                                     {{QStringLiteral("Codice"), 10}, {QStringLiteral("Descrizione"), 100}});
    return layout;
}
const RecordLayout& NulCard()
{
    static const RecordLayout layout(FieldKind::NulString, {{QStringLiteral("Numero"), 10},
                                                            {QStringLiteral("Descrizione"), 60, 50},
                                                            {QStringLiteral("Importo"), 12, 50}});
    return layout;
}

struct RecordFileKind {
    const char* name;
    const RecordLayout& (*layout)();
};
const RecordFileKind kRecordFiles[] = {
    {"Pazienti.qrv", LargeCard}, {"Farmaci.qrv", SmallCard}, {"2026.fat", NulCard}};

TRewriteStep g_step;
bool failAtStep(TRewriteStep s)
{
    return s != g_step;
}

class RecordJournalTest : public FolderTest {
protected:
    void TearDown() override
    {
        SetRewriteHook(nullptr);
        FolderTest::TearDown();
    }

    // Writes the cards as the whole file.
    void setCards(const QString& name, const std::vector<QByteArray>& cards)
    {
        QByteArray all;
        for (const QByteArray& c : cards)
            all += c;
        writeFile(name, all);
    }

    // Rewrites position with bytes in a child process killed at step, as a crash would.
    void crashRewrite(const QString& name, int recordSize, qint64 position, const QByteArray& bytes, TRewriteStep step)
    {
        ASSERT_TRUE(KillRewrite(path(name), recordSize, position, bytes, step));
    }

    // What the folder holds besides the record files of names.
    QStringList others(const QStringList& names) const
    {
        QStringList all = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& n : names)
            all.removeAll(n);
        return all;
    }

    QString journalOf(const QString& name) const { return path(QLatin1Char('.') + name + QStringLiteral(".journal")); }
};

} // namespace

TEST_F(RecordJournalTest, ARewriteKilledAtAnyStepLeavesTheOldCardOrTheNewOne)
{
    for (const RecordFileKind& kind : kRecordFiles) {
        const RecordLayout& layout = kind.layout();
        const QString name = QString::fromLatin1(kind.name);
        const std::vector<QByteArray> old = {FilledCard(layout, "primo"), FilledCard(layout, "vecchio"), FilledCard(layout, "terzo")};
        const QByteArray fresh = FilledCard(layout, "nuovo");
        ASSERT_NE(old[1], fresh);
        for (const TRewriteStep step : kRewriteSteps) {
            SCOPED_TRACE(testing::Message() << kind.name << ", killed " << RewriteStepName(step));
            setCards(name, old);
            crashRewrite(name, layout.Size(), 1, fresh, step);
            const QByteArray expected = LeavesNewCard(step) ? fresh : old[1];

            TRecordFile f(layout.Size());
            f.OpenOrCreate(path(name));
            EXPECT_TRUE(others({name}).isEmpty()) << others({name}).join(QLatin1Char(' ')).toStdString();
            f.ReadAt(1);
            EXPECT_TRUE(f.Buffer() == expected) << "the card holds neither save whole";
            f.Close();
            EXPECT_TRUE(readFile(name) == old[0] + expected + old[2]) << "another card changed";
        }
        QFile::remove(path(name));
    }
}

// The next one to take the file may have opened it before the crash (a list or a card shown): its
// reads and writes settle the journal before they read or write a byte.
TEST_F(RecordJournalTest, WhoeverHadTheFileOpenSettlesTheJournalBeforeReadingOrWriting)
{
    const RecordLayout& layout = LargeCard();
    const int size = layout.Size();
    const QString name = QStringLiteral("Pazienti.qrv");
    const std::vector<QByteArray> old = {FilledCard(layout, "primo"), FilledCard(layout, "vecchio"), FilledCard(layout, "terzo")};
    const QByteArray fresh = FilledCard(layout, "nuovo");
    const QByteArray other = FilledCard(layout, "altro");

    // What the taker reads of the second card (empty: it writes).
    struct Case { const char* name; std::function<QByteArray(TRecordFile&)> take; QByteArray thirdAfter; };
    const Case cases[] = {
        {"a record read", [](TRecordFile& f) { f.ReadAt(1); return f.Buffer(); }, old[2]},
        {"stretches read", [size](TRecordFile& f) { f.ClearBuffer(); f.ReadSpansAt(1, {{0, size}}); return f.Buffer(); }, old[2]},
        {"a block read", [size](TRecordFile& f) {
             QByteArray b(3 * size, '\0');
             f.ReadBlockAt(0, 3, b.data());
             return b.mid(size, size);
         }, old[2]},
        {"a scan", [size](TRecordFile& f) {
             TRecordScan scan(f);
             QByteArray second;
             while (scan.Next())
                 if (scan.Position() == 1)
                     second = QByteArray(scan.Data(), size);
             return second;
         }, old[2]},
        {"a scan of stretches", [size](TRecordFile& f) {
             TRecordScan scan(f, {{0, 100}, {size - 100, size}});
             QByteArray second;
             while (scan.Next())
                 if (scan.Position() == 1)
                     second = scan.Buffer();
             return second;
         }, old[2]},
        {"a rewrite of another card", [&other](TRecordFile& f) { f.Buffer() = other; f.WriteAt(2); return QByteArray(); }, other},
        {"an append", [&other](TRecordFile& f) { f.Buffer() = other; f.Append(); return QByteArray(); }, old[2]},
    };
    for (const Case& c : cases) {
        for (const TRewriteStep step : {TRewriteStep::JournalWritten, TRewriteStep::RecordHalfWritten}) {
            SCOPED_TRACE(testing::Message() << c.name << ", killed " << RewriteStepName(step));
            setCards(name, old);
            TRecordFile f(size);
            f.OpenOrCreate(path(name));
            crashRewrite(name, size, 1, fresh, step);
            ASSERT_TRUE(QFile::exists(journalOf(name)));
            const QByteArray seen = c.take(f);
            EXPECT_FALSE(QFile::exists(journalOf(name)));
            if (!seen.isNull()) {
                QByteArray expectedSeen = fresh;
                if (std::string(c.name) == "a scan of stretches") {
                    expectedSeen.fill('\0');
                    expectedSeen.replace(0, 100, fresh.left(100));
                    expectedSeen.replace(size - 100, 100, fresh.right(100));
                }
                EXPECT_TRUE(seen == expectedSeen) << "read a card that is not the new one whole";
            }
            f.Close();
            const QByteArray bytes = readFile(name);
            EXPECT_TRUE(bytes.mid(size, size) == fresh);
            EXPECT_TRUE(bytes.mid(2 * size, size) == c.thirdAfter);
            EXPECT_TRUE(others({name}).isEmpty());
        }
    }
}

// A crash left a journal; then two workstations take the file at once, one reading every card, the
// other rewriting another card: the reader sees the new card whole, and both saves are kept.
TEST_F(RecordJournalTest, TwoProcessesTakingAFileWithAJournalLeftBothSeeTheNewCard)
{
    const RecordLayout& layout = LargeCard();
    const int size = layout.Size();
    const QString name = QStringLiteral("Pazienti.qrv");
    const QString file = path(name);
    const std::vector<QByteArray> old = {FilledCard(layout, "primo"), FilledCard(layout, "vecchio"), FilledCard(layout, "terzo")};
    const QByteArray fresh = FilledCard(layout, "nuovo");
    const QByteArray other = FilledCard(layout, "altro");
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        setCards(name, old);
        crashRewrite(name, size, 1, fresh, round % 2 ? TRewriteStep::RecordHalfWritten : TRewriteStep::JournalWritten);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (const bool reader : {true, false}) {
            std::fflush(nullptr);
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                char c;
                if (::read(go[0], &c, 1) != 1)
                    ::_exit(4);
                int rc = 0;
                try {
                    TRecordFile f(size);
                    f.OpenOrCreate(file);
                    if (reader) {
                        TRecordScan scan(f);
                        while (scan.Next())
                            if (scan.Position() == 1 && QByteArray(scan.Data(), size) != fresh)
                                rc = 1;
                    } else {
                        f.Buffer() = other;
                        f.WriteAt(2);
                    }
                    f.Close();
                } catch (const EArchiveError&) {
                    rc = 2;
                }
                ::_exit(rc);
            }
            children.push_back(pid);
        }
        ::close(go[0]);
        ASSERT_EQ(::write(go[1], "gg", 2), 2);   // both start at once
        ::close(go[1]);
        for (const pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        EXPECT_TRUE(readFile(name) == old[0] + fresh + other);
        EXPECT_TRUE(others({name}).isEmpty());
    }
}

TEST_F(RecordJournalTest, ARewriteThatFailsLeavesTheOldCardAndNoJournal)
{
    const RecordLayout& layout = SmallCard();
    const QString name = QStringLiteral("Farmaci.qrv");
    const std::vector<QByteArray> old = {FilledCard(layout, "primo"), FilledCard(layout, "vecchio")};
    for (const TRewriteStep step : {TRewriteStep::JournalHalfWritten, TRewriteStep::RecordHalfWritten}) {
        SCOPED_TRACE(RewriteStepName(step));
        setCards(name, old);
        TRecordFile f(layout.Size());
        f.OpenOrCreate(path(name));
        g_step = step;
        SetRewriteHook(failAtStep);
        f.Buffer() = FilledCard(layout, "nuovo");
        EXPECT_THROW(f.WriteAt(1), EArchiveError);
        SetRewriteHook(nullptr);
        f.ReadAt(1);
        EXPECT_TRUE(f.Buffer() == old[1]);
        f.Close();
        EXPECT_TRUE(readFile(name) == old[0] + old[1]);
        EXPECT_TRUE(others({name}).isEmpty()) << others({name}).join(QLatin1Char(' ')).toStdString();
    }
}

// A journal that fails its checksum or is cut short was never whole, so the record was never
// touched: it is dropped, and the old card read.
TEST_F(RecordJournalTest, AJournalCutShortOrFailingItsChecksumIsDroppedAndTheOldCardStays)
{
    const RecordLayout& layout = NulCard();
    const QString name = QStringLiteral("Analisi.qrv");
    const std::vector<QByteArray> old = {FilledCard(layout, "primo"), FilledCard(layout, "vecchio")};
    struct Case { const char* name; std::function<void(QByteArray&)> spoil; };
    const Case cases[] = {
        {"the last byte missing", [](QByteArray& j) { j.chop(1); }},
        {"only the header", [](QByteArray& j) { j.truncate(32); }},
        {"a byte of the record changed", [](QByteArray& j) { j[j.size() - 5] = char(j[j.size() - 5] ^ 0x20); }},
        {"the bytes zero, as a disk that lost them", [](QByteArray& j) { j.replace(32, j.size() - 32, QByteArray(j.size() - 32, '\0')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCards(name, old);
        crashRewrite(name, layout.Size(), 1, FilledCard(layout, "nuovo"), TRewriteStep::JournalWritten);
        QByteArray journal = readFile(QStringLiteral(".Analisi.qrv.journal"));
        ASSERT_EQ(journal.size(), 32 + layout.Size());
        c.spoil(journal);
        writeFile(QStringLiteral(".Analisi.qrv.journal"), journal);
        TRecordFile f(layout.Size());
        f.OpenOrCreate(path(name));
        f.ReadAt(1);
        EXPECT_TRUE(f.Buffer() == old[1]);
        f.Close();
        EXPECT_TRUE(readFile(name) == old[0] + old[1]);
        EXPECT_TRUE(others({name}).isEmpty());
    }
}

// Anything else under the journal's name is no journal of this file: opening, reading or writing
// the file is an archive error (the caller shows the archive-access message), and neither the file
// nor the thing under the journal's name changes.
TEST_F(RecordJournalTest, WhatIsNoJournalOfTheFileIsAnArchiveErrorAndTheFileStaysAsItWas)
{
    constexpr int kSize = 16;
    const QString name = QStringLiteral("Prova.qrv");
    const QByteArray content = QByteArray(kSize, 'a') + QByteArray(kSize, 'b') + QByteArray(kSize, 'c');
    const QString journal = journalOf(name);
    // A whole journal of this file's second record, made by a crash.
    auto wholeJournal = [&] {
        writeFile(name, content);
        crashRewrite(name, kSize, 1, QByteArray(kSize, 'N'), TRewriteStep::JournalWritten);
        const QByteArray bytes = readFile(QStringLiteral(".Prova.qrv.journal"));
        writeFile(name, content);
        return bytes;
    };
    struct Case { const char* name; std::function<void()> make; int recordSize; };
    const Case cases[] = {
        {"garbage", [&] { writeFile(QStringLiteral(".Prova.qrv.journal"), "queste non sono le note di una scheda"); }, kSize},
        {"an empty file", [&] { writeFile(QStringLiteral(".Prova.qrv.journal"), QByteArray()); }, kSize},
        {"a folder", [&] { QDir().mkdir(journal); }, kSize},
        {"a journal of another record size", [&] { wholeJournal(); }, kSize / 2},
        {"a journal with bytes after its record", [&] {
             writeFile(QStringLiteral(".Prova.qrv.journal"), wholeJournal() + "x");
         }, kSize},
        {"a link to a journal", [&] {
             const QByteArray bytes = wholeJournal();
             writeFile(QStringLiteral("copia"), bytes);
             QFile::remove(journal);
             ASSERT_EQ(::symlink("copia", QFile::encodeName(journal).constData()), 0);
         }, kSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        writeFile(name, content);
        TRecordFile before(c.recordSize);
        before.OpenOrCreate(path(name));   // opened before the journal appeared
        c.make();
        const QByteArray fileBytes = readFile(name);
        const QStringList leftBefore = others({name});
        ASSERT_FALSE(leftBefore.isEmpty());

        TRecordFile f(c.recordSize);
        EXPECT_THROW(f.OpenOrCreate(path(name)), EArchiveError);
        EXPECT_FALSE(f.IsOpen());
        EXPECT_THROW(before.ReadAt(0), EArchiveError);
        EXPECT_THROW(TRecordScan scan(before), EArchiveError);
        before.Buffer() = QByteArray(c.recordSize, 'z');
        EXPECT_THROW(before.WriteAt(0), EArchiveError);
        EXPECT_THROW(before.Append(), EArchiveError);
        before.Close();
        EXPECT_TRUE(readFile(name) == fileBytes);
        EXPECT_EQ(others({name}), leftBefore);
        // The lock is let go after each refusal: another workstation can still save.
        const int fd = ::open(QFile::encodeName(path(name)).constData(), O_RDWR | O_CLOEXEC);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
}

// One user's save is killed; another user who may write the record file and the folder settles
// its journal at the next opening, whatever the first user's umask: the journal carries the
// record file's permission bits and is only read. The same with a read-only journal. A user who
// may only read the record file cannot write the whole journal again: an archive error, the file
// and the journal as they were.
TEST_F(RecordJournalTest, AJournalLeftByOneUserIsSettledByAnotherWhoMayWriteTheFile)
{
    constexpr int kSize = 16;
    const QString name = QStringLiteral("Prova.qrv");
    const QByteArray content = QByteArray(kSize, 'a') + QByteArray(kSize, 'b');
    const QByteArray fresh(kSize, 'N');
    const QString file = path(name);
    const QByteArray journal = QFile::encodeName(journalOf(name));
    for (const mode_t fileMode : {mode_t(0666), mode_t(0664), mode_t(0646), mode_t(0444)}) {
        for (const bool readOnlyJournal : {false, true}) {
            SCOPED_TRACE(testing::Message() << "record file " << std::oct << fileMode
                                            << (readOnlyJournal ? ", the journal made read-only" : ""));
            writeFile(name, content);
            ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), fileMode), 0);
            // The first user keeps everything it creates to itself.
            const mode_t umaskBefore = ::umask(077);
            crashRewrite(name, kSize, 1, fresh, TRewriteStep::JournalWritten);
            ::umask(umaskBefore);
            struct stat st;
            ASSERT_EQ(::stat(journal.constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, fileMode) << std::oct << (st.st_mode & 0777);
            if (readOnlyJournal) {
                ASSERT_EQ(::chmod(journal.constData(), 0444), 0);
            }
            // "nobody" is another user, and in none of the root group's: only the bits for others
            // let it in.
            const bool othersWrite = (fileMode & S_IWOTH) != 0;
            EXPECT_AS_UNPRIVILEGED(folder(), [&] {
                TRecordFile f(kSize);
                bool refused = false;
                try {
                    f.OpenOrCreate(file);
                } catch (const EArchiveError&) {
                    refused = true;
                }
                if (!othersWrite) {
                    // It may only read the file: the whole journal cannot be written again.
                    CHECK_THAT(refused);
                    return true;
                }
                CHECK_THAT(!refused);
                f.ReadAt(1);
                CHECK_THAT(f.Buffer() == fresh);
                return true;
            });
            if (othersWrite) {
                EXPECT_TRUE(readFile(name) == content.left(kSize) + fresh);
                EXPECT_FALSE(QFile::exists(journalOf(name)));
            } else {
                EXPECT_TRUE(readFile(name) == content);
                EXPECT_TRUE(QFile::exists(journalOf(name)));
            }
            EXPECT_TRUE(others({name}).size() == (othersWrite ? 0 : 1))
                << others({name}).join(QLatin1Char(' ')).toStdString();
            QFile::remove(journalOf(name));
        }
    }
}

// The archive was emptied, cut or replaced after a crash: a whole journal whose record lies beyond
// the file's end belongs to a save never told done. It is dropped, and the archive takes new
// cards at once.
TEST_F(RecordJournalTest, AWholeJournalBeyondTheEndOfACutArchiveIsDropped)
{
    constexpr int kSize = 16;
    const QString name = QStringLiteral("Prova.qrv");
    const QByteArray content = QByteArray(kSize, 'a') + QByteArray(kSize, 'b') + QByteArray(kSize, 'c');
    struct Case { const char* name; QByteArray after; };
    const Case cases[] = {
        {"emptied", QByteArray()},
        {"cut before the record", content.left(kSize)},
        {"cut inside the record", content.left(kSize + 5)},
        {"replaced by a shorter archive", QByteArray(kSize, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(name, content);
        crashRewrite(name, kSize, 1, QByteArray(kSize, 'N'), TRewriteStep::JournalWritten);
        ASSERT_TRUE(QFile::exists(journalOf(name)));
        writeFile(name, c.after);
        TRecordFile f(kSize);
        f.OpenOrCreate(path(name));
        EXPECT_TRUE(others({name}).isEmpty()) << others({name}).join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(f.RecordCount(), qint64(c.after.size() / kSize));
        f.Buffer() = QByteArray(kSize, 'M');
        f.Append();
        f.Close();
        const qsizetype whole = c.after.size() / kSize * kSize;
        EXPECT_TRUE(readFile(name) == c.after.left(whole) + QByteArray(kSize, 'M'));
    }
}
