#pragma once
// The host-callback table through which engine code reaches the user interface. The shell
// fills it at start-up; a slot left null means the host offers nothing there (headless runs
// and tests), so callers check before calling.
#include <cstddef>
#include <cstdint>

namespace cbl {
struct RawFilterParams;
}

struct PanoInterface {
    unsigned char* (*palloc)(int bytes);                                     // 0
    unsigned char* (*prealloc)(unsigned char* old, int bytes);               // 1
    void (*pfree)(unsigned char* block);                                     // 2
    void (*repaintActive)();                                                 // 3
    void (*update)();                                                        // 4
    void (*updateControls)();                                                // 5
    void (*updateThumbnail)();                                               // 6
    void (*updateTitle)();                                                   // 7
    void (*horzImportEditUpdate)();                                          // 8
    int (*messageBoxError)(const wchar_t* text, const wchar_t* title);       // 9
    int (*messageBoxQuestion)(const wchar_t* text, const wchar_t* title);    // 10
    void (*statusText)(const wchar_t* text);                                 // 11
    void (*toolboxUpdate)();                                                 // 12
    bool (*toolboxVisible)();                                                // 13
    bool (*panoImportVisible)();                                             // 14
    void (*panoImportUpdate)();                                              // 15
    void (*toolboxSetOverlap)(int index, int flag, int control);             // 16
    unsigned char* (*writeJPG2Mem)(unsigned char* pixels, int width, int height, int* length); // 17
    void (*freeJPGMem)(unsigned char* buffer);                               // 18
    int (*getRAWFilterID)();                                                 // 19
    int (*getJPGFilterID)();                                                 // 20
    const wchar_t* (*panoTempPath)();                                        // 21
    int (*scrollBars)(void* documentWindow, int horizontal, int operation, int value); // 22
    void (*setCursor)(void* canvas, int shape);                              // 23
    bool (*filterGetParams)(int actionValue, cbl::RawFilterParams* out);     // 24
    int (*filterGetID)(int effectId);                                        // 25
    void (*filterSetParams)(cbl::RawFilterParams* params);                   // 26
    void (*pan_exit)(int status);                                            // 27
    bool (*getHotspotBitmapFilename)(wchar_t* out);                          // 28
    bool (*getOverlayBitmapFilename)(wchar_t* out);                          // 29
    void (*panAlternativePath)(wchar_t* path, wchar_t* out);                 // 30
    void (*debugOut)(char* text, int);                                       // 31
    void (*zoomIn)();                                                        // 32
    void (*zoomOut)();                                                       // 33
    void (*show)(int cancelEnabled);                                         // 34
    void (*clear)();                                                         // 35
    void (*setStatus)(const wchar_t* text);                                  // 36
    void (*setProgress)(int done, int total);                                // 37
    bool (*canceled)();                                                      // 38
    void (*resetCanceled)();                                                 // 39
    int (*progMsgBoxError)(wchar_t* text, wchar_t* caption);                 // 40
    void* minOverlap;                                                        // 41, data
};

static_assert(sizeof(PanoInterface) == 42 * sizeof(void*));
static_assert(offsetof(PanoInterface, messageBoxError) == 9 * sizeof(void*));
static_assert(offsetof(PanoInterface, minOverlap) == 41 * sizeof(void*));

extern PanoInterface panoInterface;
