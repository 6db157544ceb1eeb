#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("VELORIN dorvanes professional"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VELORIN dorvanes professional"));
    window.resize(1280, 800);
    window.show();

    return application.exec();
}
