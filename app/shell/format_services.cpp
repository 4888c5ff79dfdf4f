/*
 * Forwards load progress to the shared display and builds the RAW settings anew from the
 * configuration on each request, so a changed setting takes effect with the next one.
 */
#include "app/shell/format_services.h"

#include "app/shell/progress.h"
#include "engine/document/global_config.h"

namespace cbl::startup {

void ShellFormatServices::setProgress(int done, int total)
{
    Progress::setProgress(done, total); // posts to the GUI thread from workers
}

RawSettings ShellFormatServices::rawSettings() const
{
    const StitchSettings& s = globalConfig.stitch;
    RawSettings raw;
    raw.sixteenBit = s.raw16Bit;
    raw.cameraWB = s.rawCameraWB;
    raw.autoWB = s.rawAutoWB;
    // Zero or a negative value becomes 1.0, while 0.5 stays 0.5.
    raw.brightness = s.rawBrightness > 0.0f ? s.rawBrightness : 1.0f;
    raw.colorProfile = s.rawColorProfile;
    raw.rawOption = 1;
    return raw;
}

ShellFormatServices& shellFormatServices()
{
    static ShellFormatServices services;
    return services;
}

} // namespace cbl::startup
