/*
 * Gives every test program its shared fixture and entry point. FolderTest points the program
 * folder at a fresh temporary folder in SetUp, and TearDown makes that folder writable again
 * before it is removed. A listener that RunTests appends counts the tests started.
 * InAProcessOfItsOwn uses that count to tell whether the current test is the first of its process;
 * if it is not, it starts this executable again, filtered to that one test, and turns the child's
 * exit and output into a failure or a skip. The count is kept only when main goes through
 * RunTests.
 */
#include "TestBase.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "storage/ProgramFolder.h"

namespace {

// Tests started in this process so far (this one included).
int g_started = 0;

// gtest calls OnTestStart before a test's body runs, so inside a test g_started already includes
// that test: the first test sees 1.
class CountStartedTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ++g_started; }
};

// A test that runs itself again in a child gets as long as ctest gives one test.
constexpr int kChildTimeoutMs = 300000;

} // namespace

// Defined here, not in the header, because there QTemporaryDir is only declared, and unique_ptr
// needs the complete type where it destroys it.
FolderTest::FolderTest() = default;
FolderTest::~FolderTest() = default;

void FolderTest::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    // The trailing '/' lets path() and readFile() join a name by plain concatenation.
    m_folder = m_dir->path() + QLatin1Char('/');
    varnholt::SetProgramFolder(m_folder);
}

void FolderTest::TearDown()
{
    // A test may leave the folder read-only; restoring owner rights lets QTemporaryDir's recursive
    // removal delete what is inside.
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

QByteArray FolderTest::readFile(const QString& name) const
{
    QFile f(m_folder + name);
    // A missing file and an empty one both give an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void FolderTest::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(m_folder + name);
    // A fatal assertion here returns only from this helper; the calling test goes on unless it
    // checks for fatal failures.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

namespace {

// Runs the current test alone in a new process of this program and reports its result here.
void runInAChild()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
    // The child runs this test once: none of this run's repeat, shuffle, filter or output settings.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Clearing every GTEST_ variable, and passing only the filter and colour flags, keeps this
    // run's settings out of the child.
    for (const QString& key : env.keys())
        if (key.startsWith(QLatin1String("GTEST_")))
            env.remove(key);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + name, QStringLiteral("--gtest_color=no")});
    if (!child.waitForFinished(kChildTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the run of " << name.toStdString() << " in a process of its own did not finish:\n"
                      << child.readAll().toStdString();
        return;
    }
    const QByteArray output = child.readAll();
    // gtest exits with 0 for a skipped test too, so the SKIPPED marker in the output is what tells
    // a skip from a pass.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        ADD_FAILURE() << "in a process of its own " << name.toStdString() << " failed:\n" << output.toStdString();
    else if (output.contains("[  SKIPPED ]"))
        GTEST_SKIP() << "skipped in a process of its own:\n" << output.toStdString();
}

} // namespace

bool InAProcessOfItsOwn()
{
    // In a run of three tests, the first sees 1 and runs on; the second sees 2 and is run again in
    // a child.
    if (g_started <= 1)
        return true;
    runInAChild();
    return false;
}

// GCC's macros are checked first, then Clang's __has_feature; anything else gives null.
const char* Sanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return "AddressSanitizer";
#elif defined(__SANITIZE_THREAD__)
    return "ThreadSanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return "AddressSanitizer";
#elif __has_feature(thread_sanitizer)
    return "ThreadSanitizer";
#else
    return nullptr;
#endif
#else
    return nullptr;
#endif
}

int RunTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CountStartedTests);
    // gtest takes ownership of the appended listener.
    return RUN_ALL_TESTS();
}
