// The report document "Referto_Medico.rtf": its exact pieces, the protected values, the questions
// around it, and Writer reading it back.
#include <QDir>
#include <QFileInfo>

#include "ReadBack.h"
#include "ReportFixture.h"
#include "reports/ReportDocument.h"

using namespace varnholt;

namespace {

// kRule is a paragraph holding a line of 62 underscores at size 28, then back to size 24. kJ
// starts a justified paragraph. The empty document uses each of them three times.
const QByteArray kRule = "\\par \\pard\\nowidctlpar\\fs28 " + QByteArray(62, '_') + "\\fs24";
const QByteArray kJ = "\\par \\pard\\nowidctlpar\\qj";

// The document of a report whose every field is empty, piece by piece as the practice's word
// processors have always received it.
QByteArray emptyDocument()
{
    // Each value in the document sits between a bold-on and a bold-off control word, so with empty
    // values only the labels, blanks and rules remain.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
           "{\\f1\\fnil Verdana;}}"
           "{\\colortbl ;\\red0\\green0\\blue0;}"
           "\\viewkind4\\uc1\\pard\\nowidctlpar\\qc\\b\\f0\\fs40 "
           "\\par \\fs28 "
           "\\par "
           "\\par \\fs24 "
           "\\par \\pard\\nowidctlpar\\b0\\fs28 " + QByteArray(62, '_') + "\\fs24"
           "\\par \\pard\\nowidctlpar\\qc\\fs28"
           "\\par \\pard\\nowidctlpar\\qj\\fs24 REFERTO N. \\b      -     \\b0 DATA EMISSIONE: \\b "
           "\\par \\b0"
           "\\par Ora inizio: \\b      -     \\b0 Ora fine: \\b \\b0" +
           kRule + kJ +
           "\\par In data odierna, il Paziente \\b \\b0 , sesso: \\b \\b0 , data di nascita: \\b \\b0 , codice fiscale: "
           "\\b \\b0 , recapito preferenziale. \\b \\b0 , tessera sanitaria n. \\b \\b0 , ASL di provenienza: \\b \\b0 , "
           "\\'e8 stato sottoposto ai seguenti esami medici: \\b \\b0 , come da richiesta n. \\b \\b0  rilasciata dal "
           "medico richiedente \\b Dott.\\b0  \\b \\b0 ."
           "\\par"
           "\\par Sulla base dei risultati degli stessi esami, si referta quanto segue:" +
           kRule + kJ +
           "\\par \\b 1. SINTOMI RISCONTRATI\\par \\b0 \\par"
           "\\par \\b 2. REFERTO MEDICO\\par \\b0 \\par"
           "\\par \\b 3. ESAMI RICHIESTI\\par \\b0 \\par"
           "\\par \\b 4. INTERVENTI CONSIGLIATI\\par \\b0 \\par"
           "\\par \\b 5. FARMACI PRESCRITTI\\par \\b0 \\par"
           "\\par \\b 6. CONCLUSIONI DIAGNOSTICHE\\par \\b0 \\par" +
           kRule + kJ +
           "\\par \\b \\b0 , \\b \\b0 ."
           "\\par"
           "\\par \\pard\\nowidctlpar\\qr\\b IL MEDICO REFERTATORE"
           "\\par"
           "\\par " + QByteArray(27, '_') +
           "\\par (\\i Dott. \\i0 )"
           "\\par \\cf1\\f1"
           "\\par }";
}

} // namespace

// The getter is called with a control name and returns that control's text. Empty text for every
// name must give exactly these bytes.
TEST(ReportDocument, AnEmptyReportGivesTheWholeFixedDocument)
{
    EXPECT_EQ(RefertoDocument([](const QString&) { return QString(); }), emptyDocument());
    // The piece count is checked too, so a piece split in two or merged with its neighbour fails
    // even if the joined bytes stay the same.
    EXPECT_EQ(RefertoPieces([](const QString&) { return QString(); }).size(), 46);
}

TEST(ReportDocument, ValuesAreTrimmedProtectedAndInTheCodePage)
{
    const QHash<QString, QString> v = {
        {QStringLiteral("txtStudioMedico"), QStringLiteral("  Studio {Salute}  ")},
        {QStringLiteral("txtPaziente"), QStringLiteral(" a{b}\\c ")},
        {QStringLiteral("txtSintomi"), QStringLiteral("febbre\nè alta, 5 €")},
        {QStringLiteral("txtMedicoRef"), QStringLiteral("Nikos Παπα")},
        {QStringLiteral("txtLuogo"), QStringLiteral("Forlì")},
        {QStringLiteral("txtData"), QStringLiteral("03/05/2024")},
    };
    const QByteArray doc = RefertoDocument([&](const QString& c) { return v.value(c); });
    // The practice name loses its outer blanks and has its braces escaped.
    EXPECT_TRUE(doc.contains("\\qc\\b\\f0\\fs40 Studio \\{Salute\\}\\par \\fs28 "));
    EXPECT_TRUE(doc.contains("il Paziente \\b a\\{b\\}\\\\c\\b0 , sesso:"));
    EXPECT_TRUE(doc.contains("\\par \\b 1. SINTOMI RISCONTRATI\\par \\b0 febbre\n\xE8 alta, 5 \x80\\par"))
        << "a bare line break, accented letters and the euro as single bytes";
    EXPECT_TRUE(doc.contains("\\par (\\i Dott. Nikos \\u928?\\u945?\\u960?\\u945?\\i0 )"));
    EXPECT_TRUE(doc.contains("\\par \\b Forl\xEC\\b0 , \\b 03/05/2024\\b0 ."));
    // The date appears both next to the report number and after the place at the end.
    EXPECT_TRUE(doc.contains("DATA EMISSIONE: \\b 03/05/2024\\par \\b0"));
}

// Fills fields the document shows, with RTF special characters in the practice name and accented
// letters for the read-back.
class ReportDocumentWindow : public ReportWindowTest {
protected:
    void fill()
    {
        edit("txtStudioMedico")->setText(QStringLiteral("Studio {Salute} \\ Benessere"));
        edit("txtNumFatt")->setText(QStringLiteral("12/2024"));
        edit("txtData")->setText(QStringLiteral("03/05/2024"));
        edit("txtLuogo")->setText(QStringLiteral("Forlì"));
        edit("txtPaziente")->setText(QStringLiteral("Rossi Mario"));
        edit("txtTipologia")->setText(QStringLiteral("Ecografia addominale"));
        edit("txtMedicoRef")->setText(QStringLiteral("Giulia Neri"));
        memo("txtDiagnosi")->setPlainText(QStringLiteral("Nessuna anomalia è stata riscontrata."));
    }
};

TEST_F(ReportDocumentWindow, StampaAsksWritesTheDocumentAndOffersToOpenIt)
{
    show();
    fill();
    writeFile("Referto_Medico.rtf", "vecchio");

    // dialogs.answers supplies the replies to the questions in order; No to the first question
    // stops before anything is written.
    dialogs.answers = {mrNo};
    Click(control("cmdStampa"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Questa procedura esporterà il presente referto in un documento in "
                                                 "formato RTF.\r\n\r\nSi conferma la creazione del file?"));
    EXPECT_EQ(dialogs.lastType(), MsgType::Confirmation);
    EXPECT_EQ(readFile("Referto_Medico.rtf"), QByteArray("vecchio")) << "No leaves the old document";

    dialogs.clear();
    // Two answers: Yes to creating the file and Yes to opening it, after which the opener stores
    // the URL it was asked to open.
    dialogs.answers = {mrYes, mrYes};
    Click(control("cmdStampa"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Il file del referto è stato creato con successo.\r\n\r\nSi vuole aprire il documento?"));
    EXPECT_EQ(dialogs.lastType(), MsgType::Confirmation);
    const QByteArray doc = readFile("Referto_Medico.rtf");
    EXPECT_TRUE(doc.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(doc.endsWith("\\par }"));
    EXPECT_TRUE(doc.contains("REFERTO N. \\b 12/2024     -     \\b0"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path("Referto_Medico.rtf")));

    // Writer reads what a practice will open.
    QString error;
    // Reads the written file back as plain text, so escaped braces, the backslash and the accented
    // bytes must come out as they were typed.
    const QString text = ReadDocumentText(path("Referto_Medico.rtf"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const char* want : {"Studio {Salute} \\ Benessere", "REFERTO N. 12/2024", "DATA EMISSIONE: 03/05/2024",
                             "In data odierna, il Paziente Rossi Mario", "è stato sottoposto ai seguenti esami medici: "
                             "Ecografia addominale", "6. CONCLUSIONI DIAGNOSTICHE",
                             "Nessuna anomalia è stata riscontrata.", "Forlì, 03/05/2024.", "IL MEDICO REFERTATORE",
                             "(Dott. Giulia Neri)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << "\n--- read back:\n" << text.toStdString();
    EXPECT_EQ(edit("txtPaziente")->text(), QStringLiteral("Rossi Mario")) << "the card is unchanged";
}

// A folder with the document's name makes the write fail. After Yes to the question, the second
// message is the failure in a plain box, nothing is opened and the folder stays.
TEST_F(ReportDocumentWindow, AFailedWriteKeepsTheOldDocumentAndSaysSo)
{
    show();
    fill();
    // The document's name taken by a folder: nothing can be written there.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Referto_Medico.rtf")));
    dialogs.answers = {mrYes, mrYes};
    Click(control("cmdStampa"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                 "Accertarsi che il documento non sia già aperto."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Plain);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(QFileInfo(path("Referto_Medico.rtf")).isDir());
}
