/*
 * Builds the prescription search: a table of ten field filters over the year file, a one-line
 * summary per record and a pick callback, all handed to the generic list window. PrescrizioneLine
 * trims six record fields and pads them into fixed columns. PickPrescrizione forwards the chosen
 * record and its file position to the prescription window. The window's constructor rebinds both
 * the path and the pick to its parent widget, so a search opened from a prescription window reads
 * that window's year file and loads into it.
 */
#include "prescriptions/TfrmTrovaPrescrizioni.h"

#include "prescriptions/PrescriptionRecord.h"
#include "prescriptions/TfrmPrescrizioni.h"
#include "text/Text.h"

using namespace varnholt;

TfrmTrovaPrescrizioni* frmTrovaPrescrizioni = nullptr;

namespace {

// The trimmed field (blanks and control characters off both ends), appended to the line padded
// with blanks or cut to width; width < 0 appends it whole. One allocation per line, none per field:
// the search builds a line for every prescription it lists.
void appendColumn(QString& line, const QString& field, int width)
{
    // Anything at or below 0x20 counts as blank, so tabs and line breaks are trimmed along with
    // spaces.
    qsizetype begin = 0, end = field.size();
    while (begin < end && field.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && field.at(end - 1).unicode() <= 0x20)
        --end;
    qsizetype n = end - begin;
    // Only cut when a width is given: a 14-character number in the 12-wide column keeps its first
    // 12 characters.
    if (width >= 0 && n > width)
        n = width;
    line.append(field.constData() + begin, n);
    // Pads with blanks up to width; with width -1 the loop never runs.
    for (qsizetype i = n; i < width; ++i)
        line.append(QLatin1Char(' '));
}

} // namespace

QString PrescrizioneLine(const Record& r)
{
    // The field indices are looked up once, on the first call, and reused for every line the
    // search lists.
    static const int numFatt = SchedaPrescrizioneLayout().IndexOf(QStringLiteral("NumFatt"));
    static const int data = SchedaPrescrizioneLayout().IndexOf(QStringLiteral("Data"));
    static const int tipologia = SchedaPrescrizioneLayout().IndexOf(QStringLiteral("Tipologia"));
    static const int paziente = SchedaPrescrizioneLayout().IndexOf(QStringLiteral("Paziente"));
    static const int codFisc = SchedaPrescrizioneLayout().IndexOf(QStringLiteral("CodFisc"));
    static const int recapito = SchedaPrescrizioneLayout().IndexOf(QStringLiteral("Recapito"));
    QString line;
    line.reserve(190);
    line.append(QLatin1String("Presc. n. "));
    appendColumn(line, r.Get(numFatt), 12);
    line.append(QLatin1String("  Data: "));
    appendColumn(line, r.Get(data), 10);
    line.append(QLatin1String("  "));
    appendColumn(line, r.Get(tipologia), 30);
    line.append(QLatin1String("  Paz. "));
    appendColumn(line, r.Get(paziente), 30);
    line.append(QLatin1String("  C.F. "));
    appendColumn(line, r.Get(codFisc), 16);
    line.append(QLatin1String("  Tel. "));
    // The phone is last and unpadded, so after its trim it is appended whole.
    appendColumn(line, r.Get(recapito), -1);
    return line;
}

void PickPrescrizione(const Record& record, qint64 position, const QString& tag, QWidget* owner)
{
    // The cast yields null when PrescriptionWindow returns something that is not a prescription
    // window; nothing is loaded then.
    auto* window = qobject_cast<TfrmPrescrizioni*>(PrescriptionWindow(owner));
    // Only picks tagged "prescrizioni" load a record; any other tag, or a missing window, returns
    // without writing.
    if (tag != QLatin1String("prescrizioni") || !window)
        return;
    window->LoadPicked(record.Buffer(), position);
}

TListDef PrescrizioniSearchDef()
{
    TListDef s;
    s.kind = TListKind::Search;
    s.caption = QStringLiteral(" Trova prescrizioni in archivio");
    s.layout = &SchedaPrescrizioneLayout();
    // This default path has no owner; the window's constructor replaces it with one bound to its
    // parent.
    s.path = [] { return PrescrizioniFile(); };
    s.filters = {
        ListFilter("txtNumFatt", "Prescrizione n.", "NumFatt", "effCampo01"),
        ListFilter("txtTipologia", "Tipologia prescrizione:", "Tipologia", "effCampo02"),
        ListFilter("txtData", "Data emissione:", "Data", "effCampo03"),
        ListFilter("txtQuesito", "Quesito diagnostico:", "Quesito", "effCampo04"),
        ListFilter("txtPaziente", "Cognome e nome Paziente:", "Paziente", "effCampo05"),
        ListFilter("txtCodFisc", "Codice fiscale Paziente:", "CodFisc", "effCampo06"),
        ListFilter("txtTessera", "Tessera sanitaria n.", "Tessera", "effCampo07"),
        ListFilter("txtAsl", "ASL di provenienza:", "Asl", "effCampo08"),
        ListFilter("txtMedico", "Cognome e nome Medico:", "Medico", "effCampo09"),
        ListFilter("txtCodFiscMed", "Codice fiscale Medico:", "CodFiscMed", "effCampo10"),
    };
    s.line = PrescrizioneLine;
    s.sorted = true;
    s.itemWidth = 1600;
    s.countText = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo prescrizioni");
    // Used when the table is taken without the window; the constructor below rebinds the pick to
    // the parent.
    s.pick = [](const Record& record, qint64 position, const QString& tag) {
        PickPrescrizione(record, position, tag);
    };
    return s;
}

TfrmTrovaPrescrizioni::TfrmTrovaPrescrizioni(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmTrovaPrescrizioni"), PrescrizioniSearchDef(), owner)
{
    // The year file of the prescription window that opened this window.
    m_def.path = [this] { return PrescrizioniFile(parentWidget()); };
    // Picks also go to the parent, so the record loads into the same prescription window whose
    // file was searched.
    m_def.pick = [this](const Record& record, qint64 position, const QString& tag) {
        PickPrescrizione(record, position, tag, parentWidget());
    };
}
