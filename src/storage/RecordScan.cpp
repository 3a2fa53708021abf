#include "storage/RecordFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <limits>
#include <thread>
#include <sys/file.h>

#include "storage/FileIo.h"
#include "storage/Worker.h"

namespace varnholt {

namespace {

[[noreturn]] void fail(const char* what, const QString& path, int err)
{
    throw EArchiveError(FileErrorText(what, path, err));
}

// Blocks of about 128 kB: a record is still in the processor's cache when its fields are read
// (measured: 512 kB and 1 MB blocks cost more in cache misses).
constexpr qint64 kBlockBytes = qint64(128) << 10;
// Scans of stretches: the stretches of the records gathered at once (at most about 2 MB of them),
// and the threads that read them (this one and kept ones), each taking at least kGatherPerThread
// records.
constexpr qint64 kGatherBytes = qint64(2) << 20;
constexpr int kGatherThreads = 4;
constexpr qint64 kGatherPerThread = 128;

} // namespace

TRecordScan::TRecordScan(TRecordFile& file, qint64 blockBytes)
    : m_file(file), m_recordSize(file.RecordSize()), m_view(file.RecordSize(), '\0')
{
    lockAndCount();
    if (blockBytes <= 0)
        blockBytes = kBlockBytes;
    m_perBlock = qMax<qint64>(1, blockBytes / m_recordSize);
    m_perBlock = qMin(m_perBlock, qMax<qint64>(1, m_count));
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
    unlock();
}

void TRecordScan::readBlock()
{
    m_blockFirst = m_position;
    m_blockRecords = qMin(m_perBlock, m_count - m_position);
    const size_t want = size_t(m_blockRecords) * size_t(m_recordSize);
    if (m_block.size() < want)
        m_block.resize(want);
    if (m_blockFirst > std::numeric_limits<off_t>::max() / m_recordSize - m_blockRecords)
        fail("invalid position", m_file.m_path, 0);
    const size_t got = ReadAll(m_file.m_fd, m_block.data(), want, off_t(m_blockFirst) * m_recordSize);
    if (got < want) {
        const int err = errno;
        fail(err ? "read failed" : "read beyond the last record", m_file.m_path, err);
    }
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
    RunPartsOnKeptThreads(threads, [&](int t) { read(parts[size_t(t)]); });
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
        if (m_position >= m_blockFirst + m_blockRecords || m_position < m_blockFirst)
            readBlock();
    } catch (const EArchiveError& e) {
        m_failure = e.what();
        throw;
    }
    m_offset = (m_position - m_blockFirst) * m_recordSize;
    m_view.setRawData(m_block.data() + m_offset, m_recordSize);
    return true;
}

} // namespace varnholt
