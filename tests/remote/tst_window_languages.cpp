/*
 * Opens every window of the program once in each language and checks each text a person can read.
 * Every text must be present in all languages and, outside German and English, must differ from
 * both. visibleTexts turns a window into a map from a key to the text shown there, with the key
 * built from object names or from a control's place among unnamed siblings. Because the keys come
 * from the window's structure, one key addresses the same control in each language. windows()
 * names an opener for each window, which passes the language through the fixture context's state
 * or as a constructor argument. Texts the catalogues mark as the same, texts without a word and
 * port names are exempt from the untranslated check.
 */
#include "assessment/assessment_settings.h"
#include "firmware/flash_wizard.h"
#include "firmware/serial_number_dialog.h"
#include "platform/printer_device.h"
#include "print/print_dialog.h"
#include "print/print_module.h"
#include "profile/new_object_dialog.h"
#include "profile/open_profile_dialog.h"
#include "profile/profile_location.h"
#include "profile/select_folder_dialog.h"
#include "remote/assessment_dialog.h"
#include "remote/comment_edit_dialog.h"
#include "remote/erase_window.h"
#include "remote/measurement_edit_dialog.h"
#include "remote_window_fixture.h"
#include "shell/about_window.h"
#include "shell/main_texts.h"
#include "shell/main_window.h"
#include "shell/options_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <map>

namespace {

using Texts = std::map<QString, QString>; // where in the window -> the text shown there

// Every text a person reads in a window: captions, labels, buttons, frames, menus, tips and
// column titles, keyed by the control's name (or its place among the window's children).
Texts visibleTexts(QWidget& window)
{
    Texts texts;
    // The window's own title gets the key "title" with no slash, so it cannot clash with a
    // control's key, which always contains "/".
    texts[QStringLiteral("title")] = window.windowTitle();
    // An unnamed control is known by its nearest named ancestor, its class and its place among
    // the unnamed ones there.
    std::map<QString, int> unnamedSeen;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QString name = widget->objectName();
        if (name.isEmpty()) {
            QWidget* named = widget->parentWidget();
            // Walks up to the first ancestor that has a name and stops at the window, so a control
            // whose ancestors are all unnamed takes the window's own name as its prefix.
            while (named && named != &window && named->objectName().isEmpty())
                named = named->parentWidget();
            name = (named ? named->objectName() : QString()) + QLatin1Char('>') +
                   QString::fromLatin1(widget->metaObject()->className());
            // unnamedSeen counts per prefix. The first unnamed QLabel under "Frame1" becomes
            // "Frame1>QLabel#0" and the next "Frame1>QLabel#1", numbered in findChildren's order.
            name += QStringLiteral("#%1").arg(unnamedSeen[name]++);
        }
        const QString key = name + QLatin1Char('/');
        // A child that is itself a window, such as a popup QMenu, gets a title entry. For a menu,
        // the title assigned below then replaces it under the same key.
        if (widget->isWindow())
            texts[key + QStringLiteral("title")] = widget->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts[key + QStringLiteral("text")] = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts[key + QStringLiteral("text")] = button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            texts[key + QStringLiteral("title")] = frame->title();
        if (auto* menu = qobject_cast<QMenu*>(widget))
            texts[key + QStringLiteral("title")] = menu->title();
        if (!widget->toolTip().isEmpty())
            texts[key + QStringLiteral("tip")] = widget->toolTip();
        // Column titles come from the model's horizontal header, one entry per column; a view with
        // no model adds none.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                texts[key + QStringLiteral("column %1").arg(column)] =
                    view->model()->headerData(column, Qt::Horizontal).toString();
    }
    // Actions are collected separately because they are not widgets. Unnamed actions and
    // separators are skipped, since they have no key or carry no text.
    const QList<QAction*> actions = window.findChildren<QAction*>();
    for (QAction* action : actions)
        if (!action->objectName().isEmpty() && !action->isSeparator())
            texts[action->objectName() + QStringLiteral("/action")] = action->text();
    return texts;
}

// The texts the catalogues mark as the same in every language (units, "OK", names), in all
// the spellings they have there.
QSet<QString> textsMarkedSame()
{
    QSet<QString> same;
    // Only the German, French and Italian catalogues are read, and a missing file ends the whole
    // run through qFatal.
    for (const char* code : {"de", "fr", "it"}) {
        QFile file(
            QStringLiteral(ZADUD_SOURCE_DIR "/translations/zadud_%1.ts").arg(QLatin1String(code)));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        QString source, translation;
        bool marked = false;
        while (!xml.atEnd()) {
            xml.readNext();
            // Each message starts from cleared fields, so a source, translation or mark from the
            // previous message cannot carry over into it.
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                source.clear();
                translation.clear();
                marked = false;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("extracomment")) {
                // A message counts as marked when its extra comment starts with "Same in".
                marked = xml.readElementText().startsWith(QLatin1String("Same in"));
            } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                translation = xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && marked) {
                same.insert(source);
                same.insert(translation);
            }
        }
    }
    return same;
}

// A word of two letters or more: a lone unit letter ("m", "A") or a number is no text to
// translate.
bool hasWords(const QString& text)
{
    // Two letters in a row are needed: "12 A" has none, but "mΩ" has a pair, which is why that
    // unit is added to the exempt set by hand.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return text.contains(word);
}

QString withoutMarkup(QString text)
{
    // Removes everything between angle brackets, so "<b>OK</b>" is looked up as "OK".
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return text.remove(tag);
}

} // namespace

// Every window in each of the program's languages: no text is missing, and every language
// beside German and English is really translated, not the German or English left standing.
class WindowLanguagesTest : public QObject {
    Q_OBJECT

    // What a window needs beside the fixture lives as long as the window.
    using Keep = std::vector<std::shared_ptr<void>>;
    using Opener =
        std::function<std::unique_ptr<QWidget>(RemoteWindowFixture&, int language, Keep& keep)>;

    // Stores the shared pointer in keep and returns a reference, so an opener can hand a helper by
    // reference to a window's constructor while keep holds it. Type erasure through
    // shared_ptr<void> still runs each helper's own destructor.
    template <typename T> static T& kept(Keep& keep, std::shared_ptr<T> held)
    {
        keep.push_back(held);
        return *held;
    }
    // Builds the profile dialogs' context from the language, a default QPoint and the fixture's
    // settings, prompter and clock.
    static ProfileDialogContext profileContext(RemoteWindowFixture& f, int language)
    {
        return {language, QPoint(), f.context->settings, f.prompter, f.clock};
    }

    static std::map<QString, Opener> windows()
    {
        // A fresh map is built on each call. Each opener returns the window to inspect, or nullptr
        // when the fixture's open() fails.
        return {
            {QStringLiteral("remote control"),
             [](RemoteWindowFixture& f, int language, Keep&) -> std::unique_ptr<QWidget> {
                 if (!f.open(true, language))
                     return nullptr;
                 // The window is moved out of the fixture, so the caller owns it from here on.
                 return std::move(f.window);
             }},
            {QStringLiteral("about"),
             [](RemoteWindowFixture& f, int language, Keep&) -> std::unique_ptr<QWidget> {
                 f.context->state.language = language::fromNumber(language);
                 return std::make_unique<AboutWindow>(*f.context);
             }},
            {QStringLiteral("serial number"),
             [](RemoteWindowFixture& f, int language, Keep&) -> std::unique_ptr<QWidget> {
                 f.context->state.language = language::fromNumber(language);
                 return std::make_unique<SerialNumberDialog>(*f.context);
             }},
            {QStringLiteral("flash wizard"),
             [](RemoteWindowFixture& f, int language, Keep&) -> std::unique_ptr<QWidget> {
                 f.context->state.language = language::fromNumber(language);
                 return std::make_unique<FlashWizard>(*f.context);
             }},
            {QStringLiteral("erase"),
             [](RemoteWindowFixture& f, int language, Keep&) -> std::unique_ptr<QWidget> {
                 if (!f.open(true, language))
                     return nullptr;
                 // Here f.window stays in the fixture, because the erase window is built on its
                 // session. In everyTextIsTranslated the fixture outlives the returned window.
                 auto erase = std::make_unique<EraseWindow>(f.window->session(), language, QPoint(),
                                                            nullptr);
                 return erase;
             }},
            {QStringLiteral("comment"),
             [](RemoteWindowFixture&, int language, Keep&) -> std::unique_ptr<QWidget> {
                 return std::make_unique<CommentEditDialog>(QStringLiteral("x"), language, QPoint(),
                                                            nullptr);
             }},
            {QStringLiteral("measurement"),
             [](RemoteWindowFixture&, int language, Keep&) -> std::unique_ptr<QWidget> {
                 return std::make_unique<MeasurementEditDialog>(
                     QStringLiteral("Q1 L1"), QStringLiteral("x"), language, QPoint(), nullptr);
             }},
            {QStringLiteral("assessment"),
             [](RemoteWindowFixture& f, int language, Keep&) -> std::unique_ptr<QWidget> {
                 return std::make_unique<AssessmentDialog>(AssessmentSettings(),
                                                           QStringList{QStringLiteral("Q1 L1")},
                                                           language, f.prompter, nullptr);
             }},
            {QStringLiteral("main window"),
             [](RemoteWindowFixture& f, int language, Keep&) -> std::unique_ptr<QWidget> {
                 f.context->state.language = language::fromNumber(language);
                 auto main = std::make_unique<MainWindow>(*f.context);
                 // Besides the language in the context state, the main window is also given the
                 // start-up texts of the requested language.
                 main->setLanguageTexts(MainTexts::atStartUp(language), language);
                 return main;
             }},
            {QStringLiteral("options"),
             [](RemoteWindowFixture& f, int language, Keep& keep) -> std::unique_ptr<QWidget> {
                 f.context->state.language = language::fromNumber(language);
                 // The options dialog needs a main window, so one is created and held in keep.
                 MainWindow& main = kept(keep, std::make_shared<MainWindow>(*f.context));
                 return std::make_unique<OptionsDialog>(
                     *f.context, main, [] {},
                     PortSurvey({}, [](const QString&) { return PortInfo::Presence::Missing; }));
             }},
            {QStringLiteral("print"),
             [](RemoteWindowFixture& f, int language, Keep& keep) -> std::unique_ptr<QWidget> {
                 f.context->state.language = language::fromNumber(language);
                 PrintModule& module =
                     kept(keep, std::make_shared<PrintModule>(f.prompter, f.clock));
                 PrintSource& source = kept(keep, std::make_shared<PrintSource>());
                 // PDF is the one printer offered here; "PDF" is exempted below as a system name.
                 return std::make_unique<PrintDialog>(*f.context, module, source,
                                                      InstalledPrinters{{"PDF"}, "PDF"});
             }},
            {QStringLiteral("new object"),
             [](RemoteWindowFixture& f, int language, Keep& keep) -> std::unique_ptr<QWidget> {
                 return std::make_unique<NewObjectDialog>(
                     profileContext(f, language), kept(keep, std::make_shared<ProfileLocation>()));
             }},
            {QStringLiteral("open profile"),
             [](RemoteWindowFixture& f, int language, Keep& keep) -> std::unique_ptr<QWidget> {
                 return std::make_unique<OpenProfileDialog>(
                     profileContext(f, language), kept(keep, std::make_shared<ProfileLocation>()));
             }},
            {QStringLiteral("select folder"),
             [](RemoteWindowFixture& f, int language, Keep& keep) -> std::unique_ptr<QWidget> {
                 return std::make_unique<SelectFolderDialog>(
                     profileContext(f, language), kept(keep, std::make_shared<ProfileLocation>()),
                     QStringLiteral("Q12"));
             }},
        };
    }

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("window");
        // One row per window name, in the map's sorted key order.
        for (const auto& [name, open] : windows())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, window);
        const Opener open = windows().at(window);
        std::map<int, Texts> shown;
        // Each language gets a fresh fixture and a fresh keep. Since keep is declared before
        // opened, the window is destroyed before the helpers it refers to, and the fixture is
        // destroyed last.
        for (const language::Code& code : language::Codes) {
            const int language = code.value;
            RemoteWindowFixture fixture;
            QVERIFY(fixture.start());
            Keep keep;
            std::unique_ptr<QWidget> opened = open(fixture, language, keep);
            QVERIFY2(opened, "the window did not open");
            shown[language] = visibleTexts(*opened);
        }
        // The exempt set starts with what the catalogues mark and gains the hand-added texts
        // below.
        QSet<QString> same = textsMarkedSame();
        // Shown as they are in every language without a catalogue entry: the lamps' units, the
        // header's word for "no profile open", which the profile code compares against, and the
        // system's names of the ports and of the printer installed here.
        same += {QStringLiteral("mΩ"), QString::fromUtf8("µΩ"), QStringLiteral("none"),
                 QStringLiteral("PDF")};
        // Each language is offered in its own words, whatever the window's language.
        for (const language::Code& offered : language::Codes)
            same.insert(QString::fromUtf8(offered.name));
        // Matches port names such as "COM3" or "COM&3", the latter with an accelerator mark after
        // COM.
        static const QRegularExpression portName(QStringLiteral("^COM&?\\d+$"));
        // Language 1 is the reference: each key it has is looked up in every other language, and
        // keys found only elsewhere go unchecked.
        const Texts& german = shown[1];
        // More than one entry means the window produced texts beyond its own title.
        QVERIFY(german.size() > 1);
        QStringList faults;
        for (const auto& [where, germanText] : german) {
            // The English text is the second one an untranslated entry could equal.
            const QString english = shown[2][where];
            for (const language::Code& code : language::Codes) {
                const int language = code.value;
                if (language == language::German)
                    continue;
                if (!shown[language].count(where)) {
                    faults.append(
                        QStringLiteral("%1 missing in language %2").arg(where).arg(language));
                    continue;
                }
                const QString text = shown[language][where];
                // An entry empty in one language but not in German, or the other way round, is a
                // fault in every language, English included.
                if (text.isEmpty() != germanText.isEmpty())
                    faults.append(QStringLiteral("%1 in language %2: \"%3\" beside German \"%4\"")
                                      .arg(where)
                                      .arg(language)
                                      .arg(text, germanText));
                // German and English are the design's own texts; every other language translates.
                if (language == language::English || !hasWords(text) ||
                    same.contains(withoutMarkup(text)) || text.contains(portName))
                    continue;
                // Any other text equal to the German or English one is reported. All faults are
                // gathered and shown together in one message at the end.
                if (text == germanText || text == english)
                    faults.append(QStringLiteral("%1 in language %2 is untranslated: \"%3\"")
                                      .arg(where)
                                      .arg(language)
                                      .arg(text));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// QTEST_MAIN supplies main() with a QApplication, which creating these windows needs.
QTEST_MAIN(WindowLanguagesTest)
#include "tst_window_languages.moc"
