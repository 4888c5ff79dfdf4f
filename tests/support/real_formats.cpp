/*
 * Gives tests one shared ImageFormats with the stdformats plug-in, builds lists of numbered data
 * files, and sends a document's render through that plug-in to disk and back into a QImage.
 */
#include "tests/support/real_formats.h"

#include "engine/document/image_saving.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"

#include <QString>

#include <cstdio>

namespace vxtest {

::ImageFormats* realFormats()
{
    // Built on the first call and never deleted, so no destructor runs on it at exit.
    static ::ImageFormats* host = [] {
        auto* formats = new ::ImageFormats;
        const std::string bin = VX_BIN_DIR;
        formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
        formats->lookupRememberedIds();
        return formats;
    }();
    return host;
}

std::vector<std::wstring> dataFiles(const std::string& folder, const char* pattern, int first, int count)
{
    std::vector<std::wstring> files;
    for (int i = first; i < first + count; ++i) {
        // The pattern must hold exactly one int conversion: "img%02d.jpg" with first 3 and count 2
        // gives img03.jpg and img04.jpg.
        char name[128];
        std::snprintf(name, sizeof name, pattern, i);
        const std::string path = dataDir() + "/" + folder + "/" + name;
        files.emplace_back(path.begin(), path.end());
    }
    return files;
}

} // namespace vxtest

QImage vxtest::savedRenderJpeg(cbl::PanoramaBase* doc, const std::string& name)
{
    ImageSaving saving;
    const std::string path = testOutputDir() + "/" + name;
    // Without this, a file left by an earlier run could be read back as if this save had written
    // it.
    std::remove(path.c_str());
    if (!saving.saveDiskRenderImgAndFlash(*realFormats(), doc, nullptr, std::wstring(path.begin(), path.end()),
                                          realFormats()->jpegId, nullptr, true))
        return QImage();
    QImage back(QString::fromStdString(path));
    if (!back.isNull())
        back.save(QString::fromStdString(path + ".png"));
    return back;
}
