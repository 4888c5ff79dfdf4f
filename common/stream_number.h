#pragma once
// Reads numbers from wide text the way formatted stream input does (leading white space
// skipped, the number ends at the first character that cannot continue it), with a given
// decimal separator and optional digit grouping, without touching any process locale.
#include <cstddef>
#include <string>

class QLocale;

namespace cbl {

struct NumberFormat {
    wchar_t decimalPoint = L'.';
    wchar_t groupSeparator = 0; // 0: no grouping accepted
};

// "C" rules.
NumberFormat classicNumberFormat();
// The separators QLocale uses when it writes numbers.
NumberFormat numberFormatOf(const QLocale& locale);

// Reads one number starting at pos; on success stores it and moves pos past it.
// Fails like a stream would: no digits, a bad digit grouping, an exponent without
// digits, or a value out of range.
bool readStreamNumber(const std::wstring& text, std::size_t& pos, const NumberFormat& format,
                      double& out);

} // namespace cbl
