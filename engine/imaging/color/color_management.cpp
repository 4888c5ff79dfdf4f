/*
 * Keeps one document's colour profiles and the three BGRA8 transforms built from them, and reads
 * profile descriptions. The constructor sets up the monitor and sRGB profiles, but the transforms
 * stay null until setMemoryInputProfile supplies a working profile. Setting that profile ends in
 * initTransform, which replaces all three.
 */
#include "engine/imaging/color/color_management.h"

#include "engine/imaging/color/cms_fast_bgra.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstring>
#include <vector>

namespace cbl {

bool ColorManagement::cmsEnabled = true;
bool ColorManagement::displayTransformEnabled = true;
cmsHPROFILE ColorManagement::hMonitorProfile = nullptr;
std::wstring ColorManagement::monitorProfileDescription;

namespace {

cmsHTRANSFORM createBgra8(cmsHPROFILE from, cmsHPROFILE to)
{
    if (!from || !to)
        return nullptr;
    // The factory in cms_fast_bgra.cpp optimises for this same intent, so the two must change
    // together.
    return cmsCreateTransform(from, TYPE_BGRA_8, to, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
}

void deleteTransform(cmsHTRANSFORM& t)
{
    if (t)
        cmsDeleteTransform(t);
    t = nullptr;
}

} // namespace

ColorManagement::ColorManagement()
{
    // Comes first because lcms2 picks the evaluation path when a transform is created.
    installFastBgraPaths();
    monitorProfile = hMonitorProfile ? hMonitorProfile : cmsCreate_sRGBProfile();
    srgbProfile = cmsCreate_sRGBProfile();
    initTransform();
}

ColorManagement::~ColorManagement()
{
    deleteTransform(displayTransform);
    deleteTransform(srgbToWorking);
    deleteTransform(workingToSrgb);
    if (workingProfile)
        cmsCloseProfile(workingProfile);
    // A profile equal to hMonitorProfile is borrowed and stays open. The test relies on that
    // static not changing while the manager lives.
    if (monitorProfile && monitorProfile != hMonitorProfile)
        cmsCloseProfile(monitorProfile);
    if (srgbProfile)
        cmsCloseProfile(srgbProfile);
    delete[] profileBytes;
}

void ColorManagement::initTransform()
{
    deleteTransform(displayTransform);
    deleteTransform(srgbToWorking);
    deleteTransform(workingToSrgb);
    displayTransform = createBgra8(workingProfile, monitorProfile);
    srgbToWorking = createBgra8(srgbProfile, workingProfile);
    workingToSrgb = createBgra8(workingProfile, srgbProfile);
}

// bytes must not point to profileBytes, which is freed before the new data is read. The old
// profile can be closed ahead of its transforms, since lcms2 transforms do not need their profiles
// after creation.
void ColorManagement::setMemoryInputProfile(const unsigned char* bytes, int length)
{
    if (workingProfile)
        cmsCloseProfile(workingProfile);
    workingProfile = nullptr;
    delete[] profileBytes;
    profileBytes = nullptr;
    profileLength = 0;

    if (bytes && length > 0) {
        workingProfile = cmsOpenProfileFromMem(bytes, static_cast<cmsUInt32Number>(length));
        profileBytes = new unsigned char[length];
        std::memcpy(profileBytes, bytes, static_cast<size_t>(length));
        profileLength = length;
    }
    if (!workingProfile)
        workingProfile = cmsCreate_sRGBProfile();
    initTransform();
}

std::wstring ColorManagement::noProfileText()
{
    return QCoreApplication::translate("ColorManagement", "keines (sRGB)").toStdWString();
}

// "de_DE" gives de and DE. A name without exactly two parts, such as "C", gives en and US, and a
// code that is not two characters long keeps its default. The third bytes stay zero as
// terminators.
ProfileLocale ColorManagement::profileLocale(const QString& localeName)
{
    ProfileLocale loc = {{'e', 'n', 0}, {'U', 'S', 0}};
    const QStringList parts = localeName.split(QLatin1Char('_'));
    if (parts.size() != 2)
        return loc;
    const QByteArray language = parts[0].toLatin1(), country = parts[1].toLatin1();
    if (language.size() == 2)
        std::memcpy(loc.language, language.constData(), 2);
    if (country.size() == 2)
        std::memcpy(loc.country, country.constData(), 2);
    return loc;
}

// The info type is ignored; the result is the description whatever is asked for.
std::wstring ColorManagement::getProfileInfo(void* profile, cmsInfoType)
{
    return getProfileInfo(profile, QLocale::system().name());
}

std::wstring ColorManagement::getProfileInfo(void* profile, const QString& localeName)
{
    if (!profile)
        return noProfileText();
    const ProfileLocale loc = profileLocale(localeName);
    const cmsUInt32Number size =
        cmsGetProfileInfo(profile, cmsInfoDescription, loc.language, loc.country, nullptr, 0);
    if (size == 0)
        return std::wstring();
    // Room for the text plus a terminator, zeroed.
    std::vector<wchar_t> text((size + 4 + sizeof(wchar_t) - 1) / sizeof(wchar_t), L'\0');
    // size counts bytes. With 20 bytes and a 4-byte wchar_t the vector has 6 elements, lcms2 may
    // fill 5, and the last zero ends the string.
    cmsGetProfileInfo(profile, cmsInfoDescription, loc.language, loc.country, text.data(), size);
    return std::wstring(text.data());
}

} // namespace cbl
