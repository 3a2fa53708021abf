#include "storage/RecordFile.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "storage/FileIo.h"
#include "storage/Worker.h"

namespace varnholt {

namespace {

[[noreturn]] void fail(const char* what, const QString& path, int err)
{
    throw EArchiveError(FileErrorText(what, path, err));
}


// Blocks of about 128 kB, read in the caller's thread or ahead of it: a record is still in the
// processor's cache when its fields are read (measured: 64 kB blocks cost more in hand-overs,
// 512 kB and 1 MB blocks more in cache misses, read ahead or not).
constexpr qint64 kBlockBytes = qint64(128) << 10;
// The block the caller works on and the ones read ahead of it.
constexpr int kAheadSlots = 3;
// How long the caller waits actively for a block before it sleeps: about the time of one read.
constexpr int kSpins = 4000;
// Scans of stretches: the stretches of the records gathered at once (at most about 2 MB of them),
// and the threads that read them (this one and kept ones), each taking at least kGatherPerThread
// records.
constexpr qint64 kGatherBytes = qint64(2) << 20;
constexpr int kGatherThreads = 4;
constexpr qint64 kGatherPerThread = 128;

inline void spinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// The threads that read the stretches of many records with the caller: made on first use and kept
// for the program's life (starting three threads cost a list of 1,000 cards a fifth of its time).
// One scan uses them at a time; another scan meanwhile reads all its parts itself.
class GatherThreads {
public:
    static GatherThreads& Get()
    {
        static GatherThreads* threads = new GatherThreads(); // never destroyed: its threads wait to the end
        return *threads;
    }

    // Runs part(0) .. part(parts - 1), part(0) in this thread, and returns when all are done.
    void Run(int parts, const std::function<void(int)>& part)
    {
        std::unique_lock<std::mutex> alone(m_inUse, std::try_to_lock);
        if (!alone.owns_lock() || parts <= 1) {
            for (int i = 0; i < parts; ++i)
                part(i);
            return;
        }
        startThreads(parts - 1);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_part = &part;
            m_next = 1;
            m_parts = parts;
            m_pending = parts - 1;
        }
        m_work.notify_all();
        part(0);
        // Parts no thread has taken yet are read here too.
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_next < m_parts) {
            const int i = m_next++;
            lock.unlock();
            part(i);
            lock.lock();
            --m_pending;
        }
        m_done.wait(lock, [&] { return m_pending == 0; });
        m_part = nullptr;
        m_parts = 0;
    }

private:
    void startThreads(int wanted)
    {
        while (int(m_threads.size()) < wanted) {
            try {
                m_threads.emplace_back([this] { serve(); });
            } catch (const std::system_error&) {
                return; // fewer threads: the caller reads the rest
            }
        }
    }
    void serve()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [&] { return m_next < m_parts; });
            const int i = m_next++;
            const std::function<void(int)>* part = m_part;
            lock.unlock();
            (*part)(i);
            lock.lock();
            if (--m_pending == 0)
                m_done.notify_one();
        }
    }
    std::mutex m_inUse;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    const std::function<void(int)>* m_part = nullptr;
    int m_next = 0;
    int m_parts = 0;
    int m_pending = 0;
    std::vector<std::thread> m_threads;
};

} // namespace

// The reading thread and the blocks it fills. Block b goes into slot b % kAheadSlots; the thread
// reads it once the caller has let go of block b - kAheadSlots, and stops after a failed read.
struct TRecordScan::Ahead {
    struct Slot {
        std::vector<char> bytes;
        size_t want = 0;
        size_t got = 0;
        int error = 0;          // errno of a short read (0: the file ended first)
    };

    int fd = -1;                // a duplicate of the file's descriptor: the same open file and lock
    int recordSize = 0;
    qint64 count = 0;
    qint64 perBlock = 1;
    qint64 blocks = 0;
    Slot ring[kAheadSlots];
    std::mutex mutex;
    std::condition_variable toReader;
    std::condition_variable toCaller;
    std::atomic<qint64> ready{0};     // blocks read (the last one may have failed)
    std::atomic<qint64> released{0};  // blocks the caller is done with
    bool stop = false;                // under mutex
    qint64 current = -1;              // block the caller holds
    std::thread reader;

    ~Ahead()
    {
        if (reader.joinable()) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                stop = true;
            }
            toReader.notify_one();
            reader.join();
        }
        if (fd >= 0)
            ::close(fd);
    }

    void run()
    {
        for (qint64 b = 0; b < blocks; ++b) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                toReader.wait(lock, [&] { return stop || b - released.load(std::memory_order_relaxed) < kAheadSlots; });
                if (stop)
                    return;
            }
            Slot& slot = ring[b % kAheadSlots];
            const qint64 first = b * perBlock;
            slot.want = size_t(std::min(perBlock, count - first)) * size_t(recordSize);
            slot.got = ReadAll(fd, slot.bytes.data(), slot.want, off_t(first) * recordSize);
            slot.error = slot.got < slot.want ? errno : 0;
            {
                std::lock_guard<std::mutex> lock(mutex);
                ready.store(b + 1, std::memory_order_release);
            }
            toCaller.notify_one();
            if (slot.got < slot.want)
                return;
        }
    }

    // Waits for block b, letting go of the one held before; the slot it is in.
    Slot& take(qint64 b)
    {
        if (current >= 0) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                released.store(current + 1, std::memory_order_relaxed);
            }
            toReader.notify_one();
        }
        current = b;
        for (int i = 0; ready.load(std::memory_order_acquire) <= b; ++i) {
            if (i < kSpins) {
                spinPause();
                continue;
            }
            std::unique_lock<std::mutex> lock(mutex);
            toCaller.wait(lock, [&] { return ready.load(std::memory_order_acquire) > b; });
            break;
        }
        return ring[b % kAheadSlots];
    }
};

TRecordScan::TRecordScan(TRecordFile& file, qint64 blockBytes, ReadAhead readAhead)
    : m_file(file), m_recordSize(file.RecordSize()), m_view(file.RecordSize(), '\0')
{
    lockAndCount();
    const bool ahead = m_count > 0 && (readAhead == ReadAhead::Always ||
                                       (readAhead == ReadAhead::Auto && m_count * m_recordSize >= ReadAheadBytes));
    if (blockBytes <= 0)
        blockBytes = kBlockBytes;
    m_perBlock = qMax<qint64>(1, blockBytes / m_recordSize);
    m_perBlock = qMin(m_perBlock, qMax<qint64>(1, m_count));
    if (!ahead)
        return;
    // Without memory, a descriptor or a thread for it the file is read in this thread.
    try {
        auto a = std::make_unique<Ahead>();
        a->fd = ::fcntl(m_file.m_fd, F_DUPFD_CLOEXEC, 0);
        if (a->fd < 0)
            return;
        a->recordSize = m_recordSize;
        a->count = m_count;
        a->perBlock = m_perBlock;
        a->blocks = (m_count + m_perBlock - 1) / m_perBlock;
        for (auto& slot : a->ring)
            slot.bytes.resize(size_t(m_perBlock) * size_t(m_recordSize));
        Ahead* raw = a.get();
        a->reader = std::thread([raw] { raw->run(); });
        m_ahead = std::move(a);
    } catch (const std::exception&) {
        m_ahead.reset();
    }
}

TRecordScan::TRecordScan(TRecordFile& file, const std::vector<std::pair<int, int>>& spans)
    : m_file(file), m_recordSize(file.RecordSize()), m_view(file.RecordSize(), '\0'), m_spans(spans)
{
    for (const auto& s : m_spans)
        if (s.first < 0 || s.second < s.first || s.second > m_recordSize)
            fail("invalid span", m_file.m_path, 0);
    if (m_spans.empty())
        m_spans.push_back({0, m_recordSize});
    for (const auto& sp : m_spans)
        m_spanBytes += sp.second - sp.first;
    lockAndCount();
}

void TRecordScan::lockAndCount()
{
    m_file.requireOpen();
    // Scans of the same open file share its one lock: the first takes it, the last lets it go.
    if (m_file.m_scanHolds == 0)
        m_file.lock(LOCK_SH, LOCK_UN);
    ++m_file.m_scanHolds;
    m_locked = true;
    try {
        m_count = m_file.countNow();
    } catch (...) {
        unlock();
        throw;
    }
}

void TRecordScan::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    if (m_file.m_scanHolds > 0 && --m_file.m_scanHolds == 0 && m_file.m_fd >= 0)
        LockFile(m_file.m_fd, LOCK_UN);
}

TRecordScan::~TRecordScan()
{
    // The reading thread is joined before the lock goes: no read happens outside it.
    m_ahead.reset();
    unlock();
}

void TRecordScan::readBlock()
{
    m_blockFirst = m_position;
    m_blockRecords = qMin(m_perBlock, m_count - m_position);
    const size_t want = size_t(m_blockRecords) * size_t(m_recordSize);
    if (m_block.size() < want)
        m_block.resize(want);
    m_blockData = m_block.data();
    if (m_blockFirst > std::numeric_limits<off_t>::max() / m_recordSize - m_blockRecords)
        fail("invalid position", m_file.m_path, 0);
    const size_t got = ReadAll(m_file.m_fd, m_block.data(), want, off_t(m_blockFirst) * m_recordSize);
    if (got < want) {
        const int err = errno;
        fail(err ? "read failed" : "read beyond the last record", m_file.m_path, err);
    }
}

void TRecordScan::takeBlock()
{
    const qint64 b = m_position / m_perBlock;
    Ahead::Slot& slot = m_ahead->take(b);
    m_blockFirst = b * m_perBlock;
    m_blockRecords = qMin(m_perBlock, m_count - m_blockFirst);
    m_blockData = slot.bytes.data();
    if (slot.got < slot.want)
        fail(slot.error ? "read failed" : "read beyond the last record", m_file.m_path, slot.error);
}

void TRecordScan::gatherSpans()
{
    if (m_position > std::numeric_limits<off_t>::max() / m_recordSize - 1)
        fail("invalid position", m_file.m_path, 0);
    const qint64 first = m_position;
    const qint64 records = qMin(m_count - first, qMax<qint64>(1, kGatherBytes / qMax(1, m_spanBytes)));
    m_gathered.resize(size_t(records) * size_t(m_spanBytes));
    m_gatherFirst = first;
    m_gatherCount = records;
    m_gatherFailed = -1;
    m_gatherError = 0;

    // Each part of the records is read by its own thread (the first by this one); a part stops at
    // its first short read.
    struct Part {
        qint64 from = 0, to = 0;
        qint64 failed = -1;
        int error = 0;
    };
    const int fd = m_file.m_fd;
    const int recordSize = m_recordSize;
    const int spanBytes = m_spanBytes;
    const std::vector<std::pair<int, int>>& spans = m_spans;
    char* const into = m_gathered.data();
    auto read = [&](Part& part) {
        for (qint64 r = part.from; r < part.to; ++r) {
            char* out = into + size_t(r - first) * size_t(spanBytes);
            const off_t at = off_t(r) * recordSize;
            for (const auto& sp : spans) {
                const size_t want = size_t(sp.second - sp.first);
                if (ReadAll(fd, out, want, at + sp.first) < want) {
                    part.failed = r;
                    part.error = errno;
                    return;
                }
                out += want;
            }
        }
    };
    const unsigned processors = qMax(1u, std::thread::hardware_concurrency());
    int threads = int(qMin<qint64>(qMin<qint64>(kGatherThreads, processors), records / kGatherPerThread));
    threads = qMax(1, threads);

    std::vector<Part> parts(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        parts[size_t(t)].from = first + records * t / threads;
        parts[size_t(t)].to = first + records * (t + 1) / threads;
    }
    GatherThreads::Get().Run(threads, [&](int t) { read(parts[size_t(t)]); });
    for (const Part& part : parts)
        if (part.failed >= 0) {
            m_gatherFailed = part.failed;
            m_gatherError = part.error;
            break;
        }
}

void TRecordScan::readSpans()
{
    if (m_position >= m_gatherFirst + m_gatherCount)
        gatherSpans();
    if (m_gatherFailed >= 0 && m_position >= m_gatherFailed)
        fail(m_gatherError ? "read failed" : "read beyond the last record", m_file.m_path, m_gatherError);
    const char* in = m_gathered.data() + size_t(m_position - m_gatherFirst) * size_t(m_spanBytes);
    char* record = m_view.data();
    for (const auto& sp : m_spans) {
        std::memcpy(record + sp.first, in, size_t(sp.second - sp.first));
        in += sp.second - sp.first;
    }
}

bool TRecordScan::Next()
{
    // After a failed read every later call fails the same way: no record of a half-read block.
    if (!m_failure.empty())
        throw EArchiveError(m_failure);
    if (m_position + 1 >= m_count) {
        m_position = m_count;
        return false;
    }
    ++m_position;
    try {
        if (!m_spans.empty()) {
            readSpans();
            return true;
        }
        if (m_position >= m_blockFirst + m_blockRecords || m_position < m_blockFirst) {
            if (m_ahead)
                takeBlock();
            else
                readBlock();
        }
    } catch (const EArchiveError& e) {
        m_failure = e.what();
        throw;
    }
    m_offset = (m_position - m_blockFirst) * m_recordSize;
    m_view.setRawData(m_blockData + m_offset, m_recordSize);
    return true;
}

} // namespace varnholt
