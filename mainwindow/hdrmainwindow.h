#pragma once

#include <QMainWindow>
#include <QString>

// The program's main window. It receives the OpenCL outcome of start-up, the start argument
// (the argument text of the command line) and the system text.
class HDRMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    HDRMainWindow(int siErrorFlag, const QString& startArgument, const QString& systemText);
    ~HDRMainWindow() override;

    // The per-user folder, ending in a slash.
    QString getUserDataPath() const { return m_sUserDataPath; }
    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }
    QString systemText() const { return m_sSystemText; }

public slots:
    // The argument text of a later start of the program.
    void receiveMessage(QString text);

private:
    void loadStartArgument(const QString& argumentText);

    int m_iOpenCLErrorFlag = 0;
    QString m_sSystemText;
    QString m_sUserDataPath;
};

// The program-wide main window; null until the main window is constructed.
HDRMainWindow* GetMainWindow();
