#pragma once
// The display's ICC profile: the file named by the setting, else the X11 root window's
// _ICC_PROFILE property, else none (sRGB).
#include <QByteArray>
#include <QString>

namespace cbl::display {

// Longest profile taken from outside; anything at or above this is refused unread.
constexpr int kMaxProfileBytes = 1000000;

// Reads at most kMaxProfileBytes; empty when there is nothing or on any failure.
QByteArray readProfileFile(const QString& fileName);
// Empty unless the GUI runs on X11 and screen 0's root window carries the property.
QByteArray readX11RootProfile();
// The setting's file when it names one, else the X11 property.
QByteArray readDisplayProfileBytes(const QString& settingFileName);

// Start-up: sets the monitor profile and its description from the bytes; bytes outside
// 1..999,999 or that lcms2 cannot open give none and "keines (sRGB)". True when opened.
bool openDisplayProfileFromBytes(const QByteArray& bytes);
// Start-up with the setting's file name (empty: ask X11).
bool openDisplayProfile(const QString& settingFileName);
// At exit, after the pool has stopped.
void closeDisplayProfile();

} // namespace cbl::display
