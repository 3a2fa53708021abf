/*
 * Implements the identifier checks as plain functions over QString. The tax code adds
 * per-character table values chosen by position. The VAT number and the card number double
 * alternate digits and end in a modulo-10 check digit. The IBAN is rearranged, its letters become
 * two-digit numbers, and the remainder modulo 97 is taken in pieces. The VAT-office and card-type
 * lookups only name what a number that has passed its check carries.
 */
#include "checks/Checks.h"

#include "text/Text.h"

using namespace varnholt;

namespace {

// Values of the published check-character rule, indexed from '0' (0x30) to 'Z' (0x5A). The seven
// punctuation characters between '9' and 'A' (":;<=>?@") are worth 0 in both tables.
constexpr int kFirst = 0x30;
// Both tables hold one entry per code point from kFirst to kLast, 43 in all, so the index u -
// kFirst is in range only after the bounds test in CheckCharCF.
constexpr int kLast = 0x5A;
constexpr int kOdd[kLast - kFirst + 1] = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                       // 0-9
    0, 0, 0, 0, 0, 0, 0,                                     // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,             // A-M
    20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};        // N-Z
constexpr int kEven[kLast - kFirst + 1] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                            // 0-9
    0, 0, 0, 0, 0, 0, 0,                                     // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,                // A-M
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};     // N-Z

// UfficioIva searches this table from the start; codes 120 and 121 name the same towns as 101 and
// 102.
struct Ufficio { const char* code; const char* town; };
// UTF-8 texts; "Forlì" is the only one with an accent.
constexpr Ufficio kUffici[] = {
    {"001", "Torino"}, {"002", "Vercelli"}, {"003", "Novara"}, {"004", "Cuneo"},
    {"005", "Asti"}, {"006", "Alessandria"}, {"007", "Aosta"}, {"008", "Imperia"},
    {"009", "Savona"}, {"010", "Genova 1"}, {"011", "La Spezia"}, {"012", "Varese"},
    {"013", "Como"}, {"014", "Sondrio"}, {"015", "Milano 1"}, {"016", "Bergamo"},
    {"017", "Brescia 1"}, {"018", "Pavia"}, {"019", "Cremona"}, {"020", "Mantova"},
    {"021", "Bolzano"}, {"022", "Trento"}, {"023", "Verona"}, {"024", "Vicenza"},
    {"025", "Belluno"}, {"026", "Treviso"}, {"027", "Venezia"}, {"028", "Padova"},
    {"029", "Rovigo"}, {"030", "Udine"}, {"031", "Gorizia"}, {"032", "Trieste"},
    {"033", "Piacenza"}, {"034", "Parma"}, {"035", "Reggio Emilia"}, {"036", "Modena"},
    {"037", "Bologna 1"}, {"038", "Ferrara"}, {"039", "Ravenna"}, {"040", "Forl\xc3\xac"},
    {"041", "Pesaro"}, {"042", "Ancona"}, {"043", "Macerata"}, {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"}, {"046", "Lucca"}, {"047", "Pistoia"}, {"048", "Firenze 1"},
    {"049", "Livorno"}, {"050", "Pisa"}, {"051", "Arezzo"}, {"052", "Siena"},
    {"053", "Grosseto"}, {"054", "Perugia"}, {"055", "Terni"}, {"056", "Viterbo"},
    {"057", "Rieti"}, {"058", "Roma 1"}, {"059", "Latina"}, {"060", "Frosinone"},
    {"061", "Caserta"}, {"062", "Benevento"}, {"063", "Napoli 1"}, {"064", "Avellino"},
    {"065", "Salerno"}, {"066", "Aquila"}, {"067", "Teramo"}, {"068", "Pescara"},
    {"069", "Chieti"}, {"070", "Campobasso"}, {"071", "Foggia"}, {"072", "Bari"},
    {"073", "Taranto"}, {"074", "Brindisi"}, {"075", "Lecce"}, {"076", "Potenza"},
    {"077", "Matera"}, {"078", "Cosenza"}, {"079", "Catanzaro"}, {"080", "Reggio Calabria"},
    {"081", "Trapani"}, {"082", "Palermo"}, {"083", "Messina"}, {"084", "Agrigento"},
    {"085", "Caltanissetta"}, {"086", "Enna"}, {"087", "Catania"}, {"088", "Ragusa"},
    {"089", "Siracusa"}, {"090", "Sassari"}, {"091", "Nuoro"}, {"092", "Cagliari"},
    {"093", "Pordenone"}, {"094", "Isernia"}, {"095", "Oristano"}, {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"}, {"099", "Chiavari (Genova 2)"}, {"100", "Roma 2"},
    {"101", "Bologna 2"}, {"102", "Napoli 2"}, {"120", "Bologna 2"}, {"121", "Napoli 2"},
};

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

} // namespace

QChar CheckCharCF(const QString& code)
{
    // Only the first 15 characters take part, so a 16-character code is accepted here and CheckCF
    // compares its 16th character.
    if (code.size() < 15)
        return QChar();
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const ushort u = code.at(i).unicode();
        // Lower-case letters and blanks fall outside the range and give a null result, so CheckCF
        // reports them as wrong.
        if (u < kFirst || u > kLast)
            return QChar();
        // Position i+1: odd positions (1, 3, ..., 15) use the odd table.
        sum += (i % 2 == 0) ? kOdd[u - kFirst] : kEven[u - kFirst];
    }
    // The sum modulo 26 picks a letter: a sum of 30 leaves 4 and gives 'E'.
    return QChar(QLatin1Char(char('A' + sum % 26)));
}

bool CheckCF(const QString& code)
{
    if (code.size() != 16)
        return false;
    const QChar c = CheckCharCF(code);
    return !c.isNull() && code.at(15) == c;
}

bool CheckPIVA(const QString& number)
{
    if (number.size() != 11)
        return false;
    for (QChar c : number)
        if (!IsDigit(c))
            return false;
    int sum = 0;
    // Example "12345678903": the even-index digits 1, 3, 5, 7, 9 add up to 25; the odd-index
    // digits doubled give 4, 8, 12, 16, 0, whose digit sums add up to 22; the total 47 gives check
    // (10 - 7) % 10 = 3, which matches the last digit.
    for (int i = 0; i < 10; ++i) {
        const int d = number.at(i).unicode() - '0';
        if (i % 2 == 0) {
            sum += d;
        } else {
            const int twice = d * 2;
            sum += twice / 10 + twice % 10;
        }
    }
    // The outer % 10 turns a sum ending in 0 into check 0 instead of 10.
    const int check = (10 - sum % 10) % 10;
    return number.at(10).unicode() - '0' == check;
}

QString UfficioIva(const QString& code)
{
    for (const Ufficio& u : kUffici)
        if (code == QLatin1String(u.code))
            return QString::fromUtf8(u.town);
    return QString();
}

int Vc(const QString& text)
{
    QString digits;
    // Characters past the 20th are ignored, and any non-digit among the first 20 is skipped rather
    // than refused.
    const int n = qMin(int(text.size()), 20);
    for (int i = 0; i < n; ++i)
        if (IsDigit(text.at(i)))
            digits += text.at(i);
    if (digits.isEmpty())
        return 0;
    // From the right, the digit just left of the check digit is doubled, the next kept, and so on.
    int sum = 0;
    bool twice = true;
    // Example "4111111111111111": the fifteen digits left of the check digit give 8 for the
    // leading 4 doubled, 2 for each of seven doubled 1s and 1 for each of seven kept 1s, 29 in
    // all; the check is 1 and matches, and the result is 4 - 2 = 2.
    for (int i = digits.size() - 2; i >= 0; --i) {
        int d = digits.at(i).unicode() - '0';
        if (twice) {
            d *= 2;
            if (d >= 10)
                d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    const int check = (10 - sum % 10) % 10;
    if (digits.back().unicode() - '0' != check)
        return 0;
    // A valid number starting with 2 gives 0 here, the same as a failure. One starting with 0 or 1
    // gives a negative value, which TipoCarta does not name.
    return (digits.front().unicode() - '0') - 2;
}

QString TipoCarta(const QString& trimmedText, int r)
{
    // r = 1 means a first digit of 3, so the type is told by the first two characters of the
    // trimmed text.
    switch (r) {
    case 1: {
        const QString two = LeftStr(trimmedText, 2);
        if (two == QLatin1String("30") || two == QLatin1String("36") || two == QLatin1String("38"))
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (two == QLatin1String("34") || two == QLatin1String("37"))
            return QStringLiteral("American Express");
        if (two == QLatin1String("31") || two == QLatin1String("33") || two == QLatin1String("35"))
            return QStringLiteral("JCB");
        return QString();
    }
    case 2: return QStringLiteral("Visa");
    case 3: return QStringLiteral("MasterCard");
    case 4: return QStringLiteral("Discover");
    default: return QString();
    }
}

QString ChangeAlpha(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (IsCapital(c))
            out += QString::number(c.unicode() - 'A' + 10);
        else
            out += c;
    }
    return out;
}

int CalculateDigits(const QString& text)
{
    QString s = UpperAZ(text);
    const int at = s.indexOf(QLatin1String("IBAN"));
    if (at >= 0)
        s.remove(at, 4);
    // The first four characters are moved to the end before the letters become numbers; in an IBAN
    // these are the country code and the check digits.
    s = s.mid(4) + s.left(4);
    const QString digits = ChangeAlpha(s);
    if (digits.isEmpty())
        return 0;
    // Any character still not a digit, such as a blank or punctuation, makes the result 0, which
    // CheckIBAN reports as wrong.
    for (QChar c : digits)
        if (!IsDigit(c))
            return 0;
    // Piecewise, so that no piece exceeds nine decimal digits.
    int pos = 0;
    QString piece;
    long long rest = 0;
    // Each round fills the piece up to nine digits and keeps only its remainder. For
    // "1234567890123", 123456789 leaves 39, then 390123 leaves 86, which is the result.
    while (pos < digits.size()) {
        const int take = 9 - piece.size();
        piece += digits.mid(pos, take);
        pos += take;
        rest = piece.toLongLong() % 97;
        piece = QString::number(rest);
    }
    return int(rest);
}

bool CheckIBAN(const QString& text)
{
    QString s = text;
    // Only spaces are removed; a remainder of 1 means the IBAN is valid.
    s.remove(QLatin1Char(' '));
    return CalculateDigits(s) == 1;
}
