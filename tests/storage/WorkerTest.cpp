// The background work: a job's exception comes back to the thread that waits for it, parts run at
// once and all end before RunParts returns, kept threads serve many calls (and a forked child),
// and a hand-over keeps order, bounds what waits and wakes a side that waits when the other stops.
#include "TestBase.h"

#include "storage/Worker.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace varnholt;

TEST(Worker, JoinRaisesTheJobsExceptionOnceAndTheWorkerCanStartAgain)
{
    TWorker worker;
    ASSERT_TRUE(worker.Start([] { throw std::runtime_error("read failed"); }));
    try {
        worker.Join();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "read failed");
    }
    EXPECT_NO_THROW(worker.Join());   // raised once
    int ran = 0;
    ASSERT_TRUE(worker.Start([&] { ran = 7; }));
    worker.Join();
    EXPECT_EQ(ran, 7);
    EXPECT_FALSE(worker.Started());
}

TEST(Worker, RunPartsRunsEveryPartAtOnceAndRaisesAfterAllEnded)
{
    // Every part waits for all the others: only parts that really run at once get through.
    for (int parts : {1, 2, 4}) {
        std::atomic<int> arrived{0};
        std::vector<int> seen(size_t(parts), 0);
        RunParts(parts, [&](int i) {
            ++arrived;
            while (arrived.load() < parts)
                std::this_thread::yield();
            seen[size_t(i)] = i + 1;
        });
        for (int i = 0; i < parts; ++i)
            EXPECT_EQ(seen[size_t(i)], i + 1) << parts;
    }
    std::atomic<int> ended{0};
    EXPECT_THROW(RunParts(3, [&](int i) {
                     if (i == 2)
                         throw std::out_of_range("part 2");
                     std::this_thread::sleep_for(std::chrono::milliseconds(20));
                     ++ended;
                 }),
                 std::out_of_range);
    EXPECT_EQ(ended.load(), 2);   // the others were waited for, not abandoned
    RunParts(0, [](int) { FAIL(); });
}

TEST(Worker, HandOverKeepsOrderAndBoundsWhatWaits)
{
    THandOver<std::string> queue(2);
    std::atomic<int> put{0};
    TWorker producer;
    ASSERT_TRUE(producer.Start([&] {
        for (int i = 0; i < 100; ++i) {
            if (!queue.Put(std::to_string(i)))
                throw std::logic_error("put refused");
            ++put;
        }
        queue.Close();
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_LE(put.load(), 2);   // the third waits for room
    std::string item;
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(queue.Take(item));
        EXPECT_EQ(item, std::to_string(i));
    }
    EXPECT_FALSE(queue.Take(item));   // closed and empty
    producer.Join();
    EXPECT_FALSE(queue.Put("late"));

    // TryPut never waits: it refuses when the hand-over is full.
    THandOver<int> bounded(2);
    EXPECT_TRUE(bounded.TryPut(1));
    EXPECT_TRUE(bounded.TryPut(2));
    EXPECT_FALSE(bounded.TryPut(3));
    int first = 0;
    ASSERT_TRUE(bounded.TryTake(first));
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(bounded.TryPut(4));
    bounded.Close();
    EXPECT_FALSE(bounded.TryPut(5));
}

TEST(Worker, StopWakesBothSidesAndDropsWhatWaits)
{
    THandOver<int> queue(1);
    ASSERT_TRUE(queue.Put(1));
    TWorker producer;
    std::atomic<bool> refused{false};
    ASSERT_TRUE(producer.Start([&] { refused = !queue.Put(2); }));   // waits for room
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    queue.Stop();
    producer.Join();
    EXPECT_TRUE(refused.load());
    int item = 0;
    EXPECT_FALSE(queue.Take(item));   // what waited was dropped
    EXPECT_FALSE(queue.TryTake(item));

    THandOver<int> empty(1);
    TWorker consumer;
    std::atomic<bool> gotNothing{false};
    ASSERT_TRUE(consumer.Start([&] {
        int x;
        gotNothing = !empty.Take(x);
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    empty.Stop();
    consumer.Join();
    EXPECT_TRUE(gotNothing.load());
}

TEST(Worker, KeptThreadsRunEveryPartOnceAndAreKeptForTheNextCall)
{
    // Over many calls the parts run on a few threads only: the same ones, not new ones each time.
    std::mutex seenMutex;
    std::set<std::thread::id> threads;
    for (int call = 0; call < 50; ++call) {
        const int parts = 1 + call % 5;
        std::vector<std::atomic<int>> runs(static_cast<size_t>(parts));
        RunPartsOnKeptThreads(parts, [&](int i) {
            ++runs[size_t(i)];
            std::lock_guard<std::mutex> lock(seenMutex);
            threads.insert(std::this_thread::get_id());
        });
        for (int i = 0; i < parts; ++i)
            ASSERT_EQ(runs[size_t(i)].load(), 1) << "call " << call << ", part " << i;
    }
    EXPECT_LE(threads.size(), size_t(5));
    RunPartsOnKeptThreads(0, [](int) { FAIL(); });
}

TEST(Worker, KeptThreadsRaiseTheFirstPartsExceptionAfterAllEnded)
{
    for (const int failing : {0, 2}) {
        SCOPED_TRACE(failing);
        std::atomic<int> ended{0};
        try {
            RunPartsOnKeptThreads(4, [&](int i) {
                if (i == failing || i == 3)
                    throw std::out_of_range("part " + std::to_string(i));
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                ++ended;
            });
            FAIL() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "part " + std::to_string(failing));
        }
        EXPECT_EQ(ended.load(), 2);
    }
}

TEST(Worker, KeptThreadsServeCallersAtOnceAndAForkedChild)
{
    // Two callers at once: the second runs its parts itself while the first has the threads.
    std::atomic<int> total{0};
    TWorker other;
    ASSERT_TRUE(other.Start([&] {
        for (int k = 0; k < 200; ++k)
            RunPartsOnKeptThreads(3, [&](int) { ++total; });
    }));
    for (int k = 0; k < 200; ++k)
        RunPartsOnKeptThreads(3, [&](int) { ++total; });
    other.Join();
    EXPECT_EQ(total.load(), 1200);

    // A child made by fork() has none of the parent's threads: it must not wait for them.
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer lets no child forked after threads start threads of its own";
#endif
    RunPartsOnKeptThreads(4, [](int) {});
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::alarm(20);
        std::atomic<int> ran{0};
        RunPartsOnKeptThreads(4, [&](int) { ++ran; });
        ::_exit(ran.load() == 4 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
