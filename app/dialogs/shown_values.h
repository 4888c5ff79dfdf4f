#pragma once
// Coefficients shown side by side in the user's number format. Where the decimal separator is
// a comma, "0,0123, 0,0000" would read as more values than there are: they stand apart by "; ".
#include <QLocale>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace cbl::dialogs {

inline QString shownValues(std::initializer_list<double> values, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList printed;
    for (double v : values)
        printed << locale.toString(v, 'f', decimals);
    return printed.join(locale.decimalPoint() == QLatin1Char(',') ? QStringLiteral("; ") : QStringLiteral(", "));
}

} // namespace cbl::dialogs
