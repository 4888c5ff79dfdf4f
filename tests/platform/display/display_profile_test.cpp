// The display profile read from a named file or the X11 root window.
#include "platform/display/display_profile.h"
#include "engine/imaging/color/color_management.h"
#include "tests/engine/imaging/color/color_test_profiles.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

using cbl::ColorManagement;
namespace display = cbl::display;

namespace {

// Returning destroys the QFile, which flushes and closes it, so the bytes are written out before
// the caller opens the path. The check is an EXPECT because ASSERT cannot be used in a function
// that returns a value.
QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QByteArray toBytes(const std::vector<uint8_t>& v)
{
    // This constructor copies the bytes, so the result stays valid after a temporary vector passed
    // in is gone.
    return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size()));
}

} // namespace

TEST(DisplayProfile, NamedFileIsOpenedOrRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray profile = toBytes(colortest::wideGamutBytes(L"Wide RGB", L"Breites RGB"));
    // A valid profile followed by padding: lcms2 would open it, the size bound refuses it.
    QByteArray huge = profile;
    // The padding brings the total to exactly kMaxProfileBytes, which must be refused; the same
    // bytes less one must still open.
    huge.append(QByteArray(display::kMaxProfileBytes - huge.size(), '\0'));
    struct Case {
        const char* name;
        QString path;
        bool opened;
    };
    const Case cases[] = {
        {"profile", writeFile(dir, "display.icc", profile), true},
        {"empty file", writeFile(dir, "empty.icc", QByteArray()), false},
        {"1,000,000 bytes", writeFile(dir, "huge.icc", huge), false},
        {"999,999 bytes of a profile", writeFile(dir, "fits.icc", huge.left(display::kMaxProfileBytes - 1)), true},
        {"not a profile", writeFile(dir, "text.icc", QByteArray("not an ICC profile")), false},
        {"missing file", dir.filePath(QStringLiteral("missing.icc")), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(display::openDisplayProfile(c.path), c.opened) << c.name;
        if (c.opened) {
            ASSERT_NE(ColorManagement::hMonitorProfile, nullptr) << c.name;
            EXPECT_EQ(ColorManagement::monitorProfileDescription,
                      ColorManagement::getProfileInfo(ColorManagement::hMonitorProfile, cmsInfoDescription))
                << c.name;
            EXPECT_NE(ColorManagement::monitorProfileDescription, L"keines (sRGB)") << c.name;
            {
                // An instance made while a profile is open takes the shared handle. The inner
                // scope ends it before closeDisplayProfile runs.
                ColorManagement m;
                EXPECT_EQ(m.monitorProfile, ColorManagement::hMonitorProfile) << c.name;
            }
            display::closeDisplayProfile();
        } else {
            EXPECT_EQ(ColorManagement::hMonitorProfile, nullptr) << c.name;
            EXPECT_EQ(ColorManagement::monitorProfileDescription, L"keines (sRGB)") << c.name;
        }
        // Holds after both branches: closing resets the shared handle, so the next case starts
        // with no profile open.
        EXPECT_EQ(ColorManagement::hMonitorProfile, nullptr) << c.name;
    }
}

TEST(DisplayProfile, FileReadIsBounded)
{
    QTemporaryDir dir;
    // The file runs 5000 bytes past the bound; the read has to stop at kMaxProfileBytes instead of
    // taking in the rest.
    const QString path = writeFile(dir, "big.bin", QByteArray(display::kMaxProfileBytes + 5000, 'x'));
    EXPECT_EQ(display::readProfileFile(path).size(), display::kMaxProfileBytes);
}

TEST(DisplayProfile, OffscreenPlatformHasNoProfile)
{
    // Stops the test under another Qt platform, where a real X11 root window could carry a profile
    // and upset the empty results expected below.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_TRUE(display::readX11RootProfile().isEmpty());
    EXPECT_TRUE(display::readDisplayProfileBytes(QString()).isEmpty());
    EXPECT_FALSE(display::openDisplayProfile(QString()));
    EXPECT_EQ(ColorManagement::hMonitorProfile, nullptr);
    EXPECT_EQ(ColorManagement::monitorProfileDescription, L"keines (sRGB)");
}
