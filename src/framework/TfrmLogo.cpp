/*
 * Edits the practice logo: a picture box shows the picture being edited, and Sfoglia, the red
 * cross and the miniature built-in logo each replace it through setPicture. setPicture keeps the
 * full-size picture in m_picture and scales only the shown copy. FormShow loads the stored logo
 * each time the dialog opens, and Applica e chiudi saves m_picture before closing.
 */
#include "framework/TfrmLogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/Logo.h"
#include "platform/Dialogs.h"
#include "framework/Theme.h"

using namespace varnholt;

TfrmLogo* frmLogo = nullptr;

namespace {

// The small icons under the picture: a red cross (clear) and the built-in picture in miniature.
QPixmap ClearIcon()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(theme::Red, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(4, 4, 16, 16);
    p.drawLine(16, 4, 4, 16);
    return pm;
}

QPixmap DefaultIcon()
{
    // Shrinks the built-in logo to fit 32x20 with its proportions kept, the size of a small icon
    // beside the clear button.
    return QPixmap::fromImage(BuiltInLogo().scaled(32, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

TfrmLogo::TfrmLogo(QWidget* owner) : TForm(QStringLiteral("TfrmLogo"), owner)
{
    setWindowTitle(QStringLiteral("Impostazione logo Ditta"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFixedClientSize(362, 371);
}

void TfrmLogo::BuildContent()
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 16, 20, 16);
    lay->setSpacing(6);
    lay->addWidget(new QLabel(QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), this));
    lay->addWidget(new QLabel(QStringLiteral("con dimensioni uguali a 297x184 pixel."), this));

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(kLogoWidth, kLogoHeight);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setFrameShape(QFrame::Box);
    SetFill(imgLogo, Qt::white);
    lay->addWidget(imgLogo, 0, Qt::AlignHCenter);

    // Built-in pictures, never shown.
    imgTemp = new QLabel(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->setPixmap(QPixmap::fromImage(BuiltInLogo()));
    imgTemp->hide();
    imgBianco = new QLabel(this);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPixmap(QPixmap::fromImage(BlankLogo()));
    imgBianco->hide();

    auto* icons = new QHBoxLayout();
    imgEuro = new TImage(QStringLiteral("imgEuro"), this);
    imgEuro->setPixmap(DefaultIcon());
    imgEuro->setToolTip(QStringLiteral("Logo predefinito"));
    btnCancLogo = new QToolButton(this);
    btnCancLogo->setObjectName(QStringLiteral("btnCancLogo"));
    btnCancLogo->setIcon(QIcon(ClearIcon()));
    btnCancLogo->setAutoRaise(true);
    btnCancLogo->setToolTip(QStringLiteral("Nessun logo"));
    // 362 is the client width and 40 the two 20-pixel margins, so each side gap lines the icons up
    // with the edges of the centred picture box.
    icons->addSpacing((362 - 40 - kLogoWidth) / 2);
    icons->addWidget(imgEuro);
    icons->addStretch();
    icons->addWidget(btnCancLogo);
    icons->addSpacing((362 - 40 - kLogoWidth) / 2);
    lay->addLayout(icons);
    lay->addStretch();

    auto* buttons = new QHBoxLayout();
    btnSfoglia = new QPushButton(QStringLiteral("Sfoglia..."), this);
    btnSfoglia->setObjectName(QStringLiteral("btnSfoglia"));
    buttons->addWidget(btnSfoglia);
    buttons->addStretch();
    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    lay->addLayout(buttons);
    for (QPushButton* b : {btnSfoglia, btnApplica, btnAnnulla})
        b->setAutoDefault(false);

    connect(btnSfoglia, &QPushButton::clicked, this, [this] { btnSfogliaClick(); });
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnCancLogo, &QToolButton::clicked, this, [this] { btnCancLogoClick(); });
    connect(imgEuro, &TImage::clicked, this, [this] { imgEuroClick(); });

    // A first picture for the box; FormShow replaces it with the stored logo when the dialog is
    // shown.
    setPicture(BuiltInLogo());
}

const QImage& TfrmLogo::Picture()
{
    EnsureBuilt();
    return m_picture;
}

void TfrmLogo::setPicture(const QImage& picture)
{
    EnsureBuilt();
    // m_picture keeps the picture at its own size, which is what Applica e chiudi saves; only the
    // preview is shrunk.
    m_picture = picture;
    QPixmap pm = QPixmap::fromImage(picture);
    // A picture larger than the box in either direction is scaled down keeping its proportions; a
    // smaller one is shown as it is, never enlarged.
    if (pm.width() > kLogoWidth || pm.height() > kLogoHeight)
        pm = pm.scaled(kLogoWidth, kLogoHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgLogo->setPixmap(pm);
}

void TfrmLogo::FormShow() { setPicture(LoadLogo()); }

void TfrmLogo::btnSfogliaClick()
{
    const QString file = OpenFileDialog(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
        QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    if (file.isEmpty())
        return;
    const QImage picked = LoadPicture(file);
    // A file that cannot be read as a picture puts the built-in logo in the box instead of keeping
    // the old one.
    setPicture(picked.isNull() ? BuiltInLogo() : picked);
}

void TfrmLogo::btnCancLogoClick() { setPicture(BlankLogo()); }

void TfrmLogo::imgEuroClick() { setPicture(BuiltInLogo()); }

void TfrmLogo::btnApplicaClick()
{
    // When saving fails, the box falls back to the built-in logo and the dialog closes anyway.
    if (!SaveLogo(m_picture))
        setPicture(BuiltInLogo());
    close();
}

void TfrmLogo::btnAnnullaClick() { close(); }
