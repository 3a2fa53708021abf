#include "shell/Startup.h"
#include "shell/Help.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

namespace {
const char* const kOrder[] = {
    "TfrmPassword",
    "TfrmAvvio",
    "TfrmCambiaPassword",
    "TfrmCarta",
    "TfrmCodFisc",
    "TfrmGuida",
    "TfrmIban",
    "TfrmInfo",
    "TfrmLogo",
    "TfrmPartitaIva",
    "TfrmSplash",
    "TfrmServizi",
    "TfrmAllegaCartella",
    "TfrmGiacenza",
    "TfrmSottoscorta",
    "TfrmExpServizi",
    "TfrmStampaServizi",
    "TfrmTrovaServizi",
    "TfrmFornitori",
    "TfrmTrovaFornitori",
    "TfrmExpFornitori",
    "TfrmRicontattaFor",
    "TfrmScadenzario",
    "TfrmExpImminenti",
    "TfrmExpGiornaliere",
    "TfrmExpMensili",
    "TfrmExpScadenzario",
    "TfrmConfermati",
    "TfrmNonConfermati",
    "TfrmTrovaScadenzario",
    "TfrmDaConfermare",
    "TfrmFarmaci",
    "TfrmTrovaFarmaci",
    "TfrmDaOrdinare",
    "TfrmExpFarmaci",
    "TfrmStampaFarmaco",
    "TfrmAnalisi",
    "TfrmTrovaAnalisi",
    "TfrmMutuabili",
    "TfrmExpAnalisi",
    "TfrmStampaAnalisi",
    "TfrmPazienti",
    "TfrmPrivacy",
    "TfrmTrovaPazienti",
    "TfrmExpPazienti",
    "TfrmExpPrestazioni",
    "TfrmStampaTerapia",
    "TfrmAnteprimaDentale",
    "TfrmStampaDentale",
    "TfrmMenuPreventivi",
    "TfrmPreventivi",
    "TfrmNumerazione",
    "TfrmDatiVeicolo",
    "TfrmExpPreventivi",
    "TfrmTrovaPreventivi",
    "TfrmSospesi",
    "TfrmStampaPrev",
    "TfrmAnteprimaPrev",
    "TfrmCrea_PDF_Prev",
    "TfrmMenuFatture",
    "TfrmFatture",
    "TfrmStatistiche",
    "TfrmSospese",
    "TfrmExpFatture",
    "TfrmRiepAnnuale",
    "TfrmRiepMensile",
    "TfrmRiepTrimestrale",
    "TfrmTrovaFatture",
    "TfrmImportaPreventivi",
    "TfrmStampaFat",
    "TfrmAnteprimaFat",
    "TfrmCrea_PDF_Fat",
    "TfrmMenuReferti",
    "TfrmReferti",
    "TfrmTrovaReferti",
    "TfrmRefertiEmergenze",
    "TfrmExpReferti",
    "TfrmMenuPrescrizioni",
    "TfrmPrescrizioni",
    "TfrmExpPrescrizioni",
    "TfrmTrovaPrescrizioni",
    "TfrmAnteprimaPresc",
    "TfrmStampaPresc"};
} // namespace

const char* const* WindowClassOrder(int* count)
{
    *count = int(sizeof(kOrder) / sizeof(kOrder[0]));
    return kOrder;
}

void CreateWindows()
{
    InstallHelpTexts();
    // Each window is complete (controls built, creation handler run) before the next one.
    frmPassword = new TfrmPassword();
    frmAvvio = new TfrmAvvio();
    frmCambiaPassword = new TfrmCambiaPassword();
    frmCarta = new TfrmCarta();
    frmCodFisc = new TfrmCodFisc();
    frmGuida = new TfrmGuida();
    frmIban = new TfrmIban();
    frmInfo = new TfrmInfo();
    frmLogo = new TfrmLogo();
    frmPartitaIva = new TfrmPartitaIva();
    frmSplash = new TfrmSplash();
    frmServizi = new TfrmServizi();
    frmAllegaCartella = new TfrmAllegaCartella();
    frmGiacenza = new TfrmGiacenza();
    frmSottoscorta = new TfrmSottoscorta();
    frmExpServizi = new TfrmExpServizi();
    frmStampaServizi = new TfrmStampaServizi();
    frmTrovaServizi = new TfrmTrovaServizi();
    frmFornitori = new TfrmFornitori();
    frmTrovaFornitori = new TfrmTrovaFornitori();
    frmExpFornitori = new TfrmExpFornitori();
    frmRicontattaFor = new TfrmRicontattaFor();
    frmScadenzario = new TfrmScadenzario();
    frmExpImminenti = new TfrmExpImminenti();
    frmExpGiornaliere = new TfrmExpGiornaliere();
    frmExpMensili = new TfrmExpMensili();
    frmExpScadenzario = new TfrmExpScadenzario();
    frmConfermati = new TfrmConfermati();
    frmNonConfermati = new TfrmNonConfermati();
    frmTrovaScadenzario = new TfrmTrovaScadenzario();
    frmDaConfermare = new TfrmDaConfermare();
    frmFarmaci = new TfrmFarmaci();
    frmTrovaFarmaci = new TfrmTrovaFarmaci();
    frmDaOrdinare = new TfrmDaOrdinare();
    frmExpFarmaci = new TfrmExpFarmaci();
    frmStampaFarmaco = new TfrmStampaFarmaco();
    frmAnalisi = new TfrmAnalisi();
    frmTrovaAnalisi = new TfrmTrovaAnalisi();
    frmMutuabili = new TfrmMutuabili();
    frmExpAnalisi = new TfrmExpAnalisi();
    frmStampaAnalisi = new TfrmStampaAnalisi();
    frmPazienti = new TfrmPazienti();
    frmPrivacy = new TfrmPrivacy();
    frmTrovaPazienti = new TfrmTrovaPazienti();
    frmExpPazienti = new TfrmExpPazienti();
    frmExpPrestazioni = new TfrmExpPrestazioni();
    frmStampaTerapia = new TfrmStampaTerapia();
    frmAnteprimaDentale = new TfrmAnteprimaDentale();
    frmStampaDentale = new TfrmStampaDentale();
    frmMenuPreventivi = new TfrmMenuPreventivi();
    frmPreventivi = new TfrmPreventivi();
    frmNumerazione = new TfrmNumerazione();
    frmDatiVeicolo = new TfrmDatiVeicolo();
    frmExpPreventivi = new TfrmExpPreventivi();
    frmTrovaPreventivi = new TfrmTrovaPreventivi();
    frmSospesi = new TfrmSospesi();
    frmStampaPrev = new TfrmStampaPrev();
    frmAnteprimaPrev = new TfrmAnteprimaPrev();
    frmCrea_PDF_Prev = new TfrmCrea_PDF_Prev();
    frmMenuFatture = new TfrmMenuFatture();
    frmFatture = new TfrmFatture();
    frmStatistiche = new TfrmStatistiche();
    frmSospese = new TfrmSospese();
    frmExpFatture = new TfrmExpFatture();
    frmRiepAnnuale = new TfrmRiepAnnuale();
    frmRiepMensile = new TfrmRiepMensile();
    frmRiepTrimestrale = new TfrmRiepTrimestrale();
    frmTrovaFatture = new TfrmTrovaFatture();
    frmImportaPreventivi = new TfrmImportaPreventivi();
    frmStampaFat = new TfrmStampaFat();
    frmAnteprimaFat = new TfrmAnteprimaFat();
    frmCrea_PDF_Fat = new TfrmCrea_PDF_Fat();
    frmMenuReferti = new TfrmMenuReferti();
    frmReferti = new TfrmReferti();
    frmTrovaReferti = new TfrmTrovaReferti();
    frmRefertiEmergenze = new TfrmRefertiEmergenze();
    frmExpReferti = new TfrmExpReferti();
    frmMenuPrescrizioni = new TfrmMenuPrescrizioni();
    frmPrescrizioni = new TfrmPrescrizioni();
    frmExpPrescrizioni = new TfrmExpPrescrizioni();
    frmTrovaPrescrizioni = new TfrmTrovaPrescrizioni();
    frmAnteprimaPresc = new TfrmAnteprimaPresc();
    frmStampaPresc = new TfrmStampaPresc();
}

bool InstallQtTranslations()
{
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

int RunProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Only the login window ends the program when it is closed; every other window only hides.
    app.setQuitOnLastWindowClosed(false);
    SetProgramLocale();
    InstallQtTranslations();
    CreateWindows();
    frmPassword->Show();
    return app.exec();
}
