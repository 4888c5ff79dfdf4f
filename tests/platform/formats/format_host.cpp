#include "format_host.h"

#include "common/pixel_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace vxtest {

namespace {

const char kProduct[] = "Vexora 3.6.7 Zel";
const char kProgramName[] = "Vexora 3 Zel";
thread_local int gProgress = 0;

unsigned char* palloc(int n) { return n > 0 ? new unsigned char[size_t(n)] : nullptr; }
unsigned char* prealloc(unsigned char* p, int n) { delete[] p; return palloc(n); }
void pfree(unsigned char* p) { delete[] p; }
void countProgress(int, int) { ++gProgress; }
void theme(void*) {}
int newImage() { return 1; }
void noLayer(cbl::_FormatLayerRecord* l) { l->reserved40 = nullptr; l->layerGetLine = nullptr; }

int addTag(void* e, int tag, const char* name, const char* value, const uint32_t* raw)
{
    if (!e)
        return 0;
    auto* exif = static_cast<FakeExif*>(e);
    for (auto& t : exif->tags)
        if (t.tag == tag) {
            t.value = value;
            std::memcpy(t.raw, raw, sizeof t.raw);
            return 1;
        }
    FakeExif::Tag t{tag, name, value, {}};
    std::memcpy(t.raw, raw, sizeof t.raw);
    exif->tags.push_back(t);
    return 1;
}

int getTag(void* e, int tag, char* buf, int len, uint32_t* raw)
{
    if (!e || !buf || len <= 0)
        return 0;
    if (tag == 305) {
        if (int(sizeof kProduct) > len)
            return 0;
        std::memcpy(buf, kProduct, sizeof kProduct);
        return 1;
    }
    const FakeExif::Tag* t = static_cast<FakeExif*>(e)->find(tag);
    if (!t || int(t->value.size()) >= len)
        return 0;
    std::memcpy(buf, t->value.c_str(), t->value.size() + 1);
    std::memcpy(raw, t->raw, sizeof t->raw);
    return 1;
}

int numTags(void* e) { return e ? int(static_cast<FakeExif*>(e)->tags.size()) : 0; }

void* imageLine(void* ctx, int y)
{
    auto* img = static_cast<TestImage*>(ctx);
    ++img->linesTaken;
    return y >= 0 && y < img->height ? img->line(y) : nullptr;
}

const std::wstring& appData()
{
    static const std::wstring dir = [] {
        const std::string d = tempDir();
        return std::wstring(d.begin(), d.end());
    }();
    return dir;
}

} // namespace

FakeExif::~FakeExif() { delete[] block; }

const FakeExif::Tag* FakeExif::find(int tag) const
{
    for (const auto& t : tags)
        if (t.tag == tag)
            return &t;
    return nullptr;
}

void FakeExif::add(int tag, const std::string& value, std::vector<uint32_t> raw)
{
    raw.resize(6, 0);
    addTag(this, tag, "", value.c_str(), raw.data());
}

Profile::~Profile() { delete[] data; }

TestImage::TestImage(int w, int h, int32_t t) : width(w), height(h), type(t)
{
    pixels.assign(rowBytes() * size_t(h), 0);
}

size_t TestImage::rowBytes() const
{
    return size_t(width) * size_t(cbl::getBpp(static_cast<cbl::tPixelType>(type)));
}

cbl::_FormatRecord defaultRecord()
{
    cbl::_FormatRecord r{};
    r.fixed80 = cbl::format::kFixed80;
    r.propertiesOnly = 1;
    r.themeProc = theme;
    r.appDataDir = appData().c_str();
    r.allocProc = palloc;
    r.reallocProc = prealloc;
    r.freeProc = pfree;
    r.rawBrightness = 1.0;
    r.rawCameraWB = r.rawAutoWB = r.rawColorProfile = r.rawOption = 1;
    r.fixed248 = cbl::format::kFixed248;
    r.addExifTagProc = addTag;
    r.programName = kProgramName;
    r.dataPixelType = 4;
    return r;
}

int call(const RegisteredFormat& f, int selector, cbl::_FormatRecord* rec)
{
    int64_t io = 0;
    f.entry(selector, rec, &io);
    return int32_t(io & 0xffffffff);
}

std::vector<RegisteredFormat> addFormat(const std::string& path)
{
    std::vector<RegisteredFormat> out;
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); // stays loaded, as in the program
    if (!lib)
        return out;
    std::string name = cbl::format::kFirstEntryName;
    for (int n = 2;; ++n) {
        auto entry = reinterpret_cast<cbl::FormatEntry>(dlsym(lib, name.c_str()));
        if (!entry)
            break;
        RegisteredFormat f;
        f.entry = entry;
        cbl::_FormatRecord reg = defaultRecord();
        reg.xResolution = reg.yResolution = cbl::format::k72Dpi;
        reg.newImageProc = newImage;
        reg.newLayerProc = reg.nextLayerProc = noLayer;
        entry(cbl::format::kInit, &reg, nullptr);
        const char* text = nullptr;
        entry(cbl::format::kFilter, nullptr, &text);
        f.filter = text ? text : "";
        entry(cbl::format::kCapabilities, &reg, nullptr);
        f.canLoad = reg.canLoad;
        f.canSave = reg.canSave;
        f.threadSafe = reg.threadSafe;
        text = nullptr;
        entry(cbl::format::kName, nullptr, &text);
        f.name = text ? text : "";
        out.push_back(f);
        name = std::string(cbl::format::kFirstEntryName) + std::to_string(n);
    }
    return out;
}

const std::vector<RegisteredFormat>& allFormats()
{
    static const std::vector<RegisteredFormat> all = [] {
        std::vector<RegisteredFormat> v = addFormat(std::string(VX_BIN_DIR) + "/io/stdformats.fmx");
        std::vector<RegisteredFormat> raw = addFormat(std::string(VX_BIN_DIR) + "/io/rawformats.fmx");
        v.insert(v.end(), raw.begin(), raw.end());
        return v;
    }();
    return all;
}

const RegisteredFormat& formatNamed(const std::string& name)
{
    for (const auto& f : allFormats())
        if (f.name == name)
            return f;
    static RegisteredFormat none;
    ADD_FAILURE() << "no format " << name;
    return none;
}

int matchExtension(const std::string& ext)
{
    const auto& all = allFormats();
    for (size_t id = 0; id < all.size(); ++id) {
        if (!all[id].canLoad)
            continue;
        const std::string& filter = all[id].filter;
        const size_t bar = filter.find('|');
        for (size_t p = filter.find('.', bar); bar != std::string::npos && p != std::string::npos; p = filter.find('.', p + 1)) {
            std::string part = filter.substr(p + 1, ext.size());
            std::transform(part.begin(), part.end(), part.begin(), ::tolower);
            if (part == ext)
                return int(id);
        }
    }
    return -1;
}

LoadResult load(const RegisteredFormat& f, const std::string& path, TestImage* dest, bool propertiesOnly,
                Profile* profile, FakeExif* exif)
{
    LoadResult r;
    const std::wstring wpath(path.begin(), path.end());
    r.rec = defaultRecord();
    r.rec.path = wpath.c_str();
    r.rec.progressProc = countProgress;
    r.rec.propertiesOnly = propertiesOnly;
    r.rec.writeLineProc = imageLine;
    if (dest) {
        r.rec.writeLineContext = dest;
        r.rec.pixelType = dest->type;
        r.rec.width = r.rec.bufferWidth = dest->width;
        r.rec.height = r.rec.bufferHeight = dest->height;
    }
    if (profile) {
        r.rec.iccData = &profile->data;
        r.rec.iccLength = &profile->length;
    }
    if (exif) {
        r.rec.exifInfo = exif;
        r.rec.exifBlockRef = &exif->block;
        r.rec.getExifTagProc = getTag;
        r.rec.numExifTagsProc = numTags;
    }
    gProgress = 0;
    r.answer = call(f, cbl::format::kRead, &r.rec);
    r.progressCalls = gProgress;
    r.rec.path = nullptr;
    return r;
}

int save(const RegisteredFormat& f, const std::string& path, TestImage& src, const SaveInput& in)
{
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    rec.filePixelType = rec.pixelType = rec.dataPixelType = src.type;
    rec.width = src.width;
    rec.height = src.height;
    rec.xResolution = rec.yResolution = in.dpiFixed;
    rec.readLineProc = imageLine;
    rec.readLineContext = &src;
    rec.xmpPacket = in.xmp;
    unsigned char* iccBytes = in.icc ? const_cast<unsigned char*>(in.icc->data()) : nullptr;
    int32_t iccLength = in.icc ? int32_t(in.icc->size()) : 0;
    rec.iccLength = &iccLength;
    rec.iccData = iccBytes ? &iccBytes : nullptr;
    if (in.exif) {
        rec.exifInfo = in.exif;
        rec.exifBlockRef = &in.exif->block;
        rec.getExifTagProc = getTag;
        rec.numExifTagsProc = numTags;
    }
    return call(f, cbl::format::kWrite, &rec);
}

std::string readXmp(const RegisteredFormat& f, const std::string& path)
{
    const std::wstring wpath(path.begin(), path.end());
    std::vector<char> buffer(16384, 0);
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    rec.xmpBuffer = buffer.data();
    rec.xmpBufferSize = 16383;
    const int answer = call(f, cbl::format::kReadXmp, &rec);
    return answer == 0 || answer == 3000 ? std::string() : std::string(buffer.data());
}

std::string tempDir()
{
    // Never destroyed, so the exit handler can still read it.
    static const std::string* dir = [] {
        char pattern[] = "/tmp/vx-formats-XXXXXX";
        const char* d = mkdtemp(pattern);
        if (!d)
            return new std::string("/tmp");
        auto* path = new std::string(d);
        std::atexit([] { std::filesystem::remove_all(*dir); });
        return path;
    }();
    return *dir;
}

std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace vxtest
