/*
 * Describes the drug card over the drug archive: its fields in four groups with captions, the
 * price as the amount field, the DaOrdinare tick box, the one required field, and the windows its
 * tools open. TfrmFarmaci hands this table to TArchiveCard. The tag "farmaci" is the one
 * PickFarmaco tests to load a looked-up drug back into this card.
 */
#include "drugs/TfrmFarmaci.h"

#include "drugs/DrugRecord.h"
#include "drugs/TfrmDaOrdinare.h"
#include "drugs/TfrmExpFarmaci.h"
#include "drugs/TfrmStampaFarmaco.h"
#include "drugs/TfrmTrovaFarmaci.h"

TfrmFarmaci* frmFarmaci = nullptr;

TArchiveCardDef FarmaciCardDef()
{
    TArchiveCardDef d;
    d.className = QStringLiteral("TfrmFarmaci");
    d.caption = QStringLiteral(" Varnholt 3.0 - Archivio Farmaci");
    d.layout = &SchedaFarmacoLayout();
    d.path = [] { return FarmaciFile(); };
    // Turns (field, caption) literal pairs into card fields; captions are decoded as UTF-8 so
    // accented ones such as "Periodo validità" keep their letter.
    auto group = [](std::initializer_list<std::pair<const char*, const char*>> rows) {
        std::vector<TArchiveCardField> g;
        for (const auto& [field, caption] : rows)
            g.push_back({QLatin1String(field), QString::fromUtf8(caption)});
        return g;
    };
    // The card's fields in four groups; the export columns and the printed sheet list the same
    // fields in the same order.
    d.groups = {
        group({{"Farmaco", "Nome farmaco:"}, {"Produttore", "Produttore:"}, {"Principio", "Principio attivo:"},
               {"Composizione", "Composizione:"}, {"Categoria", "Categoria:"}, {"TipoRic", "Tipo ricetta:"},
               {"CodMin", "Codice Minsan:"}, {"Classe", "Classe:"}, {"NotaAifa", "Nota AIFA:"}, {"Atc", "ATC:"},
               {"Forma", "Forma farmaceutica:"}, {"Regime", "Regime S.S.N."}}),
        group({{"Durata", "Durata trattamento:"}, {"Periodo", "Periodo validità:"},
               {"DosaggioBam", "Dosaggio bambini:"}, {"DosaggioAdu", "Dosaggio adulti:"},
               {"DosaggioAnz", "Dosaggio anziani:"}, {"Conservazione", "Conservazione:"},
               {"Confezione", "Confezione:"}, {"Prezzo", "Prezzo: €"}}),
        group({{"Indicazioni", "Indicazioni:"}, {"Controindicazioni", "Controindicazioni:"},
               {"Interazioni", "Interazioni:"}}),
        group({{"Avvertenze", "Avvertenze speciali:"}, {"Annotazioni", "Annotazioni:"}}),
    };
    d.amountField = QStringLiteral("Prezzo");
    d.flagField = QStringLiteral("DaOrdinare");
    d.flagText = QStringLiteral("Da ordinare");
    d.flagHint = QStringLiteral("Contrassegna questa casella per indicare che il farmaco va ordinato.");
    // Farmaco must be filled for the card to be saved; the text is the message for the case when
    // it is empty.
    d.required = {{QStringLiteral("Farmaco"),
                   QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del farmaco.")}};
    // The same tag PickFarmaco tests: with it a picked drug goes into this card rather than into a
    // prescription row.
    d.tag = QStringLiteral("farmaci");
    d.helpTitle = QStringLiteral("Archivio Farmaci.");
    // Each of these builds a new window with the given owner on every call.
    d.lookup = [](QWidget* owner) -> TForm* { return new TfrmTrovaFarmaci(owner); };
    d.print = [](QWidget* owner) -> TForm* { return new TfrmStampaFarmaco(owner); };
    d.exportWindow = [](QWidget* owner) -> TForm* { return new TfrmExpFarmaci(owner); };
    d.flagList = [](QWidget* owner) -> TForm* { return new TfrmDaOrdinare(owner); };
    // The button that opens the flag list: control name, caption and tooltip.
    d.flagListTool = {QStringLiteral("cmdDisponibili"), QStringLiteral("Da ordinare"),
                      QStringLiteral("Visualizza il riepilogo dei farmaci da ordinare.")};
    return d;
}

TfrmFarmaci::TfrmFarmaci(QWidget* owner) : TArchiveCard(FarmaciCardDef(), owner) {}
