#pragma once
// Small fixtures of the appointment tests: records as another workstation would have written them,
// year files, a recording sound seam and the appointment window of the start-up set.
#include "Fixtures.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

#include "appointments/AppointmentRecord.h"
#include "platform/Sound.h"

using Fields = std::map<QString, QString>;

// A record of the given fields (the others empty), zero-filled first.
QByteArray Appointment(const Fields& fields);
// A complete appointment as the card saves it: day, month name, year, hour, minutes, notice,
// patient, service, doctor; the rest of the fields as given.
QByteArray Booked(const QString& day, const QString& month, const QString& year, const QString& hour,
                  const QString& minutes, const QString& notice, const QString& patient, Fields extra = {});
QByteArray Join(const std::vector<QByteArray>& records);
// The field of record number (1-based) of a year file's bytes.
QString FieldOf(const QByteArray& file, int number, const QString& field);

class FakeSound : public varnholt::SoundSeam {
public:
    QStringList played;
    int stops = 0;
    void play(const QString& path) override { played << path; }
    void stop() override { ++stops; }
};

class AppointmentTest : public VarnholtTest {
protected:
    void SetUp() override;
    void TearDown() override;
    FakeSound sound;
};

class TfrmScadenzario;

// The appointment window of the start-up set, shown, with the dialogs answered by the fixture.
class BookTest : public AppointmentTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QWidget* ctl(const QString& name);
    // The text of a card control as the card scheme reads it (combo edits, edits, labels, flags).
    QString text(const QString& name);
    void set(const QString& name, const QString& value);
    void click(const QString& name);
    // Opens the year on the start panel.
    void openYear(const QString& year);
    QString pos() { return text(QStringLiteral("lblPosizione")); }
    QByteArray yearFile(const QString& year = QStringLiteral("2026")) const
    {
        return readFile(year + QStringLiteral(".sca"));
    }
    // Fills the fields a save requires.
    void fillRequired(const QString& day, const QString& month, const QString& hour = QStringLiteral("09"),
                      const QString& minutes = QStringLiteral("30"));
    TfrmScadenzario* book = nullptr;
};

class TListBox;
// A double click on a line of a list, as the mouse does it.
void DblClickLine(TListBox* list, int row);
