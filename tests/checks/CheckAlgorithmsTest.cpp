// The identifier checks on their own: tables of real-world and deliberately odd identifiers.
#include <gtest/gtest.h>

#include "checks/Checks.h"

namespace {

struct Case {
    const char* text;
    bool valid;
};

QString U(const char* s) { return QString::fromUtf8(s); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Tax code

TEST(CodiceFiscale, RealCodesIncludingOmocodia)
{
    const Case cases[] = {
        {"RSSMRA85T10A562S", true},   // Mario Rossi
        {"MRTMTT25D09F205Z", true},
        {"RSSMRA70A01H501S", true},
        {"BNCGVN80A41F205Q", true},   // a woman: day + 40
        {"VRDGPP13R10B293P", true},
        // Omocodia: digits replaced by the substitution letters L M N P Q R S T U V.
        {"RSSMRA85T10A56NH", true},   // last digit of the place code
        {"RSSMRA85T10A5SNT", true},   // last two
        {"RSSMRAURTMLARSNL", true},   // every digit
        // Wrong ones.
        {"RSSMRA85T10A562T", false},  // check character off by one
        {"RSSMRA85T10A56NS", false},  // omocode variant keeping the original's check character
        {"BNCGVN80A41F205S", false},
        {"MRTMTT25D09F206Z", false},  // one digit changed
        {"rssmra85t10a562s", false},  // small letters are not in the tables (the dialog upper-cases first)
        {"RSSMRA85T10A562s", false},
        {"RSSMRA85T10A56-S", false},  // character outside the tables
        {"RSSMR\xc3\x80" "85T10A562S", false},
        // Length.
        {"RSSMRA85T10A562", false},
        {"RSSMRA85T10A562SS", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckCF(U(c.text)), c.valid) << c.text;
}

TEST(CodiceFiscale, OnlyTheCheckCharacterIsTested)
{
    // Not a plausible tax code at all, but the check character is right.
    EXPECT_TRUE(CheckCF(QStringLiteral("ZZZZZZZZZZZZZZZV")));
    EXPECT_TRUE(CheckCF(QStringLiteral("000000000000000I")));
    // The seven punctuation characters between '9' and 'A' are worth 0 in both tables.
    EXPECT_TRUE(CheckCF(QStringLiteral(":;<=>?@:;<=>?@:A")));
    EXPECT_FALSE(CheckCF(QStringLiteral(":;<=>?@:;<=>?@:B")));
}

TEST(CodiceFiscale, EveryTableValue)
{
    // The check character of c followed by fourteen '0' (c at an odd position) and of '0', c and
    // thirteen '0' (c at an even position), for every character the tables know.
    const QString chars = QStringLiteral("0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString oddExpected = QStringLiteral("IHMOQUWYACHHHHHHHIHMOQUWYACJLZBSKNPTVXRDGFE");
    const QString evenExpected = QStringLiteral("IJKLMNOPQRIIIIIIIIJKLMNOPQRSTUVWXYZABCDEFGH");
    for (int i = 0; i < chars.size(); ++i) {
        const QString c = chars.mid(i, 1);
        EXPECT_EQ(CheckCharCF(c + QString(14, QLatin1Char('0'))), oddExpected.at(i)) << "odd " << c.toStdString();
        EXPECT_EQ(CheckCharCF(QStringLiteral("0") + c + QString(13, QLatin1Char('0'))), evenExpected.at(i))
            << "even " << c.toStdString();
    }
    EXPECT_TRUE(CheckCharCF(QStringLiteral("RSSMRA85T10A56")).isNull());   // too short
    EXPECT_TRUE(CheckCharCF(QStringLiteral("RSSMRA85T10A56_")).isNull());  // '_' lies after 'Z'
}

// ---------------------------------------------------------------------------------------------
// VAT number

TEST(PartitaIva, ValidNumbersNameTheirOffice)
{
    struct Piva { const char* number; const char* office; };
    const Piva cases[] = {
        {"00488410010", "Torino"},
        {"00469580013", "Torino"},
        {"00743110157", "Milano 1"},
        {"00905811006", "Roma 2"},
        {"07643520567", "Viterbo"},
        {"12345670967", "Monza (Milano 2)"},
        {"12345671205", "Bologna 2"},
        {"12345671213", "Napoli 2"},
        {"07654320402", "Forl\xc3\xac"},
        {"02145890154", "Milano 1"},
        {"00000000000", ""},          // valid by the rule; office 000 does not exist
        {"12345671031", ""},          // 103 to 119 are absent
        {"12345679992", ""},
    };
    for (const Piva& c : cases) {
        EXPECT_TRUE(CheckPIVA(U(c.number))) << c.number;
        EXPECT_EQ(UfficioIva(U(c.number).mid(7, 3)), U(c.office)) << c.number;
    }
}

TEST(PartitaIva, WrongNumbers)
{
    const char* wrong[] = {
        "00488410011",      // check digit off by one
        "00743110150",
        "0074311015",       // 10 digits
        "007431101570",     // 12 digits
        "IT00743110157",    // country prefix
        "0074311015A",      // a letter
        "0074311O157",      // letter O for zero
        " 0743110157",
        "",
    };
    for (const char* w : wrong)
        EXPECT_FALSE(CheckPIVA(U(w))) << w;
}

TEST(PartitaIva, AnySingleDigitChangeIsCaught)
{
    const QString valid = QStringLiteral("00743110157");
    for (int pos = 0; pos < 11; ++pos) {
        for (int delta = 1; delta <= 9; ++delta) {
            QString s = valid;
            s[pos] = QLatin1Char(char('0' + (s.at(pos).unicode() - '0' + delta) % 10));
            EXPECT_FALSE(CheckPIVA(s)) << s.toStdString();
        }
    }
}

TEST(PartitaIva, OfficeTableHas104Codes)
{
    int known = 0;
    for (int code = 0; code <= 999; ++code) {
        const QString c = QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
        if (!UfficioIva(c).isEmpty())
            ++known;
        if (code == 0 || (code >= 103 && code <= 119) || code > 121)
            EXPECT_TRUE(UfficioIva(c).isEmpty()) << code;
        else
            EXPECT_FALSE(UfficioIva(c).isEmpty()) << code;
    }
    EXPECT_EQ(known, 104);
    EXPECT_EQ(UfficioIva(QStringLiteral("001")), QStringLiteral("Torino"));
    EXPECT_EQ(UfficioIva(QStringLiteral("058")), QStringLiteral("Roma 1"));
    EXPECT_EQ(UfficioIva(QStringLiteral("066")), QStringLiteral("Aquila"));
    EXPECT_EQ(UfficioIva(QStringLiteral("080")), QStringLiteral("Reggio Calabria"));
    EXPECT_EQ(UfficioIva(QStringLiteral("097")), QStringLiteral("Prato (Firenze 2)"));
    EXPECT_EQ(UfficioIva(QStringLiteral("099")), QStringLiteral("Chiavari (Genova 2)"));
    EXPECT_EQ(UfficioIva(QStringLiteral("101")), QStringLiteral("Bologna 2"));
    EXPECT_EQ(UfficioIva(QStringLiteral("102")), QStringLiteral("Napoli 2"));
    EXPECT_EQ(UfficioIva(QStringLiteral("15")), QString());   // compared as texts
}

// ---------------------------------------------------------------------------------------------
// Payment card

TEST(CartaDiCredito, LuhnAndFirstDigit)
{
    struct Card { const char* number; int r; const char* type; };
    const Card cases[] = {
        {"4111111111111111", 2, "Visa"},
        {"4012888888881881", 2, "Visa"},
        {"4222222222222", 2, "Visa"},                        // 13 digits
        {"5555555555554444", 3, "MasterCard"},
        {"5105105105105100", 3, "MasterCard"},
        {"378282246310005", 1, "American Express"},
        {"371449635398431", 1, "American Express"},
        {"30569309025904", 1, "Diner's Club / Carte Blanche"},
        {"38520000023237", 1, "Diner's Club / Carte Blanche"},
        {"36148900647913", 1, "Diner's Club / Carte Blanche"},
        {"3530111333300000", 1, "JCB"},
        {"3566002020360505", 1, "JCB"},
        {"3100000000000003", 1, "JCB"},
        {"3300000000000001", 1, "JCB"},
        {"6011111111111117", 4, "Discover"},
        {"6011000990139424", 4, "Discover"},
        // Valid by Luhn, no known type.
        {"3200000000000002", 1, ""},
        {"3900000000000005", 1, ""},
        {"2221000000000009", 0, ""},                         // begins with 2: reads as not valid
        {"7000000000000005", 5, ""},
        {"8000000000000003", 6, ""},
        {"9000000000000001", 7, ""},
        {"79927398713", 5, ""},
        {"0000000000000000", -2, ""},
        {"1000000000000008", -1, ""},
        // Not valid.
        {"4111111111111112", 0, ""},
        {"5555555555554445", 0, ""},
        {"378282246310006", 0, ""},
        {"", 0, ""},
        {"abcd", 0, ""},
    };
    for (const Card& c : cases) {
        const QString n = U(c.number);
        const int r = Vc(n);
        EXPECT_EQ(r, c.r) << c.number;
        EXPECT_EQ(TipoCarta(n, r), U(c.type)) << c.number;
    }
}

TEST(CartaDiCredito, OnlyDigitsAmongTheFirstTwentyCharacters)
{
    EXPECT_EQ(Vc(QStringLiteral("4111 1111 1111 1111")), 2);
    EXPECT_EQ(Vc(QStringLiteral("3782-822463-10005")), 1);
    // "41111111111111111115" is valid; the 21-digit number with a further 3 is not, but only the
    // first 20 characters count.
    EXPECT_EQ(Vc(QStringLiteral("411111111111111111153")), 2);
    // With blanks, the twentieth character comes before the check digit.
    EXPECT_EQ(Vc(QStringLiteral("4111 1111 1111 1111 1")), 2);
    EXPECT_EQ(Vc(QStringLiteral("4111 1111 1111 111 1")), 2);
}

// ---------------------------------------------------------------------------------------------
// IBAN

TEST(Iban, MOD97)
{
    const Case cases[] = {
        {"IT60X0542811101000000123456", true},   // the Italian example of the registry
        {"IT69A0306909606100000063119", true},
        {"IT85Z0200802457000100537110", true},
        {"it60x0542811101000000123456", true},   // small letters are upper-cased
        {"IT60 X054 2811 1010 0000 0123 456", true},
        {"IBANIT60X0542811101000000123456", true},
        {"SM86U0322509800000000270100", true},
        {"FR1420041010050500013M02606", true},
        {"MC5811222000010123456789030", true},
        {"DE89370400440532013000", true},
        {"GB82WEST12345698765432", true},
        {"CH9300762011623852957", true},
        {"IT60X0542811101000000123457", false},  // last digit changed
        {"IT61X0542811101000000123456", false},  // check digits changed
        {"IT60Y0542811101000000123456", false},  // national check letter changed
        {"IT02A0301503200000003517230", false},
        {"IT60X054281110100000012345!", false},  // punctuation
        {"IT60X0542811101000000123.56", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckIBAN(U(c.text)), c.valid) << c.text;
}

TEST(Iban, Remainder)
{
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT60X0542811101000000123456")), 1);
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT60X0542811101000000123457")), 28);
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT02A0301503200000003517230")), 64);
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT60X054281110100000012345!")), 0);
    EXPECT_EQ(CalculateDigits(QString()), 0);
    EXPECT_EQ(ChangeAlpha(QStringLiteral("AZ09B")), QStringLiteral("10350911"));
}
