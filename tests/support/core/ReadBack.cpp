#include "ReadBack.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

constexpr int kTimeoutMs = 240000;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString soffice(QString* error)
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (found.isEmpty())
        setError(error, QStringLiteral("soffice not found: run scripts/deps.sh"));
    return found;
}

// Runs LibreOffice headless on `profile` with `args`; false (the reason in *error) when it did not
// finish. Its output goes to *output.
bool runOffice(const QString& profile, const QStringList& args, QString* output, QString* error)
{
    const QString program = soffice(error);
    if (program.isEmpty())
        return false;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                                 QStringLiteral("--headless"), QStringLiteral("--norestore")} + args);
    const bool finished = p.waitForFinished(kTimeoutMs);
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    *output = QString::fromLocal8Bit(p.readAll());
    if (!finished)
        setError(error, QStringLiteral("LibreOffice did not finish: ") + *output);
    return finished;
}

bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

// The profile every call copies: LibreOffice's first start in a new profile (its settings and
// caches written, the bundled extensions registered) costs about a tenth more than a start in a
// profile made before, so one is made per run, in the build folder, by the first read-back (under a
// lock: the tests run in parallel processes) and kept; ./test removes it when a run begins.
QString preparedProfile(QString* error)
{
    const QString prepared = QStringLiteral(VARNHOLT_OFFICE_PROFILE);
    if (QFileInfo::exists(prepared))   // made whole elsewhere, then renamed into place
        return prepared;
    QDir().mkpath(QFileInfo(prepared).absolutePath());
    QLockFile lock(prepared + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);   // stale only when its process is gone, however long the making takes
    if (!lock.lock()) {
        setError(error, QStringLiteral("cannot lock ") + lock.fileName());
        return {};
    }
    if (QFileInfo::exists(prepared))
        return prepared;
    QTemporaryDir making(prepared + QStringLiteral(".making-XXXXXX"));
    QTemporaryDir in, out;
    QFile sample(in.filePath(QStringLiteral("sample.xls")));
    if (!making.isValid() || !in.isValid() || !out.isValid() || !sample.open(QIODevice::WriteOnly) ||
        sample.write("<html><body><table><tr><td>1</td></tr></table></body></html>") < 0) {
        setError(error, QStringLiteral("no folder to prepare the LibreOffice profile in"));
        return {};
    }
    sample.close();
    // The profile after one conversion like the read-backs' own.
    const QString profile = making.filePath(QStringLiteral("profile"));
    QString output;
    if (!runOffice(profile, {QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                             out.path(), sample.fileName()},
                   &output, error))
        return {};
    if (!QFileInfo(profile).isDir() || !QFile::rename(profile, prepared)) {
        setError(error, QStringLiteral("LibreOffice made no profile: ") + output);
        return {};
    }
    return prepared;
}

// Converts `file` with LibreOffice into `outDir`, returns the converted file's path (empty on failure).
QString convert(const QString& file, const QString& filter, const QString& infilter, const QString& ext,
                const QString& outDir, QString* error)
{
    const QString prepared = preparedProfile(error);
    if (prepared.isEmpty())
        return {};
    QTemporaryDir profiles;
    const QString profile = profiles.filePath(QStringLiteral("profile"));
    if (!profiles.isValid() || !copyFolder(prepared, profile)) {
        setError(error, QStringLiteral("cannot copy the LibreOffice profile ") + prepared);
        return {};
    }
    QStringList args;
    if (!infilter.isEmpty())
        args << QStringLiteral("--infilter=") + infilter;
    args << QStringLiteral("--convert-to") << filter << QStringLiteral("--outdir") << outDir
         << QFileInfo(file).absoluteFilePath();
    QString output;
    if (!runOffice(profile, args, &output, error))
        return {};
    const QString out = outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QLatin1Char('.') + ext;
    if (!QFile::exists(out)) {
        setError(error, QStringLiteral("LibreOffice wrote no %1: %2").arg(ext, output));
        return {};
    }
    return out;
}

QString readUtf8(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

// The text of the element the reader is on (a paragraph or a piece of one), spaces, tabs and line
// breaks as Calc shows them; the reader ends on its end.
void appendText(QXmlStreamReader& xml, QString& out)
{
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("p")) {
        if (xml.atEnd())
            return;
        if (xml.isCharacters()) {
            out += xml.text();
        } else if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("s")) {
                const QStringView c = xml.attributes().value(QLatin1String("text:c"));
                out += QString(c.isEmpty() ? 1 : c.toInt(), QLatin1Char(' '));
            } else if (xml.name() == QLatin1String("tab")) {
                out += QLatin1Char('\t');
            } else if (xml.name() == QLatin1String("line-break")) {
                out += QLatin1Char('\n');
            }
        }
    }
}

// The first sheet of a flat ODS document: every cell with its type, value and shown text.
SheetRows parseSheet(const QByteArray& document, QString* error)
{
    QXmlStreamReader xml(document);
    SheetRows rows;
    size_t emptyRows = 0, usedColumns = 0;
    bool inTable = false;
    std::vector<SheetCell> row;
    size_t column = 0;
    int rowRepeat = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (name == QLatin1String("table") && xml.prefix() == QLatin1String("table")) {
                inTable = true;
            } else if (!inTable) {
                continue;
            } else if (name == QLatin1String("table-row")) {
                row.clear();
                column = 0;
                const QStringView n = a.value(QLatin1String("table:number-rows-repeated"));
                rowRepeat = n.isEmpty() ? 1 : n.toInt();
            } else if (name == QLatin1String("table-cell") || name == QLatin1String("covered-table-cell")) {
                const QStringView n = a.value(QLatin1String("table:number-columns-repeated"));
                const int repeat = n.isEmpty() ? 1 : n.toInt();
                const QStringView type = a.value(QLatin1String("office:value-type"));
                SheetCell cell;
                cell.isText = type == QLatin1String("string");
                if (!type.isEmpty() && !cell.isText)
                    cell.value = a.value(QLatin1String("office:value")).toString();
                const QString element = name.toString();   // name goes with the next read
                int paragraphs = 0;
                while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != element) {
                    if (xml.atEnd())
                        break;
                    if (xml.isStartElement() && xml.name() == QLatin1String("p")) {
                        if (paragraphs++ > 0)
                            cell.text += QLatin1Char('\n');
                        appendText(xml, cell.text);
                    }
                }
                const bool used = !type.isEmpty() || !cell.text.isEmpty();
                if (used) {
                    for (int k = 0; k < repeat; ++k) {
                        row.resize(column + 1);
                        row[column++] = cell;
                    }
                    usedColumns = std::max(usedColumns, column);
                } else {
                    column += size_t(repeat);
                }
            }
        } else if (xml.isEndElement() && inTable) {
            if (name == QLatin1String("table"))
                break;
            if (name == QLatin1String("table-row")) {
                // Empty rows count only before a row that holds something.
                if (row.empty()) {
                    emptyRows += size_t(rowRepeat);
                } else {
                    rows.resize(rows.size() + emptyRows);
                    emptyRows = 0;
                    for (int k = 0; k < rowRepeat; ++k)
                        rows.push_back(row);
                }
            }
        }
    }
    if (xml.hasError()) {
        setError(error, QStringLiteral("the sheet Calc wrote does not read: ") + xml.errorString());
        return {};
    }
    for (std::vector<SheetCell>& r : rows)
        r.resize(usedColumns);
    return rows;
}

} // namespace

SheetRows ReadSheetBack(const QString& file, QString* error)
{
    QTemporaryDir out;
    // The flat OpenDocument form holds each cell's type and value whatever the locale, and its
    // text as shown.
    const QString fods = convert(file, QStringLiteral("fods"), QString(), QStringLiteral("fods"), out.path(), error);
    if (fods.isEmpty())
        return {};
    QFile f(fods);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot read ") + fods);
        return {};
    }
    return parseSheet(f.readAll(), error);
}

QString ReadDocumentText(const QString& file, QString* error)
{
    QTemporaryDir out;
    const QString txt = convert(file, QStringLiteral("txt:Text (encoded):UTF8"), QString(), QStringLiteral("txt"),
                                out.path(), error);
    if (txt.isEmpty())
        return {};
    QString text = readUtf8(txt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString ReadPdfText(const QString& pdf, bool layout, QString* error)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        setError(error, QStringLiteral("pdftotext not found: run scripts/deps.sh"));
        return {};
    }
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (layout)
        args << QStringLiteral("-layout");
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        setError(error, QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}
