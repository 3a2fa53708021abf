#pragma once
// List windows (lookups and flag lists) made afresh for a test and driven through their named
// controls, with the program's start-up windows (the cards they pick into) present.
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>
#include <memory>

#include "Fixtures.h"
#include "TestSupport.h"
#include "framework/ListWindow.h"

class ListWindowTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
    }
    // A new list window of class T, told by tag in lblMemory (when it has one) where a pick goes.
    template <class T> std::unique_ptr<T> open(const QString& tag = QString())
    {
        auto f = std::make_unique<T>();
        if (f->lblMemory)
            f->lblMemory->setText(tag);
        f->show();
        Process();
        return f;
    }
    // Types the filters (edit name -> text) and presses "Cerca".
    void search(TListWindow* f, const FieldValues& filters = {})
    {
        for (const auto& [name, text] : filters)
            TypeText(Ctl<QLineEdit>(f, name), text);
        Click(Ctl<QPushButton>(f, QStringLiteral("btnCerca")));
    }
    TListBox* list(QWidget* f) { return Ctl<TListBox>(f, QStringLiteral("lstRecords")); }
    QStringList lines(QWidget* f) { return ListLines(list(f)); }
};
