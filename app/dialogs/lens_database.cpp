/*
 * Converts between lens entries and the tab-separated text of the database file, and loads or
 * stores that text as UTF-8. parse and format must agree on the order of the fields, which differs
 * from the order of the members in lensDBEntry. Names go through format unchanged, so callers have
 * to pass them through storableName first.
 */
#include "app/dialogs/lens_database.h"

#include "common/c_number.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cwctype>

// Names that differ only in case are equivalent here, neither before the other. Characters compare
// by code value after lowering, so "canon" comes before "Zeiss", and a name that is a prefix of
// another comes first.
bool _lensDB_cmp::operator()(const lensDBEntry& x, const lensDBEntry& y) const
{
    return std::lexicographical_compare(x.name.begin(), x.name.end(), y.name.begin(), y.name.end(),
                                        [](wchar_t p, wchar_t q) {
                                            return uint32_t(std::towlower(wint_t(p))) < uint32_t(std::towlower(wint_t(q)));
                                        });
}

namespace cbl::lensdb {

namespace {

double number(const QString& field)
{
    // The bytes need a named variable, since both pointers refer into it during the call.
    const QByteArray bytes = field.toUtf8();
    return parseLeadingDouble(bytes.constData(), bytes.constData() + bytes.size());
}

int integer(const QString& field)
{
    const QByteArray bytes = field.toUtf8();
    return parseLeadingInt(bytes.constData(), bytes.constData() + bytes.size());
}

} // namespace

std::vector<lensDBEntry> parse(const QString& text)
{
    std::vector<lensDBEntry> entries;
    static const QRegularExpression lineEnd(QStringLiteral("\n|\r\n|\r"));
    for (const QString& line : text.split(lineEnd, Qt::SkipEmptyParts)) {
        // Empty fields are kept, otherwise a missing number would shift the following ones to the
        // left.
        const QStringList f = line.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        if (f.size() != 14)
            continue;
        QString name = f[0];
        // Removes the enclosing quotes and also those inside the name.
        name.remove(QLatin1Char('"'));
        if (name.isEmpty())
            continue;
        lensDBEntry e;
        e.name = name.toStdWString();
        e.lensType = integer(f[1]);
        e.focalLength = number(f[2]);
        e.spare1 = integer(f[3]);
        e.a = number(f[4]);
        // From here the order is a to d, spare2, v1 to v3 and then the shifts, just as format
        // writes them.
        e.b = number(f[5]);
        e.c = number(f[6]);
        e.d = number(f[7]);
        e.spare2 = integer(f[8]);
        e.v1 = number(f[9]);
        e.v2 = number(f[10]);
        e.v3 = number(f[11]);
        e.xShift = number(f[12]);
        e.yShift = number(f[13]);
        entries.push_back(std::move(e));
    }
    return entries;
}

QString format(const std::vector<lensDBEntry>& entries)
{
    std::string text;
    const auto fixed = [&text](double v) {
        text += '\t';
        text += formatFixed(v, 12);
    };
    const auto whole = [&text](int v) {
        text += '\t';
        text += std::to_string(v);
    };
    for (const lensDBEntry& e : entries) {
        text += '"';
        // toStdString gives UTF-8, which fromStdString decodes again at the end.
        text += QString::fromStdWString(e.name).toStdString();
        text += '"';
        whole(e.lensType);
        fixed(e.focalLength);
        whole(e.spare1);
        for (double v : {e.a, e.b, e.c, e.d})
            fixed(v);
        whole(e.spare2);
        for (double v : {e.v1, e.v2, e.v3, e.xShift, e.yShift})
            fixed(v);
        text += '\n';
    }
    return QString::fromStdString(text);
}

std::vector<lensDBEntry> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(QString::fromUtf8(file.readAll()));
}

// QSaveFile collects the data in a temporary file and puts it in place of the old one only on
// commit, so each earlier return leaves the old file as it was.
bool write(const QString& path, const std::vector<lensDBEntry>& entries)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = format(entries).toUtf8();
    // A short write counts as a failure, because committing it would replace the database with a
    // truncated one.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::wstring storableName(const std::wstring& name)
{
    std::wstring out = name;
    std::replace_if(out.begin(), out.end(), [](wchar_t c) { return c == L'\t' || c == L'\r' || c == L'\n'; }, L' ');
    return out;
}

} // namespace cbl::lensdb
