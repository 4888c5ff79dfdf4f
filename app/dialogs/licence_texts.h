#pragma once
// The libraries the program uses, in the order the licences page lists them, with the text
// each one unfolds to.
#include <QString>

namespace cbl::licences {

constexpr int kEntries = 10;
constexpr int kNone = 10; // no entry unfolded

struct Entry {
    const char* key;    // the link's target
    const char* label;  // the row's text
    const char* anchor; // the empty anchor below the row
};

const Entry& entry(int index);
// The unfolded text, lines separated by "\n"; the Qt entry names the running Qt.
QString text(int index);

} // namespace cbl::licences
