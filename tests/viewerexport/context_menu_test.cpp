/*
 * Feeds lists of menu entries to JsonParameters::addContextMenu and compares the resulting items,
 * onshow script, actions and translations as whole JSON values. The build helper wraps the call,
 * checks what holds for each menu and hands the parts back. In the lists, 0 is a separator, 1 to 4
 * are fullscreen, normal view, little planet and gyroscope, and 7 is an entry with its own caption
 * and script. The last test covers the escaping of text placed inside a script string.
 */
#include "viewerexport/context_menu.h"
#include "viewerexport/json_parameters.h"
#include "viewerexport/script_string.h"
#include "viewerexport/viewer_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cbl::JsonParameters;

const char* const kMenuStyle =
    "background-color: rgba(255,255,255,0.8); box-shadow: 4px 4px 4px rgba(0,0,0,0.5); border-radius: 3px;";
const char* const kLeaveLittlePlanet =
    "function(){ if (!this.viewer.fullEquirectangular()) return; this.viewer.panTo(this.viewer.getView().pan,0,100,1.0,0,'easeInOutSine',true); this.tween({'time': 1.0, 'lp': 0.0, 'transition': 'easeInOutSine', 'onInit' : function(a,dstParams){ a.lp=a.viewer.fisheyeDistortion(); }, 'onUpdate': function(a){ a.viewer.setFisheyeDistortion(a.lp);}}); }";
const char* const kEnterLittlePlanet =
    "function(){ if (!this.viewer.fullEquirectangular()) return; this.viewer.panTo(this.viewer.getView().pan+90,90,150,1.0,0,'easeInOutSine',true); this.tween({'time': 1.0, 'lp': 1.0, 'transition': 'easeInOutSine', 'onInit' : function(a,dstParams){ a.lp=a.viewer.fisheyeDistortion(); }, 'onUpdate': function(a){ a.viewer.setFisheyeDistortion(a.lp);}}); }";
const char* const kNormalViewShow =
    "var view1 = this.getItem('normalView'); if (view1){ view1.visible = (this.viewer.webglAvailable && this.viewer.fullEquirectangular()) ? true : false; } ";
const char* const kLittlePlanetShow =
    "var view2 = this.getItem('littlePlanetView'); if (view2){ view2.visible = (this.viewer.webglAvailable && this.viewer.fullEquirectangular())?true:false; } ";
const char* const kGyroShow =
    "var gyro = this.getItem('gyroItem'); if (gyro){ gyro.visible = this.viewer.gyroAvailable?true:false; } ";

// The expected items are compared as whole objects, so an extra key or a changed blank in a script
// fails the test.
const QJsonObject kSeparator{{"caption", "-"}};
const QJsonObject kFullscreenItem{
    {"id", "fullscreenItem"},
    {"onclick", "function(){ this.viewer.toggleFullscreen(); }"},
    {"oninit", "function(){ this.caption = this.viewer.tr('Fullscreen'); if (!this.viewer.fullscreenSupported()) this.visible = false;  } "}};
const QJsonObject kNormalViewItem{
    {"id", "normalView"},
    {"onclick", "function(){  if (this.viewer.fisheyeDistortion()!=0.0){ this.viewer.action('leaveLittlePlanet'); } }"},
    {"oninit", "function(){  this.caption = this.viewer.tr('Normal View'); }"}};
const QJsonObject kLittlePlanetItem{
    {"id", "littlePlanetView"},
    {"onclick", "function(){ if (this.viewer.fisheyeDistortion()!=1.0){ this.viewer.action('enterLittlePlanet'); } }"},
    {"oninit", "function(){  this.caption = this.viewer.tr('LittlePlanet View'); }"}};
const QJsonObject kGyroItem{
    {"id", "gyroItem"},
    {"onclick", "function(){  var gb = this.get('gyrobutton'); if (gb){ gb.onclick(); } else { this.viewer.enableGyroscope(!this.viewer.gyroscopeEnabled()); } }"},
    {"oninit", "function(){  this.caption = this.viewer.tr('Gyroscope Control'); }"}};

// The address comes from the library, so the menu tests do not depend on its value. The form of
// the click script is pinned separately with fixed addresses in AboutAddressCannotLeaveItsString.
QJsonObject aboutItem()
{
    return QJsonObject{{"onclick", cbl::aboutClickScript(cbl::aboutAddress())},
                       {"oninit", "function(){  this.caption = this.viewer.tr('About Vexora...'); }"}};
}

// The outputs of one addContextMenu call, taken apart for comparison.
struct Built {
    QJsonObject menu;
    QJsonArray actions; // after the marker
    QJsonObject translations;
    QJsonObject controls;
};

// The checks in here are EXPECTs because the ASSERT macros return without a value and cannot be
// used in a function that returns one.
Built build(std::vector<cbl::_contextMenuEntry> entries, bool gyroAllowed)
{
    cbl::_AppletContextMenu menu;
    menu.AddContextMenu = true;
    menu.entries = std::move(entries);
    Built b;
    // The controls object and the action list start with foreign content, which must still be
    // there after the call.
    b.controls = QJsonObject{{"other", 1}};
    QJsonArray actions{QJsonObject{{"id", "earlier"}}};
    JsonParameters::addContextMenu(b.controls, actions, b.translations, menu, gyroAllowed);
    EXPECT_EQ(b.controls.value("other").toInt(), 1);
    EXPECT_EQ(actions.first().toObject().value("id").toString(), "earlier");
    // The marker goes once it has been checked, so callers compare only the added actions.
    actions.removeFirst();
    b.actions = actions;
    b.menu = b.controls.value("contextmenu").toObject();
    // The four keys are id, style, items and onshow.
    EXPECT_EQ(b.menu.size(), 4);
    EXPECT_EQ(b.menu.value("id").toString(), "menu");
    EXPECT_EQ(b.menu.value("style").toString(), kMenuStyle);
    return b;
}

// The caption and script are filled with noise. If a built-in entry took them over, the comparison
// with its expected item would fail.
std::vector<cbl::_contextMenuEntry> kinds(std::initializer_list<int> list)
{
    std::vector<cbl::_contextMenuEntry> entries;
    for (int k : list)
        entries.push_back({k, L"ignored caption", L"ignored();"});
    return entries;
}

// initConfig overwrites the global settings, so they are saved before it and put back once the
// entries have been copied out.
std::vector<cbl::_contextMenuEntry> defaultEntries()
{
    const cbl::_ViewerSettings saved = cbl::Settings::aconfig;
    cbl::Settings::initConfig();
    auto entries = cbl::Settings::aconfig.contextMenu.entries;
    cbl::Settings::aconfig = saved;
    return entries;
}

// The fragments bring their own trailing blank. An empty list therefore gives two blanks in a row,
// "function(){  this.update(); }", which is the text the empty-list test expects.
std::string onshow(std::initializer_list<const char*> fragments)
{
    std::string s = "function(){ ";
    for (const char* f : fragments)
        s += f;
    return s + " this.update(); }";
}

QJsonObject leave() { return QJsonObject{{"id", "leaveLittlePlanet"}, {"func", kLeaveLittlePlanet}}; }
QJsonObject enter() { return QJsonObject{{"id", "enterLittlePlanet"}, {"func", kEnterLittlePlanet}}; }

TEST(ContextMenu, DefaultListWithAndWithoutGyroscope)
{
    const auto entries = defaultEntries();
    ASSERT_EQ(entries.size(), 8u);

    // Without the gyroscope the 8 entries give 6 items: the gyroscope entry is dropped, and the
    // separators on either side of it, now adjacent, become one.
    Built b = build(entries, false);
    EXPECT_EQ(b.menu.value("items").toArray(),
              (QJsonArray{kFullscreenItem, kSeparator, kNormalViewItem, kLittlePlanetItem,
                          kSeparator, aboutItem()}));
    EXPECT_EQ(b.menu.value("onshow").toString().toStdString(),
              onshow({kNormalViewShow, kLittlePlanetShow}));
    EXPECT_EQ(b.actions, (QJsonArray{leave(), enter()}));
    EXPECT_EQ(b.translations, (QJsonObject{{"Fullscreen", "Vollbild"},
                                           {"Normal View", "Normale Ansicht"},
                                           {"LittlePlanet View", "LittlePlanet-Ansicht"},
                                           {"About Vexora...", "&Uuml;ber Vexora..."}}));

    // With the gyroscope allowed all 8 entries appear. It adds an onshow fragment and a
    // translation, but no action.
    b = build(entries, true);
    EXPECT_EQ(b.menu.value("items").toArray(),
              (QJsonArray{kFullscreenItem, kSeparator, kNormalViewItem, kLittlePlanetItem,
                          kSeparator, kGyroItem, kSeparator, aboutItem()}));
    EXPECT_EQ(b.menu.value("onshow").toString().toStdString(),
              onshow({kNormalViewShow, kLittlePlanetShow, kGyroShow}));
    EXPECT_EQ(b.actions, (QJsonArray{leave(), enter()}));
    EXPECT_EQ(b.translations, (QJsonObject{{"Fullscreen", "Vollbild"},
                                           {"Normal View", "Normale Ansicht"},
                                           {"LittlePlanet View", "LittlePlanet-Ansicht"},
                                           {"Gyroscope Control", "Gyroskop-Steuerung"},
                                           {"About Vexora...", "&Uuml;ber Vexora..."}}));
}

TEST(ContextMenu, SeparatorsCollapse)
{
    struct Case {
        std::initializer_list<int> entries;
        bool gyroAllowed;
        QJsonArray items;
    };
    // A separator is left out only if the last thing handled was a separator too. One at the start
    // or the end of the list stays, as {1, 0, 4} without gyroscope shows. A disallowed gyroscope
    // entry counts as absent, so {0, 4, 0} gives one separator, while the same list with the
    // gyroscope allowed gives three items.
    const Case cases[] = {
        {{1, 0}, false, {kFullscreenItem, kSeparator}},
        {{1, 0, 4}, false, {kFullscreenItem, kSeparator}},
        {{1, 0, 4}, true, {kFullscreenItem, kSeparator, kGyroItem}},
        {{0, 0, 0}, false, {kSeparator}},
        {{0, 4, 0}, false, {kSeparator}},
        {{0, 4, 0}, true, {kSeparator, kGyroItem, kSeparator}},
        // An entry that writes nothing still ends a run of separators.
        {{0, 6, 0}, false, {kSeparator, kSeparator}},
        {{6, 9, -1}, false, {}},
    };
    for (const Case& c : cases) {
        const Built b = build(kinds(c.entries), c.gyroAllowed);
        EXPECT_EQ(b.menu.value("items").toArray(), c.items)
            << "entries " << testing::PrintToString(std::vector<int>(c.entries)) << " gyro "
            << c.gyroAllowed;
    }
}

TEST(ContextMenu, EachViewEntryAddsItsActionAndFragment)
{
    // Repeated entries are not merged: the normal view listed twice gives two items, two actions
    // and two fragments. Only the translations stay at two for three entries, because they are
    // keyed by caption.
    const Built b = build(kinds({2, 3, 2}), false);
    EXPECT_EQ(b.actions, (QJsonArray{leave(), enter(), leave()}));
    EXPECT_EQ(b.menu.value("onshow").toString().toStdString(),
              onshow({kNormalViewShow, kLittlePlanetShow, kNormalViewShow}));
    EXPECT_EQ(b.menu.value("items").toArray(),
              (QJsonArray{kNormalViewItem, kLittlePlanetItem, kNormalViewItem}));
    EXPECT_EQ(b.translations.size(), 2);
}

TEST(ContextMenu, EmptyListAndEntriesThatWriteNothing)
{
    // Kind 4 belongs here because the gyroscope is not allowed in this call; its translation must
    // then be missing as well.
    for (const auto& entries : {kinds({}), kinds({6}), kinds({9}), kinds({4})}) {
        const Built b = build(entries, false);
        // toArray() gives an empty array for a missing key too, so this check makes sure that
        // items is really written.
        ASSERT_TRUE(b.menu.value("items").isArray());
        EXPECT_TRUE(b.menu.value("items").toArray().isEmpty());
        EXPECT_EQ(b.menu.value("onshow").toString(), "function(){  this.update(); }");
        EXPECT_TRUE(b.actions.isEmpty());
        EXPECT_TRUE(b.translations.isEmpty());
    }
}

TEST(ContextMenu, CustomEntryIsTheAuthorsAsTyped)
{
    // The caption goes in with its markup and without a translation. The script is placed between
    // "function(){ " and "}" as it is, so an empty one leaves "function(){ }", and the blank
    // before the closing brace in the second result is the one typed at the end of the script.
    const Built b = build({{7, L"<b>Mein Eintrag</b> \u00e4", L""},
                           {7, L"Zwei", L"alert('x'); "}},
                          false);
    EXPECT_EQ(b.menu.value("items").toArray(),
              (QJsonArray{QJsonObject{{"id", "customMenuItem"},
                                      {"caption", QString::fromWCharArray(L"<b>Mein Eintrag</b> \u00e4")},
                                      {"onclick", "function(){ }"}},
                          QJsonObject{{"id", "customMenuItem"},
                                      {"caption", "Zwei"},
                                      {"onclick", "function(){ alert('x'); }"}}}));
    EXPECT_TRUE(b.translations.isEmpty());
    EXPECT_TRUE(b.actions.isEmpty());
}

TEST(ContextMenu, AboutAddressCannotLeaveItsString)
{
    // The apostrophe would end the script string early, so it must arrive with a backslash in
    // front.
    EXPECT_EQ(cbl::aboutClickScript("https://example.org/a'b").toStdString(),
              "function(){ window.open('https://example.org/a\\'b','_blank'); }");
    EXPECT_EQ(cbl::aboutClickScript("about:blank").toStdString(),
              "function(){ window.open('about:blank','_blank'); }");
    EXPECT_FALSE(cbl::aboutAddress().isEmpty());

    struct Case {
        QString in;
        const char* out;
    };
    // Quotes and backslashes get a backslash each, so the two characters backslash and apostrophe
    // become four. The slash is escaped only after "<", since "</script>" would end the
    // surrounding script element in HTML. Control characters become four-digit escapes, and so do
    // U+2028 and U+2029, which older JavaScript treats as line ends inside strings. Other
    // non-ASCII letters stay as they are. The last literal is split because the "e" would
    // otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"plain/path?q=1&r=2", "plain/path?q=1&r=2"},
        {"a'b\"c\\d", "a\\'b\\\"c\\\\d"},
        {"x</script><script>alert(1)</script>", "x<\\/script><script>alert(1)<\\/script>"},
        {QString("line\nbreak\r\ttab") + QChar(0x01) + QChar(0x7f), "line\\u000abreak\\u000d\\u0009tab\\u0001\\u007f"},
        {QString("sep") + QChar(0x2028) + QChar(0x2029), "sep\\u2028\\u2029"},
        {"\\'", "\\\\\\'"},
        {QString::fromUtf8("Stra\xc3\x9f" "e"), "Stra\xc3\x9f" "e"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cbl::escapedForScriptString(c.in).toUtf8().toStdString(), c.out)
            << c.in.toStdString();
}

} // namespace
