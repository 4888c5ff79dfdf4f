// Every shell test process runs with HOME, XDG_CONFIG_HOME and TMPDIR in a folder of its own,
// so that a main window built by a test never reads or clears the user's files.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

class IsolatedFolders : public ::testing::Environment {
public:
    void SetUp() override
    {
        root = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(root->isValid());
        for (const char* name : {"home", "config", "tmp"})
            ASSERT_TRUE(QDir().mkpath(root->filePath(name)));
        qputenv("HOME", QFile::encodeName(root->filePath("home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root->filePath("config")));
        qputenv("TMPDIR", QFile::encodeName(root->filePath("tmp")));
    }
    void TearDown() override { root.reset(); }

private:
    std::unique_ptr<QTemporaryDir> root;
};

::testing::Environment* const kIsolated = ::testing::AddGlobalTestEnvironment(new IsolatedFolders);

} // namespace
