#include "prescriptions/TfrmTrovaPrescrizioni.h"

#include "prescriptions/PrescriptionRecord.h"
#include "prescriptions/TfrmPrescrizioni.h"
#include "storage/Text.h"

TfrmTrovaPrescrizioni* frmTrovaPrescrizioni = nullptr;

QString PrescrizioneLine(const Record& r)
{
    auto f = [&r](const char* name) { return FieldText(r, QLatin1String(name)); };
    return QStringLiteral("Presc. n. ") + FixedCol(f("NumFatt"), 12) + QStringLiteral("  Data: ") +
           FixedCol(f("Data"), 10) + QStringLiteral("  ") + FixedCol(f("Tipologia"), 30) +
           QStringLiteral("  Paz. ") + FixedCol(f("Paziente"), 30) + QStringLiteral("  C.F. ") +
           FixedCol(f("CodFisc"), 16) + QStringLiteral("  Tel. ") + f("Recapito");
}

void PickPrescrizione(const Record& record, qint64 position, const QString& tag)
{
    if (tag != QLatin1String("prescrizioni") || !frmPrescrizioni)
        return;
    QByteArray copy(record.Layout().Size(), '\0');
    Record target(record.Layout(), copy);
    for (int i = 0; i < record.Layout().FieldCount(); ++i)
        target.Set(i, record.Get(i));
    frmPrescrizioni->LoadRecord(copy, position + 1);
}

TListDef PrescrizioniSearchDef()
{
    TListDef s;
    s.kind = TListKind::Search;
    s.caption = QStringLiteral(" Trova prescrizioni in archivio");
    s.layout = &SchedaPrescrizioneLayout();
    s.path = [] { return PrescrizioniFile(); };
    auto filter = [](const char* edit, const char* caption, const char* field, const char* highlight) {
        return TListFilter{QLatin1String(edit), QString::fromUtf8(caption), QLatin1String(field),
                           QLatin1String(highlight)};
    };
    s.filters = {
        filter("txtNumFatt", "Prescrizione n.", "NumFatt", "effCampo01"),
        filter("txtTipologia", "Tipologia prescrizione:", "Tipologia", "effCampo02"),
        filter("txtData", "Data emissione:", "Data", "effCampo03"),
        filter("txtQuesito", "Quesito diagnostico:", "Quesito", "effCampo04"),
        filter("txtPaziente", "Cognome e nome Paziente:", "Paziente", "effCampo05"),
        filter("txtCodFisc", "Codice fiscale Paziente:", "CodFisc", "effCampo06"),
        filter("txtTessera", "Tessera sanitaria n.", "Tessera", "effCampo07"),
        filter("txtAsl", "ASL di provenienza:", "Asl", "effCampo08"),
        filter("txtMedico", "Cognome e nome Medico:", "Medico", "effCampo09"),
        filter("txtCodFiscMed", "Codice fiscale Medico:", "CodFiscMed", "effCampo10"),
    };
    s.line = PrescrizioneLine;
    s.sorted = true;
    s.itemWidth = 1600;
    s.countText = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo prescrizioni");
    s.pick = PickPrescrizione;
    return s;
}

TfrmTrovaPrescrizioni::TfrmTrovaPrescrizioni(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmTrovaPrescrizioni"), PrescrizioniSearchDef(), owner)
{
}
