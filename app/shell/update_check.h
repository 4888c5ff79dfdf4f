#pragma once
// The check for a newer version. For now it only counts the requests; the check itself comes
// with the update dialog.
class QWidget;

class UpdateCheckDialog {
public:
    static void checkForUpdates(QWidget* parent, bool manual, int first, int second, bool quiet);
    static int requests; // checks asked for since start
};
