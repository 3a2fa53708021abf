// The imminence rule (a table of days around leap days, year ends and daylight-saving changes) and
// the alert of the start panel: pictures, OK button and sound, on the current year's file only.
#include "AppointmentFixture.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "appointments/TfrmScadenzario.h"
#include "platform/Clock.h"
#include "storage/Messages.h"
#include "storage/RecordFile.h"

using namespace varnholt;

namespace {

struct Case {
    const char* data;
    const char* avviso;
    QDate today;
    bool imminent;
    bool readable;
};

TEST(ImminenceRule, BothBoundsIncludedInWholeCalendarDays)
{
    const Case cases[] = {
        // On the day itself, not the day after.
        {"10/06/2026", "0", QDate(2026, 6, 10), true, true},
        {"10/06/2026", "0", QDate(2026, 6, 11), false, true},
        {"10/06/2026", "0", QDate(2026, 6, 9), false, true},
        // Five days of notice: from the 5th to the 10th.
        {"10/06/2026", "5", QDate(2026, 6, 5), true, true},
        {"10/06/2026", "5", QDate(2026, 6, 4), false, true},
        {"10/06/2026", " 5 ", QDate(2026, 6, 7), true, true},
        // Leap days.
        {"01/03/2028", "1", QDate(2028, 2, 29), true, true},
        {"01/03/2028", "1", QDate(2028, 2, 28), false, true},
        {"29/02/2028", "0", QDate(2028, 2, 29), true, true},
        {"01/03/2026", "1", QDate(2026, 2, 28), true, true},
        // Across a year end.
        {"02/01/2027", "3", QDate(2026, 12, 30), true, true},
        {"02/01/2027", "3", QDate(2026, 12, 29), false, true},
        {"31/12/2026", "999", QDate(2024, 4, 6), true, true},
        // Daylight-saving changes (last Sundays of March and October): still whole days.
        {"30/03/2026", "1", QDate(2026, 3, 29), true, true},
        {"29/03/2026", "0", QDate(2026, 3, 29), true, true},
        {"26/10/2026", "1", QDate(2026, 10, 25), true, true},
        {"26/10/2026", "1", QDate(2026, 10, 24), false, true},
        // Records that cannot be judged.
        {"31/04/2026", "0", QDate(2026, 4, 30), false, false},
        {"29/02/2026", "0", QDate(2026, 2, 28), false, false},
        {"1/3/2026", "0", QDate(2026, 3, 1), false, false},
        {"10/06/2026", "", QDate(2026, 6, 10), false, false},
        {"10/06/2026", "5g", QDate(2026, 6, 10), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 - %2 on %3").arg(c.data, c.avviso, c.today.toString()).toStdString());
        bool readable = !c.readable;
        EXPECT_EQ(IsImminent(QLatin1String(c.data), QLatin1String(c.avviso), c.today, &readable), c.imminent);
        EXPECT_EQ(readable, c.readable);
    }
}

TEST_F(AppointmentTest, ScanSkipsUnreadableRecordsAndGoesOn)
{
    writeFile(QStringLiteral("2026.sca"),
              Join({Booked("12", "Dicembre", "2026", "09", "00", "0", "Oggi"),
                    Appointment({{"Data", "31/11/2026"}, {"Avviso", "3"}}),
                    Appointment({{"Data", "14/12/2026"}, {"Avviso", "tre"}}),
                    Booked("14", "Dicembre", "2026", "09", "00", "2", "Dopodomani"),
                    Booked("20", "Dicembre", "2026", "09", "00", "2", "Lontano")}));
    const TImminentScan scan = ScanImminent(path(QStringLiteral("2026.sca")), QDate(2026, 12, 12));
    EXPECT_EQ(scan.records, 5);
    EXPECT_EQ(scan.imminent, 2);
    EXPECT_EQ(scan.unreadable, 2);
}

class AlertTest : public BookTest {
protected:
    bool presenti() { return !ctl(QStringLiteral("imgPresenti"))->isHidden(); }
    bool assenti() { return !ctl(QStringLiteral("imgAssenti"))->isHidden(); }
    bool ok() { return ctl(QStringLiteral("btnOK"))->isEnabled(); }
    void reshow()
    {
        book->close();
        Process();
        book->Show();
        Process();
    }
};

TEST_F(AlertTest, MissingFileShowsNoImminentAppointmentAndLeavesAnEmptyFile)
{
    // SetUp showed the window with today = 12/12/2026.
    EXPECT_TRUE(assenti());
    EXPECT_FALSE(presenti());
    EXPECT_FALSE(ok());
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2026.sca"))));
    EXPECT_EQ(QFile(path(QStringLiteral("2026.sca"))).size(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AlertTest, ImminentPerformedServiceStillAlertsWithPicturesOkAndOneSound)
{
    writeFile(QStringLiteral("2026.sca"),
              Join({Booked("20", "Dicembre", "2026", "09", "00", "2", "Lontano"),
                    Booked("13", "Dicembre", "2026", "18", "00", "1", "Domani", {{"Effettuata", "Sì"}})}));
    reshow();
    EXPECT_TRUE(presenti());
    EXPECT_FALSE(assenti());
    EXPECT_TRUE(ok());
    EXPECT_EQ(sound.played, QStringList{path(QStringLiteral("Avviso.mp3"))});
    // Closing stops the sound; coming back plays it again.
    const int stops = sound.stops;
    book->close();
    Process();
    EXPECT_GT(sound.stops, stops);
    book->Show();
    Process();
    EXPECT_EQ(sound.played.size(), 2);
}

TEST_F(AlertTest, OnlyTheCurrentYearsFileIsScanned)
{
    SetFixedNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
    writeFile(QStringLiteral("2027.sca"), Booked("03", "Gennaio", "2027", "09", "00", "10", "Anno nuovo"));
    reshow();
    EXPECT_TRUE(assenti());
    EXPECT_FALSE(ok());
    // Opening another year on the start panel changes nothing of the alert.
    writeFile(QStringLiteral("2026.sca"), Booked("29", "Dicembre", "2026", "09", "00", "1", "Domani"));
    openYear(QStringLiteral("2027"));
    EXPECT_FALSE(ok());
    reshow();
    EXPECT_TRUE(ok());
}

TEST_F(AlertTest, InjectedClockAcrossDaylightSavingChanges)
{
    writeFile(QStringLiteral("2026.sca"), Booked("29", "Marzo", "2026", "03", "00", "0", "Cambio ora"));
    const struct { QDateTime now; bool imminent; } moments[] = {
        {QDateTime(QDate(2026, 3, 28), QTime(23, 59)), false},
        {QDateTime(QDate(2026, 3, 29), QTime(0, 30)), true},
        {QDateTime(QDate(2026, 3, 29), QTime(23, 30)), true},
        {QDateTime(QDate(2026, 3, 30), QTime(0, 0)), false},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.now.toString().toStdString());
        SetFixedNow(m.now);
        reshow();
        EXPECT_EQ(ok(), m.imminent);
        EXPECT_EQ(presenti(), m.imminent);
    }
}

TEST_F(AlertTest, UnreadableRecordsAreSkippedNotAStop)
{
    writeFile(QStringLiteral("2026.sca"), Join({Appointment({{"Data", "32/12/2026"}, {"Avviso", "1"}}),
                                                 Booked("12", "Dicembre", "2026", "09", "00", "0", "Oggi")}));
    reshow();
    EXPECT_TRUE(ok());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AppointmentTest, RealSoundSeamIsSilentWithoutTheFile)
{
    // With no file there is nothing to play: the real seam loads no sound library for it (whether
    // an earlier test of this process loaded one or not), creates no file and says nothing.
    SetSoundSeam(nullptr);
    ASSERT_NE(CurrentSoundSeam(), &sound);
    const bool loadedBefore = dlopen("libQt6Multimedia.so.6", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
    TSound::PlayOnce(path(QStringLiteral("Avviso.mp3")));
    TSound::Stop();
    EXPECT_EQ(dlopen("libQt6Multimedia.so.6", RTLD_LAZY | RTLD_NOLOAD) != nullptr, loadedBefore);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Avviso.mp3"))));
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace

namespace {

TEST_F(AppointmentTest, UnreadableCurrentYearFileIsReportedAndTheAlertKeepsItsState)
{
    // First an imminent appointment: the pictures and OK show it.
    writeFile(QStringLiteral("2026.sca"), Join({Booked("12", "Dicembre", "2026", "09", "00", "0", "Oggi")}));
    EnsureWindows();
    frmScadenzario->Show();
    Process();
    ASSERT_TRUE(Ctl<QWidget>(frmScadenzario, QStringLiteral("btnOK"))->isEnabled());
    frmScadenzario->hide();
    sound.played.clear();
    dialogs.clear();

    // Then a year file that cannot be read: the next showing tells the user and keeps that state.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("2026.sca"))));
    QDir(folder()).mkdir(QStringLiteral("2026.sca"));
    frmScadenzario->Show();
    Process();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Error);
    EXPECT_EQ(dialogs.lastText(), ArchiveAccessMessage());
    EXPECT_TRUE(Ctl<QWidget>(frmScadenzario, QStringLiteral("btnOK"))->isEnabled());
    EXPECT_FALSE(Ctl<QWidget>(frmScadenzario, QStringLiteral("imgPresenti"))->isHidden());
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("2026.sca"))).isDir());
}

} // namespace
