#pragma once
// The program's version, written once; every name and text derived from it is below.
#define VX_VERSION_MAJOR 3
#define VX_VERSION_MINOR 6
#define VX_VERSION_PATCH 7

#define VX_VERSION_TEXT_(x) #x
#define VX_VERSION_TEXT(x) VX_VERSION_TEXT_(x)

namespace cbl::version {

constexpr int major = VX_VERSION_MAJOR;
constexpr int minor = VX_VERSION_MINOR;
constexpr int patch = VX_VERSION_PATCH;

// The Software text of written images: "Vexora 3.6.7 Zel".
constexpr char software[] = "Vexora " VX_VERSION_TEXT(VX_VERSION_MAJOR) "." VX_VERSION_TEXT(
    VX_VERSION_MINOR) "." VX_VERSION_TEXT(VX_VERSION_PATCH) " Zel";
// The program's name in records, panorama metadata and the window title: "Vexora 3 Zel".
constexpr char programName[] = "Vexora " VX_VERSION_TEXT(VX_VERSION_MAJOR) " Zel";
// The product subfolder of the per-user data folder: "Vexora3Zel".
constexpr char dataFolder[] = "Vexora" VX_VERSION_TEXT(VX_VERSION_MAJOR) "Zel";
// What a translation file must carry as its "languageVersion": "version3.6".
constexpr char translationVersion[] =
    "version" VX_VERSION_TEXT(VX_VERSION_MAJOR) "." VX_VERSION_TEXT(VX_VERSION_MINOR);

} // namespace cbl::version
