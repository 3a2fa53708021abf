// The export window over a file it cannot read: the error is told once, the grid stays empty and
// "Esporta" is not offered; "Esci" closes the window.
#include <QDir>
#include <QTableView>

#include "TestSupport.h"
#include "framework/ExportWindow.h"
#include "storage/RecordLayout.h"

using namespace varnholt;

namespace {

class ExportWindowTest : public VarnholtTest {};

TEST_F(ExportWindowTest, AFileErrorLeavesAWindowThatOffersNoExport)
{
    // The layout is static, so the pointer stored in s.layout stays valid for as long as the
    // window that reads it.
    static const RecordLayout layout(FieldKind::NulString, {{QStringLiteral("Nome"), 20}});
    // A folder under the record file's name gives a path that exists but cannot be read as a file,
    // which sends the window down its file-error path.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Prova.sca")));
    TExportDef s;
    s.caption = QStringLiteral(" Prova");
    s.fileName = QStringLiteral("Prova.xls");
    s.sheetName = QStringLiteral("Foglio prova");
    s.helpTitle = QStringLiteral("Prova.");
    s.layout = &layout;
    s.path = [this] { return path(QStringLiteral("Prova.sca")); };
    s.columns = {ExportColumn(QStringLiteral("colNome"), QStringLiteral("Nome"), 120, {QStringLiteral("Nome")}, false,
                              250)};

    auto* w = new TExportWindow(QStringLiteral("TfrmProvaExport"), s);
    w->show();
    Process();
    // The expected object name is the class name passed above without its leading "T".
    EXPECT_EQ(w->objectName(), QStringLiteral("frmProvaExport"));
    // Exactly one message, so the failure is reported once, not again on each refresh.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Error);
    EXPECT_EQ(Ctl<QTableView>(w, QStringLiteral("grdRecords"))->model()->rowCount(), 0);
    EXPECT_FALSE(Ctl<QWidget>(w, QStringLiteral("cmdEsporta"))->isEnabled());
    Click(Ctl<QWidget>(w, QStringLiteral("cmdEsci")));
    EXPECT_FALSE(w->isVisible());
    delete w;
}

} // namespace
