#include "storage/Worker.h"

#include <stdexcept>
#include <system_error>
#include <vector>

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

} // namespace varnholt
