// The main window's menus and actions against the menu table: places, texts, tips, shortcuts,
// icons, check states, roles and the slots they reach.
#include "app/shell/mainwindow/my_mdi_area.h"
#include "tests/app/shell/mainwindow/main_window_fixture.h"
#include "tests/app/shell/mainwindow/menu_table.h"

#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaMethod>
#include <QToolButton>

#include <atomic>
#include <mutex>

namespace {

using namespace menutable;

QString utf8(const char* text) { return QString::fromUtf8(text); }

// The search covers all descendants. A missing name is recorded with EXPECT, since ASSERT macros
// cannot be used in a function that returns a value; the function then returns null, and the table
// loops follow with their own ASSERT_NE before they use the pointer.
template <typename T> T* child(VexoraQT& w, const char* name)
{
    T* object = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(object, nullptr) << name;
    return object;
}

using Menus = MainWindowFormTest;

TEST_F(Menus, EveryEntryStandsInItsPlaceWithItsTextsAndState)
{
    VexoraQT& w = build();
    // Rows with the same parent must stand in the table in the menu's order: the third row naming
    // a menu is compared with its action at index 2. Separators and submenus take a position too,
    // so the counter moves before the kind is looked at. At the end the counters are the expected
    // menu sizes.
    QMap<QString, int> next; // the next position in each menu
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(std::string(e.parent) + " / " + e.name);
        QAction* action = nullptr;
        // A row with an empty parent has no position; its action is only looked up by name and
        // then gets the same property checks.
        if (*e.parent) {
            QMenu* menu = child<QMenu>(w, e.parent);
            ASSERT_NE(menu, nullptr);
            const int position = next[e.parent]++;
            // This has to stop the test, because at() must not be called with an index past the
            // end.
            ASSERT_LT(position, menu->actions().size());
            action = menu->actions().at(position);
            if (e.kind == Separator) {
                EXPECT_TRUE(action->isSeparator()) << "position " << position;
                continue;
            }
            // A submenu appears in its parent as its menuAction(), so identity is compared instead
            // of a name. Its title, tips and icon are covered by the menu table in the next test.
            if (e.kind == Submenu) {
                QMenu* sub = child<QMenu>(w, e.name);
                ASSERT_NE(sub, nullptr);
                EXPECT_EQ(action, sub->menuAction()) << "position " << position;
                EXPECT_EQ(sub->parent(), menu);
                continue;
            }
            EXPECT_EQ(action->objectName(), e.name) << "position " << position;
        } else {
            action = child<QAction>(w, e.name);
            ASSERT_NE(action, nullptr);
        }
        // The window owns the actions, not the menus that show them, so one action can stand in a
        // menu and on the toolbar.
        EXPECT_EQ(action->parent(), &w);
        EXPECT_EQ(action->text(), utf8(e.text));
        // An empty string gives an empty key sequence, so a row without a shortcut also demands
        // that the action has none.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(e.shortcut)));
        // Only the presence of an icon is tested: an empty name in the table demands a null icon.
        EXPECT_EQ(action->icon().isNull(), !*e.icon);
        EXPECT_EQ(action->isCheckable(), e.checkable);
        EXPECT_EQ(action->isChecked(), e.checked);
        EXPECT_TRUE(action->isEnabled());
        EXPECT_EQ(action->menuRole(), e.role);
        // Qt derives an unset icon text or tool tip from the action's text, so null in the table
        // means "not checked" here. A status tip has no such fallback, so there null demands an
        // empty string.
        if (e.iconText) {
            EXPECT_EQ(action->iconText(), utf8(e.iconText));
        }
        if (e.toolTip) {
            EXPECT_EQ(action->toolTip(), utf8(e.toolTip));
        }
        EXPECT_EQ(action->statusTip(), e.statusTip ? utf8(e.statusTip) : QString());
    }
    // Nothing more in any menu than the table holds.
    for (auto it = next.cbegin(); it != next.cend(); ++it)
        EXPECT_EQ(child<QMenu>(w, qPrintable(it.key()))->actions().size(), it.value()) << qPrintable(it.key());
}

TEST_F(Menus, MenusHaveTheirTitlesTipsIconsAndPlaces)
{
    VexoraQT& w = build();
    QMenuBar* bar = w.menuBar();
    ASSERT_EQ(bar, w.ui.menuBar);
    EXPECT_EQ(bar->actions().size(), 6);
    for (const Menu& m : kMenus) {
        SCOPED_TRACE(m.name);
        QMenu* menu = child<QMenu>(w, m.name);
        ASSERT_NE(menu, nullptr);
        // A negative position marks a menu that hangs in another menu, named by m.parent, and not
        // in the menu bar.
        if (m.position >= 0) {
            EXPECT_EQ(menu->parent(), bar);
            ASSERT_LT(m.position, bar->actions().size());
            EXPECT_EQ(bar->actions().at(m.position), menu->menuAction());
        } else {
            EXPECT_EQ(menu->parent(), child<QMenu>(w, m.parent));
        }
        EXPECT_EQ(menu->title(), utf8(m.title));
        EXPECT_EQ(menu->icon().isNull(), !*m.icon);
        EXPECT_EQ(menu->toolTip(), m.toolTip ? utf8(m.toolTip) : QString());
        EXPECT_EQ(menu->statusTip(), m.statusTip ? utf8(m.statusTip) : QString());
        // The tip of the menu's entry is separate from the menu's own tip. When unset it falls
        // back to the entry's text, so null is not compared.
        if (m.entryToolTip) {
            EXPECT_EQ(menu->menuAction()->toolTip(), utf8(m.entryToolTip));
        }
        EXPECT_EQ(menu->menuAction()->statusTip(), m.entryStatusTip ? utf8(m.entryStatusTip) : QString());
    }
    EXPECT_FALSE(w.ui.menuView->isTearOffEnabled());
    EXPECT_FALSE(w.ui.menuInputImages->isTearOffEnabled());
}

TEST_F(Menus, WindowPropertiesOfTheForm)
{
    VexoraQT& w = build();
    EXPECT_EQ(w.objectName(), "VexoraQTClass");
    EXPECT_EQ(w.locale(), QLocale(QLocale::C, QLocale::AnyCountry));
    EXPECT_EQ(w.contextMenuPolicy(), Qt::NoContextMenu);
    // The sum of AnimatedDocks (1) and AllowTabbedDocks (4). AllowNestedDocks (2) is not in it,
    // which agrees with the next check.
    EXPECT_EQ(int(w.dockOptions()), 5);
    EXPECT_FALSE(w.isDockNestingEnabled());
    EXPECT_TRUE(w.statusBar()->isSizeGripEnabled());
    EXPECT_EQ(w.statusBar(), w.ui.statusBar);
    const QList<QSize> sizes = w.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
    // The constructor puts the document area in place of the form's central widget.
    EXPECT_EQ(w.centralWidget(), w.mdiArea);
}

// Every slot of the table is a slot of the main window, so that the by-name pass connects it.
TEST_F(Menus, EveryTableSlotIsAMainWindowSlot)
{
    const QMetaObject& meta = VexoraQT::staticMetaObject;
    for (const Entry& e : kEntries) {
        if (e.kind != Action || !*e.slot)
            continue;
        // QMetaObject::connectSlotsByName pairs on_<object name>_<signal>, so actionRender needs
        // on_actionRender_triggered. Renaming an action without its slot would break the
        // connection with no compile error.
        EXPECT_EQ(QString::fromLatin1(e.slot), QStringLiteral("on_%1_triggered").arg(QLatin1String(e.name)));
        // The lookup compares the full signature and gives -1 when there is none, hence the added
        // "()".
        const int index = meta.indexOfSlot(QByteArray(e.slot) + "()");
        EXPECT_GE(index, 0) << e.slot;
    }
    // These slots are outside the entry table. The argument types belong to the signature, so
    // viewBoxIndexChanged without its (int) would not be found.
    for (const char* s : {"on_menuFile_aboutToShow()", "on_menuView_aboutToShow()", "on_menuInputImages_aboutToShow()",
                          "on_menuPanorama_aboutToShow()", "on_menuWindow_aboutToShow()", "on_menuBearbeiten_aboutToShow()",
                          "stitchPopup_aboutToShow()", "stitchTBAction_triggered()", "savePopup_aboutToShow()",
                          "viewBoxIndexChanged(int)", "viewSliderValueChanged(int)", "effect_triggered()"})
        EXPECT_GE(meta.indexOfSlot(s), 0) << s;
}

// Guards both the pointer below and the list it points to, since Qt may call a message handler
// from any thread that logs.
std::mutex warningsLock;
// Points to a list local to the test below while that test collects; null means that nothing is
// collected.
QStringList* warnings = nullptr;

// Qt takes a plain function pointer as handler, which cannot capture the list, so the list is
// reached through the global. While installed, it keeps warnings and passes no message on to the
// previous handler.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::lock_guard<std::mutex> lock(warningsLock);
    if (warnings && type == QtWarningMsg)
        warnings->append(message);
}

TEST_F(Menus, ConstructionFindsASignalForEverySlotName)
{
    QStringList seen;
    {
        std::lock_guard<std::mutex> lock(warningsLock);
        warnings = &seen;
    }
    // Installed before build(), because the by-name connections are reported while the window is
    // being constructed.
    QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    build();
    qInstallMessageHandler(previous);
    {
        // Taking the lock also waits for a handler call still running in another thread, so the
        // list can be read below without it.
        std::lock_guard<std::mutex> lock(warningsLock);
        warnings = nullptr;
    }
    for (const QString& message : seen)
        EXPECT_FALSE(message.contains(QLatin1String("No matching signal"))) << qPrintable(message);
    EXPECT_FALSE(seen.join('\n').contains(QLatin1String("connectSlotsByName"))) << qPrintable(seen.join('\n'));
}

TEST_F(Menus, ExplicitlyConnectedEntriesReachTheirSlots)
{
    VexoraQT& w = build();
    // The document count is compared with its value before the trigger, but the subwindow count is
    // absolute: the window has to start without documents.
    const int documents = w.documentCount;
    w.ui.actionNewProject->trigger();
    EXPECT_EQ(w.documentCount, documents + 1);
    EXPECT_EQ(w.mdiArea->subWindowList().size(), 1);
    // Creating a project must not ask for the image properties, so the count of 1 below comes from
    // actionImgPanoInfo alone.
    EXPECT_EQ(w.imagePropertiesRequests, 0);
    w.ui.actionImgPanoInfo->trigger();
    EXPECT_EQ(w.imagePropertiesRequests, 1);
    // The form's info entry of the input-images menu is another command.
    w.ui.actionImageProperties->trigger();
    EXPECT_EQ(w.imagePropertiesRequests, 1);
}

TEST_F(Menus, NoShortcutBelongsToTwoActions)
{
    VexoraQT& w = build();
    QMap<QString, QString> owner;
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->shortcut().isEmpty())
            continue;
        // The portable form spells a key the same on every platform and in every language, and
        // serves as the map key.
        const QString key = a->shortcut().toString(QKeySequence::PortableText);
        EXPECT_FALSE(owner.contains(key)) << qPrintable(key) << ": " << qPrintable(owner.value(key)) << " and "
                                          << qPrintable(a->objectName());
        owner.insert(key, a->objectName());
    }
    // The keys that matter most, as they reach the program.
    EXPECT_EQ(w.ui.actionZoomIn->shortcut(), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(w.ui.actionZoomOut->shortcut(), QKeySequence(Qt::Key_Minus));
    EXPECT_EQ(w.ui.actionRemoveSelectedImages->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(w.ui.actionSaveProjectAs->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
    // Element 0 is the first key combination with its modifier bits in the same number, so Shift
    // can be masked out directly.
    EXPECT_FALSE(w.ui.actionSaveProjectAs->shortcut()[0] & Qt::SHIFT);
    const struct {
        QAction* action;
        int key;
    } functionKeys[] = {{w.ui.actionOpenManual, Qt::Key_F1},     {w.ui.actionPresets, Qt::Key_F2},
                        {w.ui.actionStitchPartial, Qt::Key_F3},  {w.ui.actionStitch360, Qt::Key_F4},
                        {w.ui.actionRender, Qt::Key_F5},         {w.ui.actionScalePano, Qt::Key_F6},
                        {w.ui.actionHotspots, Qt::Key_F7},       {w.ui.actionZoomOriginal, Qt::Key_F8},
                        {w.ui.actionOverview, Qt::Key_F10}};
    for (const auto& f : functionKeys)
        EXPECT_EQ(f.action->shortcut(), QKeySequence(f.key)) << qPrintable(f.action->objectName());
    EXPECT_EQ(w.ui.actionOverview->text(), utf8("Übersicht"));
}

// The desktop's quit key, pressed in the shown window, reaches the Quit command.
TEST_F(Menus, TheQuitKeyTriggersQuit)
{
    VexoraQT& w = build();
    // The list is empty on platforms without a standard quit key; Ctrl+Q is then expected as the
    // main shortcut.
    const QList<QKeySequence> platformKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    const QKeySequence expected = platformKeys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : platformKeys.first();
    EXPECT_EQ(w.ui.actionQuit->shortcut(), expected);
    // Ctrl+Q must also be accepted where the platform's first binding is another key; the key
    // press below depends on it.
    EXPECT_TRUE(w.ui.actionQuit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
    w.show();
    // A window shortcut fires only in the active window, so the key is sent after activation has
    // been confirmed.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QSignalSpy quit(w.ui.actionQuit, &QAction::triggered);
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(Menus, BoldStitchAndRenderEntries)
{
    VexoraQT& w = build();
    // On Qt 5's weight scale 75 is QFont::Bold.
    for (QAction* a : {w.ui.actionStitchPartial, w.ui.actionStitch360, w.ui.actionRender})
        EXPECT_EQ(a->font().weight(), 75) << qPrintable(a->objectName());
    EXPECT_FALSE(w.ui.actionPresets->font().bold());
    // The render step stands out on the toolbar at its 13 points; in the Panorama menu it is
    // bold at the menu's size, as the stitch entries beside it.
    auto* button = qobject_cast<QToolButton*>(w.ui.mainToolBar->widgetForAction(w.ui.actionRender));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->font().pointSize(), 13);
    EXPECT_EQ(button->font().weight(), 75);
    QMenu* menu = w.ui.menuPanorama;
    for (QAction* a : {w.ui.actionStitchPartial, w.ui.actionRender}) {
        // resolve() keeps what the action's font sets itself and takes the rest from the menu's
        // font. An equal point size therefore shows that the action sets weight but no size of its
        // own.
        const QFont entry = a->font().resolve(menu->font());
        EXPECT_EQ(entry.pointSize(), menu->font().pointSize()) << qPrintable(a->objectName());
        EXPECT_EQ(entry.weight(), 75) << qPrintable(a->objectName());
    }
    // A change to the action makes its tool button take over the action's properties again, font
    // included. The toggle checks that the button's 13 points survive this.
    w.ui.actionRender->setEnabled(false);
    w.ui.actionRender->setEnabled(true);
    EXPECT_EQ(button->font().pointSize(), 13);
}

TEST_F(Menus, ImageManagerButtonShowsOnlyItsIcon)
{
    VexoraQT& w = build();
    QAction* manager = w.ui.actionImgManage2;
    // Without a text Qt has nothing to derive a tool tip from, so the tip checked below must be
    // set explicitly.
    EXPECT_TRUE(manager->text().isEmpty());
    auto* button = qobject_cast<QToolButton*>(w.ui.mainToolBar->widgetForAction(manager));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->toolTip(), utf8("Einzelbilder verwalten"));
    EXPECT_FALSE(button->icon().isNull());
}

} // namespace
