/*
 * Reads back files the program wrote, through outside tools. convert runs LibreOffice headless
 * with a throwaway profile and writes the converted file into a temporary folder; readUtf8 loads
 * it without a byte order mark, and parseCsv splits a CSV into rows of cells, marking quoted cells
 * as text. ReadPdfText runs pdftotext and takes its standard output instead. When a tool is
 * missing, times out or writes nothing, the three readers return an empty result and put a message
 * in *error if error is given.
 */
#include "ReadBack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The wait for one LibreOffice conversion in milliseconds, four minutes; past it the process is
// killed and the conversion fails.
constexpr int kTimeoutMs = 240000;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Converts `file` with LibreOffice into `outDir`, returns the converted file's path (empty on failure).
QString convert(const QString& file, const QString& filter, const QString& infilter, const QString& ext,
                const QString& outDir, QString* error)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        setError(error, QStringLiteral("soffice not found: run scripts/deps.sh"));
        return {};
    }
    // Each conversion gets a new profile folder, removed when it goes out of scope at return, so
    // the run never uses or changes the user's own LibreOffice settings.
    QTemporaryDir profile;
    if (!profile.isValid()) {
        setError(error, QStringLiteral("no temporary folder for the LibreOffice profile"));
        return {};
    }
    // UserInstallation takes a URL, hence the profile path turned into a file URL.
    QStringList args{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--norestore")};
    if (!infilter.isEmpty())
        args << QStringLiteral("--infilter=") + infilter;
    args << QStringLiteral("--convert-to") << filter << QStringLiteral("--outdir") << outDir
         << QFileInfo(file).absoluteFilePath();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice, args);
    // On timeout the process is killed and reaped first; its output so far, stdout and stderr
    // merged, becomes the message.
    if (!p.waitForFinished(kTimeoutMs)) {
        p.kill();
        p.waitForFinished();
        setError(error, QStringLiteral("LibreOffice did not finish: ") + QString::fromLocal8Bit(p.readAll()));
        return {};
    }
    // LibreOffice names the output after the input's complete base name with the new extension:
    // "report.final.ods" with ext "csv" gives outDir/report.final.csv. Whether that file exists
    // decides success, not the exit code.
    const QString out = outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QLatin1Char('.') + ext;
    if (!QFile::exists(out)) {
        setError(error, QStringLiteral("LibreOffice wrote no %1 (exit %2): %3")
                            .arg(ext).arg(p.exitCode()).arg(QString::fromLocal8Bit(p.readAll())));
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
    // The three bytes of a UTF-8 byte order mark are dropped so the first cell or line does not
    // begin with it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

// CSV as Calc writes it with "quote all text cells": a quoted field is a text cell.
SheetRows parseCsv(const QString& s)
{
    SheetRows rows;
    std::vector<SheetCell> row;
    SheetCell cell;
    // any tells whether the current line has content, so a last line with no newline still becomes
    // a row while a trailing newline adds none.
    bool inQuotes = false, any = false;
    auto endCell = [&] { row.push_back(cell); cell = SheetCell(); };
    auto endRow = [&] { endCell(); rows.push_back(row); row.clear(); any = false; };
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Inside quotes every character is kept, commas and newlines included, so one cell may
        // span lines.
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one quote: "say ""hi""" gives say "hi".
                if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('"')) {
                    cell.text += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cell.text += c;
            }
            continue;
        }
        // Example: "a",1 followed by a newline gives one row of two cells, a marked as text and 1
        // not.
        if (c == QLatin1Char('"')) {
            inQuotes = true;
            cell.isText = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            endCell();
            any = true;
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else if (c != QLatin1Char('\r')) {
            cell.text += c;
            any = true;
        }
    }
    if (any || !row.empty())
        endRow();
    return rows;
}

} // namespace

SheetRows ReadSheetBack(const QString& file, QString* error)
{
    QTemporaryDir out;
    // Separator ',', quote '"', UTF-8, first line 1, no formats, default language, quote all text
    // cells, -, contents as shown.
    const QString csv = convert(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,,true"),
                                QString(), QStringLiteral("csv"), out.path(), error);
    if (csv.isEmpty())
        return {};
    // The CSV is read before out is destroyed at return, which removes the converted file.
    return parseCsv(readUtf8(csv));
}

QString ReadDocumentText(const QString& file, QString* error)
{
    QTemporaryDir out;
    const QString txt = convert(file, QStringLiteral("txt:Text (encoded):UTF8"), QString(), QStringLiteral("txt"),
                                out.path(), error);
    if (txt.isEmpty())
        return {};
    QString text = readUtf8(txt);
    // Line ends are made LF whatever the converter wrote.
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
    // "-" as the output file makes pdftotext write to standard output; -layout keeps the page's
    // physical layout.
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(tool, args);
    // Sixty seconds; a crash or a nonzero exit also counts as failure, and stderr becomes the
    // message.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        setError(error, QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}
