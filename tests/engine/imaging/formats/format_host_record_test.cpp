/*
 * Pins the exact bytes of the record that the host passes to a plug-in for registration, queries,
 * loads and XMP reads. A test builds the expected map from defaultFields, lays its differences
 * over it, and lets expectRecord compare it with the record kept by the recording plug-in. Because
 * bytes outside the map must be zero, a stray field fails as surely as a wrong one. Pointer fields
 * are compared by address, so an expectation has to name the very objects used in the call.
 */
#include "format_host_fixture.h"

#include "engine/imaging/color/color_management.h"
#include "engine/imaging/color/color_profile.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/formats/io_progress.h"

#include <cstring>
#include <map>

using namespace vxtest;

namespace {

uint64_t ptr(const void* p) { return reinterpret_cast<uintptr_t>(p); }
template <typename F> uint64_t fn(F* f) { return reinterpret_cast<uintptr_t>(f); }

// Copies the bits and does not convert the number; a conversion would turn 1.5 into the integer 1.
uint64_t doubleBits(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// offset -> (size, value); every byte not listed must be zero.
using Fields = std::map<size_t, std::pair<size_t, uint64_t>>;

void expectRecord(const cbl::_FormatRecord& rec, const Fields& fields)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);
    std::vector<bool> listed(sizeof rec, false);
    for (const auto& [offset, field] : fields) {
        // Starts at zero because a field may have 1, 4 or 8 bytes: on a little-endian machine the
        // copied bytes are the low ones. A negative int widened to 64 bits would therefore never
        // match a 4-byte field, so expected values have to be non-negative.
        uint64_t value = 0;
        std::memcpy(&value, bytes + offset, field.first);
        EXPECT_EQ(value, field.second) << "offset " << offset;
        for (size_t i = 0; i < field.first; ++i)
            listed[offset + i] = true;
    }
    // Catches fields that were set without being expected, so the host has to start from a zeroed
    // record.
    for (size_t i = 0; i < sizeof rec; ++i) {
        if (!listed[i]) {
            EXPECT_EQ(bytes[i], 0) << "offset " << i;
        }
    }
}

// Takes the string addresses and RAW settings as they are at the time of the call. Build it once
// those are final, since a string that reallocates afterwards no longer matches.
Fields defaultFields(const ImageFormats& host, const cbl::RawSettings& raw)
{
    return {
        {80, {4, 3}}, {96, {4, 1}}, {248, {4, 1}}, {416, {4, 4}},
        {112, {8, fn(&ImageFormats::ThemeMgr)}}, {120, {8, ptr(host.appDataDir.c_str())}},
        {168, {8, fn(&ImageFormats::AllocProc)}}, {176, {8, fn(&ImageFormats::ReallocProc)}},
        {184, {8, fn(&ImageFormats::FreeProc)}},
        {192, {8, doubleBits(raw.brightness)}}, {200, {4, uint64_t(raw.cameraWB)}}, {204, {4, uint64_t(raw.autoWB)}},
        {208, {4, uint64_t(raw.colorProfile)}}, {212, {4, uint64_t(raw.rawOption)}},
        {280, {8, fn(&ImageFormats::AddExifTagProc)}}, {392, {8, ptr(ImageFormats::programName.c_str())}},
    };
}

// base is a copy, so a shared map such as def stays unchanged. Where both maps have an offset,
// more wins: a full load turns the 1 at offset 96 into 0.
Fields with(Fields base, const Fields& more)
{
    for (const auto& [offset, field] : more)
        base[offset] = field;
    return base;
}

} // namespace

class FormatRecordFields : public FormatHostTest {
protected:
    void SetUp() override
    {
        FormatHostTest::SetUp();
        services.raw = {0, 0, 1, 1.5f, 2, 1};
    }
};

TEST_F(FormatRecordFields, RegistrationAndQueriesCarryTheDefaultRecord)
{
    registerFormats();
    const Fields def = defaultFields(host, services.raw);
    // These extra callbacks belong to registration only; the queries further down must arrive
    // without them.
    const Fields reg = with(def, {{24, {4, 4718592}}, {28, {4, 4718592}},
                                  {48, {8, fn(&cbl::displayProgress)}}, {56, {8, fn(&ImageFormats::NewImageProc)}},
                                  {64, {8, fn(&ImageFormats::NewLayerProc)}}, {72, {8, fn(&ImageFormats::NextLayerProc)}},
                                  {376, {8, fn(&ImageFormats::CmsBGRALineProc)}}});
    auto calls = plugin->callsWith(cbl::format::kInit);
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& c : calls)
        expectRecord(c.record, reg);
    for (const auto& c : plugin->callsWith(cbl::format::kCapabilities))
        expectRecord(c.record, reg);
    for (const auto& c : plugin->callsWith(cbl::format::kFilter))
        EXPECT_FALSE(c.withRecord) << "registration asks for the filter with a null record";

    // Drops the registration calls, so that calls[i] lines up with the five queries below.
    plugin->reset();
    // Only its address matters: it has to turn up unchanged at offset 240 and is never used as a
    // real widget.
    int marker = 1234;
    host.getFilter(0);
    host.getFileFormatName(0);
    host.isLoader(0);
    host.ShowOptions(0, reinterpret_cast<QWidget*>(&marker));
    host.threadSafeLoader(0, 41);
    // In the order of the queries above. isLoader and threadSafeLoader use the same selector and
    // differ only in the 41 at offset 384.
    const std::vector<std::pair<int, Fields>> expected = {
        {cbl::format::kFilter, def}, {cbl::format::kName, def}, {cbl::format::kCapabilities, def},
        {cbl::format::kShowOptions, with(def, {{240, {8, ptr(&marker)}}})},
        {cbl::format::kCapabilities, with(def, {{384, {4, 41}}})},
    };
    ASSERT_EQ(plugin->calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plugin->calls[i].selector, expected[i].first);
        ASSERT_TRUE(plugin->calls[i].withRecord);
        expectRecord(plugin->calls[i].record, expected[i].second);
    }
    plugin->reset();
    host.isRaw(0);
    ASSERT_EQ(plugin->calls.size(), 1u);
    EXPECT_FALSE(plugin->calls[0].withRecord);
}

TEST_F(FormatRecordFields, LoadRecordsByKindOfLoad)
{
    registerFormats();
    // A static that other tests share, hence saved here and put back at the end.
    const bool cmsWas = cbl::ColorManagement::cmsEnabled;
    // A named string, because offset 0 must hold the address of this very buffer. A literal in the
    // call would create a temporary whose address the test could not know.
    const std::wstring path = L"/photos/a.rec";
    cbl::tbaseImageData image(16, 9, cbl::tPixelType::pixRGBA16);
    struct Case {
        const char* name;
        bool propertiesOnly, withExif, withProfile, cms, loadFlag;
        int version;
    };
    const Case cases[] = {
        {"properties with EXIF and profile", true, true, true, true, false, 37},
        {"properties, colour management off", true, false, true, false, true, 0},
        {"full without EXIF or profile", false, false, false, true, false, 12},
        {"full with EXIF and profile", false, true, true, true, true, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plugin->reset();
        entry(1).lines = 0;
        cbl::ColorManagement::cmsEnabled = c.cms;
        cbl::ExifInfo exif;
        cbl::ColorProfile profile;
        cbl::ImageLoadOptions options;
        ASSERT_TRUE(host.loadImage(path, cbl::panoImgGetLine, cbl::panoImgUnlockLine, &image, &options,
                                   c.withExif ? &exif : nullptr, nullptr, c.propertiesOnly, c.version,
                                   c.withProfile ? &profile : nullptr, c.loadFlag));
        const auto loads = plugin->callsWith(cbl::format::kRead);
        ASSERT_EQ(loads.size(), 1u);
        const cbl::_FormatRecord& rec = loads[0].record;
        Fields expected = with(defaultFields(host, services.raw),
                               {{0, {8, ptr(path.c_str())}}, {96, {4, c.propertiesOnly ? 1u : 0u}},
                                {136, {8, fn(&cbl::panoImgGetLine)}}, {224, {8, fn(&cbl::panoImgUnlockLine)}},
                                {384, {4, uint64_t(c.version)}}, {420, {1, c.loadFlag ? 1u : 0u}}});
        // Only a full load gets progress and an image. The 16 x 9 image shows up with its width at
        // 16 and 84 and its height at 20 and 108.
        if (!c.propertiesOnly)
            expected = with(expected, {{48, {8, fn(&ImageFormats::setProgress)}}, {152, {8, ptr(&image)}},
                                       {12, {4, 4096}}, {16, {4, 16}}, {84, {4, 16}}, {20, {4, 9}}, {108, {4, 9}}});
        if (c.withExif)
            expected = with(expected, {{256, {8, ptr(&exif)}}, {272, {8, ptr(&exif.block)}},
                                       {288, {8, fn(&ImageFormats::GetExifTagProc)}},
                                       {296, {8, fn(&ImageFormats::NumExifTagsProc)}}});
        // The colour management flag is passed only along with a profile: the third case has it
        // switched on but no profile, and offset 344 must stay zero.
        if (c.withProfile)
            expected = with(expected, {{344, {4, c.cms ? 1u : 0u}}, {352, {8, ptr(&profile.length)}},
                                       {360, {8, ptr(&profile.data)}}});
        expectRecord(rec, expected);
    }
    cbl::ColorManagement::cmsEnabled = cmsWas;
}

TEST_F(FormatRecordFields, XmpReadGivesPathBufferAndUsableSize)
{
    registerFormats();
    entry(1).xmp = "<x/>";
    std::vector<char> buffer(ImageFormats::kXmpBufferBytes, 0);
    const std::wstring path = L"/photos/b.rec";
    ASSERT_TRUE(host.tryXMPRead(path, 0, buffer.data()));
    const auto reads = plugin->callsWith(cbl::format::kReadXmp);
    ASSERT_EQ(reads.size(), 1u);
    // The plug-in is told 16383 bytes, which keeps the last byte of the buffer free for the
    // closing zero.
    expectRecord(reads[0].record, with(defaultFields(host, services.raw),
                                       {{0, {8, ptr(path.c_str())}}, {328, {8, ptr(buffer.data())}}, {336, {4, 16383}}}));
}
