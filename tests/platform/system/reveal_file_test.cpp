// Showing a file in the file manager: the path reaches the file manager as one file URI, and
// its folder is opened when the file manager does not answer.
#include "platform/system/reveal_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace {

// The hooks are plain function pointers, so the lambdas put there cannot capture the fixture. What
// they record is therefore static and outlives a test, which is why SetUp() resets it.
struct Recorded {
    static inline std::vector<QUrl> shown, opened;
    static inline bool fileManagerAnswers = true;
};

class RevealFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Recorded::shown.clear();
        Recorded::opened.clear();
        Recorded::fileManagerAnswers = true;
        // The hooks are global to the process; TearDown() puts the saved ones back so that later
        // tests do not run with the recorders.
        savedShow = cbl::platform::revealShowItems;
        savedOpen = cbl::platform::revealOpenFolder;
        // The returned value tells revealFile() whether the file manager answered, and so whether
        // the folder has to be opened instead.
        cbl::platform::revealShowItems = [](const QUrl& file) {
            Recorded::shown.push_back(file);
            return Recorded::fileManagerAnswers;
        };
        cbl::platform::revealOpenFolder = [](const QUrl& folder) {
            Recorded::opened.push_back(folder);
            return true;
        };
    }
    void TearDown() override
    {
        cbl::platform::revealShowItems = savedShow;
        cbl::platform::revealOpenFolder = savedOpen;
    }
    bool (*savedShow)(const QUrl&) = nullptr;
    bool (*savedOpen)(const QUrl&) = nullptr;
};

TEST_F(RevealFile, AwkwardPathsArriveAsOneFileUri)
{
    // Spaces, quotes and a backslash, then shell syntax, then characters with a meaning of their
    // own in a URI.
    const QString paths[] = {
        QStringLiteral("/photos/weir \"north\"/a\\b c.jpg"),
        QStringLiteral("/photos/'; rm -rf ~; '.jpg"),
        QStringLiteral("/photos/100% ü#?.jpg"),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // Emptied for each path, so that the size check counts the calls for this one only.
        Recorded::shown.clear();
        cbl::platform::revealFile(path);
        ASSERT_EQ(Recorded::shown.size(), 1u);
        const QUrl& url = Recorded::shown.front();
        EXPECT_EQ(url.scheme(), QStringLiteral("file"));
        EXPECT_EQ(url.toLocalFile(), path) << "unchanged but for the URI's own escaping";
        // A round trip through the encoded text: % # ? must travel as %25 %23 %3F, otherwise the #
        // would start a fragment and cut the path short.
        EXPECT_EQ(QUrl(url.toString(QUrl::FullyEncoded)).toLocalFile(), path);
        EXPECT_TRUE(Recorded::opened.empty());
    }
}

TEST_F(RevealFile, WithoutTheFileManagerTheFolderIsOpened)
{
    Recorded::fileManagerAnswers = false;
    cbl::platform::revealFile(QStringLiteral("/photos/weir \"north\"/a\\b c.jpg"));
    ASSERT_EQ(Recorded::opened.size(), 1u);
    // The fallback gets the folder that contains the file, with the file name removed.
    EXPECT_EQ(Recorded::opened.front().toLocalFile(), QStringLiteral("/photos/weir \"north\""));
}

TEST_F(RevealFile, RelativePathsAreMadeAbsoluteAndEmptyOnesAreIgnored)
{
    // An empty path must not be resolved to the current folder and shown.
    cbl::platform::revealFile(QString());
    EXPECT_TRUE(Recorded::shown.empty());
    cbl::platform::revealFile(QStringLiteral("weir_1.jpg"));
    ASSERT_EQ(Recorded::shown.size(), 1u);
    EXPECT_EQ(Recorded::shown.front().toLocalFile(), QDir::current().absoluteFilePath(QStringLiteral("weir_1.jpg")));
}

} // namespace
