// Labels that show typed or stored text show it as typed: tags, ampersands and quotes in a name or
// in a stored value are characters on screen, never formatting.
#include "Fixtures.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "documents/DocumentRecord.h"
#include "framework/Form.h"
#include "patients/TfrmTrovaPazienti.h"
#include "storage/RecordLayout.h"

using namespace varnholt;

namespace {

class PlainLabelTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
    }
    void TearDown() override
    {
        for (const char* name : {"frmPazienti", "frmFatture"})
            if (QWidget* w = Form(QLatin1String(name)); w && w->isVisible())
                w->hide();
        VarnholtTest::TearDown();
    }
    static TForm* shown(const char* name)
    {
        auto* w = static_cast<TForm*>(Form(QLatin1String(name)));
        w->Show();
        Process();
        return w;
    }
    // The label shows exactly the text, as plain text; so does every other label of its window.
    static void expectPlain(QWidget* window, const QString& label, const QString& text)
    {
        auto* l = Ctl<QLabel>(window, label);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), text);
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << label.toStdString();
        for (QLabel* other : window->findChildren<QLabel*>())
            if (other->isVisibleTo(window)) {
                EXPECT_EQ(other->textFormat(), Qt::PlainText) << other->objectName().toStdString();
            }
    }
};

// Texts that rich text would turn into formatting, a picture or an entity.
const char* const kMarkup[] = {"Nicolò <b>&\"</b>", "<i>x</i>", "<img src=x>", "&amp; =1+1", "a < b > c"};

TEST_F(PlainLabelTest, PatientNameTypedIntoTheCardShowsAsTypedInTheSectionTitles)
{
    TForm* card = shown("frmPazienti");
    auto* surname = Ctl<QLineEdit>(card, QStringLiteral("txtCognome"));
    auto* name = Ctl<QLineEdit>(card, QStringLiteral("txtNome"));
    for (const char* typed : kMarkup) {
        SCOPED_TRACE(typed);
        surname->clear();
        name->clear();
        TypeText(surname, QString::fromUtf8(typed));
        TypeText(name, QString::fromUtf8(typed));
        // The surname is upper-cased as it is typed (a-z only): its tags stay tags.
        const QString who = QStringLiteral(" - ") + surname->text() + QLatin1Char(' ') + name->text();
        expectPlain(card, QStringLiteral("lblTitoloSez01"), QStringLiteral("INFORMAZIONI ANAGRAFICHE") + who);
        expectPlain(card, QStringLiteral("lblTitoloSez02"), QStringLiteral("ANAMNESI MEDICA") + who);
    }
}

TEST_F(PlainLabelTest, StoredValuesLoadedIntoAnInvoiceShowAsStored)
{
    using namespace varnholt::documents;
    // Amounts have room for ten characters.
    const char* const kStored[] = {"<b>1</b>", "<img>", "&amp;", "1 & \"2\"", "<i>3"};
    QByteArray file;
    for (const char* stored : kStored)
        file += RecordOf(SchedaDocumentoLayout(), {{"NumFatt", "1"}, {"Data", "05/03/2025"}, {"Saldata", "No"},
                                                   {"Importo01", QString::fromUtf8(stored)},
                                                   {"TotFattura", QString::fromUtf8(stored)}});
    writeFile(QStringLiteral("2025.fat"), file);
    QWidget* w = Form(QStringLiteral("frmFatture"));
    BuildOnFirstUse(w);
    Ctl<QLabel>(w, QStringLiteral("lblFile"))->setText(path(QStringLiteral("2025.fat")));
    Ctl<QLabel>(w, QStringLiteral("lblAnno"))->setText(QStringLiteral("2025"));
    shown("frmFatture");
    Click(Ctl<QWidget>(w, QStringLiteral("cmdPrimo")));
    for (const char* stored : kStored) {
        SCOPED_TRACE(stored);
        expectPlain(w, QStringLiteral("txtTotFattura"), QString::fromUtf8(stored));
        expectPlain(w, QStringLiteral("txtImporto01"), QString::fromUtf8(stored));
        Click(Ctl<QWidget>(w, QStringLiteral("cmdAvanti")));
    }
}

TEST_F(PlainLabelTest, ListCountIsPlainText)
{
    TfrmTrovaPazienti lookup;
    lookup.show();
    Process();
    Click(Ctl<QWidget>(&lookup, QStringLiteral("btnCerca")));
    expectPlain(&lookup, QStringLiteral("lblTrovate"), QStringLiteral("Il presente riepilogo contiene 0 schede."));
}

// A label that is meant to hold fixed markup says so and keeps it.
TEST_F(PlainLabelTest, ALabelDeclaredRichKeepsItsMarkup)
{
    TForm window(QStringLiteral("TfrmProva"));
    auto* rich = new QLabel(&window);
    rich->setTextFormat(Qt::RichText);
    rich->setText(QStringLiteral("<b>Titolo</b>"));
    auto* plain = new QLabel(QStringLiteral("<b>Titolo</b>"), &window);
    window.show();
    Process();
    EXPECT_EQ(rich->textFormat(), Qt::RichText);
    EXPECT_EQ(plain->textFormat(), Qt::PlainText);
    // A label added to a window already on screen follows the rule once it shows.
    auto* later = new QLabel(QStringLiteral("<i>dopo</i>"), &window);
    later->show();
    Process();
    EXPECT_EQ(later->textFormat(), Qt::PlainText);
}

} // namespace
