/*
 * Supplies the entries of the built-in hotspot menus. Two constant tables hold file stems, German
 * source titles and action numbers; createDefaultIcons and createDefaultAnimations expand them
 * into defaultHotspotData entries, translating the titles on the way. Both then hand their entries
 * to createActions, which makes one QAction per entry as a child of the page and appends it to the
 * caller's list. The page in widget must therefore exist before either method runs. Each action
 * carries its graphic's resource path as data, which is how the last-used menu code recognises a
 * built-in graphic again.
 */
#include "app/toolbox/toolbox_hotspots.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QVariant>
#include <QWidget>

namespace {

// Ends inside the open src attribute of the img tag. The path has to follow directly, and
// kTooltipTail closes the attribute, the tag and the document.
const char kTooltipHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\"/><style type=\"text/css\">p, li{ white-space: pre-wrap; "
    "}</style></head><body style=\"font-family:'sans-serif'; font-size:8pt; font-weight:400; "
    "font-style:normal;\"><p style=\"margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; "
    "-qt-block-indent:0; text-indent:0px;\"><img src=\"";
const char kTooltipTail[] = "\"/></p></body></html>";

// A static icon in its normal and, when it has one, its large size.
struct IconRow {
    // File name without folder and ".png"; the large variant appends "_2x" to the same stem.
    const char *stem;
    // QT_TRANSLATE_NOOP only marks the text for extraction and leaves the German source here. The
    // lookup happens in translated(), whose context "QObject" has to match the one used in these
    // rows.
    const char *title;
    const char *largeTitle; // translated as a whole: the word order differs between languages
    // Number at the end of the action's object name. It is written out and not derived from the
    // row, so moving a row changes the menu order but not the names.
    int normalAction;
    int largeAction; // 0: no large variant
};

// Row order is menu order, with a large variant directly after its normal one. The 23 rows use the
// numbers 1 to 23 for normal and 24 to 45 for large icons, each once; only arrow1 has no large
// variant, which gives 23 + 22 = 45 actions. A new row needs unused numbers, or two actions would
// share an object name.
const IconRow kIcons[] = {
    {"arrow1", QT_TRANSLATE_NOOP("QObject", "Pfeil"), nullptr, 1, 0},
    {"arrow_3d_up", QT_TRANSLATE_NOOP("QObject", "Pfeil, hoch"), QT_TRANSLATE_NOOP("QObject", "Pfeil, hoch, groß"), 2,
     27},
    {"arrow_3d_left", QT_TRANSLATE_NOOP("QObject", "Pfeil, links"), QT_TRANSLATE_NOOP("QObject", "Pfeil, links, groß"),
     3, 25},
    {"arrow_3d_right", QT_TRANSLATE_NOOP("QObject", "Pfeil, rechts"),
     QT_TRANSLATE_NOOP("QObject", "Pfeil, rechts, groß"), 4, 26},
    {"arrow_3d_down", QT_TRANSLATE_NOOP("QObject", "Pfeil, runter"),
     QT_TRANSLATE_NOOP("QObject", "Pfeil, runter, groß"), 5, 24},
    {"circle", QT_TRANSLATE_NOOP("QObject", "Pfeil, kreisförmig"),
     QT_TRANSLATE_NOOP("QObject", "Pfeil, kreisförmig, groß"), 6, 28},
    {"circle_up", QT_TRANSLATE_NOOP("QObject", "Pfeil, hoch, kreisförmig"),
     QT_TRANSLATE_NOOP("QObject", "Pfeil, hoch, kreisförmig, groß"), 7, 32},
    {"circle_left", QT_TRANSLATE_NOOP("QObject", "Pfeil, links, kreisförmig"),
     QT_TRANSLATE_NOOP("QObject", "Pfeil, links, kreisförmig, groß"), 8, 30},
    {"circle_right", QT_TRANSLATE_NOOP("QObject", "Pfeil, rechts, kreisförmig"),
     QT_TRANSLATE_NOOP("QObject", "Pfeil, rechts, kreisförmig, groß"), 9, 31},
    {"circle_down", QT_TRANSLATE_NOOP("QObject", "Pfeil, runter, kreisförmig"),
     QT_TRANSLATE_NOOP("QObject", "Pfeil, runter, kreisförmig, groß"), 10, 29},
    {"info_white", QT_TRANSLATE_NOOP("QObject", "Information, weiß"),
     QT_TRANSLATE_NOOP("QObject", "Information, weiß, groß"), 11, 34},
    {"info_blue", QT_TRANSLATE_NOOP("QObject", "Information, blau"),
     QT_TRANSLATE_NOOP("QObject", "Information, blau, groß"), 12, 33},
    {"marker_white", QT_TRANSLATE_NOOP("QObject", "Marker, weiß"), QT_TRANSLATE_NOOP("QObject", "Marker, weiß, groß"),
     13, 38},
    {"marker_white_shadow", QT_TRANSLATE_NOOP("QObject", "Marker, weiß mit Schatten"),
     QT_TRANSLATE_NOOP("QObject", "Marker, weiß mit Schatten, groß"), 14, 39},
    {"marker_red", QT_TRANSLATE_NOOP("QObject", "Marker, rot"), QT_TRANSLATE_NOOP("QObject", "Marker, rot, groß"), 15,
     37},
    {"marker_green", QT_TRANSLATE_NOOP("QObject", "Marker, grün"), QT_TRANSLATE_NOOP("QObject", "Marker, grün, groß"),
     16, 36},
    {"marker_blue", QT_TRANSLATE_NOOP("QObject", "Marker, blau"), QT_TRANSLATE_NOOP("QObject", "Marker, blau, groß"),
     17, 35},
    {"marker_yellow", QT_TRANSLATE_NOOP("QObject", "Marker, gelb"), QT_TRANSLATE_NOOP("QObject", "Marker, gelb, groß"),
     18, 40},
    {"spot_white", QT_TRANSLATE_NOOP("QObject", "Ziel, weiß"), QT_TRANSLATE_NOOP("QObject", "Ziel, weiß, groß"), 19,
     44},
    {"spot_red", QT_TRANSLATE_NOOP("QObject", "Ziel, rot"), QT_TRANSLATE_NOOP("QObject", "Ziel, rot, groß"), 20, 43},
    {"spot_green", QT_TRANSLATE_NOOP("QObject", "Ziel, grün"), QT_TRANSLATE_NOOP("QObject", "Ziel, grün, groß"), 21,
     42},
    {"spot_blue", QT_TRANSLATE_NOOP("QObject", "Ziel, blau"), QT_TRANSLATE_NOOP("QObject", "Ziel, blau, groß"), 22, 41},
    {"spot_yellow", QT_TRANSLATE_NOOP("QObject", "Ziel, gelb"), QT_TRANSLATE_NOOP("QObject", "Ziel, gelb, groß"), 23,
     45},
};

struct AnimationRow {
    const char *sheet; // path below ":/anims/BMPS/animations/", without ".png"
    const char *title;
};

// Unlike the icons, these rows hold no numbers: the action number is the row's position counted
// from 1. Inserting a row in the middle renames the actions of all rows after it, so append to
// keep the names stable.
const AnimationRow kAnimations[] = {
    {"1x/circles", QT_TRANSLATE_NOOP("QObject", "Kreis")},
    {"2x/circles_2x", QT_TRANSLATE_NOOP("QObject", "Kreis, groß")},
    {"1x/rings", QT_TRANSLATE_NOOP("QObject", "Ring")},
    {"2x/rings_2x", QT_TRANSLATE_NOOP("QObject", "Ring, groß")},
    {"1x/perspectiveArrow", QT_TRANSLATE_NOOP("QObject", "Pfeil, vorwärts")},
    {"2x/perspectiveArrow2x", QT_TRANSLATE_NOOP("QObject", "Pfeil, vorwärts, groß")},
    {"1x/runningArrowLeft", QT_TRANSLATE_NOOP("QObject", "Pfeil, links")},
    {"2x/runningArrowLeft2x", QT_TRANSLATE_NOOP("QObject", "Pfeil, links, groß")},
    {"1x/runningArrowRight", QT_TRANSLATE_NOOP("QObject", "Pfeil, rechts")},
    {"2x/runningArrowRight2x", QT_TRANSLATE_NOOP("QObject", "Pfeil, rechts, groß")},
};

// Translates with the language in force at the time of the call; actions made earlier keep the
// text they were given.
QString translated(const char *source) { return QCoreApplication::translate("QObject", source); }

// The actions belong to parent through Qt's object tree; the list only refers to them. New actions
// are appended, so entries already in the list stay in front.
void createActions(QWidget *parent, const QList<defaultHotspotData> &entries, QList<QAction *> &actions) {
    for (const defaultHotspotData &entry : entries) {
        // An animation's file is a sheet of frames, so icon and tooltip use its still preview. A
        // static icon has no preview and shows itself.
        const QString shown = entry.previewFile.isEmpty() ? entry.file : entry.previewFile;
        auto *action = new QAction(parent);
        action->setObjectName(entry.actionName);
        action->setIcon(QIcon(shown));
        action->setText(entry.title);
        action->setToolTip(ToolboxHotspots::imageTooltip(shown));
        // The data is the graphic itself, never the preview: for "1x/rings" it is the path ending
        // in "rings.png", not "rings-preview.png".
        action->setData(QVariant(entry.file));
        actions.append(action);
    }
}

} // namespace

QString ToolboxHotspots::imageTooltip(const QString &path) {
    return QString::fromLatin1(kTooltipHead) + path + QString::fromLatin1(kTooltipTail);
}

void ToolboxHotspots::createDefaultIcons(QList<QAction *> &actions) {
    QList<defaultHotspotData> entries;
    for (const IconRow &row : kIcons) {
        const QString stem = QString::fromLatin1(row.stem);
        const QString title = translated(row.title);
        // A row without a large variant lies directly in the hotspots folder, not below "1x",
        // hence the separate path.
        if (!row.largeAction) {
            entries.append({QStringLiteral("actionDefaultIcon_%1").arg(row.normalAction),
                            QStringLiteral(":/hotspots/BMPS/hotspots/%1.png").arg(stem), title, QString()});
            continue;
        }
        // For arrow_3d_up this gives actionDefaultIcon_2 with "1x/arrow_3d_up.png", and the next
        // entry gives actionDefaultIcon_27 with "2x/arrow_3d_up_2x.png".
        entries.append({QStringLiteral("actionDefaultIcon_%1").arg(row.normalAction),
                        QStringLiteral(":/hotspots/BMPS/hotspots/1x/%1.png").arg(stem), title, QString()});
        entries.append({QStringLiteral("actionDefaultIcon_%1").arg(row.largeAction),
                        QStringLiteral(":/hotspots/BMPS/hotspots/2x/%1_2x.png").arg(stem), translated(row.largeTitle),
                        QString()});
    }
    createActions(widget, entries, actions);
}

void ToolboxHotspots::createDefaultAnimations(QList<QAction *> &actions) {
    QList<defaultHotspotData> entries;
    int number = 0;
    for (const AnimationRow &row : kAnimations) {
        const QString base = QStringLiteral(":/anims/BMPS/animations/") + QString::fromLatin1(row.sheet);
        // The first row becomes actionDefaultAnimation_1 with "1x/circles.png" and
        // "1x/circles-preview.png". The form's graphicIcon builds the same "-preview.png" name
        // from the stored file, so both places must change together.
        entries.append({QStringLiteral("actionDefaultAnimation_%1").arg(++number), base + QStringLiteral(".png"),
                        translated(row.title), base + QStringLiteral("-preview.png")});
    }
    createActions(widget, entries, actions);
}
