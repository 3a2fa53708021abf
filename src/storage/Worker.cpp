#include "storage/Worker.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <pthread.h>

namespace varnholt {

TWorker::~TWorker()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool TWorker::Start(std::function<void()> job)
{
    if (m_thread.joinable())
        throw std::logic_error("worker already started");
    m_failure = nullptr;
    try {
        m_thread = std::thread([this, job = std::move(job)] {
            try {
                job();
            } catch (...) {
                m_failure = std::current_exception(); // read by Join after the thread has ended
            }
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void TWorker::Join()
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_failure) {
        std::exception_ptr failure = m_failure;
        m_failure = nullptr;
        std::rethrow_exception(failure);
    }
}

void RunParts(int parts, const std::function<void(int)>& part)
{
    if (parts <= 0)
        return;
    std::vector<TWorker> workers(static_cast<size_t>(parts - 1));
    std::vector<int> inHere;   // parts without a thread of their own
    for (int i = 1; i < parts; ++i)
        if (!workers[size_t(i - 1)].Start([&part, i] { part(i); }))
            inHere.push_back(i);
    std::exception_ptr failure;
    try {
        part(0);
        for (int i : inHere)
            part(i);
    } catch (...) {
        failure = std::current_exception();
    }
    for (TWorker& w : workers) {
        try {
            w.Join();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

namespace {

// The kept threads: each takes parts from one hand-over and hands back their ends through another.
// One caller uses them at a time; another meanwhile runs its parts itself.
class KeptThreads {
public:
    static KeptThreads& Get()
    {
        static const bool forkAware = [] {
            // The child of a fork has none of these threads: it makes its own on first use (the
            // old ones' state is left as it was, unused).
            ::pthread_atfork(nullptr, nullptr, [] { g_threads.store(nullptr); });
            return true;
        }();
        (void)forkAware;
        // Two first callers at once may both make one: the first one stored is kept (a new one
        // has started no thread yet). Never destroyed: its threads wait to the end.
        KeptThreads* threads = g_threads.load(std::memory_order_acquire);
        if (!threads) {
            auto* made = new KeptThreads();
            if (g_threads.compare_exchange_strong(threads, made, std::memory_order_acq_rel))
                threads = made;
            else
                delete made;
        }
        return *threads;
    }

    void Run(int parts, const std::function<void(int)>& part)
    {
        if (parts <= 0)
            return;
        if (parts == 1 || parts > kWaiting || m_inUse.exchange(true, std::memory_order_acquire)) {
            runHere(parts, part);
            return;
        }
        struct Release {
            std::atomic<bool>& inUse;
            ~Release() { inUse.store(false, std::memory_order_release); }
        } release{m_inUse};
        startThreads(parts - 1);
        for (int i = 1; i < parts; ++i)
            m_parts.Put(Part{&part, i});
        std::vector<std::exception_ptr> failures(static_cast<size_t>(parts));
        int ended = 0;
        try {
            part(0);
        } catch (...) {
            failures[0] = std::current_exception();
        }
        // Parts no thread has taken yet are run here.
        for (Part p; m_parts.TryTake(p); ++ended)
            failures[size_t(p.index)] = runPart(p);
        for (Ended e; ended < parts - 1 && m_ended.Take(e); ++ended)
            failures[size_t(e.index)] = e.failure;
        for (const std::exception_ptr& f : failures)
            if (f)
                std::rethrow_exception(f);
    }

private:
    static constexpr int kMost = 16;        // threads kept, at most
    static constexpr int kWaiting = 1024;   // parts handed over by one caller, at most
    static std::atomic<KeptThreads*> g_threads;
    struct Part {
        const std::function<void(int)>* run = nullptr;
        int index = 0;
    };
    struct Ended {
        int index = 0;
        std::exception_ptr failure;
    };

    static std::exception_ptr runPart(const Part& p)
    {
        try {
            (*p.run)(p.index);
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    static void runHere(int parts, const std::function<void(int)>& part)
    {
        std::exception_ptr first;
        for (int i = 0; i < parts; ++i) {
            try {
                part(i);
            } catch (...) {
                if (!first)
                    first = std::current_exception();
            }
        }
        if (first)
            std::rethrow_exception(first);
    }

    void startThreads(int wanted)
    {
        wanted = std::min(wanted, kMost);
        while (int(m_threads.size()) < wanted) {
            auto worker = std::make_unique<TWorker>();
            if (!worker->Start([this] {
                    for (Part p; m_parts.Take(p);)
                        m_ended.Put(Ended{p.index, runPart(p)});
                }))
                return;   // fewer threads: the caller runs the rest
            m_threads.push_back(std::move(worker));
        }
    }

    std::atomic<bool> m_inUse{false};
    THandOver<Part> m_parts{kWaiting};
    THandOver<Ended> m_ended{kWaiting};
    std::vector<std::unique_ptr<TWorker>> m_threads;
};

std::atomic<KeptThreads*> KeptThreads::g_threads{nullptr};

} // namespace

void RunPartsOnKeptThreads(int parts, const std::function<void(int)>& part)
{
    KeptThreads::Get().Run(parts, part);
}

} // namespace varnholt
