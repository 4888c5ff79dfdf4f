// The texts of the image rows: EXIF values, exposure, the column templates with their links,
// the check states and what happens to a file name that looks like markup.
#include "app/imagemanager/im_tree_item.h"
#include "engine/geometry/exposure_correction.h"
#include "tests/app/imagemanager/image_tree_fixture.h"
#include "tests/app/imagemanager/text_documents.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <locale.h>

#include <vector>

using namespace vxtest;

namespace {

// These tests build small documents, add EXIF tags or registration values, and compare the
// resulting texts character by character. infoOf reads the flat list from getImageInformation,
// where an index names a value, such as 17 for the shutter speed or 21 for the exposure. The
// column and tooltip tests instead let updateImageItemText fill an IMTreeItem and read its roles.
// Kind 2 documents give the multi-row texts and kind 0 the single-row ones. Expected labels are
// German, and HTML is matched down to its blanks.
std::vector<std::string> infoOf(cbl::PanoramaBase* doc, int index, ImgItemInfo* flags = nullptr)
{
    std::vector<std::string> texts;
    ImgItemInfo info;
    ImageManageWidget::getImageInformation(doc, index, 0, texts, info);
    if (flags)
        *flags = info;
    return texts;
}

// Spacer rows that close the alignment column, with one, two or three cells to match the row
// above: one for an unassigned image, two for single-row shifts, three for yaw, pitch and roll.
const std::string kS1 = "<tr><td><tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</tt></td></tr>";
const std::string kS2 = "<tr><td><tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</tt></td>"
                        "<td><tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</tt></td></tr>";
const std::string kS3 = "<tr><td><tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</tt></td>"
                        "<td><tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</tt></td>"
                        "<td><tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</tt></td></tr>";
// The blank before kL here and its absence before kR below are part of the expected text, because
// whole strings are compared.
const std::string kEmptyViewpoint = "<table><tr><td " + kL + ">&nbsp;</td></tr><tr><td " + kL + ">&nbsp;</td></tr></table>";
const std::string kEmptyExposure = "<table><tr><td" + kR + ">&nbsp;</td></tr></table>";

// One label and value row as in the file and exposure columns. The label brings its own trailing
// &nbsp;, so callers pass it in.
std::string textsRow(const std::string& label, const std::string& value)
{
    return "<tr><td align=\"right\"" + kL + ">" + label + "</td><td" + kR + ">" + value + "</td></tr>";
}

// Runs the body with LC_ALL set to name, then restores the environment.
template <class Body>
void withLocale(const char* name, Body body)
{
    const char* old = getenv("LC_ALL");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // old pointer serves just to tell an unset variable from a set one, so that an unset one is
    // removed again and not left as an empty string.
    const std::string saved = old ? old : "";
    setenv("LC_ALL", name, 1);
    body();
    if (old)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

// newlocale returns null for a locale the system doesn't have. The probe builds a separate locale
// object and so leaves the locale of the process alone.
bool localeInstalled(const char* name)
{
    locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (l)
        freelocale(l);
    return l != static_cast<locale_t>(nullptr);
}

} // namespace

TEST(ImageTexts, ShutterSpeeds)
{
    struct Case {
        uint32_t n, d;
        const char* text;
    };
    // Below one second the text is 1 over the reciprocal, with a decimal where needed: 10/25 is
    // 0.4 s, so 1/2.5, and 3/25 gives 8.33, so 1/8.3. From one second up it is seconds with two
    // decimals. A zero on either side gives a dash. The last case has a denominator beyond the
    // signed 32-bit range, which would turn negative if read as signed.
    const Case cases[] = {{1, 250, "1/250 s"}, {1, 10, "1/10 s"},   {1, 4, "1/4 s"},    {10, 25, "1/2.5 s"},
                          {3, 25, "1/8.3 s"},  {1, 1, "1.00 s"},    {30, 1, "30.00 s"}, {13, 10, "1.30 s"},
                          {0, 250, "-"},       {1, 0, "-"},         {500000000u, 4000000000u, "1/8 s"}};
    for (const Case& c : cases) {
        // A new document for each case, since a second exposure tag on the same image would be
        // ignored.
        TextDocument d(0);
        addTag(d.add(40, 30), kExposureTime, c.n, c.d);
        EXPECT_EQ(infoOf(d.doc(), 0)[17], c.text) << c.n << "/" << c.d;
    }
}

// The first entry wins even when it is unusable: 0/250 gives a dash although a good 1/250 follows,
// and ISO 0 hides the 400 behind it.
TEST(ImageTexts, OnlyTheFirstEntryOfARepeatedTagCounts)
{
    TextDocument d(0);
    cbl::InputImage* image = d.add(40, 30);
    addTag(image, kExposureTime, 0, 250);
    addTag(image, kExposureTime, 1, 250);
    addTag(image, kFNumber, 28, 10);
    addTag(image, kFNumber, 8, 1);
    addTag(image, kIso, 0);
    addTag(image, kIso, 400);
    const std::vector<std::string> t = infoOf(d.doc(), 0);
    EXPECT_EQ(t[17], "-");
    EXPECT_EQ(t[18], "f / 2.8");
    EXPECT_EQ(t[19], "-");
}

TEST(ImageTexts, ApertureIsoAndDate)
{
    // Whole apertures lose their decimals, so 8/1 reads "f / 8" while 28/10 reads "f / 2.8". A
    // zero aperture counts as absent.
    const std::pair<uint32_t, uint32_t> apertures[] = {{28, 10}, {8, 1}, {11, 1}, {0, 1}};
    const char* apertureTexts[] = {"f / 2.8", "f / 8", "f / 11", "-"};
    for (int i = 0; i < 4; ++i) {
        TextDocument d(2);
        addTag(d.add(40, 30), kFNumber, apertures[i].first, apertures[i].second);
        EXPECT_EQ(infoOf(d.doc(), 0)[18], apertureTexts[i]);
    }

    TextDocument d(0);
    addTag(d.add(40, 30), kIso, 200);
    addTag(d.doc()->images[0], kDateTaken, 0, 0, "2024:05:06 07:08:09");
    addTag(d.add(40, 30), kIso, 0);
    // A date that can't be parsed gives a dash; the raw tag text is not shown.
    addTag(d.doc()->images[1], kDateTaken, 0, 0, "garbage");
    d.add(40, 30); // no EXIF record at all
    // The expected date is formatted with the system locale's short format, so the comparison
    // holds whatever locale the machine uses.
    const std::string shortDate =
        QLocale::system().toString(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), QLocale::ShortFormat).toStdString();
    EXPECT_EQ(infoOf(d.doc(), 0)[19], "200");
    EXPECT_EQ(infoOf(d.doc(), 0)[20], shortDate);
    EXPECT_EQ(infoOf(d.doc(), 1)[19], "-");
    EXPECT_EQ(infoOf(d.doc(), 1)[20], "-");
    const std::vector<std::string> none = infoOf(d.doc(), 2);
    for (int k : {3, 17, 18, 19, 20})
        EXPECT_EQ(none[size_t(k)], "-") << k;
}

TEST(ImageTexts, ShutterAndApertureCombine)
{
    struct Case {
        bool shutter, aperture;
        const char* tooltip;
        const char* column;
    };
    // The joining "bei" appears just when both values exist. The tooltip has a plain f where the
    // column has an italic one, so each case needs two texts.
    const Case cases[] = {{true, true, "1/250 s bei f / 2.8", "1/250 s bei <i>f</i> / 2.8"},
                          {true, false, "1/250 s", "1/250 s"},
                          {false, true, "f / 2.8", "<i>f</i> / 2.8"},
                          {false, false, "-", "-"}};
    for (const Case& c : cases) {
        TextDocument d(0);
        cbl::InputImage* image = d.add(40, 30);
        if (c.shutter)
            addTag(image, kExposureTime, 1, 250);
        if (c.aperture)
            addTag(image, kFNumber, 28, 10);
        // The item belongs to no tree here; updateImageItemText fills it directly, and its roles
        // can be read without a view.
        IMTreeItem item(true, image, 0);
        d.dock.updateImageItemText(0, &item);
        EXPECT_NE(text(item, 0, Qt::ToolTipRole).find(std::string("<nobr>Belichtung: ") + c.tooltip + "</nobr><br/>"),
                  std::string::npos)
            << c.tooltip;
        EXPECT_EQ(text(item, 2), "<table>" + textsRow("Belichtung &nbsp;", c.column) + textsRow("ISO &nbsp;", "-") + "</table>");
    }
}

TEST(ImageTexts, FocalTextOnOneLineInTheTooltip)
{
    struct Case {
        uint32_t focal35, focal;
        const char* category;
        const char* tooltip;
    };
    const Case cases[] = {{35, 24, "35.00mm\n(24.00mm)", "35.00mm (24.00mm)"},
                          {50, 0, "50.00mm\n", "50.00mm "},
                          {0, 24, "??\n(24.00mm)", "?? (24.00mm)"},
                          {0, 0, "-", "-"}};
    for (const Case& c : cases) {
        TextDocument d(2);
        cbl::InputImage* image = d.add(40, 30);
        if (c.focal35)
            addTag(image, kFocal35, c.focal35);
        if (c.focal)
            addTag(image, kFocal, c.focal, 1);
        EXPECT_EQ(infoOf(d.doc(), 0)[3], c.category);
        IMTreeItem item(true, image, 0);
        d.dock.updateImageItemText(0, &item);
        EXPECT_NE(text(item, 1, Qt::ToolTipRole).find(std::string("<nobr>Brennweite: ") + c.tooltip + "</nobr>"),
                  std::string::npos)
            << c.tooltip;
    }
}

TEST(ImageTexts, MultiRowExposureAndWhiteBalance)
{
    struct Case {
        double gain, weight, brightness, global;
        const char* text;
    };
    // The text is minus the base-2 logarithm of (1 - weight + weight x gain) x brightness x
    // global. A gain of 0.5 at full weight therefore reads +1.00, and the last case's .625 gives
    // +0.68. A factor of 1 gives a negated zero, hence "-0.00".
    const Case cases[] = {{1, 0, 1, 1, "-0.00 EV"}, {0.5, 1, 1, 1, "+1.00 EV"}, {2, 1, 1, 1, "-1.00 EV"},
                          {4, 0.5, 0.5, 0.5, "+0.68 EV"}}; // (1 - .5 + 2) x .25 = .625
    for (const Case& c : cases) {
        TextDocument d(2);
        cbl::VXRegistration::ExposureCorrection& e = *d.add(40, 30)->projection.exposure;
        e.gain = c.gain;
        e.fitWeight = c.weight;
        e.imageExposure = c.brightness;
        e.panoExposure = c.global;
        EXPECT_EQ(infoOf(d.doc(), 0)[21], c.text) << c.gain;
    }

    struct WB {
        bool useFit;
        double fit, pano, image;
        const char* text;
    };
    // White balance is the base-2 logarithm of pano / image, multiplied by fit when useFit is set,
    // and unlike exposure it is not negated: 2 x 1 / 0.5 = 4 gives +2.00. The 9 in the first four
    // cases must have no effect. Quotients of zero or below have no logarithm and are expected as
    // they are, so -2 reads "-2.00 EV".
    const WB balances[] = {{false, 9, 1, 1, "0.00 EV"},  {false, 9, 2, 1, "+1.00 EV"}, {false, 9, 0, 1, "0.00 EV"},
                           {false, 9, -2, 1, "-2.00 EV"}, {true, 2, 1, 0.5, "+2.00 EV"}, {true, 0.5, 1, 1, "-1.00 EV"}};
    for (const WB& w : balances) {
        TextDocument d(2);
        cbl::VXRegistration::ExposureCorrection& e = *d.add(40, 30)->projection.exposure;
        e.useFitWB = w.useFit;
        // Red and blue get the same numbers, so entries 32 and 33 must show the same text.
        e.fitWB[0] = e.fitWB[2] = w.fit;
        e.panoWB[0] = e.panoWB[2] = w.pano;
        e.imageWB[0] = e.imageWB[2] = w.image;
        e.fitWB[1] = e.panoWB[1] = 7; // green takes no part
        const std::vector<std::string> t = infoOf(d.doc(), 0);
        EXPECT_EQ(t[32], w.text) << w.pano;
        EXPECT_EQ(t[33], w.text) << w.pano;
    }
}

TEST(ImageTexts, SingleRowExposureFollowsTheOptions)
{
    TextDocument d(0);
    cbl::InputImage* image = d.add(40, 30);
    EXPECT_EQ(infoOf(d.doc(), 0)[21], "-0.00 EV") << "no correction at all";
    EXPECT_EQ(infoOf(d.doc(), 0)[32], "-") << "white balance is multi-row only";

    cbl::_panoconfig& p = d.project.options.panoConfig;
    p.exposureAutoCorrect = true;
    p.exposureCorrectionAmount = 100; // A = 0.5
    p.exposureGain = 0.5;
    p.exposureOffset = 80; // B = 2
    p.exposureAutoMatch = true;
    d.project.options.exposureMatchAmount = 1;
    image->projection.exposure->gain = 0.5;
    image->projection.exposure->imageExposure = 1;
    // An EV of +2.00 stands for a factor of 0.25. Once the match gain of 0.5 takes part the factor
    // halves to 0.125, which is +3.00. With matching off again and the image exposure doubled it
    // is 0.5, which is +1.00.
    EXPECT_EQ(infoOf(d.doc(), 0)[21], "+2.00 EV") << "the match gain only counts once its table is ready";
    image->workImage->matchLutValid = true;
    EXPECT_EQ(infoOf(d.doc(), 0)[21], "+3.00 EV");
    p.exposureAutoMatch = false;
    image->projection.exposure->imageExposure = 2;
    EXPECT_EQ(infoOf(d.doc(), 0)[21], "+1.00 EV");
}

TEST(ImageTexts, MultiRowColumnsBeforeAndAfterAlignment)
{
    TextDocument d(2);
    cbl::InputImage* in = d.add(40, 30);
    cbl::InputImage* out = d.add(40, 30);
    // Both images carry the same angles, so any difference between their rows comes from the
    // alignment alone.
    for (cbl::InputImage* image : {in, out}) {
        image->projection.yaw = 10;
        image->projection.pitch = -5.5;
        image->projection.roll = 0.3;
    }
    IMTreeItem first(true, in, 0), second(true, out, 0);
    d.dock.updateImageItemText(0, &first);
    // Before any alignment the angles stay hidden behind plain dashes, and no cell holds a link.
    EXPECT_EQ(text(first, 3), "<table><tr><td " + kR + ">-</td><td" + kR + ">-</td><td" + kR + ">-</td></tr>" + kS3 +
                                  "</table>");
    EXPECT_EQ(text(first, 4), kEmptyViewpoint);
    EXPECT_EQ(text(first, 5), kEmptyExposure);

    // Just the first image joins the alignment. Its cells turn into links whose href names the
    // value, while the second image is reported as unassigned and its viewpoint and exposure cells
    // stay blank.
    d.align({in});
    d.dock.updateImageItemText(0, &first);
    d.dock.updateImageItemText(1, &second);
    EXPECT_EQ(text(first, 3), "<table><tr><td" + kR + "><a class=\"yaw\" name=\"yaw\" href=\"yaw\">10.00°</a></td><td" +
                                  kR + "><a class=\"pitch\" name=\"pitch\" href=\"pitch\">-5.50°</a></td><td" + kR +
                                  "><a class=\"roll\" name=\"roll\" href=\"roll\">0.30°</a></td></tr>" + kS3 +
                                  "</table>");
    EXPECT_EQ(text(first, 5), "<table><tr><td align=\"right\"" + kL + ">Belichtung&nbsp;</td><td " + kR +
                                  "><a  class=\"exposure\" name=\"exposure\" href=\"exposure\">-0.00 EV</a></td></tr>"
                                  "<tr><td align=\"right\"" + kL + ">Weißabgleich (R/B)&nbsp;</td><td" + kL +
                                  "><a  class=\"wbred\" name=\"wbred\" href=\"wbred\">0.00 EV</a> &nbsp;<a  "
                                  "class=\"wbblue\" name=\"wbblue\" href=\"wbblue\">0.00 EV</a></td></tr></table>");
    EXPECT_EQ(text(second, 3), "<table><tr><td " + kR + ">nicht zugeordnet</td></tr>" + kS1 + "</table>");
    EXPECT_EQ(text(second, 4), kEmptyViewpoint);
    EXPECT_EQ(text(second, 5), kEmptyExposure);
}

TEST(ImageTexts, ViewpointColumn)
{
    TextDocument d(2);
    cbl::InputImage* image = d.add(40, 30);
    d.align({image});
    IMTreeItem item(true, image, 0);
    d.dock.updateImageItemText(0, &item);
    // With every viewpoint value at zero the column offers a single edit link, "vp", in place of
    // five zeros.
    EXPECT_EQ(text(item, 4), "<table><tr><td rowspan=\"2\" valign=\"middle\" align=\"center\"" + kR +
                                 "><a  class = \"vp\" name=\"vp\" href=\"vp\">bearbeiten</a></td><td " + kL +
                                 ">&nbsp;</td></tr><tr><td " + kL + ">&nbsp;</td><td " + kL +
                                 ">&nbsp;</td></tr></table>");

    // One nonzero value is enough to switch the cell to the full form, with a link for each of the
    // five numbers, vp1 to vp5, the zeros included.
    image->projection.viewpointZ = -0.25;
    d.dock.updateImageItemText(0, &item);
    EXPECT_EQ(text(item, 4),
              "<table><tr><td align=\"right\"" + kL + ">vyaw|vpitch &nbsp;</td><td" + kR +
                  "><a  class = \"vp1\" name=\"vp1\" href=\"vp1\">0.000</a>, <a  class = \"vp2\" name=\"vp2\" "
                  "href=\"vp2\">0.000</a></td></tr><tr><td align=\"right\"" + kL + ">vx|vy|vz &nbsp;</td><td" + kR +
                  "><a  class=\"vp3\" name=\"vp3\" href=\"vp3\">0.000</a>, <a  class=\"vp4\" name=\"vp4\" "
                  "href=\"vp4\">0.000</a>, <a  class=\"vp5\" name=\"vp5\" href=\"vp5\">-0.250</a></td></tr></table>");
}

TEST(ImageTexts, AlignedSingleRowLinksEveryImageButTheFirst)
{
    TextDocument d(0);
    cbl::InputImage* a = d.add(40, 30);
    cbl::InputImage* b = d.add(40, 30);
    // In a single-row document the alignment column shows these pixel shifts instead of angles,
    // under the same yaw and pitch link names.
    b->workImage->overlapWidth = 12;
    b->workImage->verticalOffset = -3;
    d.align();
    IMTreeItem first(true, a, 0), second(true, b, 0);
    d.dock.updateImageItemText(0, &first);
    d.dock.updateImageItemText(1, &second);
    // The first image is the reference for the shifts, so its zeros are plain text. The next image
    // has links.
    EXPECT_EQ(text(first, 3), "<table><tr><td " + kR + ">0</td><td" + kR + ">0</td></tr>" + kS2 + "</table>");
    EXPECT_EQ(text(second, 3), "<table><tr><td " + kR + "><a class=\"yaw\" name=\"yaw\" href=\"yaw\">12</a></td><td" +
                                   kR + "><a class=\"pitch\" name=\"pitch\" href=\"pitch\">-3</a></td></tr>" + kS2 +
                                   "</table>");
    EXPECT_EQ(text(second, 4), kEmptyViewpoint);
    // The exposure cell of a single-row document has no white balance row, unlike the multi-row
    // one.
    EXPECT_EQ(text(second, 5), "<table><tr><td align=\"right\"" + kL + ">Belichtung&nbsp;</td><td " + kR +
                                   "><a  class=\"exposure\" name=\"exposure\" href=\"exposure\">-0.00 EV</a></td></tr>"
                                   "</table>");
}

TEST(ImageTexts, FileTextAndTooltip)
{
    TextDocument d(2);
    // The file column and tooltip show just the last part of the path, with its blank kept.
    cbl::InputImage* image = d.add(40, 30, 0, L"/photos/trip/weir 01.jpg");
    addTag(image, kDateTaken, 0, 0, "garbage");
    IMTreeItem item(true, image, 0);
    d.dock.updateImageItemText(0, &item);
    EXPECT_EQ(text(item, 1), "<table>" + textsRow("Name &nbsp;", "weir 01.jpg") + textsRow("Aufnahmedatum &nbsp;", "-") + "</table>");
    const std::string tooltip =
        "<table cellspacing=\"6\"><tr><td width=\"%1\" valign=\"middle\">\x0bth\x0b</td><td valign=\"top\">"
        "<nobr>Name: weir 01.jpg</nobr><br/><nobr>Brennweite: -</nobr><br/><nobr>Belichtung: -</nobr><br/>"
        "<nobr>ISO: -</nobr><br/><nobr>Abmessungen: 40 x 30 Pixel (8 Bit)</nobr><br/>"
        "<nobr>Aufnahmedatum: -</nobr></td></tr></table>";
    EXPECT_EQ(text(item, 0, Qt::ToolTipRole), tooltip);
}

TEST(ImageTexts, TextsAreTheDocksOwn)
{
    ContextRecorder recorder;
    for (int kind : {0, 2}) {
        TextDocument d(kind);
        cbl::InputImage* image = d.add(40, 30);
        addTag(image, kExposureTime, 1, 250);
        addTag(image, kFNumber, 8, 1);
        d.align({image});
        IMTreeItem item(true, image, 0);
        // Qt asks the translator installed last first, so the recorder sees each lookup made while
        // it is installed. It is removed before the next document builds its dock, which keeps the
        // form's own lookups out of the record.
        QCoreApplication::installTranslator(&recorder); // after the dock's own form was translated
        d.dock.updateImageItemText(0, &item);
        QCoreApplication::removeTranslator(&recorder);
    }
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(recorder.contexts.isEmpty());
    for (const QString& seen : recorder.contexts)
        EXPECT_TRUE(seen.startsWith("ImageManageWidget | ")) << seen.toStdString();
}

TEST(ImageTexts, CheckStatesFollowTheFlags)
{
    struct Case {
        int kind, categoryFlags, optimizeFlags, exposureFlags;
        QVariant alignment, viewpoint, exposure;
    };
    // An invalid variant stands for a column without a check box, which differs from a box that is
    // unchecked.
    const QVariant none;
    // Category bit 2 brings the alignment box and bit 4 the exposure box; the viewpoint box is
    // there in each case. The optimize bits in 7 tick alignment and those in 0x1D8 tick viewpoint,
    // so 0x008 alone gives 0 and 2. exposureFlags ticks exposure. The last case is single-row: all
    // three boxes show but stay unticked, whatever the flags. The value 2 is Qt::Checked.
    const Case cases[] = {
        {2, 0, 0x1D8, 1, none, 2, none},  {2, 6, 0x1DF, 1, 2, 2, 2},   {2, 6, 7, 0, 2, 0, 0},
        {2, 2, 0x008, 0, 0, 2, none},     {2, 4, 0, 1, none, 0, 2},    {0, 6, 0x1DF, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TextDocument d(c.kind);
        cbl::InputImage* image = d.add(40, 30);
        image->optimizeFlags = c.optimizeFlags;
        image->exposureFlags = c.exposureFlags;
        d.project.status.categoryFlags = c.categoryFlags;
        IMTreeItem item(true, image, 0);
        item.setData(3, Qt::CheckStateRole, 2); // a stale box goes when the option is off
        d.dock.updateImageItemText(0, &item);
        const QVariant checks[] = {item.data(3, Qt::CheckStateRole), item.data(4, Qt::CheckStateRole),
                                   item.data(5, Qt::CheckStateRole)};
        const QVariant expected[] = {c.alignment, c.viewpoint, c.exposure};
        for (int i = 0; i < 3; ++i) {
            // Validity is compared on its own because toInt on an invalid variant returns 0 and
            // would pass for an unchecked box.
            EXPECT_EQ(checks[i].isValid(), expected[i].isValid()) << "column " << 3 + i << " flags " << c.categoryFlags;
            if (expected[i].isValid()) {
                EXPECT_EQ(checks[i].toInt(), expected[i].toInt()) << "column " << 3 + i;
            }
        }
    }
}

TEST(ImageTexts, UnusedCategoriesStayEmpty)
{
    TextDocument d(2);
    cbl::InputImage* image = d.add(40, 30);
    // Lens values, a focal length and an alignment are all present, so the dashes in entries 4 to
    // 16 are not just the result of missing data.
    image->setLens(0.1, 0.2, 0.3, 0.4, {}, {}, cbl::VXRegistration::lensRectilinear, false);
    d.project.options.panoConfig.focalLength = 20;
    d.align({image});
    ImgItemInfo info;
    const std::vector<std::string> t = infoOf(d.doc(), 0, &info);
    // The size is asserted before the entries are read: 34 texts make 33 the highest valid index,
    // which is the blue white balance.
    ASSERT_EQ(t.size(), 34u);
    for (int k = 4; k <= 16; ++k)
        EXPECT_EQ(t[size_t(k)], "-") << k;
    // The flags carry the image's workImage, not the InputImage itself.
    EXPECT_EQ(info.image, image->workImage);
    EXPECT_TRUE(info.inAlignment);
    EXPECT_TRUE(info.viewpointZero);
}

// A name that is markup stays text: no live link to the exposure editor in the file column.
TEST(ImageTexts, FileNameIsEscaped)
{
    TextDocument d(2);
    cbl::InputImage* image = d.add(40, 30, 0, L"/photos/<a href=\"exposure\">x.jpg");
    d.align({image});
    ImageTreeFixture view;
    auto* group = ImageTreeFixture::makeGroup(0);
    // This row sits in a real tree view, unlike the loose items above, because the painted
    // document is checked as well as the stored text.
    auto* item = new IMTreeItem(true, image, 0);
    view.root()->insertChild(0, group);
    group->insertChild(0, item);
    d.dock.updateImageItemText(0, item);
    const std::string escaped = "&lt;a href=&quot;exposure&quot;&gt;x.jpg";
    EXPECT_NE(text(*item, 1).find(escaped), std::string::npos);
    EXPECT_NE(text(*item, 1, Qt::ToolTipRole).find("<nobr>Name: " + escaped + "</nobr>"), std::string::npos);
    EXPECT_EQ(text(*item, 1).find("<a href"), std::string::npos);

    view.tree.expandAll();
    view.tree.resize(900, 300);
    view.tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view.tree));
    // Grabbing the viewport forces the rows to be painted, and the document in anchors[1] is read
    // after that.
    view.tree.viewport()->grab();
    const QTextDocument* painted = item->anchors[1].document;
    ASSERT_NE(painted, nullptr);
    EXPECT_TRUE(painted->toPlainText().contains("<a href=\"exposure\">x.jpg"));
    // A search for "<a href" in the stored text can't show how Qt parsed it, so each fragment of
    // the painted document is checked for an anchor format. The file column has no links of its
    // own, so none is expected at all.
    for (QTextBlock b = painted->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            EXPECT_FALSE(it.fragment().charFormat().isAnchor()) << it.fragment().text().toStdString();
}

TEST(ImageTexts, NumbersUnderTheUsersLocale)
{
    // The document, the row and the texts are all made inside the lambda, so the whole formatting
    // runs while LC_ALL is changed. The strings are compared after the environment is restored.
    auto build = [](std::vector<std::string>& t) {
        TextDocument d(2);
        cbl::InputImage* image = d.add(40, 30);
        addTag(image, kFNumber, 28, 10);
        addTag(image, kExposureTime, 13, 10);
        addTag(image, kFocal35, 26);
        image->projection.exposure->gain = 0.5;
        IMTreeItem item(true, image, 0);
        d.dock.updateImageItemText(0, &item);
        t = infoOf(d.doc(), 0);
    };
    std::vector<std::string> t;
    // A locale that is not generated on this system: the program's formats fall back to "C".
    withLocale("xx_NOWHERE.UTF-8", [&] { build(t); });
    EXPECT_EQ(t[18], "f / 2.8");
    EXPECT_EQ(t[21], "+1.00 EV");
    EXPECT_EQ(t[3], "26.00mm\n");

    // GTEST_SKIP leaves the test at once, so it comes after the fallback checks, which need no
    // installed locale.
    if (!localeInstalled("de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not generated here";
    withLocale("de_DE.UTF-8", [&] { build(t); });
    // Aperture, exposure and focal length take the decimal comma of the user's locale. The
    // exposure time of 13/10 was chosen because its text has a decimal point that must survive the
    // change.
    EXPECT_EQ(t[18], "f / 2,8");
    EXPECT_EQ(t[21], "+1,00 EV");
    EXPECT_EQ(t[3], "26,00mm\n");
    EXPECT_EQ(t[17], "1.30 s") << "the shutter speed keeps printf's own point";
}
