#pragma once
// A shown single-row document window of three 300 x 200 images (x 0, 200 and 400, the last
// one 10 rows lower) with both overlaps, four detail tiles in the first overlap and a level
// crop rectangle, for the details, blend and crop handlers.
#include "tests/app/views/mouse_handler_fixture.h"

#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_single_row.h"

namespace vxtest {

class RowEditTest : public MouseHandlerTest {
protected:
    cbl::singlerow::PanoramaSingleRow* single() { return dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc); }
    cbl::singlerow::Overlap& overlap(int k) { return *single()->overlaps[size_t(k)]; }
    cbl::_panoconfig& config() { return doc->options->panoConfig; }

    void openRow()
    {
        open();
        const int ys[] = {0, 0, 10};
        for (int i = 0; i < 3; ++i) {
            addImage(doc, 300, 200, 200 * i, ys[i]);
            // Pixels of their own: the tile preview draws into the right image.
            cbl::InputImage* input = doc->images.back();
            auto* work = new cbl::PanoImage(300, 200, cbl::tPixelType::pixRGBA8);
            work->positionX = input->workImage->positionX;
            work->positionY = input->workImage->positionY;
            work->overlapWidth = input->workImage->overlapWidth;
            work->verticalOffset = input->workImage->verticalOffset;
            delete input->workImage;
            input->workImage = work;
        }
        for (int i = 0; i < 2; ++i)
            single()->overlaps.push_back(new cbl::singlerow::Overlap(
                doc->images[size_t(i)]->workImage, doc->images[size_t(i) + 1]->workImage, false, i, 2));
        // Overlap 0 spans x 200 ... 300, rows 0 ... 200; its tiles are its four quarters.
        overlap(0).tiles = {{{0, 0, 49, 99}, {0, 0}},
                            {{50, 0, 99, 99}, {1, 1}},
                            {{0, 100, 49, 199}, {0, 0}},
                            {{50, 100, 99, 199}, {-2, 0}}};
        single()->crop = {100, 50, 500, 50, 500, 150, 100, 150};
        editor().current = 0;
        host.clear();
    }
};

} // namespace vxtest
