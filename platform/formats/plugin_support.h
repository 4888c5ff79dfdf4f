#pragma once
// Small pieces every format entry shares: answers, paths, progress, resolution.
#include "engine/imaging/formats/format_record.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace vxfmt {

using cbl::_FormatRecord;

// Largest side any reader accepts; keeps row sizes and counts far from overflow.
constexpr int kMaxSide = 1 << 20;
// Largest single buffer a reader allocates for file data (rows, strips, tiles, metadata).
constexpr int64_t kMaxBuffer = int64_t(1) << 30;

void storeInt(void* io, int32_t value);
void storePointer(void* io, const void* value);

// File-system name of the record's wide path; empty when there is none.
std::string nativePath(const wchar_t* path);
// The record's file open for reading just past its first bytes, when they are magic;
// null otherwise.
FILE* openWithMagic(const _FormatRecord& rec, const unsigned char* magic, size_t size);

// Reports about every 1 % of rows; silent without a callback.
class RowProgress {
public:
    // Reads report only when the host wants pixels; writes always report (their records
    // carry propertiesOnly from the host's defaults).
    enum class Direction { Read, Write };
    RowProgress(const _FormatRecord& rec, int rows, Direction direction = Direction::Read);
    void row(int done);
    void finish();

private:
    cbl::format::ProgressProc proc_;
    int rows_;
    int step_;
    int next_;
};

// 16.16 pixels per inch.
int32_t toFixedDpi(double dpi);
double fromFixedDpi(int32_t fixed);

// Hands bytes to the host through its allocator; false when it has none or it fails.
bool giveToHost(const _FormatRecord& rec, const void* data, size_t size, unsigned char*& out);

// The file's ICC profile goes to the host when it asked for one.
void deliverIcc(const _FormatRecord& rec, const void* data, size_t size);
// The profile to embed in a write, or false.
bool iccToEmbed(const _FormatRecord& rec, const unsigned char*& data, int& size);

// XMP for selector 21: at most xmpBufferSize bytes, terminated when room is left.
int copyXmpToHost(_FormatRecord& rec, const std::string& xmp);

bool hasDestination(const _FormatRecord& rec);

} // namespace vxfmt
