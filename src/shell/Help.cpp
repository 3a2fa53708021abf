/*
 * Gathers the help topics from two sources: the main-menu overview, whose paragraphs are built
 * with the installation's initial password, and the window topics returned by WindowHelpTopics.
 * HelpTitles and HelpParagraphs look topics up by exact title. HelpText joins the paragraphs for
 * the framework's help window once InstallHelpTexts has registered it. WriteUserGuide turns every
 * topic into HTML and prints it as a PDF through a whole-file device, which it commits at the end.
 */
#include "shell/Help.h"

#include "framework/Theme.h"

#include <QFont>
#include <QLabel>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPair>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "shell/Installation.h"
#include "storage/WholeFile.h"

using namespace varnholt;

// The texts themselves live in HelpTextsMain.cpp and HelpTextsWindows.cpp.
QStringList MainHelpParagraphs(const QString& initialPassword);
QList<QPair<QString, QStringList>> WindowHelpTopics();

namespace {

// This is both the first title and the lookup key for the overview, so it must match exactly.
const char* const kMainTitle = "Uno sguardo a Varnholt 3.0.";
// A blank line between paragraphs in the help window's text.
const char* const kSeparator = "\r\n\r\n";

QString mainTitle() { return QString::fromUtf8(kMainTitle); }

} // namespace

QStringList HelpTitles()
{
    // The overview comes first, then the window topics in the order WindowHelpTopics gives them.
    QStringList titles{mainTitle()};
    for (const auto& topic : WindowHelpTopics())
        titles << topic.first;
    return titles;
}

QStringList HelpParagraphs(const QString& title)
{
    // The overview is checked first, so a window topic with the same title could never be reached.
    if (title == mainTitle())
        return MainHelpParagraphs(InitialPassword());
    // This is a linear scan that rebuilds the topic list on every lookup; the first matching title
    // wins.
    for (const auto& topic : WindowHelpTopics())
        if (topic.first == title)
            return topic.second;
    // For an unknown title the list is empty, and HelpText then returns an empty string.
    return {};
}

void InstallHelpTexts() { SetHelpTextSource(&HelpText); }

// With a single paragraph there is no separator.
QString HelpText(const QString& title) { return HelpParagraphs(title).join(QString::fromLatin1(kSeparator)); }

bool WriteUserGuide(const QString& path)
{
    const QStringList titles = HelpTitles();

    const QString heading = theme::Html(theme::DarkBlue);
    const QString chapter = theme::Html(theme::Crimson);
    // %1 is used for both the cover title and the index heading; %2 colours the subtitle and %3
    // the last cover line.
    QString html = QStringLiteral(
        "<html><body>"
        "<p align=\"center\" style=\"margin-top: 180px; font-size: 30pt; font-weight: bold; color: %1;\">"
        "Varnholt 3.0</p>"
        "<p align=\"center\" style=\"font-size: 18pt; color: %2;\">Guida all'utilizzo del software</p>"
        "<p align=\"center\" style=\"font-size: 12pt; color: %3;\">Gestione dello studio medico</p>"
        "<h2 style=\"page-break-before: always; color: %1;\">Indice degli argomenti</h2><ol>")
        .arg(heading, chapter, theme::Html(theme::TextGrey));
    // Titles are escaped because they go into the HTML as text.
    for (const QString& title : titles)
        html += QStringLiteral("<li style=\"font-size: 11pt;\">") + title.toHtmlEscaped() + QStringLiteral("</li>");
    html += QStringLiteral("</ol>");

    // Chapters are counted from 1, so the numbering matches the order of the index: the third
    // title becomes "3.".
    int n = 0;
    for (const QString& title : titles) {
        ++n;
        // Each chapter starts on a new page because of page-break-before.
        html += QStringLiteral("<h2 style=\"page-break-before: always; color: %1;\">").arg(chapter) + QString::number(n) +
                QStringLiteral(". ") + title.toHtmlEscaped() + QStringLiteral("</h2>");
        for (const QString& paragraph : HelpParagraphs(title))
            html += QStringLiteral("<p align=\"justify\" style=\"font-size: 11pt; margin-bottom: 8px;\">") +
                    paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    }
    html += QStringLiteral("</body></html>");

    TWholeFileDevice file(path);
    // If the file cannot be opened, the function gives up before any PDF work.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The block destroys the writer and the document before Commit is called below.
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Guida all'utilizzo di Varnholt 3.0"));
        writer.setCreator(QStringLiteral("Varnholt 3.0"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        // At 300 dpi, on A4 with 20 mm margins on every side.
        writer.setResolution(300);

        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Verdana"), 11));
        doc.setHtml(html);
        doc.print(&writer);
    }
    // The result of Commit is the function's result, so a failed commit also returns false.
    return file.Commit();
}
