#include "analyses/TfrmTrovaAnalisi.h"

#include "analyses/AnalysisRecord.h"
#include "text/Text.h"

TfrmTrovaAnalisi* frmTrovaAnalisi = nullptr;

namespace {
QString field(const Record& r, const char* name) { return FieldText(r, QLatin1String(name)); }
}

QString AnalisiLine(const Record& r)
{
    return FixedCol(field(r, "Esame"), 35) + QStringLiteral("  Lab. ") + FixedCol(field(r, "Laboratorio"), 30) +
           QStringLiteral("  Tel. ") + FixedCol(field(r, "Tel"), 16) + QStringLiteral("  Note: ") +
           FixedCol(field(r, "Annotazioni"), 30) + QStringLiteral("  Costo: € ") + field(r, "Costo");
}

void PickAnalisi(const Record& r, qint64 position, const QString& tag)
{
    if (tag == QLatin1String("analisi")) {
        PickIntoCard(QStringLiteral("frmAnalisi"), r, position);
    } else if (const int row = TagRow(tag, QStringLiteral("presc"), 7)) {
        SetControlText(StartupWindow(QStringLiteral("frmPrescrizioni")),
                       QStringLiteral("txtPresc%1").arg(row, 2, 10, QLatin1Char('0')), field(r, "Esame"));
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
