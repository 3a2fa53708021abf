/*
 * Shows the help window: a light-blue panel with a "?" header strip, a topic title, a read-only
 * but selectable text area and a link that opens Guida.pdf from the program folder. FormShow sets
 * the fixed size again and centres the window each time it is shown.
 */
#include "framework/TfrmGuida.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "platform/Opener.h"
#include "storage/ProgramFolder.h"
#include "framework/Theme.h"

using namespace varnholt;

TfrmGuida* frmGuida = nullptr;

// Half of the frame size, title bar included, is taken off the centre of the available area, which
// leaves out the taskbar, so the whole window sits in the middle; a window with no screen is not
// moved.
void CentreOnScreen(QWidget* window)
{
    QScreen* s = window->screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    window->move(area.center() - QPoint(window->frameGeometry().width() / 2, window->frameGeometry().height() / 2));
}

namespace {

QPixmap headerPicture()
{
    // The picture is 587x69, the size BuildContent gives the logo strip: a "?" in the left
    // 53-pixel square, the product name and a subtitle in the two text rectangles to its right.
    return PaintBadgeHeader({QSize(587, 69), QRectF(8, 8, 53, 53), QFont(QStringLiteral("Arial"), 28, QFont::Bold),
                             QStringLiteral("?"), QRectF(76, 4, 505, 36), QFont(QStringLiteral("Arial"), 20, QFont::Bold),
                             QStringLiteral("Varnholt 3.0"), QRectF(76, 38, 505, 26), QFont(QStringLiteral("Arial"), 12),
                             QStringLiteral("Guida all'utilizzo del software")});
}

QPixmap pdfPicture()
{
    return PaintPicture(QSize(32, 32), Qt::transparent, [](QPainter& p) {
        p.setBrush(theme::Red);
        p.setPen(QPen(theme::DarkRed, 1));
        p.drawRoundedRect(QRectF(2, 1, 28, 30), 3, 3);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
        p.drawText(QRectF(2, 1, 28, 30), Qt::AlignCenter, QStringLiteral("PDF"));
    });
}

} // namespace

TfrmGuida::TfrmGuida(QWidget* owner) : TLinkWindow(QStringLiteral("TfrmGuida"), owner, theme::LightBlue)
{
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setFixedSize(676, 598);
}

void TfrmGuida::BuildContent()
{
    QVBoxLayout* lay = BuildCentredPanel(QStringLiteral("panGuida"));
    QWidget* panel = lay->parentWidget();

    lay->addWidget(BuildLogoStrip(QStringLiteral("rctLogo"), panel, QSize(587, 69), headerPicture));

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), panel);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    QPalette tp = lblTitolo->palette();
    tp.setColor(QPalette::WindowText, theme::Crimson); // crimson
    lblTitolo->setPalette(tp);
    lay->addWidget(lblTitolo);

    txtGuida = new QPlainTextEdit(panel);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    // Read-only still leaves the text selectable by mouse and keyboard, so the user can copy from
    // it.
    txtGuida->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    txtGuida->setFixedSize(625, 350);
    lay->addWidget(txtGuida, 0, Qt::AlignHCenter);

    lay->addLayout(BuildLinkRow(panel, QStringLiteral("imgPDF"), QSize(), pdfPicture,
                                QStringLiteral("Visualizza guida in formato PDF"), true));
}

void TfrmGuida::FormShow()
{
    setFixedSize(676, 598);
    CentreOnScreen(this);
}

void TfrmGuida::lnkWebClick()
{
    EnsureBuilt();
    SetLinkColour(lnkWeb, kLinkColour);
    // ProgramFolder() is joined straight to the file name, so it must end with a separator; the
    // whole path is wrapped in double quotes before TMisc::Open gets it.
    TMisc::Open(QStringLiteral("\"") + ProgramFolder() + QStringLiteral("Guida.pdf\""));
}
