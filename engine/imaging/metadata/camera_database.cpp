#include "engine/imaging/metadata/camera_database.h"
#include "common/path_utils.h"
#include "engine/imaging/metadata/camera_matching.h"

namespace cbl {

CamDB* Digicams = nullptr;

namespace {
std::wstring fileInFolder(std::wstring folder)
{
    addSeparator(folder);
    return folder + L"camdb.dat";
}

enum class Answer { none, yes, no };

// What one candidate camera says; the focal-based answers are the ones worth remembering.
Answer answerOf(const _digicam& c, double* focal, double* focal35, double exif35,
                bool& focalBased)
{
    focalBased = false;
    if (c.inputMode == 2) {
        *focal35 = exif35;
        return exif35 != 0.0 ? Answer::yes : Answer::no;
    }
    if (*focal != 0.0) {
        double factor;
        if (c.inputMode == 1 && c.cropFactor != 0.0)
            factor = c.cropFactor;
        else if (c.minFocal != 0.0)
            factor = c.minFocal35 / c.minFocal;
        else
            return Answer::none; // no ratio to take; a division would give NaN
        *focal35 = *focal * factor;
        focalBased = true;
        return Answer::yes;
    }
    if (c.inputMode == 0 && c.minFocal35 == c.maxFocal35 && c.minFocal != 0.0) {
        *focal35 = c.minFocal35;
        *focal = c.minFocal;
        focalBased = true;
        return Answer::yes;
    }
    return Answer::none;
}
} // namespace

bool operator<(const _digicam& a, const _digicam& b)
{
    if (a.make.empty())
        return false;
    if (b.make.empty())
        return true;
    if (a.make == b.make) {
        if (a.model.empty())
            return false;
        if (b.model.empty())
            return true;
        return a.model.compare(b.model) < 0; // char_traits<char> compares as unsigned char
    }
    return a.make.compare(b.make) < 0;
}

CamDB::CamDB(const std::wstring& programFolder, const std::wstring& userFolder)
    : programDbPath(fileInFolder(programFolder)), userDbPath(fileInFolder(userFolder))
{
}

bool CamDB::matches(const _digicam& camera, const std::string& exifMake,
                    const std::string& exifModel)
{
    return containsStringIC(camera.exifMake, exifMake)
        && compareStringIC(removeMakeFromModel(camera.exifModel, exifMake),
                           removeMakeFromModel(exifModel, exifMake));
}

int CamDB::getDigicam(const std::string& exifMake, const std::string& exifModel) const
{
    if (exifMake.empty() || exifModel.empty())
        return -1;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (matches(cameras[i], exifMake, exifModel))
            return static_cast<int>(i);
    }
    return -1;
}

bool CamDB::get35mmFL(const std::string& exifMake, const std::string& exifModel, double* focal,
                      double* focal35, double exif35)
{
    if (exifMake.empty() || exifModel.empty() || !focal || !focal35)
        return false;

    std::vector<const _digicam*> candidates;
    if (lastMatchValid && matches(lastMatch, exifMake, exifModel))
        candidates.push_back(&lastMatch);
    for (const _digicam& c : cameras) {
        if (matches(c, exifMake, exifModel))
            candidates.push_back(&c);
    }

    for (const _digicam* c : candidates) {
        bool focalBased = false;
        const Answer a = answerOf(*c, focal, focal35, exif35, focalBased);
        if (a == Answer::none)
            continue;
        if (focalBased && c != &lastMatch) {
            lastMatch = *c;
            lastMatchValid = true;
        }
        return a == Answer::yes;
    }
    return false;
}

} // namespace cbl
