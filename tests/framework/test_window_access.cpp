// Start-up windows by name and new windows of their class: the registry the shell's window table
// fills, and what a window that is not registered, renamed or gone answers.
#include <QLabel>
#include <memory>

#include "TestSupport.h"
#include "framework/Form.h"
#include "framework/WindowAccess.h"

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

} // namespace
