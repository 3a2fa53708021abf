/*
 * Holds the table of start-up windows and runs the program's start: RunProgram prepares the
 * application, then ShowLoginWindow has every window of the table created once, in table order,
 * and shows the login window. Templates bind each entry to its window class and the address of its
 * global pointer. Create makes the instance and stores it in that global, Read returns the global,
 * and MakeLike makes further windows of the class for a given owner. Qt's Italian translations are
 * installed before any window exists. The program ends only through an explicit quit, because
 * closing the last window does not end it.
 */
#include "shell/Startup.h"
#include "shell/Help.h"
#include "heap/Heap.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QEvent>
#include <cstdlib>

#include "shell/TfrmPassword.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "framework/TfrmGuida.h"
#include "checks/TfrmIban.h"
#include "shell/TfrmInfo.h"
#include "framework/TfrmLogo.h"
#include "checks/TfrmPartitaIva.h"
#include "shell/TfrmSplash.h"
#include "pricelist/TfrmServizi.h"
#include "framework/TfrmAllegaCartella.h"
#include "pricelist/TfrmGiacenza.h"
#include "pricelist/TfrmSottoscorta.h"
#include "pricelist/TfrmExpServizi.h"
#include "pricelist/TfrmStampaServizi.h"
#include "pricelist/TfrmTrovaServizi.h"
#include "suppliers/TfrmFornitori.h"
#include "suppliers/TfrmTrovaFornitori.h"
#include "suppliers/TfrmExpFornitori.h"
#include "suppliers/TfrmRicontattaFor.h"
#include "appointments/TfrmScadenzario.h"
#include "appointments/TfrmExpImminenti.h"
#include "appointments/TfrmExpGiornaliere.h"
#include "appointments/TfrmExpMensili.h"
#include "appointments/TfrmExpScadenzario.h"
#include "appointments/TfrmConfermati.h"
#include "appointments/TfrmNonConfermati.h"
#include "appointments/TfrmTrovaScadenzario.h"
#include "appointments/TfrmDaConfermare.h"
#include "drugs/TfrmFarmaci.h"
#include "drugs/TfrmTrovaFarmaci.h"
#include "drugs/TfrmDaOrdinare.h"
#include "drugs/TfrmExpFarmaci.h"
#include "drugs/TfrmStampaFarmaco.h"
#include "analyses/TfrmAnalisi.h"
#include "analyses/TfrmTrovaAnalisi.h"
#include "analyses/TfrmMutuabili.h"
#include "analyses/TfrmExpAnalisi.h"
#include "analyses/TfrmStampaAnalisi.h"
#include "patients/TfrmPazienti.h"
#include "patients/TfrmPrivacy.h"
#include "patients/TfrmTrovaPazienti.h"
#include "patients/TfrmExpPazienti.h"
#include "patients/TfrmExpPrestazioni.h"
#include "patients/TfrmStampaTerapia.h"
#include "patients/TfrmAnteprimaDentale.h"
#include "patients/TfrmStampaDentale.h"
#include "estimates/TfrmMenuPreventivi.h"
#include "estimates/TfrmPreventivi.h"
#include "framework/TfrmNumerazione.h"
#include "documents/TfrmDatiVeicolo.h"
#include "estimates/TfrmExpPreventivi.h"
#include "estimates/TfrmTrovaPreventivi.h"
#include "estimates/TfrmSospesi.h"
#include "estimates/TfrmStampaPrev.h"
#include "estimates/TfrmAnteprimaPrev.h"
#include "estimates/TfrmCrea_PDF_Prev.h"
#include "invoices/TfrmMenuFatture.h"
#include "invoices/TfrmFatture.h"
#include "invoices/TfrmStatistiche.h"
#include "invoices/TfrmSospese.h"
#include "invoices/TfrmExpFatture.h"
#include "invoices/TfrmRiepAnnuale.h"
#include "invoices/TfrmRiepMensile.h"
#include "invoices/TfrmRiepTrimestrale.h"
#include "invoices/TfrmTrovaFatture.h"
#include "invoices/TfrmImportaPreventivi.h"
#include "invoices/TfrmStampaFat.h"
#include "invoices/TfrmAnteprimaFat.h"
#include "invoices/TfrmCrea_PDF_Fat.h"
#include "reports/TfrmMenuReferti.h"
#include "reports/TfrmReferti.h"
#include "reports/TfrmTrovaReferti.h"
#include "reports/TfrmRefertiEmergenze.h"
#include "reports/TfrmExpReferti.h"
#include "prescriptions/TfrmMenuPrescrizioni.h"
#include "prescriptions/TfrmPrescrizioni.h"
#include "prescriptions/TfrmExpPrescrizioni.h"
#include "prescriptions/TfrmTrovaPrescrizioni.h"
#include "prescriptions/TfrmAnteprimaPresc.h"
#include "prescriptions/TfrmStampaPresc.h"
#include "framework/Form.h"

using namespace varnholt;

namespace {

// A new window of the class, owned by owner.
template <class T>
TForm* MakeLike(QWidget* owner)
{
    // Used as a plain function pointer (TWindowMaker), so each class gets its own instantiation;
    // the owner is handed straight to T's constructor.
    return new T(owner);
}

// Creates the window, stores it in its global and registers it as a start-up window.
template <class T, T** Global>
TForm* Create()
{
    *Global = new T();
    // Registration passes MakeLike<T> along with the instance, so later windows of the same class
    // can be made from the registered one.
    RegisterStartupWindow(*Global, &MakeLike<T>);
    return *Global;
}

// Global is a non-type template parameter holding the address of the window's global pointer, so
// each entry reads its own variable with no lookup at run time.
template <class T, T** Global>
TForm* Read()
{
    // Null until this entry's Create has run in CreateWindows.
    return *Global;
}

// Stringising gives the name literals: VARNHOLT_WINDOW(TfrmPazienti, frmPazienti) yields
// {"TfrmPazienti", "frmPazienti", &Create<...>, &Read<...>, &MakeLike<...>}, in the field order of
// StartupWindowEntry.
#define VARNHOLT_WINDOW(T, global) {#T, #global, &Create<T, &global>, &Read<T, &global>, &MakeLike<T>}

// The start-up windows in creation order. A window's constructor makes only what other windows
// read or write before showing it (caption, size, hidden labels); its controls are built on first
// use (TForm::BuildContent).
const StartupWindowEntry kWindows[] = {
    VARNHOLT_WINDOW(TfrmPassword, frmPassword),
    VARNHOLT_WINDOW(TfrmAvvio, frmAvvio),
    VARNHOLT_WINDOW(TfrmCambiaPassword, frmCambiaPassword),
    VARNHOLT_WINDOW(TfrmCarta, frmCarta),
    VARNHOLT_WINDOW(TfrmCodFisc, frmCodFisc),
    VARNHOLT_WINDOW(TfrmGuida, frmGuida),
    VARNHOLT_WINDOW(TfrmIban, frmIban),
    VARNHOLT_WINDOW(TfrmInfo, frmInfo),
    VARNHOLT_WINDOW(TfrmLogo, frmLogo),
    VARNHOLT_WINDOW(TfrmPartitaIva, frmPartitaIva),
    VARNHOLT_WINDOW(TfrmSplash, frmSplash),
    VARNHOLT_WINDOW(TfrmServizi, frmServizi),
    VARNHOLT_WINDOW(TfrmAllegaCartella, frmAllegaCartella),
    VARNHOLT_WINDOW(TfrmGiacenza, frmGiacenza),
    VARNHOLT_WINDOW(TfrmSottoscorta, frmSottoscorta),
    VARNHOLT_WINDOW(TfrmExpServizi, frmExpServizi),
    VARNHOLT_WINDOW(TfrmStampaServizi, frmStampaServizi),
    VARNHOLT_WINDOW(TfrmTrovaServizi, frmTrovaServizi),
    VARNHOLT_WINDOW(TfrmFornitori, frmFornitori),
    VARNHOLT_WINDOW(TfrmTrovaFornitori, frmTrovaFornitori),
    VARNHOLT_WINDOW(TfrmExpFornitori, frmExpFornitori),
    VARNHOLT_WINDOW(TfrmRicontattaFor, frmRicontattaFor),
    VARNHOLT_WINDOW(TfrmScadenzario, frmScadenzario),
    VARNHOLT_WINDOW(TfrmExpImminenti, frmExpImminenti),
    VARNHOLT_WINDOW(TfrmExpGiornaliere, frmExpGiornaliere),
    VARNHOLT_WINDOW(TfrmExpMensili, frmExpMensili),
    VARNHOLT_WINDOW(TfrmExpScadenzario, frmExpScadenzario),
    VARNHOLT_WINDOW(TfrmConfermati, frmConfermati),
    VARNHOLT_WINDOW(TfrmNonConfermati, frmNonConfermati),
    VARNHOLT_WINDOW(TfrmTrovaScadenzario, frmTrovaScadenzario),
    VARNHOLT_WINDOW(TfrmDaConfermare, frmDaConfermare),
    VARNHOLT_WINDOW(TfrmFarmaci, frmFarmaci),
    VARNHOLT_WINDOW(TfrmTrovaFarmaci, frmTrovaFarmaci),
    VARNHOLT_WINDOW(TfrmDaOrdinare, frmDaOrdinare),
    VARNHOLT_WINDOW(TfrmExpFarmaci, frmExpFarmaci),
    VARNHOLT_WINDOW(TfrmStampaFarmaco, frmStampaFarmaco),
    VARNHOLT_WINDOW(TfrmAnalisi, frmAnalisi),
    VARNHOLT_WINDOW(TfrmTrovaAnalisi, frmTrovaAnalisi),
    VARNHOLT_WINDOW(TfrmMutuabili, frmMutuabili),
    VARNHOLT_WINDOW(TfrmExpAnalisi, frmExpAnalisi),
    VARNHOLT_WINDOW(TfrmStampaAnalisi, frmStampaAnalisi),
    VARNHOLT_WINDOW(TfrmPazienti, frmPazienti),
    VARNHOLT_WINDOW(TfrmPrivacy, frmPrivacy),
    VARNHOLT_WINDOW(TfrmTrovaPazienti, frmTrovaPazienti),
    VARNHOLT_WINDOW(TfrmExpPazienti, frmExpPazienti),
    VARNHOLT_WINDOW(TfrmExpPrestazioni, frmExpPrestazioni),
    VARNHOLT_WINDOW(TfrmStampaTerapia, frmStampaTerapia),
    VARNHOLT_WINDOW(TfrmAnteprimaDentale, frmAnteprimaDentale),
    VARNHOLT_WINDOW(TfrmStampaDentale, frmStampaDentale),
    VARNHOLT_WINDOW(TfrmMenuPreventivi, frmMenuPreventivi),
    VARNHOLT_WINDOW(TfrmPreventivi, frmPreventivi),
    VARNHOLT_WINDOW(TfrmNumerazione, frmNumerazione),
    VARNHOLT_WINDOW(TfrmDatiVeicolo, frmDatiVeicolo),
    VARNHOLT_WINDOW(TfrmExpPreventivi, frmExpPreventivi),
    VARNHOLT_WINDOW(TfrmTrovaPreventivi, frmTrovaPreventivi),
    VARNHOLT_WINDOW(TfrmSospesi, frmSospesi),
    VARNHOLT_WINDOW(TfrmStampaPrev, frmStampaPrev),
    VARNHOLT_WINDOW(TfrmAnteprimaPrev, frmAnteprimaPrev),
    VARNHOLT_WINDOW(TfrmCrea_PDF_Prev, frmCrea_PDF_Prev),
    VARNHOLT_WINDOW(TfrmMenuFatture, frmMenuFatture),
    VARNHOLT_WINDOW(TfrmFatture, frmFatture),
    VARNHOLT_WINDOW(TfrmStatistiche, frmStatistiche),
    VARNHOLT_WINDOW(TfrmSospese, frmSospese),
    VARNHOLT_WINDOW(TfrmExpFatture, frmExpFatture),
    VARNHOLT_WINDOW(TfrmRiepAnnuale, frmRiepAnnuale),
    VARNHOLT_WINDOW(TfrmRiepMensile, frmRiepMensile),
    VARNHOLT_WINDOW(TfrmRiepTrimestrale, frmRiepTrimestrale),
    VARNHOLT_WINDOW(TfrmTrovaFatture, frmTrovaFatture),
    VARNHOLT_WINDOW(TfrmImportaPreventivi, frmImportaPreventivi),
    VARNHOLT_WINDOW(TfrmStampaFat, frmStampaFat),
    VARNHOLT_WINDOW(TfrmAnteprimaFat, frmAnteprimaFat),
    VARNHOLT_WINDOW(TfrmCrea_PDF_Fat, frmCrea_PDF_Fat),
    VARNHOLT_WINDOW(TfrmMenuReferti, frmMenuReferti),
    VARNHOLT_WINDOW(TfrmReferti, frmReferti),
    VARNHOLT_WINDOW(TfrmTrovaReferti, frmTrovaReferti),
    VARNHOLT_WINDOW(TfrmRefertiEmergenze, frmRefertiEmergenze),
    VARNHOLT_WINDOW(TfrmExpReferti, frmExpReferti),
    VARNHOLT_WINDOW(TfrmMenuPrescrizioni, frmMenuPrescrizioni),
    VARNHOLT_WINDOW(TfrmPrescrizioni, frmPrescrizioni),
    VARNHOLT_WINDOW(TfrmExpPrescrizioni, frmExpPrescrizioni),
    VARNHOLT_WINDOW(TfrmTrovaPrescrizioni, frmTrovaPrescrizioni),
    VARNHOLT_WINDOW(TfrmAnteprimaPresc, frmAnteprimaPresc),
    VARNHOLT_WINDOW(TfrmStampaPresc, frmStampaPresc),
};

#undef VARNHOLT_WINDOW

} // namespace

// The count is taken from the array itself, so a new kWindows entry needs no other change; count
// must point to writable storage.
const StartupWindowEntry* StartupWindowTable(int* count)
{
    *count = int(sizeof(kWindows) / sizeof(kWindows[0]));
    return kWindows;
}

namespace {

// Ends the process at once (no teardown) in the turn of events after the watched window's first
// paint, with VARNHOLT_EXIT_WHEN_PAINTED set: bench/bench_startup times the start as a whole
// process until the login window is painted.
class ExitWhenPainted : public QObject {
public:
    // Returns false for every event, so the window still receives and paints; only the first Paint
    // event acts.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            // The filter is removed at once, so later paints cannot queue further exits.
            watched->removeEventFilter(this);
            // The zero-delay timer runs the exit only after the current event is handled, so the
            // first paint completes. std::_Exit skips destructors and atexit handlers.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }
};

} // namespace

// The flag is set before the loop, so a call made from inside a window constructor returns at once
// instead of starting a second round of creation.
void CreateWindows()
{
    static bool created = false;
    if (created)
        return;
    created = true;
    // Help texts are installed before any window's constructor runs.
    InstallHelpTexts();
    // Creation follows table order: a constructor that reads another window's global sees null
    // unless that window comes earlier in kWindows.
    for (const StartupWindowEntry& w : kWindows)
        w.create();
}

bool InstallQtTranslations()
{
    // Once a load succeeds the translator is kept and later calls return true at once. A failed
    // load leaves it null, so the next call tries again.
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    // The program speaks Italian whatever the system's language: the one file is named directly
    // (no search through the system's language list). Installed before any window exists, so no
    // window has to be told that the language changed.
    auto* t = new QTranslator(QCoreApplication::instance());
    // The file is looked up in Qt's own translations folder. When it is not there, the translator
    // is deleted and nothing is installed.
    if (!t->load(QStringLiteral("qtbase_it.qm"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    // Parented to the application object, the translator lives as long as the application does.
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

void ShowLoginWindow()
{
    CreateWindows();
    // Static, so the filter outlives the login window it watches.
    static ExitWhenPainted exitWhenPainted;
    // Only whether the variable exists counts; its value is not read.
    if (qEnvironmentVariableIsSet("VARNHOLT_EXIT_WHEN_PAINTED"))
        frmPassword->installEventFilter(&exitWhenPainted);
    frmPassword->Show();
}

int RunProgram(int argc, char** argv)
{
    // Runs before the QApplication and every window are made.
    KeepFreedMemory();
    QApplication app(argc, argv);
    // Only the login window ends the program when it is closed; every other window only hides.
    app.setQuitOnLastWindowClosed(false);
    // The locale is set before the windows exist, so their constructors already see it.
    SetProgramLocale();
    // A false result is ignored: the program then runs with Qt's untranslated texts.
    InstallQtTranslations();
    ShowLoginWindow();
    // The loop runs until QApplication::quit is called, for example by the start window's exit
    // icon or by closing that window.
    return app.exec();
}
