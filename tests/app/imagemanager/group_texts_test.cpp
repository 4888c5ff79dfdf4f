// The text of a lens-group row: merging the group's images and the blocks the columns ask for.
#include "app/imagemanager/im_tree_item.h"
#include "engine/geometry/exposure_correction.h"
#include "tests/app/imagemanager/text_documents.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

using namespace vxtest;

namespace {

// The tests below compare complete HTML strings, so a change to an attribute or to the spacing in
// the dock's markup has to be repeated in these constants.
const std::string kOuter = "<table border=\"0\" style=\"margin-top:0px; margin-bottom:0px; margin-left:5px; "
                           "margin-right:5px;\" cellspacing=\"2\" cellpadding=\"0\"><tr>";
const std::string kEnd = "</tr></table>";
// Stands between two neighbouring blocks, not before the first or after the last.
const std::string kSeparator = "<td bgcolor=\"#686868\" width=\"0\"></td>";

// Returns the merged texts of one lens group. The tests read them by position: 1 is the size, 2
// the bit depth, 3 the Exif focal length, 5 the field of view, 6 the lens type, 7 a lens value and
// 11 the horizontal shift. The optional count receives the number of images that took part.
std::vector<std::string> groupInfo(TextDocument& d, int group, int* count = nullptr)
{
    std::vector<std::string> t;
    const int n = d.dock.getGroupInformation(d.doc(), group, t);
    if (count)
        *count = n;
    return t;
}

// Renders the row of group 0 into an item that belongs to no tree. The columns are a bit mask: 1
// asks for the properties, 2 for the alignment with the lens link, 4 for the vignetting link, so 6
// gives the alignment and both links.
std::string groupText(TextDocument& d, int columns, bool lensHovered = false, bool vignHovered = false)
{
    IMTreeItem item(false, nullptr, 0);
    item.lensLinkHovered = lensHovered;
    item.vignLinkHovered = vignHovered;
    // The dock keeps one set for before and one for after the alignment. Setting both makes the
    // result independent of which one the document's state selects.
    d.dock.pCategories = d.dock.aCategories = columns;
    d.dock.updateGroupItemText(0, &item);
    // The tooltip must be set, but to an empty text; an invalid value would mean that the role was
    // never written.
    EXPECT_TRUE(item.data(0, Qt::ToolTipRole).isValid());
    EXPECT_TRUE(item.data(0, Qt::ToolTipRole).toString().isEmpty());
    return text(item, 0);
}

std::string row(const std::string& label, const std::string& value)
{
    return "<tr><td align=\"right\"" + kL + ">" + label + "</td><td" + kR + ">" + value + "</td></tr>";
}

// What a row shows when none of the requested blocks applies: the number of images and a blank
// second line.
const std::string kCountTwo = "<td><table>" + row("2 Bilder", "&nbsp;") + row("&nbsp;", "&nbsp;") + "</table></td>";

void setSize(cbl::PanoImage* picture, int w, int h) { picture->setSize(w, h); }

} // namespace

TEST(GroupTexts, SizesMergeToOneValueOrVariabel)
{
    struct Case {
        int w1, h1, w2, h2;
        const char* size;
    };
    // Both images of the first case have the same number of pixels. Swapping width and height is
    // enough to make the size "variabel".
    const Case cases[] = {{4000, 3000, 3000, 4000, "variabel"}, {4000, 3000, 4000, 3000, "4000 x 3000 Pixel"}};
    for (const Case& c : cases) {
        TextDocument d(0);
        setSize(d.add(4, 3)->fullImage, c.w1, c.h1);
        setSize(d.add(4, 3)->fullImage, c.w2, c.h2);
        d.add(4, 3, 1); // another group's image takes no part
        int count = 0;
        const std::vector<std::string> t = groupInfo(d, 0, &count);
        // An ASSERT, because the lines below index into the vector.
        ASSERT_EQ(t.size(), 16u);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(t[1], c.size);
        EXPECT_EQ(t[2], "8 Bit");
        EXPECT_EQ(t[6], "reguläres Objektiv");
        // Values the images do not supply come out as "-", not as an empty text or a zero.
        for (int k : {3, 4, 5, 7, 13})
            EXPECT_EQ(t[size_t(k)], "-") << k;
    }
}

TEST(GroupTexts, LensTypeFollowsTheDocumentsLensCode)
{
    // A multi-row document has its own lens code; the other kinds share the single-row one.
    struct Case {
        int kind, code;
        const char* name;
    };
    // Kind 2 is the multi-row document, which reads options.lensKind. Kinds 0 and 1 read
    // panoConfig.lensKind. Codes 1 and 128 both give the regular name.
    const Case cases[] = {{2, 3, "Vollbild-Fischauge (fullframe)"},
                          {2, 4, "Rundbild-Fischauge (circular)"},
                          {2, 1, "reguläres Objektiv"},
                          {0, 3, "Vollbild-Fischauge (fullframe)"},
                          {0, 128, "reguläres Objektiv"},
                          {1, 4, "Rundbild-Fischauge (circular)"}};
    for (const Case& c : cases) {
        TextDocument d(c.kind);
        d.add(4, 3);
        // Both code fields are filled. The one that must not be read gets 4 when the tested code
        // is 1, and otherwise 1, so reading the wrong field for a fisheye code or for code 1 would
        // give a different name.
        cbl::PanoramaOptions& o = d.project.options;
        (c.kind == 2 ? o.lensKind : o.panoConfig.lensKind) = c.code;
        (c.kind == 2 ? o.panoConfig.lensKind : o.lensKind) = c.code == 1 ? 4 : 1; // the other kind's code is not read
        EXPECT_EQ(groupInfo(d, 0)[6], c.name) << c.kind << " " << c.code;
    }
}

TEST(GroupTexts, PropertiesBlockShowsTheExifFocalTextOnOneLine)
{
    TextDocument d(2);
    cbl::InputImage* image = d.add(40, 30);
    addTag(image, kFocal35, 35);
    addTag(image, kFocal, 24, 1);
    // The merged text keeps a line break between the 35 mm equivalent and the real focal length.
    // The block below has a space in that place.
    EXPECT_EQ(groupInfo(d, 0)[3], "35.00mm\n(24.00mm)");
    const std::string block = "<td><table>" +
                              row("<b>Brennweite &nbsp;</b>", "<a class=\"focal1\" name=\"focal1\" href=\"focal1\"><b>"
                                                              "35.00mm (24.00mm)</b>, reguläres Objektiv</a>") +
                              row("Abmessungen &nbsp;", "40 x 30 Pixel (8 Bit)") + "</table></td>";
    EXPECT_EQ(groupText(d, 1), kOuter + block + kEnd);
}

TEST(GroupTexts, DocumentKindShowsAnEmptyFirstRowAndNoAlignment)
{
    TextDocument d(1);
    d.add(40, 30);
    d.add(40, 30);
    d.align();
    // For this kind the focal length row stays but is blank, so the size keeps its place in the
    // second row.
    const std::string block = "<td><table>" + row("&nbsp;", "&nbsp;") +
                              row("Abmessungen &nbsp;", "40 x 30 Pixel (8 Bit)") + "</table></td>";
    // Columns 7 ask for everything, and still the properties block alone appears, although the
    // document is aligned.
    EXPECT_EQ(groupText(d, 7), kOuter + block + kEnd);
    EXPECT_EQ(groupText(d, 6), kOuter + kCountTwo + kEnd) << "no alignment or link block for documents";
}

TEST(GroupTexts, BlocksFollowTheColumnsAndAlignment)
{
    TextDocument d(2);
    cbl::InputImage* a = d.add(40, 30);
    cbl::InputImage* b = d.add(40, 30);
    d.project.options.panoConfig.focalLength = 20;
    // Equal angles in both images merge to the one value 61.50° in the row below.
    a->projection.hFov = b->projection.hFov = 61.5;
    const std::string alignment = "<td><table>" +
                                  row("<b>Brennweite (berechnet) &nbsp;</b>",
                                      "<a class=\"focal2\" name=\"focal2\" href=\"focal2\"><b>20.00mm</b></a>") +
                                  row("HFoV &nbsp;", "61.50°") + "</table></td>";
    const std::string lensLink = "<td align=\"left\"" + kL +
                                 "><a class=\"lens\" name=\"lens\" href=\"lens\">Objektiv-Parameter "
                                 "[a,b,c,d,x,y]...&nbsp;</a></td>";
    const std::string vignLink = "<td align=\"left\"" + kL +
                                 "><a class=\"vign\" name=\"vign\" href=\"vign\">Vignettierung [v1,v2,v3]...&nbsp;</a></td>";
    const std::string properties = "<td><table>" +
                                   row("<b>Brennweite &nbsp;</b>", "<a class=\"focal1\" name=\"focal1\" "
                                                                   "href=\"focal1\"><b>-</b>, reguläres Objektiv</a>") +
                                   row("Abmessungen &nbsp;", "40 x 30 Pixel (8 Bit)") + "</table></td>";

    // The vignetting link needs an aligned document. Until then the exposure column falls back to
    // the image count.
    EXPECT_EQ(groupText(d, 4), kOuter + kCountTwo + kEnd) << "exposure alone before the alignment";
    d.align({a, b});
    EXPECT_EQ(groupText(d, 6), kOuter + alignment + kSeparator + "<td><table><tr>" + lensLink + "</tr><tr>" + vignLink +
                                   "</tr></table></td>" + kEnd);
    // Without bit 4 the vignetting row remains as an empty table row, while the lens link comes
    // with the alignment bit.
    EXPECT_EQ(groupText(d, 3), kOuter + properties + kSeparator + alignment + kSeparator + "<td><table><tr>" + lensLink +
                                   "</tr><tr></tr></table></td>" + kEnd);
    // Without bit 2 a blank cell takes the place of the lens link, which keeps the vignetting link
    // in the second row.
    EXPECT_EQ(groupText(d, 4), kOuter + "<td><table><tr><td>&nbsp;</td></tr><tr>" + vignLink + "</tr></table></td>" + kEnd);
}

TEST(GroupTexts, HoveredLinksShowTheirValues)
{
    TextDocument d(2);
    cbl::InputImage* image = d.add(40, 30);
    // The first pair is the portrait shift and the second the landscape shift. The 40 x 30 image
    // therefore shows -0.1250 and 0.0625.
    image->setLens(0.01, -0.02, 0.03, 0.96, {0.5, 0.25}, {-0.125, 0.0625}, cbl::VXRegistration::lensRectilinear, false);
    cbl::VXRegistration::ExposureCorrection& e = *image->projection.exposure;
    e.vignettingOn = true;
    e.vig1 = -0.1;
    e.vig2 = 0.2;
    e.vig3 = -0.3;
    d.align({image});
    const std::vector<std::string> t = groupInfo(d, 0);
    EXPECT_EQ(t[11], "-0.1250") << "the landscape shift for a wide image";
    // Hovering replaces a link's label by its values and swaps the cell style from kL to kR. Lens
    // values have four decimals, vignetting values three.
    const std::string html = groupText(d, 6, true, true);
    EXPECT_NE(html.find("<td" + kR + "><a class=\"lens\" name=\"lens\" href=\"lens\">...[0.0100, -0.0200, 0.0300, "
                                     "0.9600, -0.1250, 0.0625]&nbsp;</a></td>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td" + kR + "><a class=\"vign\" name=\"vign\" href=\"vign\">...[-0.100, 0.200, -0.300]&nbsp;</a></td>"),
              std::string::npos)
        << html;

    // Only the working image is turned to portrait here. The full image stays 40 x 30, so the
    // choice of the shift pair depends on the working image.
    setSize(image->workImage, 30, 40);
    EXPECT_EQ(groupInfo(d, 0)[11], "0.5000") << "the portrait shift for a tall working image";
}

TEST(GroupTexts, SingleRowLinksHaveTheirOwnHrefs)
{
    TextDocument d(0);
    d.add(100, 100);
    // The sensor's diagonal is 50 (30 by 40). A square image with that diagonal is 35.36 wide, and
    // 2 * atan(35.36 / 50) gives 70.53°. For a fisheye the angle is 35.36 / 25 = 1.414 radians, or
    // 81.03°.
    d.project.options.panoConfig.focalLength = 25;
    d.project.options.panoConfig.sensorWidth = 30;
    d.project.options.panoConfig.sensorHeight = 40;
    d.align();
    const std::string html = groupText(d, 6);
    EXPECT_NE(html.find("<a class=\"lens\" name=\"lens\" href=\"lens_sr\">"), std::string::npos) << html;
    EXPECT_NE(html.find("<a class=\"vign\" name=\"vign\" href=\"vign_sr\">"), std::string::npos) << html;
    // The closing quote matters in this search: without it the text would also match "lens_sr".
    EXPECT_EQ(html.find("href=\"lens\""), std::string::npos);
    EXPECT_EQ(groupInfo(d, 0)[5], "70.53°");
    d.project.options.lensKind = 3;
    EXPECT_EQ(groupInfo(d, 0)[5], "70.53°") << "the multi-row lens code is not this document's";
    d.project.options.panoConfig.lensKind = 3;
    EXPECT_EQ(groupInfo(d, 0)[5], "81.03°") << "fisheye: the angle grows with the width";
}

TEST(GroupTexts, CountTexts)
{
    // Only 1 takes the singular; 0 is a plural like 5.
    const std::pair<int, const char*> cases[] = {{0, "0 Bilder"}, {1, "1 Bild"}, {5, "5 Bilder"}};
    for (const auto& [n, label] : cases) {
        TextDocument d(0);
        for (int i = 0; i < n; ++i)
            d.add(4, 3);
        // An image of group 2, which must not raise the count of group 0.
        d.add(4, 3, 2);
        EXPECT_EQ(groupText(d, 0), kOuter + "<td><table>" + row(label, "&nbsp;") + row("&nbsp;", "&nbsp;") +
                                       "</table></td>" + kEnd);
    }
}

// An image the alignment left out still belongs to its group's sizes, wherever it stands.
TEST(GroupTexts, UnconnectedImagesShareInTheSizesButNotTheAlignment)
{
    TextDocument d(2);
    std::vector<cbl::InputImage*> images;
    for (int i = 0; i < 10; ++i)
        images.push_back(d.add(40, 30));
    // Image 9 differs from the others in size, lens and angle, so each check below shows whether
    // it took part in that value.
    setSize(images[9]->fullImage, 30, 40);
    images[9]->setLens(0.5, 0, 0, 0.5, {}, {}, cbl::VXRegistration::lensRectilinear, false);
    images[9]->projection.hFov = 10;
    d.project.options.panoConfig.focalLength = 20;
    for (int i = 0; i < 9; ++i)
        images[size_t(i)]->projection.hFov = 50;
    d.align();
    // The first nine images are connected and the last is not. Its 10 degrees must therefore not
    // turn the common 50.00° into "variabel".
    d.multiRow()->connectedImages.assign(images.begin(), images.end() - 1);
    const std::vector<std::string> t = groupInfo(d, 0);
    EXPECT_EQ(t[1], "variabel");
    EXPECT_EQ(t[5], "50.00°");
    EXPECT_EQ(t[7], "-") << "only the left-out image has a lens";
}

TEST(GroupTexts, ImagesWithoutBothPicturesTakeNoPart)
{
    TextDocument d(2);
    d.add(40, 30);
    cbl::InputImage* noWork = d.add(30, 40);
    delete noWork->workImage;
    // The pointer is cleared with the delete, so that the document is not left with a dangling
    // one. The image is 30 x 40, and would make the size "variabel" if it were counted.
    noWork->workImage = nullptr;
    int count = 0;
    EXPECT_EQ(groupInfo(d, 0, &count)[1], "40 x 30 Pixel");
    EXPECT_EQ(count, 1);

    // A dock without a document leaves the item untouched: no display text is set, not even an
    // empty one.
    ImageManageWidget empty(nullptr);
    IMTreeItem item(false, nullptr, 0);
    empty.updateGroupItemText(0, &item);
    EXPECT_FALSE(item.data(0, Qt::DisplayRole).isValid());
}

TEST(GroupTexts, TextsAreTheDocksOwn)
{
    TextDocument d(0);
    d.add(4, 3);
    d.add(4, 3);
    d.align();
    ContextRecorder recorder; // after the dock's own form was translated
    QCoreApplication::installTranslator(&recorder);
    groupInfo(d, 0);
    // Columns 7 bring out the blocks and columns 0 the image count, so the recorder sees the texts
    // of both paths.
    groupText(d, 7);
    groupText(d, 0);
    QCoreApplication::removeTranslator(&recorder);
    // With nothing recorded the loop below would pass without checking a thing.
    ASSERT_FALSE(recorder.contexts.isEmpty());
    for (const QString& seen : recorder.contexts)
        EXPECT_TRUE(seen.startsWith("ImageManageWidget | ")) << seen.toStdString();
}

TEST(GroupTexts, FrenchTranslation)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(VX_BIN_DIR "/vexora_fr.qm"))) << "the build compiles the translations";
    QCoreApplication::installTranslator(&french);
    TextDocument d(0);
    for (int i = 0; i < 5; ++i)
        d.add(4, 3);
    const std::vector<std::string> t = groupInfo(d, 0);
    const std::string html = groupText(d, 0);
    // Texts are collected first and compared after the translator has gone, so a failing check
    // cannot leave French installed for a later test.
    QCoreApplication::removeTranslator(&french);
    EXPECT_EQ(t[1], "4 x 3 pixels");
    EXPECT_EQ(t[6], "objectif standard");
    EXPECT_NE(html.find(row("5 images", "&nbsp;")), std::string::npos) << html;
}
