#include <QApplication>
#include <QLabel>

// Placeholder until the main window lands: it says plainly what it is.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Scorewell: the main window is not built yet."));
    label.setWindowTitle(QStringLiteral("'Scorewell'"));
    label.resize(360, 80);
    label.show();
    return app.exec();
}
