/*
 * Checks how the host takes over the entries of a plug-in file and how it answers for ids
 * afterwards. AddFormat gets the first id and a path, returns the number of formats added, and
 * fills the format table, the open list and the open and save indices. Tests that call it directly
 * and then query by id set formatCount to one past the last id, for example 5 + 2 = 7.
 */
#include "format_host_fixture.h"

#include "engine/imaging/color/color_profile.h"
#include "engine/imaging/buffers/image_data.h"

#include <functional>

using namespace vxtest;

class FormatRegistration : public FormatHostTest {};

TEST_F(FormatRegistration, FirstSecondAndFourthEntryGiveTwoFormatsInCallOrder)
{
    entry(1).name = "First";
    entry(2).name = "Second";
    entry(4).name = "Fourth";
    ASSERT_EQ(host.AddFormat(5, recordingPluginPath("124")), 2) << "no \"IOEntry3\": the fourth is never reached";
    host.formatCount = 7;
    ASSERT_EQ(host.formats.size(), 2u);
    EXPECT_TRUE(host.formats.count(5) && host.formats.count(6));
    std::vector<std::pair<int, int>> order;
    for (const auto& c : plugin->calls)
        order.emplace_back(c.entry, c.selector);
    // Each entry gets its three calls in this order before the next entry is touched.
    const std::vector<std::pair<int, int>> expected = {{1, 12}, {1, 8}, {1, 25}, {2, 12}, {2, 8}, {2, 25}};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(host.getFileFormatName(5), "First");
    EXPECT_EQ(host.getFileFormatName(6), "Second");
    EXPECT_EQ(host.getFileFormatName(4), "") << "ids below the first are not registered";
}

TEST_F(FormatRegistration, OpenAndSaveIndicesAndOpenTextAcrossTwoFiles)
{
    recording::State* second = recordingState("1");
    ASSERT_TRUE(second);
    second->reset();
    entry(1) = {};
    entry(1).filter = "Alpha (*.a)|*.a";
    entry(1).canSave = true;
    entry(2).filter = "Beta (*.b)|*.b";
    entry(2).canLoad = false;
    second->entries[0].filter = "Gamma (*.g;*.gg)|*.g;*.gg";
    second->entries[0].canSave = true;

    ASSERT_EQ(host.AddFormat(0, recordingPluginPath("124")), 2);
    EXPECT_EQ(openList.GetFilter(), "Alle Dateien (*.*)||Alpha (*.a)|*.a");
    ASSERT_EQ(host.AddFormat(2, recordingPluginPath("1")), 1);
    EXPECT_EQ(openList.GetFilter(), "Alle Dateien (*.*)||Alpha (*.a)||Gamma (*.g;*.gg)|*.g;*.gg");
    host.formatCount = 3;

    struct Row { int id, openIndex, saveIndex; const char* filter; };
    // Open indices start at 2 because the entry for all files comes first; save indices start at
    // 1. Beta cannot load and gets 0 and -1 without using up a number, so Gamma follows Alpha
    // directly with 3 and 2.
    const Row rows[] = {{0, 2, 1, "Alpha (*.a)|*.a"}, {1, 0, -1, "Beta (*.b)|*.b"}, {2, 3, 2, "Gamma (*.g;*.gg)|*.g;*.gg"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(host.formats.at(r.id)->openIndex, r.openIndex);
        EXPECT_EQ(host.formats.at(r.id)->saveIndex, r.saveIndex);
        EXPECT_EQ(host.formats.at(r.id)->filter, r.filter);
    }
    EXPECT_EQ(host.nextOpenIndex, 4);
    EXPECT_EQ(host.nextSaveIndex, 3);
}

TEST_F(FormatRegistration, FilesWithoutFirstEntryAddNothing)
{
    recording::State* noFirst = recordingState("0");
    ASSERT_TRUE(noFirst);
    noFirst->reset();
    EXPECT_EQ(host.AddFormat(0, recordingPluginPath("0")), 0);
    // Without a first entry, nothing else in the file may be called either.
    EXPECT_TRUE(noFirst->calls.empty());
    EXPECT_EQ(host.AddFormat(0, L"/nonexistent/stdformats.fmx"), 0);
    EXPECT_TRUE(host.formats.empty());
    EXPECT_EQ(openList.GetFilter(), "Alle Dateien (*.*)|*.*");
}

TEST_F(FormatRegistration, NullTextAnswersReadAsEmpty)
{
    // Null answers must become empty strings both in the stored filter and in later queries.
    entry(1).nullFilter = true;
    entry(1).nullName = true;
    registerFormats();
    EXPECT_EQ(host.formats.at(0)->filter, "");
    EXPECT_EQ(host.getFilter(0), "");
    EXPECT_EQ(host.getFileFormatName(0), "");
}

TEST_F(FormatRegistration, RememberedIdsTakeTheFirstIdAndReportAMissingName)
{
    struct Case { const char* first; const char* second; const char* missing; };
    // In the first case only the TIFF name is reported. In the second, BigTIFF is reported
    // although JPEG Image is absent too, so the caller learns one missing name and not a list.
    const Case cases[] = {
        {"BigTIFF", "JPEG Image", "Tagged Image File Format (TIFF)"},
        {"Tagged Image File Format (TIFF)", "Tagged Image File Format (TIFF)", "BigTIFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // A new host per case, so ids found in the previous one cannot linger.
        ImageFormats fresh;
        entry(1).name = c.first;
        entry(2).name = c.second;
        ASSERT_EQ(fresh.AddFormat(0, recordingPluginPath("124")), 2);
        fresh.formatCount = 2;
        std::string missing;
        EXPECT_FALSE(fresh.lookupRememberedIds(&missing));
        EXPECT_EQ(missing, c.missing);
    }
    // The second case named TIFF twice: the first id wins; absent names stay -1.
    ImageFormats last;
    // Reads the names that the last case of the loop left in the entries.
    last.AddFormat(0, recordingPluginPath("124"));
    last.formatCount = 2;
    last.lookupRememberedIds();
    EXPECT_EQ(last.tiffId, 0);
    EXPECT_EQ(last.jpegId, -1);
    EXPECT_EQ(last.psbId, -1);
    EXPECT_EQ(last.largeImageIds[0], -1);
    EXPECT_EQ(last.largeImageIds[1], -1);
}

TEST_F(FormatRegistration, IdsOutsideTheRangeNeverReachAPlugin)
{
    registerFormats(5); // ids 5 and 6; 0 to 4 are not registered
    int parent = 0;
    std::vector<char> xmp(ImageFormats::kXmpBufferBytes, 0);
    cbl::tbaseImageData image(2, 2, cbl::tPixelType::pixRGBA8);
    // Wraps each query as a yes or no by id, with empty text counting as no, so that one loop can
    // cover them all.
    const std::vector<std::pair<const char*, std::function<bool(int)>>> queries = {
        {"getFileFormatName", [&](int id) { return !host.getFileFormatName(id).empty(); }},
        {"getFilter", [&](int id) { return !host.getFilter(id).empty(); }},
        {"isLoader", [&](int id) { return host.isLoader(id); }},
        {"threadSafeLoader", [&](int id) { return host.threadSafeLoader(id, 0); }},
        {"isRaw", [&](int id) { return host.isRaw(id); }},
        {"ShowOptions", [&](int id) { return host.ShowOptions(id, reinterpret_cast<QWidget*>(&parent)); }},
        {"tryXMPRead", [&](int id) { return host.tryXMPRead(L"a.rec", id, xmp.data()); }},
        {"tryLoad", [&](int id) {
             cbl::_FormatRecord r{};
             return host.tryLoad(r, L"a.rec", cbl::panoImgGetLine, cbl::panoImgUnlockLine, &image, nullptr, id,
                                 nullptr, nullptr, 0, false, false);
         }},
    };
    for (const auto& [name, query] : queries) {
        SCOPED_TRACE(name);
        // Covers a negative id, two below the first registered one, 7 just past the last, and one
        // far outside.
        for (int id : {-1, 0, 4, 7, 1000}) {
            plugin->reset();
            EXPECT_FALSE(query(id)) << id;
            EXPECT_TRUE(plugin->calls.empty()) << id;
        }
        plugin->reset();
        // Makes isRaw and tryXMPRead able to succeed. The true answer for id 5 shows that the
        // refusals above came from the id and not from an entry with nothing to offer.
        entry(1).isRaw = true;
        entry(1).xmp = "<x/>";
        EXPECT_TRUE(query(5)) << "a registered id reaches its entry";
    }
}
