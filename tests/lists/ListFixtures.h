#pragma once
// What the list tests share: a folder of their own for the files they write (the list core needs
// no window and no program), a small record of a name, a town and a flag with its line, and texts
// with every character of the code page. The list window tests (tests/framework) use the records
// too.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "lists/LineBuilder.h"
#include "storage/RecordLayout.h"
#include "text/Cp1252.h"

namespace listtest {

inline QString u(const char* s) { return QString::fromUtf8(s); }

// Every character the code page has, 0x80-0x9F included.
inline QString everyCharacter()
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    return varnholt::FromCp1252(all);
}

// "Nome" (room 30), "Citta" (room 30), "Flag" (room 2); the line: the name in a column of 10, then
// the town.
inline const varnholt::RecordLayout& testLayout()
{
    static const varnholt::RecordLayout layout(
        varnholt::FieldKind::ShortString,
        {{QStringLiteral("Nome"), 30}, {QStringLiteral("Citta"), 30}, {QStringLiteral("Flag"), 2}});
    return layout;
}

inline QString testLine(const varnholt::Record& r)
{
    return PadCut(FieldText(r, QStringLiteral("Nome")), 10) + QStringLiteral("  Città: ") + FieldText(r, QStringLiteral("Citta"));
}

struct Row {
    QString nome, citta, flag;
};

// The records of the rows, one after the other, as a file holds them.
inline QByteArray records(const std::vector<Row>& rows)
{
    QByteArray all;
    for (const Row& row : rows) {
        QByteArray buf(testLayout().Size(), '\0');
        varnholt::Record r(testLayout(), buf);
        r.Set(QStringLiteral("Nome"), row.nome);
        r.Set(QStringLiteral("Citta"), row.citta);
        r.Set(QStringLiteral("Flag"), row.flag);
        all += buf;
    }
    return all;
}

// A folder made afresh for each test and removed after it.
class ListFolderTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

private:
    QTemporaryDir m_dir;
};

} // namespace listtest
