#pragma once
// The program's format host with both plug-in files registered, and small helpers over it:
// loads and XMP reads go through the host; saves (4) and other selectors call the entry.
#include "engine/imaging/color/color_profile.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/formats/format_record.h"
#include "engine/imaging/formats/image_formats.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

struct RegisteredFormat {
    int id = -1;
    cbl::FormatEntry entry = nullptr;
    std::string name;
    std::string filter;
    bool canLoad = false, canSave = false, threadSafe = false;
};

// Both files of build/bin/io registered in the program's order.
ImageFormats& host();
const std::vector<RegisteredFormat>& allFormats();
const RegisteredFormat& formatNamed(const std::string& name);
// The first loadable format whose filter patterns match the extension (the host's rule).
int matchExtension(const std::string& extension);

struct FakeExif : cbl::ExifInfo {
    using Tag = cbl::_exif_tag_info;
    const Tag* find(int tag) const;
    void add(int tag, const std::string& value, std::vector<uint32_t> raw);
};

struct TestImage {
    int width = 0, height = 0;
    int32_t type = 4;
    std::vector<uint8_t> pixels;
    int linesTaken = 0;
    TestImage() = default;
    TestImage(int w, int h, int32_t t);
    uint8_t* line(int y) { return pixels.data() + size_t(y) * rowBytes(); }
    size_t rowBytes() const;
};

using Profile = cbl::ColorProfile;

cbl::_FormatRecord defaultRecord();
int call(const RegisteredFormat& f, int selector, cbl::_FormatRecord* rec);

struct LoadResult {
    int answer = 0; // the plug-in's selector-11 answer, seen on its way to the host
    cbl::_FormatRecord rec{};
    int progressCalls = 0;
};

LoadResult load(const RegisteredFormat& f, const std::string& path, TestImage* dest, bool propertiesOnly,
                Profile* profile = nullptr, FakeExif* exif = nullptr);

struct SaveInput {
    const std::vector<uint8_t>* icc = nullptr;
    const char* xmp = nullptr;
    FakeExif* exif = nullptr;
    int32_t dpiFixed = 72 << 16;
    cbl::format::ProgressProc progress = nullptr;
};
int save(const RegisteredFormat& f, const std::string& path, TestImage& src, const SaveInput& in = {});

std::string readXmp(const RegisteredFormat& f, const std::string& path);

std::string tempDir();
std::vector<uint8_t> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace vxtest
