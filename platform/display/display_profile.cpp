/*
 * Finds the display's ICC profile and keeps it open in ColorManagement's static members. The bytes
 * come from the file named by the setting or from the X11 root window, and lcms2 opens them from
 * memory. A failure at any step ends as an empty byte array, which leaves no monitor profile set.
 * The handle opened at start-up stays in use until closeDisplayProfile releases it.
 */
#include "platform/display/display_profile.h"

#include "engine/imaging/color/color_management.h"

#include <QFile>
#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <lcms2.h>

namespace cbl::display {

QByteArray readProfileFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // A longer file is cut to exactly kMaxProfileBytes, a size openDisplayProfileFromBytes
    // refuses, so a truncated profile is never opened.
    return file.read(kMaxProfileBytes);
}

QByteArray readX11RootProfile()
{
    // The xcb connection exists only in a GUI application on the xcb platform; the cast also
    // covers a missing application object.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || QGuiApplication::platformName() != "xcb")
        return QByteArray();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* connection = native ? static_cast<xcb_connection_t*>(native->nativeResourceForIntegration("connection")) : nullptr;
    if (!connection)
        return QByteArray();
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screens.rem < 1)
        return QByteArray();
    const xcb_window_t root = screens.data->root;

    static const char name[] = "_ICC_PROFILE";
    // The 1 asks for an existing atom only: if no one has defined the name, the reply holds
    // XCB_ATOM_NONE. The length is 12, without the closing zero.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return QByteArray();
    const xcb_atom_t property = atom->atom;
    std::free(atom);
    if (property == XCB_ATOM_NONE)
        return QByteArray();

    // Length is counted in 32-bit units: ask for no more than the bound.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, XCB_ATOM_ANY, 0, kMaxProfileBytes / 4), nullptr);
    if (!reply)
        return QByteArray();
    QByteArray bytes;
    const int length = xcb_get_property_value_length(reply);
    // A profile is a run of bytes, so properties with 16 or 32-bit items are ignored.
    if (reply->format == 8 && length > 0 && length <= kMaxProfileBytes)
        bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), length);
    if (reply->bytes_after > 0)
        bytes.clear(); // longer than the bound
    // The reply may go now because QByteArray made its own copy of the value.
    std::free(reply);
    return bytes;
}

QByteArray readDisplayProfileBytes(const QString& settingFileName)
{
    if (!settingFileName.isEmpty())
        return readProfileFile(settingFileName);
    return readX11RootProfile();
}

bool openDisplayProfileFromBytes(const QByteArray& bytes)
{
    // The old handle is overwritten, not closed, so a profile already open must go through
    // closeDisplayProfile first.
    ColorManagement::hMonitorProfile = nullptr;
    ColorManagement::monitorProfileDescription = ColorManagement::noProfileText();
    if (bytes.size() < 1 || bytes.size() >= kMaxProfileBytes)
        return false;
    // lcms2 copies the block when it opens it for reading, so bytes need not outlive this call.
    cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.constData(), static_cast<cmsUInt32Number>(bytes.size()));
    if (!profile)
        return false;
    ColorManagement::hMonitorProfile = profile;
    ColorManagement::monitorProfileDescription = ColorManagement::getProfileInfo(profile, cmsInfoDescription);
    return true;
}

bool openDisplayProfile(const QString& settingFileName)
{
    return openDisplayProfileFromBytes(readDisplayProfileBytes(settingFileName));
}

void closeDisplayProfile()
{
    if (ColorManagement::hMonitorProfile)
        cmsCloseProfile(ColorManagement::hMonitorProfile);
    // Cleared so that a second call does nothing.
    ColorManagement::hMonitorProfile = nullptr;
}

} // namespace cbl::display
