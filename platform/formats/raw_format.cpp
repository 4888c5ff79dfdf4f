/*
 * Decodes camera RAW files through LibRaw and hands the host upright rows, an ICC profile, a few
 * EXIF tags and the XMP packet. rawLoad opens the file once to learn its size and properties, and
 * opens it again for the pixels only when the host gave a destination. RawFile owns the decoder
 * and the strings that captureTag collects during opening. decodeRows then runs the decoder and
 * converts its finished image row by row, while LoadProgress joins both phases into one bar.
 */
#include "platform/formats/raw_format.h"

#include "platform/formats/pixel_rows.h"
#include "platform/formats/plugin_support.h"
#include "platform/formats/raw_options.h"
#include "platform/formats/raw_profile.h"

#include <libraw/libraw.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace vxfmt {

namespace fmt = cbl::format;

namespace {

constexpr int kTagMake = 271, kTagModel = 272, kTagDateOriginal = 36867;
constexpr int kTagFocalLength = 37386, kTagFocal35mm = 41989;
// No camera stores a frame in less than 1/8 bit per raw pixel; a header claiming more
// pixels than that is broken and would only make the decoder allocate for nothing.
constexpr int64_t kMaxPixelsPerFileByte = 64;
constexpr int kProgressTotal = 100;
constexpr int kProgressDecoded = 85; // the rest goes to handing over the rows

// The strings as the camera wrote them; the decoder normalises its own copies.
struct CameraStrings {
    std::string make, model, dateOriginal;
};

// LibRaw calls this for the tags it meets while open_file parses the file. The stream stands at
// the tag's value, so the text can be read on the spot.
void captureTag(void* context, int tag, int type, int len, unsigned, void* stream, INT64)
{
    auto* s = static_cast<CameraStrings*>(context);
    // The low 16 bits hold the tag and the rest the directory: 0x10010F splits into tag 271 and
    // space 16.
    const int id = tag & 0xffff, space = tag >> 16;
    // Space 0 is the EXIF directory, 16 and up the TIFF directories; the rest are maker notes.
    if (type != 2 || len <= 0 || (space != 0 && space < 16))
        return;
    std::string* target = id == kTagMake ? &s->make : id == kTagModel ? &s->model : id == kTagDateOriginal ? &s->dateOriginal : nullptr;
    // The first non-empty value wins; later directories may repeat a tag.
    if (!target || !target->empty())
        return;
    char text[256] = {};
    // At most 255 bytes are read into the zeroed buffer, so a terminator always remains.
    const int n = len < int(sizeof text) - 1 ? len : int(sizeof text) - 1;
    if (static_cast<LibRaw_abstract_datastream*>(stream)->read(text, 1, size_t(n)) <= 0)
        return;
    size_t end = strnlen(text, size_t(n));
    while (end > 0 && text[end - 1] == ' ')
        --end;
    target->assign(text, end);
}

// Errors reach the callers through LibRaw's return codes, so these callbacks do nothing.
void quietData(void*, const char*, const int) {}
void quietMemory(void*, const char*, const char*) {}

// Keeps the host's bar moving forward only: the decoder's stages, then the rows.
class LoadProgress {
public:
    // A query for properties only gets no progress, and report does nothing then.
    explicit LoadProgress(const _FormatRecord& rec) : proc_(rec.propertiesOnly ? nullptr : rec.progressProc) {}
    void report(int done)
    {
        if (proc_ && done > done_) {
            done_ = done;
            proc_(done, kProgressTotal);
        }
    }
    static int onStage(void* self, LibRaw_progress stage, int, int)
    {
        // Turns the stage's single bit into its index: stage 1 << 10 gives 10, reported as 10 * 85
        // / 20 = 42.
        int bit = 0;
        for (unsigned s = unsigned(stage); s > 1; s >>= 1)
            ++bit;
        // Stages are bits 0..19 of the decode, in order.
        static_cast<LoadProgress*>(self)->report(bit * kProgressDecoded / 20);
        // Zero lets LibRaw carry on; any other value would cancel the decode.
        return 0;
    }

private:
    fmt::ProgressProc proc_;
    int done_ = 0;
};

// open gives LibRaw the address of strings_, so the object must stay in place from then on.
class RawFile {
public:
    RawFile() : raw_(std::make_unique<LibRaw>())
    {
        raw_->set_dataerror_handler(quietData, nullptr);
        raw_->set_memerror_handler(quietMemory, nullptr);
    }
    LibRaw& lib() { return *raw_; }
    const CameraStrings& strings() const { return strings_; }

    // fmt::kLoaded, or the answer to give.
    int open(const std::string& path, int64_t fileSize, const RawDecodeOptions& options)
    {
        // Recycling lets the same object be opened twice, as rawLoad does. The strings are cleared
        // too, because captureTag would otherwise keep the old ones, and the handler has to be set
        // before open_file parses the tags.
        raw_->recycle();
        strings_ = {};
        raw_->set_exifparser_handler(captureTag, &strings_);
        const int e = raw_->open_file(path.c_str());
        // Running out of bytes before the camera is known says nothing about RAW.
        if (e == LIBRAW_FILE_UNSUPPORTED || e == LIBRAW_IO_ERROR)
            return fmt::kNotThisFormat;
        if (e != LIBRAW_SUCCESS)
            return fmt::kBadFile;
        const libraw_image_sizes_t& s = raw_->imgdata.sizes;
        // The product is taken in 64 bits. A file of 1000 bytes may claim at most 64000 raw
        // pixels.
        if (int64_t(s.raw_width) * s.raw_height > fileSize * kMaxPixelsPerFileByte)
            return fmt::kBadFile;
        applyRawOptions(options, raw_->imgdata.params);
        return fmt::kLoaded;
    }

private:
    std::unique_ptr<LibRaw> raw_; // far too large for a worker's stack
    CameraStrings strings_;
};

// The image is allocated by LibRaw and has to be released by its own function, not by delete.
struct ImageDeleter {
    void operator()(libraw_processed_image_t* p) const { LibRaw::dcraw_clear_mem(p); }
};
using ProcessedImage = std::unique_ptr<libraw_processed_image_t, ImageDeleter>;

// Gives -1 for an empty path, a failed stat or anything but a regular file. An empty file gives 0,
// and the callers refuse both.
int64_t regularFileSize(const std::string& path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return int64_t(st.st_size);
}

void addTag(const _FormatRecord& rec, int tag, const char* name, const std::string& text, const uint32_t (&raw)[6])
{
    rec.addExifTagProc(rec.exifInfo, tag, name, text.c_str(), raw);
}

// Empty texts are not reported. The raw words carry the text with its terminator up to 23
// characters; for a longer one they stay zero and only the string is passed.
void addText(const _FormatRecord& rec, int tag, const char* name, const std::string& text)
{
    if (text.empty())
        return;
    uint32_t raw[6] = {};
    if (text.size() < sizeof raw)
        std::memcpy(raw, text.c_str(), text.size() + 1);
    addTag(rec, tag, name, text, raw);
}

// Formats the time in the local zone, in the EXIF pattern. A time of zero or less gives an empty
// text, which addText then drops.
std::string dateText(time_t when)
{
    std::tm t{};
    char text[32] = {};
    if (when <= 0 || !localtime_r(&when, &t) || !std::strftime(text, sizeof text, "%Y:%m:%d %H:%M:%S", &t))
        return {};
    return text;
}

// Camera, lens and date; never the orientation, since the pixels come out upright.
void reportTags(const _FormatRecord& rec, LibRaw& raw, const CameraStrings& s)
{
    if (!rec.addExifTagProc || !rec.exifInfo)
        return;
    const libraw_data_t& d = raw.imgdata;
    addText(rec, kTagMake, "Make", s.make.empty() ? std::string(d.idata.make) : s.make);
    addText(rec, kTagModel, "Model", s.model.empty() ? std::string(d.idata.model) : s.model);
    addText(rec, kTagDateOriginal, "Date and time original", s.dateOriginal.empty() ? dateText(d.other.timestamp) : s.dateOriginal);
    const float focal = d.other.focal_len;
    // The upper limit keeps the value times 100 well inside 32 bits. A focal length of 35 is
    // reported as 3500/100.
    if (focal > 0 && focal < 100000) {
        const uint32_t raw6[6] = {uint32_t(std::lround(focal * 100.f)), 100};
        char text[32];
        std::snprintf(text, sizeof text, "%u/%u", raw6[0], raw6[1]);
        addTag(rec, kTagFocalLength, "Focal length", text, raw6);
    }
    // Zero means the value is not known, and no tag is written.
    if (const unsigned f35 = d.lens.FocalLengthIn35mmFormat) {
        const uint32_t raw6[6] = {f35};
        addTag(rec, kTagFocal35mm, "Focal length in 35 mm film", std::to_string(f35), raw6);
    }
}

// Decodes and hands the rows to the host; the size was checked against the destination.
int decodeRows(_FormatRecord& rec, RawFile& file, int width, int height, int32_t destType, int bits)
{
    LibRaw& raw = file.lib();
    LoadProgress progress(rec);
    // LibRaw keeps the address of this local object, so no decoder stage may run on the file after
    // this function returns.
    raw.set_progress_handler(LoadProgress::onStage, &progress);
    if (raw.unpack() != LIBRAW_SUCCESS || raw.dcraw_process() != LIBRAW_SUCCESS)
        return fmt::kBadFile;
    int error = 0;
    ProcessedImage image(raw.dcraw_make_mem_image(&error));
    // The image made above is a separate allocation and stays valid after this, so the two need
    // not be in memory together while the rows are written.
    raw.recycle(); // the decoder's own buffers are no longer needed
    // The loop below relies on these values for its offsets and for the width of the host's lines,
    // so any mismatch ends the load.
    if (!image || image->type != LIBRAW_IMAGE_BITMAP || image->width != width || image->height != height ||
        (image->colors != 1 && image->colors != 3) || image->bits != bits)
        return fmt::kBadFile;
    const FileSamples layout{bits == 16 ? SampleKind::u16 : SampleKind::u8, image->colors};
    const size_t rowBytes = size_t(width) * size_t(image->colors) * size_t(bits / 8);
    // Rows lie back to back without padding: 4000 pixels of three 16-bit colours take 24000 bytes.
    // The check keeps the last row inside the buffer.
    if (image->data_size < rowBytes * size_t(height))
        return fmt::kBadFile;
    for (int y = 0; y < height; ++y) {
        void* line = rec.writeLineProc(rec.writeLineContext, y);
        if (!line)
            return fmt::kBadFile;
        fileRowToHost(image->data + rowBytes * size_t(y), layout, destType, line, width);
        if (rec.writeUnlockProc)
            rec.writeUnlockProc(rec.writeLineContext, y);
        // Rows fill the range above 85: halfway it reports 85 + 15 / 2 = 92 in whole numbers, and
        // the last row gives 100.
        progress.report(kProgressDecoded + (kProgressTotal - kProgressDecoded) * (y + 1) / height);
    }
    return fmt::kLoaded;
}

} // namespace

int rawLoad(_FormatRecord& rec)
{
    const std::string path = nativePath(rec.path);
    const int64_t fileSize = regularFileSize(path);
    if (fileSize <= 0)
        return fmt::kNotThisFormat;
    // Saved before the record's size is replaced by the decoded one, for the comparison further
    // down.
    const int destWidth = rec.width, destHeight = rec.height;
    const int32_t destType = rec.pixelType;
    const RawDecodeOptions options = rawOptionsFrom(rec);

    RawFile file;
    int answer = file.open(path, fileSize, options);
    if (answer != fmt::kLoaded)
        return answer;
    LibRaw& raw = file.lib();
    // The size after the decoder's own turn and stretch; reading it spoils the open file.
    if (raw.adjust_sizes_info_only() != LIBRAW_SUCCESS)
        return fmt::kBadFile;
    const int width = raw.imgdata.sizes.iwidth, height = raw.imgdata.sizes.iheight;
    if (width <= 0 || height <= 0)
        return fmt::kBadFile;
    const bool grey = raw.imgdata.idata.colors == 1;
    rec.width = width;
    rec.height = height;
    rec.xResolution = rec.yResolution = fmt::k72Dpi;
    // The file is reported as 16-bit whatever options.bits asks of the decode.
    rec.filePixelType = filePixelType(FileSamples{SampleKind::u16, grey ? 1 : 3});
    reportTags(rec, raw, file.strings());
    const std::vector<uint8_t> profile = rawSpaceProfile(options.space);
    deliverIcc(rec, profile.data(), profile.size());

    // A query ends here with size, tags and profile set, before the costly decode.
    if (!hasDestination(rec))
        return fmt::kLoaded;
    if (destWidth != width || destHeight != height || !isHostLayout(destType))
        return fmt::kBadFile;
    answer = file.open(path, fileSize, options);
    if (answer != fmt::kLoaded)
        return fmt::kBadFile; // the file changed under us
    return decodeRows(rec, file, width, height, destType, options.bits);
}

// Opening the file is enough to find the packet, so nothing is decoded and default options do.
int rawReadXmp(_FormatRecord& rec)
{
    const std::string path = nativePath(rec.path);
    const int64_t fileSize = regularFileSize(path);
    if (fileSize <= 0)
        return fmt::kNotThisFormat;
    RawFile file;
    const int answer = file.open(path, fileSize, RawDecodeOptions{});
    if (answer != fmt::kLoaded)
        return answer;
    const libraw_iparams_t& p = file.lib().imgdata.idata;
    if (!p.xmpdata || p.xmplen == 0)
        return fmt::kNotThisFormat;
    // The packet lies in the decoder's memory and may end before xmplen at a zero byte, so it is
    // copied up to there while file is still alive.
    return copyXmpToHost(rec, std::string(p.xmpdata, strnlen(p.xmpdata, p.xmplen)));
}

} // namespace vxfmt
