// The main of the test programs of the libraries below the windows: Qt Core only.
#include <QCoreApplication>

#include "TestBase.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunTests(argc, argv);
}
