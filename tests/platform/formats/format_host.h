#pragma once
// Test-side stand-in for the format host: loads the plug-in files the way the program
// registers them (selectors 12, 8, 25) and calls loads (11) and saves (4).
#include "engine/imaging/format_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

struct RegisteredFormat {
    cbl::FormatEntry entry = nullptr;
    std::string name;
    std::string filter;
    bool canLoad = false, canSave = false, threadSafe = false;
};

// All formats of one plug-in file, in entry order; empty when it does not load.
std::vector<RegisteredFormat> addFormat(const std::string& path);
// Both files of build/bin/io, in the program's order.
const std::vector<RegisteredFormat>& allFormats();
const RegisteredFormat& formatNamed(const std::string& name);
// The first loadable format whose filter patterns match the extension (the host's rule).
int matchExtension(const std::string& extension);

struct FakeExif {
    struct Tag {
        int tag;
        std::string name, value;
        uint32_t raw[6];
    };
    std::vector<Tag> tags;
    unsigned char* block = nullptr;
    ~FakeExif();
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

struct Profile {
    unsigned char* data = nullptr;
    int32_t length = 0;
    ~Profile();
};

cbl::_FormatRecord defaultRecord();
int call(const RegisteredFormat& f, int selector, cbl::_FormatRecord* rec);

struct LoadResult {
    int answer = 0;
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
};
int save(const RegisteredFormat& f, const std::string& path, TestImage& src, const SaveInput& in = {});

std::string readXmp(const RegisteredFormat& f, const std::string& path);

std::string tempDir();
std::vector<uint8_t> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace vxtest
