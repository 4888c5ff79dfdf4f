/*
 * Keeps the list of stream images and limits how many of their blocks stay in memory. Images
 * register and unregister themselves, and a limit set directly or derived from the memory size is
 * enforced by evictDownTo. It calls evictOne, which moves a clock hand over the images and asks
 * them to swap out blocks. The list, the hand and the block total change under cs; initialize must
 * come before the first registration.
 */
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "platform/system/physical_memory.h"
#include <algorithm>
#include <stdexcept>

namespace cbl::VXRenderer {

std::vector<StreamImage*> DiskStreamImgManager::images;
std::atomic<int> DiskStreamImgManager::numberOfImages{0};
int DiskStreamImgManager::totalBlocks = 0;
// Index of the image whose turn it is to give up a block. It is kept between calls so that
// eviction continues where it stopped.
int DiskStreamImgManager::img_RBit_ptr = 0;
std::atomic<int> DiskStreamImgManager::numBlocksInMemory{0};
std::atomic<int> DiskStreamImgManager::allowedBlocksInMemory{0};
uint8_t* DiskStreamImgManager::rleBuffer = nullptr;
std::wstring DiskStreamImgManager::tempfilepath;
std::mutex DiskStreamImgManager::cs;
std::condition_variable DiskStreamImgManager::blockFilled;
bool DiskStreamImgManager::initialized = false;
std::atomic<int64_t> DiskStreamImgManager::totalCacheMisses{0};
std::atomic<int64_t> DiskStreamImgManager::totalSwappedIn{0};
std::atomic<int64_t> DiskStreamImgManager::totalSwappedOut{0};
std::atomic<int64_t> DiskStreamImgManager::codedBytes{0};
std::atomic<int64_t> DiskStreamImgManager::rawBytes{0};
std::atomic<int> DiskStreamImgManager::peakBlocksInMemory{0};
std::atomic<int64_t> DiskStreamImgManager::overBudgetLoads{0};
std::atomic<int64_t> DiskStreamImgManager::swapFailures{0};
uint64_t DiskStreamImgManager::memoryOverride = 0;
uint32_t DiskStreamImgManager::blockOverride = 0;

void DiskStreamImgManager::initialize(const std::wstring& tempFolder)
{
    if (!rleBuffer)
        rleBuffer = new uint8_t[kRleBufferBytes];
    tempfilepath = tempFolder;
    if (!tempfilepath.empty() && tempfilepath.back() != L'/')
        tempfilepath += L'/';

    // The destructors unregister under cs themselves.
    std::vector<StreamImage*> left;
    {
        std::lock_guard<std::mutex> lock(cs);
        // Emptying the list first means the destructors find nothing to unregister, and deleting
        // outside the lock lets them take cs. Registered images are owned here, so pointers to
        // them are dead after a new initialize.
        left.swap(images);
    }
    for (StreamImage* image : left)
        delete image;

    std::lock_guard<std::mutex> lock(cs);
    images.clear();
    img_RBit_ptr = 0;
    numberOfImages.exchange(0);
    numBlocksInMemory = 0;
    totalBlocks = 0;
    totalCacheMisses = 0;
    totalSwappedIn = 0;
    totalSwappedOut = 0;
    codedBytes = 0;
    rawBytes = 0;
    peakBlocksInMemory = 0;
    overBudgetLoads = 0;
    swapFailures = 0;
    initialized = true;
    allowedBlocksInMemory = blocksForMemory(memoryOverride ? memoryOverride : platform::physicalMemoryBytes());
}

void DiskStreamImgManager::shutdown()
{
    // The images stay registered; new registrations throw until initialize runs again.
    std::lock_guard<std::mutex> lock(cs);
    delete[] rleBuffer;
    rleBuffer = nullptr;
    initialized = false;
}

void DiskStreamImgManager::registerImage(StreamImage* image)
{
    std::lock_guard<std::mutex> lock(cs);
    if (!initialized)
        throw std::logic_error("stream image registered before the manager was initialised");
    images.push_back(image);
    ++numberOfImages;
    // The same number is subtracted on unregistering, so numBlocks must not change in between.
    totalBlocks += image->numBlocks;
}

void DiskStreamImgManager::unregisterImage(StreamImage* image)
{
    std::lock_guard<std::mutex> lock(cs);
    const auto it = std::find(images.begin(), images.end(), image);
    // An image that is not in the list leaves the totals untouched.
    if (it == images.end())
        return;
    const int index = int(it - images.begin());
    images.erase(it);
    --numberOfImages;
    totalBlocks -= image->numBlocks;
    // Keeps the hand on the same image: with the hand at 2, removing image 0 moves its target to
    // 1. If the image under the hand goes, its successor takes the place.
    if (index < img_RBit_ptr)
        --img_RBit_ptr;
}

int DiskStreamImgManager::blocksForMemory(uint64_t memoryBytes)
{
    constexpr uint64_t kTwoGiB = 2147483648ull;
    constexpr uint64_t kMinBudget = 134217728ull;
    // Three quarters of a memory below 2 GiB, two thirds from there on: 1 GiB gives 768 MiB and 3
    // GiB give 2 GiB. Dividing first and adding the share of the remainder avoids overflow without
    // losing precision.
    uint64_t budget = memoryBytes < kTwoGiB ? memoryBytes / 4 * 3 + memoryBytes % 4 * 3 / 4
                                            : memoryBytes / 3 * 2 + memoryBytes % 3 * 2 / 3;
    // At least 128 MiB, even where the share is smaller: 100 MiB of memory would give only 75.
    budget = std::max(budget, kMinBudget);
    return int(std::min<uint64_t>(kMaxBlocks, budget / kBlockBytes));
}

uint64_t DiskStreamImgManager::budgetBytes()
{
    const uint64_t memory = memoryOverride ? memoryOverride : platform::physicalMemoryBytes();
    return uint64_t(blocksForMemory(memory)) * kBlockBytes;
}

// The argument is ignored; the limit follows from the memory size or its override.
void DiskStreamImgManager::updateAllowedMemoryBlocks(int)
{
    const uint64_t memory = memoryOverride ? memoryOverride : platform::physicalMemoryBytes();
    evictDownTo(blocksForMemory(memory));
}

void DiskStreamImgManager::setAllowedMemoryBlocks(int count)
{
    evictDownTo(count);
}

void DiskStreamImgManager::evictDownTo(int count)
{
    // Taken although callers are idle: the coding buffer and the clock are shared.
    std::lock_guard<std::mutex> lock(cs);
    allowedBlocksInMemory = count;
    // Ends early when no image can give up a block, so the count may stay above the limit.
    while (numBlocksInMemory > allowedBlocksInMemory && evictOne()) {
    }
}

// Expects cs to be held by the caller. Each turn of the loop asks one image, for at most two
// rounds, so it ends even if all refuse; with no images it returns false at once.
bool DiskStreamImgManager::evictOne()
{
    const int count = int(images.size());
    for (int attempt = 0; attempt < 2 * count; ++attempt) {
        // The hand can stand past the end after its last step or after images were removed.
        if (img_RBit_ptr >= count)
            img_RBit_ptr = 0;
        bool wrapped = false;
        if (images[img_RBit_ptr]->swapOutBlock(&wrapped)) {
            // The hand stays on this image for the next call until the image reports that its own
            // sweep has wrapped.
            if (wrapped)
                ++img_RBit_ptr;
            return true;
        }
        ++img_RBit_ptr;
    }
    return false;
}

// Takes effect at the next initialize or updateAllowedMemoryBlocks; zero returns to the physical
// size.
void DiskStreamImgManager::setMemorySizeOverride(uint64_t bytes) { memoryOverride = bytes; }
void DiskStreamImgManager::setBlockBytesOverride(uint32_t bytes) { blockOverride = bytes; }
// The memory budget is still counted in kBlockBytes when an override is set.
uint32_t DiskStreamImgManager::blockBytesLimit() { return blockOverride ? blockOverride : kBlockBytes; }

} // namespace cbl::VXRenderer
