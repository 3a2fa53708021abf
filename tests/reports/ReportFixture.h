/*
 * Sets up the start-up report window for each test. SetUp hides every shown form and points the
 * window at 2024.ref in the test's folder, with year 2024. show() opens the window with an empty
 * message log. year() writes records built with the report layout as the whole year file.
 */
#pragma once
// The report window as the tests meet it: the start-up instance on a year file of the test's
// program folder, and records written as another workstation would have written them.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>
#include <vector>

#include "Fixtures.h"
#include "TestSupport.h"
#include "framework/Form.h"
#include "reports/ReportRecord.h"
#include "reports/TfrmReferti.h"
#include "storage/RecordLayout.h"

using Values = std::vector<std::pair<QString, QString>>;

inline QByteArray Referto(const Values& values) { return RecordOf(SchedaRefertoLayout(), values); }

inline QString FieldOf(const QByteArray& file, int number, const QString& field)
{
    // Record numbers count from 1: the tests read a report appended after one stored record as
    // number 2.
    return FieldOf(SchedaRefertoLayout(), file, number, field);
}

class ReportWindowTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        HideAll();
        win = frmReferti;
        // The window reads its year file from lblFile and its year from lblAnno, so both are set
        // before any show().
        label("lblFile")->setText(path("2024.ref"));
        label("lblAnno")->setText(QStringLiteral("2024"));
    }
    void TearDown() override
    {
        HideAll();
        VarnholtTest::TearDown();
    }
    static void HideAll()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(w) && w->isVisible())
                w->hide();
        Process();
    }
    void show()
    {
        win->Show();
        QApplication::setActiveWindow(win);
        Process();
        // Cleared after showing, so each test sees only the messages its own steps raise.
        dialogs.clear();
    }
    void year(const std::vector<QByteArray>& records)
    {
        // Records are joined with nothing between them; an empty list writes an empty file.
        QByteArray all;
        for (const QByteArray& r : records)
            all += r;
        writeFile("2024.ref", all);
    }
    QByteArray yearFile() const { return readFile("2024.ref"); }

    QLineEdit* edit(const char* name) { return Ctl<QLineEdit>(win, QLatin1String(name)); }
    QPlainTextEdit* memo(const char* name) { return Ctl<QPlainTextEdit>(win, QLatin1String(name)); }
    QLabel* label(const char* name) { return Ctl<QLabel>(frmReferti, QLatin1String(name)); }
    QWidget* control(const char* name) { return Ctl<QWidget>(win, QLatin1String(name)); }
    QCheckBox* emergency() { return Ctl<QCheckBox>(win, QStringLiteral("chkEmergenza")); }
    QString position() { return label("lblPosizione")->text(); }

    TfrmReferti* win = nullptr;
};
