// The province codes: one list of 112 two-letter codes, offered alike by every province combo edit
// of the window set, none of them selected when the window is created.
#include <QComboBox>

#include "TestSupport.h"
#include "framework/Provinces.h"

namespace {

class ProvincesTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
    }
};

TEST_F(ProvincesTest, OneHundredTwelveDistinctCodesInAlphabeticalOrder)
{
    // The list is taken by reference once, and every check below reads that same list.
    const QStringList& codes = ProvinceCodes();
    // ASSERT rather than EXPECT: if the count is wrong the test stops here instead of running the
    // index checks below.
    ASSERT_EQ(codes.size(), 112);
    EXPECT_EQ(codes.first(), QStringLiteral("AG"));
    EXPECT_EQ(codes.last(), QStringLiteral("VV"));
    // A few spot checks from the middle of the list, beyond the first and last codes.
    for (const QString& code : {QStringLiteral("EE"), QStringLiteral("FO"), QStringLiteral("MB"),
                                QStringLiteral("OG"), QStringLiteral("RM"), QStringLiteral("VB")})
        EXPECT_TRUE(codes.contains(code)) << code.toStdString();
    for (int i = 0; i < codes.size(); ++i) {
        const QString& c = codes.at(i);
        // Each entry must be exactly two uppercase ASCII letters; a failure reports index and
        // code, for example "3: Ag".
        EXPECT_TRUE(c.size() == 2 && c.at(0) >= QLatin1Char('A') && c.at(0) <= QLatin1Char('Z') &&
                    c.at(1) >= QLatin1Char('A') && c.at(1) <= QLatin1Char('Z'))
            << i << ": " << c.toStdString();
        if (i > 0) {
            // Strictly less than the previous entry checks ascending order and the absence of
            // duplicates in one pass: "AG","AG" fails here just as "AL","AG" does.
            EXPECT_LT(codes.at(i - 1), c) << i;
        }
    }
}

TEST_F(ProvincesTest, EveryProvinceComboOffersTheListWithNothingSelected)
{
    // Pairs of window name and combo name. "txtProvCliente" appears on two windows, so each combo
    // is looked up within its own window.
    const struct {
        const char* window;
        const char* combo;
    } combos[] = {
        {"frmPreventivi", "txtProvCliente"}, {"frmFatture", "txtProvCliente"},
        {"frmPrivacy", "txtProvDent"},       {"frmPrivacy", "txtProvNasc"},
        {"frmPrivacy", "txtProvRes"},        {"frmPazienti", "txtProvNasc"},
        {"frmPazienti", "txtProvRes"},
    };
    for (const auto& c : combos) {
        auto* combo = Ctl<QComboBox>(Form(QString::fromLatin1(c.window)), QString::fromLatin1(c.combo));
        ASSERT_NE(combo, nullptr) << c.window << "." << c.combo;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // The whole item list is compared, so both order and count must equal ProvinceCodes().
        EXPECT_EQ(items, ProvinceCodes()) << c.window << "." << c.combo;
        // Index -1 and an empty current text together show that no code was preselected when the
        // window was created.
        EXPECT_EQ(combo->currentIndex(), -1) << c.window << "." << c.combo;
        EXPECT_TRUE(combo->currentText().isEmpty()) << c.window << "." << c.combo;
    }
}

} // namespace
