// The status texts of the details, blend and crop handlers come out in the chosen language.
#include "tests/app/views/row_edit_fixture.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Adds nothing to the row-edit fixture; it only gives these tests a suite name of their own.
class RowEditTexts : public vxtest::RowEditTest {};

TEST_F(RowEditTexts, StatusTextsInEnglishAndFrench)
{
    openRow();
    // One language per case: the translation file and the status texts expected from it. The wrap
    // text is what the crop handler shows when full360 is set.
    struct Case {
        const char* file;
        const wchar_t* details;
        const wchar_t* blend;
        const wchar_t* crop;
        const wchar_t* wrap;
    };
    const Case cases[] = {
        {"vexora_en.qm", L"Use the mouse to select single tile pairs and shift them against each other. Hold Ctrl to "
                         L"select several.",
         L"Drag the edges of the overlaps with the mouse to change the blend area.",
         L"Drag the edges to resize the area to crop, and its corners to rotate it.",
         L"Drag the edges to resize the area to crop, or move its centre."},
        {"vexora_fr.qm",
         L"Avec la souris, vous pouvez s\u00e9lectionner des paires de tuiles et les d\u00e9caler l'une par rapport "
         L"\u00e0 l'autre. Touche Ctrl pour une s\u00e9lection multiple.",
         L"Faites glisser les bords des chevauchements avec la souris pour modifier la zone de fondu.",
         L"Vous pouvez modifier la taille de la zone \u00e0 recadrer par ses bords et la faire pivoter par ses coins.",
         L"Vous pouvez modifier la taille de la zone \u00e0 recadrer par ses bords ou en d\u00e9placer le centre."},
    };
    // The handlers are made once, before any translator is installed, and serve both languages.
    // The test therefore passes only if the texts are looked up at each move and not kept from
    // construction.
    auto details = make<cbl::DetailsMouseHandler>();
    auto blend = make<cbl::BlendMouseHandler>();
    auto crop = make<cbl::CropMouseHandler>();
    for (const Case& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(VX_BIN_DIR "/") + c.file)) << c.file;
        QCoreApplication::installTranslator(&translator);
        // Drops the calls recorded in the previous language, so that texts(11) holds just the four
        // texts of this pass.
        host.clear();
        // Has to be reset in each pass, because the previous one leaves it true.
        config().full360 = false;
        move(*details, 10, 10);
        move(*blend, 10, 10);
        move(*crop, 10, 10);
        config().full360 = true;
        move(*crop, 10, 10);
        QCoreApplication::removeTranslator(&translator);
        // The order of the moves above must match this list. A mismatch does not end the test, so
        // the other language is still checked.
        EXPECT_EQ(texts(11), (std::vector<std::wstring>{c.details, c.blend, c.crop, c.wrap})) << c.file;
    }
}

} // namespace
