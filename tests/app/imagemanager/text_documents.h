#pragma once
// Small documents for the row-text tests: images of chosen sizes, groups and file names, with
// hand-made EXIF records, and the colour attributes the builders write.
#include "app/imagemanager/image_manage_widget.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/metadata/exif_info.h"

#include <QSet>
#include <QString>
#include <QTranslator>

#include <cstdint>
#include <string>

namespace vxtest {

inline const std::string kL = " style=\"color: \x0blc\x0b\"";
inline const std::string kR = " style=\"color: \x0brc\x0b\"";

// A document of a kind (0 single-row, 1 document, 2 multi-row) and a dock showing it.
class TextDocument {
public:
    explicit TextDocument(int kind) : project(L"texts", 1, kind), dock(project.document)
    {
        project.status.stitchState = 1;
    }

    // An image of w x h pixels (all three versions) in a lens group, loaded from file.
    cbl::InputImage* add(int w, int h, int group = 0, const std::wstring& file = L"/photos/img.jpg")
    {
        auto* image = new cbl::InputImage();
        image->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        image->workImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        image->thumbImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        image->fullImage->fileInfo.fileName = file;
        image->lensGroup = group;
        cbl::InputImage::take(image);
        project.document->images.push_back(image);
        return image;
    }
    // Shows the document as aligned (stitch state 3) with these images connected.
    void align(std::initializer_list<cbl::InputImage*> connected = {})
    {
        project.status.stitchState = 3;
        dock.aligned = true;
        if (auto* m = multiRow())
            m->connectedImages.assign(connected.begin(), connected.end());
    }
    cbl::PanoramaBase* doc() { return project.document; }
    cbl::PanoramaMultiRow* multiRow() { return dynamic_cast<cbl::PanoramaMultiRow*>(project.document); }

    cbl::PanoramaProject project;
    ImageManageWidget dock;
};

inline cbl::ExifInfo& exifOf(cbl::InputImage* image)
{
    if (!image->metadata.exif)
        image->metadata.exif = new cbl::ExifInfo();
    return *image->metadata.exif;
}

// Appends an entry, also when the tag is there already (as a file may repeat one).
inline void addTag(cbl::InputImage* image, int32_t tag, uint32_t first, uint32_t second = 0, const char* value = "")
{
    cbl::_exif_tag_info t;
    t.tag = tag;
    t.value = value;
    t.raw[0] = first;
    t.raw[1] = second;
    exifOf(image).tags.push_back(t);
}

constexpr int32_t kExposureTime = 33434;
constexpr int32_t kFNumber = 33437;
constexpr int32_t kIso = 34855;
constexpr int32_t kDateTaken = 36867;
constexpr int32_t kFocal = 37386;
constexpr int32_t kFocal35 = 41989;

// Notes "context | source" of every text asked for while installed.
class ContextRecorder : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        contexts.insert(QString::fromUtf8(context) + " | " + QString::fromUtf8(source));
        return QString();
    }
    mutable QSet<QString> contexts;
};

inline std::string text(const IMTreeItem& item, int column, int role = Qt::DisplayRole)
{
    return item.data(column, role).toString().toStdString();
}

} // namespace vxtest
