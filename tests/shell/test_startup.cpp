// The window set: order, names, visibility and a program folder left untouched by start-up.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "framework/ExportWindow.h"
#include "framework/Form.h"
#include "framework/ListWindow.h"
#include "framework/WindowAccess.h"
#include "shell/Startup.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmPassword.h"
#include "text/Text.h"

using namespace varnholt;

class StartupTest : public VarnholtTest {};

TEST_F(StartupTest, CreatesEightyThreeWindowsInOrderNoneVisibleNoFileTouched)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();   // start-up creates the windows once per process
    // Every file the program could read lies in the folder, which is watched for any opening.
    for (const char* name : {"Installazione.ini", "Varnholt.ini", "unins000.dll", "Pazienti.qrv", "Logo.bmp"})
        writeFile(QString::fromLatin1(name), QByteArray("[x]\n"));
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder()).constData(), IN_OPEN | IN_CREATE), 0);
    EnsureWindows();
    char events[4096];
    EXPECT_LE(read(watch, events, sizeof events), 0) << "start-up opened or created a file";
    close(watch);
    // The order the windows must be created in, written out here on its own: the window table
    // that drives the creation is checked against it, not against itself.
    static const char* const kExpected[] = {
        "TfrmPassword", "TfrmAvvio", "TfrmCambiaPassword", "TfrmCarta", "TfrmCodFisc", "TfrmGuida", "TfrmIban",
        "TfrmInfo", "TfrmLogo", "TfrmPartitaIva", "TfrmSplash", "TfrmServizi", "TfrmAllegaCartella", "TfrmGiacenza",
        "TfrmSottoscorta", "TfrmExpServizi", "TfrmStampaServizi", "TfrmTrovaServizi", "TfrmFornitori",
        "TfrmTrovaFornitori", "TfrmExpFornitori", "TfrmRicontattaFor", "TfrmScadenzario", "TfrmExpImminenti",
        "TfrmExpGiornaliere", "TfrmExpMensili", "TfrmExpScadenzario", "TfrmConfermati", "TfrmNonConfermati",
        "TfrmTrovaScadenzario", "TfrmDaConfermare", "TfrmFarmaci", "TfrmTrovaFarmaci", "TfrmDaOrdinare",
        "TfrmExpFarmaci", "TfrmStampaFarmaco", "TfrmAnalisi", "TfrmTrovaAnalisi", "TfrmMutuabili", "TfrmExpAnalisi",
        "TfrmStampaAnalisi", "TfrmPazienti", "TfrmPrivacy", "TfrmTrovaPazienti", "TfrmExpPazienti",
        "TfrmExpPrestazioni", "TfrmStampaTerapia", "TfrmAnteprimaDentale", "TfrmStampaDentale",
        "TfrmMenuPreventivi", "TfrmPreventivi", "TfrmNumerazione", "TfrmDatiVeicolo", "TfrmExpPreventivi",
        "TfrmTrovaPreventivi", "TfrmSospesi", "TfrmStampaPrev", "TfrmAnteprimaPrev", "TfrmCrea_PDF_Prev",
        "TfrmMenuFatture", "TfrmFatture", "TfrmStatistiche", "TfrmSospese", "TfrmExpFatture", "TfrmRiepAnnuale",
        "TfrmRiepMensile", "TfrmRiepTrimestrale", "TfrmTrovaFatture", "TfrmImportaPreventivi", "TfrmStampaFat",
        "TfrmAnteprimaFat", "TfrmCrea_PDF_Fat", "TfrmMenuReferti", "TfrmReferti", "TfrmTrovaReferti",
        "TfrmRefertiEmergenze", "TfrmExpReferti", "TfrmMenuPrescrizioni", "TfrmPrescrizioni",
        "TfrmExpPrescrizioni", "TfrmTrovaPrescrizioni", "TfrmAnteprimaPresc", "TfrmStampaPresc",
    };
    QStringList expected;
    for (const char* c : kExpected)
        expected << QString::fromLatin1(c);
    ASSERT_EQ(expected.size(), 83);

    // The start-up windows really created, in the order of their creation serials.
    std::vector<TForm*> created;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm*>(w); f && StartupWindow(f->objectName()) == f)
            created.push_back(f);
    std::sort(created.begin(), created.end(),
              [](const TForm* a, const TForm* b) { return a->CreationSerial() < b->CreationSerial(); });
    QStringList createdOrder;
    for (const TForm* f : created)
        createdOrder << f->ClassName();
    EXPECT_EQ(createdOrder, expected);

    // The window table names the same windows in the same order, and each start-up instance is
    // under its name, in its global and of its class.
    int count = 0;
    const StartupWindowEntry* table = StartupWindowTable(&count);
    ASSERT_EQ(count, 83);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(table[i].className);
        const QString cls = QString::fromLatin1(table[i].className);
        EXPECT_EQ(cls, expected[i]);
        EXPECT_EQ(QString::fromLatin1(table[i].objectName), cls.mid(1));
        auto* w = qobject_cast<TForm*>(Form(QString::fromLatin1(table[i].objectName)));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w, table[i].global());
        EXPECT_EQ(w, StartupWindow(QString::fromLatin1(table[i].objectName)));
        EXPECT_EQ(w->ClassName(), cls);
        EXPECT_FALSE(w->isVisible());
    }

    // Numbers print with the decimal comma whatever the system says.
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

TEST_F(StartupTest, OnlyTheLoginWindowShowsFirst)
{
    EnsureWindows();
    frmPassword->Show();
    Process();
    QStringList visible;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<TForm*>(w))
            visible << w->objectName();
    EXPECT_EQ(visible, QStringList{QStringLiteral("frmPassword")});
    EXPECT_EQ(frmPassword->windowTitle(), QStringLiteral(" Varnholt 3.0 - Autenticazione"));
    EXPECT_EQ(frmAvvio->windowTitle(), QStringLiteral(" Varnholt 3.0"));
}

TEST_F(StartupTest, WindowsBuildTheirControlsOnFirstUseNotAtStartUp)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();   // no window reached by an earlier test
    EnsureWindows();
    // Lists and exports: no list, panel, grid or report until shown; the tag label that an opening
    // window writes before showing a list is there from the start.
    int lists = 0, exports = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TListWindow*>(w)) {
            ++lists;
            EXPECT_EQ(w->findChild<TListBox*>(QStringLiteral("lstRecords")), nullptr) << w->objectName().toStdString();
            EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("panContainer")), nullptr) << w->objectName().toStdString();
            EXPECT_NE(w->findChild<QLabel*>(QStringLiteral("lblMemory")), nullptr) << w->objectName().toStdString();
        } else if (qobject_cast<TExportWindow*>(w)) {
            ++exports;
            EXPECT_EQ(w->findChild<QTableView*>(QStringLiteral("grdRecords")), nullptr) << w->objectName().toStdString();
        }
    }
    EXPECT_GT(lists, 0);
    EXPECT_GT(exports, 0);
    // Other windows, by one control each that is built on first use.
    const struct { const char* window; const char* control; } lazy[] = {
        {"frmAvvio", "imgPazienti"},         {"frmCambiaPassword", "txtPasswordOld"},
        {"frmCarta", "txtNumero"},           {"frmCodFisc", "btnControlla"},
        {"frmGuida", "txtGuida"},            {"frmLogo", "imgLogo"},
        {"frmAllegaCartella", "txtFile01"},  {"frmNumerazione", "txtInizio"},
        {"frmMenuPreventivi", "txtAnnoPreventivi"}, {"frmMenuFatture", "btnApriFatture"},
        {"frmPrivacy", "btnRTF"},            {"frmDatiVeicolo", "btnApplica"},
        {"frmStampaTerapia", "btnStampa"},   {"frmStampaPrev", "btnStampa"},
        {"frmPazienti", "txtCognome"},       {"frmServizi", "panToolbar"},
        {"frmFornitori", "panComandi"},      {"frmFarmaci", "panToolbar"},
        {"frmAnalisi", "panToolbar"},        {"frmScadenzario", "panToolbar"},
        {"frmReferti", "panToolbar"},        {"frmPrescrizioni", "panToolbar"},
    };
    for (const auto& c : lazy) {
        QWidget* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(c.window))
                w = top;
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_EQ(w->findChild<QWidget*>(QLatin1String(c.control)), nullptr) << c.window << " built at start-up";
    }
    // The login window is complete before it is shown.
    EXPECT_NE(frmPassword->findChild<QLineEdit*>(QStringLiteral("txtPassword")), nullptr);
}

TEST_F(StartupTest, AListWindowBuiltOnFirstShowingWorksThroughItsControls)
{
    EnsureWindows();
    // A lookup as a card opens it: a new window of the start-up window's class, not built yet.
    std::unique_ptr<TForm> made(NewWindowLike(QStringLiteral("frmTrovaFornitori"), nullptr));
    auto* w = qobject_cast<TListWindow*>(made.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("panAvvio")), nullptr);
    // The tag a card writes before showing its lookup survives the building of the window.
    w->lblMemory->setText(QStringLiteral("fornitori"));
    w->Show();
    Process();
    EXPECT_EQ(Trim(TextOf(w, QStringLiteral("lblMemory"))), QStringLiteral("fornitori"));
    auto* filters = Ctl<QWidget>(w, QStringLiteral("panAvvio"));
    ASSERT_NE(filters, nullptr);
    EXPECT_TRUE(filters->isVisible());
    Click(Ctl<QPushButton>(w, QStringLiteral("btnCerca")));
    EXPECT_FALSE(filters->isVisible());
    auto* list = Ctl<TListBox>(w, QStringLiteral("lstRecords"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastText().toStdString();
    w->close();
}

TEST(QtTexts, QtsOwnDialogsAndMenusSpeakItalian)
{
    ASSERT_TRUE(InstallQtTranslations()) << "qt6-translations-l10n is not installed";
    QDialogButtonBox box(QDialogButtonBox::Open | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No);
    QStringList texts;
    for (QAbstractButton* b : box.buttons())
        texts << b->text().remove(QLatin1Char('&'));
    texts.sort();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Annulla"), QStringLiteral("Apri"), QStringLiteral("No"),
                                  QStringLiteral("Sì")}));
    // The editing menu of every field.
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(items.contains(QStringLiteral("Annulla"))) << items.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("Incolla"))) << items.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(items.contains(QStringLiteral("Select All")));
    // The file dialog Qt draws itself.
    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Cerca in:"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("Annulla"));
}
