/*
 * Stands in for the user interface by pointing the slots of the global panoInterface at local
 * functions, which log their calls or answer with values the test has set. The constructor saves
 * the old table, installs the basic slots and resets the answers; the view slots follow only with
 * installViewSlots(), and the destructor puts the whole table back. The slot functions receive no
 * host pointer, so logs and answers live in file-wide variables, and a second host built while one
 * is alive clears the first one's log. Separate mutexes guard the call log, the temporary path,
 * the folder script and the scroll models, while simple answers are atomics, so slots can be
 * called from worker threads.
 */
#include "recording_host.h"

#include "engine/document/global_config.h"
#include "engine/imaging/formats/image_formats.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <sys/stat.h>

#include <jpeglib.h>

namespace vxtest {

namespace {

std::mutex g_mutex;
std::vector<HostCall> g_calls;

void record(int slot, const wchar_t* text, const wchar_t* title)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Null texts are stored as empty ones, so the log does not tell the two apart.
    g_calls.push_back({slot, text ? text : L"", title ? title : L"", std::this_thread::get_id()});
}

int messageBoxError(const wchar_t* text, const wchar_t* title)
{
    record(9, text, title);
    return 1024; // QMessageBox::Ok
}

std::atomic<int> g_questionAnswer{16384};

int messageBoxQuestion(const wchar_t* text, const wchar_t* title)
{
    record(10, text, title);
    return g_questionAnswer.load();
}

void statusText(const wchar_t* text) { record(11, text, nullptr); }
void setStatus(const wchar_t* text) { record(36, text, nullptr); }
void setProgress(int done, int total)
{
    // The numbers travel as texts: 3 of 10 is logged with text "3" and title "10".
    record(37, std::to_wstring(done).c_str(), std::to_wstring(total).c_str());
}
void updateThumbnail() { record(6, nullptr, nullptr); }
void debugOut(char* text, int)
{
    const std::string narrow = text ? text : "";
    // Widens byte by byte without decoding, so only ASCII text compares reliably. The length
    // argument is ignored; the text must end with a null.
    record(31, std::wstring(narrow.begin(), narrow.end()).c_str(), nullptr);
}

std::atomic<bool> g_canceled{false};
// -2 means "ask the registry", which leaves -1 free as an answer a test can set.
std::atomic<int> g_rawId{-2};
std::mutex g_pathMutex;
std::wstring g_tempPath;
std::unique_ptr<QTemporaryDir> g_tempDir;
std::wstring g_tempFolder;

int getRAWFilterID()
{
    const int id = g_rawId.load();
    if (id != -2)
        return id;
    return ::Formats ? ::Formats->rawId : -1;
}
int getJPGFilterID() { return ::Formats ? ::Formats->jpegId : -1; }
const wchar_t* panoTempPath()
{
    std::lock_guard<std::mutex> lock(g_pathMutex);
    // The lock covers only the fetch. The pointer refers to g_tempPath itself, so the path should
    // change only while no caller still uses an earlier answer.
    return g_tempPath.c_str();
}
std::atomic<int> g_cancelAfter{-1};
std::atomic<int> g_cancelQueries{0};
bool canceled()
{
    // Every query is counted, even with no limit set. With a limit of 2, queries 0 and 1 answer
    // false and query 2 answers true; g_canceled overrides the limit.
    const int asked = g_cancelQueries.fetch_add(1);
    const int after = g_cancelAfter.load();
    return g_canceled.load() || (after >= 0 && asked >= after);
}
int progMsgBoxError(wchar_t* text, wchar_t* caption)
{
    record(40, text, caption);
    return 1024;
}

std::atomic<bool> g_jpegFails{false};
std::mutex g_folderMutex;
std::deque<std::wstring> g_folders;

// BGRA rows of width x height into a quality-80 JPEG (malloc'd, freed by freeJPGMem).
unsigned char* writeJPG2Mem(unsigned char* pixels, int width, int height, int* length)
{
    // Logged before the checks, so a request that fails still shows up with its size.
    record(17, (std::to_wstring(width) + L" x " + std::to_wstring(height)).c_str(), nullptr);
    if (length)
        *length = 0;
    if (g_jpegFails || !pixels || width < 1 || height < 1 || !length)
        return nullptr;
    jpeg_compress_struct c;
    jpeg_error_mgr e;
    // libjpeg's standard handler ends the process on a fatal error, so such an error does not come
    // back as a null result.
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer and size 0 makes libjpeg allocate the memory and grow it as
    // needed. Both variables are final only after jpeg_finish_compress(), and destroying the
    // compressor does not free the buffer.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 80, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        // Rows follow each other without padding. Widening y first keeps the offset from
        // overflowing an int on large images.
        const unsigned char* s = pixels + size_t(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            // Swaps blue and red and drops the fourth byte: 10, 20, 30, 255 becomes 30, 20, 10.
            row[3 * x] = s[4 * x + 2];
            row[3 * x + 1] = s[4 * x + 1];
            row[3 * x + 2] = s[4 * x];
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    *length = static_cast<int>(size);
    return out;
}

void freeJPGMem(unsigned char* buffer)
{
    record(18, nullptr, nullptr);
    // Must stay free(), to match the malloc behind jpeg_mem_dest().
    std::free(buffer);
}

void panAlternativePath(wchar_t* path, wchar_t* out)
{
    record(30, path, nullptr);
    // Without a place for the answer the question is logged, but no scripted folder is used up.
    if (!out)
        return;
    std::wstring answer;
    {
        std::lock_guard<std::mutex> lock(g_folderMutex);
        if (!g_folders.empty()) {
            answer = g_folders.front();
            g_folders.pop_front();
        }
    }
    // The caller's buffer must hold 1024 characters: up to 1023 of the answer and the terminator.
    // Longer answers are cut.
    const size_t n = std::min<size_t>(answer.size(), 1023);
    std::copy(answer.begin(), answer.begin() + n, out);
    out[n] = L'\0';
}

// One scroll model per document window, as slot 22 keeps its scroll bars.
struct ScrollModel {
    int value[2] = {0, 0}; // vertical, horizontal
    int total[2] = {0, 0};
    int page[2] = {0, 0};
};
std::mutex g_scrollMutex;
std::map<void*, ScrollModel> g_scroll;
std::vector<ScrollCall> g_scrollCalls;
std::atomic<bool> g_toolboxVisible{false};
std::atomic<bool> g_importVisible{false};

// Logs each operation, reads included, and then applies it to the window's model. A window not
// seen before starts with zeros, so its total must be set before a value can be anything but 0.
int scrollBars(void* window, int horizontal, int operation, int value)
{
    std::lock_guard<std::mutex> lock(g_scrollMutex);
    g_scrollCalls.push_back({window, horizontal, operation, value});
    ScrollModel& m = g_scroll[window];
    const int axis = horizontal ? 1 : 0;
    // The largest scroll value: a total of 1000 with a page of 300 gives 700, and a page larger
    // than the total gives 0.
    const int top = std::max(0, m.total[axis] - m.page[axis]);
    switch (operation) {
    case 0: m.value[axis] = std::clamp(value, 0, top); return 0;
    case 1: return m.value[axis];
    case 2:
        m.total[axis] = std::max(0, value);
        // Shrinking the total pulls the value back: at value 700 and page 300, a new total of 500
        // leaves 200.
        m.value[axis] = std::min(m.value[axis], std::max(0, m.total[axis] - m.page[axis]));
        return 0;
    case 3: return m.total[axis];
    default: return 0;
    }
}

void setCursor(void*, int shape) { record(23, std::to_wstring(shape).c_str(), nullptr); }
void toolboxUpdate() { record(12, nullptr, nullptr); }
bool toolboxVisible() { return g_toolboxVisible.load(); }
void toolboxSetOverlap(int index, int flag, int control)
{
    const std::wstring args = std::to_wstring(index) + L" " + std::to_wstring(flag) + L" " + std::to_wstring(control);
    record(16, args.c_str(), nullptr);
}
void zoomIn() { record(32, nullptr, nullptr); }
void zoomOut() { record(33, nullptr, nullptr); }
void updateControls() { record(5, nullptr, nullptr); }
void updateTitle() { record(7, nullptr, nullptr); }
void horzImportEditUpdate() { record(8, nullptr, nullptr); }
bool panoImportVisible() { return g_importVisible.load(); }
void panoImportUpdate() { record(15, nullptr, nullptr); }

} // namespace

// The table is copied in the initializer, before the body overwrites its slots; the destructor
// depends on that order.
RecordingHost::RecordingHost() : saved_(panoInterface)
{
    clear();
    panoInterface.messageBoxError = messageBoxError;
    panoInterface.messageBoxQuestion = messageBoxQuestion;
    panoInterface.statusText = statusText;
    panoInterface.setStatus = setStatus;
    panoInterface.setProgress = setProgress;
    panoInterface.updateThumbnail = updateThumbnail;
    panoInterface.debugOut = debugOut;
    panoInterface.getRAWFilterID = getRAWFilterID;
    panoInterface.getJPGFilterID = getJPGFilterID;
    panoInterface.panoTempPath = panoTempPath;
    panoInterface.canceled = canceled;
    panoInterface.progMsgBoxError = progMsgBoxError;
    // Points at the live settings, so a change a test makes to globalConfig later is seen through
    // the slot.
    panoInterface.minOverlap = &cbl::globalConfig.stitch;
    panoInterface.writeJPG2Mem = writeJPG2Mem;
    panoInterface.freeJPGMem = freeJPGMem;
    panoInterface.panAlternativePath = panAlternativePath;
    {
        std::lock_guard<std::mutex> lock(g_scrollMutex);
        g_scroll.clear();
        g_scrollCalls.clear();
    }
    // The answers outlive any single host, so each one is reset here; otherwise a test would
    // inherit what the previous one set.
    g_toolboxVisible = false;
    g_importVisible = false;
    g_jpegFails = false;
    g_questionAnswer = 16384;
    setAlternativeFolders({});
    g_canceled = false;
    g_cancelAfter = -1;
    g_cancelQueries = 0;
    g_rawId = -2;
    g_tempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vx_host_XXXXXX"));
    const QByteArray native = QFile::encodeName(g_tempDir->path());
    ::chmod(native.constData(), 0700);
    // The slash is added so that callers can append a file name directly.
    g_tempFolder = g_tempDir->path().toStdWString() + L"/";
    setTempPath(g_tempFolder);
}

RecordingHost::~RecordingHost()
{
    // Restores every slot, including those from installViewSlots(). Deleting the QTemporaryDir
    // then removes the folder and whatever was left in it.
    panoInterface = saved_;
    g_tempDir.reset();
}

const std::wstring& RecordingHost::tempFolder() const { return g_tempFolder; }

void RecordingHost::setTempPath(const std::wstring& path)
{
    std::lock_guard<std::mutex> lock(g_pathMutex);
    g_tempPath = path;
}

void RecordingHost::setCanceled(bool value) { g_canceled = value; }

void RecordingHost::setCancelAfter(int queries)
{
    // Restarts the count along with the limit, so 0 makes the very next query answer true.
    g_cancelQueries = 0;
    g_cancelAfter = queries;
}

int RecordingHost::cancelQueries() { return g_cancelQueries.load(); }

void RecordingHost::setRawId(int id) { g_rawId = id; }

void RecordingHost::setJpegFails(bool fails) { g_jpegFails = fails; }

void RecordingHost::setQuestionAnswer(int answer) { g_questionAnswer = answer; }

void RecordingHost::setAlternativeFolders(const std::vector<std::wstring>& answers)
{
    std::lock_guard<std::mutex> lock(g_folderMutex);
    // Replaces the script, dropping folders not yet asked for.
    g_folders.assign(answers.begin(), answers.end());
}

std::vector<HostCall> RecordingHost::calls() const
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_calls;
}

std::vector<HostCall> RecordingHost::callsOf(int slot) const
{
    std::vector<HostCall> out;
    // Walks the copy that calls() returns. Taking g_mutex here as well would deadlock, since
    // calls() locks it itself.
    for (const HostCall& c : calls())
        if (c.slot == slot)
            out.push_back(c);
    return out;
}

void RecordingHost::clear()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.clear();
}

} // namespace vxtest

namespace vxtest {

// Can be called at any time while the host lives; visibility answers and viewports set earlier
// stay in force.
void RecordingHost::installViewSlots()
{
    panoInterface.scrollBars = scrollBars;
    panoInterface.setCursor = setCursor;
    panoInterface.toolboxUpdate = toolboxUpdate;
    panoInterface.toolboxVisible = toolboxVisible;
    panoInterface.toolboxSetOverlap = toolboxSetOverlap;
    panoInterface.zoomIn = zoomIn;
    panoInterface.zoomOut = zoomOut;
    panoInterface.updateControls = updateControls;
    panoInterface.updateTitle = updateTitle;
    panoInterface.horzImportEditUpdate = horzImportEditUpdate;
    panoInterface.panoImportVisible = panoImportVisible;
    panoInterface.panoImportUpdate = panoImportUpdate;
}

std::vector<ScrollCall> RecordingHost::scrollCalls()
{
    std::lock_guard<std::mutex> lock(g_scrollMutex);
    return g_scrollCalls;
}

void RecordingHost::clearScrollCalls()
{
    std::lock_guard<std::mutex> lock(g_scrollMutex);
    g_scrollCalls.clear();
}

void RecordingHost::setViewport(void* window, int width, int height)
{
    std::lock_guard<std::mutex> lock(g_scrollMutex);
    ScrollModel& m = g_scroll[window];
    // Index 1 is the horizontal axis and 0 the vertical, as in scrollBars(). The value is not
    // adjusted to the new page until the next set or total operation.
    m.page[1] = std::max(0, width);
    m.page[0] = std::max(0, height);
}

void RecordingHost::setScroll(void* window, int horizontalValue, int verticalValue)
{
    std::lock_guard<std::mutex> lock(g_scrollMutex);
    ScrollModel& m = g_scroll[window];
    // A value beyond the range is read back as it is until a set or total operation limits it.
    m.value[1] = horizontalValue;
    m.value[0] = verticalValue;
}

void RecordingHost::setToolboxVisible(bool visible) { g_toolboxVisible = visible; }
void RecordingHost::setImportVisible(bool visible) { g_importVisible = visible; }

} // namespace vxtest
