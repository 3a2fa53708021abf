/*
 * Sets up the estimate and invoice document windows against a fixed clock and a year file in the
 * program folder, and builds raw document records from field and value pairs. DocRecord lays out
 * one whole record, writeYear joins records into a year file, open points a window at that file
 * and shows it, and DocField reads one field back out of a file's bytes by record number. SetUp
 * fixes the clock before the windows are ensured; TearDown hides whichever of the two windows is
 * shown, then clears the fixed time.
 */
#pragma once
// A document window (estimate or invoice kind) with its year file in the program folder, and
// documents built from a few named fields.
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "documents/DocumentRecord.h"
#include "documents/DocumentWindow.h"
#include "framework/WindowAccess.h"
#include "estimates/TfrmPreventivi.h"
#include "framework/CardScheme.h"
#include "framework/ListWindow.h"
#include "invoices/TfrmFatture.h"
#include "platform/Clock.h"

using DocValues = std::vector<std::pair<QString, QString>>;

// A whole record: the given fields, every flag "No" unless given.
inline QByteArray DocRecord(const DocValues& values)
{
    using namespace varnholt::documents;
    // A zeroed buffer, so every field neither given nor set as a flag below stays as zero bytes.
    QByteArray b(kRecordSize, '\0');
    varnholt::Record r(SchedaDocumentoLayout(), b);
    // The flags are set to "No" before the given values are applied, so a value passed for Saldata
    // or a line's "Es" field overrides its default.
    r.Set(QStringLiteral("Saldata"), QStringLiteral("No"));
    for (int line = 1; line <= kLines; ++line)
        r.Set(LineField("Es", line), QStringLiteral("No"));
    // Values are applied in order, so a field given twice keeps the last value.
    for (const auto& v : values)
        r.Set(v.first, v.second);
    return b;
}

// Records are numbered from 1: number 1 reads bytes 0 to kRecordSize-1, and number 3 starts at
// 2*kRecordSize.
inline QString DocField(const QByteArray& file, int number, const QString& field)
{
    using namespace varnholt::documents;
    QByteArray rec = file.mid((number - 1) * kRecordSize, kRecordSize);
    varnholt::Record r(SchedaDocumentoLayout(), rec);
    return r.Get(field);
}

class DocumentFixture : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        // The clock is fixed before EnsureWindows, so the windows are built while the fixed time
        // is already in force.
        varnholt::SetFixedNow(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        EnsureWindows();
    }
    void TearDown() override
    {
        // A window is hidden only if it exists and is visible; either pointer may be null.
        for (QWidget* w : {static_cast<QWidget*>(frmFatture), static_cast<QWidget*>(frmPreventivi)})
            if (w && w->isVisible())
                w->hide();
        // An empty QDateTime is passed to clear the fixed time for later tests.
        varnholt::SetFixedNow(QDateTime());
        VarnholtTest::TearDown();
    }
    // Opens the window of the kind on the year file name (as its year window does) and shows it.
    varnholt::documents::TDocumentWindow* open(bool invoice, const QString& year = QStringLiteral("2025"))
    {
        varnholt::documents::TDocumentWindow* w = invoice ? static_cast<varnholt::documents::TDocumentWindow*>(frmFatture)
                                                          : frmPreventivi;
        w->EnsureBuilt();
        // The year file path is the year plus ".fat" for invoices or ".pre" for estimates, for
        // example path("2025.pre"); the file itself need not exist.
        Ctl<QLabel>(w, QStringLiteral("lblFile"))->setText(path(year + (invoice ? ".fat" : ".pre")));
        Ctl<QLabel>(w, QStringLiteral("lblAnno"))->setText(year);
        w->Show();
        // The window is made active and events are processed before the dialog log is cleared, so
        // messages raised while opening are not counted by the test.
        QApplication::setActiveWindow(w);
        Process();
        dialogs.clear();
        return w;
    }
    void writeYear(const QString& name, const std::vector<QByteArray>& records)
    {
        // Records are joined with no separator, so record n starts at (n-1)*kRecordSize, the
        // offset DocField reads from.
        QByteArray all;
        for (const QByteArray& r : records)
            all += r;
        writeFile(name, all);
    }
    static QString text(QWidget* w, const QString& name) { return varnholt::TextOf(Ctl<QWidget>(w, name)); }
    static void set(QWidget* w, const QString& name, const QString& value)
    {
        varnholt::SetTextOf(Ctl<QWidget>(w, name), value);
    }
};
