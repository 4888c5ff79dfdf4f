// The help goes to stdout exactly as written; console messages go to stderr.
#include "app/shell/cmdline/cmdline.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The complete expected output, byte for byte. The program path holds a two-byte UTF-8 letter and
// a space, so it must appear unescaped and unquoted in the usage line. That space also ends the
// hex escape, which would otherwise take in the b.
const char kExpectedHelp[] =
    "\nVexora command-line options:\n"
    "------------------------------------\n"
    "Usage: /opt/\xC3\xA4 b/vexora [option] ... [file(s)] ...\n\n"
    "options:\n"
    "-ms           Start in single-row mode\n"
    "-mm           Start in multi-row mode\n"
    "-md           Start in document mode\n"
    "-i <path>     Initial path for input files\n"
    "-oi <file>    Save rendered panorama as interactive HTML5 panorama\n"
    "-o <file>     Save rendered panorama as JPG image\n"
    "-x            Quit automatically\n\n"
    "-P <file>     Provide all parameters via text file\n\n"
    "The following options are available in the multi-row mode:\n"
    "-pA           Align input images\n"
    "-pR           Render panorama\n"
    "-pf <num>     Estimated focal length (otherwise use Exif focal length)\n"
    "-pl [0-2]     Lens Type: 0(regular), 1(fullframe fisheye), 2(circular fisheye)\n"
    "-pq [0-3]     Detection quality: 0(lowest), 1(normal(default)), 2(high), 3(highest)\n"
    "-pi <type>    Interpolation type\n"
    "              Lin:linear,CNo:Cubic normal,CSh:Cubic sharper,CSm:Cubic smoother,\n"
    "              La3:Lanczos3,La4:Lanczos4,La8:Lanczos8,Non:No interpolation\n"
    "-pa           Adaptive blending, static multiband blending otherwise\n"
    "-ps <num>     Render scale [0.1;1.0] (default = 1.0)\n"
    "-pF           Fill gaps with interpolation of image content\n"
    "-ph           Fixed orientation, the automatic horizon adjustment keeps the orientation of "
    "the input images\n"
    "-pE           Render full 360x180 equirectangular section also for partial panorama\n"
    "\nfile(s): one project file or a list of input images; configuration options are applied on "
    "input images only.\n";

TEST(CmdLineConsole, HelpIsExactAndOnStdoutOnly)
{
    const QString program = QString::fromUtf8("/opt/\xC3\xA4 b/vexora");
    // Compared as UTF-8 bytes, first as returned text and then as printed, so a mismatch in
    // printHelp() alone points at the output step.
    EXPECT_EQ(CmdLineProcessor::helpText(program).toStdString(), kExpectedHelp);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    CmdLineProcessor::printHelp(program);
    // Reading the captured text also ends the capture, so it is done before the checks and their
    // failure messages stay visible.
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, kExpectedHelp);
    EXPECT_EQ(err, "");
}

TEST(CmdLineConsole, ConsoleLogWritesUtf8LinesToStderr)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // This message has no line end and the next one has its own: each must come out with exactly
    // one.
    CmdLineProcessor::consoleLog(L"Error loading images");
    CmdLineProcessor::consoleLog(L"%ls: %d\n", L"\u00E4\U0001F4F7", 3);
    // Far longer than the log's buffer, to show that an oversized message is cut rather than
    // overrun or dropped with its line end.
    const std::wstring longText(20000, L'x');
    CmdLineProcessor::consoleLog(L"%ls", longText.c_str());
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    // The two characters outside ASCII become two and four UTF-8 bytes.
    const std::string start = "Error loading images\n\xC3\xA4\xF0\x9F\x93\xB7: 3\n";
    // Must hold before the next checks: a shorter text would make the unsigned subtraction wrap to
    // a huge number.
    ASSERT_GE(err.size(), start.size());
    EXPECT_EQ(err.substr(0, start.size()), start);
    EXPECT_LE(err.size() - start.size(), 10000u); // the long text is cut to the buffer
    EXPECT_EQ(err.back(), '\n');
}

} // namespace
