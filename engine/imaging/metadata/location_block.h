/*
 * Fixes the byte layout in which a panorama's position, direction and altitude are stored, so that
 * the struct can be copied to and from project data as raw bytes. Each quantity has a double for
 * calculation, rationals for EXIF, and flags. The assertions stop the build when a member moves.
 */
#pragma once
// The 135-byte location block, stored unchanged in project files (little-endian,
// IEEE doubles, rationals as unsigned numerator then denominator). Several doubles and
// rationals are unaligned: copy them by value, never bind a reference or pointer to them.
#include <cstddef>
#include <cstdint>

namespace cbl {

#pragma pack(push, 1)
// Packing removes the padding that would otherwise follow the odd-sized members;
// directionRational, for example, starts at 86, which is not a multiple of 4.
struct LocationBlock {
    double longitude;
    double latitude;
    double direction;
    double altitude;
    // Degrees, minutes and seconds as three pairs; insertGPSData stores 28.125 seconds as 28125
    // and 1000.
    uint32_t longitudeDMS[6];
    uint32_t latitudeDMS[6];
    char longitudeRef[2];
    char latitudeRef[2];
    uint8_t latLonValid;
    // An edited flag makes insertGPSData touch the tags of its group; the valid flag then decides
    // between writing and removing them.
    uint8_t latLonEdited;
    uint32_t directionRational[2];
    uint8_t directionValid;
    uint8_t directionEdited;
    uint32_t altitudeRational[2];
    // 1 for an altitude below zero, else 0, because the unsigned rational holds only the
    // magnitude.
    uint8_t altitudeRef;
    uint8_t altitudeValid;
    uint8_t altitudeEdited;
    double x;
    double y;
    uint8_t xAndYValid;
    uint8_t reserved124;
    double z;
    uint8_t zValid;
    uint8_t reserved134;
};
#pragma pack(pop)

// The struct is copied bytewise without swapping, so the host order has to be the stored order.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the block is stored in host order");
static_assert(sizeof(double) == 8, "IEEE binary64 expected");
static_assert(sizeof(LocationBlock) == 135, "location block size");
static_assert(offsetof(LocationBlock, longitude) == 0, "layout");
static_assert(offsetof(LocationBlock, latitude) == 8, "layout");
static_assert(offsetof(LocationBlock, direction) == 16, "layout");
static_assert(offsetof(LocationBlock, altitude) == 24, "layout");
static_assert(offsetof(LocationBlock, longitudeDMS) == 32, "layout");
static_assert(offsetof(LocationBlock, latitudeDMS) == 56, "layout");
static_assert(offsetof(LocationBlock, longitudeRef) == 80, "layout");
static_assert(offsetof(LocationBlock, latitudeRef) == 82, "layout");
static_assert(offsetof(LocationBlock, latLonValid) == 84, "layout");
static_assert(offsetof(LocationBlock, latLonEdited) == 85, "layout");
static_assert(offsetof(LocationBlock, directionRational) == 86, "layout");
static_assert(offsetof(LocationBlock, directionValid) == 94, "layout");
static_assert(offsetof(LocationBlock, directionEdited) == 95, "layout");
static_assert(offsetof(LocationBlock, altitudeRational) == 96, "layout");
static_assert(offsetof(LocationBlock, altitudeRef) == 104, "layout");
static_assert(offsetof(LocationBlock, altitudeValid) == 105, "layout");
static_assert(offsetof(LocationBlock, altitudeEdited) == 106, "layout");
static_assert(offsetof(LocationBlock, x) == 107, "layout");
static_assert(offsetof(LocationBlock, y) == 115, "layout");
static_assert(offsetof(LocationBlock, xAndYValid) == 123, "layout");
static_assert(offsetof(LocationBlock, reserved124) == 124, "layout");
static_assert(offsetof(LocationBlock, z) == 125, "layout");
static_assert(offsetof(LocationBlock, zValid) == 133, "layout");
static_assert(offsetof(LocationBlock, reserved134) == 134, "layout");

// Older project files hold only the block up to here.
constexpr std::size_t kLocationBlockOldSize = 107;

} // namespace cbl
