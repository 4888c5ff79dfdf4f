// Hotspots: creation from files, resources and the flare star, sprite-sheet animations, and
// the list's ownership (copies, replacement, deletion).
#include "engine/document/layers/hotspots.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>

using namespace cbl;

namespace {

// Builds hotspots through Hotspots::createHotspot and checks the resulting records, the messages
// shown and who owns the pixels. HotspotCreation fills the static tables, and a test controls what
// a file appears to contain through the entry() settings, so the files on disk stay empty. Records
// that were created go into a Hotspots list, which then owns them. HotspotList adds a prepared
// list on top of that fixture for the copy, replace and delete tests. Message boxes are read back
// from the recording host as calls of number 9.
const wchar_t* const kRings = L":/anims/BMPS/animations/1x/rings.png";
const wchar_t* const kStillIcon = L":/hotspots/BMPS/hotspots/arrow1.png";

// The animation table is static and so outlives each test. ShortSheetsAndNegativeStartFrames adds
// a key for a temporary file; without the restore in TearDown, that key would reach the loop in
// SpriteSheetsAreCutIntoFrames, which creates a hotspot for every key.
class HotspotCreation : public vxtest::InstalledFormatHostTest {
protected:
    void SetUp() override
    {
        InstalledFormatHostTest::SetUp();
        // Must come before the snapshot below, so that what TearDown puts back is a filled table.
        Hotspots::initTables();
        savedAnim_ = Hotspots::animProperties;
    }
    void TearDown() override
    {
        Hotspots::animProperties = savedAnim_;
        InstalledFormatHostTest::TearDown();
    }
    // Creates an empty file and returns its full path. The name is appended directly, so the
    // temporary folder has to end with a separator. The QFile closes itself when it leaves scope.
    std::wstring makeFile(const std::wstring& name)
    {
        const std::wstring path = shell.tempFolder() + name;
        QFile f(QString::fromStdWString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    // Passes a different number for each of position, size, colours and blend mode, so a mixed-up
    // argument shows in the checks. The caller owns the result until it is added to a list.
    static hotSpotv3* create(tHotspotType type, const std::wstring& file)
    {
        return Hotspots::createHotspot(0.25, 0.5, 0.1, 0.2, type, 0x112233, 0x445566, 3, file);
    }
    // Owns what create returned.
    struct Owned {
        Hotspots list;
        // Lets null through unchanged and keeps it out of the list, so a test can wrap every
        // create call and assert on the result afterwards.
        hotSpotv3* add(hotSpotv3* hs)
        {
            if (hs)
                list.addHotspot(hs);
            return hs;
        }
    };

    vxtest::RecordingHost shell;

private:
    std::map<std::wstring, spriteSheetProperties> savedAnim_;
};

} // namespace

TEST_F(HotspotCreation, OutlineTypesAreRefusedSilently)
{
    // The file given here is one that loads as a bitmap in other tests, so the null result comes
    // from the type alone.
    for (int type = 0; type <= 5; ++type)
        EXPECT_EQ(create(static_cast<tHotspotType>(type), kStillIcon), nullptr) << type;
    EXPECT_TRUE(shell.calls().empty());
}

TEST_F(HotspotCreation, BitmapFilesAreProbedAndLimitedTo1024)
{
    struct Case {
        int width, height;
        bool made;
    };
    // The limit is inclusive and holds for each side separately: 1024 x 1024 passes, while one
    // side of 1025 is enough to refuse even a picture only 10 pixels across.
    const Case cases[] = {{1025, 10, false}, {10, 1025, false}, {1024, 1024, true}, {5, 3, true}};
    const std::wstring file = makeFile(L"bitmap.rec");
    for (const Case& c : cases) {
        // Without this, the second refused case would count two boxes instead of one, and the
        // accepted cases would still see the old ones.
        shell.clear();
        entry(1).width = c.width;
        entry(1).height = c.height;
        Owned owned;
        hotSpotv3* hs = owned.add(create(hsBitmap, file));
        EXPECT_EQ(hs != nullptr, c.made) << c.width << " x " << c.height;
        if (c.made) {
            ASSERT_NE(hs->image, nullptr);
            ASSERT_NE(hs->image->fullImage, nullptr);
            EXPECT_EQ(hs->image->fullImage->width, c.width);
            EXPECT_EQ(hs->file, file);
            EXPECT_EQ(hs->type, hsBitmap);
            EXPECT_EQ(hs->origType, hsBitmap);
            EXPECT_EQ(hs->x, 0.25);
            EXPECT_EQ(hs->h, 0.2);
            EXPECT_EQ(hs->color, 0x112233);
            EXPECT_EQ(hs->borderColor, 0x445566);
            EXPECT_EQ(hs->blendFx, 3);
            // Stored as a float and started from the width argument, hence the float comparison
            // with 0.1f.
            EXPECT_FLOAT_EQ(hs->embeddedWidth, 0.1f);
            EXPECT_EQ(hs->frameCount, 0);
            EXPECT_TRUE(shell.callsOf(9).empty());
        } else {
            const auto boxes = shell.callsOf(9);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, L"Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von 1024 Pixel aufweisen!");
            EXPECT_EQ(boxes[0].title, L"Fehler");
        }
    }
}

TEST_F(HotspotCreation, FailuresAndTheirMessages)
{
    // The %s would be expanded if the name ever became part of the format string; the box has to
    // show it unchanged.
    const std::wstring file = makeFile(L"odd%s.rec");
    // A file no format reads: the load message, the name as an argument. The host tries
    // every format, so both entries refuse.
    entry(1).loadAnswer = entry(2).loadAnswer = 0;
    EXPECT_EQ(create(hsBitmap, file), nullptr);
    auto boxes = shell.callsOf(9);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Fehler beim Laden als Bild von " + file + L" !");
    EXPECT_EQ(boxes[0].title, L"Fehler");

    // Pixels that cannot be read, a missing resource: null without a message.
    shell.clear();
    // Loading succeeds again here, so the refusal that follows comes from the pixel step alone.
    entry(1).loadAnswer = entry(2).loadAnswer = 1;
    entry(1).pixelLoadAnswer = entry(2).pixelLoadAnswer = 0;
    EXPECT_EQ(create(hsBitmap, file), nullptr);
    EXPECT_EQ(create(hsAnimation, L":/no/such/image.png"), nullptr);
    EXPECT_TRUE(shell.callsOf(9).empty());
}

TEST_F(HotspotCreation, EmptyNameAsksTheFileDialog)
{
    // A lambda without captures can only reach variables of static storage, so the dialog's answer
    // is passed through these two.
    static std::wstring answer;
    static bool accept = false;
    panoInterface.getHotspotBitmapFilename = [](wchar_t* out) {
        // wcsncpy pads the rest of the count with zeros, so the short path arrives terminated and
        // the caller's buffer must have room for 1023 characters.
        if (accept)
            std::wcsncpy(out, answer.c_str(), 1023);
        return accept;
    };
    accept = false;
    EXPECT_EQ(create(hsBitmap, L""), nullptr); // cancelled
    accept = true;
    answer = kStillIcon;
    Owned owned;
    hotSpotv3* hs = owned.add(create(hsBitmap, L""));
    ASSERT_NE(hs, nullptr);
    EXPECT_EQ(hs->file, kStillIcon);
    // Serves the last case and also takes this test's lambda out of the shared interface again.
    panoInterface.getHotspotBitmapFilename = nullptr;
    EXPECT_EQ(create(hsBitmap, L""), nullptr); // no dialog at all
    EXPECT_TRUE(shell.callsOf(9).empty());
}

TEST_F(HotspotCreation, ResourceAndFlarePixelsInTheDocumentLayout)
{
    Owned owned;
    hotSpotv3* icon = owned.add(create(hsBitmap, kStillIcon));
    ASSERT_NE(icon, nullptr);
    const PanoImage* p = icon->image->fullImage;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 96);
    EXPECT_EQ(p->height, 68);
    EXPECT_EQ(p->pixelType, tPixelType::pixRGBA8);
    // A corner of the icon is transparent: 255 in the fourth byte.
    EXPECT_EQ(p->rows[0][3], 255);

    for (int type = hsLensFlare0; type <= hsLensFlare6; ++type) {
        hotSpotv3* flare = owned.add(create(static_cast<tHotspotType>(type), L"ignored"));
        ASSERT_NE(flare, nullptr);
        // The name passed in is dropped for flares, so the record does not claim a file it was not
        // made from.
        EXPECT_EQ(flare->file, L"");
        const PanoImage* f = flare->image->fullImage;
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->width, 64);
        ASSERT_EQ(f->height, 64);
        // Samples the first pixel, one near the centre, one near the left edge of the same row,
        // and the last. Index 2015 is row 31, column 31, since 31 * 64 + 31 = 2015.
        for (int i : {0, 31 * 64 + 31, 31 * 64 + 5, 64 * 64 - 1}) {
            const unsigned char* s = g_image.pixel_data + 4 * i;
            const unsigned char* d = f->rows[i / 64] + 4 * (i % 64);
            // Red and blue trade places and the fourth byte is inverted: a source pixel 10, 20,
            // 30, 200 is stored as 30, 20, 10, 55.
            EXPECT_EQ(d[0], s[2]);
            EXPECT_EQ(d[1], s[1]);
            EXPECT_EQ(d[2], s[0]);
            EXPECT_EQ(d[3], 255 - s[3]);
        }
    }
    // The star is opaque in its centre and clear in its corners.
    EXPECT_GT(g_image.pixel_data[(31 * 64 + 31) * 4 + 3], 200);
    EXPECT_EQ(g_image.pixel_data[3], 0);
    // A type beyond the known ones gets a record without pixels.
    hotSpotv3* unknown = owned.add(create(static_cast<tHotspotType>(15), L""));
    ASSERT_NE(unknown, nullptr);
    ASSERT_NE(unknown->image, nullptr);
    // A non-null image therefore does not promise pixels; fullImage needs its own check.
    EXPECT_EQ(unknown->image->fullImage, nullptr);
}

TEST_F(HotspotCreation, SpriteSheetsAreCutIntoFrames)
{
    Owned owned;
    hotSpotv3* rings = owned.add(create(hsAnimation, kRings));
    ASSERT_NE(rings, nullptr);
    EXPECT_EQ(rings->frameCount, 32);
    ASSERT_EQ(rings->frames.size(), 32u);
    EXPECT_EQ(rings->startFrame, 9);
    // Time per frame is the table's duration divided by its frame count, so 32 frames of 0.04 make
    // a cycle of 1.28.
    EXPECT_DOUBLE_EQ(rings->frameTime, 0.04);
    EXPECT_EQ(rings->frameWidth, 64);
    EXPECT_EQ(rings->frames[0]->width, 64);
    EXPECT_EQ(rings->frames[0]->height, 64);
    ASSERT_NE(rings->image, nullptr);
    // The shown picture is an alias of one frame, not pixels of its own. Freeing it both as a
    // frame and as fullImage would free it twice.
    EXPECT_EQ(rings->image->fullImage, rings->frames[9]);
    ASSERT_NE(rings->sheet, nullptr);
    EXPECT_GE(rings->sheet->fullImage->width * rings->sheet->fullImage->height, 32 * 64 * 64);

    // Every built-in sheet holds its frames.
    for (const auto& [path, props] : Hotspots::animProperties) {
        hotSpotv3* hs = owned.add(create(hsAnimation, path));
        ASSERT_NE(hs, nullptr) << QString::fromStdWString(path).toStdString();
        // Equality with the table also shows that no built-in sheet is too small, because a short
        // sheet has its frame count lowered.
        EXPECT_EQ(hs->frameCount, props.frameCount) << QString::fromStdWString(path).toStdString();
        EXPECT_EQ(hs->frames[0]->width, props.frameWidth);
    }

    // A sheet that is no key of the table stays a still picture.
    hotSpotv3* still = owned.add(create(hsAnimation, kStillIcon));
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->frameCount, 0);
    EXPECT_TRUE(still->frames.empty());
    EXPECT_EQ(still->sheet, nullptr);
    EXPECT_EQ(still->image->fullImage->width, 96);
}

TEST_F(HotspotCreation, ShortSheetsAndNegativeStartFrames)
{
    // A 10 x 8 sheet of 2 x 2 frames holds 20 of the 32 the table asks for.
    const std::wstring file = makeFile(L"sheet.rec");
    // The 20 frames come from 10 / 2 = 5 columns times 8 / 2 = 4 rows.
    entry(1).width = 10;
    entry(1).height = 8;
    spriteSheetProperties props;
    props.frameWidth = 2;
    props.frameHeight = 2;
    props.frameCount = 32;
    props.startFrame = -3; // as a damaged project could hold
    props.duration = 1.28;
    props.delay = 0.5;
    // The lookup goes by the path given to create, so the key has to be that same string.
    Hotspots::animProperties[file] = props;

    Owned owned;
    hotSpotv3* hs = owned.add(create(hsAnimation, file));
    ASSERT_NE(hs, nullptr);
    EXPECT_EQ(hs->frameCount, 20);
    EXPECT_EQ(hs->frames.size(), 20u);
    // The time per frame still uses the 32 of the table, not the 20 that were cut: 1.28 / 32 =
    // 0.04, where 20 would give 0.064.
    EXPECT_DOUBLE_EQ(hs->frameTime, 1.28 / 32);
    EXPECT_DOUBLE_EQ(hs->delayLeft, 0.5);
    EXPECT_EQ(hs->image->fullImage, hs->frames[17]); // -3 from frame 0, wrapped
    // The index is start frame plus k, wrapped into 0 to 19. For k = -7 the sum is -10 and the
    // result 10; for k = 1000 the sum is 997 and the result 17.
    for (int k : {0, 2, 3, -7, 1000})
        EXPECT_EQ(hs->frameIndex(k), ((k - 3) % 20 + 20) % 20) << k;

    // More than two cycles below zero: adding 20 once would leave -23, while the remainder -3 plus
    // 20 gives 17 again.
    hs->startFrame = -43;
    Hotspots::initSpriteSheet(hs); // again: cut from the kept sheet
    // Still 20 and not 40: a second call replaces the old frames rather than appending to them.
    EXPECT_EQ(hs->frames.size(), 20u);
    EXPECT_EQ(hs->image->fullImage, hs->frames[17]);

    Hotspots copy(&owned.list);
    ASSERT_EQ(copy.list.size(), 1u);
    EXPECT_EQ(copy.list[0]->image->fullImage, copy.list[0]->frames[17]);
}

TEST(HotspotTables, FilledOnceAndOutlinesFollowTheBox)
{
    // No fixture guards the table in this test, so it saves and restores the table itself.
    const auto saved = Hotspots::animProperties;
    Hotspots::animProperties.clear();
    Hotspots::initTables();
    ASSERT_EQ(Hotspots::animProperties.size(), 10u);
    const spriteSheetProperties& arrow = Hotspots::animProperties.at(L":/anims/BMPS/animations/2x/perspectiveArrow2x.png");
    EXPECT_EQ(arrow.frameWidth, 204);
    EXPECT_EQ(arrow.frameHeight, 84);
    EXPECT_EQ(arrow.startFrame, 10);
    EXPECT_EQ(arrow.frameCount, 32);
    EXPECT_DOUBLE_EQ(arrow.duration, 1.0667);
    // The value 4 is a marker. A refill would bring back 9, the start frame checked in
    // SpriteSheetsAreCutIntoFrames.
    Hotspots::animProperties[L":/anims/BMPS/animations/1x/rings.png"].startFrame = 4;
    Hotspots::initTables(); // not empty: kept
    EXPECT_EQ(Hotspots::animProperties.at(L":/anims/BMPS/animations/1x/rings.png").startFrame, 4);
    Hotspots::animProperties = saved;

    EXPECT_EQ(Hotspots::CirclePoly.size(), 64u);
    // Outline tables hold points of a unit box. Point 16 of 64 is a quarter turn on, so x is back
    // in the middle and y is at its maximum of 1.
    EXPECT_DOUBLE_EQ(Hotspots::CirclePoly[16].first, 0.5);
    EXPECT_DOUBLE_EQ(Hotspots::CirclePoly[16].second, 1.0);
    hotSpotv3 hs;
    hs.type = hsArrowRight;
    hs.x = 0.5;
    hs.y = 0.25;
    hs.w = 0.2;
    hs.h = 0.1;
    Hotspots::setOutlinePoints(&hs);
    ASSERT_NE(hs.points, nullptr);
    ASSERT_EQ(hs.points->count, 7);
    // Table points are scaled by the box size and moved by its position, which gives 0.6 for x
    // here and 0.35 for y.
    EXPECT_DOUBLE_EQ(hs.points->nth(5)->x, 0.5 + 0.5 * 0.2); // (0.5, 1), the fifth table point
    EXPECT_DOUBLE_EQ(hs.points->nth(5)->y, 0.25 + 1.0 * 0.1);
    // setOutlinePoints allocated the points and this record belongs to no list, so the test frees
    // them.
    delete hs.points;
}

namespace {

// A list of three hotspots: a bitmap, an animation and an outline, with a selection.
class HotspotList : public HotspotCreation {
protected:
    void SetUp() override
    {
        // Has to run first: with an empty table, kRings would be no key and anim would become a
        // still picture without frames.
        HotspotCreation::SetUp();
        bitmap = Hotspots::createHotspot(0.1, 0.1, 0.1, 0.1, hsBitmap, 1, 2, 0, kStillIcon);
        anim = Hotspots::createHotspot(0.2, 0.2, 0.1, 0.1, hsAnimation, 1, 2, 0, kRings);
        // Made by hand because createHotspot returns null for outline types.
        outline = new hotSpotv3();
        outline->type = hsCircle;
        outline->w = outline->h = 0.1;
        // Type and size must be set before this call, since the points are computed from them.
        Hotspots::setOutlinePoints(outline);
        ASSERT_NE(bitmap, nullptr);
        ASSERT_NE(anim, nullptr);
        bitmap->tooltip = "tip";
        bitmap->transparency = 40;
        list.addHotspot(bitmap);
        EXPECT_EQ(list.addHotspot(anim), 1);
        list.addHotspot(outline);
        list.selected = anim;
    }

    Hotspots list;
    // These point into the list and own nothing. After replace or deleteHS the matching pointer is
    // stale and must not be read.
    hotSpotv3* bitmap = nullptr;
    hotSpotv3* anim = nullptr;
    hotSpotv3* outline = nullptr;
};

} // namespace

TEST_F(HotspotList, CopyHasItsOwnImagesAndNoSelection)
{
    anim->currentFrame = 5; // mid-cycle: the copy starts from the start frame all the same
    auto copy = std::make_unique<Hotspots>(&list);
    EXPECT_EQ(copy->selected, nullptr);
    EXPECT_EQ(copy->animClock, -1);
    ASSERT_EQ(copy->list.size(), 3u);
    const hotSpotv3* b = copy->list[0];
    const hotSpotv3* a = copy->list[1];
    const hotSpotv3* o = copy->list[2];
    EXPECT_EQ(b->type, hsBitmap);
    EXPECT_EQ(b->tooltip, "tip");
    EXPECT_EQ(b->transparency, 40);
    EXPECT_NE(b->image, bitmap->image);
    // Checked apart from the image object, because a new InputImage could still carry the old
    // pixel pointer.
    EXPECT_NE(b->image->fullImage, bitmap->image->fullImage);
    EXPECT_EQ(a->type, hsAnimation);
    ASSERT_EQ(a->frames.size(), 32u);
    for (size_t i = 0; i < 32; ++i)
        EXPECT_NE(a->frames[i], anim->frames[i]);
    // Has to point into the copy's own frames. A pointer taken over from the source would dangle
    // once the source is deleted.
    EXPECT_EQ(a->image->fullImage, a->frames[9]);
    // The frame counter is copied although the picture shown is the start frame, so right after a
    // copy the two do not match.
    EXPECT_EQ(a->currentFrame, 5);
    EXPECT_NE(a->sheet, anim->sheet);
    ASSERT_NE(o->points, nullptr);
    EXPECT_NE(o->points, outline->points);
    EXPECT_EQ(o->points->count, 64);
    EXPECT_EQ(o->image, nullptr);
    copy.reset(); // the original keeps everything
    EXPECT_EQ(anim->image->fullImage, anim->frames[9]);
    EXPECT_EQ(anim->frames[31]->width, 64);
}

TEST_F(HotspotList, ReplaceKeepsPlaceAndSelection)
{
    hotSpotv3 stranger;
    EXPECT_EQ(list.replace(&stranger, hsBitmap, kStillIcon), -1);
    EXPECT_EQ(list.replace(nullptr, hsBitmap, kStillIcon), -1);
    // The new record has to exist before the old one is given up; otherwise a failed creation
    // would leave a hole in the list.
    EXPECT_EQ(list.replace(anim, hsCircle, L""), -1); // cannot be created: unchanged
    EXPECT_EQ(list.list[1], anim);
    EXPECT_EQ(list.selected, anim);

    anim->bitmapMode = 1;
    // Differs from the 0.1 that creation derives from the width, so the later check proves the
    // value was carried over.
    anim->embeddedWidth = 0.3f;
    anim->infoText = "info";
    anim->hoverTransparency = 20;
    ASSERT_EQ(list.replace(anim, hsBitmap, kStillIcon), 1);
    // Read from the list because anim has been replaced and its pointer is no longer valid.
    hotSpotv3* n = list.list[1];
    EXPECT_EQ(list.list.size(), 3u);
    EXPECT_EQ(list.selected, n);
    EXPECT_EQ(n->type, hsBitmap);
    EXPECT_EQ(n->origType, hsBitmap);
    EXPECT_EQ(n->bitmapMode, 1);
    EXPECT_FLOAT_EQ(n->embeddedWidth, 0.3f);
    EXPECT_EQ(n->infoText, "info");
    EXPECT_EQ(n->hoverTransparency, 20);
    EXPECT_EQ(n->x, 0.2);
    // Animation state is not carried over: the old record had 32 frames, the still picture has
    // none.
    EXPECT_EQ(n->frameCount, 0);

    ASSERT_EQ(list.replace(bitmap, hsAnimation, kRings), 0);
    EXPECT_EQ(list.selected, n); // an unselected one does not take the selection
    EXPECT_EQ(list.list[0]->frameCount, 32);
}

TEST_F(HotspotList, DeleteLeavesTheEntryToTheCaller)
{
    list.deleteHS(anim);
    EXPECT_EQ(list.list.size(), 3u);
    EXPECT_EQ(list.selected, nullptr);
    // The slot still holds the freed pointer. It has to go before clear or the list's destructor
    // runs, or the record would be deleted a second time.
    list.list.erase(list.list.begin() + 1);
    list.deleteHS(nullptr);
    list.clear();
    EXPECT_TRUE(list.list.empty());
    EXPECT_EQ(list.selected, nullptr);
}
