/*
 * Supplies the practice logo: a built-in picture drawn once, a loader that decodes Logo.bmp of the
 * program folder by content and falls back to the built-in picture, and a saver that flattens
 * transparency onto white, encodes BMP in memory and hands the bytes to WriteWholeFile.
 */
#include "framework/Logo.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QBuffer>

#include "storage/FileIo.h"
#include "storage/ProgramFolder.h"
#include "storage/WholeFile.h"
#include "framework/Theme.h"

using namespace varnholt;

QImage BuiltInLogo()
{
    // Drawn once on the first call; later calls return the same QImage, whose copies share data
    // until changed.
    static const QImage picture = [] {
        QImage img(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);

        // Frame.
        p.setPen(QPen(theme::Teal, 4));
        p.setBrush(Qt::NoBrush);
        // The 4-pixel inset matches the pen width, so the centred stroke stays inside the image.
        p.drawRoundedRect(QRectF(4, 4, kLogoWidth - 8, kLogoHeight - 8), 14, 14);

        // A white cross on a teal disc.
        const QRectF disc(26, 42, 100, 100);
        p.setPen(Qt::NoPen);
        p.setBrush(theme::Teal);
        p.drawEllipse(disc);
        p.setBrush(Qt::white);
        // The disc's centre is (76, 92); each arm is 22 wide and 68 long, crossing there.
        const QPointF c = disc.center();
        p.drawRect(QRectF(c.x() - 11, c.y() - 34, 22, 68));
        p.drawRect(QRectF(c.x() - 34, c.y() - 11, 68, 22));

        // Bars standing for the practice's name and address.
        p.setBrush(theme::DarkOrange);
        p.drawRoundedRect(QRectF(146, 56, 120, 16), 4, 4);
        p.setBrush(theme::Teal);
        p.drawRoundedRect(QRectF(146, 86, 100, 10), 3, 3);
        p.drawRoundedRect(QRectF(146, 104, 112, 10), 3, 3);
        p.drawRoundedRect(QRectF(146, 122, 84, 10), 3, 3);
        return img;
    }();
    return picture;
}

QImage BlankLogo()
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QString LogoPath() { return ProgramFolder() + QStringLiteral("Logo.bmp"); }

QImage LoadPicture(const QString& path)
{
    if (IsSpecialFile(path))
        return QImage();   // a FIFO or device would keep the reader waiting
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    // A decoded image with no area counts as no picture.
    if (img.isNull() || img.width() <= 0 || img.height() <= 0)
        return QImage();
    return img;
}

QImage LoadLogo()
{
    QImage img = LoadPicture(LogoPath());
    // Any null result, from a special, missing or undecodable file, gives the built-in picture.
    return img.isNull() ? BuiltInLogo() : img;
}

bool SaveLogo(const QImage& picture)
{
    if (picture.isNull())
        return false;
    QImage img = picture;
    if (img.hasAlphaChannel()) {
        // Transparent parts print on white paper: store them white.
        QImage flat(img.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, img);
        p.end();
        img = flat;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding into memory first means a failed encoding writes nothing to disk.
    if (!buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, "BMP"))
        return false;
    return WriteWholeFile(LogoPath(), bytes);
}
