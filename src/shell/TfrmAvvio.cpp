#include "shell/TfrmAvvio.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "analyses/TfrmAnalisi.h"
#include "framework/Controls.h"
#include "shell/Help.h"
#include "shell/Installation.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmSplash.h"
#include "appointments/TfrmScadenzario.h"
#include "drugs/TfrmFarmaci.h"
#include "estimates/TfrmMenuPreventivi.h"
#include "invoices/TfrmMenuFatture.h"
#include "patients/TfrmPazienti.h"
#include "platform/Opener.h"
#include "prescriptions/TfrmMenuPrescrizioni.h"
#include "pricelist/TfrmServizi.h"
#include "reports/TfrmMenuReferti.h"
#include "suppliers/TfrmFornitori.h"
#include "framework/Theme.h"

using namespace varnholt;

TfrmAvvio* frmAvvio = nullptr;

namespace {

// Paints a rounded tile with a vertical gradient from a lighter shade down to the colour, with
// white bold text in the centre. The font switches at a height of 60: a 185x157 tile gets 40-point
// letters, while a 180x36 caption or a 40x40 icon gets 12-point text.
QPixmap tilePicture(const QString& text, const QColor& colour, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(QPen(colour.darker(130), 2));
    // The 2-pixel inset keeps the 2-pixel border inside the pixmap.
    p.drawRoundedRect(QRectF(pm.rect()).adjusted(2, 2, -2, -2), 14, 14);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"), size.height() > 60 ? 40 : 12, QFont::Bold);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, text);
    return pm;
}

// One area of the start window. name forms the object names img<name> and btn<name>, caption is
// the button text, letter is the tile's text, and handler is the member called when either is
// clicked.
struct Tile {
    const char* name;
    const char* caption;
    const char* letter;
    QColor colour;
    void (TfrmAvvio::*handler)();
};

} // namespace

TfrmAvvio::TfrmAvvio(QWidget* owner) : TForm(QStringLiteral("TfrmAvvio"), owner)
{
    SetProgramLocale();
    setWindowTitle(QStringLiteral(" Varnholt 3.0"));
    setWindowFlags(Qt::Window);
    SetGradient(theme::Blue, Qt::white);
    resize(1100, 780);
    SetMaximised(true);
}

void TfrmAvvio::BuildContent()
{
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(theme::WindowMargin, theme::WindowMargin, theme::WindowMargin, theme::WindowMargin);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setFixedSize(theme::CardPanel);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setAutoFillBackground(true);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    auto* lay = new QVBoxLayout(panel);
    auto* top = new QHBoxLayout();
    auto* imgInfo = new TImage(QStringLiteral("imgInfo"), panel);
    picture(imgInfo, QStringLiteral("i"), theme::Blue, QSize(40, 40));
    auto* imgLogo = new QLabel(panel);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    auto* imgTitolo = new QLabel(QStringLiteral("Varnholt 3.0"), panel);
    imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
    imgTitolo->setFont(QFont(QStringLiteral("Arial"), 30, QFont::Bold));
    QPalette blue = imgTitolo->palette();
    blue.setColor(QPalette::WindowText, theme::DarkBlue);
    imgTitolo->setPalette(blue);
    auto* icoVersione = new QLabel(panel);
    icoVersione->setObjectName(QStringLiteral("icoVersione"));
    auto* imgGuida = new TImage(QStringLiteral("imgGuida"), panel);
    picture(imgGuida, QStringLiteral("?"), theme::Blue, QSize(40, 40));
    top->addWidget(imgInfo);
    top->addWidget(imgLogo);
    top->addStretch();
    top->addWidget(imgTitolo);
    top->addWidget(icoVersione);
    top->addStretch();
    top->addWidget(imgGuida);
    lay->addLayout(top);
    auto* imgSottotitolo = new QLabel(QStringLiteral("Gestione dello studio medico"), panel);
    imgSottotitolo->setObjectName(QStringLiteral("imgSottotitolo"));
    imgSottotitolo->setAlignment(Qt::AlignCenter);
    imgSottotitolo->setFont(QFont(QStringLiteral("Arial"), 14));
    lay->addWidget(imgSottotitolo);

    const Tile tiles[] = {
        {"Pazienti", "Pazienti", "P", theme::SeaGreen, &TfrmAvvio::imgPazientiClick},
        {"Tariffario", "Tariffario", "T", theme::TileSteelBlue, &TfrmAvvio::imgTariffarioClick},
        {"Fornitori", "Fornitori", "F", theme::TileBrown, &TfrmAvvio::imgFornitoriClick},
        {"Farmaci", "Farmaci", "Fa", theme::TileFirebrick, &TfrmAvvio::imgFarmaciClick},
        {"Analisi", "Analisi cliniche", "A", theme::TileSlateBlue, &TfrmAvvio::imgAnalisiClick},
        {"Appuntamenti", "Appuntamenti", "Ap", theme::Chocolate, &TfrmAvvio::imgAppuntamentiClick},
        {"Referti", "Referti", "R", theme::Teal, &TfrmAvvio::imgRefertiClick},
        {"Prescrizioni", "Prescrizioni", "Pr", theme::TilePurple, &TfrmAvvio::imgPrescrizioniClick},
        {"Preventivi", "Preventivi", "Pv", theme::TileOlive, &TfrmAvvio::imgPreventiviClick},
        {"Fatture", "Fatture", "Ft", theme::TileMidnight, &TfrmAvvio::imgFattureClick},
    };
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    int i = 0;
    for (const Tile& t : tiles) {
        auto* img = new TImage(QStringLiteral("img") + QString::fromLatin1(t.name), panel);
        img->setFixedSize(185, 157);
        picture(img, QString::fromLatin1(t.letter), t.colour, QSize(185, 157));
        auto* btn = new TImage(QStringLiteral("btn") + QString::fromLatin1(t.name), panel);
        btn->setFixedSize(180, 36);
        picture(btn, QString::fromUtf8(t.caption), t.colour.darker(120), QSize(180, 36));
        // The member pointer is copied into both lambdas, since t refers into a local array that
        // ends with BuildContent.
        auto handler = t.handler;
        connect(img, &TImage::clicked, this, [this, handler] { (this->*handler)(); });
        connect(btn, &TImage::clicked, this, [this, handler] { (this->*handler)(); });
        // Each tile takes two grid rows, image above caption, with five tiles per row. For i=7 the
        // image goes to row (7/5)*2=2, column 7%5=2, and its button to row 3.
        const int row = (i / 5) * 2;
        grid->addWidget(img, row, i % 5, Qt::AlignCenter);
        grid->addWidget(btn, row + 1, i % 5, Qt::AlignCenter);
        ++i;
    }
    lay->addStretch();
    lay->addLayout(grid);
    lay->addStretch();

    auto* bottom = new QHBoxLayout();
    auto* imgCopyright = new TImage(QStringLiteral("imgCopyright"), panel);
    picture(imgCopyright, QStringLiteral("©"), theme::Grey, QSize(40, 40));
    auto* imgEsci = new TImage(QStringLiteral("imgEsci"), panel);
    picture(imgEsci, QStringLiteral("X"), theme::TileFirebrick, QSize(40, 40));
    bottom->addWidget(imgCopyright);
    bottom->addStretch();
    bottom->addWidget(imgEsci);
    lay->addLayout(bottom);
    auto* imgSito = new TImage(QStringLiteral("imgSito"), panel);
    imgSito->setFixedSize(961, 22);
    imgSito->setAlignment(Qt::AlignCenter);
    imgSito->setText(QStringLiteral("Visita il sito web del produttore"));
    QFont link = imgSito->font();
    link.setUnderline(true);
    imgSito->setFont(link);
    imgSito->setPalette(blue);
    lay->addWidget(imgSito, 0, Qt::AlignHCenter);

    connect(imgInfo, &TImage::clicked, this, [this] { imgInfoClick(); });
    connect(imgCopyright, &TImage::clicked, this, [this] { imgCopyrightClick(); });
    connect(imgGuida, &TImage::clicked, this, [this] { imgGuidaClick(); });
    connect(imgSito, &TImage::clicked, this, [this] { imgSitoClick(); });
    connect(imgEsci, &TImage::clicked, this, [this] { imgEsciClick(); });
}

void TfrmAvvio::picture(TImage* image, const QString& text, const QColor& colour, QSize size)
{
    // The lambda keeps copies of text, colour and size, so the picture can be painted after this
    // call has returned.
    DeferPicture(image, [text, colour, size] { return tilePicture(text, colour, size); });
}

// A TForm is opened through its own Show; any other widget falls back to QWidget::show. The start
// window then only hides, because closing it would quit the program.
void TfrmAvvio::openApplication(QWidget* target)
{
    if (auto* f = qobject_cast<TForm*>(target))
        f->Show();
    else
        target->show();
    hide();
}

void TfrmAvvio::imgPazientiClick() { openApplication(frmPazienti); }
void TfrmAvvio::imgTariffarioClick() { openApplication(frmServizi); }
void TfrmAvvio::imgFornitoriClick() { openApplication(frmFornitori); }
void TfrmAvvio::imgFarmaciClick() { openApplication(frmFarmaci); }
void TfrmAvvio::imgAnalisiClick() { openApplication(frmAnalisi); }
void TfrmAvvio::imgAppuntamentiClick() { openApplication(frmScadenzario); }
void TfrmAvvio::imgRefertiClick() { openApplication(frmMenuReferti); }
void TfrmAvvio::imgPrescrizioniClick() { openApplication(frmMenuPrescrizioni); }
void TfrmAvvio::imgPreventiviClick() { openApplication(frmMenuPreventivi); }
void TfrmAvvio::imgFattureClick() { openApplication(frmMenuFatture); }

void TfrmAvvio::imgInfoClick()
{
    auto* f = new TfrmInfo(this);
    f->ShowModalDialog();
    delete f;
}

void TfrmAvvio::imgCopyrightClick()
{
    auto* f = new TfrmSplash(this);
    f->ShowModalDialog();
    delete f;
}

void TfrmAvvio::imgGuidaClick() { ShowHelp(this, QStringLiteral("Uno sguardo a Varnholt 3.0.")); }

// If the "Sito web" setting is empty, the address handed to the opener is empty too.
void TfrmAvvio::imgSitoClick() { TMisc::Open(MakerWebSite()); }

void TfrmAvvio::imgEsciClick() { QApplication::quit(); }

// Closing the start window ends the program, unlike the other windows, which only hide.
void TfrmAvvio::FormClose() { QApplication::quit(); }
