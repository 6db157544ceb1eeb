#pragma once

// The program's dialog look: the sub-window base with its optional help panel, the question and
// notice box and the one-line text query. Their modal runs go through the seam of gui/modalseam.h.

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A text browser whose vertical scroll bar has no context menu.
class _QTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit _QTextBrowser(QWidget* parent = nullptr);
};

class HDRInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget* parent);
    ~HDRInfoDialog() override;

    // Builds the help panel at the right of the main layout (only the sub-windows that want one).
    void createInfoArea();
    // Fits the dialog to its contents; with centre set, moves it onto the main window's centre.
    void adjustAndCenter(bool centre);

    int exec() override;

    QHBoxLayout* mainLayout() const { return m_pMainLayout; }
    QPushButton* infoButton() const { return m_pInfoButton; }
    QTextBrowser* infoText() const { return m_pInfoText; }

signals:
    void showInfo(bool visible);

public slots:
    void done(int result) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoText = nullptr;
};

// Question or notice box with at most two buttons; the no button is the default.
class HDRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& yesText, const QString& noText);
    ~HDRMessageBox() override;

    void setDefaultYes();
    // True when the button that closed the box is the yes button.
    bool isYes() const;

    int exec() override;

    QPushButton* yesButton() const { return m_pYesButton; }
    QPushButton* noButton() const { return m_pNoButton; }

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

// One-line text query; the caller reads textValue() when exec() returned Accepted.
class HDRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);
    ~HDRInputDialog() override;

    int exec() override;
};

// Runs a one-button information box when show is true.
void ShowInformationBox(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                        bool show);
