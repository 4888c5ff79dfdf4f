/*
 * Turns a picture typed as rows of characters into the array of 64 by 64 packed pixels that other
 * code reads as mouse_icon. Each character selects a colour through colourOf(), and expand() walks
 * the art row by row, reorders the colour bytes and sets the top byte of every drawn pixel. The
 * array is built from constant expressions, so it needs no start-up code and is ready before other
 * static objects run their constructors. To change the picture, edit the rows of kArt, and add a
 * case to colourOf() for each new character.
 */
#include "app/views/mouse_icon.h"

namespace cbl {

namespace {

// One character a pixel; '.' is not drawn.
constexpr const char* kArt[mouseIconSize] = {
    "................................................ccc.............",
    "...............................................cccc.............",
    "...............................................ccc..............",
    ".............................................ccccc..............",
    "...........................................cccccc...............",
    ".........................................ccccccc................",
    "......................................cccccccc..................",
    "...................................ccccccccc....................",
    ".................................ccccccc........................",
    "................................ccccc...........................",
    "...............................cccc.............................",
    "...............................ccc..............................",
    "..............................ccc...............................",
    "..............................ccc...............................",
    "..............................c.c...............................",
    ".........................oooooooooooooo.........................",
    ".......................oorrrrrroorrrrrroo.......................",
    ".....................oorrrrrrrroorrrrrrrroo.....................",
    "....................orrrrrrrrrroorrrrrrrrrro....................",
    "..................oorrrrrrrrrrroorrrrrrrrrrroo..................",
    "..................orrrrrrrrrrrroorrrrrrrrrrrro..................",
    ".................orrrrrkkrrrrrroorrkkkkkkkkrrro.................",
    "................orrrrrrkkrrrrrroorrkkkkkkkkrrrro................",
    "...............odrrrrkkrrkkrrrroorrkkrrrrrrkkrrdo...............",
    "...............odrrrrkkrrkkrrrroorrkkrrrrrrkkrrdo...............",
    "..............oddrrkkrrrrrrkkrroorrkkrrrrrrkkrrddo..............",
    "..............oddrrkkrrrrrrkkrroorrkkrrrrrrkkrrddo..............",
    "..............oddrrkkrrrrrrkkrroorrkkkkkkkkrrrrddo..............",
    ".............odddrrkkrrrrrrkkrroorrkkkkkkkkrrrrdddo.............",
    ".............odddrrkkkkkkkkkkrroorrkkrrrrrrkkrrdddo.............",
    ".............odddrrkkkkkkkkkkrroorrkkrrrrrrkkrrdddo.............",
    ".............odddrrkkrrrrrrkkrroorrkkrrrrrrkkrrdddo.............",
    "............oddddrrkkrrrrrrkkrroorrkkrrrrrrkkrrddddo............",
    "............oddddrrkkrrrrrrkkrroorrkkkkkkkkrrrrddddo............",
    "............oddddrrkkrrrrrrkkrroorrkkkkkkkkrrrrddddo............",
    "............oddddrrrrrrrrrrrrrroorrrrrrrrrrrrrrddddo............",
    "............oooooooooooooooooooooooooooooooooooooooo............",
    "............oggggghhhhhhhhhhhhhhggggggggggggggssssso............",
    "............oggggghhhhhhhhhhhhhhggggggggggggggssssso............",
    "............oggggghhhhhhhhhhhhhhggggggggggggggssssso............",
    "............ogggghhhhhhhhhhhhhhhhgggggggggggggssssso............",
    "............ogggghhhhhhhhhhhhhhhhgggggggggggggssssso............",
    "............ogggghhhhhhhhhhhhhhhhgggggggggggggssssso............",
    "............ogggghhhhhhhhhhhhhhhhgggggggggggggssssso............",
    "............ogggghhhhhhhhhhhhhhhhgggggggggggggssssso............",
    "............ogggghhhhhhhhhhhhhhhhgggggggggggggssssso............",
    ".............ogggghhhhhhhhhhhhhhggggggggggggggsssso.............",
    ".............ogggghhhhhhhhhhhhhhggggggggggggggsssso.............",
    ".............ogggghhhhhhhhhhhhhhggggggggggggggsssso.............",
    ".............ogggghhhhhhhhhhhhhhggggggggggggggsssso.............",
    "..............ogggghhhhhhhhhhhhgggggggggggggggssso..............",
    "..............ogggghhhhhhhhhhhhgggggggggggggggssso..............",
    "..............oggggghhhhhhhhhhggggggggggggggggssso..............",
    "...............oggggghhhhhhhhgggggggggggggggggsso...............",
    "...............ogggggghhhhhhggggggggggggggggggsso...............",
    "................oggggggghhggggggggggggggggggggso................",
    ".................oggggggggggggggggggggggggggggo.................",
    "..................oggggggggggggggggggggggggggo..................",
    "..................ooggggggggggggggggggggggggoo..................",
    "....................oggggggggggggggggggggggo....................",
    ".....................oossssssssssssssssssoo.....................",
    ".......................oossssssssssssssoo.......................",
    ".........................oooooooooooooo.........................",
    "................................................................",
};

// 0xRRGGBB of each character of the art.
constexpr uint32_t colourOf(char c)
{
    switch (c) {
    case 'o': return 0x505458; // outline
    case 'g': return 0xc8c8c8; // body
    case 'h': return 0xe4e4e4; // body highlight
    case 's': return 0xa8a8a8; // body shade
    case 'r': return 0xf5a23c; // button
    case 'd': return 0xd9801e; // button shade
    case 'k': return 0x202020; // button letter
    case 'c': return 0x707070; // cable
    // A character without a case gets 0, and since expand() skips only '.', it comes out as opaque
    // black, 0xff000000, not as a gap. artIsSquare() checks row lengths and not letters, so a new
    // letter compiles without its case.
    default: return 0;
    }
}

// Measures each row by counting up to its terminating zero, all at compile time. The number of
// rows is covered too: a surplus row does not fit the array, and a missing one leaves a null
// pointer, whose reading stops the evaluation and so the build.
constexpr bool artIsSquare()
{
    for (const char* row : kArt) {
        int n = 0;
        while (row[n])
            ++n;
        // Too short a row would make expand() read past its end, and too long a row would lose its
        // last columns without notice.
        if (n != mouseIconSize)
            return false;
    }
    return true;
}
static_assert(artIsSquare(), "every row of the art holds one character a pixel");

constexpr std::array<uint32_t, mouseIconSize * mouseIconSize> expand()
{
    // The braces zero every pixel, so the ones skipped below stay 0, top byte included.
    std::array<uint32_t, mouseIconSize * mouseIconSize> pixels{};
    for (int y = 0; y < mouseIconSize; ++y) {
        for (int x = 0; x < mouseIconSize; ++x) {
            const char c = kArt[y][x];
            if (c == '.')
                continue;
            const uint32_t rgb = colourOf(c);
            // Swaps red and blue, leaves green in place and sets the top byte: the button colour
            // 0xf5a23c becomes 0xff3ca2f5. The index runs along a row first: the first 'o' of row
            // 15 stands in column 25 and lands at 15 * 64 + 25 = 985.
            pixels[y * mouseIconSize + x] =
                0xff000000u | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
        }
    }
    return pixels;
}

} // namespace

// The extern declaration in the header gives this const array external linkage; without it a const
// at namespace scope would be private to this file and users of the header would fail to link.
const std::array<uint32_t, mouseIconSize * mouseIconSize> mouse_icon = expand();

} // namespace cbl
