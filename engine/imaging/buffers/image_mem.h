#pragma once
// Raw row memory without a pixel type, for code that only needs rows of fixed bytes.
#include <cstdint>

namespace cbl {

class timageMem {
public:
    static constexpr int32_t kMaxBlockBytes = 4096000;

    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bytesPerPixel = 0;
    int32_t maxBlockBytes = kMaxBlockBytes;
    bool blocked = false;
    unsigned char** blocks = nullptr;
    unsigned char* buffer = nullptr;
    int32_t linesPerBlock = 0;
    uint32_t blockCount = 0;
    uint32_t stride = 0; // width * bytesPerPixel, never rounded
    unsigned char** rows = nullptr;

    // Throws std::bad_alloc when the memory cannot be had or the size is 0.
    timageMem(unsigned width, unsigned height, unsigned bytesPerPixel);
    // Copies would free the same rows twice.
    timageMem(const timageMem&) = delete;
    timageMem& operator=(const timageMem&) = delete;
    virtual ~timageMem();

    void free();
};

} // namespace cbl
