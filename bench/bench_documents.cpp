// The document window's "Calcola" on a full 30-line estimate (the prices changed before every run,
// so every run computes), and "Salva" of a new estimate (appended, under a number no estimate holds
// yet, so every run writes one) and of record 500 (under its own number), in a year file of 1,000
// estimates: each the click until the window has handled its events, in milliseconds (nothing to
// read or write ahead of them makes a floor). A save that does not write its record stops the
// benchmark. Every action as BenchSupport.h says.
#include <QCheckBox>
#include <QFile>
#include <QLabel>

#include "documents/DocumentRecord.h"
#include "estimates/TfrmPreventivi.h"

#include "BenchSupport.h"

using namespace varnholt;
using namespace varnholt::documents;
using namespace bench;

int main(int argc, char** argv)
{
    Program program(argc, argv);
    const QString year = program.Folder() + QStringLiteral("/2025.pre");
    writeRecords(year, SchedaDocumentoLayout(), 1000,
                 [](Record& r, int) { r.Set(QStringLiteral("Cliente"), QStringLiteral("Rossi Mario")); });
    OpenRegister("frmPreventivi", year, QStringLiteral("2025"));
    TfrmPreventivi* w = frmPreventivi;
    UntilPainted(w, [w] { w->Show(); });
    SetEdit(w, QStringLiteral("txtData"), QStringLiteral("12/12/2025"));
    SetEdit(w, QStringLiteral("txtPercIva"), QStringLiteral("22"));
    for (int line = 1; line <= kLines; ++line) {
        SetEdit(w, LineField("txtQuant", line), QString::number(line % 7 + 1) + QStringLiteral(",5"));
        SetEdit(w, LineField("txtCodice", line), QStringLiteral("ART%1").arg(line));
        SetEdit(w, LineField("txtDesc", line), QStringLiteral("Prestazione sanitaria numero %1").arg(line));
        SetEdit(w, LineField("txtPercSconto", line), line % 3 ? QStringLiteral("12,5") : QString());
        Control<QCheckBox>(w, LineField("chkEs", line))->setChecked(line % 4 == 0);
    }
    QWidget* total = Control(w, QStringLiteral("txtTotFattura"));

    Action calculate{"documents.calculate.30-lines"};
    calculate.prepare = [w, run = std::make_shared<int>(0)] {
        ++*run;
        for (int line = 1; line <= kLines; ++line)
            SetEdit(w, LineField("txtPrezzo", line), QStringLiteral("%1,99").arg(line * 3 + *run));
    };
    calculate.act = [w, total] { UntilPainted(total, [w] { Click(Control(w, QStringLiteral("cmdCalcola"))); }); };

    // Each run types a client of its own and a number no other estimate holds (the new one a fresh
    // one each time, record 500 its own); after it, the record written must hold that client.
    const RecordLayout& layout = SchedaDocumentoLayout();
    auto save = [w, year, &layout](std::string name, std::function<int()> position, std::function<QString()> number) {
        Action a{std::move(name)};
        auto client = std::make_shared<QString>();
        auto run = std::make_shared<int>(0);
        a.prepare = [w, position, number, client, run] {
            const int at = position();
            Control<QLabel>(w, QStringLiteral("lblPosizione"))->setText(at ? QString::number(at) : QString());
            *client = QStringLiteral("Cliente %1").arg(++*run);
            SetEdit(w, QStringLiteral("txtCliente"), *client);
            SetEdit(w, QStringLiteral("txtNumFatt"), number());
        };
        a.act = [w] {
            Click(Control(w, QStringLiteral("cmdSalva")));
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        };
        a.finish = [w, year, &layout, client, name = a.name] {
            const int at = Control<QLabel>(w, QStringLiteral("lblPosizione"))->text().toInt();
            QFile f(year);
            QByteArray bytes;
            if (at > 0 && f.open(QIODevice::ReadOnly) && f.seek(qint64(at - 1) * layout.Size()))
                bytes = f.read(layout.Size());
            if (bytes.size() != layout.Size() || Record(layout, bytes).Get(QStringLiteral("Cliente")) != *client)
                Fail("the save wrote nothing", QString::fromStdString(name));
        };
        return a;
    };
    auto next = std::make_shared<int>(1000);
    MeasureAll({
        calculate,
        save("documents.save-new.1000", [] { return 0; }, [next] { return QStringLiteral("%1/2025").arg(++*next); }),
        save("documents.save-500.1000", [] { return 500; }, [] { return QStringLiteral("500/2025"); }),
    });
    return 0;
}
