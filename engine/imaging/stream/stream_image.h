#pragma once
// An image held as a column of blocks of whole lines; blocks not in memory live run-length
// coded in swap files. All stream images share the budget of DiskStreamImgManager.
#include "engine/imaging/buffers/image_properties.h"
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/imaging/buffers/image_transform.h"
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace cbl::VXRenderer {

class StreamImage : public tbaseImageProperties, public tImageTransform<StreamImage> {
public:
    // Creation sequence: construct, init(), codingUnit = bytesPerPixel,
    // DiskStreamImgManager::registerImage(this).
    StreamImage(int32_t width, int32_t height, tPixelType type, int fillMode);
    ~StreamImage() override;
    StreamImage(const StreamImage&) = delete;
    StreamImage& operator=(const StreamImage&) = delete;

    int fillMode = 0; // 0 opaque black, 1 opaque white, 2 transparent black, 3 transparent white
    int residentBlocks = 0;
    std::vector<uint8_t*> blocks;
    std::unique_ptr<std::atomic<uint8_t>[]> modified; // read by the lock-free hit
    std::vector<uint8_t> onDisk;
    std::vector<uint8_t> filling; // a thread fills the new block outside the manager's lock
    std::unique_ptr<std::atomic<uint8_t>[]> referenced;
    int clockHand = 0;
    std::vector<int> blockBytes;
    int linesPerBlock = 0;
    int numBlocks = 0;
    uint32_t lineStride = 0;
    int codingUnit = 1;
    std::unique_ptr<std::atomic<uint8_t*>[]> lines;
    int numSwapFiles = 0;
    std::vector<int> swapFileHandles;
    std::vector<std::wstring> swapFileNames;
    std::atomic<bool> swapError{false};

    void init();

    // The line's address, resident and locked for the calling thread; null outside the image.
    uint8_t* getLine(int row, bool readOnly)
    {
        if (row < 0 || row >= height)
            return nullptr;
        const int b = row / linesPerBlock;
        // Raise the count before reading the pointer; the evictor clears pointers before it
        // re-reads the counts, so one of the two always sees the other.
        lockCount(threadPoolSlot, b).fetch_add(1);
        uint8_t* line = lines[row].load();
        if (line && (readOnly || modified[b].load(std::memory_order_relaxed))) {
            if (!referenced[b].load(std::memory_order_relaxed))
                referenced[b].store(1, std::memory_order_relaxed);
            return line;
        }
        return getLineSlow(row, b, readOnly);
    }

    void unlockLine(int row)
    {
        if (row < 0 || row >= height)
            return;
        lockCount(threadPoolSlot, row / linesPerBlock).fetch_sub(1, std::memory_order_release);
    }

    void clear();
    // Like clear, but blocks in memory stay there, filled in place: for working images that are
    // cleared again and again, which would otherwise give their memory back and fault it in anew.
    // Callers hold no line of the image.
    void refill();
    // Makes the blocks holding rows [first, last) resident, a new block filled on all workers: for
    // rows many workers are about to write at once, who would otherwise wait while one of them
    // fills the block. Call outside parallel loops; callers hold no line of these blocks.
    void bringIn(int first, int last);
    // Every line from source (lineBytes each, at most the line's width): the blocks are made
    // without their fill, since every line is written, and only published under the lock.
    // For a new image; callers hold no line of it.
    void copyIn(const uint8_t* const* source, size_t lineBytes);
    // Takes block b out of memory, writing it first when modified. False when the write
    // failed: the block then stays resident and modified.
    bool swapOut(int block);
    // One sweep of the block clock; 1 when a block was evicted.
    int swapOutBlock(bool* wrapped);

    // Swap-file slot size: the first (largest) block coded at its worst, plus the length.
    size_t slotBytes() const { return slotSize; }
    // Per-process serial naming the image's swap files; never reused.
    uint64_t identity() const { return serial; }
    int lockCountSum(int block) const;

private:
    std::atomic<int32_t>& lockCount(int slot, int block) { return lockCounts[size_t(slot) * lockRowStride + block]; }
    uint8_t* getLineSlow(int row, int block, bool readOnly);
    // Brings block in, from its slot or with the fill; filled: a block already filled, taken over.
    void loadBlock(int block, uint8_t* filled = nullptr);
    // A new block made and filled with the manager's lock let go meanwhile (lock holds it on entry
    // and on return), so that other threads' blocks do not wait for it; on all workers when
    // parallel. Readers of the block wait for it through filling.
    uint8_t* newFilledBlock(int block, std::unique_lock<std::mutex>& lock, bool parallel);
    // Under the lock: block comes in (with filled, when given), another evicted when over budget.
    void admitBlock(int block, uint8_t* filled);
    void fillBlock(uint8_t* base, size_t bytes) const;
    // Each of the given lines with the fill, in parallel when they are many.
    void fillLines(const std::vector<uint8_t*>& lines) const;
    void publishLines(int block, uint8_t* base);
    bool detachLines(int block);
    bool writeSlot(int block);
    bool readSlot(int block);
    bool openSwapFile(int file);
    uint8_t* codingBuffer();
    void noteSwapFailure();
    void freeAll();

    std::unique_ptr<std::atomic<int32_t>[]> lockCounts; // kThreadSlotCount rows, one per slot
    size_t lockRowStride = 0;
    size_t slotSize = 0;
    std::unique_ptr<uint8_t[]> ownCodingBuffer; // for lines longer than a shared-buffer block
    uint64_t serial = 0;
};

} // namespace cbl::VXRenderer
