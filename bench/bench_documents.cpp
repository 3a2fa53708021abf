// The document window's "Calcola" on a full 30-line estimate (the prices changed before every run,
// so every run computes), and "Salva" of a new estimate (appended) and of record 500, in a year file
// of 1,000 estimates: each the click until the window has handled its events, in milliseconds
// (nothing to read or write ahead of them makes a floor). Every action as BenchSupport.h says.
#include <QCheckBox>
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
    SetEdit(w, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
    SetEdit(w, QStringLiteral("txtNumFatt"), QStringLiteral("1001/2025"));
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
    QLabel* position = Control<QLabel>(w, QStringLiteral("lblPosizione"));

    Action calculate{"documents.calculate.30-lines"};
    calculate.prepare = [w, run = std::make_shared<int>(0)] {
        ++*run;
        for (int line = 1; line <= kLines; ++line)
            SetEdit(w, LineField("txtPrezzo", line), QStringLiteral("%1,99").arg(line * 3 + *run));
    };
    calculate.act = [w, total] { UntilPainted(total, [w] { Click(Control(w, QStringLiteral("cmdCalcola"))); }); };

    auto save = [w](std::string name, std::function<void()> prepare) {
        Action a{std::move(name)};
        a.prepare = std::move(prepare);
        a.act = [w] {
            Click(Control(w, QStringLiteral("cmdSalva")));
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        };
        return a;
    };
    MeasureAll({
        calculate,
        save("documents.save-new.1000", [position] { position->clear(); }),
        save("documents.save-500.1000", [position] { position->setText(QStringLiteral("500")); }),
    });
    return 0;
}
