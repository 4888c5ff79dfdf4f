// The tone-curve dialog run through command 1: channels, modes, Reset, Cancel and OK, the file
// buttons with their messages, the curve files, the stored geometry.
#include "tone_fixture.h"

#include "common/widgets/dialog_hooks.h"
#include "effects/dialogs/curve_edit.h"
#include "effects/dialogs/tone_curve_dialog.h"
#include "effects/exports.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vxtest::tone;

namespace {

struct Message {
    QString title, text;
};

// Runs the dialog with message boxes and file choosers replaced by hooks, which record what was
// shown and return prepared answers. The image is declared before the record that is built from
// it, so the record is also destroyed first.
class ToneDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetCurve();
        // The stored geometry is static and outlives a test. Without this reset a dialog would
        // open where an earlier test closed it.
        FXDlg::PosRect = QRect(QPoint(-1, -1), QSize(-1, -1));
        // Answers every message with OK at once, so no modal box waits for a user.
        cbl::setMessageHook([this](cbl::MessageKind, QWidget*, const QString& title, const QString& text) {
            messages.push_back({title, text});
            return int(QMessageBox::Ok);
        });
        // An empty answer counts as a cancelled chooser. Caption and filter are kept joined by a
        // bar, so that one comparison covers both.
        cbl::setFileChooserHook([this](cbl::FileChooserKind kind, QWidget*, const QString& caption, const QString&,
                                       const QString& filter) {
            captions.push_back(caption + QLatin1Char('|') + filter);
            return kind == cbl::FileChooserKind::open ? openAnswer : saveAnswer;
        });
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they must be gone before it is destroyed.
        cbl::setMessageHook(nullptr);
        cbl::setFileChooserHook(nullptr);
    }
    int64_t run(const std::function<void(FXDlg&)>& script) { return runDialog(script, record); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // A file that cannot be opened gives the same empty array as an empty file, so callers compare
    // with contents that are not empty.
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The assertion leaves only this helper. The test goes on, although the failure is recorded.
    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QPushButton* button(FXDlg& d, QDialogButtonBox::StandardButton which) { return d.buttonBox->button(which); }
    static void choose(QComboBox* box, int index) { box->setCurrentIndex(index); }

    const uint32_t grey[4] = {100, 150, 200, 255};
    ToneImage img = ToneImage::filled(40, 30, false, grey);
    ToneRecord record{img};
    std::vector<Message> messages;
    std::vector<QString> captions;
    QString openAnswer, saveAnswer;
    QTemporaryDir dir;
};

// Everything of the state that the dialog may change.
struct Snapshot {
    // Channels run red, green, blue, grey. Tables 2k and 2k + 1 are channel k's current and
    // hand-drawn table, so blue owns 4 and 5.
    std::vector<cbl::tpoint> points[4];
    std::vector<uint8_t> tables[8];
    int channel, mode;
    static Snapshot take()
    {
        Snapshot s;
        const _CurveChannel* c[4] = {&tVals.red, &tVals.green, &tVals.blue, &tVals.gray};
        for (int k = 0; k < 4; ++k) {
            s.points[k] = c[k]->points;
            s.tables[2 * k].assign(c[k]->lut, c[k]->lut + 256);
            s.tables[2 * k + 1].assign(c[k]->manualLut, c[k]->manualLut + 256);
        }
        s.channel = tVals.channel;
        s.mode = tVals.mode;
        return s;
    }
    // Points are compared by coordinates after their number, so the loop never reads past the
    // shorter list.
    bool operator==(const Snapshot& o) const
    {
        for (int k = 0; k < 4; ++k) {
            if (points[k].size() != o.points[k].size())
                return false;
            for (size_t i = 0; i < points[k].size(); ++i)
                if (points[k][i].x != o.points[k][i].x || points[k][i].y != o.points[k][i].y)
                    return false;
        }
        for (int k = 0; k < 8; ++k)
            if (tables[k] != o.tables[k])
                return false;
        return channel == o.channel && mode == o.mode;
    }
};

// Edits red and green: a point on each, in linear mode.
void editTwoChannels(FXDlg& d)
{
    // Relies on a point mode being set: in manual mode the same presses would draw into the table
    // instead of adding points. Afterwards green is selected and the mode is linear.
    d.channelBox->setCurrentIndex(0);
    press(d.curveEdit, curvePixel(100, 180));
    release(d.curveEdit, curvePixel(100, 180));
    d.channelBox->setCurrentIndex(1);
    press(d.curveEdit, curvePixel(60, 10));
    release(d.curveEdit, curvePixel(60, 10));
    d.modeBox->setCurrentIndex(2);
}

} // namespace

TEST_F(ToneDialogTest, OpensOnTheStateAndOkKeepsTheEdits)
{
    // Set before opening, so the dialog has to take the channel from the stored state and not from
    // a default.
    tVals.channel = 2;
    int red100 = -1;
    EXPECT_EQ(run([&](FXDlg& d) {
                  EXPECT_EQ(d.windowTitle(), QStringLiteral("Tonkurve"));
                  EXPECT_EQ(d.channelBox->currentIndex(), 2);
                  EXPECT_EQ(d.curveEdit->curve, &tVals.blue);
                  // One above the channel index: blue is channel 2 and histogram 3.
                  EXPECT_EQ(d.curveEdit->histChannel, 3);
                  EXPECT_EQ(d.modeBox->currentIndex(), 1);
                  EXPECT_FALSE(d.smButton->isEnabled());
                  // Every pixel of the 40 x 30 image has red 200 and blue 100, so one bin in each
                  // colour holds all 1200.
                  EXPECT_EQ(d.curveEdit->histogram[0][200], 40 * 30) << "counted at show";
                  EXPECT_EQ(d.curveEdit->histogram[2][100], 40 * 30);
                  editTwoChannels(d);
                  red100 = tVals.red.lut[100];
                  button(d, QDialogButtonBox::Ok)->click();
              }),
              1);
    // A point's own entry is met exactly, so the value stays 180 in curve and in linear mode.
    EXPECT_EQ(red100, 180);
    EXPECT_EQ(tVals.red.points.size(), 3u);
    EXPECT_EQ(tVals.green.points.size(), 3u);
    EXPECT_EQ(tVals.mode, 2);
    EXPECT_EQ(tVals.channel, 1);
    EXPECT_EQ(tVals.red.lut[100], 180);
}

TEST_F(ToneDialogTest, CancelEscapeAndResetBringBackTheStateAtOpening)
{
    tVals.red.points = {{0, 10}, {255, 245}};
    // Values that no rebuild from the points would produce. They show whether Cancel restores the
    // saved tables themselves or merely computes new ones.
    tVals.red.lut[5] = 77;
    tVals.gray.manualLut[3] = 99;
    const Snapshot opening = Snapshot::take();
    Snapshot shown;
    bool resetWorked = false;
    EXPECT_EQ(run([&](FXDlg& d) {
                  // Taken again inside the dialog, since opening may already rebuild the table
                  // from the points. Reset is measured against this state, Cancel and Escape
                  // against the one before opening.
                  shown = Snapshot::take();
                  editTwoChannels(d);
                  EXPECT_FALSE(Snapshot::take() == shown);
                  button(d, QDialogButtonBox::Reset)->click();
                  // Reset has to bring back the boxes as well: the edits had left channel 1 and
                  // mode 2, and the dialog opened with 3 and 1.
                  resetWorked = Snapshot::take() == shown && d.isVisible() && d.modeBox->currentIndex() == 1 &&
                                d.channelBox->currentIndex() == 3;
                  editTwoChannels(d); // still usable after Reset
                  button(d, QDialogButtonBox::Cancel)->click();
              }),
              0);
    EXPECT_TRUE(resetWorked) << "Reset: the state as shown, the dialog still open";
    EXPECT_TRUE(Snapshot::take() == opening) << "Cancel";

    // Starts from the state that Cancel has just restored, so the same opening snapshot serves
    // here.
    EXPECT_EQ(run([&](FXDlg& d) {
                  editTwoChannels(d);
                  QTest::keyClick(&d, Qt::Key_Escape);
              }),
              0);
    EXPECT_TRUE(Snapshot::take() == opening) << "Escape";
}

TEST_F(ToneDialogTest, ManualDrawingSurvivesAPointModeAndSmoothingOnlyByHand)
{
    run([&](FXDlg& d) {
        d.channelBox->setCurrentIndex(0);
        d.modeBox->setCurrentIndex(0);
        EXPECT_TRUE(d.smButton->isEnabled());
        press(d.curveEdit, curvePixel(10, 200));
        dragTo(d.curveEdit, curvePixel(40, 220));
        release(d.curveEdit, curvePixel(40, 220));
        // A copy, because the mode changes below overwrite the current table.
        const std::vector<uint8_t> drawn(tVals.red.lut, tVals.red.lut + 256);
        d.modeBox->setCurrentIndex(1);
        EXPECT_FALSE(d.smButton->isEnabled());
        // Red still has its two end points, so a point mode shows the identity while the drawing
        // is kept aside in the manual table.
        EXPECT_EQ(tVals.red.lut[20], 20) << "the points' table";
        d.modeBox->setCurrentIndex(2);
        EXPECT_FALSE(d.smButton->isEnabled());
        d.modeBox->setCurrentIndex(0);
        // Coming back to manual mode must restore the drawing entry for entry; any smoothing along
        // the way would show here.
        EXPECT_EQ(std::vector<uint8_t>(tVals.red.lut, tVals.red.lut + 256), drawn);
        d.smButton->click();
        // Entry 10 is where the drawing jumps from about 9 to 200, so the average over five
        // entries pulls it down to about 124.
        EXPECT_NE(tVals.red.lut[10], drawn[10]) << "smoothed";
        d.reject();
    });
}

TEST_F(ToneDialogTest, ClearingBlueInCurveModeChangesBlueOnly)
{
    tVals.blue.points = {{0, 40}, {90, 20}, {255, 200}};
    tVals.red.points = {{0, 30}, {255, 100}};
    run([&](FXDlg& d) {
        // Taken after opening, so changes made by the opening itself are not blamed on the button.
        const Snapshot before = Snapshot::take();
        d.channelBox->setCurrentIndex(2);
        d.delButton->click();
        const Snapshot after = Snapshot::take();
        // Clearing does not empty the list. It leaves the two corner points, and with them the
        // identity table.
        ASSERT_EQ(tVals.blue.points.size(), 2u);
        EXPECT_EQ(tVals.blue.points[1].x, 255);
        EXPECT_EQ(tVals.blue.points[1].y, 255);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(tVals.blue.lut[i], i);
        for (int k : {0, 1, 3})
            EXPECT_EQ(after.points[k].size(), before.points[k].size());
        // Tables 4 and 5, blue's own pair, are left out; all others must be unchanged.
        for (int t : {0, 1, 2, 3, 6, 7})
            EXPECT_EQ(after.tables[t], before.tables[t]) << t;
        d.accept();
    });
}

TEST_F(ToneDialogTest, SavedFilesHoldTheModesRepresentation)
{
    saveAnswer = path("identity.pcv");
    run([&](FXDlg& d) {
        d.saveButton->click();
        d.accept();
    });
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], QStringLiteral("Kurve speichern...|Tonkurve (*.pcv)"));
    // Three fixed bytes and the mode, here 1. Each channel follows as a four-byte count, low byte
    // first, and pairs of x and y: 02000000 and then (0, 0) and (255, 255), which makes 36 bytes
    // in all.
    QByteArray identity = QByteArray::fromHex("50435601");
    for (int k = 0; k < 4; ++k)
        identity += QByteArray::fromHex("020000000000FFFF");
    EXPECT_EQ(bytesOf(saveAnswer), identity);

    // Manual mode: the four tables; loading the file in curve mode switches to manual.
    saveAnswer = path("drawn.pcv");
    run([&](FXDlg& d) {
        d.modeBox->setCurrentIndex(0);
        press(d.curveEdit, curvePixel(50, 7));
        release(d.curveEdit, curvePixel(50, 7));
        d.saveButton->click();
        // Saving does not depend on OK. The dialog is rejected so that the stored mode goes back
        // to 1, which the loading part below needs.
        d.reject();
    });
    const QByteArray drawn = bytesOf(saveAnswer);
    // Four header bytes and four tables of 256 bytes.
    ASSERT_EQ(drawn.size(), 1028);
    EXPECT_EQ(drawn[3], '\0');
    // The press went to the grey channel, as the channel box was not touched. Its table begins at
    // 4 + 3 * 256 = 772.
    EXPECT_EQ(uint8_t(drawn[4 + 3 * 256 + 50]), 7) << "the grey table is the fourth";
    // If the state were still manual, the switch to manual on loading would prove nothing.
    ASSERT_EQ(tVals.mode, 1);
    openAnswer = saveAnswer;
    run([&](FXDlg& d) {
        d.openButton->click();
        EXPECT_EQ(d.modeBox->currentIndex(), 0);
        EXPECT_TRUE(d.smButton->isEnabled());
        EXPECT_EQ(tVals.gray.lut[50], 7);
        d.accept();
    });
    EXPECT_TRUE(messages.empty());
}

TEST_F(ToneDialogTest, PointFilesLoadAllPointsSorted)
{
    // The fourth byte is 2, so loading must also set the mode box to linear.
    QByteArray file = QByteArray::fromHex("50435602");
    QByteArray thirty;
    // x runs from 232 down to 0 in steps of 8. Thirty points are more than the twenty at which the
    // editor stops adding, yet a file may bring them.
    for (int i = 29; i >= 0; --i) { // descending on purpose
        thirty += char(i * 8);
        thirty += char(255 - i * 8);
    }
    file += QByteArray::fromHex("1E000000") + thirty;
    // Three points out of order, (200, 16), (10, 10) and (100, 100), expected back sorted by x.
    file += QByteArray::fromHex("03000000") + QByteArray::fromHex("C8100A0A6464");
    file += QByteArray::fromHex("00000000"); // blue: no points
    file += QByteArray::fromHex("020000000000FFFF");
    openAnswer = path("thirty.pcv");
    writeFile(openAnswer, file);
    run([&](FXDlg& d) {
        d.openButton->click();
        EXPECT_EQ(d.modeBox->currentIndex(), 2);
        d.channelBox->setCurrentIndex(2); // the empty list is shown and painted
        d.repaint();
        d.accept();
    });
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(tVals.red.points.size(), 30u);
    // Strictly rising: sorted, and with no x twice.
    for (size_t i = 1; i < 30; ++i)
        EXPECT_LT(tVals.red.points[i - 1].x, tVals.red.points[i].x);
    ASSERT_EQ(tVals.green.points.size(), 3u);
    EXPECT_EQ(tVals.green.points[0].x, 10);
    EXPECT_EQ(tVals.green.points[1].x, 100);
    EXPECT_EQ(tVals.green.points[2].x, 200);
    EXPECT_EQ(tVals.green.lut[55], 55) << "linear between (10, 10) and (100, 100)";
    EXPECT_TRUE(tVals.blue.points.empty());
}

TEST_F(ToneDialogTest, BrokenFilesChangeNothingAndSayWhich)
{
    // The count is 0x101 = 257 and all 514 bytes are present, so the file can only be refused for
    // the number of points and not for its length.
    QByteArray tooMany = QByteArray::fromHex("50435601") + QByteArray::fromHex("01010000");
    tooMany += QByteArray(2 * 257, '\x10');
    // Each file breaks one thing: the mode byte, the third fixed byte, the points announced for
    // the second channel, the length of the manual tables, the number of points, and finally
    // everything by being empty.
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"version3.pcv", QByteArray::fromHex("50435603") + QByteArray(1024, '\0')},
        {"magic.pcv", QByteArray::fromHex("50435801") + QByteArray::fromHex("020000000000FFFF")},
        {"short1.pcv", QByteArray::fromHex("50435601020000000000FFFF03000000") + QByteArray::fromHex("0000")},
        {"short0.pcv", QByteArray::fromHex("50435600") + QByteArray(700, '\x20')},
        {"many.pcv", tooMany},
        {"empty.pcv", QByteArray()},
    };
    // Differs from the default, so a failed load that falls back to the identity is noticed.
    tVals.red.points = {{0, 5}, {128, 50}, {255, 250}};
    Snapshot before;
    for (const auto& f : files) {
        messages.clear();
        openAnswer = path(f.name);
        writeFile(openAnswer, f.bytes);
        run([&](FXDlg& d) {
            before = Snapshot::take();
            d.openButton->click();
            // In short1.pcv the first channel is complete and valid, so this also shows that
            // nothing is taken over until the whole file has been read.
            EXPECT_TRUE(Snapshot::take() == before) << f.name;
            d.accept();
        });
        ASSERT_EQ(messages.size(), 1u) << f.name;
        EXPECT_EQ(messages[0].title, QStringLiteral("Fehler!"));
        EXPECT_EQ(messages[0].text, QStringLiteral("Fehler beim \u00d6ffnen von '%1'").arg(openAnswer));
    }
    messages.clear();
    openAnswer = path("missing.pcv");
    run([&](FXDlg& d) {
        d.openButton->click();
        d.accept();
    });
    EXPECT_EQ(messages.size(), 1u);
    openAnswer.clear(); // cancelled: nothing at all
    messages.clear();
    run([&](FXDlg& d) {
        d.openButton->click();
        d.accept();
    });
    EXPECT_TRUE(messages.empty());
}

// Writes fail beyond a few bytes (a full disk, as root can meet it too), or the folder refuses
// new files: the old file stays and nothing is left beside it.
TEST_F(ToneDialogTest, AFailedSaveKeepsTheOldFile)
{
    // A folder of its own, so that counting its entries finds any file left beside the old one.
    const QString folder = path("kept");
    ASSERT_TRUE(QDir().mkdir(folder));
    saveAnswer = folder + "/curve.pcv";
    writeFile(saveAnswer, "old contents");
    {
        struct rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Only the soft limit is lowered. The hard one stays, which lets the process raise the
        // soft limit again without special rights.
        struct rlimit tiny = old;
        // Eight bytes are fewer than the 36 of the default curve file, so the write fails part of
        // the way through.
        tiny.rlim_cur = 8;
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
        // dialog can report. The old handler and limit are put back before the checks.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
        run([&](FXDlg& d) {
            d.saveButton->click();
            d.accept();
        });
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
    }
    EXPECT_EQ(bytesOf(saveAnswer), QByteArray("old contents"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Fehler!"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Fehler beim Speichern von '%1'").arg(saveAnswer));
    // Hidden files are listed too, since a temporary file may have a name that starts with a dot.
    // The one entry is the old file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary left";

    if (::geteuid() == 0)
        return; // root writes into read-only folders
    messages.clear();
    // Without write permission on the folder no new file can be created in it. The permission is
    // given back after the run, before the temporary folder has to be removed.
    ASSERT_EQ(::chmod(folder.toUtf8().constData(), 0555), 0);
    run([&](FXDlg& d) {
        d.saveButton->click();
        d.accept();
    });
    ::chmod(folder.toUtf8().constData(), 0755);
    EXPECT_EQ(bytesOf(saveAnswer), QByteArray("old contents"));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ToneDialogTest, ReopensWhereAndAsLargeAsItWasClosed)
{
    QRect first;
    // A static counter, set to zero because earlier tests may have raised it.
    ToneRecord::scaled = 0;
    run([&](FXDlg& d) {
        // 613 * 1.2 is 735.6, so the scaled height is cut and not rounded.
        EXPECT_EQ(d.size(), QSize(738, 735)) << "615 x 613 scaled by 1.2";
        d.move(40, 50);
        d.resize(800, 760);
        // Lets the move and resize take effect before the geometry is read as the expected value.
        QApplication::processEvents();
        first = d.geometry();
        d.accept();
    });
    // Closing with OK stores the rectangle in the static member, from which the next opening takes
    // it.
    EXPECT_EQ(FXDlg::PosRect, first);
    run([&](FXDlg& d) {
        EXPECT_EQ(d.geometry(), first);
        d.accept();
    });
    // One scaling for each opening: the second dialog is scaled as well, and its stored size still
    // holds.
    EXPECT_EQ(ToneRecord::scaled, 2);
}

TEST_F(ToneDialogTest, SixteenBitImagesAreCountedByTheirHighBytes)
{
    // Stored blue, green, red: the high bytes 0x12, 0xAB and 0x01 are the bins expected in
    // histograms 2, 1 and 0, each with all 8 * 4 = 32 pixels.
    const uint32_t deep[4] = {0x1234, 0xAB00, 0x01FF, 0};
    ToneImage wide = ToneImage::filled(8, 4, true, deep);
    // Made after the fixture's own record and handed to runDialog directly, because the run helper
    // would pass the 8-bit image's record.
    ToneRecord deepRecord(wide);
    runDialog(
        [&](FXDlg& d) {
            EXPECT_EQ(d.curveEdit->histogram[0][1], 32);
            EXPECT_EQ(d.curveEdit->histogram[1][0xAB], 32);
            EXPECT_EQ(d.curveEdit->histogram[2][0x12], 32);
            d.accept();
        },
        deepRecord);
}
