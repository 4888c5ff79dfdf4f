// Stored image names, the search for moved files and the strings of the project file.
#include "engine/document/projectfile/project_file.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sstream>

using namespace cbl;

namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

std::wstring wide(const QString& s) { return s.toStdWString(); }

} // namespace

TEST(ProjectNames, StoredNameIsBareOnlyInTheProjectsOwnFolder)
{
    struct Case {
        const wchar_t* project;
        const wchar_t* image;
        const char* stored;
    };
    const Case cases[] = {
        {L"/x/photos/p.vxp", L"/x/photos/a.jpg", "a.jpg"},
        {L"/x/photos/p.vxp", L"/x/other/a.jpg", "/x/other/a.jpg"},
        {L"/x/photos/p.vxp", L"/x/photos/sub/a.jpg", "/x/photos/sub/a.jpg"},
        {L"/x/photos/sub/p.vxp", L"/x/photos/a.jpg", "/x/photos/a.jpg"},
        // Another letter case is another folder on a case-sensitive file system.
        {L"/x/photos/p.vxp", L"/x/Photos/a.jpg", "/x/Photos/a.jpg"},
        {L"p.vxp", L"a.jpg", "a.jpg"},
        {L"/x/photos/p.vxp", L"/x/photos/\u00e4\u20ac.jpg", "\xc3\xa4\xe2\x82\xac.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectFile::getImgFileName(c.project, c.image), c.stored) << c.stored;
}

TEST(ProjectNames, ReadStringLengthsAndTheTrailingByte)
{
    struct Case {
        std::string bytes;
        std::string text;
        std::streamoff consumed;
        bool ok;
    };
    auto le = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    const Case cases[] = {
        {le(0) + std::string(1, '\0') + "tail", "", 5, true},
        {le(10383360) + std::string(1, '\0') + "tail", "", 5, true}, // above the limit: no text read
        {le(-7) + std::string(1, '\0'), "", 5, true},
        {le(5) + "hello" + std::string(1, '\0'), "hello", 10, true},
        {le(6) + std::string("ab\0cde", 6) + std::string(1, '\0'), "ab", 11, true}, // text ends at its NUL
        {le(10383359) + "short", "", 4, false}, // past the end: fails before reading the text
        {le(5) + "hello", "", 4, false},        // the trailing byte is missing
    };
    for (const Case& c : cases) {
        std::stringstream s(c.bytes);
        ProjectReader r(s, c.bytes.size());
        EXPECT_EQ(ProjectFile::readString(r), c.text);
        EXPECT_EQ(r.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(s.tellg(), c.consumed);
        } else { // nothing was read (or allocated) for the text
            EXPECT_LE(s.tellg(), c.consumed);
        }
    }
}

TEST(ProjectNames, WrittenStringsReadBackAndLongOnesAreCutOnACharacter)
{
    std::stringstream s;
    ProjectWriter w(s);
    ProjectFile::writeString(w, "");
    ProjectFile::writeString(w, "Gr\xc3\xbc\xc3\x9f" "e");
    // A text one byte over the limit whose last character is two bytes long.
    std::string huge(ProjectFile::kMaxStringBytes - 1, 'a');
    huge += "\xc3\xa4";
    ProjectFile::writeString(w, huge);
    ASSERT_TRUE(w.ok());
    const std::string bytes = s.str();
    EXPECT_EQ(bytes.substr(0, 5), std::string(5, '\0'));
    ProjectReader r(s, bytes.size());
    EXPECT_EQ(ProjectFile::readString(r), "");
    EXPECT_EQ(ProjectFile::readString(r), "Gr\xc3\xbc\xc3\x9f" "e");
    const std::string back = ProjectFile::readString(r);
    EXPECT_EQ(back.size(), size_t(ProjectFile::kMaxStringBytes - 1)); // the whole "ä" is dropped
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.bytesLeft(), 0u);
}

TEST(ProjectNames, CheckExistenceFindsMovedFiles)
{
    vxtest::RecordingHost host;
    QTemporaryDir dir, other;
    ASSERT_TRUE(dir.isValid() && other.isValid());
    touch(dir.path() + "/a.jpg");
    const std::wstring found = wide(dir.path() + "/a.jpg");
    ProjectFile::altImagePath.clear();

    // Written with '\' separators.
    std::wstring backslashed = found;
    std::replace(backslashed.begin(), backslashed.end(), L'/', L'\\');
    EXPECT_EQ(ProjectFile::checkExistence(backslashed, L""), found);
    EXPECT_TRUE(host.callsOf(30).empty());

    // Gone from its folder, found in the alternative folder without asking.
    EXPECT_EQ(ProjectFile::checkExistence(wide(other.path() + "/a.jpg"), wide(dir.path())), found);
    EXPECT_TRUE(host.callsOf(30).empty());

    // Asked until a folder holds it; that folder is remembered.
    vxtest::RecordingHost::setAlternativeFolders({wide(other.path()), wide(dir.path())});
    EXPECT_EQ(ProjectFile::checkExistence(L"/no/such/folder/a.jpg", wide(other.path())), found);
    EXPECT_EQ(host.callsOf(30).size(), 2u);
    EXPECT_EQ(ProjectFile::altImagePath, wide(dir.path()) + L"/");

    // Declined: empty.
    host.clear();
    EXPECT_EQ(ProjectFile::checkExistence(L"/no/such/folder/b.jpg", L""), L"");
    ASSERT_EQ(host.callsOf(30).size(), 1u);
    EXPECT_EQ(host.callsOf(30)[0].text, L"/no/such/folder/b.jpg");
    ProjectFile::altImagePath.clear();
}

TEST(ProjectNames, ExpandPathCompletesBareNamesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    std::vector<std::wstring> names = {L"a.jpg", L"/x/b.jpg", L"sub/c.jpg"};
    ProjectFile::expandPath(names);
    QDir::setCurrent(before);
    const std::wstring folder = wide(QDir(dir.path()).canonicalPath());
    EXPECT_EQ(names[0], folder + L"/a.jpg");
    EXPECT_EQ(names[1], L"/x/b.jpg");
    EXPECT_EQ(names[2], L"sub/c.jpg");
}
