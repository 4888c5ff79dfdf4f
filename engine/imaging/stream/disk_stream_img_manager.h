#pragma once
// Registry and shared memory budget of all stream images, with the image clock that picks
// which image gives up a block next.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace cbl::VXRenderer {

class StreamImage;

class DiskStreamImgManager {
public:
    static constexpr uint32_t kBlockBytes = 32768000;
    static constexpr uint32_t kRleBufferBytes = kBlockBytes + kBlockBytes / 128;
    static constexpr int kMaxBlocks = 3276;

    static std::vector<StreamImage*> images;
    static std::atomic<int> numberOfImages;
    static int totalBlocks;
    static int img_RBit_ptr;
    static std::atomic<int> numBlocksInMemory;
    static std::atomic<int> allowedBlocksInMemory;
    static uint8_t* rleBuffer;
    static std::wstring tempfilepath;
    static std::mutex cs; // the registry and every swap-in and eviction
    static std::condition_variable blockFilled; // with cs: a block filled outside it is published
    static bool initialized;

    // Counters, reset by initialize.
    static std::atomic<int64_t> totalCacheMisses; // blocks brought into memory
    static std::atomic<int64_t> totalSwappedIn;   // blocks read back from their slot
    static std::atomic<int64_t> totalSwappedOut;  // blocks written to their slot
    static std::atomic<int64_t> codedBytes;       // coded bytes written
    static std::atomic<int64_t> rawBytes;         // block bytes those codes stand for
    static std::atomic<int> peakBlocksInMemory;
    static std::atomic<int64_t> overBudgetLoads;  // loads made when nothing could be evicted
    static std::atomic<int64_t> swapFailures;     // every swapError raised, for renders to check

    // Start-up: coding buffer, swap folder (ends in a separator), empty registry, budget.
    static void initialize(const std::wstring& tempFolder);
    // Shut-down: frees the coding buffer.
    static void shutdown();
    // Throws std::logic_error before initialize.
    static void registerImage(StreamImage* image);
    static void unregisterImage(StreamImage* image);

    static void updateAllowedMemoryBlocks(int unused = 0);
    static void setAllowedMemoryBlocks(int count);
    // Budget for a memory size: 3/4 below 2 GiB, else 2/3, at least 128 MiB, in blocks.
    static int blocksForMemory(uint64_t memoryBytes);
    // That budget in bytes for this process's memory (or the test override).
    static uint64_t budgetBytes();

    // Test hooks (0 = real): memory size seen by the budget, block size used by init.
    static void setMemorySizeOverride(uint64_t bytes);
    static void setBlockBytesOverride(uint32_t bytes);
    static uint32_t blockBytesLimit();

    // One eviction by the image clock; the caller holds cs.
    static bool evictOne();

private:
    static void evictDownTo(int count);
    static uint64_t memoryOverride;
    static uint32_t blockOverride;
};

} // namespace cbl::VXRenderer
