// The list core on small files of known records: which records a search's filters and a flag
// list's rule keep, the order of sorted members, the find among the lines, the record a pick takes
// and the stretches of large records a scan reads.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include "ListFixtures.h"
#include "lists/ListScan.h"
#include "storage/RecordFile.h"
#include "text/Text.h"

using namespace varnholt;
using namespace listtest;

namespace {

class ListCoreTest : public ListFolderTest {
protected:
    TListDef def() const
    {
        TListDef s;
        s.kind = TListKind::Search;
        s.layout = &testLayout();
        s.filters = {{QStringLiteral("txtNome"), QStringLiteral("Nome:"), QStringLiteral("Nome"), QString()},
                     {QStringLiteral("txtCitta"), QStringLiteral("Città:"), QStringLiteral("Citta"), QString()}};
        s.line = testLine;
        return s;
    }
    QString folder() const { return path(QString()); }
    static QStringList names(const TListLines& lines)
    {
        QStringList out;
        for (size_t i = 0; i < lines.size(); ++i)
            out << Trim(lines.Text(i).left(10));
        return out;
    }
};

} // namespace

TEST_F(ListCoreTest, FilterRuleTable)
{
    writeFile(QStringLiteral("Prova.qrv"),
              records({{QStringLiteral("ROSSI"), QStringLiteral("Roma"), QString()},
                       {QStringLiteral("Bianchi Rossini"), QStringLiteral("Milano"), QString()},
                       {QStringLiteral("Àlberto"), QStringLiteral("San Donà"), QString()},
                       {QStringLiteral("Verdi"), QStringLiteral("Roma Nord"), QString()}}));
    struct Case { QString nome, citta; QStringList expected; };
    const Case cases[] = {
        {QString(), QString(), {"ROSSI", "Bianchi Ro", "Àlberto", "Verdi"}},
        {QStringLiteral("   "), QStringLiteral(" \t "), {"ROSSI", "Bianchi Ro", "Àlberto", "Verdi"}},
        {QStringLiteral("rossi"), QString(), {"ROSSI", "Bianchi Ro"}},
        {QStringLiteral("ssi"), QStringLiteral("   "), {"ROSSI", "Bianchi Ro"}},          // blanks-only filter takes no part
        {QStringLiteral("rossi"), QStringLiteral("roma"), {"ROSSI"}},                    // both must hit
        {QStringLiteral("rossi "), QString(), {}},                                        // as typed: trailing blank
        {QString(), QStringLiteral("roma "), {"Verdi"}},
        {QStringLiteral("àlberto"), QString(), {}},                                       // accented capital is not its small form
        {QStringLiteral("Àlb"), QStringLiteral("donà"), {"Àlberto"}},
        {QString(), QStringLiteral("DONÀ"), {}},
        {QStringLiteral("x"), QStringLiteral("roma"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nome + QLatin1Char('|') + c.citta).toStdString());
        const auto lines = ScanList(def(), path(QStringLiteral("Prova.qrv")), {c.nome, c.citta});
        EXPECT_EQ(names(lines), c.expected);
    }
    EXPECT_EQ(FiltersTakingPart({QStringLiteral("  "), QStringLiteral("a"), QString(), QStringLiteral(" b ")}), 2);
}


TEST_F(ListCoreTest, SortedMembersCompareLettersAToZWithoutCaseAndOtherwiseByCode)
{
    writeFile(QStringLiteral("Prova.qrv"),
              records({{QStringLiteral("zeta"), QStringLiteral("1"), QString()},
                       {QStringLiteral("Àrgo"), QStringLiteral("2"), QString()},
                       {QStringLiteral("beta"), QStringLiteral("3"), QString()},
                       {QStringLiteral("Alfa"), QStringLiteral("4"), QString()},
                       {QStringLiteral("BETA"), QStringLiteral("5"), QString()},
                       {QStringLiteral("_x"), QStringLiteral("6"), QString()},
                       {QStringLiteral("alfa"), QStringLiteral("7"), QString()}}));
    TListDef s = def();
    s.sorted = true;
    const auto lines = ScanList(s, path(QStringLiteral("Prova.qrv")), {});
    // '_' (0x5F) sorts after 'Z' (0x5A) once a-z count as A-Z; À (0xC0) after everything ASCII.
    EXPECT_EQ(names(lines), QStringList({"Alfa", "alfa", "beta", "BETA", "zeta", "_x", "Àrgo"}));
    EXPECT_EQ(lines[0].position, 3);
    EXPECT_EQ(lines[1].position, 6);
    s.sorted = false;
    EXPECT_EQ(names(ScanList(s, path(QStringLiteral("Prova.qrv")), {})).first(), QStringLiteral("zeta"));
}


TEST_F(ListCoreTest, FindNextCyclesThroughMatchesAndRestartsOnANewKey)
{
    const QStringList lines = {"uno", "Due rossi", "tre", "quattro", "cinque ROSSI", "sei"};
    QString last;
    int cur = -1;
    cur = FindNextLine(lines, cur, QStringLiteral("rossi"), last);
    EXPECT_EQ(cur, 1);
    cur = FindNextLine(lines, cur, QStringLiteral("rossi"), last);
    EXPECT_EQ(cur, 4);
    cur = FindNextLine(lines, cur, QStringLiteral("Rossi"), last); // same key once lower-cased
    EXPECT_EQ(cur, 1);
    // The user clicks line 4 (index 3): the walk goes on after it.
    EXPECT_EQ(FindNextLine(lines, 3, QStringLiteral("rossi"), last), 4);
    // A new key starts from the top even with a later line current.
    EXPECT_EQ(FindNextLine(lines, 5, QStringLiteral("uno"), last), 0);
    // The only hit is the current line: it stays.
    EXPECT_EQ(FindNextLine(lines, 0, QStringLiteral("uno"), last), 0);
    // An empty key finds nothing; the current line stays.
    EXPECT_EQ(FindNextLine(lines, 2, QString(), last), 2);
    // No current line and no hit: the first line becomes current.
    EXPECT_EQ(FindNextLine(lines, -1, QStringLiteral("nessuno"), last), 0);
    // The key is not trimmed.
    last.clear();
    EXPECT_EQ(FindNextLine(lines, -1, QStringLiteral(" rossi"), last), 1);
    EXPECT_EQ(FindNextLine(lines, 1, QStringLiteral("ssi "), last), 1);
}


TEST_F(ListCoreTest, PickTakesTheRecordOfTheChosenLineAndRescansOnlyWhenTheFileChanged)
{
    const QString file = path(QStringLiteral("Prova.qrv"));
    writeFile(QStringLiteral("Prova.qrv"),
              records({{QStringLiteral("Rossi"), QStringLiteral("Roma"), QString()},
                       {QStringLiteral("Verdi"), QStringLiteral("Pisa"), QString()},
                       {QStringLiteral("Rossi"), QStringLiteral("Roma"), QStringLiteral("Sì")}}));
    const TListDef s = def();
    const QString line = QStringLiteral("Rossi       Città: Roma");
    // Identical lines: each item loads its own record.
    EXPECT_EQ(FindPickedRecord(s, file, line, 0).position, 0);
    EXPECT_EQ(FindPickedRecord(s, file, line, 2).position, 2);
    // The record at the item's position no longer gives the line: the last equal record wins.
    EXPECT_EQ(FindPickedRecord(s, file, line, 1).position, 2);
    // The file shrank below the item's position: rescan.
    writeFile(QStringLiteral("Prova.qrv"), records({{QStringLiteral("Rossi"), QStringLiteral("Roma"), QString()},
                                                    {QStringLiteral("Verdi"), QStringLiteral("Pisa"), QString()}}));
    EXPECT_EQ(FindPickedRecord(s, file, line, 2).position, 0);
    writeFile(QStringLiteral("Prova.qrv"), records({{QStringLiteral("Verdi"), QStringLiteral("Pisa"), QString()}}).left(40));
    EXPECT_FALSE(FindPickedRecord(s, file, QStringLiteral("Verdi       Città: Pisa"), 0).found);
    // A directory in the file's place is a file error.
    QFile::remove(file);
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Prova.qrv")));
    EXPECT_THROW(FindPickedRecord(s, file, line, 0), std::exception);
}


namespace {

// A large card (about 32 kB), its fields far apart (more than 4 kB between them, so that each is a
// stretch of its own): the name at its start, a note 6 kB on, the town 20 kB on, a history of
// eight rows 5 kB further, a code at its end.
const RecordLayout& cardLayout()
{
    static const RecordLayout layout(FieldKind::ShortString,
                                     {{QStringLiteral("Nome"), 30},
                                      {QStringLiteral("Pad1"), 250, 24},
                                      {QStringLiteral("Nota"), 40},
                                      {QStringLiteral("Pad2"), 250, 56},
                                      {QStringLiteral("Citta"), 30},
                                      {QStringLiteral("Pad3"), 250, 20},
                                      {QStringLiteral("Storia"), 250, 8},
                                      {QStringLiteral("Pad4"), 250, 20},
                                      {QStringLiteral("Codice"), 16}});
    return layout;
}

QByteArray cards(int count)
{
    QByteArray all;
    QByteArray buf(cardLayout().Size(), '\0');
    Record r(cardLayout(), buf);
    for (int i = 0; i < count; ++i) {
        r.Clear();
        r.Set(QStringLiteral("Nome"), QStringLiteral("Paziente %1").arg(i));
        r.Set(QStringLiteral("Nota"), i % 2 ? QStringLiteral("richiamo") : QStringLiteral("nessuna"));
        r.Set(QStringLiteral("Citta"), i % 3 ? QStringLiteral("Roma") : QStringLiteral("Pisa"));
        for (int row = 1; row <= 8; ++row)
            r.Set(QStringLiteral("Storia"), QStringLiteral("visita %1 del paziente %2").arg(row).arg(i), row);
        r.Set(QStringLiteral("Codice"), QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')));
        all += buf;
    }
    return all;
}

} // namespace

TEST_F(ListCoreTest, AListNamingItsFieldsReadsTheirStretchesAndTheTypedFiltersOfLargeCards)
{
    ASSERT_GE(cardLayout().Size(), 16384);
    writeFile(QStringLiteral("Schede.qrv"), cards(300));
    const QString file = path(QStringLiteral("Schede.qrv"));
    TListDef d;
    d.layout = &cardLayout();
    d.filters = {{QStringLiteral("txtNota"), QStringLiteral("Nota:"), QStringLiteral("Nota"), QString()},
                 {QStringLiteral("txtStoria"), QStringLiteral("Storia:"), QStringLiteral("Storia"), QString(), 8}};
    // The line shows the name, the town and the code, and what it sees of the note and of the
    // history's last row.
    d.line = [](const Record& r) {
        return FieldText(r, QStringLiteral("Nome")) + QLatin1Char('|') + FieldText(r, QStringLiteral("Citta")) +
               QLatin1Char('|') + FieldText(r, QStringLiteral("Codice")) + QLatin1Char('|') +
               FieldText(r, QStringLiteral("Nota")) + QLatin1Char('|') + FieldText(r, QStringLiteral("Storia"), 8);
    };
    d.lineFields = {QStringLiteral("Nome"), QStringLiteral("Citta"), QStringLiteral("Codice")};
    d.rule = [](const Record& r) { return FieldText(r, QStringLiteral("Citta")) == QLatin1String("Pisa"); };

    // No filter typed: the fields named are read, the others of each card stay empty.
    TListLines lines = ScanList(d, file, {QString(), QString()});
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.Text(1), QStringLiteral("Paziente 3|Pisa|C000003||"));
    EXPECT_EQ(lines.Position(1), 3);

    // A typed filter's field is read too, and only its own row: the note 6 kB on, the history's
    // last row.
    lines = ScanList(d, file, {QStringLiteral("richiamo"), QString()});
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.Text(0), QStringLiteral("Paziente 3|Pisa|C000003|richiamo|"));
    lines = ScanList(d, file, {QString(), QStringLiteral("visita 8 del paziente 29")});
    ASSERT_EQ(lines.size(), 3u);   // 290-299 hold "... 29"; of them 291, 294 and 297 are in Pisa
    EXPECT_EQ(lines.Text(0), QStringLiteral("Paziente 291|Pisa|C000291||visita 8 del paziente 291"));
    // A filter on another row than the one the line shows finds nothing there.
    d.filters[1].row = 7;
    EXPECT_EQ(ScanList(d, file, {QString(), QStringLiteral("visita 8")}).size(), 0u);
    d.filters[1].row = 8;

    // The pick reads its whole card again (and finds the card whose line, built from the fields
    // named, equals the chosen one).
    d.line = [](const Record& r) {
        return FieldText(r, QStringLiteral("Nome")) + QLatin1Char('|') + FieldText(r, QStringLiteral("Codice"));
    };
    ASSERT_EQ(ScanList(d, file, {QString(), QString()}).Text(1), QStringLiteral("Paziente 3|C000003"));
    TPickedRecord picked = FindPickedRecord(d, file, QStringLiteral("Paziente 3|C000003"), 3);
    ASSERT_TRUE(picked.found);
    EXPECT_EQ(picked.position, 3);
    Record whole(cardLayout(), picked.buffer);
    EXPECT_EQ(FieldText(whole, QStringLiteral("Nota")), QStringLiteral("richiamo"));
    EXPECT_EQ(FieldText(whole, QStringLiteral("Storia"), 5), QStringLiteral("visita 5 del paziente 3"));

    // Fields that cover half of the card or more: the whole cards are read.
    d.line = [](const Record& r) {
        return FieldText(r, QStringLiteral("Nome")) + QLatin1Char('|') + FieldText(r, QStringLiteral("Nota")) +
               QLatin1Char('|') + FieldText(r, QStringLiteral("Storia"), 8);
    };
    d.lineFields << QStringLiteral("Pad2") << QStringLiteral("Pad3");
    lines = ScanList(d, file, {QString(), QString()});
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.Text(1), QStringLiteral("Paziente 3|richiamo|visita 8 del paziente 3"));
    // An unknown field name is the list's own fault, not the file's.
    d.lineFields << QStringLiteral("Inesistente");
    EXPECT_THROW(ScanList(d, file, {QString(), QString()}), std::logic_error);
}

TEST_F(ListCoreTest, ASmallRecordIsReadWholeWhateverFieldsTheListNames)
{
    writeFile(QStringLiteral("Prova.qrv"), records({{QStringLiteral("Rossi"), QStringLiteral("Roma"), QStringLiteral("Sì")}}));
    TListDef d = def();
    d.lineFields = {QStringLiteral("Nome")};
    const TListLines lines = ScanList(d, path(QStringLiteral("Prova.qrv")), {});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.Text(0), QStringLiteral("Rossi       Città: Roma"));
}
