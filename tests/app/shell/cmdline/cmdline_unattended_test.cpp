// Unattended runs that must end on their own: a missing option value, a parameter file among
// other options, bad numbers, clashing outputs, a project among images, headers that claim
// more than their file holds and projects with a damaged render size. Each run is limited to
// 1.5 GB of address space; each ends with its status and a message, inputs unchanged.
#include "tests/app/shell/cmdline/cmdline_input_fixture.h"

#include <QColor>
#include <QDateTime>
#include <QImage>

#include <cstring>
#include <utime.h>

namespace {

using namespace vxtest::cmdline;

constexpr qint64 kRunLimit = qint64(1536) << 20;

class CmdLineUnattended : public CmdLineCopiedInputs {
protected:
    // The files a run left in its start folder, hidden ones included.
    QStringList startFiles() const
    {
        return QDir(folder("start")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

// Every bad command line of the table ends by itself with its status and a message naming
// what was wrong; nothing is written beside the inputs, and they stay as they were.
TEST_F(CmdLineUnattended, BadCommandLinesEndWithTheirStatus)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QStringList photos = copiedWeir();
    writeFile(start("params.txt"), "-ms");
    writeFile(start("binary.txt"), contents(photos[0]));
    // isProject looks at the header only.
    writeFile(start("proj.vxp"), QByteArray("VXPF\x2e\0\0\1\1\0\0\0\0\0\0\0", 16));
    makeClaimingJpeg(start("claims20000.jpg"), 20000, 20000);
    makeClaimingJpeg(start("claims16000.jpg"), 16000, 16000);
    // A set of one photograph, one too small for features and one the others do not overlap.
    ASSERT_TRUE(QImage(photos[1]).scaledToWidth(120).save(start("tiny.jpg"), "JPG", 90));
    ASSERT_TRUE(QImage(photos[2]).scaledToWidth(6000).save(start("huge.jpg"), "JPG", 90));

    struct Case {
        const char* name;
        QStringList args;
        int status;
        QStringList says; // every one of them appears on stderr
    };
    const QStringList set = photos;
    const std::vector<Case> cases = {
        {"-o without its value", QStringList{"-pA", "-pR", "-o", "-x"} + set, 1, {"-o"}},
        {"-oi without its value", QStringList{"-pA", "-pR", "-oi", "-x"} + set, 1, {"-oi"}},
        {"-pf without its value", QStringList{"-pA", "-pf", "-x"} + set, 1, {"-pf"}},
        {"-o at the end", QStringList{"-x", "-pA", "-pR"} + set + QStringList{"-o"}, 1, {"-o"}},
        {"-x after a parameter file", {"-P", "params.txt", "-x"}, 0, {}},
        {"-x after a binary parameter file", {"-P", "binary.txt", "-x"}, 1, {}},
        {"-pq not a number", QStringList{"-pA", "-pq", "abc", "-x"} + set, 1, {"-pq", "abc", "[0-3]"}},
        {"-pq out of range", QStringList{"-pA", "-pq", "7", "-x"} + set, 1, {"-pq", "7", "[0-3]"}},
        {"-pl out of range", QStringList{"-pA", "-pl", "-1", "-x"} + set, 1, {"-pl", "-1", "[0-2]"}},
        {"-pf out of range", QStringList{"-pA", "-pf", "5", "-x"} + set, 1, {"-pf", "[8;1200]"}},
        {"-pf with a unit", QStringList{"-pA", "-pf", "12mm", "-x"} + set, 1, {"-pf", "12mm"}},
        {"-ps not a number", QStringList{"-pA", "-ps", "word", "-x"} + set, 1, {"-ps", "[0.1;1.0]"}},
        {"-ps clamped and told", QStringList{"-ps", "2", "-x"} + set, 0, {"-ps", "[0.1;1.0]"}},
        {"one file for both outputs", QStringList{"-pA", "-pR", "-o", "same.html", "-oi", "same.html", "-x"} + set, 1,
         {"same.html"}},
        {"the JPEG as the viewer's script", QStringList{"-pA", "-pR", "-o", "page.js", "-oi", "page.html", "-x"} + set,
         1, {"page.js"}},
        {"the JPEG in the viewer's tiles",
         QStringList{"-pA", "-pR", "-o", "page_tiles/a.jpg", "-oi", "page.html", "-x"} + set, 1, {"page_tiles"}},
        {"aligning in the single-row mode", QStringList{"-ms", "-pA", "-x"} + set, 1, {"multi-row"}},
        {"a project among images", QStringList{"-pA", "-x", photos[0], start("proj.vxp"), photos[1]}, 1, {"proj.vxp"}},
        {"a project followed by an image", {start("proj.vxp"), photos[0], "-x"}, 1, {"proj.vxp"}},
        {"a 148-byte JPEG claiming 20000 x 20000",
         {"-pA", "-pR", "-o", "out.jpg", "-x", photos[0], start("claims20000.jpg"), photos[1]}, 3,
         {"claims20000.jpg", "20000 x 20000"}},
        {"a small JPEG claiming 16000 x 16000",
         {"-pA", "-pR", "-o", "out.jpg", "-x", photos[0], start("claims16000.jpg"), photos[1]}, 3,
         {"claims16000.jpg", "16000 x 16000"}},
        {"images the alignment leaves out", {"-pA", "-x", photos[0], start("tiny.jpg"), start("huge.jpg")}, 0,
         {"tiny.jpg", "huge.jpg"}},
    };
    const QStringList before = startFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.args, kRunLimit);
        if (c.status == 1 && std::strstr(c.name, "binary"))
            EXPECT_TRUE(r.status == 1 || r.status == 3) << r.status << " " << r.err.toStdString();
        else
            EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        for (const QString& text : c.says)
            EXPECT_TRUE(r.err.contains(text.toUtf8())) << text.toStdString() << " not in " << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("Not enough memory")) << r.err.toStdString();
        EXPECT_EQ(startFiles(), before) << "the run wrote into the start folder";
        EXPECT_FALSE(QFileInfo::exists(start("page_tiles")));
        expectUnchanged(photos);
    }
}

// Single-row projects whose stored render size was damaged (one field overwritten near the
// end, or bytes inserted in the middle) are refused as damaged before anything is rendered.
TEST_F(CmdLineUnattended, DamagedRenderSizeIsRefused)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    decode(QString()); // loads the format plug-ins into this process
    ASSERT_TRUE(::Formats);
    const QString projectPath = start("row.vxp");
    int width = 0, height = 0;
    cbl::_tRotatedRect crop;
    saveRenderedWeirRow(projectPath, width, height, &crop);
    ASSERT_FALSE(HasFailure());
    const QByteArray saved = contents(projectPath);

    // The rendered crop as stored: eight corners in 1/256 pixels.
    QByteArray corners;
    for (double v : {crop.x0, crop.y0, crop.x1, crop.y1, crop.x2, crop.y2, crop.x3, crop.y3}) {
        const int32_t fixed = static_cast<int32_t>(v * 256.0);
        corners.append(reinterpret_cast<const char*>(&fixed), 4);
    }
    const int at = saved.lastIndexOf(corners);
    ASSERT_GT(at, 0) << "the rendered crop is not in the saved project";
    ASSERT_GT(saved.size() - at, 40);

    struct Damage {
        const char* name;
        int offset;        // bytes from the first corner; -1: insert at insertAt instead
        QByteArray bytes;
    };
    const QByteArray huge("\xff\xff\xff\x7f", 4), tall("\xff\xff\xff\0", 4), below("\0\0\0\x80", 4);
    // The place of the reported insertion, moved by the difference of the two crops' places.
    const int insertAt = 6952 + (at - 10914);
    ASSERT_GT(insertAt, 16);
    ASSERT_LT(insertAt, at);
    const Damage damages[] = {
        {"top-left x huge", 0, huge},
        {"top-left x far below", 0, below},
        {"top-left y 65535 px", 4, tall},
        {"bottom-left x huge", 24, huge},
        {"bottom-left x 65535 px", 24, tall},
        {"bottom-left y huge", 28, huge},
        {"bottom-left y 65535 px", 28, tall},
        {"seven bytes inserted", -1, QByteArray("\xff\xff\xff\x7f\0\0\x80", 7)},
    };
    const QString broken = start("broken.vxp");
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        QByteArray damaged = saved;
        if (d.offset >= 0)
            damaged.replace(at + d.offset, d.bytes.size(), d.bytes);
        else
            damaged.insert(insertAt, d.bytes);
        writeFile(broken, damaged);
        const Result r = run({"-o", "out.jpg", "-x", broken}, kRunLimit);
        EXPECT_EQ(r.status, 3) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("damaged")) << r.err.toStdString();
        EXPECT_EQ(contents(broken), damaged) << "the project is never written";
        EXPECT_FALSE(QFileInfo::exists(start("out.jpg")));
    }
    // The undamaged project still renders at its size.
    const Result good = run({"-o", "out.jpg", "-x", projectPath}, kRunLimit);
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
    const Decoded d = decode(start("out.jpg"));
    EXPECT_EQ(d.width, width);
    EXPECT_EQ(d.height, height);
}

// Aligning and rendering the weir takes some hundred megabytes; the workers' allocations must
// not reserve a gigabyte of address space beside them, so the run fits a 1 GB limit.
TEST_F(CmdLineUnattended, AlignAndRenderFitAGigabyteOfAddressSpace)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    const Result r = run(QStringList{"-pA", "-pR", "-o", "out.jpg", "-x"} + weir(), qint64(1) << 30);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_GT(decode(start("out.jpg")).width, 0);
}

// A run writing out.jpg removes the temporaries a killed run left beside it, and no other file.
TEST_F(CmdLineUnattended, StaleTemporariesOfTheOutputAreRemoved)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    const QString stale = start(".out.jpg.part-Ab12Cd");
    const QString otherOutput = start(".other.jpg.part-Ab12Cd");
    const QString notOurs = start(".out.jpg.part-toolongname");
    for (const QString& file : {stale, otherOutput, notOurs}) {
        writeFile(file, "half a panorama");
        const QByteArray name = QFile::encodeName(file);
        const utimbuf old{0, static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - 3600)};
        ASSERT_EQ(::utime(name.constData(), &old), 0);
    }
    const Result r = run(QStringList{"-pA", "-pR", "-o", "out.jpg", "-x"} + weir(), kRunLimit);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(otherOutput));
    EXPECT_TRUE(QFileInfo::exists(notOurs));
    EXPECT_GT(decode(start("out.jpg")).width, 0);
    EXPECT_EQ(startFiles(), QStringList({".other.jpg.part-Ab12Cd", ".out.jpg.part-toolongname", "out.jpg"}));
}

} // namespace
