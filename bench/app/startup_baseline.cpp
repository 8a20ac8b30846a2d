// The bare window that the program's start-up is measured against (measure_load startup): a Qt
// main window holding one Qwt plot, as large as the program's main window, in the program's
// style. It links Qt and Qwt alone.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <qwt_plot.h>

int main(int argc, char *argv[])
{
    QApplication::setStyle(QStringLiteral("fusion"));
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QwtPlot(&window));
    window.resize(QGuiApplication::primaryScreen()->size() * 3 / 4);
    window.show();
    return app.exec();
}
