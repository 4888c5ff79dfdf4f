#pragma once
// What the format host needs of the application shell and its dialogs, behind small
// interfaces: the engine keeps no widget code, and the shell puts in its own at start-up.
// The stand-ins serve where no shell runs (tools, tests).
#include <QString>
#include <QStringList>
#include <string>

namespace cbl {

// The "Raw" settings of the global configuration.
struct RawSettings {
    int sixteenBit = 1;
    int cameraWB = 1;
    int autoWB = 1;
    float brightness = 1.0f; // 0 or less is taken as 1 when read from the settings
    int colorProfile = 1;
    int rawOption = 1;       // always 1
};

// The shell's side: the shared progress display and the settings. Callable from any thread.
class FormatHostServices {
public:
    virtual ~FormatHostServices() = default;
    virtual void setProgress(int done, int total) = 0;
    virtual RawSettings rawSettings() const = 0;
};

// The services in use; never null. Set once at start-up, before any load.
FormatHostServices& formatHostServices();
// Null goes back to the stand-in (no display, default RAW settings).
void setFormatHostServices(FormatHostServices* services);

// formatHostServices().setProgress as a plain function for plug-in records; never throws.
void displayProgress(int done, int total);

// A file dialog's type list, set and read as label|pattern pairs; it keeps the labels.
class FileTypeList {
public:
    virtual ~FileTypeList() = default;
    virtual void SetFilter(const QString& text) = 0;
    virtual QString GetFilter() const = 0;
    virtual QStringList labels() const = 0;
};

// Stand-in for the open and save dialogs' type lists: keeps the text it was given.
class StandInFileTypeList : public FileTypeList {
public:
    void SetFilter(const QString& text) override;
    QString GetFilter() const override { return text_; }
    QStringList labels() const override;

private:
    QString text_;
};

} // namespace cbl
