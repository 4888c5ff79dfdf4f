/*
 * Gives the format readers and writers their common steps: opening a file by its first bytes,
 * reporting progress, converting resolution, and passing profiles and XMP between a file and the
 * host's record. Host procedures and output pointers may be null, and the helpers check them
 * before use. Memory the host is to keep comes from its own allocator through giveToHost, which
 * deliverIcc builds on.
 */
#include "platform/formats/plugin_support.h"

#include "common/safe_file.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace vxfmt {

void storeInt(void* io, int32_t value)
{
    if (io)
        std::memcpy(io, &value, sizeof value);
}

void storePointer(void* io, const void* value)
{
    if (io)
        std::memcpy(io, &value, sizeof value);
}

std::string nativePath(const wchar_t* path)
{
    return cbl::encodePath(path);
}

FILE* openWithMagic(const _FormatRecord& rec, const unsigned char* magic, size_t size)
{
    const std::string path = nativePath(rec.path);
    if (path.empty())
        return nullptr;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return nullptr;
    std::vector<unsigned char> head(size);
    // A file shorter than the magic fails on the read count, so head is compared only when it is
    // full.
    if (std::fread(head.data(), 1, size, f) != size || std::memcmp(head.data(), magic, size) != 0) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

RowProgress::RowProgress(const _FormatRecord& rec, int rows, Direction direction)
    : proc_(direction == Direction::Read && rec.propertiesOnly ? nullptr : rec.progressProc), rows_(rows), step_(rows > 100 ? rows / 100 : 1), next_(0)
{
}

// With 1000 rows step_ is 10, so calls arrive for rows 1, 11, 21 and so on; finish() then reports
// the full count whatever came last.
void RowProgress::row(int done)
{
    if (proc_ && done >= next_) {
        proc_(done, rows_);
        next_ = done + step_;
    }
}

void RowProgress::finish()
{
    if (proc_)
        proc_(rows_, rows_);
}

int32_t toFixedDpi(double dpi)
{
    // Written as !(dpi > 0) so that NaN is refused too; 32767 * 65536 still fits an int32_t.
    if (!(dpi > 0) || dpi > 32767)
        return 0;
    return static_cast<int32_t>(std::lround(dpi * 65536.0));
}

double fromFixedDpi(int32_t fixed)
{
    return fixed / 65536.0;
}

bool giveToHost(const _FormatRecord& rec, const void* data, size_t size, unsigned char*& out)
{
    out = nullptr;
    if (!rec.allocProc || size == 0 || size > size_t(INT32_MAX))
        return false;
    out = rec.allocProc(static_cast<int>(size));
    if (!out)
        return false;
    std::memcpy(out, data, size);
    return true;
}

void deliverIcc(const _FormatRecord& rec, const void* data, size_t size)
{
    if (!rec.iccData || !rec.iccLength || !data || size == 0)
        return;
    unsigned char* bytes = nullptr;
    if (!giveToHost(rec, data, size, bytes))
        return;
    // The old profile is freed only once its replacement exists, so a failed allocation leaves the
    // host's profile and length as they were.
    if (*rec.iccData && rec.freeProc)
        rec.freeProc(*rec.iccData);
    *rec.iccData = bytes;
    *rec.iccLength = static_cast<int32_t>(size);
}

bool iccToEmbed(const _FormatRecord& rec, const unsigned char*& data, int& size)
{
    if (!rec.iccData || !rec.iccLength || !*rec.iccData || *rec.iccLength <= 0)
        return false;
    data = *rec.iccData;
    size = *rec.iccLength;
    return true;
}

int copyXmpToHost(_FormatRecord& rec, const std::string& xmp)
{
    if (xmp.empty() || !rec.xmpBuffer || rec.xmpBufferSize <= 0)
        return cbl::format::kNotThisFormat;
    const size_t room = static_cast<size_t>(rec.xmpBufferSize);
    const size_t n = xmp.size() < room ? xmp.size() : room;
    std::memcpy(rec.xmpBuffer, xmp.data(), n);
    if (n < room)
        rec.xmpBuffer[n] = 0;
    return cbl::format::kLoaded;
}

bool hasDestination(const _FormatRecord& rec)
{
    return !rec.propertiesOnly && rec.writeLineProc;
}

} // namespace vxfmt
