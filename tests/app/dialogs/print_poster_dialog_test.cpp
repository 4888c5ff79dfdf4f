// The poster print preview offscreen: first layout and zoom, page boxes, the size and border
// fields, the settings, printer setup, the print job to PDF printers and the preview canvas.
#include "app/dialogs/print_poster_dialog.h"
#include "app/dialogs/printer_factory.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "common/ini_settings.h"
#include "engine/imaging/editing/pano_image.h"
#include "tests/app/dialogs/dialogs_fixture.h"
#include "tests/app/shell/commands/example_pano.h"
#include "tests/support/test_data.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPaintDevice>
#include <QPageSize>
#include <QPrinter>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

// One message box the dialog wanted to show, caught by the function that SetUp puts in place of
// the real one.
struct Box {
    QString title;
    QString text;
};

// PDF printers in the test's folder stand in for the installed ones.
struct PdfPrinters {
    // Has to be set before the first printer is made, because file() builds the output path from
    // it.
    static inline QString folder;
    static inline QStringList names;
    static inline QString defaultPrinter;
    static inline QStringList created; // the name of every printer made, in order
    // Keyed by address, and an entry stays when its printer is deleted. make() writes the entry
    // anew, so an address that is used again answers with the latest name.
    static inline std::map<const QPrinter*, QString> nameOfPrinter;

    static QString file(const QString& name) { return folder + "/" + name + ".pdf"; }
    // The receiver owns the printer and has to delete it. Fixed resolution and page size keep the
    // pixel numbers in the tests independent of the machine: 210 mm of A4 width at 300 dots per
    // inch are about 2480 pixels.
    static QPrinter* make(const QString& name)
    {
        created << name;
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setResolution(300);
        p->setPageSize(QPageSize(QPageSize::A4));
        // The empty name means Qt's default destination. Without the replacement its file would be
        // called just ".pdf".
        p->setOutputFileName(file(name.isEmpty() ? QStringLiteral("default") : name));
        nameOfPrinter[p] = name;
        return p;
    }
    // The hooks read the static lists when they are called, not when they are installed. A test
    // can therefore change names or defaultPrinter after SetUp, and the next dialog sees the
    // change.
    static void install()
    {
        created.clear();
        nameOfPrinter.clear();
        cbl::printers::availableNames = [] { return names; };
        cbl::printers::defaultName = [] { return defaultPrinter; };
        cbl::printers::create = make;
        // A printer that make() did not build has no entry and answers with an empty name.
        cbl::printers::nameOf = [](const QPrinter* p) {
            auto it = nameOfPrinter.find(p);
            return it == nameOfPrinter.end() ? QString() : it->second;
        };
    }
};

// Gives each test its own settings folder, PDF printers and a recorder for message boxes. Whatever
// is static or global is put back afterwards, so the order of the tests does not matter.
class PosterDialog : public ::testing::Test {
protected:
    QTemporaryDir root;
    std::wstring savedAppData;
    // Static, because the lambda that fills it captures nothing.
    static inline std::vector<Box> boxes;
    decltype(cbl::prompts::box) savedBox = nullptr;

    void SetUp() override
    {
        initDialogResources();
        ASSERT_TRUE(root.isValid());
        savedAppData = AppDataDir;
        QDir().mkpath(root.filePath("config"));
        // The slash at the end is needed: ini() appends the file name directly.
        AppDataDir = (root.filePath("config") + "/").toStdWString();
        PdfPrinters::folder = root.path();
        PdfPrinters::names = QStringList{"OtherPDF", "PosterPDF"};
        PdfPrinters::defaultPrinter = "OtherPDF";
        PdfPrinters::install();
        // The remembered printer is static and outlives the dialog that chose it. Left set, it
        // would take the place of the default printer in the next test.
        PrintPosterDialog::qprinter_valid = false;
        PrintPosterDialog::current_printerinfo.clear();
        boxes.clear();
        savedBox = cbl::prompts::box;
        // Answers OK at once. A real modal box would wait for a click that no test makes.
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            boxes.push_back({title, text});
            return QMessageBox::Ok;
        };
    }
    void TearDown() override
    {
        cbl::prompts::box = savedBox;
        cbl::printers::useSystemPrinters();
        PrintPosterDialog::setupHook = nullptr;
        PrintPosterDialog::qprinter_valid = false;
        PrintPosterDialog::current_printerinfo.clear();
        AppDataDir = savedAppData;
    }

    // The name handed to the settings functions. The file on disk has a "q" appended, which is why
    // the tests open and remove it with that suffix.
    std::wstring ini() const { return AppDataDir + L"Vexora.INI"; }

    // A textured 8-bit picture of w x h.
    static std::unique_ptr<cbl::PanoImage> picture(int w, int h)
    {
        auto image = std::make_unique<cbl::PanoImage>(w, h, cbl::tPixelType::pixRGBA8);
        // The top byte is 0xff throughout, the other three follow x, y and both. At x = 10, y = 20
        // they are 70, 100 and 10 ^ 20 = 30, which gives 0xff46641e.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image->row<uint32_t>(y)[x] = 0xff000000u | uint32_t((x * 7) & 255) << 16 | uint32_t((y * 5) & 255) << 8 |
                                             uint32_t((x ^ y) & 255);
        return image;
    }

    // The dialog keeps a plain pointer to the image, so callers declare the image first and it is
    // destroyed last. The events are processed here because the first layout and zoom belong to
    // the first show.
    static std::unique_ptr<PrintPosterDialog> shown(cbl::PanoImage* image, int pages, QSize size = {900, 700})
    {
        auto d = std::make_unique<PrintPosterDialog>(nullptr, image, pages, nullptr, nullptr, 0);
        d->resize(size);
        d->show();
        QCoreApplication::processEvents();
        return d;
    }

    // Returns -1 when the file cannot be opened, which tells "nothing printed" apart from a
    // document with no pages.
    static int pdfPages(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = f.readAll();
        // The search for a page also hits the page tree node, whose type merely has one more
        // letter. Three pages under one node give 4 hits less 1.
        return text.count("/Type /Page") - text.count("/Type /Pages");
    }

    // Places the image over exactly across x down pages.
    static void placeOver(PrintPosterDialog& d, int across, int down)
    {
        const int pw = d.layout.printableWidth(), ph = d.layout.printableHeight();
        // Three pixels short of the full multiple, so that the picture ends inside the last page
        // and does not touch the next one. The placement is written directly, hence the explicit
        // recount that follows.
        d.imageInfo->placement = {0, 0, across * pw - 3, down * ph - 3};
        d.UpdatePageCount();
    }
};

// A 2:1 picture across two pages is as high as one printable width. That is less than the
// printable height of an upright A4 page, so one row is enough.
TEST_F(PosterDialog, FirstShowSpansTheInitialPagesAndShowsThemWhole)
{
    auto image = picture(400, 200);
    struct Case {
        QSize size;
        int zoom;
    };
    // A4 pages: the width decides in a tall viewport, the height in a wide one.
    for (const Case& c : {Case{{680, 1000}, 50}, Case{{1600, 480}, 100}}) {
        auto d = shown(image.get(), 2, c.size);
        EXPECT_EQ(d->layout.pagesAcross, 2);
        EXPECT_EQ(d->layout.pagesDown, 1);
        EXPECT_EQ(d->zoom, c.zoom) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(d->pageBoxes.size(), 2u);
        EXPECT_EQ(d->pagesLabel->text(), "Seitenzahl: 2 x 1 Seiten");
        EXPECT_EQ(d->selectedLabel->text(), "2 Seite(n) ausgewählt");
        EXPECT_EQ(d->imageInfo->placement.right - d->imageInfo->placement.left, 2 * d->layout.printableWidth());
        EXPECT_EQ(d->previewArea->horizontalScrollBar()->value(), 0);
    }
    // value(0) yields an empty string when no printer was made, so this fails cleanly where an
    // index would abort.
    EXPECT_EQ(PdfPrinters::created.value(0), "OtherPDF") << "the default printer first";
}

// Doubling stops at 400. Halving is done in whole numbers, so 25 becomes 12, and 12 is the lower
// limit.
TEST_F(PosterDialog, ZoomStepsDoubleAndHalveWithinTheirLimits)
{
    auto image = picture(400, 200);
    auto d = shown(image.get(), 1);
    struct Case {
        bool in;
        std::vector<int> zooms;
    };
    for (const Case& c : {Case{true, {200, 400, 400}}, Case{false, {50, 25, 12, 12}}}) {
        // Both directions start from 100, otherwise the second would begin at the 400 reached by
        // the first.
        d->zoom = 100;
        for (int expected : c.zooms) {
            if (c.in)
                d->zoomInAction->trigger();
            else
                d->zoomOutAction->trigger();
            EXPECT_EQ(d->zoom, expected);
        }
    }
    // Taken at zoom 12, where the last case ended. Going to 200 is a factor of more than 16, so a
    // factor of 8 leaves ample room for rounding and margins.
    const int small = d->canvasRight;
    d->zoom = 200;
    // Setting the zoom member does not lay out anything, so the new canvas rectangle has to be
    // asked for.
    d->relayout(true);
    EXPECT_GT(d->canvasRight, 8 * small) << "the canvas page follows the zoom";
}

// The boxes are tied to the page counts: an unchanged count keeps the user's choice, another count
// gives a fresh set with every page checked.
TEST_F(PosterDialog, PageBoxesFollowTheCountsAndTheSelectedLabel)
{
    auto image = picture(400, 200);
    auto d = shown(image.get(), 1);
    placeOver(*d, 3, 2);
    ASSERT_EQ(d->pageBoxes.size(), 6u);
    EXPECT_EQ(d->pagesLabel->text(), "Seitenzahl: 3 x 2 Seiten");
    d->pageBoxes[1]->setChecked(false);
    d->pageBoxes[4]->setChecked(false);
    EXPECT_EQ(d->selectedLabel->text(), "4 Seite(n) ausgewählt");
    for (QCheckBox* b : d->pageBoxes)
        EXPECT_EQ(b->parentWidget(), d->previewArea->viewport());

    placeOver(*d, 3, 2); // the same counts keep the choice
    EXPECT_EQ(d->selectedLabel->text(), "4 Seite(n) ausgewählt");
    placeOver(*d, 2, 2);
    ASSERT_EQ(d->pageBoxes.size(), 4u);
    // The label reads 4 both before the change (6 less 2) and after it (4 of 4), so it cannot show
    // that the choice was reset. The boxes themselves can.
    for (QCheckBox* b : d->pageBoxes)
        EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(d->selectedLabel->text(), "4 Seite(n) ausgewählt");

    d->deselectPagesAction->trigger();
    EXPECT_EQ(d->selectedLabel->text(), "0 Seite(n) ausgewählt");
    d->selectAllPagesAction->trigger();
    EXPECT_EQ(d->checkedPages(), 4);
}

// The field being typed in must not be overwritten while the other one is recalculated, even when
// the picture cannot take the typed size.
TEST_F(PosterDialog, TypedWidthKeepsItsFieldAndRewritesTheHeight)
{
    auto image = picture(300, 200);
    auto d = shown(image.get(), 1);
    const double height = d->heightEdit->value();
    d->widthEdit->setValue(0.2);
    // At 300 dots per inch 0.2 mm are about 2 pixels, which is raised to the minimum of 8. The
    // matching height of 8 / 1.5, about 5, is raised to 8 as well.
    EXPECT_EQ(d->imageInfo->placement.right - d->imageInfo->placement.left, 8);
    EXPECT_EQ(d->imageInfo->placement.bottom - d->imageInfo->placement.top, 8);
    EXPECT_DOUBLE_EQ(d->widthEdit->value(), 0.2);
    EXPECT_NE(d->heightEdit->value(), height);
    // The field counts both edge pixels, so a difference of 8 is shown as 9 pixels, about 0.76 mm.
    // The tolerance is half of the last digit shown.
    EXPECT_NEAR(d->heightEdit->value(), d->layout.fromPixelsY(9, kUnitMillimetre), 0.005);

    d->heightEdit->setValue(50.0);
    const int h = d->imageInfo->placement.bottom - d->imageInfo->placement.top;
    // The conversion is cut to whole pixels: 50 mm are 590.55 pixels, so h is 590 and the width
    // lies near 885.
    EXPECT_EQ(h, int(d->layout.toPixelsY(50.0, kUnitMillimetre)));
    EXPECT_NEAR(d->imageInfo->placement.right - d->imageInfo->placement.left, h * 1.5, 1.0);
    EXPECT_DOUBLE_EQ(d->heightEdit->value(), 50.0);

    // A new unit rewrites the number in the field and leaves the picture's size alone: 591 pixels
    // are 1.97 inches.
    d->unitBox->setCurrentIndex(kUnitInch);
    EXPECT_NEAR(d->heightEdit->value(), d->layout.fromPixelsY(h + 1, kUnitInch), 0.005);
}

// One click changes the width by a tenth in whole pixels and the height follows the picture's
// aspect, down to a lower limit in pixels.
TEST_F(PosterDialog, TenPercentButtonsKeepTheAspectAndEightPixels)
{
    auto image = picture(300, 200);
    auto d = shown(image.get(), 1);
    // A reference, so each line below reads the placement as the latest click left it.
    const cbl::_trect& p = d->imageInfo->placement;
    const int w0 = p.right - p.left;
    d->bigger10Button->click();
    EXPECT_EQ(p.right - p.left, w0 + w0 / 10);
    EXPECT_NEAR(double(p.right - p.left) / (p.bottom - p.top), 1.5, 0.01);
    d->smaller10Button->click();
    EXPECT_NEAR(double(p.right - p.left) / (p.bottom - p.top), 1.5, 0.01);

    auto strip = picture(1000, 4); // 250:1
    auto s = shown(strip.get(), 1);
    // Taking a tenth off sixty times leaves about 0.2 percent of the width, some 4 pixels of a
    // printed A4 page. Without the limit both sides would end below the sizes expected here.
    for (int i = 0; i < 60; ++i)
        s->smaller10Button->click();
    const cbl::_trect& q = s->imageInfo->placement;
    EXPECT_GE(q.bottom - q.top, 8);
    EXPECT_GE(q.right - q.left, 7);
}

// A border may take up to a third of the page. Its field holds two decimals, and the layout works
// with the rounded number.
TEST_F(PosterDialog, BorderFieldsAreLimitedAndFollowTheirUnit)
{
    auto image = picture(400, 200);
    auto d = shown(image.get(), 1);
    // 100 mm is more than a third of A4's 210 mm, so the value comes back as roughly 70 mm.
    d->leftBorderEdit->setValue(100.0);
    const int third = d->layout.pageWidth / 3;
    EXPECT_DOUBLE_EQ(d->leftBorderEdit->value(),
                     std::round(d->layout.fromPixelsX(third, kUnitMillimetre) * 100.0) / 100.0);
    EXPECT_NEAR(d->layout.GetBorderRect().left, third, 1);

    d->leftBorderEdit->setValue(8.0);
    // The rounding stays in the value: 8 mm are 0.315 inch, kept as 0.31, and 0.31 inch are 7.87
    // mm on the way back. The field's maximum changes with the unit too.
    d->borderUnitBox->setCurrentIndex(kUnitInch);
    EXPECT_DOUBLE_EQ(d->leftBorderEdit->value(), 0.31);
    EXPECT_DOUBLE_EQ(d->bottomBorderEdit->value(), 0.31);
    EXPECT_EQ(d->leftBorderEdit->maximum(), 40.0);
    d->borderUnitBox->setCurrentIndex(kUnitMillimetre);
    EXPECT_DOUBLE_EQ(d->leftBorderEdit->value(), 7.87);
    EXPECT_DOUBLE_EQ(d->layout.borderTop, 7.87);
    EXPECT_EQ(d->leftBorderEdit->maximum(), 1000.0);
}

// Settings are read when the dialog is built and written when it is destroyed, so a dialog that is
// never shown and has no image is enough.
TEST_F(PosterDialog, SettingsAreClampedOnReadingAndAllWrittenBack)
{
    struct Case {
        const wchar_t* key;
        double stored;
        int unit;
        double left, top, filler;
        int readUnit;
    };
    // Limits on reading: borders from 0 to 1000 mm or 40 inches, the overlap from 0 to 2. An
    // unknown unit such as 5 is read as 0, and the millimetre limit then applies. Keys that are
    // missing give 8 for the borders and 0 for the overlap.
    const Case cases[] = {
        {L"BorderLeft", -3.0, 0, 0.0, 8.0, 0.0, 0},  {L"BorderLeft", 2000.0, 0, 1000.0, 8.0, 0.0, 0},
        {L"BorderLeft", 45.0, 1, 40.0, 8.0, 0.0, 1}, {L"BorderTop", 2000.0, 5, 8.0, 1000.0, 0.0, 0},
        {L"Filler", 3.0, 0, 8.0, 8.0, 2.0, 0},       {L"Filler", -1.0, 0, 8.0, 8.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        // The previous dialog wrote all its settings when it went away. Without the removal they
        // would be read here in place of the defaults.
        QFile::remove(QString::fromStdWString(ini()) + "q");
        iniWriteFloat(L"Print", c.key, c.stored, ini().c_str());
        iniWriteInteger(L"Print", L"BorderUnit", c.unit, ini().c_str());
        auto d = std::make_unique<PrintPosterDialog>(nullptr, nullptr, 1, nullptr, nullptr, 0);
        EXPECT_EQ(d->layout.borderLeft, c.left) << c.stored;
        EXPECT_EQ(d->layout.borderTop, c.top) << c.stored;
        EXPECT_EQ(d->layout.overlap, c.filler) << c.stored;
        EXPECT_EQ(d->layout.borderUnit, c.readUnit) << c.unit;
    }

    QFile::remove(QString::fromStdWString(ini()) + "q");
    {
        PrintPosterDialog d(nullptr, nullptr, 1, nullptr, nullptr, 0);
        d.layout.borderRight = 12.5;
        d.layout.overlap = 1.25;
    }
    QFile file(QString::fromStdWString(ini()) + "q");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList keys = {"BorderLeft", "BorderTop", "BorderRight", "BorderBottom", "BorderUnit", "Filler"};
    const int section = text.indexOf("[Print]");
    ASSERT_GE(section, 0);
    // The search starts at the section and gives -1 for a missing key, so one comparison covers
    // both a lost key and a wrong place.
    for (const QString& key : keys)
        EXPECT_GT(text.indexOf(key + "=", section), section) << key.toStdString();
    // 12.5 and 1.25 are exact in binary, so the values can be compared for equality after the trip
    // through text.
    EXPECT_EQ(iniReadFloat(L"Print", L"BorderRight", 0.0, ini().c_str()), 12.5);
    EXPECT_EQ(iniReadFloat(L"Print", L"Filler", 0.0, ini().c_str()), 1.25);
}

// The hook takes the place of the system's setup dialog: a returned printer means accepted, a null
// pointer means cancelled.
TEST_F(PosterDialog, AcceptedSetupWithAnotherPageSizeLaysOutAgain)
{
    auto image = picture(400, 200);
    auto d = shown(image.get(), 2);
    const int width = d->layout.pageWidth;
    int setups = 0;
    PrintPosterDialog::setupHook = [&](QPrinter* p, QWidget*) {
        ++setups;
        p->setPageSize(QPageSize(QPageSize::A2));
        return p;
    };
    d->printerSetupAction->trigger();
    EXPECT_EQ(setups, 1);
    EXPECT_GT(d->layout.pageWidth, width);
    // Holds for any border: with b mm lost per page, two A4 widths print 420 - 2b mm and one A2
    // page offers 420 - b mm.
    EXPECT_EQ(d->layout.pagesAcross, 1) << "two A4 widths fit on one A2 page";

    PrintPosterDialog::setupHook = [&](QPrinter*, QWidget*) { return static_cast<QPrinter*>(nullptr); };
    const int across = d->layout.pagesAcross;
    d->printerSetupAction->trigger();
    EXPECT_EQ(d->layout.pagesAcross, across) << "cancelled: nothing changes";
}

// One of four boxes is cleared, so the file has to hold three pages. A finished job also removes
// its progress dialog and replaces the printer.
TEST_F(PosterDialog, PrintJobSendsTheCheckedPagesInRowOrder)
{
    auto image = picture(600, 400);
    auto d = shown(image.get(), 1);
    placeOver(*d, 2, 2);
    ASSERT_EQ(d->pageBoxes.size(), 4u);
    d->pageBoxes[2]->setChecked(false);
    d->fillEdit->setValue(2.0);
    d->printAction->trigger();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(pdfPages(PdfPrinters::file("OtherPDF")), 3);
    EXPECT_EQ(d->progressDialog, nullptr);
    EXPECT_EQ(PdfPrinters::created.last(), "OtherPDF") << "made again by its name";
}

TEST_F(PosterDialog, NoCheckedPageShowsTheHintAndPrintsNothing)
{
    auto image = picture(600, 400);
    auto d = shown(image.get(), 1);
    d->deselectPagesAction->trigger();
    d->printAction->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Hinweis");
    EXPECT_EQ(boxes[0].text, "Es ist keine Seite zum Drucken ausgewählt!");
    // The PDF file appears once a job begins on the printer, so its absence shows that none was
    // begun.
    EXPECT_FALSE(QFile::exists(PdfPrinters::file("OtherPDF")));
}

TEST_F(PosterDialog, PageWithNothingToSendStopsTheJobWithAnError)
{
    auto image = picture(600, 400);
    auto d = shown(image.get(), 1);
    image->freeMemory(); // rows gone: no share can be sent
    // Forgets the printer made for the dialog itself, so that an entry found after the job could
    // come from the job alone.
    PdfPrinters::created.clear();
    d->printAction->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Fehler");
    EXPECT_EQ(boxes[0].text, "Fehler beim Drucken");
    EXPECT_EQ(d->progressDialog, nullptr);
    EXPECT_TRUE(PdfPrinters::created.isEmpty()) << "the printer is not replaced";
    // The preview must also cope with an image that has its size but no rows any more.
    d->previewArea->viewport()->repaint(); // sheets without the picture
}

// The choice is kept in static members, beyond the life of the dialog in which it was made.
TEST_F(PosterDialog, PrinterChosenInSetupIsRememberedForTheNextDialog)
{
    auto image = picture(600, 400);
    {
        auto d = shown(image.get(), 1);
        // Unlike the page size test, this setup hands back a different printer, which the dialog
        // goes on to use for the job.
        PrintPosterDialog::setupHook = [](QPrinter*, QWidget*) { return PdfPrinters::make("PosterPDF"); };
        d->printerSetupAction->trigger();
        d->printAction->trigger();
        EXPECT_EQ(pdfPages(PdfPrinters::file("PosterPDF")), 1);
        EXPECT_TRUE(PrintPosterDialog::qprinter_valid);
        EXPECT_EQ(PrintPosterDialog::current_printerinfo, "PosterPDF");
    }
    PdfPrinters::created.clear();
    PrintPosterDialog second(nullptr, image.get(), 1, nullptr, nullptr, 0);
    // The default is still OtherPDF, so the name can come from the remembered choice alone.
    EXPECT_EQ(PdfPrinters::created, QStringList{"PosterPDF"});
}

// With no names to choose from, one printer is made with an empty name and nothing is remembered.
TEST_F(PosterDialog, WithoutPrintersQtsDefaultDestinationIsUsed)
{
    PdfPrinters::names.clear();
    PdfPrinters::defaultPrinter.clear();
    PrintPosterDialog d(nullptr, nullptr, 1, nullptr, nullptr, 0);
    // A list with one empty entry, not an empty list.
    EXPECT_EQ(PdfPrinters::created, QStringList{QString()});
    EXPECT_FALSE(PrintPosterDialog::qprinter_valid);

    PdfPrinters::names = QStringList{"A", "B"};
    PdfPrinters::created.clear();
    // The returned printer belongs to the caller. The first call remembers "B", so the second
    // makes "B" again whatever name it is given.
    delete PrintPosterDialog::GetCurrentPrinter("B");
    delete PrintPosterDialog::GetCurrentPrinter("ignored once one is remembered");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(PdfPrinters::created, (QStringList{"B", "B"}));
}

// No printer installed: Qt's PDF output, whose file the print dialog asks for before the job;
// a cancelled dialog prints nothing.
TEST_F(PosterDialog, WithoutPrintersPrintingAsksForThePdfFileFirst)
{
    PdfPrinters::names.clear();
    PdfPrinters::defaultPrinter.clear();
    // Leaves the output file unset, unlike PdfPrinters::make, so that the dialog has to ask for
    // it.
    cbl::printers::create = [](const QString&) {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setResolution(300);
        p->setPageSize(QPageSize(QPageSize::A4));
        return p;
    };
    const QString file = PdfPrinters::file("chosen");
    // Cancelling comes first: pdfPages gives -1 as long as the file does not exist, and the
    // accepted pass creates it.
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        // Statics are initialised once, so each pass assigns them again. The lambda can use them
        // without a capture.
        static int setups;
        static bool accept;
        static QString chosen;
        setups = 0;
        accept = accepted;
        chosen = file;
        PrintPosterDialog::setupHook = [](QPrinter* p, QWidget*) -> QPrinter* {
            ++setups;
            if (!accept)
                return nullptr;
            p->setOutputFileName(chosen);
            return p;
        };
        auto image = picture(600, 400);
        auto d = shown(image.get(), 1);
        placeOver(*d, 2, 1);
        d->printAction->trigger();
        EXPECT_EQ(setups, 1);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(pdfPages(file), accepted ? 2 : -1);
    }
}

// With a page size of zero every step that scales or counts by the page has to hold back from
// dividing by it: counting, both zoom commands, painting and printing.
TEST_F(PosterDialog, PageWithoutPrintableAreaHasNoPages)
{
    // A page that reports nothing at all.
    class EmptyPage : public QPaintDevice {
    public:
        QPaintEngine* paintEngine() const override { return nullptr; }

    protected:
        // Width, height and resolution all answer 0, and the depth is the one value that does not.
        int metric(PaintDeviceMetric m) const override { return m == PdmDepth ? 32 : 0; }
    } empty;
    auto image = picture(600, 400);
    auto d = shown(image.get(), 2);
    d->layout.printer = &empty;
    d->layout.readPageSize();
    d->UpdatePageCount();
    EXPECT_TRUE(d->pageBoxes.empty());
    EXPECT_EQ(d->pagesLabel->text(), "Seitenzahl: 0 x 0 Seiten");
    d->pageWidthButton->click();
    d->on_pageSizeAction_triggered();
    d->previewArea->viewport()->repaint();
    // No page means no checked page, so printing ends in the same hint as an empty selection.
    d->printAction->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Hinweis");
    // The dialog gets its own printer back before it is destroyed.
    d->layout.printer = d->printer;
}

TEST_F(PosterDialog, PreviewShowsGreyGapsAndTheImageOnTheSheets)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    auto image = vxtest::examplePanoImage();
    ASSERT_TRUE(image);
    auto d = shown(image.get(), 3, {1200, 600});
    ASSERT_EQ(d->layout.pagesAcross, 3);
    ASSERT_EQ(d->layout.pagesDown, 1);
    QImage canvas(d->previewArea->viewport()->size(), QImage::Format_RGB32);
    // Black appears in neither check by itself, so the grey of the gaps must have been painted by
    // renderCanvas.
    canvas.fill(Qt::black);
    d->renderCanvas(canvas, canvas.rect());
    const int W = d->canvasRight - d->canvasLeft, H = d->canvasBottom - d->canvasTop;
    ASSERT_GT(W, 20);
    const int ox = d->canvasOffsetX, oy = d->canvasOffsetY;
    // Sheets stand W + 9 pixels apart, so sheet c begins at ox + c * (W + 9) and W + 5 lies in the
    // gap behind it. Three sheets have two gaps. The mask drops the alpha byte.
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(canvas.pixel(ox + c * (W + 9) + W + 5, oy + H / 2) & 0xffffff, 0x808080u) << c;

    // The middle sheet's share of the picture is not one colour.
    const cbl::_trect B = d->layout.GetBorderRect();
    // Printer pixels per canvas pixel. Page coordinates are divided by it to find their place on
    // the canvas.
    const double s = double(d->layout.pageWidth) / W;
    // Two pixels are left out on each side, so that rounding does not bring the white border into
    // the sample.
    const int x0 = ox + (W + 9) + int(B.left / s) + 2, x1 = ox + (W + 9) + int(B.right / s) - 2;
    const cbl::_trect& p = d->imageInfo->placement;
    // The placement counts from the border's corner and not from the sheet's, so the top border is
    // added first.
    const int y0 = oy + int((B.top + p.top) / s) + 2, y1 = oy + int((B.top + p.bottom) / s) - 2;
    // With an empty range the loops below would collect nothing and blame the picture.
    ASSERT_LT(x0, x1);
    ASSERT_LT(y0, y1);
    QSet<QRgb> colours;
    for (int y = y0; y < y1; y += 3)
        for (int x = x0; x < x1; x += 3)
            colours.insert(canvas.pixel(x, y));
    EXPECT_GT(colours.size(), 50);
}

} // namespace
