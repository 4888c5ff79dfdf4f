#pragma once
// What main sets up before the main window exists, and takes down after the event loop.
#include <QString>
#include <QStringList>
#include <string>

// Process-wide folders, each ending in "/"; empty until main sets them.
extern std::wstring ExeDir;      // the program's folder
extern std::wstring AppDataDir;  // the user's settings folder of the product ("Vexora3Zel/")
extern std::wstring OwnFilesDir; // the home folder

class MDIChildWin;
class VexoraQT;

namespace cbl {
class CamDB;
}

namespace cbl::startup {

// The running program's folder, absolute whatever argv[0] and the working folder are.
QString programFolder();

// Qt's plug-in search list: the given one, then the program folder and its sibling "lib" when
// that exists. Only absolute folders: a bare program name must not make Qt search the working
// folder.
QStringList libraryPaths(const QStringList& current, const QString& programFolder);

// A command-line run that ends by itself ("-x" anywhere, or a first argument "-h..."): no one
// works in its window.
bool quitsWhenDone(const QStringList& arguments);

// Such a run on a machine without a reachable display (no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM) runs on Qt's offscreen platform instead of failing.
bool wantsOffscreen(const QStringList& arguments);

// Before any thread: the allocator keeps a few shared arenas instead of one per thread. Each
// arena reserves 64 MB of address space, so that a worker pool of a dozen threads took a
// gigabyte of it and a run under an address-space limit failed while using a quarter of it.
void limitAllocatorArenas();

// Before the application object: a TMPDIR that does not exist yet is made with its parents.
// Qt takes a missing one for none and would put its runtime folder at the file system's root.
void makeMissingTempBase();

// ExeDir, AppDataDir (its product folder made when missing) and OwnFilesDir. Needs the
// application object and the organisation name.
void setProcessFolders();

// Qt converts and scales large images on its global thread pool and waits for every part; a
// pool thread that cannot be made (no room for its stack) would leave that wait hanging for
// ever. The pool's thread is made here, while there is room, and kept for the program's life.
// False, with the shortage noted, when it could not be made.
bool keepQtImageThreads();

// The engine's process-wide services for the program, headless runs and tests alike: the
// worker pool (ideal thread count, 1..32), the default alignment configuration, the lookup
// tables and the camera database of ExeDir and AppDataDir (none read while they are empty).
// stopEngine deletes the database, frees the stream images' buffer, joins the workers and
// closes the display profile.
void startEngine();
void stopEngine();

// The start-up lookup tables, each filled once: gamma 1/1.8, arc cosine, byte products,
// division by 255, bicubic weights and the detector's threshold tables.
void fillTables();

// The camera database of the two folders' "camdb.dat": the program's read first, then the
// user's; a missing or broken file is skipped.
cbl::CamDB* makeCameraDatabase(const std::wstring& programFolder, const std::wstring& userFolder);

// The main window's active document window, null when there is none.
MDIChildWin* activeDocument(VexoraQT& window);

// Posts the start-up completion event (a child event with the active document window) to the
// main window, unless a file the desktop opened or the command line took start-up over.
void postStartupCompletion(VexoraQT& window);

} // namespace cbl::startup
