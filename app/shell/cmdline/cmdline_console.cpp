/*
 * Turns the command line's messages into UTF-8 bytes and writes them to the standard streams. The
 * help is assembled from a fixed table and goes to stdout, while log lines are formatted from
 * wide-character arguments and go to stderr. Both paths end in the same write-and-flush helper,
 * and no state is kept between calls.
 */
#include "app/shell/cmdline/cmdline.h"

#include "common/placeholders.h"
#include "common/printable_text.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>

namespace {

// The entries are joined with nothing between them, so each must carry its own line breaks. They
// are read as Latin-1, so keep the text within that set.
const char* const kHelp[] = {
    "\nVexora command-line options:\n",
    "------------------------------------\n",
    "Usage: %ls [option] ... [file(s)] ...\n\n",
    "options:\n",
    "-ms           Start in single-row mode\n",
    "-mm           Start in multi-row mode\n",
    "-md           Start in document mode\n",
    "-i <path>     Initial path for input files\n",
    "-oi <file>    Save rendered panorama as interactive HTML5 panorama\n",
    "-o <file>     Save rendered panorama as JPG image\n",
    "-x            Quit automatically\n\n",
    "-P <file>     Provide all parameters via text file\n\n",
    "The following options are available in the multi-row mode:\n",
    "-pA           Align input images\n",
    "-pR           Render panorama\n",
    "-pf <num>     Estimated focal length (otherwise use Exif focal length)\n",
    "-pl [0-2]     Lens Type: 0(regular), 1(fullframe fisheye), 2(circular fisheye)\n",
    "-pq [0-3]     Detection quality: 0(lowest), 1(normal(default)), 2(high), 3(highest)\n",
    "-pi <type>    Interpolation type\n",
    "              Lin:linear,CNo:Cubic normal,CSh:Cubic sharper,CSm:Cubic smoother,\n",
    "              La3:Lanczos3,La4:Lanczos4,La8:Lanczos8,Non:No interpolation\n",
    "-pa           Adaptive blending, static multiband blending otherwise\n",
    "-ps <num>     Render scale [0.1;1.0] (default = 1.0)\n",
    "-pF           Fill gaps with interpolation of image content\n",
    "-ph           Fixed orientation, the automatic horizon adjustment keeps the orientation of the input images\n",
    "-pE           Render full 360x180 equirectangular section also for partial panorama\n",
    "\nfile(s): one project file or a list of input images; configuration options are applied on input images only.\n",
};

void writeAll(std::FILE* stream, const QByteArray& bytes)
{
    // The length is passed explicitly and the bytes are never used as a format, so a percent sign
    // in a path is written as it is.
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QByteArray CmdLineProcessor::helpText(const QString& programPath)
{
    QString text;
    for (const char* line : kHelp) {
        const QString source = QString::fromLatin1(line);
        // Only the usage line has a placeholder, %ls, for programPath.
        text += cbl::fillPlaceholders(source, source, programPath);
    }
    return text.toUtf8();
}

void CmdLineProcessor::printHelp(const QString& programPath)
{
    writeAll(stdout, helpText(programPath));
}

// A null format prints nothing. Arguments are not type-checked against the format: pass wide
// strings with %ls, because the meaning of a plain %s differs between platforms.
void CmdLineProcessor::consoleLog(const wchar_t* format, ...)
{
    if (!format)
        return;
    wchar_t buffer[10000];
    // If formatting fails before writing anything, the text is then empty instead of uninitialized
    // memory.
    buffer[0] = L'\0';
    va_list args;
    va_start(args, format);
    const int n = std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, args);
    va_end(args);
    // vswprintf gives -1 and an unspecified buffer when the text does not fit.
    if (n < 0)
        buffer[sizeof buffer / sizeof buffer[0] - 1] = L'\0';
    // File names and texts from files must not drive the terminal.
    QString text = cbl::printableText(QString::fromWCharArray(buffer));
    // Tested after printableText, so a format already ending in a line break gets no second one if
    // that call kept it.
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    writeAll(stderr, text.toUtf8());
}
