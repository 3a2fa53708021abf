// The windows of the archives and registers as the rest of the program meets them: their captions,
// the named controls other windows write into, and the round trip from the main menu and back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "TestSupport.h"
#include "framework/Form.h"

namespace {

// Fixture for this file: each test starts after the start-up windows exist and with every program
// window hidden, and ends the same way.
class NeighboursTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        // The windows must exist before HideAll runs: it only walks the top-level widgets already
        // there.
        EnsureWindows();
        HideAll();
    }

    void TearDown() override
    {
        // Hiding comes before the base TearDown, so a window left on screen by a failed assertion
        // cannot reach the next test.
        HideAll();
        VarnholtTest::TearDown();
    }

    // Windows are global: every test starts and ends with none of them on screen.
    static void HideAll()
    {
        // Only visible TForm windows are touched; other top-level widgets are left as they are.
        // hide() sends no close event, so the closing behaviour tested below (a year window
        // opening its register, a register bringing back the menu) does not fire here and put
        // another window on screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(w) && w->isVisible())
                w->hide();
        // Hiding is followed by Process(), as every showing, clicking and closing below is, before
        // any visibility is read.
        Process();
    }

    // Form gives back a QWidget*, so the cast is needed to reach the program's own Show() on the
    // main menu window.
    static void OpenMainMenu()
    {
        static_cast<TForm*>(Form(QStringLiteral("frmAvvio")))->Show();
        Process();
    }

    // True when the window found by this object name is currently visible on screen.
    static bool Visible(const char* window) { return Form(QString::fromLatin1(window))->isVisible(); }
};

// One expected window title, keyed by the window's object name.
struct CaptionCase {
    const char* window;
    const char* caption;
};

// Titles are compared exactly, leading space included: most begin with a blank, while
// frmNumerazione and the two Crea_PDF windows do not.
const CaptionCase kCaptions[] = {
    {"frmServizi", " Varnholt 3.0 - Tariffario Prodotti e Servizi"},
    {"frmGiacenza", " Aggiornamento giacenza"},
    {"frmSottoscorta", " Materiali in esaurimento"},
    {"frmExpServizi", " Esporta tariffario prodotti e servizi in Microsoft Excel"},
    {"frmStampaServizi", " Stampa scheda corrente"},
    {"frmTrovaServizi", " Trova prodotto o servizio in tariffario"},
    {"frmFornitori", " Varnholt 3.0 - Anagrafica Fornitori"},
    {"frmTrovaFornitori", " Trova Fornitori in archivio"},
    {"frmExpFornitori", " Esporta archivio Fornitori in Microsoft Excel"},
    {"frmRicontattaFor", " Riepilogo Fornitori da ricontattare"},
    {"frmScadenzario", " Varnholt 3.0 - Gestione appuntamenti"},
    {"frmExpImminenti", " Scadenze imminenti"},
    {"frmExpGiornaliere", " Scadenze del giorno"},
    {"frmExpMensili", " Scadenze del mese"},
    {"frmExpScadenzario", " Esporta archivio appuntamenti"},
    {"frmConfermati", " Riepilogo prestazioni da effettuare"},
    {"frmNonConfermati", " Riepilogo prestazioni effettuate"},
    {"frmTrovaScadenzario", " Trova appuntamenti in archivio"},
    {"frmDaConfermare", " Riepilogo appuntamenti da confermare"},
    {"frmFarmaci", " Varnholt 3.0 - Archivio Farmaci"},
    {"frmTrovaFarmaci", " Trova farmaci in archivio"},
    {"frmDaOrdinare", " Riepilogo farmaci da ordinare"},
    {"frmExpFarmaci", " Esporta Archivio Farmaci in Microsoft Excel"},
    {"frmStampaFarmaco", " Stampa scheda corrente"},
    {"frmAnalisi", " Varnholt 3.0 - Analisi Cliniche"},
    {"frmTrovaAnalisi", " Trova analisi in archivio"},
    {"frmMutuabili", " Riepilogo analisi cliniche mutuabili"},
    {"frmExpAnalisi", " Esporta archivio Analisi Cliniche in Microsoft Excel"},
    {"frmStampaAnalisi", " Stampa scheda corrente"},
    {"frmMenuPreventivi", " Varnholt 3.0 - Emissione Preventivi"},
    {"frmPreventivi", " Varnholt 3.0 - Archivio preventivi"},
    {"frmNumerazione", "Impostazione inizio numerazione"},
    {"frmDatiVeicolo", " Altre informazioni"},
    {"frmExpPreventivi", " Esporta archivio preventivi in Microsoft Excel"},
    {"frmTrovaPreventivi", " Trova preventivi in archivio"},
    {"frmSospesi", " Riepilogo preventivi per prestazioni soggette a IVA"},
    {"frmStampaPrev", " Stampa preventivo"},
    {"frmAnteprimaPrev", " Anteprima di stampa"},
    {"frmCrea_PDF_Prev", "Esporta in PDF"},
    {"frmMenuFatture", " Varnholt 3.0 - Emissione Fatture"},
    {"frmFatture", " Varnholt 3.0 - Archivio fatture"},
    {"frmStatistiche", " Varnholt 3.0 - Statistiche fatture emesse"},
    {"frmSospese", " Riepilogo fatture per prestazioni soggette a IVA"},
    {"frmExpFatture", " Esporta archivio fatture in Microsoft Excel"},
    {"frmRiepAnnuale", " Varnholt 3.0 - Riepilogo annuale fatture emesse"},
    {"frmRiepMensile", " Varnholt 3.0 - Riepilogo mensile fatture emesse"},
    {"frmRiepTrimestrale", " Varnholt 3.0 - Riepilogo trimestrale fatture emesse"},
    {"frmTrovaFatture", " Trova fatture in archivio"},
    {"frmImportaPreventivi", " Importa dati da preventivo"},
    {"frmStampaFat", " Stampa fattura"},
    {"frmAnteprimaFat", " Anteprima di stampa"},
    {"frmCrea_PDF_Fat", "Esporta in PDF"},
    {"frmMenuReferti", " Varnholt 3.0 - Emissione Referti"},
    {"frmReferti", " Varnholt 3.0 - Archivio referti"},
    {"frmTrovaReferti", " Trova referti in archivio"},
    {"frmRefertiEmergenze", " Riepilogo referti per casi di emergenza"},
    {"frmExpReferti", " Esporta archivio referti in Microsoft Excel"},
    {"frmMenuPrescrizioni", " Varnholt 3.0 - Emissione Prescrizioni"},
    {"frmPrescrizioni", " Varnholt 3.0 - Archivio prescrizioni"},
    {"frmExpPrescrizioni", " Esporta Archivio Prescrizioni in Microsoft Excel"},
    {"frmTrovaPrescrizioni", " Trova prescrizioni in archivio"},
    {"frmAnteprimaPresc", " Anteprima di stampa"},
    {"frmStampaPresc", " Stampa prescrizione"},
};

TEST_F(NeighboursTest, EveryWindowHasItsCaption)
{
    for (const CaptionCase& c : kCaptions) {
        QWidget* w = Form(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr) << c.window;
        // The caption literals are read as UTF-8 before the comparison.
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.window;
    }
}

// What a named control must be for its writers: Edit a QLineEdit, ProvinceCombo an editable
// QComboBox, HiddenLabel a QLabel hidden on its own, CheckBox a QCheckBox.
enum class Kind { Edit, ProvinceCombo, HiddenLabel, CheckBox };

// One control, found by name inside the named window, and the kind it must have.
struct ControlCase {
    const char* window;
    const char* control;
    Kind kind;
};

// What the patient lookup, the attachment dialog, the year windows and the numbering callers
// write into or read from these windows.
const ControlCase kControls[] = {
    // Patient lookup, tag "scadenzario"; the appointment lists read the open year file.
    {"frmScadenzario", "txtConducente", Kind::Edit},
    {"frmScadenzario", "txtCodFisc", Kind::Edit},
    {"frmScadenzario", "txtRecapito", Kind::Edit},
    {"frmScadenzario", "txtVeicolo", Kind::Edit},
    {"frmScadenzario", "txtMarca", Kind::Edit},
    {"frmScadenzario", "txtModello", Kind::Edit},
    {"frmScadenzario", "txtColore", Kind::Edit},
    {"frmScadenzario", "txtAlimentazione", Kind::Edit},
    {"frmScadenzario", "txtTarga", Kind::Edit},
    {"frmScadenzario", "lblFile", Kind::HiddenLabel},
    // Patient lookup, tag "referti".
    {"frmReferti", "txtPaziente", Kind::Edit},
    {"frmReferti", "txtCodFisc", Kind::Edit},
    {"frmReferti", "txtSesso", Kind::Edit},
    {"frmReferti", "txtDataNasc", Kind::Edit},
    {"frmReferti", "txtRecapito", Kind::Edit},
    {"frmReferti", "txtTessera", Kind::Edit},
    {"frmReferti", "txtAsl", Kind::Edit},
    {"frmReferti", "txtPagamento", Kind::Edit},
    // Patient lookup, tag "prescrizioni".
    {"frmPrescrizioni", "txtPaziente", Kind::Edit},
    {"frmPrescrizioni", "txtCodFisc", Kind::Edit},
    {"frmPrescrizioni", "txtSesso", Kind::Edit},
    {"frmPrescrizioni", "txtDataNasc", Kind::Edit},
    {"frmPrescrizioni", "txtRecapito", Kind::Edit},
    {"frmPrescrizioni", "txtTessera", Kind::Edit},
    {"frmPrescrizioni", "txtAsl", Kind::Edit},
    {"frmPrescrizioni", "txtIndirizzo", Kind::Edit},
    // Patient lookup, tags "preventivi" and "fatture".
    {"frmPreventivi", "txtCliente", Kind::Edit},
    {"frmPreventivi", "txtCodFiscCliente", Kind::Edit},
    {"frmPreventivi", "txtIvaCliente", Kind::Edit},
    {"frmPreventivi", "txtViaCliente", Kind::Edit},
    {"frmPreventivi", "txtCapCliente", Kind::Edit},
    {"frmPreventivi", "txtCittaCliente", Kind::Edit},
    {"frmPreventivi", "txtProvCliente", Kind::ProvinceCombo},
    {"frmPreventivi", "memVeicolo", Kind::HiddenLabel},
    {"frmFatture", "txtCliente", Kind::Edit},
    {"frmFatture", "txtCodFiscCliente", Kind::Edit},
    {"frmFatture", "txtIvaCliente", Kind::Edit},
    {"frmFatture", "txtViaCliente", Kind::Edit},
    {"frmFatture", "txtCapCliente", Kind::Edit},
    {"frmFatture", "txtCittaCliente", Kind::Edit},
    {"frmFatture", "txtProvCliente", Kind::ProvinceCombo},
    {"frmFatture", "memVeicolo", Kind::HiddenLabel},
    // Year file, year and numbering memory of the four registers.
    {"frmPreventivi", "lblFile", Kind::HiddenLabel},
    {"frmPreventivi", "lblAnno", Kind::HiddenLabel},
    {"frmPreventivi", "lblInizio", Kind::HiddenLabel},
    {"frmPreventivi", "lblSolare", Kind::HiddenLabel},
    {"frmFatture", "lblFile", Kind::HiddenLabel},
    {"frmFatture", "lblAnno", Kind::HiddenLabel},
    {"frmFatture", "lblInizio", Kind::HiddenLabel},
    {"frmFatture", "lblSolare", Kind::HiddenLabel},
    {"frmReferti", "lblFile", Kind::HiddenLabel},
    {"frmReferti", "lblAnno", Kind::HiddenLabel},
    {"frmReferti", "lblInizio", Kind::HiddenLabel},
    {"frmReferti", "lblSolare", Kind::HiddenLabel},
    {"frmPrescrizioni", "lblFile", Kind::HiddenLabel},
    {"frmPrescrizioni", "lblAnno", Kind::HiddenLabel},
    {"frmPrescrizioni", "lblInizio", Kind::HiddenLabel},
    {"frmPrescrizioni", "lblSolare", Kind::HiddenLabel},
    // Year windows: the closing target and the proposed year.
    {"frmMenuPreventivi", "lblMemory", Kind::HiddenLabel},
    {"frmMenuPreventivi", "txtAnnoPreventivi", Kind::Edit},
    {"frmMenuFatture", "lblMemory", Kind::HiddenLabel},
    {"frmMenuFatture", "txtAnnoFatture", Kind::Edit},
    {"frmMenuReferti", "lblMemory", Kind::HiddenLabel},
    {"frmMenuReferti", "txtAnnoPreventivi", Kind::Edit},
    {"frmMenuPrescrizioni", "lblMemory", Kind::HiddenLabel},
    {"frmMenuPrescrizioni", "txtAnnoPreventivi", Kind::Edit},
    // Numbering dialog.
    {"frmNumerazione", "lblMemory", Kind::HiddenLabel},
    {"frmNumerazione", "txtInizio", Kind::Edit},
    {"frmNumerazione", "chkTipo", Kind::CheckBox},
};

// Each of these cards must carry all six attachment labels below, giving 6 × 6 = 36 hidden-label
// checks.
const char* const kAttachmentCards[] = {"frmFornitori", "frmServizi",  "frmFarmaci",
                                        "frmAnalisi",   "frmReferti",  "frmPrescrizioni"};
const char* const kAttachmentLabels[] = {"lblFile01", "lblFile02", "lblFile03",
                                         "lblDesc01", "lblDesc02", "lblDesc03"};

// Looks the control up by name in the window, then checks its class with qobject_cast for the kind
// asked. An ASSERT here ends only this helper, so the calling loop goes on to the next control and
// every missing one is reported.
void ExpectControl(const char* window, const char* control, Kind kind)
{
    QWidget* w = Ctl<QWidget>(Form(QString::fromLatin1(window)), QString::fromLatin1(control));
    ASSERT_NE(w, nullptr) << window << "." << control;
    // "window.control", streamed with every failure so the message names the control that broke.
    const std::string where = std::string(window) + "." + control;
    switch (kind) {
    case Kind::Edit:
        EXPECT_TRUE(qobject_cast<QLineEdit*>(w)) << where;
        break;
    // ASSERT rather than EXPECT, because the combo is dereferenced on the next line.
    case Kind::ProvinceCombo: {
        auto* combo = qobject_cast<QComboBox*>(w);
        ASSERT_TRUE(combo) << where;
        EXPECT_TRUE(combo->isEditable()) << where;
        break;
    }
    case Kind::HiddenLabel:
        EXPECT_TRUE(qobject_cast<QLabel*>(w)) << where;
        // isHidden() is true only for a widget hidden by itself, not for one whose window is
        // hidden. SetUp hides every window, so isVisible() would be false for all controls and
        // could not tell the two apart.
        EXPECT_TRUE(w->isHidden()) << where;
        break;
    case Kind::CheckBox:
        EXPECT_TRUE(qobject_cast<QCheckBox*>(w)) << where;
        break;
    }
}

TEST_F(NeighboursTest, ControlsThatOtherWindowsWriteIntoExistWithTheirKind)
{
    for (const ControlCase& c : kControls)
        ExpectControl(c.window, c.control, c.kind);
    // Every card is paired with every label.
    for (const char* card : kAttachmentCards)
        for (const char* label : kAttachmentLabels)
            ExpectControl(card, label, Kind::HiddenLabel);

    // The province is set through its text, also when it is none of the listed codes.
    auto* prov = Ctl<QComboBox>(Form(QStringLiteral("frmFatture")), QStringLiteral("txtProvCliente"));
    ASSERT_NE(prov, nullptr);
    // On an editable combo, setCurrentText puts the text into its edit even when no item matches.
    // A non-editable combo would only select a matching item and keep its old text.
    prov->setCurrentText(QStringLiteral("MI"));
    EXPECT_EQ(prov->currentText(), QStringLiteral("MI"));

    // The numbering dialog starts from 1, unticked, at most five digits.
    auto* inizio = Ctl<QLineEdit>(Form(QStringLiteral("frmNumerazione")), QStringLiteral("txtInizio"));
    ASSERT_NE(inizio, nullptr);
    EXPECT_EQ(inizio->text(), QStringLiteral("1"));
    // Five characters: the highest start that can be typed is 99999.
    EXPECT_EQ(inizio->maxLength(), 5);
    auto* tipo = Ctl<QCheckBox>(Form(QStringLiteral("frmNumerazione")), QStringLiteral("chkTipo"));
    ASSERT_NE(tipo, nullptr);
    EXPECT_FALSE(tipo->isChecked());
    EXPECT_EQ(tipo->text(), QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
}

// A main-menu picture and the window its click must show.
struct TileCase {
    const char* tile;
    const char* target;
};

const TileCase kTiles[] = {
    {"imgTariffario", "frmServizi"},          {"imgFornitori", "frmFornitori"},
    {"imgFarmaci", "frmFarmaci"},             {"imgAnalisi", "frmAnalisi"},
    {"imgAppuntamenti", "frmScadenzario"},    {"imgReferti", "frmMenuReferti"},
    {"imgPrescrizioni", "frmMenuPrescrizioni"}, {"imgPreventivi", "frmMenuPreventivi"},
    {"imgFatture", "frmMenuFatture"},
};

// The menu is shown again on each round, because each tile click hides it.
TEST_F(NeighboursTest, EachTileOpensItsWindowMaximisedAndClosingItReturnsToTheMenu)
{
    for (const TileCase& t : kTiles) {
        OpenMainMenu();
        ASSERT_TRUE(Visible("frmAvvio")) << t.tile;
        Click(Ctl<QWidget>(Form(QStringLiteral("frmAvvio")), QString::fromLatin1(t.tile)));
        QWidget* target = Form(QString::fromLatin1(t.target));
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->isVisible()) << t.target;
        EXPECT_TRUE(target->isMaximized()) << t.target;
        EXPECT_FALSE(Visible("frmAvvio")) << t.tile;

        // close() rather than hide(), so the window's own closing runs and must put the menu back
        // on screen.
        target->close();
        Process();
        EXPECT_FALSE(target->isVisible()) << t.target;
        EXPECT_TRUE(Visible("frmAvvio")) << t.target;
    }
}

// One route through a year window: the menu tile that opens it, the edit holding the year, the tag
// planted in lblMemory, and the register its closing must show.
struct YearCase {
    const char* tile;
    const char* window;
    const char* yearEdit;
    const char* tag;       // what the window's "Apri" leaves in lblMemory
    // The trailing underscore is there because register is a C++ keyword.
    const char* register_; // the window then shown
};

// frmMenuFatture is listed twice: the same year window leads to the invoice register or to the
// statistics, depending on the tag alone. The report and prescription year windows also name their
// year edit txtAnnoPreventivi.
const YearCase kYears[] = {
    {"imgPreventivi", "frmMenuPreventivi", "txtAnnoPreventivi", "preventivi", "frmPreventivi"},
    {"imgFatture", "frmMenuFatture", "txtAnnoFatture", "fatture", "frmFatture"},
    {"imgFatture", "frmMenuFatture", "txtAnnoFatture", "statistiche_fat", "frmStatistiche"},
    {"imgReferti", "frmMenuReferti", "txtAnnoPreventivi", "referti", "frmReferti"},
    {"imgPrescrizioni", "frmMenuPrescrizioni", "txtAnnoPreventivi", "prescrizioni", "frmPrescrizioni"},
};

TEST_F(NeighboursTest, YearWindowGoesWhereItsMemorySaysAndTheRegisterReturnsToTheMenu)
{
    for (const YearCase& y : kYears) {
        auto* win = static_cast<TForm*>(Form(QString::fromLatin1(y.window)));
        auto* memory = Ctl<QLabel>(win, QStringLiteral("lblMemory"));
        auto* anno = Ctl<QLineEdit>(win, QString::fromLatin1(y.yearEdit));
        ASSERT_TRUE(memory && anno);

        // A previous visit's leftovers are forgotten: the current year and the way back to the menu.
        anno->setText(QStringLiteral("1999"));
        memory->setText(QString::fromLatin1(y.tag));
        OpenMainMenu();
        Click(Ctl<QWidget>(Form(QStringLiteral("frmAvvio")), QString::fromLatin1(y.tile)));
        ASSERT_TRUE(win->isVisible()) << y.window;
        EXPECT_EQ(anno->text(), QStringLiteral("2026")) << y.window;
        EXPECT_EQ(anno->maxLength(), 4) << y.window;
        // "avvio" is the tag the opening leaves, so closing without a choice leads back to the
        // menu.
        EXPECT_EQ(memory->text(), QStringLiteral("avvio")) << y.window;
        EXPECT_TRUE(win->isMaximized()) << y.window;

        // The register's tag, blanks around it, opens the register instead of the menu.
        memory->setText(QStringLiteral(" ") + QString::fromLatin1(y.tag) + QStringLiteral(" "));
        // Closing is what carries out the choice, so the register opens maximised and the menu
        // stays hidden.
        win->close();
        Process();
        QWidget* reg = Form(QString::fromLatin1(y.register_));
        EXPECT_FALSE(win->isVisible()) << y.window;
        EXPECT_TRUE(reg->isVisible()) << y.register_;
        EXPECT_TRUE(reg->isMaximized()) << y.register_;
        EXPECT_FALSE(Visible("frmAvvio")) << y.tag;

        // Closing the register must, in turn, bring back the main menu.
        reg->close();
        Process();
        EXPECT_FALSE(reg->isVisible()) << y.register_;
        EXPECT_TRUE(Visible("frmAvvio")) << y.register_;
    }
}

// Two closings of the report year window. The first has the "avvio" tag left by opening it. The
// second has the tag of another register, which this window does not recognise.
TEST_F(NeighboursTest, YearWindowClosedWithoutChoiceReturnsToTheMenuAndAnUnknownTagOnlyCloses)
{
    auto* win = static_cast<TForm*>(Form(QStringLiteral("frmMenuReferti")));
    OpenMainMenu();
    // Reached through the menu tile, so the opening resets lblMemory to "avvio" before the window
    // is closed.
    Click(Ctl<QWidget>(Form(QStringLiteral("frmAvvio")), QStringLiteral("imgReferti")));
    ASSERT_TRUE(win->isVisible());
    win->close();
    Process();
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(Visible("frmAvvio"));
    EXPECT_FALSE(Visible("frmReferti"));

    // A tag of another register leads nowhere from this window.
    Click(Ctl<QWidget>(Form(QStringLiteral("frmAvvio")), QStringLiteral("imgReferti")));
    // A tag that belongs to the prescription year window, not to this one.
    Ctl<QLabel>(win, QStringLiteral("lblMemory"))->setText(QStringLiteral("prescrizioni"));
    win->close();
    Process();
    EXPECT_FALSE(win->isVisible());
    // No window is left on screen: not the menu, not the report register and not the register the
    // tag names.
    for (const char* other : {"frmAvvio", "frmReferti", "frmPrescrizioni"})
        EXPECT_FALSE(Visible(other)) << other;
}

} // namespace
