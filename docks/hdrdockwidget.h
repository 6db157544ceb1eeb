#pragma once

#include <QDockWidget>
#include <QLabel>
#include <QMap>
#include <QString>

#include <array>

class CExposure;
class HDRCollapsible;
class QCheckBox;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QVBoxLayout;

// The frame of the main window's docks that carry a help text: fixed width, a scroll area around
// the content and a highlighted state that marks the title and shows the help text in the
// information dock.
class HDRDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRDockWidget() override;

    void setHighlighted(bool on);
    virtual void helpText(QString& text) = 0;

    QString plainTitle() const { return m_sTitle; }
    // The title shown from the next change of the highlight on, and the name of what the dock scrolls.
    void setPlainTitle(const QString& title);
    QWidget* contentWidget() const { return m_pContentWidget; }
    QScrollArea* scrollArea() const { return m_pScrollArea; }
    QVBoxLayout* contentLayout() const { return m_pContentLayout; }
    // A box the base does not install; a derived dock may use it for its title bar.
    QVBoxLayout* titleLayout() const { return m_pTitleLayout; }

private:
    QString m_sTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QVBoxLayout* m_pTitleLayout = nullptr;
};

// Shows an HTML text read-only: help texts and the start screen.
class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRInfoDockWidget() override;

    void setText(const QString& html);
    QString text() const { return m_sText; }
    QString html() const;
    void setSizeFixed(bool fixed);
    void setCenteredContent(bool centered);
    QTextBrowser* browser() const { return m_pBrowser; }

    QSize sizeHint() const override;
    void helpText(QString&) override {}

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyFixedSize();
    void centreScrollBars();

    QTextBrowser* m_pBrowser = nullptr;
    QString m_sText;
    bool m_bSizeFixed = false;
    bool m_bCenteredContent = false;
};

// The program-wide information dock that shows the highlighted dock's help; null when none.
HDRInfoDockWidget* GetInfoDockWidget();
void SetInfoDockWidget(HDRInfoDockWidget* dock);

// The EXIF data of an exposure in eight collapsible groups, and a button that opens a web map at
// the photo's position.
class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT

public:
    static constexpr int GroupCount = 8;

    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRExifDockwidget() override;

    // Shows the exposure's EXIF tables (read from its file once).
    void setExposure(CExposure* exposure);
    // Takes a copy of the tables: the exposure may be deleted while the dock shows them. exifDropped:
    // the file's EXIF block was damaged and left out when it was read, and the note says so.
    void setExif(const QString& fileName, const QMap<int, QString>& titles, const QMap<int, QString>& html,
                 bool exifDropped = false);
    void resetSections();
    // The focus to the first open table, its window brought to the front when it floats.
    void takeFocus();
    // No photo is open: the window shows no tables, its title no file, and no note.
    void clear();
    void helpText(QString&) override {}

    HDRCollapsible* panel(int i) const { return m_Panels[i]; }
    QPushButton* gpsButton() const { return m_pGpsButton; }
    // Shown in place of the groups for a file without EXIF data, and above them for one whose EXIF
    // data were damaged and left out.
    QLabel* noExifNote() const { return m_pNoExifNote; }

    // The web map address for a position: signs from the references "S" and "W".
    static QString MapAddress(const QString& latitude, const QString& latitudeRef, const QString& longitude,
                              const QString& longitudeRef);

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setPanelsOpened();
    void fitFloatingWindow();

    std::array<HDRCollapsible*, GroupCount> m_Panels{};
    std::array<QTextBrowser*, GroupCount> m_Browsers{};
    QPushButton* m_pGpsButton = nullptr;
    QLabel* m_pNoExifNote = nullptr;
    bool m_bHasTables = false;
    QMap<int, QString> m_Titles;
    QMap<int, QString> m_Html;
};

// A label that reports clicks.
class _QLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The histogram picture the main window renders and the check boxes that select its channels.
class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRHistogramDockWidget() override;

    void setHistogram(const QPixmap& pixmap);
    void helpText(QString&) override {}

    QCheckBox* luminanceBox() const { return m_pLuminance; }
    QCheckBox* redBox() const { return m_pRed; }
    QCheckBox* greenBox() const { return m_pGreen; }
    QCheckBox* blueBox() const { return m_pBlue; }
    QCheckBox* cumulativeBox() const { return m_pCumulative; }
    _QLabel* histogramLabel() const { return m_pLabel; }

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* m_pLuminance = nullptr;
    QCheckBox* m_pRed = nullptr;
    QCheckBox* m_pGreen = nullptr;
    QCheckBox* m_pBlue = nullptr;
    QCheckBox* m_pCumulative = nullptr;
    _QLabel* m_pLabel = nullptr;
};
