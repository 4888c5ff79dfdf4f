// The hotspot block of the project file: the current form round trip, the older forms with
// their defaults, and counts and bitmaps that a damaged or moved project brings.
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

using namespace cbl;

namespace {

// The leading ":/" marks Qt resources, so these two bitmaps do not depend on files on disk.
const wchar_t* const kRings = L":/anims/BMPS/animations/1x/rings.png";
const wchar_t* const kStillIcon = L":/hotspots/BMPS/hotspots/arrow1.png";

// Overwrites sizeof(T) bytes and never grows the string, which must already reach that far.
// Callers spell out T, because the width written follows from it: 4 bytes for int32_t and float, 8
// for double.
template <typename T>
void put(std::string& r, size_t at, T v)
{
    std::memcpy(&r[at], &v, sizeof v);
}

// The four bytes of the value as they lie in memory, used as the record count in front of
// hand-built records.
std::string le32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// Every case gets a new multi-row project and works on the bytes of the hotspot block alone,
// without the rest of a project file.
class HotspotBlock : public vxtest::InstalledFormatHostTest {
protected:
    void SetUp() override
    {
        InstalledFormatHostTest::SetUp();
        Hotspots::initTables();
        project = std::make_unique<PanoramaProject>(L"hs", 1, 2);
        // altImagePath is static and outlives a case, so a folder left there by an earlier one
        // could change how a lost bitmap is looked up.
        ProjectFile::altImagePath.clear();
    }
    void TearDown() override
    {
        // The project goes first, while the format host its bitmaps were loaded under is still
        // installed.
        project.reset();
        InstalledFormatHostTest::TearDown();
    }
    Hotspots& list(PanoramaProject& p) { return *p.document->hotspots; }
    std::string save(PanoramaProject& p)
    {
        // The bytes returned start with the int32 hotspot count; an empty list gives just those
        // four bytes.
        std::stringstream s;
        ProjectWriter w(s);
        ProjectFile::saveHotspots(w, p.document, L"/x/p.vxp");
        EXPECT_TRUE(w.ok());
        return s.str();
    }
    // Loads into a fresh project; its hotspots are returned through it.
    bool load(const std::string& bytes, int version, PanoramaProject& into)
    {
        std::stringstream s(bytes);
        // The reader is told how many bytes there are, which lets it refuse counts and lengths
        // that go beyond them.
        ProjectReader r(s, bytes.size());
        pano_header h;
        // The version is the one header field set here, so it alone selects the record form.
        h.version = static_cast<uint8_t>(version);
        return ProjectFile::loadHotspots(r, &h, into.document);
    }
    // The file stays empty. It has to exist under its name, while the picture size a load sees
    // comes from entry(1) of the format host.
    std::wstring makeFile(const std::wstring& name)
    {
        const std::wstring path = shell.tempFolder() + name;
        QFile f(QString::fromStdWString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }

    vxtest::RecordingHost shell;
    std::unique_ptr<PanoramaProject> project;
};

} // namespace

TEST_F(HotspotBlock, CurrentFormRoundTripsEveryFieldButTheColours)
{
    auto* poly = new hotSpotv3();
    poly->type = poly->origType = hsPolygon;
    poly->points = new tPolygon();
    // The coordinates are compared with exact equality later, as a double stored as its eight
    // bytes comes back unchanged.
    const double vertices[3][2] = {{0.1, 0.2}, {0.4, 0.25}, {0.3, 0.6}};
    for (const auto& v : vertices)
        poly->points->append(new tVertex(v[0], v[1]));
    poly->x = 0.1;
    poly->y = 0.2;
    poly->w = 0.3;
    poly->h = 0.4;
    // Both colours differ from what a load yields, so the checks below show that they don't come
    // back.
    poly->color = 0x00FF00;
    poly->borderColor = 0x0000FF;
    poly->bitmapMode = 1;
    poly->embeddedWidth = 0.75f;
    poly->rotation = 12.5f;
    poly->action = 1;
    poly->blendFx = 2;
    poly->transparency = 30;
    poly->hoverTransparency = 10;
    poly->mouseOverOnly = true;
    poly->tooltip = "Tipp \xc3\xa4";
    poly->url = "https://example.org/";
    poly->target = "_blank";
    poly->infoText = "<b>info</b>";
    poly->spareText = "spare";
    // Set so that the check for an empty text after the load means something.
    poly->legacyText = "never written";
    list(*project).addHotspot(poly);

    hotSpotv3* anim = Hotspots::createHotspot(0.5, 0.5, 0.1, 0.1, hsAnimation, 0, 0, 1, kRings);
    ASSERT_NE(anim, nullptr);
    // Start frame 1 needs at least two frames, since frame 0 is the first.
    ASSERT_GT(anim->frameCount, 1);
    anim->iterations = 3;
    anim->startFrame = 1;
    anim->duration = 2.5;
    anim->delay = 0.5;
    list(*project).addHotspot(anim);
    // The flare has no file name, and yet it must have an image again after the load.
    hotSpotv3* star = Hotspots::createHotspot(0.7, 0.1, 0.05, 0.05, hsLensFlare3, 0, 0, 0, L"");
    ASSERT_NE(star, nullptr);
    list(*project).addHotspot(star);
    hotSpotv3* still = Hotspots::createHotspot(0.9, 0.9, 0.05, 0.05, hsBitmap, 0, 0, 0, kStillIcon);
    ASSERT_NE(still, nullptr);
    list(*project).addHotspot(still);
    // Saved without an outline of its own, which the loader has to supply.
    auto* arrow = new hotSpotv3();
    arrow->type = arrow->origType = hsArrowLeft;
    arrow->x = 0.5;
    arrow->w = 0.2;
    arrow->h = 0.1;
    list(*project).addHotspot(arrow);

    const std::string bytes = save(*project);
    // The polygon's outline follows its strings: count 3 and six doubles.
    const size_t polyEnd = 4 + 112 + 5 * 6 + poly->tooltip.size() + poly->url.size() + poly->target.size() +
                           poly->infoText.size() + poly->spareText.size();
    // Ahead of the outline lie the count (4 bytes), the record (112) and six strings with 5 extra
    // bytes each, 4 of them the length. The file name is empty and the other five texts add 7 + 20
    // + 6 + 11 + 5 = 49, so the vertex count is at 4 + 112 + 30 + 49 = 195.
    int32_t n = 0;
    std::memcpy(&n, bytes.data() + polyEnd, 4);
    EXPECT_EQ(n, 3);
    // The first 4 skips the hotspot count, the second leads to bytes 4 to 7 of the first record.
    EXPECT_EQ(bytes.substr(4 + 4, 4), std::string(4, '\0'));

    PanoramaProject back(L"back", 2, 2);
    ASSERT_TRUE(load(bytes, 46, back));
    // Has to stop the case on failure, because list[0] to list[4] are indexed below.
    ASSERT_EQ(list(back).list.size(), 5u);
    const hotSpotv3* p = list(back).list[0];
    EXPECT_EQ(p->type, hsPolygon);
    EXPECT_EQ(p->origType, hsPolygon);
    EXPECT_EQ(p->x, 0.1);
    EXPECT_EQ(p->h, 0.4);
    // These are the defaults, not the green and blue set above.
    EXPECT_EQ(p->color, 0xFFA040);
    EXPECT_EQ(p->borderColor, 0xFFFF00);
    EXPECT_EQ(p->bitmapMode, 1);
    EXPECT_EQ(p->embeddedWidth, 0.75f);
    EXPECT_EQ(p->rotation, 12.5f);
    EXPECT_EQ(p->action, 1);
    EXPECT_EQ(p->blendFx, 2);
    EXPECT_EQ(p->transparency, 30);
    EXPECT_EQ(p->hoverTransparency, 10);
    EXPECT_TRUE(p->mouseOverOnly);
    EXPECT_EQ(p->tooltip, poly->tooltip);
    EXPECT_EQ(p->url, poly->url);
    EXPECT_EQ(p->target, poly->target);
    EXPECT_EQ(p->infoText, poly->infoText);
    EXPECT_EQ(p->spareText, poly->spareText);
    EXPECT_EQ(p->legacyText, "");
    ASSERT_NE(p->points, nullptr);
    ASSERT_EQ(p->points->length(), 3);
    // The length was asserted to be 3, so k stays inside the vertices array.
    int k = 0;
    for (const tVertex* v = p->points->first; v; v = v->next, ++k) {
        EXPECT_EQ(v->x, vertices[k][0]);
        EXPECT_EQ(v->y, vertices[k][1]);
    }
    const hotSpotv3* a = list(back).list[1];
    EXPECT_EQ(a->type, hsAnimation);
    EXPECT_EQ(a->file, kRings);
    EXPECT_EQ(a->frameWidth, anim->frameWidth);
    EXPECT_EQ(a->frameHeight, anim->frameHeight);
    EXPECT_EQ(a->frameCount, anim->frameCount);
    EXPECT_EQ(a->iterations, 3);
    EXPECT_EQ(a->startFrame, 1);
    EXPECT_EQ(a->duration, 2.5);
    EXPECT_EQ(a->delay, 0.5);
    // Compares the number of frames with that of the animation built by createHotspot(), so
    // loading must divide the sheet the same way.
    EXPECT_EQ(a->frames.size(), anim->frames.size()); // the sprite sheet is cut again
    ASSERT_NE(a->image, nullptr);
    const hotSpotv3* s = list(back).list[2];
    EXPECT_EQ(s->type, hsLensFlare3);
    ASSERT_NE(s->image, nullptr);
    ASSERT_NE(s->image->fullImage, nullptr);
    EXPECT_EQ(s->image->fullImage->width, 64);
    const hotSpotv3* b = list(back).list[3];
    ASSERT_NE(b->image, nullptr);
    EXPECT_EQ(b->file, kStillIcon);
    const hotSpotv3* l = list(back).list[4];
    ASSERT_NE(l->points, nullptr); // outline from the type's table
    EXPECT_EQ(l->points->length(), static_cast<int>(Hotspots::ArrowLeftPoly.size()));

    // Saved again, the block is the same.
    EXPECT_EQ(save(back), bytes);
}

TEST_F(HotspotBlock, CountsAndTheirBounds)
{
    EXPECT_EQ(save(*project), le32(0));
    for (int i = 0; i < 1024; ++i) {
        auto* hs = new hotSpotv3();
        hs->type = hs->origType = hsCircle;
        // Fractions of 1024 are exact in binary, so the last x can be compared for equality.
        hs->x = i / 1024.0;
        list(*project).addHotspot(hs);
    }
    const std::string many = save(*project);
    PanoramaProject back(L"b", 2, 2);
    ASSERT_TRUE(load(many, 46, back));
    EXPECT_EQ(list(back).list.size(), 1024u);
    EXPECT_EQ(list(back).list[1023]->x, 1023 / 1024.0);

    // A count larger than the bytes can hold reads nothing.
    std::string lying = many;
    // One more than the 1024 records present. The list must end up empty, not with the 1024 that
    // could have been read.
    put<int32_t>(lying, 0, 1025);
    PanoramaProject none(L"n", 3, 2);
    EXPECT_FALSE(load(lying, 46, none));
    EXPECT_TRUE(list(none).list.empty());
    // Here the list must stay empty, while the return value is left open. With 0x7FFFFFFF a
    // product of count and 112 bytes no longer fits 32 bits, so a size check has to calculate
    // wider.
    for (int32_t count : {-1, 0x7FFFFFFF}) {
        put<int32_t>(lying, 0, count);
        PanoramaProject other(L"o", 4, 2);
        load(lying, 46, other);
        EXPECT_TRUE(list(other).list.empty()) << count;
    }
    // A string or outline longer than what is left fails without reading it.
    auto* poly = new hotSpotv3();
    // A polygon without vertices ends in its vertex count, which makes that count the last four
    // bytes of the block.
    poly->type = hsPolygon;
    PanoramaProject one(L"1", 5, 2);
    list(one).addHotspot(poly);
    std::string bad = save(one);
    // A million vertices of two doubles would need 16,000,000 bytes, and none follow.
    put<int32_t>(bad, bad.size() - 4, 1000000);
    PanoramaProject cut(L"c", 6, 2);
    EXPECT_FALSE(load(bad, 46, cut));
    // A hotspot whose reading fails halfway must not remain in the list.
    EXPECT_TRUE(list(cut).list.empty());
    std::string badString = save(one);
    // 4 + 112 skips the count and the fixed record; the first string begins there.
    put<int32_t>(badString, 4 + 112, 9000000); // the file name's length
    PanoramaProject cut2(L"c2", 7, 2);
    EXPECT_FALSE(load(badString, 46, cut2));
    EXPECT_TRUE(list(cut2).list.empty());
}

TEST_F(HotspotBlock, OlderFormsWithTheirDefaults)
{
    // Versions 13 to 35: one 4488-byte record.
    std::string r(4488, '\0');
    // The rest of the record is zero, so each text shorter than its field is ended by the zero
    // bytes behind it.
    std::memcpy(&r[0], "Gr\xe4\xdf", 4);            // Latin-1 up to version 14
    std::memcpy(&r[1024], "http://x/", 9);
    std::memcpy(&r[2048], "old", 3);
    put<int32_t>(r, 3072, hsCircle);
    put<double>(r, 3080, 0.25);
    put<double>(r, 3104, 0.125);
    put<int32_t>(r, 3116, 0x123456);
    put<int32_t>(r, 3120, 1);
    // Embedded width and rotation are in the bytes for every version tried, but a load takes them
    // from version 24 on; version 23 still gives 0.1 and 0.
    put<float>(r, 3124, 0.5f);
    put<float>(r, 3128, 45.0f);
    std::memcpy(&r[3184], "_top", 4);
    r[3440] = 1;
    put<int32_t>(r, 3448, 0x654321);
    put<int32_t>(r, 3452, 1);
    put<int32_t>(r, 3456, hsCircle);
    struct Case {
        int version;
        const char* tooltip;
        int bitmapMode;
        float width, rotation;
    };
    // The versions sit at the edges: 14 is the last whose text is converted to UTF-8, 23 and 24
    // lie on both sides of the bitmap fields, and 35 is the last with this record. From 23 on the
    // text bytes come back unchanged.
    const Case cases[] = {{14, "Gr\xc3\xa4\xc3\x9f", 0, 0.1f, 0.0f},
                          {23, "Gr\xe4\xdf", 0, 0.1f, 0.0f},
                          {24, "Gr\xe4\xdf", 1, 0.5f, 45.0f},
                          {35, "Gr\xe4\xdf", 1, 0.5f, 45.0f}};
    for (const Case& c : cases) {
        PanoramaProject back(L"b", 2, 2);
        ASSERT_TRUE(load(le32(1) + r, c.version, back)) << c.version;
        ASSERT_EQ(list(back).list.size(), 1u);
        const hotSpotv3* hs = list(back).list[0];
        EXPECT_EQ(hs->tooltip, c.tooltip) << c.version;
        EXPECT_EQ(hs->url, "http://x/");
        EXPECT_EQ(hs->legacyText, "old");
        EXPECT_EQ(hs->target, "_top");
        EXPECT_EQ(hs->type, hsCircle);
        EXPECT_EQ(hs->x, 0.25);
        EXPECT_EQ(hs->h, 0.125);
        EXPECT_EQ(hs->color, 0x123456);
        EXPECT_EQ(hs->borderColor, 0x654321);
        EXPECT_EQ(hs->blendFx, 1);
        EXPECT_EQ(hs->bitmapMode, c.bitmapMode) << c.version;
        EXPECT_EQ(hs->embeddedWidth, c.width) << c.version;
        EXPECT_EQ(hs->rotation, c.rotation) << c.version;
        EXPECT_FALSE(hs->drawing);
        EXPECT_EQ(hs->transparency, 0);
        EXPECT_EQ(hs->infoText, "");
        // The bytes contain no vertices, so the outline must come from the loader.
        EXPECT_NE(hs->points, nullptr);
    }

    // Versions up to 12: 1136 (v <= 4) or 1144 bytes, each text ending at its field's last byte.
    for (int version : {4, 12}) {
        std::string o(version <= 4 ? 1136 : 1144, '\0');
        // Fills the whole 256-byte field. The last byte is given up for the end of the text, so
        // 255 letters are expected.
        std::memset(&o[0], 'a', 256); // no NUL in the field
        std::memcpy(&o[256], "\xe4", 1);
        put<int32_t>(o, 768, hsArrowDown);
        put<double>(o, 784, 0.75);
        put<int32_t>(o, 812, 0x00FF00);
        std::memcpy(&o[880], "frame", 5);
        std::string second = o;
        // The second record differs in y alone. Read with the wrong record size, 1136 instead of
        // 1144 or the reverse, its y would be taken from the wrong place.
        put<double>(second, 784, 0.5);
        PanoramaProject back(L"b", 2, 2);
        ASSERT_TRUE(load(le32(2) + o + second, version, back)) << version;
        ASSERT_EQ(list(back).list.size(), 2u) << version;
        EXPECT_EQ(list(back).list[1]->y, 0.5) << "records of " << o.size() << " bytes";
        const hotSpotv3* hs = list(back).list[0];
        EXPECT_EQ(hs->tooltip, std::string(255, 'a'));
        EXPECT_EQ(hs->url, "\xc3\xa4");
        EXPECT_EQ(hs->target, "frame");
        EXPECT_EQ(hs->type, hsArrowDown);
        EXPECT_EQ(hs->y, 0.75);
        EXPECT_EQ(hs->color, 0x00FF00);
        // This form gives no separate border colour, so the border takes the fill colour.
        EXPECT_EQ(hs->borderColor, 0x00FF00);
        EXPECT_EQ(hs->blendFx, 3);
        EXPECT_EQ(hs->bitmapMode, 0);
        // The default width here is 0, not the 0.1 that versions 14 and 23 get.
        EXPECT_EQ(hs->embeddedWidth, 0.0f);
        EXPECT_EQ(hs->file, L"");
    }

    // Version 36: the whole 112 bytes, but the fields from 64 on keep their defaults.
    auto* hs = new hotSpotv3();
    hs->type = hsCircle;
    // None of these values is zero or false, so defaults and stored values can be told apart.
    hs->transparency = 40;
    hs->frameCount = 9;
    hs->duration = 3.0;
    hs->mouseOverOnly = true;
    list(*project).addHotspot(hs);
    const std::string current = save(*project);
    // Both rounds read the same bytes; the version number alone decides whether transparency comes
    // out as 0 or 40.
    for (int version : {36, 37}) {
        PanoramaProject back(L"b", 2, 2);
        ASSERT_TRUE(load(current, version, back));
        ASSERT_EQ(list(back).list.size(), 1u);
        const hotSpotv3* b = list(back).list[0];
        EXPECT_EQ(b->transparency, version == 36 ? 0 : 40);
        EXPECT_EQ(b->frameCount, version == 36 ? 0 : 9);
        EXPECT_EQ(b->duration, version == 36 ? 0.0 : 3.0);
        EXPECT_EQ(b->mouseOverOnly, version != 36);
    }
}

TEST_F(HotspotBlock, BitmapsMissingOrTooLargeAreDropped)
{
    // Exists on disk, so the hotspots naming it are dropped for the size of the picture and not
    // for a lost file.
    const std::wstring file = makeFile(L"spot.rec");
    auto add = [&](PanoramaProject& p, const std::wstring& name) {
        auto* hs = new hotSpotv3();
        hs->type = hs->origType = hsBitmap;
        hs->file = name;
        list(p).addHotspot(hs);
    };
    add(*project, file);
    add(*project, L"/no/such/folder/gone.rec");
    std::wstring backslashed = file;
    // The same file written with backslashes; it must be found and come back with slashes.
    std::replace(backslashed.begin(), backslashed.end(), L'/', L'\\');
    add(*project, backslashed);
    const std::string bytes = save(*project);
    struct Case {
        int width, height;
        size_t kept;
    };
    // Three hotspots are saved and the one in the lost folder never survives, so 2 is the most
    // that can be kept. The limit is 1024 for each side, not for the area: 1025 x 10 is small but
    // dropped.
    const Case cases[] = {{1024, 1024, 2}, {1025, 10, 0}, {10, 1025, 0}, {6, 4, 2}};
    for (const Case& c : cases) {
        entry(1).width = c.width;
        entry(1).height = c.height;
        // Without this the call counts below would include the rounds before.
        shell.clear();
        PanoramaProject back(L"b", 2, 2);
        ASSERT_TRUE(load(bytes, 46, back));
        EXPECT_EQ(list(back).list.size(), c.kept) << c.width << " x " << c.height;
        EXPECT_TRUE(shell.callsOf(9).empty()); // dropped without a message
        EXPECT_EQ(shell.callsOf(30).size(), 1u); // the missing file made the host ask once
        for (const hotSpotv3* hs : list(back).list) {
            EXPECT_EQ(hs->file, file);
            ASSERT_NE(hs->image, nullptr);
            EXPECT_EQ(hs->image->fullImage->width, c.width);
        }
    }
    // The user points at the folder the file moved to.
    vxtest::RecordingHost::setAlternativeFolders({shell.tempFolder()});
    PanoramaProject moved(L"m", 3, 2);
    PanoramaProject source(L"s", 4, 2);
    add(source, L"/old/place/spot.rec");
    // 8 x 8 is within the size limit, so the file's place alone decides the result.
    entry(1).width = 8;
    entry(1).height = 8;
    ASSERT_TRUE(load(save(source), 46, moved));
    ASSERT_EQ(list(moved).list.size(), 1u);
    // The hotspot must take over the path where the file was found, not keep the old one.
    EXPECT_EQ(list(moved).list[0]->file, file);
    // The folder is static state and would otherwise be left for whatever runs next in this
    // process.
    ProjectFile::altImagePath.clear();
}
