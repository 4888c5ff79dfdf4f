/*
 * Runs the program's format host inside the test process and wraps loading, saving and XMP reading
 * for the tests. The first call of host() registers both plug-in files and puts a pass-through
 * before their entries; load() then goes through host and pass-through to the plug-in, while
 * call() and save() use the plug-in's own entry. The counters and the last load answer are shared
 * by the whole file and reset by load(), so loads must not overlap if their counts are to mean
 * anything.
 */
#include "format_host.h"

#include "common/pixel_types.h"
#include "engine/imaging/formats/format_host_services.h"
#include "engine/imaging/buffers/image_data.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <unistd.h>

namespace vxtest {

namespace {

std::atomic<int> progressCalls{0};
std::atomic<int> linesTaken{0};

class CountingServices : public cbl::FormatHostServices {
public:
    void setProgress(int, int) override { ++progressCalls; }
    cbl::RawSettings rawSettings() const override { return {}; }
};

// The host reads a load's answer as loaded or not; the tests also want 0 and 3000 apart,
// so each entry is reached through a pass-through that keeps the last selector-11 answer.
constexpr int kMaxFormats = 16;
// The plug-ins' own entries, indexed by format id and filled by host(); they are null before that.
cbl::FormatEntry pluginEntries[kMaxFormats];
// Kept per thread, so load() sees the answer only when the host runs the entry on load()'s own
// thread.
thread_local int32_t lastLoadAnswer = 0;

// An entry is a plain function pointer without room for a context, so the format id is built into
// the function as N.
template <int N> void passThrough(int selector, cbl::_FormatRecord* rec, void* io)
{
    pluginEntries[N](selector, rec, io);
    if (selector == cbl::format::kRead)
        lastLoadAnswer = *static_cast<int32_t*>(io);
}

template <int... N> constexpr std::array<cbl::FormatEntry, sizeof...(N)> passThroughs(std::integer_sequence<int, N...>)
{
    return {passThrough<N>...};
}

void routeLoadsThroughPassThroughs(ImageFormats& formats)
{
    static constexpr auto entries = passThroughs(std::make_integer_sequence<int, kMaxFormats>());
    for (auto& [id, format] : formats.formats) {
        if (id < 0 || id >= kMaxFormats)
            continue;
        // The plug-in's entry must be saved before it is replaced. In the other order, or on a
        // second run, the pass-through would find itself in the table and call itself without end.
        pluginEntries[id] = format->entry;
        format->entry = entries[size_t(id)];
    }
}

unsigned char* countingLine(void* image, int y)
{
    ++linesTaken;
    return cbl::panoImgGetLine(image, y);
}

} // namespace

ImageFormats& host()
{
    // Never destroyed: the plug-ins stay loaded until the process ends, as in the program.
    static ImageFormats* formats = [] {
        // Static because the host services are registered by pointer and must outlive this
        // initialiser.
        static CountingServices services;
        cbl::setFormatHostServices(&services);
        auto* f = new ImageFormats;
        ImageFormats::programName = "Vexora 3 Zel";
        const std::string dir = tempDir() + "/";
        f->appDataDir.assign(dir.begin(), dir.end());
        const std::string bin = VX_BIN_DIR;
        const std::wstring io = std::wstring(bin.begin(), bin.end()) + L"/io/";
        const int count = f->AddFormat(0, io + L"stdformats.fmx");
        // Ids run on across the two files: if the first adds 5 formats, they are 0 to 4 and the
        // second file starts at 5.
        f->formatCount = count + f->AddFormat(count, io + L"rawformats.fmx");
        routeLoadsThroughPassThroughs(*f);
        return f;
    }();
    return *formats;
}

const FakeExif::Tag* FakeExif::find(int tag) const
{
    for (const auto& t : tags)
        if (t.tag == tag)
            return &t;
    return nullptr;
}

void FakeExif::add(int tag, const std::string& value, std::vector<uint32_t> raw)
{
    // Pads or cuts to six numbers, enough for three fractions such as a latitude: {28, 10} becomes
    // {28, 10, 0, 0, 0, 0}.
    raw.resize(6, 0);
    addExifTag(tag, "", value.c_str(), raw.data());
}

TestImage::TestImage(int w, int h, int32_t t) : width(w), height(h), type(t)
{
    pixels.assign(rowBytes() * size_t(h), 0);
}

size_t TestImage::rowBytes() const
{
    // Rows follow one another without padding, so 50 pixels of type 4 take 200 bytes.
    return size_t(width) * size_t(cbl::getBpp(static_cast<cbl::tPixelType>(type)));
}

cbl::_FormatRecord defaultRecord()
{
    cbl::_FormatRecord r;
    host().defaultRecord(r);
    return r;
}

int call(const RegisteredFormat& f, int selector, cbl::_FormatRecord* rec)
{
    // Starts at 0, so an entry that writes nothing answers 0. The low 32 bits are taken as signed,
    // which keeps a negative answer negative.
    int64_t io = 0;
    f.entry(selector, rec, &io);
    return int32_t(io & 0xffffffff);
}

const std::vector<RegisteredFormat>& allFormats()
{
    static const std::vector<RegisteredFormat> all = [] {
        // Must come before pluginEntries is read, since host() fills that table.
        ImageFormats& h = host();
        std::vector<RegisteredFormat> v;
        for (int id = 0; id < h.formatCount; ++id) {
            RegisteredFormat f;
            f.id = id;
            f.entry = pluginEntries[id];
            f.name = h.getFileFormatName(id);
            f.filter = h.formats.at(id)->filter;
            f.canLoad = h.isLoader(id);
            f.canSave = h.formats.at(id)->saveIndex != -1;
            f.threadSafe = h.threadSafeLoader(id, 0);
            v.push_back(f);
        }
        return v;
    }();
    return all;
}

const RegisteredFormat& formatNamed(const std::string& name)
{
    for (const auto& f : allFormats())
        if (f.name == name)
            return f;
    // An unknown name fails the test but still yields a reference; its entry is null and must not
    // be called.
    static RegisteredFormat none;
    ADD_FAILURE() << "no format " << name;
    return none;
}

int matchExtension(const std::string& ext)
{
    return host().formatForExtension(ext);
}

LoadResult load(const RegisteredFormat& f, const std::string& path, TestImage* dest, bool propertiesOnly,
                Profile* profile, FakeExif* exif)
{
    LoadResult r;
    // Each byte becomes one wide character, which is right for ASCII paths only.
    const std::wstring wpath(path.begin(), path.end());
    // The host fills an image of its own kind; the test image's rows go in and come back.
    std::unique_ptr<cbl::tbaseImageData> image;
    if (dest) {
        image = std::make_unique<cbl::tbaseImageData>(dest->width, dest->height, static_cast<cbl::tPixelType>(dest->type));
        for (int y = 0; y < dest->height; ++y)
            std::memcpy(image->rows[y], dest->line(y), dest->rowBytes());
    }
    progressCalls = 0;
    linesTaken = 0;
    lastLoadAnswer = 0;
    const bool loaded = host().tryLoad(r.rec, wpath, countingLine, cbl::panoImgUnlockLine, image.get(), profile, f.id,
                                       nullptr, exif, 0, propertiesOnly, false);
    r.answer = lastLoadAnswer;
    // 0 and 3000 both count as not loaded, so an answer of 1 needs true from the host and 3000
    // needs false.
    EXPECT_EQ(loaded, r.answer != 0 && r.answer != 3000) << "the host reads the answer as the plug-in gave it";
    r.progressCalls = progressCalls;
    if (dest) {
        // Adds up over several loads into the same image, unlike progressCalls, which is for this
        // load. The rows are copied back even when the load failed.
        dest->linesTaken += linesTaken;
        for (int y = 0; y < dest->height; ++y)
            std::memcpy(dest->line(y), image->rows[y], dest->rowBytes());
    }
    // wpath ends with this function, so the returned record must not keep a pointer to it.
    r.rec.path = nullptr;
    return r;
}

int save(const RegisteredFormat& f, const std::string& path, TestImage& src, const SaveInput& in)
{
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    // With the three types equal, the record describes the file's pixels as the same type as the
    // source's.
    rec.filePixelType = rec.pixelType = rec.dataPixelType = src.type;
    rec.width = src.width;
    rec.height = src.height;
    rec.xResolution = rec.yResolution = in.dpiFixed;
    // Rows outside the image give null, not memory beyond the pixels.
    rec.readLineProc = [](void* ctx, int y) -> void* {
        auto* img = static_cast<TestImage*>(ctx);
        return y >= 0 && y < img->height ? img->line(y) : nullptr;
    };
    rec.readLineContext = &src;
    rec.xmpPacket = in.xmp;
    if (in.progress)
        rec.progressProc = in.progress;
    unsigned char* iccBytes = in.icc ? const_cast<unsigned char*>(in.icc->data()) : nullptr;
    int32_t iccLength = in.icc ? int32_t(in.icc->size()) : 0;
    // The record points at locals here, which is enough because the entry is called before they go
    // out of scope. Without a profile the length is 0 and iccData is null.
    rec.iccLength = &iccLength;
    rec.iccData = iccBytes ? &iccBytes : nullptr;
    if (in.exif) {
        rec.exifInfo = static_cast<cbl::ExifInfo*>(in.exif);
        rec.exifBlockRef = &in.exif->block;
        rec.getExifTagProc = ImageFormats::GetExifTagProc;
        rec.numExifTagsProc = ImageFormats::NumExifTagsProc;
    }
    return call(f, cbl::format::kWrite, &rec);
}

std::string readXmp(const RegisteredFormat& f, const std::string& path)
{
    const std::wstring wpath(path.begin(), path.end());
    std::vector<char> buffer(ImageFormats::kXmpBufferBytes, 0);
    // A failed read and an empty packet both give an empty string; the text ends at the first zero
    // byte.
    return host().tryXMPRead(wpath, f.id, buffer.data()) ? std::string(buffer.data()) : std::string();
}

std::string tempDir()
{
    // Never destroyed, so the exit handler can still read it.
    static const std::string* dir = [] {
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
        // X's.
        char pattern[] = "/tmp/vx-formats-XXXXXX";
        const char* d = mkdtemp(pattern);
        // The fallback is returned before the exit handler is registered, so the shared /tmp
        // itself is not removed.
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
