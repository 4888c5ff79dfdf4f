/*
 * Checks a case-blind comparison, conversions between narrow and wide strings, and printf-style
 * formatting in the user's locale. The formatting tests steer the locale through the LC_ALL
 * environment variable and put it back afterwards. The process locale itself must stay as it was,
 * and a second thread formatting at the same time must not notice anything. The test that needs a
 * decimal comma skips itself where no such locale is installed.
 */
#include "common/string_utils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <locale.h>
#include <optional>
#include <string>
#include <thread>

namespace {

// Equal ignoring case gives 0; otherwise the difference of the stored characters of the
// first pair that differs ignoring case.
TEST(StringHelpers, StricmpReturnsTheStoredDifference)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Worked values: "abd" against "ABC" first differs at the third pair, 100 - 67 = 33; "ab"
    // against "ABC" sets the closing zero against 'C', giving -67; the byte E9 counts as signed,
    // so the last case gives -23 - 97 = -120.
    const Case cases[] = {
        {"abc", "ABC", 0},
        {"", "", 0},
        {"abd", "ABC", 'd' - 'C'},
        {"abc", "ABD", 'c' - 'D'},
        {"ab", "ABC", -'C'},
        {"ABC", "ab", 'C'},
        {"a_", "A^", '_' - '^'},
        {"a", "B", 'a' - 'B'}, // stored, not upper-cased: positive although A sorts before B
        {"\xe9", "a", static_cast<signed char>('\xe9') - 'a'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stricmp(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(StringHelpers, Latin1Conversions)
{
    // The explicit length keeps the zero inside; built from the literal alone, the string would
    // end before it.
    const std::string bytes("A\xe9\xff\0z", 5);
    const std::wstring wide = StringToWStringAscii(bytes);
    EXPECT_EQ(wide, std::wstring(L"A\u00e9\u00ff\0z", 5));
    EXPECT_EQ(WStringToStringAscii(wide), bytes);
    // The euro sign is U+20AC, beyond the single-byte range that ends at FF, so it becomes a
    // question mark.
    EXPECT_EQ(WStringToStringAscii(L"1\u20ac"), "1?");
}

TEST(StringHelpers, Utf8Conversions)
{
    // Outside the Basic Multilingual Plane: surrogate pairs inside Qt, one code point here.
    const std::wstring wide = L"Gr\u00fc\u00dfe \U0001F600 \U0001D11E";
    const std::string utf8 = WStringToUtf8(wide);
    // The literal is split because "e" is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(utf8, "Gr\xc3\xbc\xc3\x9f" "e \xf0\x9f\x98\x80 \xf0\x9d\x84\x9e");
    EXPECT_EQ(Utf8ToWString(utf8), wide);
    // Both stop at the first zero.
    EXPECT_EQ(WStringToUtf8(std::wstring(L"ab\0cd", 5)), "ab");
    EXPECT_EQ(Utf8ToWString(std::string("ab\0cd", 5)), L"ab");
    EXPECT_EQ(Utf8ToWString(""), L"");
    // What is no code point becomes the replacement character: the text stays valid UTF-8.
    const std::wstring invalid{L'a', static_cast<wchar_t>(0x110000), static_cast<wchar_t>(0xD800), L'b'};
    // 0x110000 is one past the highest code point and 0xD800 is a lone surrogate; each gives the
    // three bytes EF BF BD.
    EXPECT_EQ(WStringToUtf8(invalid), "a\xef\xbf\xbd\xef\xbf\xbd" "b");
}

// Makes the environment name a comma-decimal locale for the duration of a test.
class CommaLocaleEnvironment {
public:
    CommaLocaleEnvironment()
    {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
            // newlocale returns null for a locale that is not installed. The probe is freed at
            // once, since it only answers whether the name can be used.
            if (locale_t probe = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr))) {
                freelocale(probe);
                installed_ = name;
                break;
            }
        }
        // Kept as a copy, because setenv may invalidate what getenv returned. An empty optional
        // records that the variable was not set, so the destructor removes it instead of leaving
        // an empty value.
        if (const char* old = std::getenv("LC_ALL"))
            previous_ = std::string(old);
        if (installed_)
            setenv("LC_ALL", installed_, 1);
    }
    ~CommaLocaleEnvironment()
    {
        if (previous_)
            setenv("LC_ALL", previous_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    const char* installed() const { return installed_; }

private:
    const char* installed_ = nullptr;
    std::optional<std::string> previous_;
};

TEST(StringHelpers, LocaleSprintfIsBoundedAndLeavesProcessLocale)
{
    // A null argument only queries. The answer is copied because a later setlocale call may
    // overwrite it.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    char buffer[8];
    std::memset(buffer, 'X', sizeof buffer);
    // Size 5 leaves room for "abcd" and the closing zero. The return value is the full length, 8,
    // as with snprintf, and buffer[5] is the first byte beyond the given size.
    const int wanted = cbl::locale_sprintf(buffer, 5, "%s", "abcdefgh");
    EXPECT_EQ(wanted, 8);
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(buffer[5], 'X') << "wrote past the given size";

    wchar_t wide[8];
    std::wmemset(wide, L'X', 8);
    cbl::locale_swprintf(wide, 5, L"%ls", L"abcdefgh");
    EXPECT_EQ(std::wstring(wide), L"abcd");
    EXPECT_EQ(wide[5], L'X');

    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(StringHelpers, LocaleSprintfUsesUserLocaleOnThisThreadOnly)
{
    char baseline[16];
    std::snprintf(baseline, sizeof baseline, "%.2f", 1.5);
    if (std::string(baseline) != "1.50") {
        GTEST_SKIP() << "the process locale already uses a decimal comma";
    }
    // Set before the second thread starts and restored after it is joined, because changing the
    // environment while another thread reads it is a data race.
    CommaLocaleEnvironment environment;
    if (!environment.installed()) {
        GTEST_SKIP() << "no comma-decimal locale (de_DE.UTF-8, fr_FR.UTF-8) installed";
    }

    std::atomic<bool> go{false};
    std::atomic<bool> stopOther{false};
    std::atomic<int> otherWrong{0};
    std::atomic<int> otherRuns{0};
    std::thread other([&] {
        while (!go.load()) {
        }
        while (!stopOther.load()) {
            char text[16];
            std::snprintf(text, sizeof text, "%.2f", 1.5);
            if (std::string(text) != "1.50")
                ++otherWrong;
            ++otherRuns;
        }
    });
    go = true;
    int wrong = 0;
    char text[16] = {};
    for (int i = 0; i < 2000; ++i) {
        cbl::locale_sprintf(text, sizeof text, "%.2f", 1.5);
        wrong += std::string(text) != "1,50";
    }
    wchar_t wide[16] = {};
    cbl::locale_swprintf(wide, 16, L"%.2f", 1.5);
    // Until the other thread has formatted at least once, its error count of zero would prove
    // nothing.
    while (otherRuns.load() == 0) {
    }
    stopOther = true;
    other.join();
    EXPECT_EQ(wrong, 0) << "last: " << text;
    EXPECT_EQ(std::wstring(wide), L"1,50");
    EXPECT_EQ(otherWrong.load(), 0);
}

TEST(StringHelpers, LocaleSprintfFallsBackWhenLocaleMissing)
{
    const char* old = std::getenv("LC_ALL");
    const std::optional<std::string> previous = old ? std::optional<std::string>(old) : std::nullopt;
    // No such locale exists, so the call has to format without it, and the text then shows a
    // decimal point.
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    char text[16] = {};
    cbl::locale_sprintf(text, sizeof text, "%.2f", 1.5);
    if (previous)
        setenv("LC_ALL", previous->c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_STREQ(text, "1.50");
}

} // namespace
