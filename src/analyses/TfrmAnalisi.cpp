/*
 * Describes the clinical-analysis card window as data and hands it to the generic archive card.
 * The description covers its file, its field groups with captions, the amount, flag and e-mail
 * fields, the required fields, and the windows opened from it. TfrmAnalisi only passes this
 * description on.
 */
#include "analyses/TfrmAnalisi.h"

#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmExpAnalisi.h"
#include "analyses/TfrmMutuabili.h"
#include "analyses/TfrmStampaAnalisi.h"
#include "analyses/TfrmTrovaAnalisi.h"

TfrmAnalisi* frmAnalisi = nullptr;

// Builds a fresh description on each call. Only the layout is shared, taken by address from the
// static in SchedaAnalisiLayout.
TArchiveCardDef AnalisiCardDef()
{
    TArchiveCardDef d;
    d.className = QStringLiteral("TfrmAnalisi");
    d.caption = QStringLiteral(" Varnholt 3.0 - Analisi Cliniche");
    d.layout = &SchedaAnalisiLayout();
    // A function rather than a string, so the path is read from ProgramFolder() when it is called,
    // not when the description is built.
    d.path = [] { return AnalisiFile(); };
    // Turns (field, caption) pairs into card fields. Captions are decoded as UTF-8 because some
    // contain à or €.
    auto group = [](std::initializer_list<std::pair<const char*, const char*>> rows) {
        std::vector<TArchiveCardField> g;
        for (const auto& [field, caption] : rows)
            g.push_back({QLatin1String(field), QString::fromUtf8(caption)});
        return g;
    };
    // Four groups of controls. Mutuabile and the File/Desc fields are not in them; Mutuabile is
    // named below as the flag field.
    d.groups = {
        group({{"Laboratorio", "Laboratorio analisi:"}, {"Direttore", "Direttore:"},
               {"Citta", "CAP, città, provincia:"}, {"Via", "Via / Piazza:"}, {"Tel", "Telefono:"},
               {"Email", "E-mail:"}, {"Orario", "Orario al pubblico:"}, {"Ritiro", "Ritiro referti:"},
               {"Contatto", "Contatto:"}}),
        group({{"Esame", "Nome esame:"}, {"Valori", "Valori normali:"}, {"UM", "Unità di misura:"},
               {"Materiali", "Materiali:"}, {"Procedura", "Procedura:"}, {"Tempi", "Tempi richiesti:"},
               {"Responsabile", "Responsabile analisi:"}, {"Costo", "Costo: €"}}),
        group({{"Preparazione", "Preparazione:"}, {"Controindicazioni", "Controindicazioni:"},
               {"Collaterali", "Esami collaterali:"}}),
        group({{"Consigli", "Consigli utili:"}, {"Annotazioni", "Annotazioni:"}}),
    };
    d.amountField = QStringLiteral("Costo");
    d.flagField = QStringLiteral("Mutuabile");
    d.flagText = QStringLiteral("Mutuabile");
    d.flagHint = QStringLiteral(
        "Contrassegna questa casella per indicare che l'analisi clinica gode dell'assistenza mutualistica.");
    d.emailField = QStringLiteral("Email");
    d.emailHint = QStringLiteral("Invia una e-mail all'indirizzo indicato.");
    // Pairs each field with its warning. The text says the card cannot be saved without a
    // laboratory name or an exam name.
    d.required = {
        {QStringLiteral("Laboratorio"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del laboratorio di analisi.")},
        {QStringLiteral("Esame"), QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome dell'esame.")},
    };
    d.tag = QStringLiteral("analisi");
    d.helpTitle = QStringLiteral("Analisi Cliniche.");
    // Each factory creates a new window for the owner it is passed.
    d.lookup = [](QWidget* owner) -> TForm* { return new TfrmTrovaAnalisi(owner); };
    d.print = [](QWidget* owner) -> TForm* { return new TfrmStampaAnalisi(owner); };
    d.exportWindow = [](QWidget* owner) -> TForm* { return new TfrmExpAnalisi(owner); };
    d.flagList = [](QWidget* owner) -> TForm* { return new TfrmMutuabili(owner); };
    d.flagListTool = {QStringLiteral("cmdMutuabili"), QStringLiteral("Mutuabili"),
                      QStringLiteral("Visualizza il riepilogo delle analisi cliniche mutuabili.")};
    return d;
}

TfrmAnalisi::TfrmAnalisi(QWidget* owner) : TArchiveCard(AnalisiCardDef(), owner) {}
