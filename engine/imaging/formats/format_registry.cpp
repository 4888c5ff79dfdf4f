/*
 * Loads plug-in files, registers the formats found in them under integer ids and answers questions
 * about a format by its id. AddFormat fills the formats map. A query then typically builds a fresh
 * record with defaultRecord, sends it through call with a selector, and reads either the returned
 * 64-bit answer or fields the plug-in set in the record. Lookups go through format(), which hides
 * ids at or above formatCount, so that count must cover the registered ids before
 * lookupRememberedIds or a query can find them.
 */
#include "engine/imaging/formats/image_formats.h"
#include "common/memory_shortage.h"

#include "engine/imaging/formats/format_host_services.h"

#include <QLibrary>
#include <cctype>
#include <cstring>

using namespace cbl;

ImageFormats* Formats = nullptr;
std::string ImageFormats::programName;

namespace {

// The names the program relies on; the first 50 bytes are significant.
constexpr size_t kNameBytes = 50;

bool sameName(const std::string& a, const char* b)
{
    // The terminator takes part in the comparison, so "JPEG Image" does not match "JPEG Image
    // 2000"; only differences after byte 50 are ignored.
    return std::strncmp(a.c_str(), b, kNameBytes) == 0;
}

} // namespace

ImageFormats::ImageFormats() = default;
ImageFormats::~ImageFormats() = default;

viewerIOStruct* ImageFormats::format(int id) const
{
    if (id < 0 || id >= formatCount)
        return nullptr;
    const auto it = formats.find(id);
    // An entry without a function pointer counts as absent, so callers may call through a non-null
    // result without a further check.
    return it == formats.end() || !it->second->entry ? nullptr : it->second.get();
}

uint64_t ImageFormats::call(int id, int selector, _FormatRecord* record) const
{
    const viewerIOStruct* f = format(id);
    // Stays 0 for an unknown id or when the plug-in writes no answer; callers read that as "no" or
    // as a null text.
    uint64_t answer = 0;
    if (f)
        f->entry(selector, record, &answer);
    return answer;
}

std::string ImageFormats::textAnswer(int id, int selector, _FormatRecord* record) const
{
    // The plug-in returns the address of its text inside the integer answer. The text is copied at
    // once, so callers do not depend on how long the plug-in keeps its buffer.
    const char* text = reinterpret_cast<const char*>(static_cast<uintptr_t>(call(id, selector, record)));
    return text ? std::string(text) : std::string();
}

void ImageFormats::defaultRecord(_FormatRecord& r) const
{
    // Clearing first makes every field not set below zero, so flags such as canLoad read as "no"
    // unless the plug-in sets them.
    std::memset(&r, 0, sizeof r);
    r.fixed80 = format::kFixed80;
    r.propertiesOnly = 1;
    r.themeProc = ThemeMgr;
    // The record borrows this pointer, and programName below, from the strings themselves;
    // changing either string while a record is in use would leave it dangling.
    r.appDataDir = appDataDir.c_str();
    r.allocProc = AllocProc;
    r.reallocProc = ReallocProc;
    r.freeProc = FreeProc;
    const RawSettings raw = formatHostServices().rawSettings();
    r.rawBrightness = raw.brightness;
    r.rawCameraWB = raw.cameraWB;
    r.rawAutoWB = raw.autoWB;
    r.rawColorProfile = raw.colorProfile;
    r.rawOption = raw.rawOption;
    r.fixed248 = format::kFixed248;
    r.addExifTagProc = AddExifTagProc;
    r.programName = programName.c_str();
    r.dataPixelType = 4;
}

void ImageFormats::addOpenFilter(const std::string& filter)
{
    // The dialog keeps labels only, so each comes back with an empty pattern.
    QString text;
    // SetFilter takes the whole list, so the old labels are written out again before the new
    // filter. Labels A and B plus "C (*.c)|*.c" give "A||B||C (*.c)|*.c".
    const QStringList labels = openDialog->labels();
    for (int i = 0; i < labels.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('|');
        text += labels[i] + QLatin1Char('|');
    }
    text += QLatin1Char('|') + QString::fromUtf8(filter.c_str());
    openDialog->SetFilter(text);
}

int ImageFormats::AddFormat(int firstId, const std::wstring& path)
{
    auto library = std::make_unique<QLibrary>(QString::fromStdWString(path));
    std::string name = format::kFirstEntryName;
    // resolve() loads the library if needed, so a null result means either a failed load or a
    // missing entry point; errorString tells them apart below.
    auto entry = reinterpret_cast<FormatEntry>(library->resolve(name.c_str()));
    if (!entry) {
        // Short of address space the loader cannot map the plug-in: that is no missing format.
        const QString why = library->errorString();
        if (why.contains(QLatin1String("map segment")) || why.contains(QLatin1String("allocate memory")))
            cbl::memoryShortage::note();
        return 0;
    }
    int count = 0;
    // One file can hold several formats. After the first, the entry names carry the suffixes 2, 3
    // and so on, and the first name that does not resolve ends the loop, so a gap in the numbering
    // hides later entries.
    for (int id = firstId; entry; ++id) {
        auto f = std::make_unique<viewerIOStruct>();
        f->entry = entry;

        _FormatRecord reg;
        defaultRecord(reg);
        reg.xResolution = reg.yResolution = format::k72Dpi;
        reg.progressProc = displayProgress;
        reg.newImageProc = NewImageProc;
        reg.newLayerProc = NewLayerProc;
        reg.nextLayerProc = NextLayerProc;
        reg.cmsLineProc = CmsBGRALineProc;

        uint64_t answer = 0;
        entry(format::kInit, &reg, &answer);
        // Cleared before each call so that an answer left from the previous selector is not taken
        // for a filter pointer.
        answer = 0;
        entry(format::kFilter, nullptr, &answer);
        const char* filter = reinterpret_cast<const char*>(static_cast<uintptr_t>(answer));
        f->filter = filter ? filter : "";
        answer = 0;
        entry(format::kCapabilities, &reg, &answer);
        // canLoad and canSave are read from the same record that went through kInit and
        // kCapabilities.
        if (reg.canLoad) {
            if (openDialog)
                addOpenFilter(f->filter);
            // Advances for loaders only, in step with the filters appended to the open dialog.
            f->openIndex = nextOpenIndex++;
        }
        f->saveIndex = reg.canSave ? nextSaveIndex++ : -1;
        formats[id] = std::move(f);

        ++count;
        name = std::string(format::kFirstEntryName) + std::to_string(count + 1);
        entry = reinterpret_cast<FormatEntry>(library->resolve(name.c_str()));
    }
    libraries_.push_back(std::move(library)); // never unloaded: the entries stay in use
    return count;
}

bool ImageFormats::lookupRememberedIds(std::string* missing)
{
    struct Wanted {
        const char* name;
        int* id;
        bool required;
    };
    const Wanted wanted[] = {
        {"Tagged Image File Format (TIFF)", &tiffId, true},
        {"BigTIFF", &bigTiffId, true},
        {"Portable Network Graphics (PNG)", &pngId, true},
        {"Adobe Photoshop", &psdId, true},
        {"JPEG Image", &jpegId, true},
        {"RAW Camera File", &rawId, true},
        {"Photoshop Large Document", &psbId, false},
    };
    // Resetting first lets the method run again after the set of formats changed; -1 also marks
    // "not found yet" in the loop below.
    for (const Wanted& w : wanted)
        *w.id = -1;
    for (int id = 0; id < formatCount; ++id) {
        if (!format(id))
            continue;
        const std::string name = getFileFormatName(id);
        for (const Wanted& w : wanted) {
            // Ids are visited in ascending order and a stored id is not overwritten, so the lowest
            // id wins when two formats share a name.
            if (*w.id == -1 && sameName(name, w.name))
                *w.id = id;
        }
    }
    // Reports the first gap in table order. Ids that were found stay stored even when the result
    // is false.
    for (const Wanted& w : wanted) {
        if (w.required && *w.id == -1) {
            if (missing)
                *missing = w.name;
            return false;
        }
    }
    return true;
}

std::string ImageFormats::getFileFormatName(int id)
{
    if (!format(id))
        return std::string();
    _FormatRecord r;
    defaultRecord(r);
    return textAnswer(id, format::kName, &r);
}

std::string ImageFormats::getFilter(int id)
{
    if (!format(id))
        return std::string();
    _FormatRecord r;
    defaultRecord(r);
    return textAnswer(id, format::kFilter, &r);
}

bool ImageFormats::isLoader(int id)
{
    if (!format(id))
        return false;
    _FormatRecord r;
    defaultRecord(r);
    call(id, format::kCapabilities, &r);
    return r.canLoad != 0;
}

bool ImageFormats::threadSafeLoader(int id, int projectVersion)
{
    if (!format(id))
        return false;
    _FormatRecord r;
    defaultRecord(r);
    // Set before the call so that the plug-in can take the project version into account in its
    // threadSafe answer.
    r.projectVersion = projectVersion;
    call(id, format::kCapabilities, &r);
    return r.threadSafe != 0;
}

bool ImageFormats::isRaw(int id)
{
    return format(id) && call(id, format::kIsRaw, nullptr) != 0;
}

bool ImageFormats::ShowOptions(int id, QWidget* parent)
{
    if (!format(id))
        return false;
    _FormatRecord r;
    defaultRecord(r);
    r.parentWidget = parent;
    return call(id, format::kShowOptions, &r) != 0;
}

int ImageFormats::formatForExtension(const std::string& extension)
{
    // An empty extension would equal the empty substring after any dot and so match the first
    // loader with a pattern.
    if (extension.empty())
        return -1;
    for (int id = 0; id < formatCount; ++id) {
        if (!isLoader(id))
            continue;
        const std::string filter = getFilter(id);
        const size_t bar = filter.find('|');
        if (bar == std::string::npos)
            continue;
        // Starts at the bar to skip the patterns repeated in the label. For "jpeg" and
        // "*.JPG;*.jpeg" the first dot yields "jpg;", which fails, and the second yields "jpeg".
        // Only the filter side is lowered, hence the lower-case precondition.
        for (size_t dot = filter.find('.', bar); dot != std::string::npos; dot = filter.find('.', dot + 1)) {
            std::string item = filter.substr(dot + 1, extension.size());
            for (char& c : item)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (item == extension)
                return id;
        }
    }
    return -1;
}
