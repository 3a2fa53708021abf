// Long lists (sorted with prefixes taken as each line is built): whatever the filters, rule and
// order, the lines and positions equal those of the plain record-by-record loop, and an error met
// anywhere in the scan reaches the caller as itself.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include "ListFixtures.h"
#include "lists/ListScan.h"
#include "storage/RecordFile.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

const RecordLayout& layout()
{
    static const RecordLayout l(FieldKind::ShortString,
                                {{QStringLiteral("Nome"), 20}, {QStringLiteral("Citta"), 12}, {QStringLiteral("Flag"), 2}});
    return l;
}

const char* const kNames[] = {"Rossi", "bianchi", "Èmilio", "Verdi", "rossi", "Neri", "àlfa", "ROSSI"};
const char* const kTowns[] = {"Roma", "Pisa", "Città di Castello", "Bari"};

// count records: names repeat (equal lines keep file order), every third flagged "Sì".
QByteArray records(int count)
{
    QByteArray all;
    QByteArray buf(layout().Size(), '\0');
    Record r(layout(), buf);
    for (int i = 0; i < count; ++i) {
        r.Clear();
        r.Set(QStringLiteral("Nome"), QString::fromUtf8(kNames[i % 8]) + QLatin1Char(' ') + QString::number(i % 700));
        r.Set(QStringLiteral("Citta"), QString::fromUtf8(kTowns[i % 4]));
        r.Set(QStringLiteral("Flag"), FlagText(i % 3 == 0));
        all += buf;
    }
    return all;
}

QString line(const Record& r)
{
    return TLineBuilder(r)
        .Field(StoredField(layout(), 0), 20)
        .Text(u"  Città: ")
        .Field(StoredField(layout(), 1))
        .Line();
}

class ListScanTest : public listtest::ListFolderTest {
protected:
    TListDef def() const
    {
        TListDef d;
        d.kind = TListKind::Search;
        d.layout = &layout();
        d.filters = {{QStringLiteral("txtNome"), QStringLiteral("Nome:"), QStringLiteral("Nome"), QString()},
                     {QStringLiteral("txtCitta"), QStringLiteral("Città:"), QStringLiteral("Citta"), QString()}};
        d.line = line;
        return d;
    }
    // The plain loop: every record read on its own, filtered on its decoded text, its line built.
    std::vector<TListLine> expected(const TListDef& d, const QStringList& filters) const
    {
        TRecordFile file(layout().Size());
        file.OpenOrCreate(path(QStringLiteral("Lunga.qrv")));
        std::vector<TListLine> out;
        Record r(layout(), file.Buffer());
        for (qint64 i = 0; i < file.RecordCount(); ++i) {
            file.ReadAt(i);
            bool hit = true;
            for (int f = 0; f < filters.size(); ++f)
                if (FilterTakesPart(filters.at(f)) && !FilterHits(FieldText(r, d.filters[size_t(f)].field), filters.at(f)))
                    hit = false;
            if (hit && d.rule && !d.rule(r))
                hit = false;
            if (hit)
                out.push_back({d.line(r), i});
        }
        file.Close();
        if (d.sorted)
            std::stable_sort(out.begin(), out.end(),
                             [](const TListLine& a, const TListLine& b) { return CompareTextAZ(a.text, b.text) < 0; });
        return out;
    }
};

TEST_F(ListScanTest, LongListsEqualThePlainLoopWhateverTheFiltersRuleAndOrder)
{
    writeFile(QStringLiteral("Lunga.qrv"), records(20000));
    struct Case {
        const char* name;
        bool sorted;
        bool rule;
        QStringList filters;
    };
    const Case cases[] = {
        {"all, file order", false, false, {QString(), QString()}},
        {"all, sorted", true, false, {QString(), QString()}},
        {"rule, file order", false, true, {QString(), QString()}},
        {"rule, sorted", true, true, {QString(), QString()}},
        {"filter on the name", true, false, {QStringLiteral("rossi"), QString()}},
        {"filter keeping runs apart", false, true, {QString(), QStringLiteral("castello")}},
        {"nothing kept", true, false, {QStringLiteral("nessuno"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TListDef d = def();
        d.sorted = c.sorted;
        if (c.rule)
            d.rule = [](const Record& r) { return FieldText(r, QStringLiteral("Flag")) == QStringLiteral("Sì"); };
        const std::vector<TListLine> want = expected(d, c.filters);
        const std::vector<TListLine> got = ScanList(d, path(QStringLiteral("Lunga.qrv")), c.filters);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].text, want[i].text) << "line " << i;
            ASSERT_EQ(got[i].position, want[i].position) << "line " << i;
        }
    }
}

TEST_F(ListScanTest, AnErrorAnywhereInTheScanReachesTheCallerAsItself)
{
    writeFile(QStringLiteral("Lunga.qrv"), records(12000));
    // Early, in the middle and late in the file (names repeat every 5,600 records, so each fails
    // first where it is named).
    for (qint64 failing : {qint64(10), qint64(100), qint64(5150), qint64(5599)}) {
        SCOPED_TRACE(failing);
        TListDef d = def();
        d.line = [failing](const Record& r) {
            if (Trim(r.Get(0)) == QString::fromUtf8(kNames[failing % 8]) + QLatin1Char(' ') + QString::number(failing % 700))
                throw std::length_error("riga illeggibile");
            return line(r);
        };
        EXPECT_THROW(ScanList(d, path(QStringLiteral("Lunga.qrv")), {QString(), QString()}), std::length_error);
    }
    // An archive failure met by the rule stops the scan as an archive failure.
    TListDef d = def();
    int seen = 0;
    d.rule = [&seen](const Record&) {
        if (++seen == 7000)
            throw EArchiveError("lettura non riuscita");
        return true;
    };
    EXPECT_THROW(ScanList(d, path(QStringLiteral("Lunga.qrv")), {QString(), QString()}), EArchiveError);
    // And the same window lists again afterwards.
    EXPECT_EQ(ScanList(def(), path(QStringLiteral("Lunga.qrv")), {QString(), QString()}).size(), 12000u);
}

} // namespace
