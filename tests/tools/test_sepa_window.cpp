// The painter's two columns around a photograph, as a user sees them: paint modes over the view on the
// left, zoom, mask display, mask panel and close panel on the right. The view's own painting comes
// with the window; here a stand-in draws the photograph and a mask at the panel's opacity.
#include "sepa_fakedialog.h"

#include "gui/icontheme.h"
#include "gui/pushbuttons.h"
#include "gui/styletokens.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/pagecontrols.h"
#include "tools/selectivepainter/radar.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
// An image from a system package; the test is skipped where it cannot be loaded.
const char* kAstronaut = "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";

// Paints the view's display image into its image rectangle and a round mask over the helmet in the
// mask colour at the display opacity.
class ViewPainter : public QObject
{
public:
    // Both widgets are borrowed, so they have to exist before the filter and are not deleted by
    // it.
    ViewPainter(CSePa_Image* view, CSePa_MaskDisplayControls* display) : m_pView(view), m_pDisplay(display) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Other events go on to the view untouched. Painting on a widget is allowed only while it
        // handles a paint event, which is the case inside this filter.
        if (watched != m_pView || event->type() != QEvent::Paint) return false;
        QPainter painter(m_pView);
        painter.fillRect(m_pView->rect(), Qt::black);
        const QRect r = m_pView->GetImageRect();
        painter.drawImage(r, m_pView->GetDisplayImage());
        QColor mask = m_pDisplay->GetMaskColor();
        painter.setOpacity(m_pDisplay->GetDisplayOpacity());
        painter.setPen(Qt::NoPen);
        painter.setBrush(mask);
        painter.drawEllipse(QPointF(r.left() + r.width() * 0.52, r.top() + r.height() * 0.27),
                            r.width() * 0.2, r.height() * 0.22);
        // The mask's opacity would otherwise carry over to the brush circle.
        painter.setOpacity(1.0);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.6), 30, 30);
        // Returning true ends the event here; with false the view's own painting would follow and
        // cover this one.
        return true;
    }

private:
    CSePa_Image* m_pView;
    CSePa_MaskDisplayControls* m_pDisplay;
};
} // namespace

TEST(SePaWindow, BothColumnsAroundAPhotograph)
{
    const QImage photo(QString::fromLatin1(kAstronaut));
    if (photo.isNull()) GTEST_SKIP() << "python3-skimage's astronaut.png is not installed";
    GUI::UseProgramIconTheme();
    FakePainterDialog dialog;
    QWidget& window = dialog.window;
    QFile css(QStringLiteral(":/styles/style_flat.css"));
    // If the style sheet cannot be opened, the window is simply shown unstyled.
    if (css.open(QIODevice::ReadOnly | QIODevice::Text))
        window.setStyleSheet(GUI::ReplaceStyleTokens(QString::fromUtf8(css.readAll())));

    auto* row = new QHBoxLayout(&window);
    auto* left = new QVBoxLayout;
    dialog.paint = new CSePa_PaintControls(&dialog, &window);
    // This creates dialog.central, which goes into the layout just below and through which
    // GetImage finds the view.
    dialog.MakeCentral();
    left->addWidget(dialog.paint);
    left->addWidget(dialog.central, 1);
    auto* right = new QVBoxLayout;
    dialog.mainControls = new CSePa_MainControls(&dialog, &window);
    dialog.display = new CSePa_MaskDisplayControls(&dialog, &window);
    dialog.maskControls = new CSePa_MaskControls(&dialog, &window);
    auto* page = new CSePa_PageControls(&dialog, &window);
    right->addWidget(dialog.mainControls);
    right->addWidget(dialog.display);
    right->addWidget(dialog.maskControls, 1);
    right->addWidget(page);
    // The left column has the stretch factor, so it takes the extra width while the right one
    // keeps its own.
    row->addLayout(left, 1);
    row->addLayout(right);

    CSePa_Image* view = dialog.GetImage();
    // Declared after the dialog, so it is destroyed first, and Qt then drops it from the view's
    // event filters.
    ViewPainter stand(view, dialog.display);
    view->installEventFilter(&stand);
    window.resize(1150, 900);
    window.show();

    dialog.mainControls->Init();
    view->SetDisplayImage(photo.convertToFormat(QImage::Format_ARGB32));
    // The picture is scaled to fit 264 x 196 with its proportions kept.
    dialog.mainControls->GetRadar()->setPixmap(
        QPixmap::fromImage(photo.scaled(264, 196, Qt::KeepAspectRatio)));
    // Swallows whatever the controls print from here on; GetCapturedStdout has to be called to
    // give the output back.
    testing::internal::CaptureStdout();
    dialog.paint->GetModeButton(0)->click();
    view->SetZoom(0.45, 0.4, 1.6f);
    // The radar gets the visible area by hand, after the zoom has been set, so that its frame
    // matches the view.
    dialog.mainControls->GetRadar()->OnSetZoomAera(view->GetZoomArea());
    dialog.mainControls->Refresh();
    dialog.display->Refresh();
    testing::internal::GetCapturedStdout();

    // The button with index 0 stands for mode 1, as mode 0 means no tool.
    EXPECT_EQ(dialog.painter.GetMode(), 1);
    EXPECT_FLOAT_EQ(dialog.display->GetDisplayOpacity(), 0.5f);
    EXPECT_FALSE(view->GetImageRect().isNull());
    const QPixmap shot = window.grab();
    EXPECT_FALSE(shot.isNull());
    // The picture is saved only when the variable names a file; whether saving worked is not
    // checked.
    if (const QByteArray path = qgetenv("VELORIN_SEPA_SHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
}
