// The image texts of a real photograph loaded through the program's own format plug-in.
#include "app/imagemanager/image_manage_widget.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "tests/support/real_formats.h"
#include "tests/support/test_data.h"

#include <gtest/gtest.h>

// Loading one real JPEG and reading its texts back covers the path from the format plug-in through
// the document to the dock's static text function. Configuration, format list and thread pool are
// process-wide, so the test sets them up first and puts them back afterwards.
TEST(ImageTextsReal, SphereViewShowsItsExifFocalLengthAndSize)
{
    VX_REQUIRE_DATA("synthetic/sphere/view00.jpg");
    const cbl::_CONFIG savedConfig = cbl::globalConfig;
    cbl::globalConfig.setDefaults();
    ImageFormats* savedFormats = ::Formats;
    ::Formats = vxtest::realFormats();
    cbl::ThreadPool::pool.start(2);
    {
        // The project lives in an inner scope, so it is destroyed while the pool still runs and
        // the real formats are still installed.
        cbl::PanoramaProject project(L"sphere", 1, 2);
        std::vector<std::wstring> files = vxtest::dataFiles("synthetic/sphere", "view%02d.jpg", 0, 1);
        ASSERT_TRUE(project.document->loadImages(files, true, nullptr, -1, false));
        ASSERT_EQ(project.document->images.size(), 1u);
        std::vector<std::string> t;
        ImgItemInfo info;
        ImageManageWidget::getImageInformation(project.document, 0, 0, t, info);
        // The file's own values: focal length 2571/100, 26 at 35 mm.
        EXPECT_EQ(t[3], "26.00mm\n(25.71mm)");
        EXPECT_EQ(t[1], "1200 x 800");
        // Entries 17 to 20 are shutter, aperture, ISO and date; a dash means no usable value was
        // found for them.
        for (int k = 17; k <= 20; ++k)
            EXPECT_EQ(t[size_t(k)], "-") << k;
    }
    cbl::ThreadPool::pool.stop();
    ::Formats = savedFormats;
    cbl::globalConfig = savedConfig;
}
