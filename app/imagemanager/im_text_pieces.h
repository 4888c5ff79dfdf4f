#pragma once
// Pieces shared by the group and image texts of the image tree.
#include <string>

namespace cbl {
class ExifInfo;
class InputImage;
class PanoImage;
class PanoramaBase;
} // namespace cbl

namespace imtext {

// The translation of a text, as UTF-8.
std::string translate(const char* context, const char* source);
// The lens code of the document's kind (multi-row or single-row), 128 read as 1.
int documentLensCode(const cbl::PanoramaBase* document);
// The label and value colour attributes the delegate fills in: ` style="color: …"`.
const std::string& labelStyle();
const std::string& valueStyle();
// One number through the program's own format with the user's decimal separator.
std::string localeNumber(const char* format, double value);
// The first line feed of text as a space.
std::string oneLine(std::string text);

// The picture whose size and name are shown: the working image of an imported single-row
// panorama, else the loaded image. May be null.
cbl::PanoImage* sizeImage(cbl::PanoramaBase* document, const cbl::InputImage* image);
// "W x H" and the colour depth per channel of a picture ("" for a depth that cannot be told).
std::string sizeText(const cbl::PanoImage& picture);
std::string depthText(const cbl::PanoImage& picture);
// The EXIF focal length: the 35 mm value, a line feed, the focal length in parentheses;
// "" without either.
std::string exifFocalText(cbl::ExifInfo* exif);

} // namespace imtext
