// Start-up windows by name and new windows of their class: the registry the shell's window table
// fills, and what a window that is not registered, renamed or gone answers; the picks of the archive
// lookups: the numbered row a tag names, and a whole record handed to a card.
#include <QLabel>
#include <memory>

#include "TestSupport.h"
#include "framework/Form.h"
#include "framework/WindowAccess.h"
#include "storage/RecordLayout.h"

using namespace varnholt;

namespace {

class TfrmProvaAccesso : public TForm {
public:
    explicit TfrmProvaAccesso(QWidget* owner = nullptr) : TForm(QStringLiteral("TfrmProvaAccesso"), owner) {}
};

TForm* makeProva(QWidget* owner) { return new TfrmProvaAccesso(owner); }

TEST(WindowAccess, ANewWindowLikeAStartUpWindowIsOfItsClassOwnedAndNoStartUpWindow)
{
    auto startup = std::make_unique<TfrmProvaAccesso>();
    startup->setObjectName(QStringLiteral("frmProvaAccesso"));
    RegisterStartupWindow(startup.get(), &makeProva);
    QWidget owner;
    std::unique_ptr<TForm> fresh(NewWindowLike(QStringLiteral("frmProvaAccesso"), &owner));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh.get(), startup.get());
    EXPECT_EQ(fresh->ClassName(), QStringLiteral("TfrmProvaAccesso"));
    EXPECT_EQ(fresh->parentWidget(), &owner);
    EXPECT_EQ(StartupWindow(QStringLiteral("frmProvaAccesso")), startup.get());

    // Renamed since, or gone: the name makes nothing any more.
    startup->setObjectName(QStringLiteral("frmAltroNome"));
    EXPECT_EQ(NewWindowLike(QStringLiteral("frmProvaAccesso"), &owner), nullptr);
    startup->setObjectName(QStringLiteral("frmProvaAccesso"));
    startup.reset();
    EXPECT_EQ(NewWindowLike(QStringLiteral("frmProvaAccesso"), &owner), nullptr);
}

TEST(WindowAccess, AWindowWithoutMakerOrUnregisteredMakesNothing)
{
    TfrmProvaAccesso plain;
    plain.setObjectName(QStringLiteral("frmSenzaMaker"));
    RegisterStartupWindow(&plain);
    EXPECT_EQ(StartupWindow(QStringLiteral("frmSenzaMaker")), &plain);
    EXPECT_EQ(NewWindowLike(QStringLiteral("frmSenzaMaker"), nullptr), nullptr);

    // A top-level window found by its name only (not registered) is reachable but makes nothing.
    QLabel loose;
    loose.setObjectName(QStringLiteral("frmSoloNome"));
    EXPECT_EQ(StartupWindow(QStringLiteral("frmSoloNome")), &loose);
    EXPECT_EQ(NewWindowLike(QStringLiteral("frmSoloNome"), nullptr), nullptr);
    EXPECT_EQ(NewWindowLike(QString(), nullptr), nullptr);
}

TEST(WindowAccess, TheRowANumberedTagNames)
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

TEST(WindowAccess, AWholeRecordGoesToTheCardOfThatName)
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
