#pragma once
// The lens dialogs on a document built here: images without pixels of their own (only their
// sizes count), film 36 x 24 mm, the lens database in a temporary application data folder and
// every box answered by DialogAnswers.
#include "file_dialogs_fixture.h"

#include "app/dialogs/lens_database_dialog.h"
#include "app/dialogs/lens_parameters_dialog.h"
#include "app/shell/startup.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/editing/pano_image.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace vxtest {

inline cbl::InputImage* sizedInput(int w, int h, int group = 0)
{
    auto* image = new cbl::InputImage();
    image->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
    image->fullImage->freeMemory();
    image->lensGroup = group;
    cbl::InputImage::take(image);
    return image;
}

class LensDialogsTest : public ::testing::Test {
public:
    std::unique_ptr<cbl::PanoramaProject> project;
    QTemporaryDir appData;
    std::wstring appDataBefore = AppDataDir;
    bool darkBefore = cbl::globalConfig.darkPalette;

    void SetUp() override
    {
        DialogAnswers::install();
        AppDataDir = (appData.path() + "/").toStdWString();
        cbl::globalConfig.darkPalette = false;
        makeDocument(0, {{4000, 3000}});
    }
    void TearDown() override
    {
        AppDataDir = appDataBefore;
        cbl::globalConfig.darkPalette = darkBefore;
        LensDatabaseDialog::runHook = nullptr;
        cbl::prompts::useQtDialogs();
    }

    // type 2 multi-row, else single-row; stage 3 so that the document's focal length counts.
    void makeDocument(int type, std::initializer_list<std::pair<int, int>> sizes)
    {
        project = std::make_unique<cbl::PanoramaProject>(L"lens", 1, type);
        for (auto [w, h] : sizes)
            project->document->images.push_back(sizedInput(w, h));
        project->status.stitchState = 3;
        auto& config = project->options.panoConfig;
        config.sensorWidth = 36.0;
        config.sensorHeight = 24.0;
        config.focalLength = 24.0;
    }
    cbl::PanoramaBase* doc() const { return project->document; }
    QString dbPath() const { return appData.filePath(QStringLiteral("lensdb.dat")); }
    QByteArray dbBytes() const
    {
        QFile f(dbPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }
    void writeDb(const QByteArray& bytes) const
    {
        QFile f(dbPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace vxtest
