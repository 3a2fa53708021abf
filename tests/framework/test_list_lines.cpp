// A list window shows its file as it is at each showing, and its list control draws only what
// shows of a line, as the style draws the whole line.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <vector>

#include "TestSupport.h"
#include "../lists/ListFixtures.h"
#include "framework/ListWindow.h"
#include "storage/RecordFile.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;
using namespace listtest;

namespace {

const RecordLayout& listLayout()
{
    static const RecordLayout l(FieldKind::ShortString, {{QStringLiteral("Nome"), 30}, {QStringLiteral("Flag"), 2}});
    return l;
}

QByteArray listRecords(const QStringList& names)
{
    QByteArray all;
    for (const QString& name : names) {
        QByteArray buf(listLayout().Size(), '\0');
        Record r(listLayout(), buf);
        r.Set(QStringLiteral("Nome"), name);
        r.Set(QStringLiteral("Flag"), QStringLiteral("Sì"));
        all += buf;
    }
    return all;
}

class ListRefillTest : public VarnholtTest {};

} // namespace

TEST_F(ListRefillTest, AFlagListClosedAndShownAgainListsTheFileAsItIsThen)
{
    writeFile(QStringLiteral("Prova.qrv"), listRecords({u("Rossi"), u("Verdi"), u("Bianchi")}));
    TListDef s;
    s.kind = TListKind::Flag;
    s.caption = QStringLiteral(" Prova");
    s.layout = &listLayout();
    s.path = [this] { return path(QStringLiteral("Prova.qrv")); };
    static const StoredField nome(listLayout(), 0);
    s.line = [](const Record& r) { return TLineBuilder(r).Text(u"Nome: ").Field(nome, 10).Text(u"|"); };
    s.rule = [](const Record& r) { return StoredFieldIs(r, 1, QByteArrayLiteral("S\xEC")); };
    s.sorted = true;
    s.countText = QStringLiteral("Il presente elenco contiene ");
    auto* w = new TListWindow(QStringLiteral("TfrmProvaLista"), s);
    w->show();
    Process();
    auto* lst = Ctl<TListBox>(w, QStringLiteral("lstRecords"));
    EXPECT_EQ(ListLines(lst), QStringList({u("Nome: Bianchi   |"), u("Nome: Rossi     |"), u("Nome: Verdi     |")}));
    w->close();
    Process();
    EXPECT_EQ(lst->count(), 0);

    // Another workstation changed the file meanwhile: the list shows it as it is now.
    writeFile(QStringLiteral("Prova.qrv"), listRecords({u("Verdi"), u("Œdipo €"), u("Ánna"), u("Rossi")}));
    w->show();
    Process();
    EXPECT_EQ(ListLines(lst), QStringList({u("Nome: Rossi     |"), u("Nome: Verdi     |"), u("Nome: Ánna      |"),
                                           u("Nome: Œdipo €   |")}));
    EXPECT_EQ(lst->position(3), 1);
    EXPECT_EQ(lst->model()->data(lst->model()->index(3, 0)).toString(), u("Nome: Œdipo €   |"));
    EXPECT_EQ(Ctl<QLabel>(w, QStringLiteral("lblTrovate"))->text(), u("Il presente elenco contiene 4 schede."));
    // The find runs over the new lines.
    TypeText(Ctl<QLineEdit>(w, QStringLiteral("txtTrova")), u("€"));
    Click(Ctl<QPushButton>(w, QStringLiteral("btnTrova")));
    EXPECT_EQ(lst->currentRow(), 3);
    delete w;
}

namespace {

// The rows of a list control as grabbed at a horizontal scroll position.
QImage rowsAt(QListView* view, int scroll)
{
    view->horizontalScrollBar()->setValue(scroll);
    QApplication::processEvents();
    return view->viewport()->grab().toImage();
}

} // namespace

TEST(ListBox, RowsShowWhatTheStyleDrawsOfTheWholeLines)
{
    // Lines shorter and longer than the row, with every character of the code page (the controls
    // among them), a character it lacks, and blanks and tabs, at every place the viewport can show.
    QStringList texts = {u("Rossi Mario 12                  Data: 12/03/2026  Ora: 10:15  Note: ") + QString(300, QLatin1Char('x')),
                         u("Perché € 10,00 – “visita” Œuvre Š Ÿ … ‰ ™ àèìòù ß ÿ"), QString(), u("\tcon\ttab\te\x01controlli\x7f"),
                         u("Ω fuori dal codice ") + QString(200, QLatin1Char('y')), u("breve")};
    const QString all = everyCharacter();
    for (int i = 0; i < all.size(); i += 40)
        texts << all.mid(i, 40) + QString(i, QLatin1Char('-')) + all.mid(i, 40);
    TListLines lines;
    for (int i = 0; i < texts.size(); ++i)
        lines.Append(texts.at(i), i);
    for (const int itemWidth : {1600, 700}) {
        SCOPED_TRACE(itemWidth);
        TListBox box;
        box.setFixedSize(801, 273 * 3);
        FillListBox(&box, lines, itemWidth);
        box.show();
        QApplication::processEvents();
        const int last = box.horizontalScrollBar()->maximum();
        const std::vector<int> scrolls = {0, 1, last / 3, last / 2 + 7, last - 1, last};
        std::vector<QImage> shown;
        for (const int scroll : scrolls)
            shown.push_back(rowsAt(&box, scroll));
        // The same rows drawn by the style from the whole lines.
        box.setItemDelegate(new QStyledItemDelegate(&box));
        for (size_t k = 0; k < scrolls.size(); ++k) {
            SCOPED_TRACE(scrolls[k]);
            EXPECT_TRUE(rowsAt(&box, scrolls[k]) == shown[k]);
        }
    }
    // A line with a control character is drawn with text shaping, which shows the control as a box.
    TListBox box;
    FillListBox(&box, lines, 1600);
    const auto font = [&box](int row) { return box.model()->data(box.model()->index(row, 0), Qt::FontRole).value<QFont>(); };
    EXPECT_EQ(font(3).styleStrategy() & QFont::PreferNoShaping, 0);
    EXPECT_EQ(font(4).styleStrategy() & QFont::PreferNoShaping, 0);
    EXPECT_NE(font(1).styleStrategy() & QFont::PreferNoShaping, 0);
}
