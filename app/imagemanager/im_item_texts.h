#pragma once
// The HTML texts of the image tree's rows: what the images of a lens group have in common, and
// one image's photo, alignment, viewpoint and exposure values with links to their editors.
// All values are UTF-8 texts; the colour and thumbnail placeholders are filled when painting.
#include <string>
#include <vector>

class IMTreeItem;
namespace cbl {
class PanoramaBase;
class PanoImage;
} // namespace cbl

// Flags of one image beside its texts; the caller starts with every field zero.
struct ImgItemInfo {
    cbl::PanoImage* image = nullptr; // the working image
    int index = 0;
    bool inAlignment = false;
    bool viewpointOptimised = false;
    bool orientationOptimised = false;
    bool exposureOptimised = false;
    bool viewpointZero = false;
};

// What of the dock the row texts depend on.
struct IMTextContext {
    cbl::PanoramaBase* document = nullptr;
    int pCategories = 1; // columns before the alignment: bit 0 properties, 1 alignment, 2 exposure
    int aCategories = 7; // the same once aligned
    bool aligned = false;
};

namespace imtext {

constexpr int kGroupCategories = 16;
constexpr int kImageCategories = 34;

// The 16 merged texts of the group's images; returns how many images belong to it.
int getGroupInformation(cbl::PanoramaBase* document, int group, std::vector<std::string>& texts);
// The group row's HTML into column 0 (display), an empty tooltip beside it.
void updateGroupItemText(const IMTextContext& context, int group, IMTreeItem* item);

// The 34 texts and the flags of the document's image index.
void getImageInformation(cbl::PanoramaBase* document, int index, std::vector<std::string>& texts, ImgItemInfo& info);
// The image row's texts, tooltip and check states; nothing for a row outside the document.
void updateImageItemText(const IMTextContext& context, int row, IMTreeItem* item);

} // namespace imtext
