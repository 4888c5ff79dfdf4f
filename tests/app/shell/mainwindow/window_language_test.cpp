// In English and in French nothing the main window shows is a German source text: its menus,
// the dialogs its commands open, the progress window and the prompts. In German, Qt's own
// standard buttons are German.
#include "app/dialogs/print_poster_dialog.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/shell/translator.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/app/shell/mainwindow/main_window_language_fixture.h"
#include "tests/support/missed_lookups.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using vxtest::Prompts;

// The compiled .qm files are loaded from here, while the folder below holds the .ts sources they
// are made from. Reading the sources tells the tests which German texts ought to have changed.
const QString kLanguageBin = QStringLiteral(VX_BIN_DIR);
const QString kTranslations = QStringLiteral(VX_SOURCE_DIR "/resources/translations/");

using vxtest::allFound;

// Records the lookups no translation answered; made before a language is chosen, so asked last.
std::unique_ptr<vxtest::MissedLookups> missedLookups()
{
    // Qt asks the translator installed last first. One installed before the language's own is
    // therefore reached only by lookups that the language could not answer.
    return std::make_unique<vxtest::MissedLookups>(vxtest::programContexts());
}

// The German sources that the language's file translates into something else: a window text
// equal to one of them is untranslated. The languages' names, which the language list shows
// each in its own language ("Deutsch"), are left out.
QSet<QString> untranslatedSources(const char* language)
{
    QSet<QString> sources;
    QFile file(kTranslations + QStringLiteral("vexora_%1.ts").arg(QLatin1String(language)));
    // An unreadable file gives an empty set, with which no text could be found German. Callers
    // therefore demand more than 1000 sources before they trust the result.
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString context, source;
    // In a .ts file the context's name comes before its messages and each source before its
    // translation, so the two strings describe the translation being read. "Abbrechen" with
    // "Annuler" is added; a word spelled the same in both languages is not, as seeing it proves
    // nothing.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != source &&
                 context != QLatin1String("QTranslator"))
            sources.insert(source);
    }
    // Needs the language list to be filled, so a language has to be chosen before this function is
    // called.
    for (const tLanguage& l : tTranslator::languageList)
        sources.remove(l.name);
    return sources;
}

// Every text a user can read on widget and its children.
void collectTexts(QWidget* widget, const QString& where, QList<QPair<QString, QString>>& texts)
{
    // findChildren goes through all levels but leaves out the widget itself, hence the prepend.
    // Hidden children are included, so pages and controls not on view at the moment are checked
    // too.
    QList<QWidget*> all = widget->findChildren<QWidget*>();
    all.prepend(widget);
    for (QWidget* w : all) {
        const QString name = where + "/" + w->objectName();
        // Empty texts are added as well. They count in the callers' size checks, and germanAmong
        // passes over them.
        texts.append({name, w->windowTitle()});
        texts.append({name, w->toolTip()});
        if (auto* l = qobject_cast<QLabel*>(w))
            texts.append({name, l->text()});
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts.append({name, b->text()});
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts.append({name, g->title()});
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Takes the whole list and not just the current item, since the user sees the rest
            // when the box is opened.
            for (int i = 0; i < c->count(); ++i)
                texts.append({name, c->itemText(i)});
        }
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                texts.append({name, t->tabText(i)});
        }
        for (QAction* a : w->actions()) {
            texts.append({name + "/" + a->objectName(), a->text()});
            texts.append({name + "/" + a->objectName(), a->toolTip()});
            texts.append({name + "/" + a->objectName(), a->statusTip()});
        }
    }
}

// The texts equal to one of the German sources, "where: text", each once.
QStringList germanAmong(const QList<QPair<QString, QString>>& texts, const QSet<QString>& german)
{
    QStringList found;
    for (const auto& t : texts) {
        // The '&' that marks a shortcut letter may stand in the source or only in the shown text.
        // Trying both forms lets "&Datei" match a source "&Datei" as well as a source "Datei".
        QString plain = t.second;
        plain.remove('&');
        if (!t.second.isEmpty() && (german.contains(t.second) || german.contains(plain)))
            found << t.first + ": " + t.second;
    }
    // The same text can arrive twice for one place: an action without a tool tip of its own
    // reports its text as the tool tip.
    found.removeDuplicates();
    return found;
}

// Fixture for texts that can be reached from a freshly built main window without a document. It
// keeps the global prompt hooks and puts them back, as everyText replaces one of them.
class WindowLanguage : public MainWindowLanguageTest {
protected:
    void SetUp() override
    {
        MainWindowLanguageTest::SetUp();
        // Made before a test body calls choose(), which the recorder's place behind the language's
        // translator depends on.
        missed = missedLookups();
        savedBox = cbl::prompts::box;
        savedChoice = cbl::prompts::choice;
    }
    void TearDown() override
    {
        // The hook that everyText installs writes through a pointer that is null once it has
        // returned, so it must not stay in place for later tests.
        cbl::prompts::box = savedBox;
        cbl::prompts::choice = savedChoice;
        missed.reset();
        MainWindowLanguageTest::TearDown();
    }

    // The texts of the modal dialog the action opens, which is then closed.
    void collectDialogOf(QAction* action, QList<QPair<QString, QString>>& texts)
    {
        // trigger() does not return while the modal dialog is open. The timer keeps firing in the
        // dialog's own event loop, reads the texts there and rejects the dialog, which lets
        // trigger() finish.
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                collectTexts(d, action->objectName(), texts);
                d->reject();
            }
        });
        closer.start();
        cbl::host::setUnattended(false); // the dialogs run; the closer answers them
        action->trigger();
        cbl::host::setUnattended(true);
        closer.stop();
    }

    // Gathers the menus, the window, three dialogs, the progress window and a prompt into one list
    // of place and text. It builds the window itself, so the language must have been chosen
    // before.
    QList<QPair<QString, QString>> everyText()
    {
        QList<QPair<QString, QString>> texts;
        VexoraQT& w = build();
        w.show();
        for (QMenu* menu : w.findChildren<QMenu*>()) {
            // Sent by hand so that code which fills or changes a menu on opening runs without the
            // menu being shown. The matching aboutToHide follows once the texts are read.
            emit menu->aboutToShow();
            texts.append({menu->objectName(), menu->title()});
            for (QAction* a : menu->actions()) {
                texts.append({menu->objectName() + "/" + a->objectName(), a->text()});
                texts.append({menu->objectName() + "/" + a->objectName(), a->toolTip()});
                texts.append({menu->objectName() + "/" + a->objectName(), a->statusTip()});
            }
            emit menu->aboutToHide();
        }
        collectTexts(&w, "window", texts);
        for (QAction* action : {w.ui.actionNewProject, w.ui.actionPreferences, w.ui.actionAbout})
            collectDialogOf(action, texts);

        Progress::Show(1, &w);
        Progress::setStatusMsg(L"-");
        // The progress window is found as a visible top-level dialog other than the main window;
        // the modal dialogs before it have been closed by then.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top != &w && qobject_cast<QDialog*>(top))
                collectTexts(top, "progress", texts);
        }
        Progress::Close();

        // The prompts through their seam: what they would ask.
        static QList<QPair<QString, QString>>* asked = nullptr;
        // The lambda below captures nothing and so reaches the list through this static pointer.
        // It is cleared before returning, because the list is a local that the pointer must not
        // outlive.
        asked = &texts;
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            asked->append({"prompt", title});
            asked->append({"prompt", text});
            return QMessageBox::No;
        };
        VexoraQT::DiscardWarning(nullptr);
        asked = nullptr;
        return texts;
    }

    std::unique_ptr<vxtest::MissedLookups> missed;
    decltype(cbl::prompts::box) savedBox = nullptr;
    decltype(cbl::prompts::choice) savedChoice = nullptr;
};

TEST_F(WindowLanguage, NoGermanSourceTextInEnglishOrFrench)
{
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        choose(language == QLatin1String("en") ? "en-US" : "fr-FR");
        ASSERT_FALSE(tTranslator::translator.isEmpty()) << "the build compiles the translations";
        // Read after choose(), because the function needs the language list.
        const QSet<QString> german = untranslatedSources(language);
        ASSERT_GT(german.size(), 1000);
        // Drops lookups recorded before this point, including those of the previous round, so a
        // miss is charged to the right language.
        missed->clear();
        const QList<QPair<QString, QString>> texts = everyText();
        // Guards against a pass that merely means hardly any texts were collected.
        ASSERT_GT(texts.size(), 500);
        const QStringList found = germanAmong(texts, german);
        EXPECT_TRUE(found.isEmpty()) << found.size() << " German texts, the first:\n  "
                                     << qPrintable(found.mid(0, 10).join("\n  "));
        EXPECT_TRUE(allFound(*missed));
        // The window is destroyed so that the next language gets a newly built one.
        window.reset();
        PanoMain = nullptr; // the next window must not meet the gone one
    }
}

// Qt's standard buttons take their texts from Qt's own translations, not the program's. A text
// must equal the English word exactly when the language is English: "Cancel" passes for en-US and
// fails for fr-FR.
TEST_F(WindowLanguage, QtsOwnButtonsFollowTheLanguage)
{
    struct Case {
        const char* locale;
        bool english;
    };
    for (const Case& c : {Case{"de-DE", false}, Case{"fr-FR", false}, Case{"en-US", true}}) {
        SCOPED_TRACE(c.locale);
        choose(c.locale);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Open);
        for (auto [button, english] : {std::pair{QDialogButtonBox::Cancel, "Cancel"},
                                       std::pair{QDialogButtonBox::RestoreDefaults, "Restore Defaults"},
                                       std::pair{QDialogButtonBox::Open, "Open"}}) {
            const QString text = buttons.button(button)->text().remove('&');
            EXPECT_EQ(text == QLatin1String(english), c.english) << qPrintable(text);
        }
    }
    // The loop shows just that German differs from English; this pins the actual word.
    choose("de-DE");
    QDialogButtonBox cancel(QDialogButtonBox::Cancel);
    EXPECT_EQ(cancel.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Abbrechen"));
}

// The dialogs the commands open on a document with a rendered panorama, and the prompts they
// ask, in the language of the parameter. The language is chosen before the window is built.
class DialogLanguage : public vxtest::MainWindowCommands, public ::testing::WithParamInterface<const char*> {
protected:
    using Texts = QList<QPair<QString, QString>>;

    // The order matters: the present languages are saved before they change, the recorder is made
    // before the language is chosen, and the base fixture comes after both. The print hook is read
    // last, so what TearDown puts back is the value in force after the base set-up.
    void SetUp() override
    {
        savedLanguages.save();
        missed = missedLookups();
        ASSERT_TRUE(settingsFolder.isValid());
        vxtest::chooseLanguage(kLanguageBin, settingsFolder.path(), GetParam());
        ASSERT_FALSE(tTranslator::translator.isEmpty()) << "the build compiles the translations";
        MainWindowCommands::SetUp();
        savedPrintHook = PrintPosterDialog::runHook;
    }
    void TearDown() override
    {
        // The test's hook refers to a list local to the test body, so it must be gone once that
        // body has ended.
        PrintPosterDialog::runHook = savedPrintHook;
        MainWindowCommands::TearDown();
        savedLanguages.restore();
        missed.reset();
    }

    // The active document: a single-row panorama of one photograph, rendered.
    MDIChildWin* withPanorama()
    {
        MDIChildWin* w = newActiveDocument();
        cbl::PanoramaBase* doc = w->project->document;
        addImage(doc, 40, 30);
        w->project->status.stitchState = 12;
        auto* image = new cbl::PanoImage(64, 32, cbl::tPixelType::pixRGBA8);
        // Each row holds 64 pixels of four bytes. All channels of a row get the same value, alpha
        // included, from 96 in row 0 to 127 in row 31, so the picture is not uniform.
        for (int y = 0; y < 32; ++y)
            std::memset(image->row<uint8_t>(y), 0x60 + y, 64 * 4);
        doc->panoImage = image;
        // The document's size is set to match the 64 x 32 picture.
        doc->docWidth = 64;
        doc->docHeight = 32;
        return w;
    }

    // Runs command with every modal dialog it shows collected and closed; in the first dialog
    // with a button named follow, that button is clicked once (its dialog is collected, then
    // closed as well). The prompts it asked are collected too.
    void walk(const QString& where, const std::function<void()>& command, const char* follow, Texts& texts)
    {
        // Remembers which dialogs have been read. One that turns up again, after a dialog opened
        // from it has closed, is then closed without being read twice.
        QSet<QWidget*> seen;
        // busy holds the timer back between queueing a click or a rejection and carrying it out,
        // so one dialog is not answered twice.
        bool followed = false, busy = false;
        QTimer walker;
        walker.setInterval(20);
        QObject::connect(&walker, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (busy || !d || !d->isVisible())
                return;
            busy = true;
            if (!seen.contains(d)) {
                seen.insert(d);
                collectTexts(d, where, texts);
                auto* next = follow && !followed ? d->findChild<QAbstractButton*>(follow) : nullptr;
                if (next && next->isEnabled()) {
                    followed = true;
                    // busy is cleared before the click, because click() may open a dialog and not
                    // return until that one closes. The timer must be free to handle the inner
                    // dialog meanwhile. With "optionsButton" the save dialog is read, the options
                    // dialog is read and rejected, and then the save dialog, already seen, is
                    // rejected.
                    QTimer::singleShot(0, next, [&busy, next] {
                        busy = false;
                        next->click();
                    });
                    return;
                }
            }
            // Queued with the dialog as context, so the call is dropped if the dialog is destroyed
            // first.
            QTimer::singleShot(0, d, [&busy, d] {
                busy = false;
                d->reject();
            });
        });
        // Emptied so that what is collected below belongs to this command alone.
        Prompts::boxes.clear();
        Prompts::notes.clear();
        host->clear();
        walker.start();
        cbl::host::setUnattended(false); // the dialogs run; the walker answers them
        command();
        cbl::host::setUnattended(true);
        walker.stop();
        for (const vxtest::Box& b : Prompts::boxes) {
            texts.append({where + "/box", b.title});
            texts.append({where + "/box", b.text});
        }
        for (const QString& n : Prompts::notes) {
            // A note can join several texts with '|'. They are split because a source text is
            // matched whole.
            for (const QString& part : n.split('|'))
                texts.append({where + "/note", part});
        }
        const std::vector<vxtest::HostCall> errors = host->callsOf(40);
        for (const vxtest::HostCall& c : errors) {
            texts.append({where + "/host", QString::fromStdWString(c.title)});
            texts.append({where + "/host", QString::fromStdWString(c.text)});
        }
        // A button that is missing or disabled is never clicked, and its dialog would go unchecked
        // without notice.
        if (follow) {
            EXPECT_TRUE(followed) << qPrintable(where) << ": no " << follow;
        }
        // A command that showed no dialog, prompt or host message has tested nothing, so that
        // counts as a failure.
        EXPECT_FALSE(seen.isEmpty() && Prompts::boxes.empty() && errors.empty())
            << qPrintable(where) << " showed nothing";
    }

    QTemporaryDir settingsFolder;
    std::unique_ptr<vxtest::MissedLookups> missed;
    vxtest::SavedLanguages savedLanguages;
    std::function<int(PrintPosterDialog&)> savedPrintHook;
};

// Collects into one list from each command, the print dialog, the image manager and the stitch
// questions, and compares the whole at the end. The window already exists here, built by the
// fixture in the chosen language.
TEST_P(DialogLanguage, TheCommandsDialogsAndPromptsShowNoGermanSourceText)
{
    // The parameter is a locale while the .ts files use the short form: "en-US" gives "en" and
    // "fr-FR" gives "fr".
    const QSet<QString> german = untranslatedSources(GetParam()[0] == 'e' ? "en" : "fr");
    ASSERT_GT(german.size(), 1000);
    VexoraQT& w = *window;
    if (Toolbox)
        Toolbox->hide(); // the image manager stands in the toolbox's place
    Texts texts;
    // Stands in for running the print dialog: it shows the dialog, reads it and reports a
    // rejection, so no event loop has to be ended from outside.
    PrintPosterDialog::runHook = [&texts](PrintPosterDialog& d) {
        d.show();
        collectTexts(&d, "print", texts);
        return int(QDialog::Rejected);
    };
    // Takes the first entry of the menu that carries data, passing over separators and entries
    // without any.
    QAction* firstEffect = nullptr;
    for (QAction* a : w.ui.menuOptimize->actions())
        if (!firstEffect && a->data().isValid() && !a->isSeparator())
            firstEffect = a;
    ASSERT_NE(firstEffect, nullptr) << "the effects menu is filled";

    struct Case {
        const char* where;
        std::function<void()> command;
        const char* follow; // a button opening a dialog of its own
    };
    const QString notAProject = path("not a project.vxp");
    {
        // Ten letters that form no project. The inner block closes the file, so its content is
        // written out before the load case opens it.
        QFile f(notAProject);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(10, 'x'));
    }
    // The commands are stored and run later, each on a new document from withPanorama, so what one
    // does to its document does not reach the next.
    const std::vector<Case> cases = {
        {"save as image, JPEG options", [&] { w.on_actionSaveAsImage_triggered(); }, "optionsButton"},
        {"viewer export", [&] { w.on_actionSaveAsFlash_triggered(); }, nullptr},
        {"effect", [&] { firstEffect->trigger(); }, nullptr},
        {"location", [&] { w.showLocationDlg(&w); }, nullptr},
        {"preferences", [&] { w.on_actionPreferences_triggered(); }, nullptr},
        {"load error", [&] { VexoraQT::loadProject(notAProject.toStdWString(), false); }, nullptr},
        {"missing project", [&] { VexoraQT::loadProject(path("nowhere.vxp").toStdWString(), false); }, nullptr},
        {"render discarded", [&] { VexoraQT::DiscardWarning(nullptr); }, nullptr},
        {"cancel the render",
         [&] {
             Progress::Show(1, &w);
             // Set between showing the window and the click. The two cancel cases differ in this
             // value alone, 2 here and 0 in the next.
             Progress::Type = 2;
             progdlg->cancelButton->click();
             Progress::Close();
         },
         nullptr},
        {"cancel and restore",
         [&] {
             Progress::Show(1, &w);
             Progress::Type = 0;
             progdlg->cancelButton->click();
             Progress::Close();
         },
         nullptr},
    };
    Prompts::boxAnswer = QMessageBox::No;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        withPanorama();
        walk(c.where, c.command, c.follow, texts);
    }
    // These are static and were changed by the cancel cases, so they are set again before the
    // remaining steps and later tests.
    Progress::Type = 1;
    Progress::Canceled = false;

    // The poster print dialog runs through its hook.
    withPanorama();
    w.on_actionPrintPanorama_triggered();
    // Proves that the hook ran. None of the cases above has a name starting with "print", so such
    // an entry can come only from the hook.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.first.startsWith("print"); }));

    // The image manager is a panel beside the document.
    MDIChildWin* doc = withPanorama();
    w.on_actionImgManage_triggered();
    ASSERT_NE(doc->imageManager, nullptr);
    collectTexts(doc->imageManager, "image manager", texts);
    w.on_actionImgManage_triggered();

    // The stitch questions before a run.
    MDIChildWin* single = newActiveDocument();
    w.modeIndexChanged(1);
    addImage(single->project->document, 40, 30);
    single->project->options.presetsConfirmed = false;
    // The same command is walked twice, first with one photograph and then with two, to reach a
    // different question each time. walk() fails if either run shows nothing.
    walk("stitch, one image", [&] { w.on_actionStitchPartial_triggered(); }, nullptr, texts);
    addImage(single->project->document, 40, 30, 30);
    walk("stitch, presets", [&] { w.on_actionStitchPartial_triggered(); }, nullptr, texts);

    ASSERT_GT(texts.size(), 300);
    const QStringList found = germanAmong(texts, german);
    EXPECT_TRUE(found.isEmpty()) << found.size() << " German texts, the first:\n  "
                                 << qPrintable(found.mid(0, 15).join("\n  "));
    // The recorder was not cleared in this test, so texts looked up while the fixture built the
    // window count too.
    EXPECT_TRUE(allFound(*missed));
}

// Each language is a separate test with its own fixture, so the window is built anew for it and
// not switched over.
INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, DialogLanguage, ::testing::Values("en-US", "fr-FR"));

} // namespace
