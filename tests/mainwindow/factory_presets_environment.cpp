// The presets dock of every main window reads the factory presets of the working folder's
// "settings" and ends the program without one. The window tests run in a program folder of their
// own that holds the built factory presets and nothing else, so no other factory file changes
// what a test sees.
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace
{
class FactoryPresetsFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        ASSERT_TRUE(TestSupport::CopyFactoryPresets(m_folder->path()));
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_folder->path());
    }
    void TearDown() override
    {
        QDir::setCurrent(m_previous);
        m_folder.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previous;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new FactoryPresetsFolder);
} // namespace
