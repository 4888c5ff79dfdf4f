/*
 * Pins the binary layout of cbl::_VXAQTVRRecord: values are placed at fixed byte offsets in a
 * buffer, the buffer is copied over a record, and the named fields must read them back, so a moved
 * or resized member shows up here.
 */
#include "common/viewer_export_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

double dpiScale() { return 1.2; }

TEST(ExportRecord, FieldsSitAtTheirOffsets)
{
    EXPECT_EQ(sizeof(cbl::_VXAQTVRRecord), 480u);
    alignas(8) unsigned char bytes[480] = {};
    // Copies as many bytes as the argument's type has, which is why the callers spell out int32_t
    // and uint8_t.
    auto put = [&](size_t at, const auto& value) { std::memcpy(bytes + at, &value, sizeof value); };
    wchar_t initPath[8] = L"a";
    wchar_t htmlPath[8] = L"b";
    int context = 0;
    cbl::vexlet::GetDpiScaleProc scale = dpiScale;
    put(0x008, int32_t(1));
    put(0x00C, int32_t(8000));
    put(0x010, int32_t(4000));
    put(0x030, -60.5);
    put(0x050, 359.5);
    put(0x070, int32_t(1));
    // Without the cast the whole array would be copied instead of a pointer to it.
    put(0x0B8, static_cast<wchar_t*>(initPath));
    put(0x0D8, static_cast<wchar_t*>(htmlPath));
    put(0x158, 75.25);
    put(0x180, scale);
    put(0x1A8, static_cast<void*>(&context));
    put(0x1C4, uint8_t(1));
    put(0x1D4, int32_t(90));
    put(0x1DC, int32_t(1));

    cbl::_VXAQTVRRecord r;
    std::memcpy(&r, bytes, sizeof r);
    EXPECT_EQ(r.imageKind, 1);
    EXPECT_EQ(r.width, 8000);
    EXPECT_EQ(r.height, 4000);
    EXPECT_EQ(r.tiltMin, -60.5);
    EXPECT_EQ(r.panMax, 359.5);
    EXPECT_EQ(r.full360, 1);
    EXPECT_EQ(r.initPath, initPath);
    EXPECT_EQ(r.htmlPath, htmlPath);
    EXPECT_EQ(r.viewHFov, 75.25);
    EXPECT_EQ(r.getDpiScale(), 1.2);
    EXPECT_EQ(r.context, &context);
    EXPECT_EQ(r.pageUnit, 1);
    EXPECT_EQ(r.jpegQuality, 90);
    EXPECT_EQ(r.noDialog, 1);
}

} // namespace
