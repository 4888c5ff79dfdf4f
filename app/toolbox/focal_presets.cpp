/*
 * Moves a project's focal settings to an INI file and back. savePreset and loadPreset share one
 * section and one set of keys, so a key or encoding changed in one must change in the other;
 * encodeLens and decodeLens form such a pair. The range checks sit in loadPreset, which clamps a
 * number or replaces it by a default before storing it in the project.
 */
#include "app/toolbox/focal_presets.h"

#include "app/shell/startup.h"
#include "common/ini_settings.h"
#include "engine/document/panorama_project.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <algorithm>
#include <cmath>

namespace vxpresets {

namespace {

const wchar_t* const kSection = L"Settings";

// The file's lens codes of single-row documents: 2 is the stored barrel distortion (code 128),
// the codes from 2 on move one up.
int encodeLens(int code)
{
    // The file's value 2 is taken by code 128, so code 2 has to move to 3, 3 to 4 and so on, while
    // 0 and 1 stay. The multi-row code does not pass through here and is stored as it is.
    if (code == 128)
        return 2;
    if ((code >= 2 && code <= 127) || code > 128)
        return code + 1;
    return code;
}

// Inverse of encodeLens: 2 gives 128, 3 gives 2, 4 gives 3.
int decodeLens(int value)
{
    if (value == 2)
        return 128;
    if (value > 2)
        return value - 1;
    return value;
}

QString askNameByDialog(QWidget* parent)
{
    bool ok = false;
    const QString name = QInputDialog::getText(
        parent, QCoreApplication::translate("QObject", "Einstellung speichern"),
        QCoreApplication::translate("QObject", "Bezeichnung:"), QLineEdit::Normal, QString(), &ok);
    // Confirming an empty field gives the same result as cancelling.
    return ok ? name : QString();
}

} // namespace

QString (*askName)(QWidget* parent) = askNameByDialog;

std::wstring presetFile(const QString& name)
{
    // No separator is added after AppDataDir, so it has to end with one.
    return AppDataDir + L"focalSettings/" + name.toStdWString() + L".ini";
}

bool savePreset(const cbl::PanoramaProject& project, const std::wstring& file)
{
    const cbl::PanoramaOptions& o = project.options;
    const cbl::_panoconfig& c = o.panoConfig;
    const wchar_t* f = file.c_str();
    // Opened before the first write, so that the keys below are collected until commit.
    IniWriteBatch batch(f);
    bool ok = iniWriteBool(kSection, L"UseExif", o.useExif, f);
    // The &= evaluates its right side even after a failure, so one failed key does not stop the
    // later ones.
    ok &= iniWriteInteger(kSection, L"Search", c.focalMode, f);
    ok &= iniWriteFloat(kSection, L"FocalLength", c.manualFocalLength, f);
    ok &= iniWriteInteger(kSection, L"Range", c.focalTolerance, f);
    ok &= iniWriteInteger(kSection, L"Type", c.sensorFormat, f);
    ok &= iniWriteFloat(kSection, L"FilmWidth", c.sensorWidth, f);
    ok &= iniWriteFloat(kSection, L"FilmHeight", c.sensorHeight, f);
    ok &= iniWriteBool(kSection, L"UseConverter", o.cropFactorSet, f);
    ok &= iniWriteFloat(kSection, L"ConverterFactor", double(uint16_t(o.cropFactor)), f);
    ok &= iniWriteBool(kSection, L"Spherical", c.horizonFlag, f);
    ok &= iniWriteFloat(kSection, L"BarrelDistortion", double(c.distortionValue), f);
    ok &= iniWriteInteger(kSection, L"SRBarrelMode", encodeLens(c.lensKind), f);
    ok &= iniWriteInteger(kSection, L"MRBarrelMode", o.lensKind, f);
    ok &= iniWriteInteger(kSection, L"SRFalloffMode", c.vignettingMode, f);
    ok &= iniWriteInteger(kSection, L"MRFalloffMode", o.exposureMode, f);
    // commit stands first because && would skip it if ok were already false.
    return batch.commit() && ok;
}

bool loadPreset(cbl::PanoramaProject& project, const std::wstring& file, void (*applyExif)(bool on))
{
    cbl::PanoramaOptions& o = project.options;
    cbl::_panoconfig& c = o.panoConfig;
    const wchar_t* f = file.c_str();
    // A number from the file that is not one (nan) counts as the lowest allowed.
    auto clamped = [](double v, double lo, double hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); };
    auto whole = [](double v) { return std::isfinite(v) ? std::trunc(v) : 0.0; };

    const bool useExif = iniReadBool(kSection, L"UseExif", false, f);
    // True when the document has a 35 mm value, whether or not applyExif is given.
    const bool exifApplied = project.metadata.focalLength35 != 0.0;
    // Called ahead of the assignments below, so the preset's values have the last word on a field
    // that both set.
    if (exifApplied && applyExif)
        applyExif(useExif);
    const int search = iniReadInteger(kSection, L"Search", 0, f);
    c.focalMode = o.focalSearchChosen = search >= 0 && search <= 2 ? search : 0;
    if (!(exifApplied && useExif))
        c.manualFocalLength = clamped(iniReadFloat(kSection, L"FocalLength", 40, f), 1, 400);
    c.focalTolerance = std::clamp(iniReadInteger(kSection, L"Range", 30, f), 0, 100);
    const int type = iniReadInteger(kSection, L"Type", 0, f);
    c.sensorFormat = type >= 0 && type <= 5 ? type : 0;
    c.sensorWidth = clamped(iniReadFloat(kSection, L"FilmWidth", 36, f), 1, 100);
    c.sensorHeight = clamped(iniReadFloat(kSection, L"FilmHeight", 24, f), 1, 100);
    o.cropFactorSet = iniReadBool(kSection, L"UseConverter", false, f);
    const double factor = whole(iniReadFloat(kSection, L"ConverterFactor", 1000, f));
    // The fraction is cut before the range test: 1500.7 gives 1500, but 4.9 becomes 4 and falls
    // back to 1000.
    o.cropFactor = factor >= 5 && factor <= 10000 ? int(factor) : 1000;
    c.horizonFlag = iniReadBool(kSection, L"Spherical", false, f);
    // Cut toward zero, then limited: -3.7 gives -3, 250 gives 100, and an infinite value counts as
    // 0.
    c.distortionValue = int(clamped(whole(iniReadFloat(kSection, L"BarrelDistortion", 0, f)), -100, 100));
    c.lensKind = decodeLens(iniReadInteger(kSection, L"SRBarrelMode", 1, f));
    o.lensKind = iniReadInteger(kSection, L"MRBarrelMode", 1, f);
    // Strength and curve have no key in the file, so loading resets them instead of keeping those
    // of the previous settings.
    c.vignettingStrength = 0.0;
    c.vignettingCurve = 0.0;
    const int falloff = iniReadInteger(kSection, L"SRFalloffMode", 1, f);
    c.vignettingMode = falloff == 2 ? 1 : falloff;
    o.exposureMode = iniReadInteger(kSection, L"MRFalloffMode", 1, f);
    return exifApplied && useExif;
}

} // namespace vxpresets
