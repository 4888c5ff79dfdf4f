#pragma once
// A host-callback table that records what engine code asks of the user interface.
// Installing it replaces panoInterface for the object's lifetime.
#include "engine/imaging/host/pano_interface.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vxtest {

struct HostCall {
    int slot = 0;
    std::wstring text;
    std::wstring title;
    std::thread::id thread;
};

// A call of slot 22 (scrollBars): horizontal 1 or 0; operation 0 set, 1 get, 2 total, 3 get total.
struct ScrollCall {
    void* window = nullptr;
    int horizontal = 0;
    int operation = 0;
    int value = 0;
};

// Also the headless host a document runs on: thumbnail updates (6), debug output (31), the
// RAW and JPEG ids of the registered formats (19, 20), a private 0700 temporary folder (21),
// a settable cancel answer (38), a settable question answer (10), error boxes (40) and the stitch settings of globalConfig (41).
// The view slots, installed by installViewSlots (tests of real windows keep the shell's):
// scroll bars (22) with one model per window (value, total, range 0 ...
// total - page, the page being a settable viewport size), cursors (23), the toolbox (12, 13,
// 16), zoom (32, 33), controls and title (5, 7) and the import panels (8, 14, 15).
// It codes JPEGs in memory (17, 18; recorded as "width x height") and answers the folder
// question for missing files (30) from a script.
class RecordingHost {
public:
    RecordingHost();
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    std::vector<HostCall> calls() const;
    std::vector<HostCall> callsOf(int slot) const;
    void clear();

    // The folder slot 21 names (with a trailing '/'); removed with its files at the end.
    const std::wstring& tempFolder() const;
    // Makes slot 21 name another folder (for example one that does not exist).
    static void setTempPath(const std::wstring& path);
    // What slot 38 answers.
    static void setCanceled(bool canceled);
    // Slot 38 answers false to the first queries and true from then on (-1: never); the
    // count of queries starts again.
    static void setCancelAfter(int queries);
    // The queries slot 38 had since the last setCancelAfter.
    static int cancelQueries();
    // What slot 19 answers in place of the registry's RAW id (-2: back to the registry).
    static void setRawId(int id);
    // Makes slot 17 give no data.
    static void setJpegFails(bool fails);
    // What slot 10 answers (QMessageBox::Yes 16384 unless set; No is 65536).
    static void setQuestionAnswer(int answer);
    // The folders slot 30 answers, one per question in order; an empty answer after them.
    static void setAlternativeFolders(const std::vector<std::wstring>& answers);

    // Replaces the view slots (5, 7, 8, 12 to 16, 22, 23, 32, 33) with the recording ones.
    void installViewSlots();
    // Slot 22's calls since the host was built (or cleared).
    static std::vector<ScrollCall> scrollCalls();
    static void clearScrollCalls();
    // The window's viewport: the page of each scroll bar.
    static void setViewport(void* window, int width, int height);
    // Scroll values as a user left them (not clamped).
    static void setScroll(void* window, int horizontalValue, int verticalValue);
    // What slots 13 and 14 answer (false unless set).
    static void setToolboxVisible(bool visible);
    static void setImportVisible(bool visible);

private:
    PanoInterface saved_;
};

} // namespace vxtest
