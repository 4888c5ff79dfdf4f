// Placeholders are filled in order, and a translation that would misplace them is not used.
#include "common/placeholders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Placeholders, FillsInOrderAndDistrustsMismatchedTranslations)
{
    struct Case {
        const char* translated;
        const char* source;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Bild %ls laden...", "Lade %ls...", "Bild x.jpg laden..."},
        {"%d %ls", "%ls %d", "x.jpg 7"},         // order swapped: the source
        {"Bild %s", "Lade %ls %d", "Lade x.jpg 7"}, // another conversion: the source
        {"%ls", "%ls %d", "x.jpg 7"},            // fewer placeholders: the source
        {"100%% %ls", "%ls", "100% x.jpg"},      // "%%" is a plain percent sign
        {"", "Lade %ls", "Lade x.jpg"},          // no translation
        {"%ls: %d von %d", "%ls: %d of %d", "x.jpg: 7 von %d"}, // nothing left for the last
        {"%s (%d)", "%s %d", "x.jpg (7)"},       // "%s" takes a text like "%ls"
        {"%s %s", "%s %d", "x.jpg 7"},           // a text where the source has a number: the source
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.translated);
        EXPECT_EQ(cbl::fillPlaceholders(QString::fromUtf8(c.translated), QString::fromUtf8(c.source),
                                        L"x.jpg", 7),
                  QString::fromUtf8(c.expected));
    }
}

TEST(Placeholders, KeepsLongPathsAndTextsWhole)
{
    const std::wstring path = L"/" + std::wstring(5000, L'\u00E4') + L"/\U0001F4F7.jpg";
    const QString filled = cbl::fillPlaceholders(QStringLiteral("Bild %ls laden..."),
                                                 QStringLiteral("Bild %ls laden..."), path);
    EXPECT_EQ(filled, QStringLiteral("Bild ") + QString::fromStdWString(path)
                          + QStringLiteral(" laden..."));
    EXPECT_EQ(cbl::fillPlaceholders(QStringLiteral("%d%%"), QStringLiteral("%d%%"), -2147483647 - 1),
              QStringLiteral("-2147483648%"));
}

} // namespace
