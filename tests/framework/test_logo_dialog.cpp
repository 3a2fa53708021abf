// The practice logo: "Logo.bmp" with the built-in picture as fallback, and the logo dialog.
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QToolButton>

#include "TestSupport.h"
#include "framework/Controls.h"
#include "framework/Logo.h"
#include "framework/TfrmLogo.h"

namespace {

// Builds a solid-colour picture in RGB32. The tests use it both to write a bitmap and as the
// expected value, so what is read back can be compared with it pixel for pixel.
QImage Filled(int w, int h, const QColor& c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Puts a picture read from disk or from the dialog into RGB32 before it is compared with Filled.
// Both sides of the comparison then share one format.
QImage Rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

// Each test starts with its own folder. Logo.bmp is read from and written to that folder, and
// dialogs records the modal handlers, file-dialog answers and messages.
class LogoTest : public VarnholtTest {
protected:
    // Shows the dialog modally; act drives it while it is open.
    void run(const std::function<void(TfrmLogo*)>& act)
    {
        // The handler is queued before ShowModalDialog, so it is in place when the dialog opens.
        // act then runs on the open dialog. Returning 0 hands the dialog a result without deciding
        // which button closed it; only act's clicks decide that.
        TfrmLogo dlg;
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            act(static_cast<TfrmLogo*>(d));
            return 0;
        });
        dlg.ShowModalDialog();
    }
    // Reads the stored logo as BMP, whatever the file holds. If the file is missing or unreadable,
    // the image is null and so differs from any expected picture.
    QImage storedLogo() const { return Rgb(QImage(path("Logo.bmp"), "BMP")); }
};

// Three states of Logo.bmp are covered: absent, bytes that are no picture, and a valid 12×7
// bitmap. Only the valid one replaces the built-in picture, and neither fallback shows a message.
TEST_F(LogoTest, LoadLogoFallsBackToTheBuiltInPicture)
{
    EXPECT_EQ(BuiltInLogo().size(), QSize(297, 184));
    EXPECT_EQ(LoadLogo(), BuiltInLogo());              // missing
    writeFile("Logo.bmp", "not a picture");
    EXPECT_EQ(LoadLogo(), BuiltInLogo());              // unreadable
    ASSERT_TRUE(Filled(12, 7, Qt::green).save(path("Logo.bmp"), "BMP"));
    EXPECT_EQ(Rgb(LoadLogo()), Filled(12, 7, Qt::green));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LogoTest, FirstUseShowsAndWritesTheBuiltInPicture)
{
    bool closed = false;
    run([&](TfrmLogo* d) {
        EXPECT_EQ(d->Picture(), BuiltInLogo());
        Click(Ctl<QPushButton>(d, "btnApplica"));
        closed = !d->isVisible();
    });
    EXPECT_TRUE(closed);
    // "BM" is the header of a Windows bitmap. This shows the logo is stored as BMP, not in the
    // built-in picture's own format.
    const QByteArray bytes = readFile("Logo.bmp");
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(storedLogo(), BuiltInLogo());
}

TEST_F(LogoTest, PickedJpegIsStoredAsBitmapAtItsOwnSize)
{
    // JPEG is lossy even at quality 100, so the colour checks below allow a margin of 6.
    ASSERT_TRUE(Filled(40, 30, QColor(200, 0, 0)).save(path("studio.jpg"), "JPEG", 100));
    dialogs.fileAnswers.push_back(path("studio.jpg"));
    run([&](TfrmLogo* d) {
        Click(Ctl<QPushButton>(d, "btnSfoglia"));
        EXPECT_EQ(d->Picture().size(), QSize(40, 30));
        Click(Ctl<QPushButton>(d, "btnApplica"));
    });
    EXPECT_TRUE(readFile("Logo.bmp").startsWith("BM"));
    const QImage stored = storedLogo();
    ASSERT_EQ(stored.size(), QSize(40, 30));
    // (20, 15) is the centre of the 40×30 picture, away from the edges where JPEG blocks blur the
    // colour most.
    const QColor c = stored.pixelColor(20, 15);
    EXPECT_NEAR(c.red(), 200, 6);
    EXPECT_LE(c.green(), 6);
}

// No file answer is queued, so Sfoglia's file dialog returns no path and the picture already shown
// stays.
TEST_F(LogoTest, CancelledFileDialogChangesNothing)
{
    ASSERT_TRUE(Filled(10, 10, Qt::blue).save(path("Logo.bmp"), "BMP"));
    run([&](TfrmLogo* d) {
        Click(Ctl<QPushButton>(d, "btnSfoglia"));   // no answer: cancelled
        EXPECT_EQ(Rgb(d->Picture()), Filled(10, 10, Qt::blue));
    });
}

// Clearing shows a 2×2 blank picture. Annulla then closes the dialog and leaves Logo.bmp byte for
// byte as it was.
TEST_F(LogoTest, ClearThenAnnullaKeepsTheFile)
{
    ASSERT_TRUE(Filled(10, 10, Qt::blue).save(path("Logo.bmp"), "BMP"));
    const QByteArray before = readFile("Logo.bmp");
    run([&](TfrmLogo* d) {
        EXPECT_EQ(Rgb(d->Picture()), Filled(10, 10, Qt::blue));
        Click(Ctl<QToolButton>(d, "btnCancLogo"));
        EXPECT_EQ(d->Picture().size(), QSize(2, 2));
        Click(Ctl<QPushButton>(d, "btnAnnulla"));
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(readFile("Logo.bmp"), before);
}

TEST_F(LogoTest, ClearThenApplyStoresTwoByTwoWhite)
{
    ASSERT_TRUE(Filled(10, 10, Qt::blue).save(path("Logo.bmp"), "BMP"));
    run([&](TfrmLogo* d) {
        Click(Ctl<QToolButton>(d, "btnCancLogo"));
        Click(Ctl<QPushButton>(d, "btnApplica"));
    });
    EXPECT_EQ(storedLogo(), Filled(2, 2, Qt::white));
}

// A picked file that is no picture makes the dialog show the built-in logo. Nothing is written
// before Applica, and no message appears.
TEST_F(LogoTest, NonPictureShowsTheBuiltInPictureAndStoresNothingUntilApplied)
{
    ASSERT_TRUE(Filled(10, 10, Qt::blue).save(path("Logo.bmp"), "BMP"));
    const QByteArray before = readFile("Logo.bmp");
    writeFile("nota.jpg", "questo non e' un'immagine");
    dialogs.fileAnswers.push_back(path("nota.jpg"));
    run([&](TfrmLogo* d) {
        Click(Ctl<QPushButton>(d, "btnSfoglia"));
        EXPECT_EQ(d->Picture(), BuiltInLogo());
        EXPECT_EQ(readFile("Logo.bmp"), before);
        Click(Ctl<QPushButton>(d, "btnAnnulla"));
    });
    EXPECT_EQ(readFile("Logo.bmp"), before);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LogoTest, DefaultPictureButtonRestoresTheBuiltInPicture)
{
    ASSERT_TRUE(Filled(10, 10, Qt::blue).save(path("Logo.bmp"), "BMP"));
    run([&](TfrmLogo* d) {
        Click(Ctl<TImage>(d, "imgEuro"));
        EXPECT_EQ(d->Picture(), BuiltInLogo());
        Click(Ctl<QPushButton>(d, "btnApplica"));
    });
    EXPECT_EQ(storedLogo(), BuiltInLogo());
}

// A folder named Logo.bmp makes writing the logo fail. The dialog still closes and falls back to
// the built-in picture without a message, and the folder is left in place.
TEST_F(LogoTest, FailedWriteShowsTheBuiltInPictureAndClosesSilently)
{
    ASSERT_TRUE(QDir(folder()).mkdir("Logo.bmp"));   // the logo cannot be written
    ASSERT_TRUE(Filled(10, 10, Qt::blue).save(path("blu.bmp"), "BMP"));
    dialogs.fileAnswers.push_back(path("blu.bmp"));
    run([&](TfrmLogo* d) {
        Click(Ctl<QPushButton>(d, "btnSfoglia"));
        Click(Ctl<QPushButton>(d, "btnApplica"));
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->Picture(), BuiltInLogo());
    });
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(QFileInfo(path("Logo.bmp")).isDir());
}

} // namespace
