#include "app/criticalerrorbox.h"
#include "helper/exceptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

TEST(CriticalErrorBox, ShowsModalCriticalBoxWithOneOkButton)
{
    InstallCriticalErrorBox();
    QString title, text;
    int buttons = -1;
    bool parentless = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           title = box->windowTitle();
                           text = box->text();
                           buttons = static_cast<int>(box->buttons().size());
                           parentless = box->parentWidget() == nullptr;
                           box->button(QMessageBox::Ok)->click();
                       });
    ShowCriticalError(Helper::CExceptionIOFailure());
    SetCriticalErrorPresenter({});

    EXPECT_EQ(title, "Critical Error");
    EXPECT_EQ(text, "A system error has occurred: Failure during IO process detected.");
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(parentless);
}
