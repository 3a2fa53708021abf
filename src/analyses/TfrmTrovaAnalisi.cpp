/*
 * Builds the analysis lookup: ten field filters over the analysis archive and one sorted line per
 * record, drawn by AnalisiColumns. PickAnalisi sends a chosen record either to the analysis card
 * or into a prescription row. AnalisiColumns also draws the lines of the list of covered analyses.
 */
#include "analyses/TfrmTrovaAnalisi.h"

#include "analyses/AnalysisRecord.h"
#include "text/Text.h"

using namespace varnholt;

TfrmTrovaAnalisi* frmTrovaAnalisi = nullptr;

namespace {
QString field(const Record& r, const char* name) { return FieldText(r, QLatin1String(name)); }
}

TLineBuilder AnalisiColumns(const Record& r)
{
    // Straight from the stored bytes: the lists build one of these for every card they show.
    static const RecordLayout& l = SchedaAnalisiLayout();
    auto at = [](const char* name) { return StoredField(l, l.IndexOf(QLatin1String(name))); };
    static const StoredField esame = at("Esame"), lab = at("Laboratorio"), tel = at("Tel"), note = at("Annotazioni"),
                             costo = at("Costo");
    // The examination, laboratory, telephone and notes fields get widths 35, 30, 16 and 30 between
    // fixed labels; the cost comes last and gets no width.
    return TLineBuilder(r)
        .Field(esame, 35)
        .Text(u"  Lab. ")
        .Field(lab, 30)
        .Text(u"  Tel. ")
        .Field(tel, 16)
        .Text(u"  Note: ")
        .Field(note, 30)
        .Text(u"  Costo: € ")
        .Field(costo);
}

void PickAnalisi(const Record& r, qint64 position, const QString& tag)
{
    // The tag names the caller. "analisi" loads the card at the record's position; any other tag
    // goes to PickIntoTaggedRow with the prefix "presc" and 7, and only the examination's name is
    // passed on, for frmPrescrizioni.
    if (tag == QLatin1String("analisi")) {
        PickIntoCard(QStringLiteral("frmAnalisi"), r, position);
    } else {
        PickIntoTaggedRow(tag, QStringLiteral("presc"), 7, QStringLiteral("frmPrescrizioni"), QStringLiteral("txtPresc"),
                          field(r, "Esame"));
    }
}

TListDef AnalisiLookupDef()
{
    TListDef s;
    s.kind = TListKind::Search;
    s.caption = QStringLiteral(" Trova analisi in archivio");
    s.layout = &SchedaAnalisiLayout();
    s.path = [] { return AnalisiFile(); };
    s.filters = {
        ListFilter("txtLaboratorio", "Laboratorio analisi:", "Laboratorio", "effCampo01"),
        ListFilter("txtDirettore", "Direttore:", "Direttore", "effCampo02"),
        ListFilter("txtContatto", "Contatto:", "Contatto", "effCampo09"),
        ListFilter("txtEsame", "Nome esame:", "Esame", "effCampo10"),
        ListFilter("txtMateriali", "Materiali:", "Materiali", "effCampo05"),
        ListFilter("txtProcedura", "Procedura:", "Procedura", "effCampo06"),
        ListFilter("txtResponsabile", "Responsabile:", "Responsabile", "effCampo07"),
        ListFilter("txtControindicazioni", "Controindicazioni:", "Controindicazioni", "effCampo08"),
        ListFilter("txtCollaterali", "Esami collaterali:", "Collaterali", "effCampo03"),
        ListFilter("txtAnnotazioni", "Annotazioni:", "Annotazioni", "effCampo04"),
    };
    s.line = AnalisiColumns;
    s.sorted = true;
    s.itemWidth = 1600;
    s.countText = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo analisi cliniche");
    s.pick = PickAnalisi;
    return s;
}

TfrmTrovaAnalisi::TfrmTrovaAnalisi(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmTrovaAnalisi"), AnalisiLookupDef(), owner)
{
}
