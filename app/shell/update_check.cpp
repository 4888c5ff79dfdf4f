#include "app/shell/update_check.h"

int UpdateCheckDialog::requests = 0;

void UpdateCheckDialog::checkForUpdates(QWidget*, bool, int, int, bool)
{
    ++requests;
}
