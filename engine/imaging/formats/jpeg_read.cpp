/*
 * Decodes a JPEG file into an image the caller has already allocated at 4 bytes per pixel, and
 * optionally picks up its embedded ICC profile. BmpIO::readJPG opens the file and calls decode,
 * which reads the header under Multithreading::cs while ReadICCCallback collects profile chunks in
 * globals; takeProfile then joins them. The pixel lines are decoded after the lock is released, so
 * only header reading is serialised. Library errors return to decode by longjmp, and the profile
 * is applied only after a complete decode.
 */
#include "engine/imaging/formats/jpeg_read.h"

#include "common/jpeg_data_end.h"
#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/parallel/multithreading.h"

#include <jerror.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace cbl {

BaseImage* callback_img = nullptr;

namespace {

constexpr int kIccMarker = JPEG_APP0 + 2;
constexpr unsigned kIccHeaderBytes = 14; // "ICC_PROFILE\0", sequence number, chunk count
constexpr int kMaxIccChunks = 255;

// Chunks of the header being read; touched only under cbl::Multithreading::cs.
struct IccChunks {
    std::vector<std::vector<unsigned char>> bySequence; // index = sequence number - 1
    int count = 0;
    int seen = 0;
    bool broken = false;

    void reset()
    {
        bySequence.clear();
        bySequence.shrink_to_fit();
        count = 0;
        seen = 0;
        broken = false;
    }
};

IccChunks g_chunks;
unsigned char g_marker[65535]; // one marker's payload; plain data, safe across longjmp

void storeChunk(const unsigned char* payload, unsigned length)
{
    const int sequence = payload[12];
    const int count = payload[13];
    if (g_chunks.broken)
        return;
    // The first chunk fixes the expected count; later chunks must state the same one.
    if (g_chunks.count == 0 && count > 0 && count <= kMaxIccChunks) {
        g_chunks.count = count;
        g_chunks.bySequence.resize(static_cast<size_t>(count));
    }
    // The range test on sequence comes before the index it protects. A filled slot means a
    // repeated sequence number, and one bad chunk discards the whole profile.
    if (count != g_chunks.count || sequence < 1 || sequence > count ||
        !g_chunks.bySequence[static_cast<size_t>(sequence - 1)].empty() || ++g_chunks.seen > kMaxIccChunks) {
        g_chunks.broken = true;
        return;
    }
    g_chunks.bySequence[static_cast<size_t>(sequence - 1)].assign(payload + kIccHeaderBytes, payload + length);
}

// Joins the chunks into the image's profile; a profile with missing or repeated chunks is dropped.
void takeProfile(BaseImage* image)
{
    // Repeats were rejected on arrival, so seen == count proves that every slot is filled. Chunks
    // arriving as 2, 1, 3 are still joined as 1, 2, 3.
    if (!g_chunks.broken && g_chunks.count > 0 && g_chunks.seen == g_chunks.count) {
        size_t total = 0;
        for (const auto& chunk : g_chunks.bySequence)
            total += chunk.size();
        image->profile.clear();
        image->profile.data = new unsigned char[total];
        image->profile.length = static_cast<int32_t>(total);
        size_t at = 0;
        for (const auto& chunk : g_chunks.bySequence) {
            std::memcpy(image->profile.data + at, chunk.data(), chunk.size());
            at += chunk.size();
        }
    }
    // Runs for dropped profiles too, so nothing carries over to the next file.
    g_chunks.reset();
}

bool nextByte(j_decompress_ptr cinfo, unsigned char& out)
{
    jpeg_source_mgr* src = cinfo->src;
    // Refills only when the buffer is empty; the source manager's pointer and count must move
    // together, since the library continues reading from them.
    if (src->bytes_in_buffer == 0 && !(*src->fill_input_buffer)(cinfo))
        return false;
    out = *src->next_input_byte++;
    --src->bytes_in_buffer;
    return true;
}

struct ErrorManager {
    // Must stay the first member: the library passes back a jpeg_error_mgr pointer that is cast to
    // ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool endedEarly; // the data stopped before the last line
};

void noteWarning(j_common_ptr cinfo, int level)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    // Negative levels are warnings, after which the library would normally carry on. Those that
    // mean missing data are turned into an error, so a truncated file fails instead of yielding a
    // partly filled image.
    if (level < 0 && jpegDataEndsEarly(err->pub.msg_code)) {
        err->endedEarly = true;
        (*cinfo->err->error_exit)(cinfo);
    }
}

void copyLine(const JSAMPLE* in, int components, unsigned char* out, int width)
{
    switch (components) {
    case 1:
        for (int x = 0; x < width; ++x, out += 4) {
            out[0] = out[1] = out[2] = in[x];
            out[3] = 0;
        }
        break;
    case 3:
        for (int x = 0; x < width; ++x, in += 3, out += 4) {
            // Colour order is reversed on the way out: the first input sample lands in the third
            // output byte, and the fourth byte is 0.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 0;
        }
        break;
    case 4:
        for (int x = 0; x < width; ++x, in += 4, out += 4) {
            const unsigned k = in[3];
            // The fourth sample scales the other three, with 255 leaving them unchanged: 200 with
            // k = 128 gives 25600 / 255 = 100.
            out[0] = static_cast<unsigned char>(in[2] * k / 255);
            out[1] = static_cast<unsigned char>(in[1] * k / 255);
            out[2] = static_cast<unsigned char>(in[0] * k / 255);
            out[3] = 0;
        }
        break;
    default:
        break;
    }
}

// Everything between setjmp and a possible longjmp is plain data: no destructor is skipped.
bool decode(FILE* in, BaseImage* image, bool withProfile)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = my_error_exit;
    err.pub.emit_message = noteWarning;
    err.endedEarly = false;
    // Changed after setjmp and read after a longjmp, so it must be volatile to have a defined
    // value there.
    volatile bool locked = false;
    if (setjmp(err.jump)) {
        // An error inside the header phase arrives with the lock held. The shared state is cleared
        // before unlocking, so the next thread finds no stale image pointer or chunks.
        if (locked) {
            callback_img = nullptr;
            g_chunks.reset();
            Multithreading::cs.unlock();
        }
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, in);

    Multithreading::cs.lock();
    locked = true;
    if (withProfile) {
        // Clearing the profile up front keeps an old one from surviving when the file has none or
        // a broken one.
        image->profile.clear();
        g_chunks.reset();
        callback_img = image;
        jpeg_set_marker_processor(&cinfo, kIccMarker, ReadICCCallback);
    }
    jpeg_read_header(&cinfo, TRUE);
    if (withProfile)
        takeProfile(image);
    callback_img = nullptr;
    // Set before unlocking, so that an error during the later decoding does not unlock a second
    // time.
    locked = false;
    Multithreading::cs.unlock();

    // Checked before decoding starts, so a mismatched header costs no image-sized buffers.
    if (cinfo.image_width != static_cast<JDIMENSION>(image->width) ||
        cinfo.image_height != static_cast<JDIMENSION>(image->height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_start_decompress(&cinfo);
    // Lines are written to image->rows by output row and image width, so the output size must
    // match as well, or copyLine could run past the buffers.
    if (cinfo.output_width != static_cast<JDIMENSION>(image->width) ||
        cinfo.output_height != static_cast<JDIMENSION>(image->height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const int components = cinfo.output_components;
    // Allocated from the library's image pool, so it is released with cinfo, also on the longjmp
    // path.
    JSAMPARRAY line = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                 cinfo.output_width * static_cast<JDIMENSION>(components), 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION row = cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, line, 1) != 1)
            break;
        copyLine(line[0], components, image->rows[row], image->width);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return !err.endedEarly;
}

} // namespace

boolean ReadICCCallback(j_decompress_ptr cinfo)
{
    unsigned char high = 0;
    unsigned char low = 0;
    if (!nextByte(cinfo, high) || !nextByte(cinfo, low))
        return TRUE;
    const unsigned length = (static_cast<unsigned>(high) << 8) | low;
    // 17 is the two length bytes, the 14-byte header and at least one byte of data. That makes
    // payload[12] and payload[13] valid in storeChunk and keeps a stored chunk from being empty,
    // which would look like a free slot.
    if (length < 17)
        return TRUE;
    const unsigned payload = length - 2;
    for (unsigned i = 0; i < payload; ++i)
        if (!nextByte(cinfo, g_marker[i]))
            return TRUE;
    // Comparing 12 bytes includes the terminating zero of the signature; other data under this
    // marker is read and ignored.
    if (callback_img && std::memcmp(g_marker, "ICC_PROFILE", 12) == 0)
        storeChunk(g_marker, payload);
    return TRUE;
}

void my_error_exit(j_common_ptr cinfo)
{
    // The library's error_exit must not return, so control jumps to the setjmp in decode, which
    // cleans up and returns false.
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

bool BmpIO::readJPG(BaseImage* image, const wchar_t* path, ColorManagement* management)
{
    // The rows must exist already, because decode writes into them and never allocates pixels.
    if (!image || image->bytesPerPixel != 4 || !image->rows)
        return false;
    FILE* in = std::fopen(encodePath(path).c_str(), "rb");
    if (!in)
        return false;
    const bool ok = decode(in, image, management != nullptr);
    std::fclose(in);
    if (!ok)
        return false;
    // Without a management object the profile is neither read nor changed.
    if (management)
        ColorManagement::applyColorProfile(image->profile, image, management);
    return true;
}

} // namespace cbl
