#pragma once
// The command line of unattended runs: what the arguments ask for, read without touching any
// global, the working folder or a window; the runs themselves act on the result.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class MDIChildWin;
namespace cbl {
class PanoramaBase;
class PanoramaMultiRow;
class PanoramaProject;
} // namespace cbl

// The "-p" options of one run.
struct cmdParameters {
    bool align = false;            // -pA
    bool render = false;           // -pR
    double focal = 0;              // -pf, 0: the EXIF focal length
    int lens = 0;                  // -pl: 0 regular, 1 full-frame fisheye, 2 circular fisheye
    int quality = 1;               // -pq, 0..3
    int interp = 1;                // -pi, a cbl::tInterpolationMode
    bool adaptive = false;         // -pa
    double scale = 1.0;            // -ps, 0.1..1
    bool fill = false;             // -pF
    bool fixedOrientation = false; // -ph
    bool full360 = false;          // -pE
};

// The render size the settings gave, before and after the limit of the outputs' largest side.
struct CmdRenderSize {
    int width = 0, height = 0;
    int limitedWidth = 0, limitedHeight = 0;
};

// The largest side a JPEG holds, and the one the viewer export alone takes.
constexpr int kJpegSideLimit = 65500;
constexpr int kViewerSideLimit = 65535;

// What one command line asks for.
struct CmdLineRun {
    enum class Kind { help, project, imageList };
    Kind kind = Kind::imageList;
    QString programPath;           // as it was given, for the help text
    std::wstring projectPath;      // the project run's file
    cmdParameters params;
    QString inputDir;              // -i: where relative input names are found
    std::wstring jpegPath;         // -o
    std::wstring viewerPath;       // -oi
    int startMode = 2;             // a cbl::tPanoramaType: 0 single-row, 1 document, 2 multi-row
    bool quit = false;             // -x, and always after the help
    std::vector<std::wstring> inputs;
    std::wstring importDir;        // the folder of the first input ("" without inputs)
    QStringList errors;            // one line per problem; a run with any does not start
    QStringList notes;             // lines told on stderr before the run starts
};

class CmdLineProcessor {
public:
    using ProjectTest = std::function<bool(const std::wstring& path)>;

    // args: the program path first, as QCoreApplication::arguments() gives it. isProject tells
    // a project file from an image (cbl::ProjectFile::isProject in the program).
    static CmdLineRun parse(const QStringList& args, const ProjectTest& isProject);

    // Applies the "-p" option args[index] (its third character selects it); index moves on by
    // one when the option takes the next argument as its value. Problems go to errors; a value
    // that was clamped into its range is told in notes.
    static void readNextProcessParam(cmdParameters& params, QString option, QStringList& args,
                                     int& index, QStringList& errors, QStringList* notes = nullptr);

    // The help, its usage line naming programPath, in UTF-8.
    static QByteArray helpText(const QString& programPath);
    // helpText on stdout.
    static void printHelp(const QString& programPath);

    // Runs what the command line asks for and gives the exit status (cbl::exitStatus); quit
    // tells whether the program ends afterwards. Help and problems quit. A run works in a
    // document window of the main window, which stays open when the program goes on. The
    // overrides of cbl::globalConfig (importDir, interpolation, fillGaps) are put back before
    // it returns.
    static int process(QStringList& args, bool& quit);

    // Aligns a loaded multi-row document with the run's options; its window (may be null)
    // then shows the aligned document.
    static void cmdAlign(cmdParameters& params, MDIChildWin* window, cbl::PanoramaMultiRow* document);
    // The options the alignment starts from: quality, focal length and its search, lens kind,
    // orientation of the horizon adjustment.
    static void alignOptions(const cmdParameters& params, cbl::PanoramaMultiRow& document);
    // The render settings of both runs; sideLimit is the largest side the asked outputs hold.
    static CmdRenderSize renderSettings(const cmdParameters& params, cbl::PanoramaMultiRow& document,
                                        int sideLimit);


    // Tells the shortage as a failed step does ("Not enough memory while ...") and ends the
    // process at once with the memory status: for a run that ends by itself after an
    // allocation failed inside Qt, whose objects may be left half changed. Outputs are only
    // ever put in place whole, so nothing written is lost.
    [[noreturn]] static void endShortOfMemory();

    // vswprintf-style into 10,000 wide characters, on stderr in UTF-8, ending in a line break.
    static void consoleLog(const wchar_t* format, ...);
};

// Hands the rendered image of the active window's document to the viewer export (which
// writes only when it was prepared).
void SaveInteractiveProc(void* image, int part);
