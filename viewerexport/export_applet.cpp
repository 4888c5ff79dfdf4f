#include "viewerexport/export_applet.h"

#include "viewerexport/export_driver.h"

namespace cbl {

_VXAQTVRRecord* parcd = nullptr;
ViewerProperties viewerProps;

namespace {

// io is an in/out slot of 64 bits; a null io is never written.
void store(unsigned long* io, unsigned long value)
{
    if (io)
        *io = value;
}

void dispatch(unsigned command, unsigned long* io)
{
    switch (command) {
    case exportShowDialog:
        store(io, 0);
        showDialog(parcd);
        break;
    case exportSave: {
        int result = 2; // also when the save ends in an exception
        try {
            result = executeSave(parcd);
        } catch (...) {
        }
        store(io, static_cast<unsigned long>(static_cast<long>(result)));
        break;
    }
    case exportGetConfig:
        if (io) {
            *io = 0; // stays 0 when the blob cannot be made
            *io = reinterpret_cast<unsigned long>(Settings::getConfigAsBinary());
        }
        break;
    case exportFreeConfig:
        Settings::freeBinaryConfig();
        break;
    case exportGetFov:
        if (io) {
            *io = 0;
            *io = reinterpret_cast<unsigned long>(Settings::getFovAsBinary());
        }
        break;
    case exportFreeFov:
        Settings::freeBinaryFov();
        break;
    case exportSetConfig:
        if (io)
            Settings::setConfigFromBinary(reinterpret_cast<unsigned char*>(*io));
        break;
    case exportSetFov:
        if (io)
            Settings::setFovFromBinary(reinterpret_cast<unsigned char*>(*io));
        break;
    default:
        store(io, 0);
        break;
    }
}

} // namespace

} // namespace cbl

extern "C" __attribute__((visibility("default"))) long
export_applet(unsigned command, cbl::_VXAQTVRRecord* record, unsigned long* io)
{
    cbl::parcd = record;
    // The caller is C-like code of another library: nothing may be thrown across.
    try {
        cbl::dispatch(command, io);
    } catch (...) {
    }
    return 0;
}
