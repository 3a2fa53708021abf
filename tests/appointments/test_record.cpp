// The appointment record: every offset of the year file, the sort key and the list line.
#include "AppointmentFixture.h"

using namespace varnholt;

namespace {

// A field name, its byte offset in the record and the number of characters it can hold.
struct Pin {
    const char* field;
    int offset;
    int room;
};

// Each short string takes one length byte plus its room. Giorno at 0 with room 2 puts Mese at 3.
// Mese with room 10 puts Anno at 14. Effettuata at 1415 with room 2 ends the record at 1418.
TEST(AppointmentRecordLayout, OffsetsAndRoomsOfTheYearFile)
{
    const RecordLayout& l = SchedaAppuntamentoLayout();
    EXPECT_EQ(l.Size(), 1418);
    EXPECT_EQ(kSchedaAppuntamentoSize, 1418);
    EXPECT_EQ(l.FieldCount(), 25);
    EXPECT_EQ(l.Kind(), FieldKind::ShortString);
    const Pin pins[] = {
        {"Giorno", 0, 2},        {"Mese", 3, 10},        {"Anno", 14, 4},           {"Data", 19, 10},
        {"OreApp", 30, 2},       {"MinutiApp", 33, 2},   {"Ora", 36, 5},            {"Avviso", 42, 3},
        {"Conducente", 46, 50},  {"CodFisc", 97, 16},    {"Recapito", 114, 50},     {"Veicolo", 165, 50},
        {"Marca", 216, 50},      {"Modello", 267, 50},   {"Colore", 318, 50},       {"Alimentazione", 369, 50},
        {"Targa", 420, 120},     {"Manutenzione", 541, 50}, {"Dettagli", 592, 250}, {"Officina", 843, 250},
        {"Costo", 1094, 15},     {"Contatto", 1110, 50}, {"Note", 1161, 250},       {"DaConfermare", 1412, 2},
        {"Effettuata", 1415, 2},
    };
    for (const Pin& p : pins) {
        SCOPED_TRACE(p.field);
        EXPECT_EQ(l.Offset(QLatin1String(p.field)), p.offset);
        EXPECT_EQ(l.Room(QLatin1String(p.field)), p.room);
    }
}

TEST(AppointmentRecordLayout, RecordBytesOfAKnownAppointment)
{
    const QByteArray b = Booked("15", "Marzo", "2026", "09", "30", "5", "Rossi Mario", {{"Effettuata", "Sì"}});
    ASSERT_EQ(b.size(), 1418);
    // The length byte comes first, then the characters: the day "15" is stored as length 2
    // followed by "15".
    EXPECT_EQ(b.mid(0, 3), QByteArray("\x02" "15", 3));
    EXPECT_EQ(b.mid(3, 6), QByteArray("\x05Marzo"));
    EXPECT_EQ(b.mid(14, 5), QByteArray("\x04" "2026"));
    EXPECT_EQ(b.mid(19, 11), QByteArray("\x0a" "15/03/2026"));
    EXPECT_EQ(b.mid(36, 6), QByteArray("\x05" "09:30"));
    EXPECT_EQ(b.mid(42, 2), QByteArray("\x01" "5"));
    EXPECT_EQ(b.mid(1415, 3), QByteArray("\x02S\xEC", 3)); // "Sì" in Windows-1252
    // DaConfermare was not given, yet it holds "No".
    EXPECT_EQ(b.mid(1412, 3), QByteArray("\x02No"));
}

TEST_F(VarnholtTest, YearFilesLiveInTheProgramFolder)
{
    // The year can come as text or as a date, and in both cases the path is the folder followed by
    // the year and ".sca".
    EXPECT_EQ(ScadenzarioFile(QStringLiteral("2026")), folder() + QStringLiteral("2026.sca"));
    EXPECT_EQ(ScadenzarioFile(QDate(2027, 1, 3)), folder() + QStringLiteral("2027.sca"));
}

TEST(AppointmentRecordHelpers, MonthNamesIgnoreOnlyTheCaseOfPlainLetters)
{
    // Surrounding blanks and letter case are ignored. Any other difference, such as a trailing
    // dot, a misspelling or empty text, gives 0.
    const struct { const char* text; int month; } cases[] = {
        {"Gennaio", 1}, {"MARZO", 3}, {" dicembre ", 12}, {"Settembre", 9},
        {"Marzo.", 0}, {"", 0}, {"Febraio", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MonthNumber(QString::fromUtf8(c.text)), c.month);
    }
    EXPECT_EQ(MonthNamesListed().first(), QStringLiteral("Gennaio"));
    EXPECT_EQ(MonthNamesListed().size(), 12);
}

TEST(AppointmentRecordHelpers, SortKeyIsMonthDayHourMinutes)
{
    QByteArray b = Booked("15", "Marzo", "2026", "09", "30", "0", "Rossi");
    Record r(SchedaAppuntamentoLayout(), b);
    // Two-digit month from the month name, then day, hour and minutes: 15 Marzo 09:30 gives
    // "03150930". The second record shows that a month name in capitals still maps to 03.
    EXPECT_EQ(AppuntamentoSortKey(r), QStringLiteral("03150930"));
    QByteArray m = Booked("02", "MARZO", "2026", "17", "00", "0", "Rossi");
    Record rm(SchedaAppuntamentoLayout(), m);
    EXPECT_EQ(AppuntamentoSortKey(rm), QStringLiteral("03021700"));
}

TEST(AppointmentRecordHelpers, ListLineHasFixedColumnsAndTheWholeNote)
{
    QByteArray b = Booked("02", "Novembre", "2026", "08", "05", "0", "Bianchi Anna",
                          {{"Manutenzione", "Controllo"}, {"Recapito", "0612345678901234"}, {"Note", "porta le analisi"}});
    Record r(SchedaAppuntamentoLayout(), b);
    // The name is padded to 30 characters, then date and time follow. Manutenzione is padded to
    // 30, so "Controllo" (9) gets 21 blanks. Recapito is cut to 14 characters, so 16 digits become
    // "06123456789012". The note is kept whole.
    const QString expected = QStringLiteral("Bianchi Anna") + QString(18, QLatin1Char(' ')) +
                             QStringLiteral("  Data: 02/11/2026  Ora: 08:05  Controllo") + QString(21, QLatin1Char(' ')) +
                             QStringLiteral("  Tel. 06123456789012  Note: porta le analisi");
    EXPECT_EQ(AppuntamentoLine(r), expected);
}

} // namespace
