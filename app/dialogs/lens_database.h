#pragma once
// A named lens of the lens database and the file "lensdb.dat" that keeps them: one line per
// lens, the quoted name and thirteen tab-separated numbers, always with "C" number rules and
// UTF-8 whatever the locale.
#include <QString>

#include <string>
#include <vector>

struct lensDBEntry {
    std::wstring name;
    double focalLength = 35.0;
    int lensType = 0; // 0 rectilinear, 1 full-frame fisheye, 2 circular fisheye
    int spare1 = 0;
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    double xShift = 0.0, yShift = 0.0;
    int spare2 = 0;
    double v1 = 0.0, v2 = 0.0, v3 = 0.0;
};

// Orders entries by their names mapped to lower case.
struct _lensDB_cmp {
    bool operator()(const lensDBEntry& x, const lensDBEntry& y) const;
};

namespace cbl::lensdb {

// The entries of the file's text; lines that are not a lens are skipped.
std::vector<lensDBEntry> parse(const QString& text);
// The file's text for the entries.
QString format(const std::vector<lensDBEntry>& entries);
// The entries of the file; none when it cannot be read.
std::vector<lensDBEntry> read(const QString& path);
// Replaces the file as a whole; false, with the old file left, when it cannot be written.
bool write(const QString& path, const std::vector<lensDBEntry>& entries);
// The name as it can be stored: tabs, carriage returns and line feeds become blanks.
std::wstring storableName(const std::wstring& name);

} // namespace cbl::lensdb
