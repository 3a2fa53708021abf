#pragma once
// What the benchmarks share. A benchmark is a table of the user's actions, each run in the real
// window (offscreen) the way the user waits for it, against its floor: the least any program must
// spend on the same bytes.
//
// - An action: the button pressed (or a window that fills itself shown) until its control holds
//   the rows and the turn of events that lays it out and paints it is over; an export: the window
//   shown (its grid filled and painted) and "Esporta" pressed, until the committed spreadsheet is in
//   place. A new window every time, as the program opens one; making it, typing the filters and
//   closing it are outside the clock.
// - The floor of a list, search, summary or chart: one sequential read of the whole file from the
//   page cache into one buffer, 1 MB a read() call, the buffer allocated and touched beforehand.
//   The floor of an export: that read, then as many bytes as the spreadsheet written to a new file
//   and flushed to the disk (fsync), as the checked writer must before the file replaces the old
//   one. The old spreadsheet is removed before each run of either, so both write a new file.
// - Pairs: floor and action one after the other, BENCH_PAIRS times (at least 5); the ratio of each
//   pair is taken, and the median and the best of them printed. The first run of the action (cold:
//   nothing of it done before in the process) is printed apart, over the floor's median:
//     ratio <name> <median> (limit <limit>) best <best> cold <cold> | ms <median> cold <ms> floor <ms>
//   An action with a limit in milliseconds prints its milliseconds in the first figures instead:
//     ratio <name> <median> ms (limit <limit> ms) best <ms> cold <ms> | floor <ms>, ratio <median>
//   and an action with no floor (a calculation) its milliseconds alone.
//   bench/run-all gathers the lines of every benchmark. BENCH_ONLY runs some of the actions alone.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "framework/SpreadsheetExport.h"
#include "framework/Form.h"
#include "framework/ListWindow.h"
#include "platform/Dialogs.h"
#include "heap/Heap.h"
#include "shell/Startup.h"
#include "shell/TfrmPassword.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordLayout.h"

namespace bench {

// ---- Figures ------------------------------------------------------------------------------------

template <class F> double TimeMs(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double Best(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// BENCH_PAIRS in the environment: pairs of every action (at least 5, the default).
inline int Pairs()
{
    const char* env = std::getenv("BENCH_PAIRS");
    return std::max(5, env ? std::atoi(env) : 5);
}

inline void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::exit(1);
}

// ---- Floors -------------------------------------------------------------------------------------

class Floor {
public:
    // One read of the whole file into the buffer, 1 MB a call. Returns the milliseconds.
    double Read(const QString& path)
    {
        fit(QFileInfo(path).size());
        return TimeMs([&] { read(path); });
    }
    // The read, then bytes written 1 MB a call to the new file out and flushed to the disk.
    double ReadWrite(const QString& path, qint64 bytes, const QString& out)
    {
        fit(std::max(QFileInfo(path).size(), qint64(kChunk)));
        const QByteArray name = QFile::encodeName(out);
        ::unlink(name.constData());
        const double ms = TimeMs([&] {
            read(path);
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0)
                Fail("floor: cannot write", out);
            for (qint64 done = 0; done < bytes;) {
                const size_t n = size_t(std::min<qint64>({qint64(kChunk), bytes - done, qint64(m_buffer.size())}));
                if (::write(fd, m_buffer.data(), n) != ssize_t(n))
                    Fail("floor: short write", out);
                done += qint64(n);
            }
            if (::fsync(fd) != 0)
                Fail("floor: fsync failed", out);
            ::close(fd);
        });
        ::unlink(name.constData());
        return ms;
    }

private:
    static constexpr size_t kChunk = size_t(1) << 20;
    void fit(qint64 bytes)
    {
        if (m_buffer.size() < size_t(bytes)) {
            m_buffer.assign(size_t(bytes), 0);   // allocated and touched outside the clock
            std::memset(m_buffer.data(), 1, m_buffer.size());
        }
    }
    void read(const QString& path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            Fail("floor: cannot read", path);
        size_t done = 0;
        ssize_t n;
        while ((n = ::read(fd, m_buffer.data() + done, std::min(kChunk, m_buffer.size() - done))) > 0)
            done += size_t(n);
        ::close(fd);
    }
    std::vector<char> m_buffer;
};

inline Floor& TheFloor()
{
    static Floor floor;
    return floor;
}

// ---- Actions ------------------------------------------------------------------------------------

struct Action {
    explicit Action(std::string name = {}, QString file = {}, double limit = 0)
        : name(std::move(name)), file(std::move(file)), limit(limit)
    {
    }
    std::string name;                  // "appointments.search.nofilter.50000"
    QString file;                      // the file the floor reads; empty: no floor
    QString written;                   // exports: the spreadsheet (its size is what the floor writes)
    double limit = 0;                  // 0: none
    bool limitMs = false;              // the limit is in milliseconds, not a ratio
    std::function<void()> prepare;     // before each run, outside the clock
    std::function<void()> act;         // the clock
    std::function<void()> finish;      // after each run, outside the clock
};

// A limit in milliseconds: a quarter of a frame at 60 frames a second (4.2 ms).
inline void WithinQuarterFrame(Action& a)
{
    a.limit = 1000.0 / 60 / 4;
    a.limitMs = true;
}

struct Outcome {
    double cold = 0;                   // ms of the first run
    std::vector<double> ms, floor, ratio;
};

inline double RunOnce(const Action& a)
{
    if (!a.written.isEmpty())
        QFile::remove(a.written);
    if (a.prepare)
        a.prepare();
    const double ms = TimeMs(a.act);
    if (a.finish)
        a.finish();
    return ms;
}

inline double RunFloor(const Action& a, qint64 writeBytes)
{
    if (a.file.isEmpty())
        return 0;
    if (a.written.isEmpty())
        return TheFloor().Read(a.file);
    return TheFloor().ReadWrite(a.file, writeBytes, a.written + QStringLiteral(".floor"));
}

inline std::string Limit(const Action& a)
{
    if (a.limit <= 0)
        return "(no limit)";
    char s[48];
    std::snprintf(s, sizeof s, a.limitMs ? "(limit %.2g ms)" : "(limit %.2g)", a.limit);
    return s;
}

inline void Print(const Action& a, const Outcome& o)
{
    const double ms = Median(o.ms), floor = Median(o.floor);
    if (o.floor.empty())
        std::printf("ratio %s %.2f ms %s best %.2f ms cold %.2f ms\n", a.name.c_str(), ms, Limit(a).c_str(),
                    Best(o.ms), o.cold);
    else if (a.limitMs)
        std::printf("ratio %s %.2f ms %s best %.2f ms cold %.2f ms | floor %.2f ms, ratio %.2f\n", a.name.c_str(), ms,
                    Limit(a).c_str(), Best(o.ms), o.cold, floor, Median(o.ratio));
    else
        std::printf("ratio %s %.2f %s best %.2f cold %.2f | ms %.1f cold %.1f floor %.1f\n", a.name.c_str(),
                    Median(o.ratio), Limit(a).c_str(), Best(o.ratio), o.cold / floor, ms, o.cold, floor);
    std::fflush(stdout);
}

// The cold run, then the pairs; prints the action's line.
inline Outcome Measure(const Action& a)
{
    Outcome o;
    if (!a.file.isEmpty())
        TheFloor().Read(a.file);   // the file in the page cache, the buffer ready
    o.cold = RunOnce(a);
    const qint64 bytes = a.written.isEmpty() ? 0 : QFileInfo(a.written).size();
    if (!a.written.isEmpty() && bytes == 0)
        Fail("no spreadsheet written", a.written);
    RunFloor(a, bytes);
    for (int i = 0, n = Pairs(); i < n; ++i) {
        const double floor = RunFloor(a, bytes);
        o.ms.push_back(RunOnce(a));
        if (!a.file.isEmpty()) {
            o.floor.push_back(floor);
            o.ratio.push_back(o.ms.back() / floor);
        }
    }
    Print(a, o);
    return o;
}

// BENCH_ONLY in the environment: the actions to run, as parts of their names separated by commas,
// a part ending in '$' the end of a name ("lookup.nofilter.50000,.1000$"); unset, every action
// runs. For comparing two builds or settings on a few actions.
inline bool Chosen(const std::string& name)
{
    const char* only = std::getenv("BENCH_ONLY");
    if (!only || !*only)
        return true;
    const std::string list = only;
    for (size_t from = 0; from <= list.size();) {
        const size_t comma = std::min(list.find(',', from), list.size());
        std::string part = list.substr(from, comma - from);
        from = comma + 1;
        const bool atEnd = !part.empty() && part.back() == '$';
        if (atEnd)
            part.pop_back();
        if (part.empty())
            continue;
        const size_t at = atEnd ? name.size() - std::min(name.size(), part.size()) : name.find(part);
        if (at != std::string::npos && name.compare(at, part.size(), part) == 0)
            return true;
    }
    return false;
}

inline void MeasureAll(const std::vector<Action>& actions)
{
    for (const Action& a : actions)
        if (Chosen(a.name))
            Measure(a);
}

// ---- Windows ------------------------------------------------------------------------------------

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs what starts a change (a click, a showing), then the events, until w has been painted.
template <class F> void UntilPainted(QWidget* w, F&& start)
{
    PaintWatch watch;
    w->installEventFilter(&watch);
    start();
    QElapsedTimer t;
    t.start();
    while (!watch.painted && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    w->removeEventFilter(&watch);
    if (!watch.painted)
        Fail("never painted", w->objectName());
    QCoreApplication::processEvents(QEventLoop::AllEvents);   // what the paint left for the same turn
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

template <class T = QWidget> T* Control(QWidget* window, const QString& name)
{
    if (auto* f = qobject_cast<TForm*>(window))
        f->EnsureBuilt();
    T* c = window->findChild<T*>(name);
    if (!c)
        Fail("no control", name);
    return c;
}

// Where a list or grid control of the window draws its rows.
inline QWidget* Rows(QWidget* window, const QString& name)
{
    return Control<QAbstractScrollArea>(window, name)->viewport();
}

// A click as the user makes it: a button pressed and released, any other control a mouse click at
// its centre.
inline void Click(QWidget* control)
{
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->click();
    else
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

inline void SetEdit(QWidget* window, const QString& name, const QString& text)
{
    Control<QLineEdit>(window, name)->setText(text);
}

// Texts typed into named edits before an action.
using Typed = std::vector<std::pair<QString, QString>>;

// A window made anew before each run and dropped after it, as the program opens and closes one.
template <class W> struct Fresh {
    std::shared_ptr<std::unique_ptr<W>> window = std::make_shared<std::unique_ptr<W>>();
    W* operator->() const { return window->get(); }
    W* get() const { return window->get(); }
    void make() const { *window = std::make_unique<W>(); }
    void drop() const
    {
        if (*window) {
            (*window)->close();
            window->reset();
        }
        Settle();
    }
};

// The user's actions on the windows of the list, export and summary designs. Each takes a new
// window of class W.

// A button pressed in a window already shown: ready(window) (the filters typed, a period chosen)
// before the clock; the clock from the press until the rows of its list are painted.
template <class W>
Action Press(std::string name, QString file, QString button, std::function<void(W*)> ready, double limit = 0)
{
    Fresh<W> w;
    Action a(std::move(name), std::move(file), limit);
    a.prepare = [w, ready] {
        w.make();
        UntilPainted(w.get(), [&] { w->show(); });
        if (ready)
            ready(w.get());
    };
    a.act = [w, button] {
        UntilPainted(Rows(w.get(), QStringLiteral("lstRecords")), [&] { Click(Control(w.get(), button)); });
    };
    a.finish = [w] { w.drop(); };
    return a;
}

// A search: the filters typed (edit, text), then "Cerca".
template <class W> Action Search(std::string name, QString file, Typed typed = {}, double limit = 0)
{
    return Press<W>(std::move(name), std::move(file), QStringLiteral("btnCerca"),
                    [typed](W* w) {
                        for (const auto& [edit, text] : typed)
                            SetEdit(w, edit, text);
                    },
                    limit);
}

// A list that fills itself when shown: the clock from the showing until its rows are painted.
template <class W> Action ShownList(std::string name, QString file, double limit = 0)
{
    Fresh<W> w;
    Action a(std::move(name), std::move(file), limit);
    a.prepare = [w] { w.make(); };
    a.act = [w] { UntilPainted(Rows(w.get(), QStringLiteral("lstRecords")), [&] { w->show(); }); };
    a.finish = [w] { w.drop(); };
    return a;
}

// An export: the clock from the showing (the grid filled and painted) through "Esporta" until the
// spreadsheet is committed in the program folder.
template <class W> Action Export(std::string name, QString file, QString xlsName, double limit = 0)
{
    Fresh<W> w;
    Action a(std::move(name), std::move(file), limit);
    a.written = QFileInfo(a.file).absolutePath() + QLatin1Char('/') + xlsName;
    a.prepare = [w] { w.make(); };
    a.act = [w] {
        UntilPainted(Rows(w.get(), QStringLiteral("grdRecords")), [&] { w->show(); });
        Click(Control(w.get(), QStringLiteral("cmdEsporta")));
    };
    a.finish = [w] { w.drop(); };
    return a;
}

// A yearly register opened as its year window opens it: the year file named in the register
// window's lblFile, the year in its lblAnno.
inline void OpenRegister(const char* window, const QString& file, const QString& year)
{
    QWidget* w = varnholt::StartupWindow(QLatin1String(window));
    if (!w || !varnholt::SetTextOf(w, QStringLiteral("lblFile"), file) || !varnholt::SetTextOf(w, QStringLiteral("lblAnno"), year))
        Fail("cannot open the year in", QLatin1String(window));
}

// ---- The program --------------------------------------------------------------------------------

// Every box is answered as a user finishing the action would: yes to a question ("Esportare...?"),
// no to opening the spreadsheet written, OK to anything else. Anything but a question or an
// information is printed: a benchmark that meets an error is not measuring what it says.
class Answers : public varnholt::DialogSeam {
public:
    int messageDlg(const QString& text, varnholt::MsgType type) override
    {
        if (text == varnholt::ExportDoneQuestion())
            return varnholt::mrNo;
        if (type == varnholt::MsgType::Confirmation)
            return varnholt::mrYes;
        if (type != varnholt::MsgType::Information)
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return varnholt::mrOk;
    }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    QString openFile(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&) override { return {}; }
    int showModal(QDialog*) override { return varnholt::mrNone; }
};

// The program as it starts (heap, locale, Qt's Italian texts, the start-up windows), offscreen,
// over a program folder of its own (the folder given, or a new temporary one).
class Program {
public:
    Program(int& argc, char** argv, const QString& folder = QString())
        : m_heap((varnholt::KeepFreedMemory(), 0)), m_platform(offscreen()), m_app(argc, argv)
    {
        m_app.setQuitOnLastWindowClosed(false);
        if (!folder.isEmpty()) {
            m_folder = folder;
        } else {
            m_dir = std::make_unique<QTemporaryDir>();
            if (!m_dir->isValid())
                Fail("no temporary folder", QDir::tempPath());
            m_folder = m_dir->path();
        }
        UseFolder(m_folder);
        varnholt::SetDialogSeam(&m_answers);
        SetProgramLocale();
        InstallQtTranslations();
        CreateWindows();
    }
    ~Program() { varnholt::SetDialogSeam(nullptr); }
    QString Folder() const { return m_folder; }
    // The login window shown and painted, then put away, as the user meets it before any action.
    static void ShowLogin()
    {
        UntilPainted(frmPassword, [] { frmPassword->Show(); });
        frmPassword->hide();
        Settle();
    }
    // A folder beside the program folder, for one size of a benchmark's files.
    QString Subfolder(const QString& name) const
    {
        const QString path = m_folder + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }
    static void UseFolder(const QString& folder) { varnholt::SetProgramFolder(folder + QLatin1Char('/')); }

private:
    static int offscreen()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // What the offscreen platform says it cannot do (raise a window...) is no news here.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith(QLatin1String("This plugin does not support")) &&
                !text.startsWith(QLatin1String("QStandardPaths:")))
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        });
        return 0;
    }
    int m_heap;
    int m_platform;
    QApplication m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    Answers m_answers;
};

// ---- Runs in a process of their own -------------------------------------------------------------

// The first run of an action after the program started, and the median of warm runs after it,
// printed for the parent: "first <ms> warm <ms>".
inline void PrintFirstAndWarm(const Action& a)
{
    if (!a.file.isEmpty())
        TheFloor().Read(a.file);
    const double first = RunOnce(a);
    std::vector<double> warm;
    for (int i = 0, n = Pairs(); i < n; ++i)
        warm.push_back(RunOnce(a));
    std::printf("first %.3f warm %.3f\n", first, Median(warm));
}

// Runs this program with args in new processes (Pairs() of them), each printing PrintFirstAndWarm,
// and prints the ratio first / warm of each process: its median and best, and the milliseconds.
inline void MeasureFirstRuns(const std::string& name, const QStringList& args, double limit)
{
    if (!Chosen(name))
        return;
    std::vector<double> first, warm, ratio;
    for (int i = 0, n = Pairs(); i < n; ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), args);
        if (!p.waitForFinished(300000) || p.exitCode() != 0)
            Fail("run in a new process failed", args.join(QLatin1Char(' ')));
        const QByteArray out = p.readAllStandardOutput();
        const qsizetype at = out.indexOf("first ");
        double f = 0, w = 0;
        if (at < 0 || std::sscanf(out.constData() + at, "first %lf warm %lf", &f, &w) != 2 || w <= 0)
            Fail("no figures from", args.join(QLatin1Char(' ')));
        first.push_back(f);
        warm.push_back(w);
        ratio.push_back(f / w);
    }
    std::printf("ratio %s %.2f (limit %.2g) best %.2f | first ms %.1f warm ms %.1f (%zu processes)\n", name.c_str(),
                Median(ratio), limit, Best(ratio), Median(first), Median(warm), ratio.size());
    std::fflush(stdout);
}

// A memory figure of this process from /proc/self/status, in kB: "VmHWM" the peak resident
// memory, "VmRSS" the resident memory now.
inline long StatusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray k = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(k))
            return line.mid(k.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// ---- Benchmark files ----------------------------------------------------------------------------

// A text as long as the field's room less a varying tail, made of the given words: every field of a
// benchmark file as full as in real use.
inline QString fillText(const QString& words, int room, int seed, int cut)
{
    QString s;
    s.reserve(room);
    for (int i = 0; s.size() < room; ++i)
        s += words.at((seed + i * 7) % words.size());
    return s.left(room - (seed % cut));
}

// Writes count records of the layout to path, each cleared and then filled by fill(record, i), and
// flushes the file to the disk (no write-back of it runs under the measures); a file that cannot
// be written ends the benchmark.
template <class Fill>
void writeRecords(const QString& path, const varnholt::RecordLayout& layout, int count, Fill&& fill)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail("cannot write", path);
    QByteArray buf(layout.Size(), '\0');
    varnholt::Record r(layout, buf);
    for (int i = 0; i < count; ++i) {
        r.Clear();
        fill(r, i);
        if (f.write(buf) != buf.size())
            Fail("short write", path);
    }
    if (!f.flush() || ::fsync(f.handle()) != 0)
        Fail("cannot flush", path);
}

inline void PrintFile(const QString& path, int records)
{
    std::printf("# %s: %d records, %.1f MB\n", qPrintable(QFileInfo(path).fileName()), records,
                QFileInfo(path).size() / 1e6);
    std::fflush(stdout);
}

} // namespace bench
