// Whether every image of a set carries gimbal orientation metadata, and its cache.
#include "engine/document/multirow/metadata_align.h"

#include "engine/imaging/formats/format_record.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using cbl::InputImage;
using cbl::InputImages;
using cbl::MetadataOrGridAlign;

namespace {

// Holds the three gimbal angles, roll, yaw and pitch, that make up a complete orientation.
const char* const kDrone =
    "<x:xmpmeta><rdf:Description drone-dji:GimbalRollDegree=\"+0.00\" drone-dji:GimbalYawDegree=\"-31.5\" "
    "drone-dji:GimbalPitchDegree=\"-12.0\"/></x:xmpmeta>";

class MetadataAvailable : public vxtest::InstalledFormatHostTest {
protected:
    // The path goes into the working image's file info, where the lookup finds it. An empty
    // cachedXmp means the image has no text of its own and its file has to be asked.
    InputImage* add(const std::wstring& path, const char* cachedXmp)
    {
        owned.push_back(std::make_unique<InputImage>());
        InputImage* image = owned.back().get();
        image->workImage = new cbl::PanoImage(4, 4, cbl::tPixelType::pixRGBA8);
        image->workImage->fileInfo.fileName = path;
        image->metadata.text = cachedXmp;
        images.push_back(image);
        return image;
    }
    // Sets the same packet on both entries, so the answer does not depend on which of them is
    // read.
    void fileXmp(const char* xmp)
    {
        entry(1).xmp = xmp;
        entry(2).xmp = xmp;
    }
    // Counts the XMP requests that reached the plugin, which makes a cached answer visible as an
    // unchanged count.
    size_t xmpReads() { return plugin->callsWith(cbl::format::kReadXmp).size(); }

    std::vector<std::unique_ptr<InputImage>> owned;
    InputImages images;
    MetadataOrGridAlign align;
};

} // namespace

TEST_F(MetadataAvailable, OneImageWithoutXmpMakesTheSetFalseAndTheAnswerIsCached)
{
    add(L"/p/a.jpg", kDrone);
    add(L"/p/b.jpg", "");
    add(L"/p/c.jpg", kDrone);
    fileXmp("");
    EXPECT_FALSE(align.metaDataAvailable(images));
    const size_t reads = xmpReads();
    EXPECT_GT(reads, 0u) << "b has no cached text: its file is asked";
    EXPECT_FALSE(align.metaDataAvailable(images));
    EXPECT_EQ(xmpReads(), reads) << "the same set reads no file";

    // The file's packet answers for b; an added image changes the key and forces a check.
    fileXmp(kDrone);
    // Image b still has no cached text. Without the new path the stored false would be returned
    // again, although the file could now answer.
    add(L"/p/d.jpg", kDrone);
    EXPECT_TRUE(align.metaDataAvailable(images));
    EXPECT_GT(xmpReads(), reads);
    EXPECT_TRUE(align.metaDataFound);
}

TEST_F(MetadataAvailable, CachedTextNeedsNoFileAndUnreadableAnglesCountAsMissing)
{
    add(L"/p/a.jpg", kDrone);
    add(L"/p/b.jpg", kDrone);
    EXPECT_TRUE(align.metaDataAvailable(images));
    EXPECT_EQ(xmpReads(), 0u);

    // Same paths joined differently are another set.
    MetadataOrGridAlign other;
    InputImages split;
    std::vector<std::unique_ptr<InputImage>> keep;
    // Joined without a separator, both sets read /p/a.jpg/p/b.jpg. The key must keep the
    // boundaries between paths, or one set would receive the other's cached answer.
    for (const wchar_t* path : {L"/p/a.jpg/p", L"/b.jpg"}) {
        keep.push_back(std::make_unique<InputImage>());
        keep.back()->workImage = new cbl::PanoImage(4, 4, cbl::tPixelType::pixRGBA8);
        keep.back()->workImage->fileInfo.fileName = path;
        split.push_back(keep.back().get());
    }
    EXPECT_NE(MetadataOrGridAlign::pathKey(split), MetadataOrGridAlign::pathKey(images));

    // Changing the text does not change the paths, so the cached true would still apply. Listing
    // the image a second time gives a new key and forces the check.
    images[1]->metadata.text = "<x:xmpmeta drone-dji:GimbalYawDegree=\"3\"/>";
    fileXmp("");
    images.push_back(images[1]); // a new order of paths
    EXPECT_FALSE(align.metaDataAvailable(images)) << "yaw alone is no orientation";
}
