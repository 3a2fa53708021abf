// The document window as a practice uses it, both kinds: an article picked into a line empties the
// line's amount and the totals as a typed key does; "Calcola" tells why it stopped; a document
// marked VAT-exempt cannot charge VAT.
#include "DocumentFixture.h"

#include <QDialog>

#include "Fixtures.h"
#include "framework/ListBox.h"
#include "pricelist/PriceListRecord.h"
#include "storage/ProgramFolder.h"

using namespace varnholt;
using namespace varnholt::documents;

namespace {

class DocumentEditsTest : public DocumentFixture {
protected:
    QStringList totals(QWidget* w)
    {
        QStringList t;
        for (const char* n : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
            t << text(w, QLatin1String(n));
        return t;
    }
    // Opens the price-list lookup of a line with its button, searches the description and, when
    // pick is set, double-clicks the one line found; otherwise closes the lookup.
    void pickArticle(QWidget* w, const QString& button, const QString& description, bool pick = true)
    {
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            TypeText(Ctl<QLineEdit>(d, QStringLiteral("txtDescrizione")), description);
            Click(Ctl<QWidget>(d, QStringLiteral("btnCerca")));
            auto* list = Ctl<TListBox>(d, QStringLiteral("lstRecords"));
            EXPECT_EQ(list->count(), 1);
            if (pick && list->count() == 1)
                DoubleClickLine(list, 0);
            return int(pick ? mrOk : mrCancel);
        });
        Click(Ctl<QWidget>(w, button));
        dialogs.modalHandlers.clear();
        Process();
    }
};

TEST_F(DocumentEditsTest, APickedArticleEmptiesItsLinesAmountAndTheTotalsLikeATypedKey)
{
    writeFile(QStringLiteral("Magazzino.qrv"),
              RecordBytes(SchedaArticoloLayout(),
                          {{{"Descrizione", "Medicazione semplice"}, {"Supplementi", "M12"}, {"Prezzo", "12,00"}}}));
    const QStringList empty(5, QString());
    for (const bool invoice : {true, false}) {
        SCOPED_TRACE(invoice ? "invoice" : "estimate");
        TDocumentWindow* w = open(invoice);
        Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
        set(w, QStringLiteral("txtQuant01"), QStringLiteral("1"));
        set(w, QStringLiteral("txtPrezzo01"), QStringLiteral("1500,00"));
        set(w, QStringLiteral("txtPercSconto01"), QStringLiteral("10"));
        set(w, QStringLiteral("txtQuant02"), QStringLiteral("2"));
        set(w, QStringLiteral("txtPrezzo02"), QStringLiteral("5,00"));
        set(w, QStringLiteral("txtPercIva"), QStringLiteral("22"));
        Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")));
        ASSERT_EQ(text(w, QStringLiteral("txtImporto01")), QStringLiteral("1350,00"));
        ASSERT_EQ(totals(w), (QStringList{"1360,00", "299,20", "1659,20", "0,00", "1659,20"}));

        // A pick into a calculated line: the line reads 1 x 12,00 and shows no stale amount.
        pickArticle(w, QStringLiteral("impMag01"), QStringLiteral("medicazione"));
        EXPECT_EQ(text(w, QStringLiteral("txtCodice01")), QStringLiteral("M12"));
        EXPECT_EQ(text(w, QStringLiteral("txtDesc01")), QStringLiteral("Medicazione semplice"));
        EXPECT_EQ(text(w, QStringLiteral("txtPrezzo01")), QStringLiteral("12,00"));
        EXPECT_EQ(text(w, QStringLiteral("txtQuant01")), QStringLiteral("1"));
        EXPECT_EQ(text(w, QStringLiteral("txtPercSconto01")), QStringLiteral("10"));
        EXPECT_EQ(text(w, QStringLiteral("txtImporto01")), QString());
        EXPECT_EQ(text(w, QStringLiteral("txtImporto02")), QStringLiteral("10,00")) << "another line keeps its amount";
        EXPECT_EQ(totals(w), empty);
        Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")));
        EXPECT_EQ(text(w, QStringLiteral("txtImporto01")), QStringLiteral("10,80"));
        EXPECT_EQ(totals(w), (QStringList{"20,80", "4,58", "25,38", "0,00", "25,38"}));

        // A pick into an empty line adds to the document: the totals are emptied too.
        w->ShowPage(2, false);
        pickArticle(w, QStringLiteral("impMag07"), QStringLiteral("medicazione"));
        EXPECT_EQ(text(w, QStringLiteral("txtPrezzo07")), QStringLiteral("12,00"));
        EXPECT_EQ(text(w, QStringLiteral("txtImporto07")), QString());
        EXPECT_EQ(totals(w), empty);
        Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")));
        EXPECT_EQ(totals(w), (QStringList{"32,80", "7,22", "40,02", "0,00", "40,02"}));

        // A lookup closed without a pick changes nothing.
        pickArticle(w, QStringLiteral("impMag07"), QStringLiteral("medicazione"), false);
        EXPECT_EQ(text(w, QStringLiteral("txtImporto07")), QStringLiteral("12,00"));
        EXPECT_EQ(totals(w), (QStringList{"32,80", "7,22", "40,02", "0,00", "40,02"}));
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

} // namespace
