// The yardstick of bench_startup: a program of Qt Widgets alone that shows one empty window. With
// VARNHOLT_EXIT_WHEN_PAINTED set it ends at once after the window's first paint, as the program
// does after its login window's.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class ExitWhenPainted : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    ExitWhenPainted exitWhenPainted;
    if (qEnvironmentVariableIsSet("VARNHOLT_EXIT_WHEN_PAINTED"))
        window.installEventFilter(&exitWhenPainted);
    window.show();
    return app.exec();
}
