/*
 * Checks the JSON that JsonParameters writes for the two gallery navigation buttons and the
 * thumbnail button. Each table case is built for designs -1 to 8, and its string values are
 * compared as one map with the case's fixed texts plus the face texts of that design. The face
 * texts are stored once, for the thumbnail button, and adapted to the others by swapping the skin
 * cell. Numbers and booleans fall outside that map, so they are checked one by one and through the
 * total key count.
 */
#include "viewerexport/json_parameters.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using cbl::JsonParameters;
using Texts = std::map<std::string, std::string>;

// The thumbnail-gallery button's faces; the navigation buttons put their own cell in place of
// "128,320".
const Texts kFaces[8] = {
    {{"skin", "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,0,0,28,28);"}},
    {{"skin", "shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,0,0,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,0,0,28,28);"},
     {"skinactive", "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,1,1,28,28);"}},
    {{"skin", "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,320,64,64,5,2,24,24,#444);"},
     {"skinactive", "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,320,64,64,6,3,24,24,#333);"}},
    {{"skin", "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,320,64,64,5,2,24,24,#444);"},
     {"skinactive", "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,320,64,64,6,3,24,24,#333);"}},
    {{"skin", "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,5,5,24,24);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,5,5,24,24);"},
     {"skinactive", "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,5,5,24,24);"}},
    {{"skin", "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,320,64,64,5,2,24,24);"},
     {"skinactive", "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,128,320,64,64,6,3,24,24);"}},
    {{"skin", "copy(defaultSkin,128,320,64,64,5,5,24,24);"}},
    {{"skin", "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,0,0,28,28);"},
     {"skinactive", "dim(-10px,-10px,48px,48px,48,48);comp(0.9);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,10,10,28,28);"},
     {"skinhover", "dim(-10px,-10px,48px,48px,48,48);comp(0.5);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,320,64,64,10,10,28,28);"}},
};

// A design outside 0 to 7 gives an empty map, which states the expectation that such a button
// carries its fixed keys and no face at all.
Texts facesWithCell(int design, const std::string& cell)
{
    Texts t;
    if (design < 0 || design > 7)
        return t;
    // The pair is taken by value, so the replacement edits a copy and kFaces stays intact for the
    // next case.
    for (auto [key, text] : kFaces[design]) {
        // Design 1 holds the cell twice in one skin text, hence the loop. The search resumes
        // behind the inserted text: for the thumbnail button the cell is replaced by itself, and
        // searching from the same position again would find it forever.
        for (size_t at = 0; (at = text.find("128,320", at)) != std::string::npos;
             at += cell.size())
            text.replace(at, 7, cell);
        t[key] = text;
    }
    return t;
}

// Skips numbers and booleans, so a key written with the wrong type shows up as missing from the
// comparison.
Texts stringsOf(const QJsonObject& o)
{
    Texts t;
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.value().isString())
            t[it.key().toStdString()] = it.value().toString().toStdString();
    return t;
}

const char* const kTourInit =
    "function(){ var g = this.viewer.gallery(); if ((!!g) && g.length>1){ this.setVisible(true); } }";

struct Case {
    const char* name;
    bool isThumb;
    bool next;
    // Passed to the builder for the navigation buttons; for the thumbnail button, whose builder
    // takes no index, it is just the value expected.
    int index;
    Texts fixed;
    const char* cell;
    int priority;
};

TEST(GalleryButtons, IdsPlacesScriptsAndFacesPerDesign)
{
    const Case cases[] = {
        {"previous", false, false, 0,
         {{"id", "navLeftButton"}, {"align", "left"},
          {"onclick", "function(){ var g = this.viewer.gallery(); if (!!g){ g.set(g.previous());}}"},
          {"oninit", kTourInit}},
         "192,384", 2},
        {"next", false, true, 15,
         {{"id", "navRightButton"}, {"align", "right"},
          {"onclick", "function(){ var g = this.viewer.gallery(); if (!!g){ g.set(g.next());}}"},
          {"oninit", kTourInit}},
         "128,384", 2},
        {"thumbnails", true, false, 4,
         {{"id", "gallerybutton"}, {"align", "left"},
          {"onclick", "function(){ this.viewer.action('toggleGallery'); }"},
          {"oninit", "function(){var g = this.viewer.gallery(); if ((!!g) && g.length>1){ this.setVisible(true);}}"}},
         "128,320", 3},
    };
    for (const Case& c : cases) {
        for (int design = -1; design <= 8; ++design) {
            SCOPED_TRACE(testing::Message() << c.name << ", design " << design);
            QJsonObject b;
            if (c.isThumb)
                JsonParameters::thumbGalleryButton(b, design);
            else
                JsonParameters::galleryNavButton(b, design, c.next, c.index);
            Texts expected = c.fixed;
            for (const auto& f : facesWithCell(design, c.cell))
                expected.insert(f);
            EXPECT_EQ(stringsOf(b), expected);
            EXPECT_FALSE(b.contains("title")) << "the viewer finds a button's tip by its id";
            // The five keys beyond the strings are xoff, yoff, index, priority and visible. A
            // previous button in design 0 thus has 4 fixed texts, 1 face and 5 others, 10 keys in
            // all.
            EXPECT_EQ(b.size(), int(expected.size()) + 5);
            // The fallback of -1 keeps a missing key from passing, which matters where the
            // expected value is 0.
            EXPECT_EQ(b.value("xoff").toInt(-1), 8);
            EXPECT_EQ(b.value("yoff").toInt(-1), 0);
            EXPECT_EQ(b.value("index").toInt(-1), c.index);
            EXPECT_EQ(b.value("priority").toInt(-1), c.priority);
            EXPECT_EQ(b.value("visible"), QJsonValue(false));
        }
    }
}

TEST(GalleryButtons, Designs2And3AreIdenticalAndIndexIsTheArgument)
{
    QJsonObject two, three, other;
    JsonParameters::thumbGalleryButton(two, 2);
    JsonParameters::thumbGalleryButton(three, 3);
    EXPECT_EQ(two, three);
    // 7 differs from the 15 used for the next button above, so an index derived from the direction
    // would fail here.
    JsonParameters::galleryNavButton(other, 0, true, 7);
    EXPECT_EQ(other.value("index").toInt(), 7);
}

} // namespace
