#include "common/ini_settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string diskText(const std::wstring& file)
{
    QFile f(QString::fromStdWString(file) + "q");
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

bool onDisk(const std::wstring& path)
{
    return QFileInfo::exists(QString::fromStdWString(path));
}

// Switches the C and the Qt locale to German for its lifetime.
class GermanLocale {
public:
    GermanLocale() : saved_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, saved_.c_str());
        QLocale::setDefault(QLocale::c());
    }
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

struct IniCase {
    const char* what;
    const char* fileText; // null: no file at first
    std::function<void(const std::wstring& dir, const std::wstring& file)> check;
};

TEST(IniSettings, TableOfCases)
{
    const std::vector<IniCase> cases = {
        {"an empty value converts, it is not the default", "[S]\nb=\ni=\nf=\ns=\nn=abc\n",
         [](const std::wstring&, const std::wstring& file) {
             const wchar_t* f = file.c_str();
             EXPECT_FALSE(iniReadBool(L"S", L"b", true, f));
             EXPECT_EQ(iniReadInteger(L"S", L"i", 7, f), 0);
             EXPECT_EQ(iniReadFloat(L"S", L"f", 2.5, f), 0.0);
             EXPECT_EQ(iniReadString(L"S", L"s", L"default", f), L"");
             EXPECT_EQ(iniReadInteger(L"S", L"n", 7, f), 0);
         }},
        {"a section without the key gives the default", "[S]\nother=1\n[T]\ni=5\n",
         [](const std::wstring&, const std::wstring& file) {
             const wchar_t* f = file.c_str();
             EXPECT_TRUE(iniReadBool(L"S", L"b", true, f));
             EXPECT_EQ(iniReadInteger(L"S", L"i", 7, f), 7);
             EXPECT_EQ(iniReadFloat(L"S", L"f", 2.5, f), 2.5);
             EXPECT_EQ(iniReadString(L"S", L"s", L"default", f), L"default");
             EXPECT_EQ(iniReadInteger(L"T", L"i", 7, f), 5);
         }},
        {"a missing file reads defaults, creates nothing; a write creates it", nullptr,
         [](const std::wstring&, const std::wstring& file) {
             EXPECT_EQ(iniReadInteger(L"Stitch", L"MinOverlap", 3, file.c_str()), 3);
             EXPECT_FALSE(iniReadBool(L"Stitch", L"On", false, file.c_str()));
             EXPECT_FALSE(onDisk(file + L"q"));
             iniWriteInteger(L"Stitch", L"MinOverlap", 42, file.c_str());
             iniWriteBool(L"Stitch", L"On", true, file.c_str());
             EXPECT_NE(diskText(file).find("MinOverlap=42"), std::string::npos);
             EXPECT_NE(diskText(file).find("On=true"), std::string::npos);
             EXPECT_EQ(iniReadInteger(L"Stitch", L"MinOverlap", 3, file.c_str()), 42);
             EXPECT_TRUE(iniReadBool(L"Stitch", L"On", false, file.c_str()));
         }},
        {"presets/a.ini lives on disk as presets/a.iniq", nullptr,
         [](const std::wstring& dir, const std::wstring&) {
             const std::wstring preset = dir + L"/presets/a.ini";
             iniWriteString(L"Viewer", L"Title", L"Turm", preset.c_str());
             EXPECT_TRUE(onDisk(dir + L"/presets/a.iniq"));
             EXPECT_FALSE(onDisk(preset));
             EXPECT_EQ(iniReadString(L"Viewer", L"Title", L"", preset.c_str()), L"Turm");
         }},
        {"texts outside the basic plane survive", nullptr,
         [](const std::wstring&, const std::wstring& file) {
             const std::wstring text = L"Grüße \U0001F304 \U0001D11E = ok";
             iniWriteString(L"Applet", L"Key", text, file.c_str());
             EXPECT_EQ(iniReadString(L"Applet", L"Key", L"", file.c_str()), text);
         }},
        {"a double is stored with C rules under a German locale", nullptr,
         [](const std::wstring&, const std::wstring& file) {
             GermanLocale german;
             if (!german.active())
                 GTEST_SKIP() << "de_DE.UTF-8 is not installed";
             iniWriteFloat(L"Print", L"Scale", 0.5, file.c_str());
             iniWriteFloat(L"Print", L"Exact", 0.1, file.c_str());
             EXPECT_NE(diskText(file).find("Scale=0.5\n"), std::string::npos) << diskText(file);
             EXPECT_EQ(iniReadFloat(L"Print", L"Scale", 0, file.c_str()), 0.5);
             EXPECT_EQ(iniReadFloat(L"Print", L"Exact", 0, file.c_str()), 0.1);
         }},
    };
    for (const IniCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::wstring folder = dir.path().toStdWString();
        const std::wstring file = folder + L"/Vexora.INI";
        if (c.fileText) {
            QFile f(QString::fromStdWString(file) + "q");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.fileText);
        }
        c.check(folder, file);
    }
}

} // namespace
