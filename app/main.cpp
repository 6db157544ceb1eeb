#include "app/criticalerrorbox.h"
#include "app/programsettings.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("VELORIN dorvanes professional"));
    // Factory data and translations are found relative to the program folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    ProgramSettings* settings = ProgramSettings::instance();
    settings->init();
    application.installTranslator(&settings->m_Translator);
    InstallCriticalErrorBox();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VELORIN dorvanes professional"));
    window.resize(1280, 800);
    window.show();

    const int result = application.exec();
    ProgramSettings::release();
    return result;
}
