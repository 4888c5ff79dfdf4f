// An image row whose loaded picture or working image is gone is still built, from what is
// there (also run under AddressSanitizer).
#include "app/imagemanager/im_item_texts.h"
#include "app/imagemanager/im_tree_item.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <gtest/gtest.h>

namespace {

// Converted to std::string so that find can be used and a failing check prints readable text.
std::string display(const IMTreeItem& item, int column, int role = Qt::DisplayRole)
{
    return item.data(column, role).toString().toStdString();
}

} // namespace

TEST(MissingPicture, RowReadsDashesForWhatIsGone)
{
    for (int kind : {0, 2}) {
        cbl::PanoramaProject project(L"missing", 1, kind);
        auto* image = new cbl::InputImage();
        // Only the working image is set; fullImage stays missing, and this path must not be used
        // as a substitute for its name.
        image->workImage = new cbl::PanoImage(20, 10, cbl::tPixelType::pixRGBA8);
        image->workImage->fileInfo.fileName = L"/photos/work.jpg";
        cbl::InputImage::take(image);
        project.document->images.push_back(image);
        auto* bare = new cbl::InputImage(); // neither picture
        cbl::InputImage::take(bare);
        project.document->images.push_back(bare);

        const IMTextContext context{project.document, 1, 7, true};
        IMTreeItem item(true, image, 0);
        imtext::updateImageItemText(context, 0, &item);
        const std::string file = display(item, 1);
        EXPECT_NE(file.find(">-</td></tr><tr>"), std::string::npos) << "the name reads -: " << file;
        EXPECT_EQ(file.find("work.jpg"), std::string::npos);
        // Size and depth fall back to dashes one by one, while the line around them keeps its
        // form.
        EXPECT_NE(display(item, 0, Qt::ToolTipRole).find("<nobr>Abmessungen: - Pixel (- Bit)</nobr>"), std::string::npos);
        // The exposure text in column 5 is checked for kind 0 only; the other checks hold for both
        // kinds.
        if (kind == 0) {
            EXPECT_NE(display(item, 5).find("EV</a>"), std::string::npos) << "the rest is built: " << display(item, 5);
        }

        IMTreeItem other(true, bare, 0);
        imtext::updateImageItemText(context, 1, &other);
        EXPECT_NE(display(other, 1, Qt::ToolTipRole).find("<nobr>Name: -</nobr>"), std::string::npos);
        std::vector<std::string> texts;
        ImgItemInfo info;
        imtext::getImageInformation(project.document, 1, texts, info);
        // The list has its full 34 entries even without a picture, so callers may read it by fixed
        // position.
        EXPECT_EQ(texts.size(), 34u);
        EXPECT_EQ(info.image, nullptr);

        IMTreeItem group(false, nullptr, 0);
        imtext::updateGroupItemText({project.document, 0, 0, false}, 0, &group);
        EXPECT_NE(display(group, 0).find("0 Bilder"), std::string::npos) << "neither image has both pictures";

        // A picture whose layout names no channels: no depth, and no division by zero.
        auto* odd = new cbl::InputImage();
        odd->fullImage = new cbl::PanoImage(20, 10, cbl::tPixelType::pixRGBA8);
        odd->workImage = new cbl::PanoImage(20, 10, cbl::tPixelType::pixRGBA8);
        // Depth per channel cannot be worked out with 0 channels. The size does not depend on
        // them, so it still reads 20 x 10 while the depth becomes a dash.
        odd->fullImage->channels = 0;
        cbl::InputImage::take(odd);
        project.document->images.push_back(odd);
        imtext::getImageInformation(project.document, 2, texts, info);
        EXPECT_EQ(texts[1], "20 x 10");
        EXPECT_EQ(texts[2], "-");

        IMTreeItem outside(true, nullptr, 0);
        // The project now holds three images, at 0 to 2, so 3 and -1 are the nearest positions
        // outside. The call must return without writing to the item, whose text therefore stays
        // invalid.
        imtext::updateImageItemText(context, 3, &outside);
        imtext::updateImageItemText(context, -1, &outside);
        EXPECT_FALSE(outside.data(1, Qt::DisplayRole).isValid());
    }
}
