// The help panel's texts: headline, info text and remark for every kind of document, stage,
// view page and edit mode, and how they are cut to the callers' buffers.
#include "app/views/tooltip_window.h"

#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "support/program_language.h"

#include <QCoreApplication>
#include <QImage>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

// Expected texts are the German source strings, kept in UTF-8 and widened by wide() before
// comparing. The match is exact, so rewording a text in the panel means changing it here too.
const char* const kMultiImportHead =
    "Mehrreihiges Panorama - Einzelbilder importieren";
const char* const kMultiAlignHead =
    "Mehrreihiges Panorama - Bildausrichtung bearbeiten";
const char* const kMultiExposureHead =
    "Mehrreihiges Panorama - Helligkeitskorrektur ändern";
const char* const kMultiHorizonHead =
    "Mehrreihiges Panorama - Horizont begradigen";
const char* const kMultiGraphicsHead =
    "Mehrreihiges Panorama - Grafiken einfügen";
const char* const kMultiEditHead =
    "Mehrreihiges Panorama - Bearbeiten und fertigstellen";
const char* const kMultiFinishedHead =
    "Mehrreihiges Panorama - Nachbearbeiten und ausgeben";
const char* const kDocImportHead =
    "Dokument zusammenfügen - Einzelbilder importieren";
const char* const kDocEditHead =
    "Dokument zusammenfügen - Bearbeiten und fertigstellen";
const char* const kDocFinishedHead =
    "Dokument zusammenfügen - Nachbearbeiten und ausgeben";
const char* const kRowImportHead =
    "Einreihiges Panorama - Einzelbilder importieren";
// Expected for a single-row project whose document is marked imported. Such a panorama has no
// single-image import step, so the table pairs it with stages 8 and 12 and never with the import
// headline.
const char* const kImportedEditHead =
    "Panorama bearbeiten und fertigstellen";
const char* const kRowEditHead =
    "Einreihiges Panorama - Bearbeiten und fertigstellen";
const char* const kImportedFinishedHead =
    "Panorama nachbearbeiten und ausgeben";
const char* const kRowFinishedHead =
    "Einreihiges Panorama - Nachbearbeiten und ausgeben";
// Expected on page 0 of a multi-row project at stages 5 and 10, whatever the edit mode. On pages 1
// and 2 the info text depends on the mode instead.
const char* const kOverviewInfo =
    "Übersicht über die Einzelbilder.\n\nSie können Korrekturen am Panorama mit den Funktionen "
    "unter 'Bearbeiten' vornehmen oder das Panorama mittels 'Berechnen/Zuschneiden' fertigstellen.";
const char* const k3DAlignInfo =
    "Steuerung der 3D-Ansicht:\n\n-(A) Linke Maustaste:\nBild greifen und verschieben oder an der "
    "Ecke eines Bildes greifen und drehen\n-(B) Rechte Maustaste: Kamera bewegen\n- Mausrad: "
    "einzoomen/auszoomen";
const char* const k3DExposureInfo =
    "Steuerung der 3D-Ansicht:\n\n-(A) Linke Maustaste: Einzelbild auswählen\n-(B) Rechte "
    "Maustaste: Kamera bewegen\n- Mausrad: einzoomen/auszoomen";
const char* const k3DGraphicsInfo =
    "Steuerung der 3D-Ansicht:\n\n-(A) Linke Maustaste:\nGrafik greifen und verschieben, an einer "
    "Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern\n-(B) Rechte "
    "Maustaste: Kamera bewegen\n- Mausrad: einzoomen/auszoomen";
// The general text of the 3-D page. The table expects it in mode 0 and also in mode 7: the horizon
// has a text of its own only on the 2-D page, so the two pages are not symmetrical.
const char* const k3DInfo =
    "Steuerung der 3D-Ansicht:\n\n-(A) Linke Maustaste: Kamera bewegen\n-(B) Rechte Maustaste: "
    "Kamera bewegen\n- Mausrad: einzoomen/auszoomen\n\nDie Darstellung zeigt eine Vorschau des "
    "Panoramas.\n\nSie können Korrekturen am Panorama mit den Funktionen unter 'Bearbeiten' "
    "vornehmen oder das Panorama mittels 'Berechnen/Zuschneiden' fertigstellen.";
const char* const k2DAlignInfo =
    "Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste:\nBild greifen und verschieben oder an der "
    "Ecke eines Bildes greifen und drehen\n-(B) Rechte Maustaste: Ansicht scrollen";
const char* const k2DExposureInfo =
    "Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste: Einzelbild auswählen\n-(B) Rechte "
    "Maustaste: Ansicht scrollen";
// Has no 3-D counterpart. With mode 7, page 2 expects this text while page 1 expects k3DInfo,
// under the same horizon headline.
const char* const k2DHorizonInfo =
    "Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste: Panorama greifen und verschieben oder "
    "drehen\n-(B) Rechte Maustaste: Ansicht scrollen";
const char* const k2DGraphicsInfo =
    "Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste:\nGrafik greifen und verschieben, an einer "
    "Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern\n-(B) Rechte "
    "Maustaste: Ansicht scrollen";
const char* const k2DInfo =
    "Steuerung der 2D-Ansicht:\n\n-(A) Linke Maustaste: Ansicht scrollen\n-(B) Rechte Maustaste: "
    "Ansicht scrollen\n\nDie Darstellung zeigt eine Vorschau des Panoramas.\n\nSie können "
    "Korrekturen am Panorama mit den Funktionen unter 'Bearbeiten' vornehmen oder das Panorama "
    "mittels 'Berechnen/Zuschneiden' fertigstellen.";
const char* const kMultiImportInfo =
    "Mit 'Importieren...' können die Einzelbilder für das Panorama geladen werden.\n\nDie Bilder "
    "können in beliebiger Reihenfolge und Lage vorliegen.\n\nFahren Sie dann mit dem Einstellen der "
    "'Vorgaben' oder 'Ausrichten' zum Panorama fort.";
const char* const kRowImportInfo =
    "Mit 'Importieren...' können die Einzelbilder für das Panorama geladen werden.\n\nOrdnen Sie "
    "die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die "
    "passende Lage.\n\nFahren Sie dann mit dem Einstellen der 'Vorgaben' oder 'Ausrichten' zum "
    "Panorama fort.";
const char* const kDocImportInfo =
    "Mit 'Importieren...' können die Teilbilder des Dokuments geladen werden.\n\nOrdnen Sie die "
    "Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die "
    "passende Lage.\n\nFahren Sie dann mit dem 'Ausrichten' der Bilder fort.";
const char* const kDocEditInfo =
    "Die Darstellung zeigt nun eine Vorschau des Dokuments.\n\nSie können Korrekturen mit den "
    "Funktionen unter 'Bearbeiten' vornehmen oder das Zusammenfügen mittels 'Berechnen/Zuschneiden' "
    "abschließen.";
const char* const kRowEditInfo =
    "Die Darstellung zeigt nun eine Vorschau des Panoramas.\n\nSie können Korrekturen am Panorama "
    "mit den Funktionen unter 'Bearbeiten' vornehmen oder das Panorama mittels "
    "'Berechnen/Zuschneiden' fertigstellen.";
// Shared by all three kinds from stage 12 on, and not affected by page or mode: {multi, 14, 2, 3}
// still expects it although its headline is the one for aligning.
const char* const kFinishedInfo =
    "Das Panorama kann nun mit 'Speichern' in verschiedenen Formaten ausgegeben oder ausgedruckt "
    "werden.\n\nSie können das Panoramabild noch mit 'Optimieren' und 'Skalieren' nachbearbeiten "
    "oder es mittels 'Hotspots' zum Teil einer virtuellen Tour machen.\n\nEbenso können Sie mit "
    "'Bearbeiten' oder 'Berechnen/Zuschneiden' nochmal zurückgehen und Korrekturen am Panorama "
    "vornehmen";
// Expected for multi-row projects in modes 0 and 1 on pages 1, 2 and 3. The overview page and the
// special edit modes show no remark.
const char* const kMultiRemark =
    "Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die "
    "endgültige Qualität des Panoramas. Diese wird erst mit 'Berechnen/Zuschneiden' erreicht.";
// The counterpart of kMultiRemark for single-row and document projects. An imported panorama gets
// none: the row with stage 8 expects an empty remark.
const char* const kPreviewRemark =
    "Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige Qualität des "
    "Panoramas. Diese wird erst mit 'Berechnen/Zuschneiden' erreicht.";

// The values matter: projectFor() hands them to the PanoramaProject constructor as the project's
// kind. The tests below that pass a plain 0 therefore build a single-row project.
enum Kind { multi = 2, document = 1, row = 0 };

// One project state and the three texts it must produce. For example {multi, 5, 2, 7, ...} is a
// multi-row project at stage 5, on view page 2, in edit mode 7: it expects the horizon headline,
// the 2-D horizon text and no remark.
struct TextCase {
    Kind kind;
    int stage, page, mode;
    // Set it only together with row, because projectFor() then treats the document as a
    // PanoramaSingleRow.
    bool imported;
    const char* headline;
    const char* info;   // nullptr: empty
    const char* remark; // nullptr: empty
};

// Each row of the three tables at least once, and the cases where a text stays empty.
const TextCase kTextCases[] = {
    {multi, 1, 0, 0, false, kMultiImportHead, kMultiImportInfo, nullptr},
    {multi, 0, 1, 3, false, kMultiImportHead, kMultiImportInfo, nullptr},
    {multi, 5, 1, 3, false, kMultiAlignHead, k3DAlignInfo, nullptr},
    {multi, 5, 1, 4, false, kMultiExposureHead, k3DExposureInfo, nullptr},
    {multi, 5, 1, 7, false, kMultiHorizonHead, k3DInfo, nullptr},
    {multi, 5, 1, 8, false, kMultiGraphicsHead, k3DGraphicsInfo, nullptr},
    {multi, 5, 1, 0, false, kMultiEditHead, k3DInfo, kMultiRemark},
    {multi, 11, 2, 3, false, kMultiAlignHead, k2DAlignInfo, nullptr},
    {multi, 2, 2, 4, false, kMultiExposureHead, k2DExposureInfo, nullptr},
    {multi, 5, 2, 7, false, kMultiHorizonHead, k2DHorizonInfo, nullptr},
    {multi, 5, 2, 8, false, kMultiGraphicsHead, k2DGraphicsInfo, nullptr},
    {multi, 5, 2, 1, false, kMultiEditHead, k2DInfo, kMultiRemark},
    {multi, 5, 0, 0, false, kMultiEditHead, kOverviewInfo, nullptr},
    {multi, 10, 0, 3, false, kMultiAlignHead, kOverviewInfo, nullptr},
    {multi, 5, 3, 0, false, kMultiEditHead, nullptr, kMultiRemark},
    {multi, 12, 1, 0, false, kMultiFinishedHead, kFinishedInfo, nullptr},
    {multi, 14, 2, 3, false, kMultiAlignHead, kFinishedInfo, nullptr},
    {document, 1, 0, 0, false, kDocImportHead, kDocImportInfo, nullptr},
    {document, 5, 0, 3, false, kDocEditHead, kDocEditInfo, kPreviewRemark},
    {document, 11, 0, 0, false, kDocEditHead, kDocEditInfo, kPreviewRemark},
    {document, 12, 0, 0, false, kDocFinishedHead, kFinishedInfo, nullptr},
    {row, 0, 0, 0, false, kRowImportHead, kRowImportInfo, nullptr},
    {row, 2, 0, 0, false, kRowEditHead, kRowEditInfo, kPreviewRemark},
    {row, 8, 0, 0, true, kImportedEditHead, kRowEditInfo, nullptr},
    {row, 12, 0, 0, true, kImportedFinishedHead, kFinishedInfo, nullptr},
    {row, 13, 0, 5, false, kRowFinishedHead, kFinishedInfo, nullptr},
};

// Builds a project in the state a table row describes. The caller owns it and must keep it alive
// while a panel points to it, since panel.project is a plain pointer.
std::unique_ptr<cbl::PanoramaProject> projectFor(const TextCase& c)
{
    auto project = std::make_unique<cbl::PanoramaProject>(L"help", 1, c.kind);
    project->status.stitchState = c.stage;
    project->status.mainView = c.page;
    project->editor->mode = cbl::tPanoEditMode(c.mode);
    // The cast is not checked at run time, so a table row that set imported for a kind with
    // another document type would write into the wrong object.
    if (c.imported)
        static_cast<cbl::singlerow::PanoramaSingleRow*>(project->document)->imported = true;
    return project;
}

// A null pointer becomes an empty string, which lets the table's nullptr entries be compared
// directly with the empty text the panel returns. Decoding as UTF-8 keeps the umlauts intact.
std::wstring wide(const char* utf8) { return utf8 ? QString::fromUtf8(utf8).toStdWString() : std::wstring(); }

// Holds copies, so the results stay valid after the buffers in textsOf() are gone and after the
// panel gets another project.
struct Texts {
    std::wstring headline, info, remark;
};

// Reads all three texts through the buffer interface the panel offers its callers.
Texts textsOf(cbl::TooltipWindow& panel)
{
    // Filled with '#' and not with zeros: an empty result then proves that the getter wrote a
    // terminator. A zeroed buffer would look empty even if nothing had been written.
    std::vector<wchar_t> headline(cbl::TooltipWindow::headlineBufferSize, L'#');
    std::vector<wchar_t> info(cbl::TooltipWindow::textBufferSize, L'#');
    std::vector<wchar_t> remark(cbl::TooltipWindow::textBufferSize, L'#');
    // Sizes are counted in characters, not bytes, and include the place for the terminator.
    panel.getHeadlineText(headline.data(), int(headline.size()));
    panel.getInfoText(info.data(), int(info.size()));
    panel.getRemark(remark.data(), int(remark.size()));
    // Each string is built up to the first null character, so the '#' characters left behind the
    // terminator drop out.
    return {headline.data(), info.data(), remark.data()};
}

// Answers every text of context QObject whose source starts with prefix with a long text.
class LongTranslation : public QTranslator {
public:
    // The length is reached by repeating the filler and is rounded down to whole repeats: 500 with
    // the five characters of "Wort " gives 100 words. The filler must not be empty, as its size is
    // the divisor.
    LongTranslation(const char* prefix, int length, const QString& filler = QStringLiteral("x"))
        : prefix_(QString::fromUtf8(prefix)), text_(filler.repeated(length / filler.size()))
    {
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() then returns
    // false. This one answers from memory, so it has to say that it has content.
    bool isEmpty() const override { return false; }
    // Called by Qt for each text looked up while the translator is installed, so it must leave
    // unrelated texts alone.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // The prefix has to be long enough to pick one text. "Die Darstellung zeigt nun eine
        // Vorschau des Panoramas" matches the single-row text, while the document text with the
        // same beginning goes on with "des Dokuments".
        if (qstrcmp(context, "QObject") == 0 && QString::fromUtf8(source).startsWith(prefix_))
            return text_;
        // A null string means "not found": Qt asks the next translator and in the end falls back
        // to the source text. A string that is empty but not null would count as a translation.
        return QString();
    }

private:
    QString prefix_, text_;
};

} // namespace

// One panel serves all rows, so a text carried over from the previous project would show up as a
// mismatch in the next row.
TEST(HelpTexts, EveryRowOfTheThreeTables)
{
    // The texts depend on the project alone; no scroll area is needed to ask for them.
    cbl::TooltipWindow panel(nullptr);
    for (const TextCase& c : kTextCases) {
        auto project = projectFor(c);
        panel.project = project.get();
        const Texts t = textsOf(panel);
        // All rows share the same three expectations, so the message has to name the row that
        // failed.
        const std::string what = "kind " + std::to_string(c.kind) + " stage " + std::to_string(c.stage) + " page " +
                                 std::to_string(c.page) + " mode " + std::to_string(c.mode) +
                                 (c.imported ? " imported" : "");
        EXPECT_EQ(t.headline, wide(c.headline)) << what;
        EXPECT_EQ(t.info, wide(c.info)) << what;
        EXPECT_EQ(t.remark, wide(c.remark)) << what;
    }
}

// Covers two separate gaps: a panel that was never given a project, and a project without a
// document. In both, the getters must still terminate the buffers.
TEST(HelpTexts, NoProjectOrDocumentGivesEmptyTexts)
{
    cbl::TooltipWindow panel(nullptr);
    const Texts none = textsOf(panel);
    EXPECT_TRUE(none.headline.empty());
    EXPECT_TRUE(none.info.empty());
    EXPECT_TRUE(none.remark.empty());

    cbl::PanoramaProject project(L"help", 1, 0);
    // At stage 5 a single-row project normally has all three texts, so the empty results below can
    // come only from the missing document.
    project.status.stitchState = 5;
    cbl::PanoramaBase* doc = project.document;
    project.document = nullptr;
    panel.project = &project;
    const Texts missing = textsOf(panel);
    // Put back before anything else happens, so that the project is destroyed with the document it
    // was created with.
    project.document = doc;
    EXPECT_TRUE(missing.headline.empty());
    EXPECT_TRUE(missing.info.empty());
    EXPECT_TRUE(missing.remark.empty());
}

// A translation longer than the buffer is cut to size - 1 characters and null-terminated;
// nothing past the given size is written.
TEST(HelpTexts, LongTranslationsAreCutToTheBuffer)
{
    // The expected count is the smaller of length and size - 1, since one place goes to the
    // terminator.
    struct Case {
        const char* source; // prefix of the translated source text
        int length;         // of the translation
        int size;           // buffer size passed
        int kept;           // characters expected
        int text;           // 0 headline, 1 info, 2 remark
    };
    // The cases go around the limit: 2000 characters into 1024 places leave 1023, 1023 fit
    // exactly, 40 stay whole, and a size of 1 has room for the terminator only.
    const Case cases[] = {
        {"Die Darstellung zeigt nun eine Vorschau des Panoramas", 2000, 1024, 1023, 1},
        {"Einreihiges Panorama - Bearbeiten", 2000, 512, 511, 0},
        {"Die Darstellung zeigt eine verkleinerte", 1500, 1024, 1023, 2},
        {"Die Darstellung zeigt nun eine Vorschau des Panoramas", 1023, 1024, 1023, 1},
        {"Die Darstellung zeigt nun eine Vorschau des Panoramas", 40, 1024, 40, 1},
        {"Die Darstellung zeigt nun eine Vorschau des Panoramas", 2000, 1, 0, 1},
    };
    // A single-row project at stage 5 shows the headline, info text and remark whose beginnings
    // the cases name. In another state the prefixes would match nothing.
    cbl::PanoramaProject project(L"help", 1, 0);
    project.status.stitchState = 5;
    cbl::TooltipWindow panel(nullptr);
    panel.project = &project;
    for (const Case& c : cases) {
        LongTranslation translation(c.source, c.length);
        QCoreApplication::installTranslator(&translation);
        // The 16 extra places are guards: the getter is told c.size, so for 1024 the places 1024
        // to 1039 must keep their '#'.
        std::vector<wchar_t> buffer(c.size + 16, L'#');
        if (c.text == 0)
            panel.getHeadlineText(buffer.data(), c.size);
        else if (c.text == 1)
            panel.getInfoText(buffer.data(), c.size);
        else
            panel.getRemark(buffer.data(), c.size);
        // Taken out before the next case installs its own, so no case sees the text of an earlier
        // one.
        QCoreApplication::removeTranslator(&translation);
        EXPECT_EQ(std::wcslen(buffer.data()), size_t(c.kept)) << c.source << " " << c.size;
        EXPECT_EQ(buffer[c.kept], L'\0');
        EXPECT_EQ(std::wstring(buffer.data(), c.kept), std::wstring(c.kept, L'x'));
        // Starts at c.size, not behind the terminator: what the getter leaves between the end of a
        // short text and the end of the buffer is not laid down here.
        for (size_t i = c.size; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], L'#') << "written past the buffer at " << i;
    }
    // No room at all: nothing is written.
    wchar_t untouched = L'#';
    // The project still has an info text at this point, so the unchanged character is due to the
    // size of 0 and not to an empty text. Not even a terminator may be written.
    panel.getInfoText(&untouched, 0);
    EXPECT_EQ(untouched, L'#');
    // There is nothing to compare; the call passes by returning without touching the null pointer.
    panel.getInfoText(nullptr, 1024);
}

// Both translation files carry every text of the panel, multi-line ones included.
TEST(HelpTexts, EnglishAndFrenchTranslateEveryText)
{
    cbl::TooltipWindow panel(nullptr);
    for (const char* language : {"en", "fr"}) {
        // Lives for one turn of the outer loop, so the texts of one language are read completely
        // before the other language is loaded.
        const vxtest::ProgramLanguage translation(language);
        // Stops the test here, since without the file every text below would fail with the same
        // cause.
        ASSERT_TRUE(translation.loaded()) << qPrintable(translation.file());
        for (const TextCase& c : kTextCases) {
            auto project = projectFor(c);
            panel.project = project.get();
            const Texts t = textsOf(panel);
            for (const auto& [shown, source] : {std::pair{t.headline, c.headline}, std::pair{t.info, c.info},
                                                std::pair{t.remark, c.remark}}) {
                // Texts the table expects to be empty have nothing to translate and are skipped.
                if (source) {
                    EXPECT_FALSE(shown.empty()) << language << ": " << source;
                    // A missing entry is not reported by Qt; the lookup quietly returns the German
                    // source. Being different from the source is therefore the sign of a
                    // translation, and one that reads the same as the German would fail too.
                    EXPECT_NE(shown, wide(source)) << language << ": " << source;
                }
            }
        }
    }
}

// Text blocks taller than their limits are cut there: the panel stops growing.
TEST(HelpTexts, TallTextsStopAtTheirLimits)
{
    cbl::PanoramaProject project(L"help", 1, 0);
    project.status.stitchState = 5;
    cbl::TooltipWindow panel(nullptr);
    panel.project = &project;
    // Both flags are set by hand: a panel starts inactive, and whether it starts folded depends on
    // the global configuration.
    panel.active = true;
    panel.collapsed = false;
    // Words with spaces give the text places to wrap, so it grows in height. The unbroken "x"
    // filler has none.
    const QString words = QStringLiteral("Wort ");
    LongTranslation headline("Einreihiges Panorama - Bearbeiten", 500, words);
    LongTranslation info("Die Darstellung zeigt nun eine Vorschau des Panoramas", 1000, words);
    LongTranslation remark("Die Darstellung zeigt eine verkleinerte", 1000, words);
    // The casts give the braced list one element type; without them the loop would run over
    // LongTranslation pointers.
    for (QTranslator* t : {static_cast<QTranslator*>(&headline), static_cast<QTranslator*>(&info),
                           static_cast<QTranslator*>(&remark)})
        QCoreApplication::installTranslator(t);
    // 800 rows leave room for the expected box of 657, so this test meets the limits of the text
    // blocks and not those of the canvas.
    QImage canvas(640, 800, QImage::Format_RGB32);
    canvas.fill(0xffffffffu);
    // The box is laid out while drawing, so boxHeight can be checked only after this call.
    panel.copy2QImage(&project, &canvas, QRect(QPoint(0, 0), QPoint(640, 800)));
    EXPECT_EQ(panel.getHeadlineHeight(), 77 + 7);
    EXPECT_EQ(panel.getInfoTextHeight(), 384 + 14);
    EXPECT_EQ(panel.getRemarkHeight(), 115 + 10);
    // The same sum as for any unfolded panel without a pictogram: headline 84, 5, 19, info text
    // 398, remark 125 and 26, together 657. The three text heights are the ones checked just
    // above.
    EXPECT_EQ(panel.boxHeight, 84 + 5 + 19 + 398 + 125 + 26);
    // The translators are local objects, and later tests expect the untranslated texts again.
    for (QTranslator* t : {static_cast<QTranslator*>(&headline), static_cast<QTranslator*>(&info),
                           static_cast<QTranslator*>(&remark)})
        QCoreApplication::removeTranslator(t);
}
