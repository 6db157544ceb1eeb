#pragma once
// Opening a photo the way a user does: the window's open action, its file dialog answered.
#include "gui/modalseam.h"
#include "mainwindow/hdrmainwindow.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QSize>
#include <QString>

namespace TestSupport
{
// Shows the window at `size` and opens `file` through its open action; any other dialog on the
// way is rejected. The caller checks that the series is there.
inline void OpenPhotoThroughDialog(HDRMainWindow& window, const QString& file, QSize size = QSize(1400, 900))
{
    GUI::ScopedModalHook open(
        [&](QDialog& d)
        {
            if (auto* files = qobject_cast<QFileDialog*>(&d))
            {
                files->selectFile(file);
                return int(QDialog::Accepted);
            }
            d.reject();
            return d.result();
        });
    window.resize(size);
    window.show();
    window.loadImageAct->trigger();
}
} // namespace TestSupport
