// Reading and writing "camdb.dat": one camera per line, every field followed by a tab.
#include "common/safe_file.h"
#include "common/c_number.h"
#include "engine/imaging/metadata/camera_database.h"
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>

namespace cbl {

namespace {
constexpr std::size_t kMaxLineBytes = 1023; // without its line feed
constexpr int kMinFields = 8;

QString toQString(const std::wstring& path)
{
    return QString::fromStdWString(path);
}

// One line split at its tabs; text after the last tab is not a field.
bool parseLine(const std::string& line, _digicam& out)
{
    _digicam c;
    bool haveMode = false;
    int fields = 0;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos;
         start = tab + 1, tab = line.find('\t', start)) {
        const char* b = line.data() + start;
        const char* e = line.data() + tab;
        switch (++fields) {
        case 1: c.make.assign(b, e); break;
        case 2: c.model.assign(b, e); break;
        case 3: c.exifMake.assign(b, e); break;
        case 4: c.exifModel.assign(b, e); break;
        case 5: c.minFocal = parseLeadingDouble(b, e); break;
        case 6: c.maxFocal = parseLeadingDouble(b, e); break;
        case 7: c.minFocal35 = parseLeadingDouble(b, e); break;
        case 8: c.maxFocal35 = parseLeadingDouble(b, e); break;
        case 9:
            c.cropFactor = parseLeadingDouble(b, e);
            if (c.cropFactor == 0.0)
                c.cropFactor = 1.0;
            break;
        case 10:
            c.inputMode = parseLeadingInt(b, e);
            haveMode = true;
            break;
        default: break;
        }
    }
    if (fields < kMinFields)
        return false;
    if (!haveMode)
        c.inputMode = 0; // a short line has no mode: take the focal ranges
    if (c.inputMode == 0 && (c.minFocal == 0.0 || c.minFocal35 == 0.0))
        return false;
    // An empty EXIF model is kept: the editor lets it be saved, and it never matches an image.
    if (c.make.empty() || c.exifMake.empty())
        return false;
    out = std::move(c);
    return true;
}

// Fields cannot hold the separators; a name from EXIF or the editor must not split a line.
// Lookups cannot find a camera without an EXIF model, so such a line is known when a camera
// with the same four names is.
bool known(const CamDB& db, const _digicam& c)
{
    if (!c.exifModel.empty())
        return db.getDigicam(c.exifMake, c.exifModel) >= 0;
    return std::any_of(db.cameras.begin(), db.cameras.end(), [&](const _digicam& o) {
        return o.exifModel.empty() && o.make == c.make && o.model == c.model && o.exifMake == c.exifMake;
    });
}

std::string fieldText(const std::string& s)
{
    std::string t = s;
    std::replace_if(t.begin(), t.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
                    ' ');
    return t;
}

std::string lineOf(const _digicam& c)
{
    std::string line;
    for (const std::string* s : {&c.make, &c.model, &c.exifMake, &c.exifModel}) {
        line += fieldText(*s);
        line += '\t';
    }
    for (double v : {c.minFocal, c.maxFocal, c.minFocal35, c.maxFocal35, c.cropFactor}) {
        line += formatFixed(v, 2);
        line += '\t';
    }
    line += std::to_string(c.inputMode);
    line += "\t\t\n";
    return line;
}
} // namespace

void CamDB::readDB(const std::wstring& path)
{
    QFile file(toQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return;

    std::string line;
    bool overlong = false;
    char chunk[4096];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof(chunk));
        if (n < 0)
            return; // a read error leaves the list as far as it got, unsorted
        if (n == 0)
            break; // a last line without a line feed is not taken
        for (qint64 i = 0; i < n; ++i) {
            const char ch = chunk[i];
            if (ch != '\n') {
                if (line.size() < kMaxLineBytes)
                    line += ch;
                else
                    overlong = true;
                continue;
            }
            _digicam c;
            if (!overlong && parseLine(line, c) && !known(*this, c))
                cameras.push_back(std::move(c));
            line.clear();
            overlong = false;
        }
    }
    std::sort(cameras.begin(), cameras.end());
    lastMatchValid = false;
}

bool CamDB::saveDB(const std::wstring& path)
{
    lastMatchValid = false;
    // The temporary keeps its fixed name "<path>2".
    SafeFile file;
    FILE* out = file.openAs(encodePath(path.c_str()), encodePath((path + L"2").c_str()));
    if (!out)
        return false;
    for (const _digicam& c : cameras) {
        const std::string line = lineOf(c);
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size())
            return false;
    }
    return file.commit(true);
}

} // namespace cbl
