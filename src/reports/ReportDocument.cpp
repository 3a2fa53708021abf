/*
 * Builds the printed medical report as RTF from the texts of the report window's controls.
 * RefertoPieces holds the whole layout. It asks a caller-supplied lookup for each control's text,
 * trims and escapes it, and returns the RTF fragments in page order. RefertoDocument joins them
 * into code page 1252 bytes. ExportRefertoDocument feeds the pieces from a live window, writes
 * them with TRtfWriter and reports the result in dialogs.
 */
#include "reports/ReportDocument.h"

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/WindowAccess.h"
#include "formats/Rtf.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "text/Cp1252.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

// Horizontal rule between blocks: a new plain paragraph at size 28 half-points (14 pt) holding 62
// underscores, then back to size 24 for the text that follows.
const QString kRule = QStringLiteral("\\par \\pard\\nowidctlpar\\fs28 ") + QString(62, QLatin1Char('_')) +
                      QStringLiteral("\\fs24");
// Each kRule is followed by this, so the block after a rule is justified rather than left-aligned.
const QString kJustify = QStringLiteral("\\par \\pard\\nowidctlpar\\qj");

// A numbered body heading paired with the control whose text goes under it; the control names
// match the section editors TfrmReferti creates ("txt" plus the section name).
struct Section {
    const char* heading;
    const char* control;
};
const Section kSections[] = {
    {"\\par \\b 1. SINTOMI RISCONTRATI", "txtSintomi"},
    {"\\par \\b 2. REFERTO MEDICO", "txtReferto"},
    {"\\par \\b 3. ESAMI RICHIESTI", "txtEsami"},
    {"\\par \\b 4. INTERVENTI CONSIGLIATI", "txtInterventi"},
    {"\\par \\b 5. FARMACI PRESCRITTI", "txtFarmaci"},
    {"\\par \\b 6. CONCLUSIONI DIAGNOSTICHE", "txtDiagnosi"},
};

} // namespace

QString RefertoDocumentName() { return QStringLiteral("Referto_Medico.rtf"); }

QStringList RefertoPieces(const std::function<QString(const QString& control)>& value)
{
    // Every value is trimmed and escaped by RtfValue before concatenation. value() is called at
    // each use, so txtData, printed twice, is asked for twice.
    auto v = [&](const char* control) { return RtfValue(Trim(value(QLatin1String(control)))); };
    QStringList p;
    // Header: ANSI code page 1252, default font 0, default language 1040, a two-entry font table,
    // and a colour table whose entry 1 is black.
    p << QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 "
                        "Times New Roman;}{\\f1\\fnil Verdana;}}");
    p << QStringLiteral("{\\colortbl ;\\red0\\green0\\blue0;}");
    p << QStringLiteral("\\viewkind4\\uc1\\pard\\nowidctlpar\\qc\\b\\f0\\fs40 ") + v("txtStudioMedico");
    p << QStringLiteral("\\par \\fs28 ") + v("txtIntRigo02");
    p << QStringLiteral("\\par ") + v("txtIntRigo03");
    p << QStringLiteral("\\par \\fs24 ") + v("txtIntRigo04");
    p << QStringLiteral("\\par \\pard\\nowidctlpar\\b0\\fs28 ") + QString(62, QLatin1Char('_')) + QStringLiteral("\\fs24");
    p << QStringLiteral("\\par \\pard\\nowidctlpar\\qc\\fs28");
    p << QStringLiteral("\\par \\pard\\nowidctlpar\\qj\\fs24 REFERTO N. \\b ") + v("txtNumFatt") +
             QStringLiteral("     -     \\b0 DATA EMISSIONE: \\b ") + v("txtData");
    p << QStringLiteral("\\par \\b0");
    p << QStringLiteral("\\par Ora inizio: \\b ") + v("txtOraInizio") + QStringLiteral("     -     \\b0 Ora fine: \\b ") +
             v("txtOraFine") + QStringLiteral("\\b0");
    p << kRule << kJustify;
    p << QStringLiteral("\\par In data odierna, il Paziente \\b ") + v("txtPaziente") +
             QStringLiteral("\\b0 , sesso: \\b ") + v("txtSesso") +
             QStringLiteral("\\b0 , data di nascita: \\b ") + v("txtDataNasc") +
             QStringLiteral("\\b0 , codice fiscale: \\b ") + v("txtCodFisc") +
             QStringLiteral("\\b0 , recapito preferenziale. \\b ") + v("txtRecapito") +
             QStringLiteral("\\b0 , tessera sanitaria n. \\b ") + v("txtTessera") +
             QStringLiteral("\\b0 , ASL di provenienza: \\b ") + v("txtAsl") +
             QStringLiteral("\\b0 , \\'e8 stato sottoposto ai seguenti esami medici: \\b ") + v("txtTipologia") +
             QStringLiteral("\\b0 , come da richiesta n. \\b ") + v("txtEstremiRic") +
             QStringLiteral("\\b0  rilasciata dal medico richiedente \\b Dott.\\b0  \\b ") + v("txtMedicoRic") +
             QStringLiteral("\\b0 .");
    p << QStringLiteral("\\par");
    p << QStringLiteral("\\par Sulla base dei risultati degli stessi esami, si referta quanto segue:");
    p << kRule << kJustify;
    // For each section in kSections order: a bold numbered heading, its text in plain weight, then
    // an empty paragraph.
    for (const Section& s : kSections) {
        p << QLatin1String(s.heading);
        p << QStringLiteral("\\par \\b0 ") + v(s.control);
        p << QStringLiteral("\\par");
    }
    p << kRule << kJustify;
    p << QStringLiteral("\\par \\b ") + v("txtLuogo") + QStringLiteral("\\b0 , \\b ") + v("txtData") +
             QStringLiteral("\\b0 .");
    p << QStringLiteral("\\par");
    p << QStringLiteral("\\par \\pard\\nowidctlpar\\qr\\b IL MEDICO REFERTATORE");
    p << QStringLiteral("\\par");
    p << QStringLiteral("\\par ") + QString(27, QLatin1Char('_'));
    // Right alignment comes from the \qr paragraph above: a 27-underscore signature line, then the
    // doctor's name in italics.
    p << QStringLiteral("\\par (\\i Dott. ") + v("txtMedicoRef") + QStringLiteral("\\i0 )");
    p << QStringLiteral("\\par \\cf1\\f1");
    // Closes the group the first piece opened; without it the RTF stays unterminated.
    p << QStringLiteral("\\par }");
    return p;
}

QByteArray RefertoDocument(const std::function<QString(const QString& control)>& value)
{
    // Every character left in the pieces is in the code page: values outside it were escaped.
    return ToCp1252(RefertoPieces(value).join(QString()));
}

void ExportRefertoDocument(QWidget* window)
{
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    if (MessageDlg(QStringLiteral("Questa procedura esporterà il presente referto in un documento in formato RTF.") +
                       crlf2 + QStringLiteral("Si conferma la creazione del file?"),
                   MsgType::Confirmation) != mrYes)
        return;

    // Each control is looked up by name in window while the pieces are built; a name with no
    // control there contributes an empty string instead of failing.
    const QString text = RefertoPieces([window](const QString& control) {
        QWidget* w = WindowControl(window, control);
        return w ? TextOf(w) : QString();
    }).join(QString());
    const QString path = ProgramFolder() + RefertoDocumentName();
    TRtfWriter rtf(path);
    bool ok = rtf.Create();
    rtf.Write(text);
    // Close is evaluated first, so it runs even when Create already failed, which && would
    // otherwise skip; ok ends true only if both Create and Close succeeded.
    ok = rtf.Close() && ok;
    if (!ok) {
        ShowMessage(QStringLiteral("Attenzione: il sistema non permette di esportare i dati.") +
                    QStringLiteral("\n\r\n\r") +
                    QStringLiteral("Accertarsi che il documento non sia già aperto."));
        return;
    }
    // The path is wrapped in double quotes before TMisc::Open, so a program folder containing
    // spaces stays one argument.
    if (MessageDlg(QStringLiteral("Il file del referto è stato creato con successo.") + crlf2 +
                       QStringLiteral("Si vuole aprire il documento?"),
                   MsgType::Confirmation) == mrYes)
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}
