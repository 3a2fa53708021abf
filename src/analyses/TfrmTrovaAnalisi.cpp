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
        {QStringLiteral("txtLaboratorio"), QStringLiteral("Laboratorio analisi:"), QStringLiteral("Laboratorio"), QStringLiteral("effCampo01")},
        {QStringLiteral("txtDirettore"), QStringLiteral("Direttore:"), QStringLiteral("Direttore"), QStringLiteral("effCampo02")},
        {QStringLiteral("txtContatto"), QStringLiteral("Contatto:"), QStringLiteral("Contatto"), QStringLiteral("effCampo09")},
        {QStringLiteral("txtEsame"), QStringLiteral("Nome esame:"), QStringLiteral("Esame"), QStringLiteral("effCampo10")},
        {QStringLiteral("txtMateriali"), QStringLiteral("Materiali:"), QStringLiteral("Materiali"), QStringLiteral("effCampo05")},
        {QStringLiteral("txtProcedura"), QStringLiteral("Procedura:"), QStringLiteral("Procedura"), QStringLiteral("effCampo06")},
        {QStringLiteral("txtResponsabile"), QStringLiteral("Responsabile:"), QStringLiteral("Responsabile"), QStringLiteral("effCampo07")},
        {QStringLiteral("txtControindicazioni"), QStringLiteral("Controindicazioni:"), QStringLiteral("Controindicazioni"), QStringLiteral("effCampo08")},
        {QStringLiteral("txtCollaterali"), QStringLiteral("Esami collaterali:"), QStringLiteral("Collaterali"), QStringLiteral("effCampo03")},
        {QStringLiteral("txtAnnotazioni"), QStringLiteral("Annotazioni:"), QStringLiteral("Annotazioni"), QStringLiteral("effCampo04")},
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
