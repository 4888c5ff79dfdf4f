// The location dialog over a real document window: how each field reads what is typed or
// pasted, what it shows back, the messages, and what OK and Cancel leave in the project.
#include "app/dialogs/location_dialog.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstring>

namespace {

using vxtest::Prompts;

// Drives the dialog without a user: the project is filled first, open() shows the dialog, which
// takes its record from the project, and type() enters text as if the field had been left. The
// checks then compare the dialog's own record, the field texts, the labels and the message boxes
// gathered in Prompts::boxes.
class LocationEdit : public vxtest::MainWindowCommands {
protected:
    // The base comes first, as the document needs its window. The dialog is built here but not
    // shown, so a test can still change the project before open().
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        doc = newActiveDocument();
        doc->project->metadata.location.locale = QLocale::c();
        dialog = std::make_unique<LocationDialog>(window.get());
    }
    // The dialog is built on the window, so it goes before the base takes the window down. The
    // hook is static and would otherwise reach into the next test.
    void TearDown() override
    {
        dialog.reset();
        LocationDialog::runHook = nullptr;
        MainWindowCommands::TearDown();
    }
    // Shows the dialog (the record comes from the project) with the project's number format.
    void open(const QLocale& locale = QLocale::c())
    {
        doc->project->metadata.location.locale = locale;
        dialog->show();
        QCoreApplication::processEvents();
    }
    // Looks the field up by object name. An unknown name gives null, which the callers use
    // unchecked, so a renamed field crashes the test here.
    QLineEdit* edit(const char* name) { return dialog->findChild<QLineEdit*>(name); }
    QString hint(const char* name) { return dialog->findChild<QLabel*>(name)->text(); }
    // QLineEdit::setText does not emit editingFinished; Qt does that on Return or when the focus
    // leaves. The signal is therefore raised by name, and the dialog reads the text at that
    // moment.
    void type(const char* field, const QString& text)
    {
        QLineEdit* e = edit(field);
        e->setText(text);
        QMetaObject::invokeMethod(e, "editingFinished");
    }
    const cbl::LocationBlock& block() const { return dialog->location.block; }
    // The whole block as raw bytes, so a comparison also notices a change in a field that the test
    // does not name.
    std::vector<char> bytes() const
    {
        std::vector<char> b(sizeof(cbl::LocationBlock));
        std::memcpy(b.data(), &dialog->location.block, b.size());
        return b;
    }
    // Counts the boxes with this exact text since the list was last emptied. The count grows
    // through a test, so later checks include the earlier messages.
    size_t messages(const char* text) const
    {
        size_t n = 0;
        for (const vxtest::Box& b : Prompts::boxes)
            n += b.title == "Fehler!" && b.text == QString::fromUtf8(text);
        return n;
    }

    MDIChildWin* doc = nullptr;
    std::unique_ptr<LocationDialog> dialog;
};

const char* const kBadPosition = "Kein gültiger Wert für Längen-/Breitengrad.";

TEST_F(LocationEdit, CoordinatesInTheClassicFormat)
{
    open();
    type("latitudeEdit", "40.68925");
    EXPECT_EQ(edit("latitudeEdit")->text(), QString::fromUtf8("40.68925000°"));
    // 41/60 + 21.3/3600 = 0.68925, so the label shows the typed decimal number in degrees, minutes
    // and seconds.
    EXPECT_EQ(hint("latitudeLabel").trimmed(), QString::fromUtf8("40° 41' 21.30\" N"));
    EXPECT_TRUE(block().latLonValid);
    EXPECT_TRUE(block().latLonEdited);
    // The first latitude makes the position valid, so the longitude nobody typed shows as zero
    // instead of staying blank.
    EXPECT_EQ(edit("longitudeEdit")->text(), QString::fromUtf8("0.00000000°")) << "a new position";
    // 74 + 2/60 + 40.2/3600 = 74.0445, and the W makes it negative.
    type("longitudeEdit", QString::fromUtf8("W74° 2' 40.2\""));
    EXPECT_NEAR(double(block().longitude), -74.0445, 1e-9);
    // A value as shown is read again; the degree sign ends the number.
    type("latitudeEdit", edit("latitudeEdit")->text());
    EXPECT_NEAR(double(block().latitude), 40.68925, 1e-9);
    EXPECT_TRUE(Prompts::boxes.empty());
}

TEST_F(LocationEdit, CoordinatesInTheUsersFormat)
{
    // Without data for German, Qt falls back to another number format, and the comma cases below
    // would mean nothing.
    if (QLocale("de_DE").decimalPoint() != ',')
        GTEST_SKIP() << "no German locale data";
    open(QLocale("de_DE"));
    type("latitudeEdit", "40,68925");
    EXPECT_EQ(edit("latitudeEdit")->text(), QString::fromUtf8("40,68925000°"));
    type("longitudeEdit", QString::fromUtf8("W74° 2' 40,2\""));
    EXPECT_NEAR(double(block().longitude), -74.0445, 1e-9);
    // The longitude already holds this value from the comma form, so the empty box list at the end
    // is what tells a reading from a refusal.
    type("longitudeEdit", QString::fromUtf8("W74° 2' 40.2\""));
    EXPECT_NEAR(double(block().longitude), -74.0445, 1e-9) << "through the classic attempt";
    EXPECT_TRUE(Prompts::boxes.empty());
}

TEST_F(LocationEdit, WrongCoordinatesLeaveTheRecord)
{
    open();
    type("latitudeEdit", "12.5");
    // Taken after a valid entry: the position is already valid and edited, and a refused text must
    // leave both flags and both numbers alone.
    const std::vector<char> before = bytes();
    // A decimal comma under the C locale, no number at all, two numbers beyond 90 degrees, and a
    // link whose latitude 95 is out of range. The link is refused as a whole: its longitude 10 is
    // not taken either.
    for (const char* text : {"n40 41 21,3", "abc", "123", "-90.5", "http://maps.google.com/?ll=95,10"}) {
        SCOPED_TRACE(text);
        type("latitudeEdit", QString::fromUtf8(text));
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(edit("latitudeEdit")->text(), QString::fromUtf8("12.50000000°")) << "the previous value again";
    }
    type("longitudeEdit", "180.5");
    EXPECT_EQ(bytes(), before);
    // Five refused latitudes and one longitude make six; the count stays there when the bounds are
    // accepted below.
    EXPECT_EQ(messages(kBadPosition), 6u);
    // The bounds themselves are places.
    type("latitudeEdit", "-90");
    type("longitudeEdit", "180");
    EXPECT_EQ(messages(kBadPosition), 6u);
}

TEST_F(LocationEdit, ALinkSetsBothCoordinates)
{
    for (const char* field : {"latitudeEdit", "longitudeEdit"}) {
        SCOPED_TRACE(field);
        // A new dialog for each field, so the second pass cannot pass on the coordinates the first
        // one left behind.
        dialog = std::make_unique<LocationDialog>(window.get());
        open();
        type(field, "https://www.google.com/maps?ll=40.68925,-74.0445&z=17");
        EXPECT_NEAR(double(block().latitude), 40.68925, 1e-9);
        EXPECT_NEAR(double(block().longitude), -74.0445, 1e-9);
        EXPECT_EQ(edit("latitudeEdit")->text(), QString::fromUtf8("40.68925000°"));
        EXPECT_EQ(edit("longitudeEdit")->text(), QString::fromUtf8("-74.04450000°"));
    }
}

TEST_F(LocationEdit, ClearingTheLatitudeHidesThePosition)
{
    open();
    type("latitudeEdit", "40.5");
    type("longitudeEdit", "-74.25");
    // An empty latitude withdraws the position as a whole. The latitude goes to zero, while the
    // longitude keeps its -74.25 in the record and is merely no longer shown.
    type("latitudeEdit", "");
    EXPECT_FALSE(block().latLonValid);
    EXPECT_TRUE(block().latLonEdited);
    EXPECT_EQ(double(block().latitude), 0.0);
    EXPECT_EQ(double(block().longitude), -74.25);
    for (const char* name : {"latitudeEdit", "longitudeEdit"})
        EXPECT_TRUE(edit(name)->text().isEmpty()) << name;
    EXPECT_TRUE(hint("latitudeLabel").isEmpty());
    EXPECT_TRUE(hint("longitudeLabel").isEmpty());
}

TEST_F(LocationEdit, DirectionAndAltitude)
{
    open();
    struct Case {
        const char* typed;
        const char* shown;
        const char* compass; // null: not checked
    };
    // Directions outside 0 to 360 are brought back into the circle: 370 gives 10 and -30 gives
    // 330. 360 itself stays, and 360.4 comes back as 0.00 without its fraction. 22.5 lies on the
    // border between north and northeast and counts as northeast.
    const Case directions[] = {
        {"370", "10.00°", nullptr},       {"-30", "330.00°", "Nordwest"}, {"360", "360.00°", "Norden"},
        {"360.4", "0.00°", nullptr},      {"22.5", "22.50°", "Nordost"},  {"90°", "90.00°", nullptr},
    };
    for (const Case& c : directions) {
        SCOPED_TRACE(c.typed);
        type("directionEdit", QString::fromUtf8(c.typed));
        EXPECT_EQ(edit("directionEdit")->text(), QString::fromUtf8(c.shown));
        if (c.compass) {
            EXPECT_EQ(hint("directionLabel"), QString::fromUtf8(c.compass));
        }
        EXPECT_TRUE(block().directionValid);
        EXPECT_TRUE(block().directionEdited);
    }
    type("altitudeEdit", "12 m");
    EXPECT_EQ(edit("altitudeEdit")->text(), "12.00 m");
    EXPECT_EQ(double(block().altitude), 12.0);
    EXPECT_TRUE(Prompts::boxes.empty());

    // From here on the record holds 90 degrees and 12 metres; refused texts must change neither.
    const std::vector<char> before = bytes();
    type("directionEdit", "abc");
    type("altitudeEdit", "abc");
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(messages("Die Richtung muss eine Gradzahl zwischen 0 und 360 sein."), 1u);
    EXPECT_EQ(messages("Die Höhe muss eine Zahl in Metern sein."), 1u);
    EXPECT_EQ(edit("altitudeEdit")->text(), "12.00 m");

    // Empty text is an answer, not an error: the value becomes invalid but still counts as edited.
    type("directionEdit", "");
    type("altitudeEdit", "");
    EXPECT_FALSE(block().directionValid);
    EXPECT_TRUE(block().directionEdited);
    EXPECT_FALSE(block().altitudeValid);
    EXPECT_TRUE(block().altitudeEdited);
}

TEST_F(LocationEdit, OkCopiesTheRecordBackAndCancelDoesNot)
{
    // A reference into the project, so the checks below see what the command writes back. The
    // numbers have exact binary forms, so rounding cannot be behind a difference.
    cbl::LocationBlock& stored = doc->project->metadata.location.block;
    stored.latitude = 47.25;
    stored.longitude = 8.5;
    stored.latLonValid = 1;
    stored.direction = 45;
    stored.directionValid = 1;
    doc->project->status.stitchState = 9;
    std::vector<char> original(sizeof(cbl::LocationBlock));
    std::memcpy(original.data(), &stored, original.size());

    auto same = [&] { return std::memcmp(original.data(), &stored, original.size()) == 0; };
    // The hook stands in for the modal run and returns its result. It must show the dialog itself,
    // because the record is loaded from the project on showing.
    LocationDialog::runHook = [](LocationDialog& d) {
        d.show();
        QCoreApplication::processEvents();
        return int(QDialog::Accepted);
    };
    window->showLocationDlg(window.get());
    EXPECT_TRUE(same()) << "OK without edits";

    LocationDialog::runHook = [](LocationDialog& d) {
        d.show();
        QCoreApplication::processEvents();
        QLineEdit* e = d.findChild<QLineEdit*>("latitudeEdit");
        e->setText("10");
        QMetaObject::invokeMethod(e, "editingFinished");
        return int(QDialog::Rejected);
    };
    window->showLocationDlg(window.get());
    EXPECT_TRUE(same()) << "Cancel after edits";
}

TEST_F(LocationEdit, WithoutADocumentWindowTheDialogClosesAtOnce)
{
    // No main window to ask: no active document window either.
    VexoraQT* main = PanoMain;
    PanoMain = nullptr;
    auto* d = new LocationDialog(nullptr);
    // Ends a dialog left open, so that a fault fails the test instead of hanging it.
    QTimer::singleShot(20000, d, [d] { d->done(QDialog::Accepted); });
    EXPECT_EQ(d->exec(), QDialog::Rejected);
    // Put back before anything else runs, as the fixture's teardown follows with the global in use
    // again.
    PanoMain = main;
    delete d;
}

} // namespace

namespace {

// With VX_SHOT_DIR set: the dialog with a position, direction and altitude, for a look.
TEST_F(LocationEdit, PictureForALook)
{
    const QByteArray shots = qgetenv("VX_SHOT_DIR");
    if (shots.isEmpty())
        GTEST_SKIP() << "VX_SHOT_DIR not set";
    open();
    type("latitudeEdit", "40.68925");
    type("longitudeEdit", "-74.0445");
    type("directionEdit", "300");
    type("altitudeEdit", "93");
    // The folder has to exist already, since saving a pixmap creates none.
    dialog->grab().save(QString::fromUtf8(shots) + "/location.png");
}

} // namespace
