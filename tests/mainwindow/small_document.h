#pragma once
// A document small enough for project and undo files to stay quick.
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "mainwindow/hdrmainwindow.h"
#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace TestSupport
{
// The user folder with its closing slash: the start of the paths the project files keep.
inline QString UserFolderPrefix()
{
    return Platform::UserFolder() + "/";
}

// Writes `text` to `path`, failing the test where it cannot.
inline void WriteText(const QString& path, const QByteArray& text)
{
    ASSERT_TRUE(WriteFile(path, text)) << path.toStdString();
}

// Gives the window a series of one 24 x 16 exposure whose correction map holds `value`, and
// enables saving the project.
inline void LoadSmallDocument(HDRMainWindow& window, std::int16_t value)
{
    if (!window.exposureSeries()) window.prepareExposureSeries();
    CExposureSeries* series = window.exposureSeries();
    series->DeleteExposures();
    auto* e = new CExposure;
    e->m_iWidth = 24;
    e->m_iHeight = 16;
    e->m_iPreviewWidth = 12;
    e->m_iPreviewHeight = 8;
    ASSERT_TRUE(e->AllocateBuffers());
    for (int i = 0; i < 24 * 16 * 3; ++i)
        e->m_pImage[i] = std::uint16_t(i * 37);
    for (int i = 0; i < 24 * 16; ++i)
        e->m_pCorrectionMap[i] = value;
    e->m_bMaster = true;
    e->m_bActive = true;
    series->SetSize(24, 16, 12, 8);
    series->AppendExposure(e);
    series->SetMaster(e);
    window.saveProjectAsAct->setEnabled(true);
    window.saveProjectAct->setEnabled(true);
}
} // namespace TestSupport
