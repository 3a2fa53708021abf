#include "analyses/TfrmTrovaAnalisi.h"

#include "analyses/AnalysisRecord.h"
#include "text/Text.h"

using namespace varnholt;

TfrmTrovaAnalisi* frmTrovaAnalisi = nullptr;

namespace {
QString field(const Record& r, const char* name) { return FieldText(r, QLatin1String(name)); }
}

QString AnalisiLine(const Record& r)
{
    // Straight from the stored bytes: the lists build one of these for every card they show.
    static const RecordLayout& l = SchedaAnalisiLayout();
    static const int esame = l.IndexOf(QStringLiteral("Esame")), lab = l.IndexOf(QStringLiteral("Laboratorio")),
                     tel = l.IndexOf(QStringLiteral("Tel")), note = l.IndexOf(QStringLiteral("Annotazioni")),
                     costo = l.IndexOf(QStringLiteral("Costo"));
    QString line;
    line.reserve(160);
    AppendFieldText(line, r, esame, 35);
    line += QLatin1String("  Lab. ");
    AppendFieldText(line, r, lab, 30);
    line += QLatin1String("  Tel. ");
    AppendFieldText(line, r, tel, 16);
    line += QLatin1String("  Note: ");
    AppendFieldText(line, r, note, 30);
    line += QStringLiteral("  Costo: € ");
    AppendFieldText(line, r, costo);
    return line;
}

void PickAnalisi(const Record& r, qint64 position, const QString& tag)
{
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
    s.line = AnalisiLine;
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
