#pragma once
// Settings blobs assembled byte by byte, settings with every field changed, and a block
// that ends exactly at the blob's bound.
#include "viewerexport/viewer_settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

// Little-endian byte builder.
struct Bytes {
    std::vector<uint8_t> b;
    void i32(int32_t v);
    void f64(double v);
    void u8(int v) { b.push_back(static_cast<uint8_t>(v)); }
    void str(const std::wstring& text); // count + UTF-8
    void setInt(size_t at, int32_t v);
    int32_t intAt(size_t at) const;
    double doubleAt(size_t at) const;
    // Stores the length at offset 0.
    std::vector<uint8_t> finish();
};

// Defaults as initConfig gives them without a record.
cbl::_ViewerSettings defaultSettings();
// Every field differs from its default; texts with umlauts and a non-BMP character, three
// custom context-menu entries.
cbl::_ViewerSettings changedSettings();

// A blob of layout version v holding the fields that version has, written from s.
std::vector<uint8_t> versionBlob(const cbl::_ViewerSettings& s, int v);

// The bytes in a block whose end is the end of readable memory: exactly sized under
// AddressSanitizer, followed by an inaccessible page otherwise.
class BoundedBlock {
public:
    explicit BoundedBlock(const std::vector<uint8_t>& bytes);
    ~BoundedBlock();
    BoundedBlock(const BoundedBlock&) = delete;
    BoundedBlock& operator=(const BoundedBlock&) = delete;
    unsigned char* data() const { return data_; }

private:
    unsigned char* data_ = nullptr;
    void* map_ = nullptr;
    size_t mapBytes_ = 0;
};

// Clears the library's globals around each test.
void resetLibraryState();

} // namespace vxtest
