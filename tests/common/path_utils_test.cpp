/*
 * Checks the helpers that split paths, change extensions and add separators, as pure text
 * functions that need no files. One table runs each helper through a common signature, text in and
 * text out; small adapters bring those that edit in place or take a second argument into that
 * shape. A second table covers the test for a missing extension, which returns a bool.
 */
#include "common/path_utils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One row: the name shown on failure, the helper or its adapter, the input and the expected text.
struct PathCase {
    const char* what;
    std::function<std::wstring(const std::wstring&)> apply;
    std::wstring input;
    std::wstring expected;
};

// addSeparator changes its argument, so the adapter works on its own copy and returns that.
std::wstring withSeparator(std::wstring path)
{
    cbl::addSeparator(path);
    return path;
}

// skipextension works on the raw buffer and cannot change the string's length. Returning through
// c_str() builds a new string that stops at the first terminator, so the cut-off tail is not
// compared.
std::wstring skipped(std::wstring path)
{
    skipextension(path.data());
    return path.c_str();
}

// The type is captured by value because the returned function outlives the argument.
auto changeTo(const std::wstring& type)
{
    return [type](const std::wstring& p) { return cbl::changeFileType(p, type); };
}

TEST(PathHelpers, TableOfCases)
{
    // An extension counts up to five characters: p.abcde becomes p.tif, but p.abcdef becomes
    // p.abcdef.tif. In a/b.c/de only four characters follow the dot, so length alone would take
    // "c/de" for an extension; the slash has to rule it out. For a file in the root, getPath gives
    // nothing and removePath keeps the slash, while ExtractFilePath returns "/".
    const std::vector<PathCase> cases = {
        {"getPath nested", cbl::getPath, L"dir/sub/file.jpg", L"dir/sub"},
        {"getPath no folder", cbl::getPath, L"file.jpg", L""},
        {"getPath root only", cbl::getPath, L"/file.jpg", L""},
        {"getPath absolute", cbl::getPath, L"/home/u/a.tif", L"/home/u"},
        {"removePath nested", cbl::removePath, L"dir/sub/file.jpg", L"file.jpg"},
        {"removePath root only", cbl::removePath, L"/file.jpg", L"/file.jpg"},
        {"removePath folder", cbl::removePath, L"dir/", L""},
        {"removePath no folder", cbl::removePath, L"file.jpg", L"file.jpg"},
        {"changeFileType strip", changeTo(L""), L"photo.jpeg", L"photo"},
        {"changeFileType last dot", changeTo(L".zip"), L"archive.tar.gz", L"archive.tar.zip"},
        {"changeFileType long ext", changeTo(L".txt"), L"name.verylongext", L"name.verylongext.txt"},
        {"changeFileType dotted folder", changeTo(L".txt"), L"my.folder/file", L"my.folder/file.txt"},
        {"changeFileType short dotted folder", changeTo(L".bmp"), L"a/b.c/de", L"a/b.c/de.bmp"},
        {"changeFileType five-char ext", changeTo(L".tif"), L"x/p.abcde", L"x/p.tif"},
        {"changeFileType six-char ext", changeTo(L".tif"), L"x/p.abcdef", L"x/p.abcdef.tif"},
        {"addSeparator adds", withSeparator, L"dir", L"dir/"},
        {"addSeparator keeps", withSeparator, L"dir/", L"dir/"},
        {"addSeparator empty", withSeparator, L"", L""},
        {"ExtractFilePath none", ExtractFilePath, L"file.jpg", L""},
        {"ExtractFilePath relative", ExtractFilePath, L"a/b.jpg", L"a/"},
        {"ExtractFilePath root", ExtractFilePath, L"/b.jpg", L"/"},
        {"ExtractFileName nested", ExtractFileName, L"a/b/c.jpg", L"c.jpg"},
        {"ExtractFileName wide", ExtractFileName, L"/t/\u00e9t\u00e9 \u20ac.jpg", L"\u00e9t\u00e9 \u20ac.jpg"},
        {"skipextension dotted folder", skipped, L"dir.old/file", L"dir.old/file"},
        {"skipextension last dot", skipped, L"dir/file.tar.gz", L"dir/file.tar"},
        {"skipextension none", skipped, L"file", L"file"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(c.apply(c.input), c.expected) << c.what;
}

// True means that the name does not end in the given extension.
TEST(PathHelpers, NoExtension)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* extension;
        bool expected;
    };
    // An empty extension ends any name, hence false. One longer than the name cannot match and
    // must not lead to a comparison before the start of the name.
    const Case cases[] = {
        {L"a.jpg", L".jpg", false},
        {L"a.JPG", L".jpg", true}, // case-sensitive
        {L"a.jpg", L".tif", true},
        {L"jpg", L"a.jpg", true},  // extension longer than name
        {L"x", L"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(noextension(c.name, c.extension), c.expected) << c.name << " / " << c.extension;
}

} // namespace
