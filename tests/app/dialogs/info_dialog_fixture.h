#pragma once
// What the information dialog tests share: images of a chosen size and file put into a
// document, the texts of a list row, numbers shown by the "C" rules, and colour management
// switched as the case needs with a working profile to describe.
#include "engine/document/input_image.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"

#include <QLocale>
#include <QStandardItemModel>
#include <gtest/gtest.h>
#include <lcms2.h>

#include <string>

namespace vxtest {

inline cbl::InputImage* addImage(cbl::PanoramaBase* doc, int w, int h, const std::wstring& file,
                                 cbl::tPixelType type = cbl::tPixelType::pixRGBA8)
{
    auto* image = new cbl::InputImage();
    image->fullImage = new cbl::PanoImage(w, h, type);
    image->fullImage->fileInfo.fileName = file;
    cbl::InputImage::take(image);
    doc->images.push_back(image);
    return image;
}

inline QString cell(const QStandardItemModel* model, int row, int column)
{
    return model->index(row, column).data().toString();
}

class InfoDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedLocale = QLocale();
        QLocale::setDefault(QLocale::c());
        savedCms = cbl::ColorManagement::cmsEnabled;
        cbl::ColorManagement::cmsEnabled = false;
    }
    void TearDown() override
    {
        cbl::ColorManagement::cmsEnabled = savedCms;
        QLocale::setDefault(savedLocale);
    }
    // Colour management on, with sRGB as the document's working profile.
    static QString useProfile(cbl::PanoramaBase* doc)
    {
        cbl::ColorManagement::cmsEnabled = true;
        if (!doc->colorManagement)
            doc->colorManagement = new cbl::ColorManagement();
        if (!doc->colorManagement->workingProfile)
            doc->colorManagement->workingProfile = cmsCreate_sRGBProfile();
        return QString::fromStdWString(
            cbl::ColorManagement::getProfileInfo(doc->colorManagement->workingProfile, cmsInfoDescription));
    }

    QLocale savedLocale;
    bool savedCms = false;
};

} // namespace vxtest
