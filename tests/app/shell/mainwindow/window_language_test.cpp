// In English and in French nothing the main window shows is a German source text: its menus,
// the dialogs its commands open, the progress window and the prompts. In German, Qt's own
// standard buttons are German.
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/shell/translator.h"
#include "tests/app/shell/mainwindow/main_window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

const QString kBin = QStringLiteral(VX_BIN_DIR);
const QString kTranslations = QStringLiteral(VX_SOURCE_DIR "/resources/translations/");

// The German sources that the language's file translates into something else: a window text
// equal to one of them is untranslated.
QSet<QString> untranslatedSources(const char* language)
{
    QSet<QString> sources;
    QFile file(kTranslations + QStringLiteral("vexora_%1.ts").arg(QLatin1String(language)));
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != source)
            sources.insert(source);
    }
    return sources;
}

// Every text a user can read on widget and its children.
void collectTexts(QWidget* widget, const QString& where, QList<QPair<QString, QString>>& texts)
{
    QList<QWidget*> all = widget->findChildren<QWidget*>();
    all.prepend(widget);
    for (QWidget* w : all) {
        const QString name = where + "/" + w->objectName();
        texts.append({name, w->windowTitle()});
        texts.append({name, w->toolTip()});
        if (auto* l = qobject_cast<QLabel*>(w))
            texts.append({name, l->text()});
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts.append({name, b->text()});
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts.append({name, g->title()});
        if (auto* c = qobject_cast<QComboBox*>(w)) {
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

class WindowLanguage : public MainWindowFormTest {
protected:
    void SetUp() override
    {
        MainWindowFormTest::SetUp();
        savedLanguages = tTranslator::languageList;
        savedIndex = tTranslator::currentIndex;
        savedBox = cbl::prompts::box;
        savedChoice = cbl::prompts::choice;
    }
    void TearDown() override
    {
        cbl::prompts::box = savedBox;
        cbl::prompts::choice = savedChoice;
        QCoreApplication::removeTranslator(&tTranslator::translator);
        QCoreApplication::removeTranslator(&tTranslator::translator2);
        tTranslator::languageList = savedLanguages;
        tTranslator::currentIndex = savedIndex;
        MainWindowFormTest::TearDown();
    }
    void choose(const char* locale)
    {
        tTranslator::buildLanguageList(kBin);
        const QString settings = root.filePath("config/Vexora.INI");
        {
            QSettings s(settings + "q", QSettings::IniFormat);
            s.setValue("Form/LanguageLocale", QString::fromLatin1(locale));
        }
        tTranslator::chooseLanguage(settings.toStdWString(), kBin);
    }

    // The texts of the modal dialog the action opens, which is then closed.
    void collectDialogOf(QAction* action, QList<QPair<QString, QString>>& texts)
    {
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                collectTexts(d, action->objectName(), texts);
                d->reject();
            }
        });
        closer.start();
        action->trigger();
        closer.stop();
    }

    QList<QPair<QString, QString>> everyText()
    {
        QList<QPair<QString, QString>> texts;
        VexoraQT& w = build();
        w.show();
        for (QMenu* menu : w.findChildren<QMenu*>()) {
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
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top != &w && qobject_cast<QDialog*>(top))
                collectTexts(top, "progress", texts);
        }
        Progress::Close();

        // The prompts through their seam: what they would ask.
        static QList<QPair<QString, QString>>* asked = nullptr;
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

    QList<tLanguage> savedLanguages;
    int savedIndex = 0;
    decltype(cbl::prompts::box) savedBox = nullptr;
    decltype(cbl::prompts::choice) savedChoice = nullptr;
};

TEST_F(WindowLanguage, NoGermanSourceTextInEnglishOrFrench)
{
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        choose(language == QLatin1String("en") ? "en-US" : "fr-FR");
        ASSERT_FALSE(tTranslator::translator.isEmpty()) << "the build compiles the translations";
        const QSet<QString> german = untranslatedSources(language);
        ASSERT_GT(german.size(), 1000);
        const QList<QPair<QString, QString>> texts = everyText();
        ASSERT_GT(texts.size(), 500);
        QStringList found;
        for (const auto& t : texts) {
            QString plain = t.second;
            plain.remove('&');
            if (!t.second.isEmpty() && (german.contains(t.second) || german.contains(plain)))
                found << t.first + ": " + t.second;
        }
        found.removeDuplicates();
        EXPECT_TRUE(found.isEmpty()) << found.size() << " German texts, the first:\n  "
                                     << qPrintable(found.mid(0, 10).join("\n  "));
        window.reset();
        PanoMain = nullptr; // the next window must not meet the gone one
    }
}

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
    choose("de-DE");
    QDialogButtonBox cancel(QDialogButtonBox::Cancel);
    EXPECT_EQ(cancel.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Abbrechen"));
}

} // namespace
