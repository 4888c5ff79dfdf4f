// Path and text helpers shared by the engine and the shell, and the version texts.
#include "common/path_utils.h"
#include "common/string_utils.h"
#include "common/version.h"
#include "engine/imaging/host/debug_message.h"
#include "engine/imaging/host/pano_interface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PathCase {
    std::wstring path;
    std::wstring extension;
    std::string extensionLA;
    std::wstring folder;
};

TEST(ShellHelpers, ExtensionsAndFoldersTable)
{
    const std::vector<PathCase> cases = {
        {L"/a/b.tar.gz", L"gz", "gz", L"/a/"},
        {L"/a.b/c", L"", "", L"/a.b/"},
        {L"photo.JPG", L"JPG", "jpg", L""},
        {L"image.jpg", L"jpg", "jpg", L""},
        {L"/image.jpg", L"jpg", "jpg", L"/"},
        {L"/a/b/image.jpg", L"jpg", "jpg", L"/a/b/"},
        {L"/a/b/", L"", "", L"/a/b/"},
        {L"/a/Bild.\u00C4", L"\u00C4", "\xC3\xA4", L"/a/"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(std::string(c.path.begin(), c.path.end()));
        EXPECT_EQ(getFileExtension(c.path), c.extension);
        EXPECT_EQ(getFileExtensionLA(c.path), c.extensionLA);
        EXPECT_EQ(extractFilePath(c.path), c.folder);
        EXPECT_EQ(ExtractFilePath(c.path), c.folder);
    }
}

TEST(ShellHelpers, Utf8Conversions)
{
    const std::wstring camera = L"Kamera \U0001F4F7 ok";
    const std::string utf8 = WStringToUtf8(camera);
    EXPECT_EQ(utf8, "Kamera \xF0\x9F\x93\xB7 ok");
    EXPECT_EQ(Utf8ToWString(utf8), camera);

    std::wstring invalid(1, static_cast<wchar_t>(0x110000));
    EXPECT_EQ(WStringToUtf8(invalid), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ToWString("a\xFF" "b"), L"a\uFFFDb");

    // Both stop at the first zero.
    EXPECT_EQ(WStringToUtf8(std::wstring(L"ab\0cd", 5)), "ab");
    EXPECT_EQ(Utf8ToWString(std::string("ab\0cd", 5)), L"ab");
    EXPECT_EQ(WStringToUtf8(L""), "");
}

std::string debugSeen;
void keepDebugText(char* text, int)
{
    debugSeen = text;
}

TEST(ShellHelpers, DebugMessageCutsLongTextInsideItsBuffer)
{
    auto saved = panoInterface.debugOut;
    panoInterface.debugOut = keepDebugText;
    const std::string longText(20000, 'x');
    cbl::debug_message("%s", longText.c_str());
    panoInterface.debugOut = saved;
    EXPECT_EQ(debugSeen, std::string(9999, 'x'));
}

TEST(ShellHelpers, VersionTextsComeFromOneNumber)
{
    EXPECT_STREQ(cbl::version::software, "Vexora 3.6.7 Zel");
    EXPECT_STREQ(cbl::version::programName, "Vexora 3 Zel");
    EXPECT_STREQ(cbl::version::dataFolder, "Vexora3Zel");
    EXPECT_STREQ(cbl::version::translationVersion, "version3.6");
    EXPECT_EQ(cbl::version::major, 3);
    EXPECT_EQ(cbl::version::minor, 6);
}

} // namespace
