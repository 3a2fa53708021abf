// Picks of the archive lookups: the numbered row a tag names, and a whole record handed to a card.
#include <QLabel>

#include "TestSupport.h"
#include "framework/ListWindow.h"

using namespace varnholt;

namespace {

TEST(ListPicks, TheRowANumberedTagNames)
{
    const struct { const char* tag; int row; } cases[] = {
        {"presc01", 1}, {"presc07", 7}, {"presc08", 0}, {"presc00", 0}, {"presc1", 0}, {"presc001", 0},
        {"Presc01", 0}, {"presc0a", 0}, {"presc+1", 0}, {"fat_art_30", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagRow(QLatin1String(c.tag), QStringLiteral("presc"), 7), c.row) << c.tag;
    EXPECT_EQ(TagRow(QStringLiteral("fat_art_30"), QStringLiteral("fat_art_"), 30), 30);
    EXPECT_EQ(TagRow(QStringLiteral("fat_art_31"), QStringLiteral("fat_art_"), 30), 0);
}

class Card : public QWidget, public varnholt::ICardPick {
public:
    void LoadPicked(const QByteArray& record, qint64 position) override
    {
        got = record;
        at = position;
    }
    QByteArray got;
    qint64 at = -1;
};

TEST(ListPicks, AWholeRecordGoesToTheCardOfThatName)
{
    const RecordLayout layout(FieldKind::ShortString, {{QStringLiteral("Nome"), 5}});
    QByteArray buf(layout.Size(), '\0');
    Record r(layout, buf);
    r.Set(QStringLiteral("Nome"), QStringLiteral("Rosa"));
    Card card;
    card.setObjectName(QStringLiteral("frmProvaPick"));
    EXPECT_TRUE(PickIntoCard(QStringLiteral("frmProvaPick"), r, 4));
    EXPECT_EQ(card.got, buf);
    EXPECT_EQ(card.at, 4);
    // A window that takes no records, or none of that name: nothing written.
    QLabel other;
    other.setObjectName(QStringLiteral("frmNoPick"));
    EXPECT_FALSE(PickIntoCard(QStringLiteral("frmNoPick"), r, 0));
    EXPECT_FALSE(PickIntoCard(QStringLiteral("frmAssente"), r, 0));
}

} // namespace
