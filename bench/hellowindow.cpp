// The reference of the start-up figure: Qt's smallest window, one label,
// timed from process start to its first paint as the desktop program is.
#include "ui/kit/firstpaintexit.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello, world"));
    scorewell::FirstPaintExit exit(label);
    label.show();
    return QApplication::exec();
}
