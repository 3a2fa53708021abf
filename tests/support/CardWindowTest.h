#pragma once
// A card window made and shown afresh for every test and driven through its named controls, among
// the start-up windows (created first, as in the program). For the test it answers to its start-up
// window's name, so what the program hands to that window (the attachments dialog's files, a
// lookup's pick) comes to it.
//
//   class SupplierCardTest : public CardWindowTest<TfrmFornitori> { ... };
//   TEST_F(SupplierCardTest, ...) { TypeText(ed(QStringLiteral("txtDitta")), ...); click(QStringLiteral("cmdSalva")); }
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "Fixtures.h"
#include "TestSupport.h"
#include "framework/CardScheme.h"
#include "framework/WindowAccess.h"

template <class Window>
class CardWindowTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        card = std::make_unique<Window>();
        ClaimWindowName(card.get(), card->objectName());
        card->Show();
        Process();
        dialogs.clear();
    }
    void TearDown() override
    {
        card.reset();
        VarnholtTest::TearDown();
    }

    QWidget* ctl(const QString& name) { return Ctl<QWidget>(card.get(), name); }
    QLineEdit* ed(const QString& name) { return Ctl<QLineEdit>(card.get(), name); }
    // The text a control shows (edits, combos, memos).
    QString text(const QString& name) { return varnholt::TextOf(ctl(name)); }
    QString pos() { return Ctl<QLabel>(card.get(), QStringLiteral("lblPosizione"))->text(); }
    void setPos(const QString& p) { Ctl<QLabel>(card.get(), QStringLiteral("lblPosizione"))->setText(p); }
    void click(const QString& name) { Click(ctl(name)); }

    std::unique_ptr<Window> card;
};
