// The search tests the stored bytes of each filtered field, not the decoded text: these fixtures
// are records of known bytes where the two could part (accented letters and their capitals, the
// 0x80-0x9F block, bytes past a field's length byte or NUL, a length byte beyond the room, a
// repeated row), driven through a search window's named filter edits and its "Cerca".
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>

#include "TestSupport.h"
#include "framework/ListWindow.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Short strings: "Nome" (room 12), two rows of "Nota" (room 6); 1 + 12 + 2 * 7 = 27 bytes.
const RecordLayout& shortLayout()
{
    static const RecordLayout layout(FieldKind::ShortString,
                                     {{QStringLiteral("Nome"), 12}, {QStringLiteral("Nota"), 6, 2}});
    return layout;
}

// NUL-terminated: "Nome" (room 12) then "Nota" (room 6): 13 + 7 = 20 bytes.
const RecordLayout& nulLayout()
{
    static const RecordLayout layout(FieldKind::NulString, {{QStringLiteral("Nome"), 12}, {QStringLiteral("Nota"), 6}});
    return layout;
}

QByteArray shortRecord(const QByteArray& nome, const QByteArray& nota1 = {}, const QByteArray& nota2 = {})
{
    QByteArray b;
    b += char(nome.size()) + nome.leftJustified(12, '\0');
    b += char(nota1.size()) + nota1.leftJustified(6, '\0');
    b += char(nota2.size()) + nota2.leftJustified(6, '\0');
    return b;
}

class ListBytesTest : public VarnholtTest {
protected:
    TListDef def(const RecordLayout& layout, int notaRow = 1)
    {
        TListDef s;
        s.kind = TListKind::Search;
        s.caption = QStringLiteral(" Prova");
        s.layout = &layout;
        s.path = [this] { return path(QStringLiteral("Prova.qrv")); };
        s.filters = {{QStringLiteral("txtNome"), QStringLiteral("Nome:"), QStringLiteral("Nome"), QString()},
                     {QStringLiteral("txtNota"), QStringLiteral("Nota:"), QStringLiteral("Nota"), QString(), notaRow}};
        s.line = [](const Record& r) { return FieldText(r, QStringLiteral("Nome")); };
        s.countText = QStringLiteral("Il presente elenco contiene ");
        return s;
    }
    // Types the filters into the window's edits, clicks "Cerca" and returns the listed lines.
    QStringList search(TListWindow* w, const QString& nome, const QString& nota)
    {
        w->show();
        Process();
        auto* txtNome = Ctl<QLineEdit>(w, QStringLiteral("txtNome"));
        auto* txtNota = Ctl<QLineEdit>(w, QStringLiteral("txtNota"));
        txtNome->clear();
        txtNota->clear();
        if (!nome.isEmpty())
            TypeText(txtNome, nome);
        if (!nota.isEmpty())
            TypeText(txtNota, nota);
        Click(Ctl<QPushButton>(w, QStringLiteral("btnCerca")));
        const QStringList lines = ListLines(Ctl<TListBox>(w, QStringLiteral("lstRecords")));
        w->close();
        Process();
        return lines;
    }
};

TEST_F(ListBytesTest, AccentedLettersMatchOnlyThemselvesAndAToZFoldsAsOnTheDecodedText)
{
    // Windows-1252 bytes: è E8, È C8, à E0, À C0, € 80, š 9A, Š 8A, ÿ FF, Ÿ 9F.
    writeFile(QStringLiteral("Prova.qrv"), shortRecord("Perch\xe8") + shortRecord("\xc8 VERO") +
                                               shortRecord("San Don\xe0") + shortRecord("\xc0ncora") +
                                               shortRecord("\x80 5,00") + shortRecord("\x9akoda") +
                                               shortRecord("\x8aKODA") + shortRecord("Costo? 5") +
                                               shortRecord("\xff\x9f"));
    auto* w = new TListWindow(QStringLiteral("TfrmProvaBytes"), def(shortLayout()));
    struct Case { const char* nome; QStringList listed; };
    const Case cases[] = {
        {"perchè", {u("Perchè")}},
        {"PERCHÈ", {}},
        {"è", {u("Perchè")}},
        {"È", {u("È VERO")}},
        {"è vero", {}},
        {"È vero", {u("È VERO")}},
        {"donà", {u("San Donà")}},
        {"DONÀ", {}},
        {"à", {u("San Donà")}},
        {"À", {u("Àncora")}},
        {"àncora", {}},
        {"€", {u("€ 5,00")}},
        {"š", {u("škoda")}},
        {"Š", {u("ŠKODA")}},
        {"KODA", {u("škoda"), u("ŠKODA")}},
        {"ÿ", {u("ÿŸ")}},
        {"Ÿ", {u("ÿŸ")}},
        {"ŸŸ", {}},
        {"Ș", {}},                 // outside the code page: no record holds it, not even a '?'
        {"?", {u("Costo? 5")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(search(w, u(c.nome), QString()), c.listed);
    }
    EXPECT_TRUE(dialogs.messages.empty());
    delete w;
}

TEST_F(ListBytesTest, OnlyTheStoredTextOfTheFilteredFieldAndRowIsSearched)
{
    QByteArray stale = shortRecord("Abc", "uno", "due");
    stale.replace(4, 5, "ROSSI");                  // past the length byte of "Abc": stale bytes
    QByteArray clamped = shortRecord("");
    clamped[0] = char(200);                          // a length byte beyond the room of 12
    clamped.replace(1, 12, "xxxxxxxVERDI");
    writeFile(QStringLiteral("Prova.qrv"), stale + clamped + shortRecord("Bianchi", "rosso", "verde"));
    struct Case { const char* nome; const char* nota; int row; QStringList listed; };
    const Case cases[] = {
        {"rossi", "", 1, {}},                                           // stale bytes are not text
        {"abc", "", 1, {u("Abc")}},
        {"verdi", "", 1, {u("xxxxxxxVERDI")}},                         // clamped to the room
        {"", "verde", 1, {}},                                           // row 1 holds "rosso"
        {"", "verde", 2, {u("Bianchi")}},
        {"", "uno", 2, {}},
        {"", "DUE", 2, {u("Abc")}},
        {"bianchi", "ROSSO", 1, {u("Bianchi")}},
        {"bianchi", "ROSSO", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nome) + "|" + c.nota + "|" + std::to_string(c.row));
        auto* w = new TListWindow(QStringLiteral("TfrmProvaBytes"), def(shortLayout(), c.row));
        EXPECT_EQ(search(w, u(c.nome), u(c.nota)), c.listed);
        delete w;
    }
}

TEST_F(ListBytesTest, ANulTerminatedFieldEndsAtItsFirstNul)
{
    QByteArray a(nulLayout().Size(), '\0');
    a.replace(0, 8, QByteArray("Ab\0ROSSI", 8));   // "Ab", then bytes after the NUL
    a.replace(13, 6, "notaxx");                      // a full room: no NUL inside it
    QByteArray b(nulLayout().Size(), '\0');
    b.replace(0, 12, "Carla Rossi!");                // the whole room
    writeFile(QStringLiteral("Prova.qrv"), a + b);
    auto* w = new TListWindow(QStringLiteral("TfrmProvaBytes"), def(nulLayout()));
    struct Case { const char* nome; const char* nota; QStringList listed; };
    const Case cases[] = {
        {"rossi", "", {u("Carla Rossi!")}},
        {"ab", "", {u("Ab")}},
        {"SSI!", "", {u("Carla Rossi!")}},
        {"", "TAXX", {u("Ab")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nome) + "|" + c.nota);
        EXPECT_EQ(search(w, u(c.nome), u(c.nota)), c.listed);
    }
    delete w;
}

TEST_F(ListBytesTest, LineColumnsFromTheStoredBytesEqualTheDecodedColumns)
{
    // Fields with blanks and control characters at both ends, accented letters, the euro sign,
    // stale bytes past the length byte or NUL, a length byte beyond the room, a full room.
    const QByteArray shortFields[] = {
        shortRecord(" \t Rossi \x01"), shortRecord("\xc8 \x80 5,00 "), shortRecord(""), shortRecord("   "),
        shortRecord("ABCDEFGHIJKL"), shortRecord("Ab", "\xa0x\xa0"),
    };
    QByteArray clamped = shortRecord("");
    clamped[0] = char(255);
    clamped.replace(1, 12, " clamped     ");
    QByteArray stale = shortRecord("ab");
    stale.replace(3, 3, "XYZ");
    QByteArray nul(nulLayout().Size(), '\0');
    nul.replace(0, 10, QByteArray(" \xe0 b\0ROSSI", 10));
    QByteArray nulFull(nulLayout().Size(), '\0');
    nulFull.replace(0, 12, "  pieno fino");

    auto check = [](QByteArray bytes, const RecordLayout& layout) {
        Record r(layout, bytes);
        for (int index = 0; index < layout.FieldCount(); ++index)
            for (int row = 1; row <= layout.Field(index).rows; ++row)
                for (int width : {-1, 0, 1, 3, 12, 20}) {
                    SCOPED_TRACE(QString::fromLatin1(bytes.toHex()).toStdString() + " field " + std::to_string(index) +
                                 " row " + std::to_string(row) + " width " + std::to_string(width));
                    const QString decoded = Trim(r.Get(index, row));
                    QString line = QStringLiteral("» ");
                    AppendFieldText(line, r, index, width, row);
                    EXPECT_EQ(line, QStringLiteral("» ") + (width < 0 ? decoded : FixedCol(decoded, width)));
                    EXPECT_EQ(TLineBuilder(r).Text(u"» ").Field(StoredField(layout, index, row), width).Line(), line);
                    EXPECT_TRUE(StoredFieldIs(r, index, ToCp1252(decoded), row));
                    EXPECT_FALSE(StoredFieldIs(r, index, ToCp1252(decoded) + 'x', row));
                }
    };
    for (const QByteArray& b : shortFields)
        check(b, shortLayout());
    check(clamped, shortLayout());
    check(stale, shortLayout());
    check(nul, nulLayout());
    check(nulFull, nulLayout());
    // A line longer than the builder's own buffer.
    QByteArray accented = shortRecord("\xc8 \x80 5,00 ");
    Record a(shortLayout(), accented);
    TLineBuilder longLine(a);
    QString expected;
    for (int i = 0; i < 300; ++i) {
        longLine.Field(StoredField(shortLayout(), 0), i % 9).Text(u"€|");
        expected += FixedCol(QStringLiteral("È € 5,00"), i % 9) + QStringLiteral("€|");
    }
    EXPECT_EQ(longLine.Line(), expected);
    // The flag of the flag lists: only "Sì" exactly, blanks around it allowed.
    QByteArray flag = shortRecord("S\xec ", "Si", " S\xec");
    Record r(shortLayout(), flag);
    EXPECT_TRUE(StoredFieldIs(r, 0, QByteArrayLiteral("S\xEC")));
    EXPECT_FALSE(StoredFieldIs(r, 1, QByteArrayLiteral("S\xEC"), 1));
    EXPECT_TRUE(StoredFieldIs(r, 1, QByteArrayLiteral("S\xEC"), 2));
}

TEST_F(ListBytesTest, LongFieldsDecodeAsTheCodecDoesWhereverTheBytesOfTheEuroBlockFall)
{
    // Long fields are widened sixteen bytes at a time: the bytes 0x80-0x9F (€ 80, ‚ 82, Ÿ 9F), and
    // their neighbours 0x7F and 0xA0, at the start, the end and across those sixteen-byte steps.
    static const RecordLayout layout(FieldKind::ShortString, {{QStringLiteral("Testo"), 60}});
    const QByteArray plain = "Visita di controllo e analisi del sangue, esito";   // 47 bytes
    QList<QByteArray> texts = {plain, plain.left(16), plain.left(15), plain.left(17), plain.left(32)};
    for (int at : {0, 1, 14, 15, 16, 17, 31, 32, 33, 46})
        for (char byte : {'\x80', '\x82', '\x9f', '\x7f', '\xa0', '\xff'}) {
            QByteArray t = plain;
            t[at] = byte;
            texts << t;
        }
    texts << QByteArray(60, '\x80') << QByteArray(60, '\x9f') << QByteArray(60, '\xa0');
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(QString::fromLatin1(text.toHex()).toStdString());
        QByteArray bytes(layout.Size(), '\0');
        bytes[0] = char(text.size());
        bytes.replace(1, text.size(), text);
        Record r(layout, bytes);
        const QString decoded = Trim(FromCp1252(text));
        EXPECT_EQ(Trim(r.Get(0)), decoded);
        for (int width : {-1, 16, 20, 47, 60})
            EXPECT_EQ(TLineBuilder(r).Text(u"[").Field(StoredField(layout, 0), width).Text(u"]").Line(),
                      QLatin1Char('[') + (width < 0 ? decoded : FixedCol(decoded, width)) + QLatin1Char(']'));
    }
}

} // namespace
