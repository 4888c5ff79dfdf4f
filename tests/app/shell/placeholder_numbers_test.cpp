// "%.Nf" shows a number with N decimals in the user's locale.
#include "common/placeholders.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// Each row sets the default locale, fills a translated text and compares the whole result, so
// separators and literal percent signs are checked together. With the German locale 12.5 under
// "%.2f%%" becomes "12,50%". The source text takes over when the translation asks for a different
// number of decimals.
TEST(PlaceholderNumbers, FixedDecimalsFollowTheLocale)
{
    struct Case {
        QLocale locale;
        const char *translated, *source;
        double value;
        const char* expected;
    };
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale fr(QLocale::French, QLocale::France);
    const Case cases[] = {
        {QLocale::c(), " Ansicht: %.2f%%", " Ansicht: %.2f%%", 50.0, " Ansicht: 50.00%"},
        {de, " Ansicht: %.2f%%", " Ansicht: %.2f%%", 12.5, " Ansicht: 12,50%"},
        {fr, " Vue : %.2f %%", " Ansicht: %.2f%%", 34.5, " Vue : 34,50 %"},
        {QLocale::c(), "%.0f", "%.0f", 2.4, "2"},
        {QLocale::c(), "%.1f x", "%.2f y", 0.25, "0.25 y"}, // other decimals: the source
        {QLocale::c(), "%.f %.", "%.f %.", 1.0, "%.f %."},  // no digits: not a conversion
    };
    // A default-constructed QLocale copies the current default, so it has to be made before the
    // loop changes it.
    const QLocale saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        QLocale::setDefault(c.locale);
        EXPECT_EQ(cbl::fillPlaceholders(QString::fromUtf8(c.translated), QString::fromUtf8(c.source), c.value),
                  QString::fromUtf8(c.expected));
    }
    QLocale::setDefault(saved);
}

TEST(PlaceholderNumbers, MixedWithTextsAndWholeNumbers)
{
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    // Arguments are taken in placeholder order: the wide text, then 0.74 cut to one decimal as
    // 0.7, then the integer.
    EXPECT_EQ(cbl::fillPlaceholders(QStringLiteral("%ls: %.1f of %d"), QStringLiteral("%ls: %.1f of %d"), L"a", 0.74,
                                    3),
              QStringLiteral("a: 0.7 of 3"));
    // An int is accepted where the text asks for decimals, so 7 is shown as 7.00.
    EXPECT_EQ(cbl::fillPlaceholders(QStringLiteral("%.2f"), QStringLiteral("%.2f"), 7), QStringLiteral("7.00"));
    QLocale::setDefault(saved);
}

} // namespace
