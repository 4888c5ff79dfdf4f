// The main of the sanitizer programs, each of which holds the checks of several test folders
// built once with one set of sanitizer flags. Every ctest entry runs only the cases of its own
// test files: --vx_test_files=<file>:<file>... (paths from the top of the source tree), narrowed
// further by --gtest_filter. --vx_gui starts a QApplication (offscreen), else a QCoreApplication.
#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// GoogleTest's wildcards: '*' any run of characters, '?' any one.
bool matchesPattern(const char* pattern, const char* name)
{
    if (*pattern == '\0')
        return *name == '\0';
    if (*pattern == '*')
        return matchesPattern(pattern + 1, name) || (*name != '\0' && matchesPattern(pattern, name + 1));
    if (*name == '\0')
        return false;
    return (*pattern == '?' || *pattern == *name) && matchesPattern(pattern + 1, name + 1);
}

// The compiler names the file as it was given, absolute or relative to the build folder.
bool isOneOf(const std::vector<std::string>& files, const std::string& file)
{
    for (const std::string& wanted : files)
        if (file == wanted || (file.size() > wanted.size() && file[file.size() - wanted.size() - 1] == '/'
                                  && file.compare(file.size() - wanted.size(), wanted.size(), wanted) == 0))
            return true;
    return false;
}

bool matchesAny(const std::vector<std::string>& patterns, const std::string& name)
{
    for (const std::string& pattern : patterns)
        if (matchesPattern(pattern.c_str(), name.c_str()))
            return true;
    return false;
}

// "positive:patterns-negative:patterns", as --gtest_filter reads it.
bool matchesFilter(const std::string& filter, const std::string& name)
{
    const size_t dash = filter.find('-');
    const std::string positive = filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? std::string() : filter.substr(dash + 1);
    const bool included = positive.empty() || matchesAny(split(positive, ':'), name);
    return included && !matchesAny(split(negative, ':'), name);
}

} // namespace

int main(int argc, char** argv)
{
    bool gui = false;
    std::string files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--vx_gui") == 0)
            gui = true;
        else if (std::strncmp(argv[i], "--vx_test_files=", 16) == 0)
            files = argv[i] + 16;
    }
    std::unique_ptr<QCoreApplication> app;
    if (gui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (files.empty())
        return RUN_ALL_TESTS();

    const std::vector<std::string> wanted = split(files, ':');
    const std::string filter = GTEST_FLAG_GET(filter);
    std::string selected;
    int inFiles = 0;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(t);
            if (!isOneOf(wanted, info.file()))
                continue;
            ++inFiles;
            const std::string name = std::string(info.test_suite_name()) + "." + info.name();
            if (matchesFilter(filter, name))
                selected += (selected.empty() ? "" : ":") + name;
        }
    }
    // A misspelt file would otherwise pass by running nothing.
    if (inFiles == 0) {
        std::fprintf(stderr, "sanitizer tests: no test case is defined in %s\n", files.c_str());
        return 2;
    }
    GTEST_FLAG_SET(filter, selected.empty() ? std::string("-*") : selected);
    return RUN_ALL_TESTS();
}
