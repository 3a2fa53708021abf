/*
 * Builds and fills the printed appointment card and composes the reminder mail.
 * BuildSchedaAppuntamentoReport lays out one portrait page: a drawn picture, a title, 24 label and
 * value text pairs stacked downward, and a footer band. FillSchedaAppuntamentoReport later finds
 * those same items by the names rowName produces and sets their texts, so the two functions must
 * agree on kRows and on the name prefixes. Only the first 20 rows carry captions; the rest get a
 * single space. ReminderSubject and ReminderBody return fixed Italian text with the trimmed date
 * and time parts spliced in.
 */
#include "appointments/AppointmentPrint.h"

#include <QPainter>

#include "platform/Report.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

namespace {

// Both the build and the fill walk this many row pairs, so changing it changes both the item names
// and the page layout.
constexpr int kRows = 24;

// Zero-pads the row number to two digits, e.g. ("titCampo", 7) gives "titCampo07", so the build
// and the fill produce identical names for the same row.
QString rowName(const char* prefix, int row)
{
    return QLatin1String(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

// The picture of the card: a small calendar leaf with a clock hand.
QImage cardPicture()
{
    // A 160 by 160 transparent canvas; the report places it in the 22 by 22 picture box at the
    // page origin.
    QImage img(160, 160, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::Teal, 6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(14, 24, 132, 122), 14, 14);
    p.fillRect(QRectF(17, 27, 126, 30), theme::Teal);
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(50, 14, 50, 40);
    p.drawLine(110, 14, 110, 40);
    p.setPen(QPen(theme::Teal, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(80, 100), 30, 30);
    p.drawLine(QPointF(80, 100), QPointF(80, 80));
    p.drawLine(QPointF(80, 100), QPointF(96, 108));
    return img;
}

// Rows holding up to 250 characters get three lines of room.
bool tallRow(int row) { return row == 14 || row == 15 || row == 18; }

} // namespace

// A function-local static built on first call; entry row-1 is the caption of row `row`, so its 20
// entries cover rows 1 to 20.
const QStringList& SchedaAppuntamentoLabels()
{
    static const QStringList labels = {
        QStringLiteral("Data appuntamento:"), QStringLiteral("Ora appuntamento:"),
        QStringLiteral("Giorni preavviso:"), QStringLiteral("Cognome e nome Paziente:"),
        QStringLiteral("Codice fiscale:"), QStringLiteral("Recapito preferenziale:"),
        QStringLiteral("E-mail:"), QStringLiteral("Tel. casa:"), QStringLiteral("Tel. ufficio:"),
        QStringLiteral("Tel. cellulare:"), QStringLiteral("Fax:"), QStringLiteral("Modalità di pagamento:"),
        QStringLiteral("Tipologia prestazione:"), QStringLiteral("Dettagli intervento:"),
        QStringLiteral("Prodotti utilizzati:"), QStringLiteral("Importo totale:"),
        QStringLiteral("Medico esecutore:"), QStringLiteral("Note:"),
        QStringLiteral("Appuntamento da confermare:"), QStringLiteral("Prestazione effettuata:"),
    };
    return labels;
}

void BuildSchedaAppuntamentoReport(TReport& report)
{
    report.reportName = QStringLiteral("Scheda appuntamento");
    TReportPage* page = report.Page(0);
    page->SetOrientation(TPageOrientation::Portrait);
    page->margins = QMarginsF(10, 10, 10, 10);
    // The usable width inside the 10-unit margins; the title, the value boxes, the line and the
    // footer all extend to it.
    const double width = page->PrintableRect().width();

    // The picture takes x 0 to 22, which is why the title starts at 26.
    TReportPicture* pic = page->AddPicture(QStringLiteral("imgScheda"), 0, 0, 22, 22);
    pic->SetImage(cardPicture());

    TReportText* title = page->AddText(QStringLiteral("txtTitolo"), 26, 4, width - 26, 14);
    title->font.family = QStringLiteral("Verdana");
    title->font.size = 18;
    title->font.bold = true;
    title->font.color = theme::Teal;
    title->vAlign = TVAlign::Center;
    page->AddLine(QStringLiteral("linTitolo"), 0, 25, width, 25)->color = theme::Teal;

    // y walks down the page: each row advances by its height plus 1. Rows 1 to 13 take 8.5 each,
    // so row 14 starts at 30 + 13 × 8.5 = 140.5; the three tall rows take 15 each, and the last
    // row ends at 30 + 21 × 8.5 + 3 × 15 = 253.5.
    double y = 30;
    for (int row = 1; row <= kRows; ++row) {
        const double h = tallRow(row) ? 14 : 7.5;
        TReportText* label = page->AddText(rowName("titCampo", row), 0, y, 62, h);
        label->font.family = QStringLiteral("Verdana");
        label->font.size = 10;
        label->font.bold = true;
        label->font.color = theme::Teal;
        // Only the labels are kept to one line; the value boxes are left as AddText creates them.
        label->wordWrap = false;
        TReportText* value = page->AddText(rowName("txtCampo", row), 64, y, width - 64, h);
        value->font.family = QStringLiteral("Verdana");
        value->font.size = 10;
        y += h + 1;
    }

    // Anchored to the bottom of the printable area: a 7-high band starting 8 units above its end.
    TReportText* footer = page->AddText(QStringLiteral("txtCalce"), 0, page->PrintableRect().height() - 8, width, 7);
    footer->font.family = QStringLiteral("Verdana");
    footer->font.size = 8;
    footer->font.color = Qt::white;
    footer->fill = theme::Teal;
    footer->hAlign = THAlign::Center;
    footer->vAlign = TVAlign::Center;
}

void FillSchedaAppuntamentoReport(TReport& report, const QStringList& values, const QDateTime& now)
{
    report.Page(0)->SetOrientation(TPageOrientation::Portrait);
    // FindText's result is used directly, so every name looked up here must have been created by
    // BuildSchedaAppuntamentoReport.
    report.FindText(QStringLiteral("txtTitolo"))->SetText(QStringLiteral("SCHEDA APPUNTAMENTO"));
    const QStringList& labels = SchedaAppuntamentoLabels();
    for (int row = 1; row <= kRows; ++row) {
        // Rows past the label count (21 to 24) print a space in both columns; values.value returns
        // an empty string for an index past the list, so a short values list prints blank values.
        const bool used = row <= labels.size();
        report.FindText(rowName("titCampo", row))->SetText(used ? labels.at(row - 1) : QStringLiteral(" "));
        report.FindText(rowName("txtCampo", row))->SetText(used ? Trim(values.value(row - 1)) : QStringLiteral(" "));
    }
    // The footer reads "Stampa eseguita in data <DateToStr> alle ore hh:mm", with the time in
    // 24-hour two-digit form.
    report.FindText(QStringLiteral("txtCalce"))
        ->SetText(QStringLiteral("Stampa eseguita in data ") + DateToStr(now.date()) + QStringLiteral(" alle ore ") +
                  now.time().toString(QStringLiteral("hh:mm")));
}

QString ReminderSubject() { return QStringLiteral("Promemoria appuntamento studio medico"); }

// Each part is trimmed and joined with spaces, then ':' between hour and minutes: day "05", month
// "marzo", hour "09" and minutes "30" give "... in data 05 marzo <year> alle ore 09:30. ...".
QString ReminderBody(const QString& day, const QString& month, const QString& year, const QString& hour,
                     const QString& minutes)
{
    return QStringLiteral("Gentile Paziente, con la presente le ricordiamo l'appuntamento con il nostro studio "
                          "medico in data ") +
           Trim(day) + QLatin1Char(' ') + Trim(month) + QLatin1Char(' ') + Trim(year) + QStringLiteral(" alle ore ") +
           Trim(hour) + QLatin1Char(':') + Trim(minutes) +
           QStringLiteral(". Nel caso in cui fosse impossibilitato a presentarsi, è tenuto a comunicare disdetta in "
                          "tempo utile. Con l'occasione, porgiamo distinti saluti.");
}
