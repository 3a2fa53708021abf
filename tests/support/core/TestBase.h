#pragma once
// What every test program shares, with windows or without (Qt Core and the storage layer only): a
// fresh temporary program folder per test, tests that need a process of their own, the skip of a
// check a sanitizer makes meaningless, and the programs' main (RunTests).
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

class QTemporaryDir;

// A new temporary folder is the program folder of each test, removed after it (made writable
// first: a test may have made it read-only). Derive fixtures from it.
class FolderTest : public ::testing::Test {
protected:
    FolderTest();
    ~FolderTest() override;
    void SetUp() override;
    void TearDown() override;
    QString folder() const { return m_folder; }   // with trailing '/'
    QString path(const QString& name) const { return m_folder + name; }
    QByteArray readFile(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

// A test of what a process does from its very start (the windows start-up creates, the libraries
// it loads) holds only where nothing ran before it. As the first test of its process it runs on;
// otherwise it runs again, alone, in a new process of this program and reports that run's result
// (failures with the child's output, a skip as a skip):
//
//   TEST_F(FirstStartTest, ...) { RUN_IN_A_PROCESS_OF_ITS_OWN(); ShowLoginWindow(); ... }
#define RUN_IN_A_PROCESS_OF_ITS_OWN()                                                              \
    do {                                                                                           \
        if (!InAProcessOfItsOwn())                                                                 \
            return;                                                                                \
    } while (0)
// True when the current test is the first one of this process; otherwise runs it in a new process
// and returns false.
bool InAProcessOfItsOwn();

// The sanitizer this program was built with that replaces the C library's allocator
// (AddressSanitizer, ThreadSanitizer), or null.
const char* Sanitizer();
// A check of the C library's allocator (its counters, what it keeps) is skipped under such a
// sanitizer, with the reason.
#define SKIP_UNDER_SANITIZER(reason)                                                               \
    do {                                                                                           \
        if (Sanitizer())                                                                           \
            GTEST_SKIP() << "under " << Sanitizer() << ": " << (reason);                           \
    } while (0)

// Runs the tests of a program once its application object exists; every main calls it.
int RunTests(int argc, char** argv);
