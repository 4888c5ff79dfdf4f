/*
 * Keeps the four most recently added graphic files of the user in the global configuration and
 * gives a menu action the name, tooltip and icon of such a file. A path starting with ":" is a Qt
 * resource; it is never stored, and is labelled from the matching built-in action.
 */
#include "app/toolbox/toolbox_hotspots.h"

#include "common/hotspot_record.h"
#include "common/path_utils.h"
#include "engine/document/global_config.h"

#include <QAction>
#include <QIcon>
#include <QUrl>

#include <algorithm>

void ToolboxHotspots::addLastUsed(cbl::hotSpotv3* hotspot)
{
    // Built-in graphics (":/...") are always offered; only files of the user are remembered.
    if (!hotspot || !hotspot->image || hotspot->file.empty() || hotspot->file[0] == L':')
        return;
    std::wstring* names = cbl::globalConfig.hotspotsLastUsed;
    // A file already among the four keeps its place; it does not move to the front.
    if (std::find(names, names + 4, hotspot->file) != names + 4)
        return;
    // Shifts from the back so that no name is overwritten before it is copied: a, b, c, d plus a
    // new e becomes e, a, b, c, and d drops out.
    std::move_backward(names, names + 3, names + 4);
    names[0] = hotspot->file;
}

void ToolboxHotspots::setLastUsedNameAndIcon(QAction* action, const std::wstring& file)
{
    const QString f = QString::fromStdWString(file);
    if (f.size() >= 2 && f.startsWith(QLatin1Char(':'))) {
        for (const QList<QAction*>* actions : {&defaultIcons, &defaultAnimations})
            for (QAction* builtIn : *actions)
                if (builtIn->data().toString() == f) {
                    // Takes over the built-in action's translated title. A resource path that
                    // matches none falls through and is labelled by its file name.
                    action->setText(builtIn->text());
                    action->setToolTip(imageTooltip(f));
                    action->setIcon(QIcon(f));
                    return;
                }
    }
    action->setText(QString::fromStdWString(ExtractFileName(file)));
    // The path as a file URL, escaped: quotes or angle brackets in it stay inside the attribute.
    const QString source = f.isEmpty() ? QString() : QUrl::fromLocalFile(f).toString().toHtmlEscaped();
    action->setToolTip(QStringLiteral("<html><head/><body><p><img src=\"") + source +
                       QStringLiteral("\"/></p></body></html>"));
    action->setIcon(QIcon(f));
}
