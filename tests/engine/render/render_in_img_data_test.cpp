/*
 * Checks, through the RenderDestination interface, that a destination over an in-memory image
 * takes its geometry from the image and its lines from the row table, and what it answers for a
 * null image.
 */
#include "engine/imaging/buffers/image_properties.h"
#include "engine/imaging/buffers/image_transform.h"
#include "engine/imaging/destinations/render_in_img_data.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Stands for the in-memory image: the geometry record and a row table.
struct RowTableImage : cbl::tbaseImageProperties, cbl::tImageTransform<RowTableImage> {};

} // namespace

TEST(RenderInImgData, HandsOutRowsOfTheRowTable)
{
    RowTableImage image;
    image.setSize(3, 4);
    image.setPixelType(cbl::tPixelType::pixRGBA16);
    std::vector<unsigned char> pixels(4 * 100);
    // The rows are out of order, so addresses computed from a base and a stride would fail. Each
    // has 100 bytes, while 3 pixels of 8 bytes need 24.
    std::vector<unsigned char*> rows = {&pixels[300], &pixels[0], &pixels[200], &pixels[100]};
    image.rows = rows.data();

    cbl::tRenderInImgData<RowTableImage> destination(&image);
    cbl::RenderDestination& d = destination;
    EXPECT_EQ(d.bpp(), 8);
    EXPECT_EQ(d.pixelType(), cbl::tPixelType::pixRGBA16);
    EXPECT_EQ(d.width(), 3);
    EXPECT_EQ(d.height(), 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(d.getLine(r, false), rows[r]);
        EXPECT_EQ(d.getLine(r, true), rows[r]) << "the flag is ignored";
        d.unlockLine(r);
    }

    cbl::tRenderInImgData<RowTableImage> empty(nullptr);
    EXPECT_EQ(empty.bpp(), 0);
    EXPECT_EQ(empty.pixelType(), cbl::tPixelType::pixRGBA8);
}
