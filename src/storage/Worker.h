#pragma once

// The program's one way of running work in the background. Every thread of the program's own is
// started here, by TWorker (one job on one thread), RunParts (one job cut into parts run at once)
// or RunPartsOnKeptThreads (the same on threads kept for it); work is handed between two threads
// through a THandOver. A job's exception is raised
// again in the thread that waits for it, so a failure in the background reads as a failure of the
// call that started it.
//
//     THandOver<QByteArray> pieces(4);
//     TWorker writer;
//     writer.Start([&] { QByteArray piece; while (pieces.Take(piece)) write(piece); });
//     ... pieces.Put(std::move(bytes)) ...
//     pieces.Close();
//     writer.Join();          // raises what the writer raised
//
// Nothing here is tied to Qt's thread pool or event loop: the jobs are plain functions.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace varnholt {

// One job on a thread of its own. Join() waits for it and raises its exception again; the
// destructor waits too (dropping the exception), so the owner makes the job end first, closing or
// stopping the hand-overs it waits on.
class TWorker {
public:
    TWorker() = default;
    TWorker(const TWorker&) = delete;
    TWorker& operator=(const TWorker&) = delete;
    ~TWorker();

    // Starts job on a new thread. False (and nothing started) when the system gives no thread:
    // the caller then does the work itself.
    bool Start(std::function<void()> job);
    bool Started() const { return m_thread.joinable(); }
    // Waits for the job to end; raises the exception it ended with. Nothing to wait for when it was
    // never started or was already joined.
    void Join();

private:
    std::thread m_thread;
    std::exception_ptr m_failure;
};

// Runs part(0) ... part(parts - 1) at once: part 0 in the calling thread, each other one in a
// thread of its own (the calling thread runs a part itself when no thread can be had). Returns when
// every part has ended; an exception a part raised is raised again (the calling thread's first,
// then the other parts' in their order).
void RunParts(int parts, const std::function<void(int)>& part);

// Runs part(0) ... part(parts - 1) like RunParts, but on the calling thread and threads kept for
// the program's life: for short work done often, where starting threads would cost more than the
// parts save. The parts must not wait for one another: any of them may run after another in the
// calling thread (when the kept threads are busy with another caller's parts, or none could be
// started). Exceptions come back as from RunParts. A process made by fork() keeps threads of its own.
void RunPartsOnKeptThreads(int parts, const std::function<void(int)>& part);

// Items handed from one thread to another in order, at most capacity of them waiting: Put waits
// beyond that. The producer's Close() says no more items come (Take still gets those waiting); a
// Stop() from either side drops what is waiting and makes every later Put and Take fail at once,
// waking a side that waits.
template <class T>
class THandOver {
public:
    explicit THandOver(size_t capacity) : m_capacity(capacity ? capacity : 1) {}
    THandOver(const THandOver&) = delete;
    THandOver& operator=(const THandOver&) = delete;

    // Waits for room; false (the item dropped) once stopped or closed.
    bool Put(T item)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_toProducer.wait(lock, [&] { return m_stopped || m_closed || m_items.size() < m_capacity; });
        if (m_stopped || m_closed)
            return false;
        m_items.push_back(std::move(item));
        lock.unlock();
        m_toConsumer.notify_one();
        return true;
    }

    // Puts an item if there is room, without waiting; false (the item dropped) otherwise.
    bool TryPut(T item)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_stopped || m_closed || m_items.size() >= m_capacity)
            return false;
        m_items.push_back(std::move(item));
        lock.unlock();
        m_toConsumer.notify_one();
        return true;
    }

    // Waits for an item; false once stopped, or closed with nothing left.
    bool Take(T& item)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_toConsumer.wait(lock, [&] { return m_stopped || m_closed || !m_items.empty(); });
        if (m_stopped || m_items.empty())
            return false;
        item = std::move(m_items.front());
        m_items.pop_front();
        lock.unlock();
        m_toProducer.notify_one();
        return true;
    }

    // Takes an item if one is waiting, without waiting; false otherwise.
    bool TryTake(T& item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped || m_items.empty())
            return false;
        item = std::move(m_items.front());
        m_items.pop_front();
        m_toProducer.notify_one();
        return true;
    }

    void Close()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_closed = true;
        }
        m_toConsumer.notify_all();
        m_toProducer.notify_all();
    }

    void Stop()
    {
        std::deque<T> dropped;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
            dropped.swap(m_items);
        }
        m_toConsumer.notify_all();
        m_toProducer.notify_all();
    }

    bool Stopped() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stopped;
    }

private:
    const size_t m_capacity;
    mutable std::mutex m_mutex;
    std::condition_variable m_toConsumer;
    std::condition_variable m_toProducer;
    std::deque<T> m_items;
    bool m_closed = false;
    bool m_stopped = false;
};

} // namespace varnholt
