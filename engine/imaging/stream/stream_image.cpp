/*
 * Keeps an image as blocks of whole rows, held in memory or as run-length coded slots in swap
 * files, under a block budget shared by all images. getLineSlow serves rows that are not
 * published: it fills a fresh block or has its slot read back, and admitBlock first asks the
 * manager for an eviction if the budget is used up. Lock counts keep a block resident while its
 * rows are in use, and the modified flag decides whether eviction must write it. Manager::cs
 * guards these moves, though fresh blocks are filled outside it.
 */
#include "engine/imaging/stream/stream_image.h"
#include "common/memory_shortage.h"
#include "common/pixel_types.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/multithreading.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/rle_codec.h"
#include "engine/imaging/stream/swap_file.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace cbl::VXRenderer {

namespace {

// Block b lives in file b / 64 at slot b % 64, so block 130 is slot 2 of file 2.
constexpr int kBlocksPerFile = 64;
// Goes into the swap file names, so that two images of one process never share a file.
std::atomic<uint64_t> nextSerial{1};

using Manager = DiskStreamImgManager;

// Large blocks are mapped straight from the system: freed from the heap, a block lands in the
// arena of whichever worker swapped it in and stays counted there, so the process would grow by
// a block per worker beyond the budget.
constexpr size_t kMappedBlockBytes = size_t(4) << 20;

// Throws std::bad_alloc rather than returning null. The size alone decides between heap and
// mapping, so releaseBlock must be given the same byte count.
uint8_t* allocateBlock(size_t bytes)
{
    if (bytes < kMappedBlockBytes)
        return new uint8_t[bytes];
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        memoryShortage::note();
        throw std::bad_alloc();
    }
    // Every byte of a block is written when it comes in: large pages fault it in with a
    // fraction of the faults. Only a hint; without it the block works the same.
    ::madvise(p, bytes, MADV_HUGEPAGE);
    return static_cast<uint8_t*>(p);
}

void releaseBlock(uint8_t* block, size_t bytes)
{
    if (bytes < kMappedBlockBytes)
        delete[] block;
    else
        ::munmap(block, bytes);
}

template <typename P>
void makeFillPixel(int fillMode, uint8_t* out)
{
    P p{};
    switch (fillMode) {
    case 0: black(p); break;
    case 1: white(p); break;
    case 2: invalidBlack(p); break;
    default: invalidWhite(p); break;
    }
    std::memcpy(out, &p, sizeof(P));
}

// The fill pixel's bytes; false for layouts that are not filled.
bool fillPixelFor(tPixelType type, int fillMode, uint8_t* out)
{
    if (fillMode < 0 || fillMode > 3)
        return false;
    switch (type) {
    case tPixelType::pixRGBA8: makeFillPixel<pixRGBA8>(fillMode, out); return true;
    case tPixelType::pixGray8: makeFillPixel<pixGray8>(fillMode, out); return true;
    case tPixelType::pixRGBA16: makeFillPixel<pixRGBA16>(fillMode, out); return true;
    case tPixelType::pixRGBA15: makeFillPixel<pixRGBA15>(fillMode, out); return true;
    case tPixelType::pixRGBAHalf: makeFillPixel<pixRGBAHalf>(fillMode, out); return true;
    case tPixelType::pixRGBAFloat: makeFillPixel<pixRGBAFloat>(fillMode, out); return true;
    default: return false;
    }
}

} // namespace

StreamImage::StreamImage(int32_t w, int32_t h, tPixelType type, int fill)
    : fillMode(fill), serial(nextSerial++)
{
    setSize(w, h);
    setPixelType(type);
    imageKind = 1;
}

// Leaves the registry before its blocks go, so that the image clock cannot pick an image that is
// half freed.
StreamImage::~StreamImage()
{
    Manager::unregisterImage(this);
    freeAll();
}

// Splits the image into blocks of whole rows and builds the tables for them, without allocating
// pixels. At a limit of 32,768,000 bytes, 4000 x 3000 pixels of 8 bytes have a stride of 32,000,
// so 1024 rows fit a block and three blocks are needed, the last with 952 rows.
void StreamImage::init()
{
    const uint64_t limit = Manager::blockBytesLimit();
    uint64_t stride = uint64_t(width) * uint64_t(bytesPerPixel);
    // Rows are padded only when the image does not fit one block. 1001 pixels of 6 bytes take 6006
    // bytes and are then padded to 6012; in a single block they stay packed.
    if (uint64_t(height) * stride > limit) {
        const uint64_t multiple = (bytesPerPixel == 12 || bytesPerPixel == 6) ? 12 : 8;
        stride = (stride + multiple - 1) / multiple * multiple;
    }
    lineStride = uint32_t(stride);
    // A row longer than the limit still gets a block of its own, which is then larger than the
    // limit.
    linesPerBlock = stride <= limit ? int(limit / stride) : 1;
    numBlocks = (height + linesPerBlock - 1) / linesPerBlock;
    numSwapFiles = (numBlocks + kBlocksPerFile - 1) / kBlocksPerFile;

    blocks.assign(numBlocks, nullptr);
    modified.reset(new std::atomic<uint8_t>[numBlocks]);
    referenced.reset(new std::atomic<uint8_t>[numBlocks]);
    onDisk.assign(numBlocks, 0);
    filling.assign(numBlocks, 0);
    blockBytes.resize(numBlocks);
    for (int b = 0; b < numBlocks; ++b) {
        const int first = b * linesPerBlock;
        const int count = std::min(linesPerBlock, height - first);
        blockBytes[b] = int(uint64_t(count) * lineStride);
        modified[b] = 0;
        referenced[b] = 1;
    }
    // Each slot's row starts on its own cache line, so threads do not share count lines.
    lockRowStride = (size_t(numBlocks) + 15) / 16 * 16;
    lockCounts.reset(new std::atomic<int32_t>[lockRowStride * kThreadSlotCount]);
    for (size_t i = 0; i < lockRowStride * kThreadSlotCount; ++i)
        lockCounts[i] = 0;
    // A null entry means that the row's block is not published and has to be brought in.
    lines.reset(new std::atomic<uint8_t*>[height]);
    for (int r = 0; r < height; ++r)
        lines[r] = nullptr;
    swapFileHandles.assign(numSwapFiles, -1);
    swapFileNames.assign(numSwapFiles, std::wstring());
    const size_t first = size_t(blockBytes[0]);
    // The first block is the largest, so its worst coded size plus 4 bytes for the length fits
    // every slot. For 32,768,000 bytes that is 33,024,004.
    slotSize = rleMaxCodedBytes(first) + 4;
    clockHand = 0;
    residentBlocks = 0;
    clear();
}

// The slots are read one after another while other threads may change them, so a zero is
// conclusive only after the rows have been withdrawn, as detachLines does.
int StreamImage::lockCountSum(int block) const
{
    int sum = 0;
    for (int s = 0; s < kThreadSlotCount; ++s)
        sum += lockCounts[size_t(s) * lockRowStride + block].load();
    return sum;
}

// The caller has already raised its own slot's count on block b. The count stays raised when a row
// is returned, until the row is unlocked; on an exception it is dropped here, so the caller must
// not unlock then.
uint8_t* StreamImage::getLineSlow(int row, int b, bool readOnly)
{
    uint8_t* filled = nullptr;
    try {
        std::unique_lock<std::mutex> lock(Manager::cs);
        referenced[b] = 1;
        uint8_t* line = lines[row].load();
        // Another thread filling this block publishes it soon: wait rather than fill it twice.
        while (!line && filling[b]) {
            Manager::blockFilled.wait(lock);
            line = lines[row].load();
        }
        if (line) {
            if (!readOnly)
                modified[b] = 1;
            return line;
        }
        // A block without a slot is filled with cs released for the while. One that has a slot is
        // read back by loadBlock under the lock.
        if (!onDisk[b])
            filled = newFilledBlock(b, lock, false);
        admitBlock(b, filled);
        // The image owns the buffer from here on, so the handler below must not free it.
        filled = nullptr;
        // Has to follow admitBlock, because loadBlock clears the flag. Without it eviction would
        // drop the caller's changes unwritten.
        if (!readOnly)
            modified[b] = 1;
        Manager::blockFilled.notify_all();
        return lines[row].load();
    } catch (...) {
        if (filled)
            releaseBlock(filled, size_t(blockBytes[b]));
        lockCount(threadPoolSlot, b).fetch_sub(1);
        throw;
    }
}

// Runs under Manager::cs. A given buffer is taken over as it is; otherwise the block comes from
// its slot, or from the fill if it has none or the slot cannot be read.
void StreamImage::loadBlock(int b, uint8_t* filled)
{
    // Allocation comes before the counters, so a throw leaves the block absent and the counts
    // right.
    blocks[b] = filled ? filled : allocateBlock(size_t(blockBytes[b]));
    ++residentBlocks;
    const int resident = ++Manager::numBlocksInMemory;
    int peak = Manager::peakBlocksInMemory.load();
    // A failed exchange reloads peak, so the loop ends as soon as another thread has stored a
    // value at least as high.
    while (resident > peak && !Manager::peakBlocksInMemory.compare_exchange_weak(peak, resident)) {
    }
    const bool fromSlot = !filled && onDisk[b];
    if (fromSlot && readSlot(b)) {
        ++Manager::totalSwappedIn;
    } else if (!filled) {
        // Also overwrites whatever a failed decode left in the block.
        fillBlock(blocks[b], size_t(blockBytes[b]));
        if (fromSlot)
            noteSwapFailure();
    }
    // Until a writer comes, the block can be dropped without a write: its slot or its fill yields
    // the same bytes again. onDisk therefore stays set after reading back.
    modified[b] = 0;
    // Comes last, because a published row can be used by other threads at once.
    publishLines(b, blocks[b]);
}

// Builds the first row pixel by pixel and copies it to the others. bytes must be a whole number of
// strides, or the last copy would run past the end.
void StreamImage::fillBlock(uint8_t* base, size_t bytes) const
{
    uint8_t pixel[16];
    if (!fillPixelFor(pixelType, fillMode, pixel)) {
        std::memset(base, 0, bytes); // no defined fill: never hand out heap garbage
        return;
    }
    const size_t pixelBytes = size_t(bytesPerPixel);
    const size_t used = size_t(width) * pixelBytes;
    for (size_t x = 0; x < used; x += pixelBytes)
        std::memcpy(base + x, pixel, pixelBytes);
    // Padding is zeroed too, so that it never carries old heap contents into a slot.
    std::memset(base + used, 0, lineStride - used);
    for (size_t off = lineStride; off < bytes; off += lineStride)
        std::memcpy(base + off, base, lineStride);
}

// A null base withdraws the rows of the block; the block itself is left alone.
void StreamImage::publishLines(int b, uint8_t* base)
{
    const int first = b * linesPerBlock;
    const int count = int(size_t(blockBytes[b]) / lineStride);
    for (int i = 0; i < count; ++i)
        lines[first + i].store(base ? base + size_t(i) * lineStride : nullptr);
}

// Withdraws the rows first and sums the counts afterwards. In the other order a getter could raise
// its count and pick up a pointer between the two steps, and the block would be freed under it.
bool StreamImage::detachLines(int b)
{
    publishLines(b, nullptr);
    if (lockCountSum(b) == 0)
        return true;
    publishLines(b, blocks[b]); // a getter raised its count meanwhile
    return false;
}

// Drops the contents, so that each block is filled afresh on its next use. It takes no lock and
// looks at no lock count, so no row may be in use. The flags are reset first because swapOut would
// otherwise write modified blocks to disk just to discard them.
void StreamImage::clear()
{
    for (int b = 0; b < numBlocks; ++b) {
        modified[b] = 0;
        onDisk[b] = 0;
    }
    for (int b = 0; b < numBlocks; ++b)
        if (blocks[b])
            swapOut(b);
}

// Resets the image to its fill like clear, but keeps resident blocks and their row pointers and
// overwrites them in place. Other blocks merely forget their slot and are filled when next loaded.
void StreamImage::refill()
{
    std::vector<uint8_t*> resident;
    std::vector<int> held;
    {
        std::lock_guard<std::mutex> lock(Manager::cs);
        for (int b = 0; b < numBlocks; ++b) {
            onDisk[b] = 0;
            if (blocks[b]) {
                const size_t count = size_t(blockBytes[b]) / lineStride;
                for (size_t i = 0; i < count; ++i)
                    resident.push_back(blocks[b] + i * lineStride);
                // Unmodified again: the next writer takes the slow path once and marks it.
                modified[b] = 0;
                // Held like a line, so that no eviction takes the block while it is filled.
                lockCount(threadPoolSlot, b).fetch_add(1);
                held.push_back(b);
            }
        }
    }
    // Filled without the manager's lock: the workers may be needed by others holding it.
    try {
        fillLines(resident);
    } catch (...) {
        // A count left raised would keep its block from ever being evicted, so the counts are
        // dropped on failure too. Release order makes the filled bytes visible to whoever then
        // sees the block as free.
        for (const int b : held)
            lockCount(threadPoolSlot, b).fetch_sub(1, std::memory_order_release);
        throw;
    }
    for (const int b : held)
        lockCount(threadPoolSlot, b).fetch_sub(1, std::memory_order_release);
}

void StreamImage::fillLines(const std::vector<uint8_t*>& targets) const
{
    if (targets.empty())
        return;
    // Every line is a copy of one filled line. A block is tens of megabytes: its lines are
    // filled on all workers.
    std::vector<uint8_t> line(lineStride);
    fillBlock(line.data(), lineStride);
    constexpr size_t kChunkBytes = size_t(1) << 20;
    // About 1 MiB per chunk, but at least one row. With a stride of 32,000 that is 32 rows, so a
    // block of 1024 rows makes 32 chunks, while 96 rows make three and are filled by the calling
    // thread.
    const size_t linesPerChunk = std::max<size_t>(1, kChunkBytes / lineStride);
    const int chunks = int((targets.size() + linesPerChunk - 1) / linesPerChunk);
    const LoopBody fillChunk = [&](int chunk, void*) {
        const size_t end = std::min(targets.size(), size_t(chunk + 1) * linesPerChunk);
        for (size_t i = size_t(chunk) * linesPerChunk; i < end; ++i)
            std::memcpy(targets[i], line.data(), lineStride);
    };
    if (chunks < 4) {
        for (int c = 0; c < chunks; ++c)
            fillChunk(c, nullptr);
        return;
    }
    ComputeParallel::forShared(0, chunks, 0, fillChunk, nullptr);
}

// Takes rows first up to but not including last, clipped to the image. With 1024 rows per block,
// 1000 to 2048 touches blocks 0 and 1. No count is raised, so a block may be evicted again before
// it is read.
void StreamImage::bringIn(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, height);
    if (first >= last)
        return;
    for (int b = first / linesPerBlock; b <= (last - 1) / linesPerBlock; ++b) {
        std::unique_lock<std::mutex> lock(Manager::cs);
        // A block that another thread is filling is skipped, not waited for, so it may still be on
        // its way on return.
        if (blocks[b] || filling[b])
            continue;
        if (onDisk[b]) {
            // Read back as any reader would.
            lock.unlock();
            // getLineSlow locks cs itself, and a std::mutex must not be locked twice by one
            // thread, hence the unlock before.
            getLine(b * linesPerBlock, true);
            unlockLine(b * linesPerBlock);
            continue;
        }
        admitBlock(b, newFilledBlock(b, lock, true));
        Manager::blockFilled.notify_all();
    }
}

// Entered and left with the lock held, also when it throws, but allocates and fills without it.
// The filling flag keeps other threads from starting the same block meanwhile. The caller owns the
// result until admitBlock takes it.
uint8_t* StreamImage::newFilledBlock(int b, std::unique_lock<std::mutex>& lock, bool parallel)
{
    filling[b] = 1;
    lock.unlock();
    const size_t bytes = size_t(blockBytes[b]);
    uint8_t* filled = nullptr;
    try {
        filled = allocateBlock(bytes);
        if (parallel) {
            std::vector<uint8_t*> targets(bytes / lineStride);
            for (size_t i = 0; i < targets.size(); ++i)
                targets[i] = filled + i * lineStride;
            fillLines(targets);
        } else {
            fillBlock(filled, bytes);
        }
    } catch (...) {
        if (filled)
            releaseBlock(filled, bytes);
        lock.lock();
        filling[b] = 0;
        // Waiters wake, find neither a row nor the flag, and go on to fill the block themselves.
        Manager::blockFilled.notify_all();
        throw;
    }
    lock.lock();
    // No wake-up here: the rows are not published yet, and since the lock stays held nobody can
    // see the flag down before admitBlock has run.
    filling[b] = 0;
    return filled;
}

// Needs Manager::cs held. Evicts before loading, so that the count stays within the budget; when
// nothing can be evicted the load goes ahead all the same and is only counted.
void StreamImage::admitBlock(int b, uint8_t* filled)
{
    ++Manager::totalCacheMisses;
    if (Manager::numBlocksInMemory >= Manager::allowedBlocksInMemory && !Manager::evictOne())
        ++Manager::overBudgetLoads;
    loadBlock(b, filled);
}

// source holds one pointer per image row, each to at least the smaller of lineBytes and the
// image's own row size. Every block is built before the lock is taken.
void StreamImage::copyIn(const uint8_t* const* source, size_t lineBytes)
{
    const size_t used = std::min(lineBytes, size_t(width) * size_t(bytesPerPixel));
    for (int b = 0; b < numBlocks; ++b) {
        const size_t bytes = size_t(blockBytes[b]);
        uint8_t* base = allocateBlock(bytes);
        const int first = b * linesPerBlock;
        const int count = int(bytes / lineStride);
        for (int i = 0; i < count; ++i) {
            uint8_t* line = base + size_t(i) * lineStride;
            std::memcpy(line, source[first + i], used);
            // A source row shorter than the image's ends in zeros, not in the fill pixel.
            std::memset(line + used, 0, lineStride - used);
        }
        std::lock_guard<std::mutex> lock(Manager::cs);
        if (blocks[b]) {
            releaseBlock(blocks[b], bytes);
            --residentBlocks;
            --Manager::numBlocksInMemory;
        }
        ++Manager::totalCacheMisses;
        if (Manager::numBlocksInMemory >= Manager::allowedBlocksInMemory && !Manager::evictOne())
            ++Manager::overBudgetLoads;
        blocks[b] = base;
        ++residentBlocks;
        const int resident = ++Manager::numBlocksInMemory;
        int peak = Manager::peakBlocksInMemory.load();
        while (resident > peak && !Manager::peakBlocksInMemory.compare_exchange_weak(peak, resident)) {
        }
        onDisk[b] = 0;
        // An older slot no longer matches, so memory holds the only copy and eviction has to write
        // it.
        modified[b] = 1;
        referenced[b] = 1;
        publishLines(b, base);
    }
}

// Returns true once the block is out of memory. It does not look at the lock counts itself;
// swapOutBlock calls detachLines first for that.
bool StreamImage::swapOut(int b)
{
    if (!blocks[b]) {
        modified[b] = 0;
        onDisk[b] = 0;
        return true;
    }
    publishLines(b, nullptr);
    if (modified[b]) {
        if (!writeSlot(b)) {
            // Keep the only copy; the next eviction tries again.
            noteSwapFailure();
            publishLines(b, blocks[b]);
            return false;
        }
        modified[b] = 0;
        // Set only after the write has succeeded, since loadBlock reads the slot back on the
        // strength of this flag.
        onDisk[b] = 1;
        ++Manager::totalSwappedOut;
    }
    releaseBlock(blocks[b], size_t(blockBytes[b]));
    blocks[b] = nullptr;
    --residentBlocks;
    --Manager::numBlocksInMemory;
    return true;
}

// Evicts at most one block and returns how many. A block referenced since the last pass loses its
// mark and is spared once. With three free blocks all marked and the hand at 0, the first call
// clears the marks, moves the hand to 1 and returns 0; the second evicts block 1, unless it was
// marked again. wrapped is set only when the last block is the one evicted.
int StreamImage::swapOutBlock(bool* wrapped)
{
    *wrapped = false;
    if (residentBlocks == 0)
        return 0;
    std::lock_guard<std::mutex> lock(Multithreading::cs);
    for (int i = 0; i < numBlocks; ++i) {
        const int k = (clockHand + i) % numBlocks;
        if (!blocks[k] || lockCountSum(k) != 0)
            continue;
        if (referenced[k]) {
            referenced[k] = 0;
            continue;
        }
        // A block that was locked meanwhile or could not be written stays resident, and the search
        // goes on with the next.
        if (!detachLines(k) || !swapOut(k))
            continue;
        clockHand = k + 1;
        if (k == numBlocks - 1) {
            clockHand = 0;
            *wrapped = true;
        }
        return 1;
    }
    // The hand moves on even without an eviction, so the next call starts at another block.
    clockHand = clockHand + 1 >= numBlocks ? 0 : clockHand + 1;
    return 0;
}

// The shared buffer serves all images, so coding and decoding have to run under Manager::cs.
// Blocks too large for it get a buffer of their own; if that cannot be allocated, the null result
// makes the slot operation fail instead of throwing.
uint8_t* StreamImage::codingBuffer()
{
    if (size_t(blockBytes[0]) <= Manager::kBlockBytes)
        return Manager::rleBuffer;
    if (!ownCodingBuffer)
        ownCodingBuffer.reset(new (std::nothrow) uint8_t[slotSize - 4]);
    return ownCodingBuffer.get();
}

// Creates the file on its first write and keeps it open until freeAll. Process 4660, serial 26 and
// file 2 give the name 1234_1a_2, as the first two numbers are in hexadecimal.
bool StreamImage::openSwapFile(int file)
{
    if (swapFileHandles[file] >= 0)
        return true;
    char name[64];
    std::snprintf(name, sizeof name, "%llx_%llx_%d", static_cast<unsigned long long>(::getpid()),
                  static_cast<unsigned long long>(serial), file);
    const std::wstring path = Manager::tempfilepath + std::wstring(name, name + std::strlen(name));
    const int fd = createSwapFile(narrowPath(path));
    if (fd < 0)
        return false;
    swapFileHandles[file] = fd;
    swapFileNames[file] = path;
    return true;
}

// Slots have a fixed size, so a block is always rewritten in place. Block 130 with slots of
// 33,024,004 bytes starts at byte 66,048,008 of file 2.
bool StreamImage::writeSlot(int b)
{
    uint8_t* buffer = codingBuffer();
    if (!buffer || !openSwapFile(b / kBlocksPerFile))
        return false;
    const size_t bytes = size_t(blockBytes[b]);
    const int32_t length = int32_t(rleEncode(blocks[b], bytes, rleUnitSize(codingUnit, bytes), buffer));
    const int fd = swapFileHandles[b / kBlocksPerFile];
    const off_t offset = off_t(slotSize) * (b % kBlocksPerFile);
    // After a partial write the slot is unusable, but the block stays modified in memory and is
    // written again before it can be released.
    if (!writeFully(fd, &length, sizeof length, offset) || !writeFully(fd, buffer, size_t(length), offset + 4))
        return false;
    Manager::codedBytes += length;
    Manager::rawBytes += int64_t(bytes);
    return true;
}

bool StreamImage::readSlot(int b)
{
    const int fd = swapFileHandles[b / kBlocksPerFile];
    uint8_t* buffer = codingBuffer();
    if (fd < 0 || !buffer)
        return false;
    const off_t offset = off_t(slotSize) * (b % kBlocksPerFile);
    int32_t length = 0;
    if (!readFully(fd, &length, sizeof length, offset))
        return false;
    // A longer code than the largest possible one would run past the coding buffer.
    if (length <= 0 || size_t(length) > slotSize - 4)
        return false;
    if (!readFully(fd, buffer, size_t(length), offset + 4))
        return false;
    const size_t bytes = size_t(blockBytes[b]);
    // The unit is worked out again, not stored, so codingUnit must not change while blocks are in
    // their slots.
    return rleDecode(buffer, size_t(length), rleUnitSize(codingUnit, bytes), blocks[b], bytes);
}

// The image's flag lets row readers refuse its rows, as layerGetLine does; the counter covers all
// images.
void StreamImage::noteSwapFailure()
{
    swapError = true;
    ++Manager::swapFailures;
}

// Nothing is written back: contents and swap files are gone afterwards, and the image needs init
// before it can be used again.
void StreamImage::freeAll()
{
    for (int b = 0; b < numBlocks; ++b) {
        if (!blocks[b])
            continue;
        releaseBlock(blocks[b], size_t(blockBytes[b]));
        blocks[b] = nullptr;
        --Manager::numBlocksInMemory;
    }
    residentBlocks = 0;
    for (int f = 0; f < numSwapFiles; ++f) {
        if (swapFileHandles[f] >= 0)
            ::close(swapFileHandles[f]);
        // A name is stored only once its file has been created, so files that were never needed
        // are passed over.
        if (!swapFileNames[f].empty())
            ::unlink(narrowPath(swapFileNames[f]).c_str());
    }
    swapFileHandles.clear();
    swapFileNames.clear();
}

} // namespace cbl::VXRenderer
