/*
 * Checks how CamDB turns tab-separated text files into its camera list and back. Each test works
 * in its own temporary folder: the fixture writes raw bytes, readDB or saveDB runs on them, and
 * the resulting list or file is compared with what is expected. readDB adds to the list and keeps
 * it sorted, so the order in which files are read decides which of two equal cameras stays. saveDB
 * goes through a second file whose name ends in "2", and several tests look for that file
 * afterwards.
 */
#include "engine/imaging/metadata/camera_database.h"
#include "camdb_test_support.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

using namespace cbl;
using vxtest::camera;
using vxtest::expectSameCamera;

namespace {

class CamDbFile : public ::testing::Test {
protected:
    QTemporaryDir dir;

    std::wstring path(const char* name) const
    {
        return (dir.path() + "/" + name).toStdWString();
    }

    // Returns void because ASSERT macros need it. A failure here ends only this helper, not the
    // test that called it.
    static void write(const std::wstring& file, const std::string& bytes)
    {
        QFile f(QString::fromStdWString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    // The marker text keeps a file that cannot be opened apart from an empty one.
    static std::string read(const std::wstring& file)
    {
        QFile f(QString::fromStdWString(file));
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll().toStdString();
    }

    // Reads with a new CamDB each time, so no camera carries over from one case to the next.
    std::vector<_digicam> readBack(const std::string& bytes)
    {
        const std::wstring file = path("camdb.dat");
        write(file, bytes);
        CamDB db;
        db.readDB(file);
        return db.cameras;
    }
};

// Fields in order: make, model, EXIF make, EXIF model, shortest and longest focal length, the same
// two as 35 mm equivalents, crop factor and mode, then two tabs. kNikon below must stay in step
// with this text.
const char* const kNikonLine =
    "Nikon\tD70\tNIKON CORPORATION\tNIKON D70\t18.00\t70.00\t27.00\t105.00\t1.50\t0\t\t\n";
const _digicam kNikon =
    camera("Nikon", "D70", "NIKON CORPORATION", "NIKON D70", 18, 70, 27, 105, 1.5, 0);
const char* const kCanonLine = "Canon\t\tCanon\tCanon EOS 5D\t0.00\t0.00\t0.00\t0.00\t1.60\t1\t\t\n";
const _digicam kCanon = camera("Canon", "", "Canon", "Canon EOS 5D", 0, 0, 0, 0, 1.6, 1);

// A good line of the given length without its line feed, padded in the make.
const std::string kRest = "\tM\tMAKE\tMODEL\t5.00\t5.00\t28.00\t28.00\t1.00\t0\t\t";
// lineBytes counts everything but the line feed and must be at least kRest.size(), or the unsigned
// subtraction wraps round.
std::string longMake(std::size_t lineBytes)
{
    return std::string(lineBytes - kRest.size(), 'x');
}
std::string lineWithMake(std::size_t lineBytes)
{
    return longMake(lineBytes) + kRest + "\n";
}

} // namespace

// Every refused line is dropped on its own: the lines after it are still read.
TEST_F(CamDbFile, ReadsAcceptedLinesAndSkipsTheRest)
{
    struct Case {
        const char* label;
        std::string file;
        std::vector<_digicam> expected;
    };
    // A line needs a line feed, a make, eight fields each closed by a tab, and at most 1023 bytes
    // before the line feed. An absent crop factor or one of 0.00 becomes 1.0, and an absent mode
    // becomes 0. Mode 0 needs focal lengths, mode 1 can do with a crop factor, and mode 2 needs no
    // numbers. Of two lines for the same camera the first stays.
    const Case cases[] = {
        {"writer-made line", kNikonLine, {kNikon}},
        {"two-decimal numbers", "A\tB\tAE\tAM\t7.15\t21.45\t34.95\t102.50\t4.85\t1\t\t\n",
         {camera("A", "B", "AE", "AM", 7.15, 21.45, 34.95, 102.5, 4.85, 1)}},
        {"crop factor without focal lengths", kCanonLine, {kCanon}},
        {"mode 0 without focal lengths",
         "Canon\t\tCanon\tCanon EOS 5D\t0.00\t0.00\t0.00\t0.00\t1.60\t0\t\t\n", {}},
        {"mode 2 needs no numbers", "S\t\tSONY\tDSC\t0\t0\t0\t0\t0\t2\t\t\n",
         {camera("S", "", "SONY", "DSC", 0, 0, 0, 0, 1.0, 2)}},
        {"crop factor 0.00 reads as 1.0",
         "Sigma\tDP1\tSIGMA\tSIGMA DP1\t16.60\t16.60\t28.00\t28.00\t0.00\t1\t\t\n",
         {camera("Sigma", "DP1", "SIGMA", "SIGMA DP1", 16.6, 16.6, 28, 28, 1.0, 1)}},
        {"eight fields only: crop 1.0 and mode 0", "A\t\tAE\tAM\t7\t21\t35\t105\t\n",
         {camera("A", "", "AE", "AM", 7, 21, 35, 105, 1.0, 0)}},
        {"text after the last tab is dropped", "A\t\tAE\tAM\t7\t21\t35\t105\t1.5\t1\t\tjunk\n",
         {camera("A", "", "AE", "AM", 7, 21, 35, 105, 1.5, 1)}},
        {"seven fields", "A\t\tAE\tAM\t7\t21\t35\n", {}},
        {"empty make", "\tB\tAE\tAM\t7\t21\t35\t105\t1\t0\t\t\n", {}},
        {"empty EXIF model, twice", "A\tB\tAE\t\t7\t21\t35\t105\t1\t0\t\t\nA\tB\tAE\t\t8\t21\t35\t105\t1\t0\t\t\n",
         {camera("A", "B", "AE", "", 7, 21, 35, 105, 1, 0)}},
        {"last line without line feed", std::string(kNikonLine, strlen(kNikonLine) - 1), {}},
        {"empty line, line without tabs, then a good line", std::string("\nno tabs here\n") + kNikonLine,
         {kNikon}},
        {"line of 1023 bytes", lineWithMake(1023),
         {camera(longMake(1023), "M", "MAKE", "MODEL", 5, 5, 28, 28, 1, 0)}},
        {"2000-byte line, then a good line", lineWithMake(2000) + kNikonLine, {kNikon}},
        {"line of 1024 bytes", lineWithMake(1024), {}},
        {"same EXIF make and model later",
         std::string(kNikonLine) + "Other\tName\tNIKON CORPORATION\tNIKON D70\t1\t1\t2\t2\t1\t0\t\t\n",
         {kNikon}},
        {"sorted after reading", std::string(kNikonLine) + kCanonLine, {kCanon, kNikon}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<_digicam> got = readBack(c.file);
        // Has to stop the test on a mismatch, since the loop below indexes both lists by
        // got.size().
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            expectSameCamera(got[i], c.expected[i]);
    }
}

// The camera already in the list must remain: reading adds and does not start by clearing.
TEST_F(CamDbFile, MissingFileAddsNothing)
{
    CamDB db;
    db.cameras.push_back(kNikon);
    db.readDB(path("nothing-here.dat"));
    ASSERT_EQ(db.cameras.size(), 1u);
}

TEST_F(CamDbFile, ProgramFolderFileWinsOverUserFile)
{
    QDir(dir.path()).mkpath("program");
    QDir(dir.path()).mkpath("user");
    // One folder is given without a closing slash and one with it; both must lead to a path with a
    // single separator.
    CamDB db((dir.path() + "/program").toStdWString(), (dir.path() + "/user/").toStdWString());
    EXPECT_EQ(db.programDbPath, path("program/camdb.dat"));
    EXPECT_EQ(db.userDbPath, path("user/camdb.dat"));
    write(db.programDbPath, kNikonLine);
    // The EXIF names NIKON and D70 are spelled differently from NIKON CORPORATION and NIKON D70
    // but still count as the same camera, so "Mine" is dropped while the Canon line is added.
    write(db.userDbPath,
          std::string("Mine\tD70\tNIKON\tD70\t20\t20\t30\t30\t1\t0\t\t\n") + kCanonLine);
    // Set by hand so that the check after the reads shows that readDB resets it.
    db.lastMatchValid = true;
    db.readDB(db.programDbPath);
    db.readDB(db.userDbPath);
    EXPECT_FALSE(db.lastMatchValid);
    ASSERT_EQ(db.cameras.size(), 2u);
    expectSameCamera(db.cameras[0], kCanon);
    expectSameCamera(db.cameras[1], kNikon);
}

TEST_F(CamDbFile, SaveWritesTemplateInListOrder)
{
    CamDB db;
    // Tabs and line breaks inside a text would split the field or the line, so they are written as
    // spaces. 7.125 is exact in binary and lies halfway, and it is rounded to the even digit,
    // 7.12. The list is unsorted, and saving must not reorder it.
    db.cameras = {kNikon, kCanon, camera("A\tB", "x\ny\rz", "AE", "AM\t", 7.125, 21, 35, 105, 1, 2)};
    db.lastMatchValid = true;
    const std::wstring file = path("camdb.dat");
    ASSERT_TRUE(db.saveDB(file));
    EXPECT_FALSE(db.lastMatchValid);
    EXPECT_EQ(read(file), std::string(kNikonLine) + kCanonLine
                              + "A B\tx y z\tAE\tAM \t7.12\t21.00\t35.00\t105.00\t1.00\t2\t\t\n");
    // After a successful save the temporary file must be gone.
    EXPECT_EQ(read(file + L"2"), "<missing>");
}

// The numbers have at most two decimals, as many as the file keeps, so nothing is lost on the way.
TEST_F(CamDbFile, SavedFileReadsBackToSameList)
{
    CamDB db;
    db.cameras = {kCanon, kNikon,
                  camera("Fuji", "S5600", "FUJIFILM", "FinePix S5600", 6.3, 63, 38, 380, 1, 0),
                  camera("Panasonic", "", "Panasonic", "DMC-LX3", 5.1, 12.8, 24, 60, 4.7, 2),
                  camera("Leica", "Q", "LEICA", "", 28, 28, 28, 28, 1, 0)}; // EXIF model not known yet
    // readDB sorts what it reads, so the list has to be sorted before the two can be compared by
    // index.
    std::sort(db.cameras.begin(), db.cameras.end());
    const std::wstring file = path("camdb.dat");
    ASSERT_TRUE(db.saveDB(file));
    CamDB back;
    back.readDB(file);
    ASSERT_EQ(back.cameras.size(), db.cameras.size());
    for (std::size_t i = 0; i < db.cameras.size(); ++i)
        expectSameCamera(back.cameras[i], db.cameras[i]);
}

// German writes a decimal comma. Both directions run under that locale, since a comma written and
// read back alike would otherwise go unnoticed.
TEST_F(CamDbFile, NumbersIgnoreGermanLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text this pointer
    // leads to.
    const std::string saved = setlocale(LC_ALL, nullptr);
    if (!setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 not generated";
    }
    CamDB db;
    db.cameras = {kNikon};
    const std::wstring file = path("camdb.dat");
    const bool saved1 = db.saveDB(file);
    const std::string bytes = read(file);
    CamDB back;
    back.readDB(file);
    // The locale holds for the whole process, so it is restored before the first ASSERT that could
    // leave the test.
    setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(saved1);
    EXPECT_EQ(bytes, kNikonLine);
    ASSERT_EQ(back.cameras.size(), 1u);
    expectSameCamera(back.cameras[0], kNikon);
}

TEST_F(CamDbFile, FailedSaveKeepsOldFile)
{
    const std::wstring file = path("camdb.dat");
    // The odd tail would not survive being read and written again, so equal bytes show that the
    // file was never rewritten.
    const std::string old = std::string(kCanonLine) + "old bytes without a line feed";
    write(file, old);
    // A folder where the temporary file would go makes the write fail, also as root.
    ASSERT_TRUE(QDir(dir.path()).mkdir("camdb.dat2"));
    CamDB db;
    db.cameras = {kNikon};
    EXPECT_FALSE(db.saveDB(file));
    EXPECT_EQ(read(file), old);
    // The failed save must not remove what it found under the temporary name.
    EXPECT_TRUE(QDir(dir.path() + "/camdb.dat2").exists());
}

TEST_F(CamDbFile, SaveIntoMissingFolderFails)
{
    CamDB db;
    db.cameras = {kNikon};
    const std::wstring file = path("no-such-folder/camdb.dat");
    EXPECT_FALSE(db.saveDB(file));
    EXPECT_EQ(read(file + L"2"), "<missing>");
}
