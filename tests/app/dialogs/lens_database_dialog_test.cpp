// The lens database dialog and its file "lensdb.dat".
#include "lens_dialogs_fixture.h"

#include <QFocusEvent>
#include <QLocale>
#include <QTest>

#include <clocale>

using vxtest::DialogAnswers;

namespace {

// Helpers for comparing the dialog's two views of the database: names reads the entries in memory,
// rows the texts of the list widget. A test that needs both in step has to check both.
class LensDatabase : public vxtest::LensDialogsTest {
public:
    // Sets only name and focal length; the other fields keep the defaults of the entry type.
    lensDBEntry lens(const wchar_t* name, double focal = 24.0) const
    {
        lensDBEntry e;
        e.name = name;
        e.focalLength = focal;
        return e;
    }
    std::vector<std::wstring> names(const LensDatabaseDialog& d) const
    {
        std::vector<std::wstring> out;
        for (const lensDBEntry& e : d.entries)
            out.push_back(e.name);
        return out;
    }
    QStringList rows(const LensDatabaseDialog& d) const
    {
        QStringList out;
        for (int i = 0; i < d.settingsList->count(); ++i)
            out << d.settingsList->item(i)->text();
        return out;
    }
    // Types the name (as the user does) and stores the current lens under it.
    void store(LensDatabaseDialog& d, const QString& name)
    {
        // Cleared first, because keyClicks adds to the text already there. The click counts only
        // if typing has enabled the button: click() does nothing on a disabled one.
        d.settingName->clear();
        QTest::keyClicks(d.settingName, name);
        d.saveButton->click();
    }
};

} // namespace

TEST_F(LensDatabase, WithoutAFileTheFirstStoreWritesOneLine)
{
    LensDatabaseDialog d(nullptr, lens(L""));
    d.show();
    EXPECT_TRUE(d.entries.empty());
    EXPECT_EQ(d.settingsList->count(), 0);
    // An empty name is shown as a placeholder in angle brackets, escaped because the label holds
    // HTML.
    EXPECT_TRUE(d.parametersLabel->text().contains(QStringLiteral("Neuer Eintrag: &lt;unbenannt&gt;</b>")));
    EXPECT_TRUE(d.parametersLabel->text().contains(QStringLiteral("24.000 mm</b>,  (reguläres Objektiv)")));
    EXPECT_FALSE(d.saveButton->isEnabled());
    // One key alone, then the rest, to see that a single character is enough to enable the button.
    QTest::keyClicks(d.settingName, QStringLiteral("Z"));
    EXPECT_TRUE(d.saveButton->isEnabled()) << "the first typed character";
    QTest::keyClicks(d.settingName, QStringLiteral("oom <5>"));
    EXPECT_TRUE(d.parametersLabel->text().contains(QStringLiteral("Neuer Eintrag: Zoom &lt;5&gt;")));
    d.saveButton->click();
    // One line is the quoted name and 13 values, divided by tabs and ended by a line feed. The
    // name goes in as typed, <5> and not &lt;5&gt;; the escaping belongs to the label.
    EXPECT_EQ(dbBytes(), QByteArray("\"Zoom <5>\"\t0\t24.000000000000\t0\t0.000000000000\t0.000000000000\t0.000000000000\t"
                                    "0.000000000000\t0\t0.000000000000\t0.000000000000\t0.000000000000\t0.000000000000\t"
                                    "0.000000000000\n"));
    // After a store the new entry is the selected one, so it can be loaded, and there is nothing
    // left to save until the name field is used again.
    EXPECT_EQ(d.selected, 0);
    EXPECT_TRUE(d.parametersLabel->text().contains(QStringLiteral("Datenbank-Eintrag: Zoom &lt;5&gt;")));
    EXPECT_TRUE(d.loadButton->isEnabled());
    EXPECT_FALSE(d.saveButton->isEnabled());
}

TEST_F(LensDatabase, StoresSortWithoutCaseAndReplaceOnlyTheExactName)
{
    LensDatabaseDialog d(nullptr, lens(L""));
    d.show();
    for (const char* name : {"zoom", "Wide", "alpha"})
        store(d, QString::fromLatin1(name));
    // A plain comparison of character codes would put "Wide" first, as capitals come before small
    // letters.
    EXPECT_EQ(rows(d), (QStringList{"alpha", "Wide", "zoom"}));
    // Differs from "zoom" in case only, so it becomes an entry of its own without a question. The
    // sort sees the two as equal, so the test accepts them in either order.
    store(d, QStringLiteral("Zoom"));
    ASSERT_EQ(d.entries.size(), 4u);
    EXPECT_EQ(rows(d).mid(0, 2), (QStringList{"alpha", "Wide"}));
    EXPECT_TRUE(rows(d).mid(2).contains("zoom") && rows(d).mid(2).contains("Zoom"));
    EXPECT_TRUE(DialogAnswers::boxes.empty());

    // An existing name: No writes nothing, Yes replaces in place without sorting.
    const QByteArray before = dbBytes();
    // Changes the lens to be stored, so that a replacement can be told from the old entry with its
    // 24 mm.
    d.current.focalLength = 99.0;
    DialogAnswers::buttons = {QMessageBox::No};
    store(d, QStringLiteral("Wide"));
    ASSERT_EQ(DialogAnswers::boxes.size(), 1u);
    EXPECT_EQ(DialogAnswers::boxes[0].title, QStringLiteral("Eintrag vorhanden"));
    EXPECT_EQ(DialogAnswers::boxes[0].defaultButton, QMessageBox::NoButton);
    EXPECT_EQ(dbBytes(), before);
    // Breaks the order by hand: a sort after the replacement would move this entry from the front
    // to the end.
    d.entries[0].name = L"zz unsorted";
    DialogAnswers::buttons = {QMessageBox::Yes};
    store(d, QStringLiteral("Wide"));
    EXPECT_EQ(d.entries[0].name, L"zz unsorted") << "no sort after a replacement";
    EXPECT_DOUBLE_EQ(d.entries[1].focalLength, 99.0);
    EXPECT_EQ(d.selected, 1);
    // Four lines as before, so the replacement took the place of the old line and was not
    // appended.
    EXPECT_EQ(vxtest::LensDialogsTest::dbBytes().count('\n'), 4);
}

TEST_F(LensDatabase, TheReaderTakesOnlyWholeLines)
{
    // The 13 values of a valid line; each case below puts its own name in front.
    const QByteArray good = "\t0\t24.000000000000\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0";
    // Lines may end in CR LF, CR or LF, and empty lines between them are skipped.
    writeDb("\"crlf\"" + good + "\r\n\r\n\"cr\"" + good + "\r\"lf\"" + good + "\n\n" +
            "\"thirteen\"\t0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n" +
            "\"fifteen\"" + good + "\t0\n" +
            "\"\"" + good + "\n" +
            "  no quotes  " + good + "\n" +
            "\"a \"quoted\" one\"" + good + "\n");
    LensDatabaseDialog d(nullptr, lens(L""));
    // Lines with 13 or 15 fields or an empty name are dropped, and reading goes on after them.
    // Quotation marks vanish inside the name too, while blanks at its ends stay.
    EXPECT_EQ(names(d), (std::vector<std::wstring>{L"crlf", L"cr", L"lf", L"  no quotes  ", L"a quoted one"}));
}

TEST_F(LensDatabase, ReadingThenWritingKeepsValuesSparesAndOrder)
{
    // "b" stands before "a" on purpose, since neither reading nor writing may sort. The value
    // -0.000000000001 is the smallest step that twelve decimals can hold.
    const QByteArray file = "\"b\"\t2\t10.500000000000\t7\t0.123456789012\t-0.000000000001\t0.5\t1e2\t9\t0.1\t0.2\t"
                            "0.3\t-0.012300000000\t0.04\n\"a\"\t1\t8\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
    writeDb(file);
    LensDatabaseDialog d(nullptr, lens(L""));
    ASSERT_EQ(d.entries.size(), 2u);
    const lensDBEntry& b = d.entries[0];
    EXPECT_EQ(b.lensType, 2);
    EXPECT_DOUBLE_EQ(b.focalLength, 10.5);
    EXPECT_EQ(b.spare1, 7);
    EXPECT_EQ(b.spare2, 9);
    EXPECT_DOUBLE_EQ(b.a, 0.123456789012);
    // Read from 1e2; exponents are accepted, but writing turns the number into 100.000000000000.
    EXPECT_DOUBLE_EQ(b.d, 100.0);
    EXPECT_DOUBLE_EQ(b.v3, 0.3);
    EXPECT_DOUBLE_EQ(b.xShift, -0.0123);
    EXPECT_DOUBLE_EQ(b.yShift, 0.04);
    ASSERT_TRUE(d.writeDB());
    EXPECT_EQ(dbBytes(), QByteArray("\"b\"\t2\t10.500000000000\t7\t0.123456789012\t-0.000000000001\t0.500000000000\t"
                                    "100.000000000000\t9\t0.100000000000\t0.200000000000\t0.300000000000\t"
                                    "-0.012300000000\t0.040000000000\n"
                                    "\"a\"\t1\t8.000000000000\t0\t0.000000000000\t0.000000000000\t0.000000000000\t"
                                    "0.000000000000\t0\t0.000000000000\t0.000000000000\t0.000000000000\t"
                                    "0.000000000000\t0.000000000000\n"));
}

TEST_F(LensDatabase, NumbersFollowCRulesUnderAGermanLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text that the pointer
    // refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    {
        LensDatabaseDialog d(nullptr, lens(L"Weitwinkel Ä", 24.0));
        d.show();
        store(d, QStringLiteral("Weitwinkel Ä"));
    }
    const QByteArray bytes = dbBytes();
    LensDatabaseDialog again(nullptr, lens(L""));
    // Put back before the first check, so that a failed ASSERT cannot leave the German locale to
    // the tests that follow. File and second dialog were both made under it.
    std::setlocale(LC_ALL, before.c_str());
    // With the locale's own rules the decimal sign would be a comma.
    EXPECT_TRUE(bytes.contains("\t24.000000000000\t")) << bytes.constData();
    EXPECT_TRUE(bytes.startsWith("\"Weitwinkel \xc3\x84\"")) << "UTF-8 names";
    ASSERT_EQ(again.entries.size(), 1u);
    EXPECT_DOUBLE_EQ(again.entries[0].focalLength, 24.0);
    EXPECT_EQ(again.entries[0].name, L"Weitwinkel Ä");
}

TEST_F(LensDatabase, NamesWithTabsOrLineBreaksSurviveAsBlanks)
{
    {
        LensDatabaseDialog d(nullptr, lens(L""));
        d.show();
        // Written as they stand, the tab would begin a new field and the line break a new line,
        // and the reader would drop the entry. Each becomes one blank instead.
        d.settingName->setText(QStringLiteral("tab\there\nthere"));
        d.on_saveButton_clicked();
    }
    LensDatabaseDialog again(nullptr, lens(L""));
    EXPECT_EQ(names(again), (std::vector<std::wstring>{L"tab here there"}));
}

TEST_F(LensDatabase, ChoosingDeletingAndTheNameField)
{
    writeDb("\"one\"\t0\t20\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n\"two\"\t1\t30\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
    LensDatabaseDialog d(nullptr, lens(L"mine", 50.0));
    d.show();
    // The clicks further down need the list to be laid out, as they aim at the rectangle of a row.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.settingsList->setCurrentRow(1);
    EXPECT_EQ(d.selected, 1);
    EXPECT_TRUE(d.parametersLabel->text().contains(QStringLiteral("Datenbank-Eintrag: two")));
    EXPECT_TRUE(d.parametersLabel->text().contains(QStringLiteral("(Vollbild-Fischauge)")));
    // Sent by hand, so the test does not depend on the window system giving the field the focus.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(d.settingName, &focus);
    // Entering the name field ends the choice of an entry, and the summary returns to the lens the
    // dialog was opened with.
    EXPECT_EQ(d.selected, -1);
    EXPECT_EQ(d.settingsList->currentRow(), -1);
    EXPECT_TRUE(d.parametersLabel->text().contains(QStringLiteral("Neuer Eintrag: mine")));

    d.settingsList->setCurrentRow(0);
    // The answer No must leave the entries alone; only the second click, with Yes, removes "one"
    // and rewrites the file.
    DialogAnswers::buttons = {QMessageBox::No};
    d.deleteButton->click();
    EXPECT_EQ(d.entries.size(), 2u);
    DialogAnswers::buttons = {QMessageBox::Yes};
    d.deleteButton->click();
    ASSERT_EQ(DialogAnswers::boxes.size(), 2u);
    EXPECT_EQ(DialogAnswers::boxes[1].title, QStringLiteral("Eintrag löschen"));
    EXPECT_EQ(names(d), (std::vector<std::wstring>{L"two"}));
    EXPECT_EQ(d.selected, -1);
    EXPECT_TRUE(dbBytes().startsWith("\"two\"\t1\t30.0"));

    const QRect row = d.settingsList->visualItemRect(d.settingsList->item(0));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget.
    QTest::mouseClick(d.settingsList->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(d.selected, 0);
    QTest::mouseDClick(d.settingsList->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(d.result(), int(QDialog::Accepted)) << "a double click loads the row";
    EXPECT_EQ(d.selected, 0);
}

TEST_F(LensDatabase, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    writeDb("\"old\"\t0\t20\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
    const QByteArray before = dbBytes();
    LensDatabaseDialog d(nullptr, lens(L""));
    d.show();
    // Takes the write right from the folder and not from the file, so that no file can be created
    // in it.
    QFile::setPermissions(appData.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Rights that ignore folder permissions: a folder path through a file fails the same way.
    const bool permissionsHold = !QFileInfo(appData.path()).isWritable();
    // With rights that pass over this, as root has, the data folder is instead set to a path below
    // "lensdb.dat" itself, where nothing can be created either.
    if (!permissionsHold)
        AppDataDir = (dbPath() + "/").toStdWString();
    store(d, QStringLiteral("new"));
    // Given back before the checks, so that the temporary folder can be removed even if one of
    // them fails.
    QFile::setPermissions(appData.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(DialogAnswers::boxes.size(), 1u);
    EXPECT_EQ(DialogAnswers::boxes[0].text, QStringLiteral("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"));
    EXPECT_EQ(dbBytes(), before);
    EXPECT_EQ(rows(d), (QStringList{"new", "old"})) << "the list keeps the change";
    // A failed write may leave no partial or temporary file beside the old one.
    EXPECT_EQ(QDir(appData.path()).entryList(QDir::Files), QStringList{"lensdb.dat"});
}

TEST_F(LensDatabase, TheSummaryInTheDarkTheme)
{
    cbl::globalConfig.darkPalette = true;
    lensDBEntry e = lens(L"x");
    e.a = 0.0123;
    // The second argument picks the heading: false gives "Neuer Eintrag", for a lens that is not
    // in the database.
    const QString html = LensDatabaseDialog::summary(e, false);
    EXPECT_FALSE(html.contains("#303030") || html.contains("#444444"));
    EXPECT_TRUE(html.contains("<td align = \"left\" style=\"color: #d0d0d0;\"><b>Neuer Eintrag: x</b>"));
    EXPECT_TRUE(html.contains("style=\"color: #bbbbbb;\">Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</td></tr><tr>"
                              "<td align=\"left\" style=\"color: #d0d0d0;\">&nbsp;&nbsp;&nbsp;&nbsp;0.0123, 0.0000"));
}

// The summary writes decimals as the user's locale does; the file keeps C numbers.
TEST_F(LensDatabase, TheSummaryInTheUsersNumbers)
{
    // A default-made QLocale is a copy of the present default, kept to restore it below.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    lensDBEntry e = lens(L"x");
    // Large enough for a thousands separator, which the summary must leave out: 1234,500 and not 1
    // 234,500.
    e.focalLength = 1234.5;
    e.v3 = -0.25;
    const QString html = LensDatabaseDialog::summary(e, true);
    EXPECT_TRUE(html.contains("&nbsp;1234,500 mm</b>")) << html.toStdString();
    // As the comma is now the decimal sign, the values of the list are parted by semicolons.
    EXPECT_TRUE(html.contains("0,0000; 0,0000; -0,2500</font>")) << html.toStdString();
    QLocale::setDefault(before);
    EXPECT_TRUE(cbl::lensdb::format({e}).contains("\t1234.500000000000\t"));
}
