/*
 * Runs each input through printableName and printableText and compares with a table: control
 * characters turn into question marks one for one, but a line feed survives in printableText.
 */
#include "common/printable_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    QString in;
    QString name_out;
    QString text_out;
};

TEST(PrintableText, ControlCharactersBecomeQuestionMarks)
{
    // An escape sequence loses just its ESC character: the "[2J" after it is ordinary text and
    // stays.
    const Case cases[] = {
        {"plain", QStringLiteral("weir_1.jpg"), QStringLiteral("weir_1.jpg"), QStringLiteral("weir_1.jpg")},
        {"escape and bell", QStringLiteral("a\x1b[2Jb\x07.jpg"), QStringLiteral("a?[2Jb?.jpg"),
         QStringLiteral("a?[2Jb?.jpg")},
        {"line break", QStringLiteral("one\ntwo"), QStringLiteral("one?two"), QStringLiteral("one\ntwo")},
        {"carriage return and tab", QStringLiteral("a\rb\tc"), QStringLiteral("a?b?c"), QStringLiteral("a?b?c")},
        {"delete and C1 CSI", QString::fromUtf16(u"x\u007fy\u009bz"), QStringLiteral("x?y?z"),
         QStringLiteral("x?y?z")},
        {"letters outside ASCII stay", QString::fromUtf16(u"\u00dcber_\u6771.jpg"),
         QString::fromUtf16(u"\u00dcber_\u6771.jpg"), QString::fromUtf16(u"\u00dcber_\u6771.jpg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cbl::printableName(c.in), c.name_out);
        EXPECT_EQ(cbl::printableText(c.in), c.text_out);
        // The wide-string call must agree with the QString one, so the expected name is converted
        // instead of listed again.
        EXPECT_EQ(cbl::printableName(c.in.toStdWString()), c.name_out.toStdWString());
    }
}

} // namespace
