#pragma once
// Shared pieces of the prescription tests: year-file records with known values and the start-up
// prescription window opened on a year file of the test's program folder.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "Fixtures.h"
#include "TestSupport.h"
#include "framework/CardScheme.h"
#include "prescriptions/PrescriptionRecord.h"
#include "prescriptions/TfrmPrescrizioni.h"

using PrescFields = std::map<QString, QString>;

inline QByteArray PrescRecord(const PrescFields& values) { return RecordBytes(SchedaPrescrizioneLayout(), {values}); }

inline QByteArray PrescFile(const std::vector<PrescFields>& records)
{
    QByteArray all;
    for (const PrescFields& f : records)
        all += PrescRecord(f);
    return all;
}

inline QString PrescField(const QByteArray& file, int number, const QString& field)
{
    QByteArray rec = file.mid((number - 1) * PrescrizioneRecordSize, PrescrizioneRecordSize);
    varnholt::Record r(SchedaPrescrizioneLayout(), rec);
    return r.Get(field);
}

// The start-up window shown on the year file "2026.med" of the test's folder, as its year window
// leaves it.
class PrescWindowTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        win = frmPrescrizioni;
        ASSERT_TRUE(win);
        win->Scheme();   // the card is built on first use
        SetControlTextOf(QStringLiteral("lblFile"), path(QStringLiteral("2026.med")));
        SetControlTextOf(QStringLiteral("lblAnno"), QStringLiteral("2026"));
    }
    void TearDown() override
    {
        if (win && win->isVisible())
            win->hide();
        VarnholtTest::TearDown();
    }
    void show()
    {
        win->Show();
        QApplication::setActiveWindow(win);
        Process();
        dialogs.clear();
    }
    void SetControlTextOf(const QString& name, const QString& text)
    {
        varnholt::SetTextOf(Ctl<QWidget>(win, name), text);
    }
    QWidget* ctl(const QString& name) { return Ctl<QWidget>(win, name); }
    QLineEdit* ed(const QString& name) { return Ctl<QLineEdit>(win, name); }
    QString text(const QString& name) { return varnholt::TextOf(ctl(name)); }
    void set(const QString& name, const QString& value) { ed(name)->setText(value); }
    QString pos() { return Ctl<QLabel>(win, QStringLiteral("lblPosizione"))->text(); }
    void click(const QString& name) { Click(ctl(name)); }
    QByteArray yearFile() const { return readFile(QStringLiteral("2026.med")); }
    void setYearFile(const std::vector<PrescFields>& records) const
    {
        writeFile(QStringLiteral("2026.med"), PrescFile(records));
    }
    // Everything a complete prescription needs, typed into the window.
    void fillValid()
    {
        set(QStringLiteral("txtStudioMedico"), QStringLiteral("Studio Medico Rinaldi"));
        set(QStringLiteral("txtNumFatt"), QStringLiteral("7/2026"));
        set(QStringLiteral("txtData"), QStringLiteral("05/03/2026"));
        set(QStringLiteral("txtTipologia"), QStringLiteral("Farmaci"));
        set(QStringLiteral("txtPaziente"), QStringLiteral("Marini Lucia"));
        set(QStringLiteral("txtCodFisc"), QStringLiteral("MRNLCU80A41H501Z"));
    }

    TfrmPrescrizioni* win = nullptr;
};
