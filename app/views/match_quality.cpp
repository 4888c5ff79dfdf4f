/*
 * Grades an RMS error as a colour and as an index from 0 to 4 into the word table.
 */
#include "app/views/match_quality.h"

#include <QtGlobal>

#include <cmath>

namespace cbl {

// The macro only marks the words for extraction; whoever shows one must translate it in the same
// context.
const char* const kMatchQualityWords[5] = {
    QT_TRANSLATE_NOOP("ThumbnailRenderer", "Sehr gut"), QT_TRANSLATE_NOOP("ThumbnailRenderer", "Gut"),
    QT_TRANSLATE_NOOP("ThumbnailRenderer", "Relativ gut"), QT_TRANSLATE_NOOP("ThumbnailRenderer", "Nicht gut"),
    QT_TRANSLATE_NOOP("ThumbnailRenderer", "Schlecht")};

uint32_t rmsColour(double rms)
{
    if (rms < 0.4)
        return 0x00ff00;
    if (!(rms <= 2.0))
        return 0xff0000;
    // The tolerance keeps a decimal error such as 1.2 (f = 127.5) from rounding down.
    const double f = (rms - 0.4) / 1.6 * 255.0;
    // An error of 1.2 gives 128 for both channels.
    const uint32_t red = static_cast<uint32_t>(f + 0.5 + 1e-9);
    const uint32_t green = static_cast<uint32_t>(255.0 - f + 0.5 + 1e-9);
    return (red << 16) | (green << 8);
}

int matchQuality(double rms)
{
    // Each limit belongs to the worse grade, and NaN fails all four tests and ends as 4.
    if (rms < 0.4)
        return 0;
    if (rms < 0.8)
        return 1;
    if (rms < 1.5)
        return 2;
    if (rms < 2.0)
        return 3;
    return 4;
}

} // namespace cbl
