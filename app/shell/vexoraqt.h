#pragma once
// The main window. Its class-wide services (the settings store, the temporary folder) need no
// window, so any code of the program may call them. Until the main window is built in full it
// is a plain window that knows whether its start-up is still pending.
#include <QMainWindow>
#include <string>

class VexoraQT : public QMainWindow {
    Q_OBJECT
public:
    explicit VexoraQT(QWidget* parent = nullptr);

    // Set by the constructor; cleared once start-up has been completed or taken over (a file
    // the desktop asked to open, the command line).
    bool startupPending = true;

    // One value of one section of an INI file; "file" is the full path without the "q" that
    // is appended on disk. A missing key gives the default; a writer returns false when the
    // file could not be saved, the old file then being left as it was.
    static int iniReadInteger(const wchar_t* section, const wchar_t* key, int defaultValue,
                              const wchar_t* file);
    static std::wstring iniReadString(const wchar_t* section, const wchar_t* key,
                                      std::wstring defaultValue, const wchar_t* file);
    static bool iniReadBool(const wchar_t* section, const wchar_t* key, bool defaultValue,
                            const wchar_t* file);
    static double iniReadFloat(const wchar_t* section, const wchar_t* key, double defaultValue,
                               const wchar_t* file);
    static bool iniWriteInteger(const wchar_t* section, const wchar_t* key, int value,
                                const wchar_t* file);
    static bool iniWriteBool(const wchar_t* section, const wchar_t* key, bool value,
                             const wchar_t* file);
    static bool iniWriteString(const wchar_t* section, const wchar_t* key, std::wstring value,
                               const wchar_t* file);
    static bool iniWriteFloat(const wchar_t* section, const wchar_t* key, double value,
                              const wchar_t* file);

    // Works out the temporary folder from cbl::globalConfig (useSystemTemp, tempDir), makes it
    // when missing and publishes it in tempBaseDir, tempSubDir and tempPath. A chosen folder
    // that cannot be made, or whose temporary folder is not private, falls back to the
    // system's and stores 1 through fellBack (never 0). False when nothing usable was found.
    static bool UpdateTempDir(int* fellBack);
};

// The one main window, from its construction until main returns; null before and after.
extern VexoraQT* PanoMain;
