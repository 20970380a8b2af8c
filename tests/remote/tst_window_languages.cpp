#include "assessment/assessment_settings.h"
#include "firmware/flash_wizard.h"
#include "firmware/serial_number_dialog.h"
#include "remote/assessment_dialog.h"
#include "remote/comment_edit_dialog.h"
#include "remote/erase_window.h"
#include "remote/measurement_edit_dialog.h"
#include "remote_window_fixture.h"
#include "shell/about_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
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
    texts[QStringLiteral("title")] = window.windowTitle();
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget* widget = widgets[i];
        const QString key = (widget->objectName().isEmpty()
                                 ? QStringLiteral("#%1 %2").arg(i).arg(
                                       QString::fromLatin1(widget->metaObject()->className()))
                                 : widget->objectName()) +
                            QLatin1Char('/');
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
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                texts[key + QStringLiteral("column %1").arg(column)] =
                    view->model()->headerData(column, Qt::Horizontal).toString();
    }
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
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                source.clear();
                translation.clear();
                marked = false;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("extracomment")) {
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

bool hasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

// Every window in each of the four languages: no text is missing, and French and Italian are
// really translated, not the German or English left standing.
class WindowLanguagesTest : public QObject {
    Q_OBJECT

    using Opener = std::function<std::unique_ptr<QWidget>(RemoteWindowFixture&, int language)>;

    static std::map<QString, Opener> windows()
    {
        return {
            {QStringLiteral("remote control"),
             [](RemoteWindowFixture& f, int language) -> std::unique_ptr<QWidget> {
                 if (!f.open(true, language))
                     return nullptr;
                 return std::move(f.window);
             }},
            {QStringLiteral("about"),
             [](RemoteWindowFixture& f, int language) -> std::unique_ptr<QWidget> {
                 f.context->state.language = language::fromNumber(language);
                 return std::make_unique<AboutWindow>(*f.context);
             }},
            {QStringLiteral("serial number"),
             [](RemoteWindowFixture& f, int language) -> std::unique_ptr<QWidget> {
                 f.context->state.language = language::fromNumber(language);
                 return std::make_unique<SerialNumberDialog>(*f.context);
             }},
            {QStringLiteral("flash wizard"),
             [](RemoteWindowFixture& f, int language) -> std::unique_ptr<QWidget> {
                 f.context->state.language = language::fromNumber(language);
                 return std::make_unique<FlashWizard>(*f.context);
             }},
            {QStringLiteral("erase"),
             [](RemoteWindowFixture& f, int language) -> std::unique_ptr<QWidget> {
                 if (!f.open(true, language))
                     return nullptr;
                 auto erase = std::make_unique<EraseWindow>(f.window->session(), language, QPoint(),
                                                            nullptr);
                 return erase;
             }},
            {QStringLiteral("comment"),
             [](RemoteWindowFixture&, int language) -> std::unique_ptr<QWidget> {
                 return std::make_unique<CommentEditDialog>(QStringLiteral("x"), language, QPoint(),
                                                            nullptr);
             }},
            {QStringLiteral("measurement"),
             [](RemoteWindowFixture&, int language) -> std::unique_ptr<QWidget> {
                 return std::make_unique<MeasurementEditDialog>(
                     QStringLiteral("Q1 L1"), QStringLiteral("x"), language, QPoint(), nullptr);
             }},
            {QStringLiteral("assessment"),
             [](RemoteWindowFixture& f, int language) -> std::unique_ptr<QWidget> {
                 return std::make_unique<AssessmentDialog>(AssessmentSettings(),
                                                           QStringList{QStringLiteral("Q1 L1")},
                                                           language, f.prompter, nullptr);
             }},
        };
    }

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("window");
        for (const auto& [name, open] : windows())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, window);
        const Opener open = windows().at(window);
        std::map<int, Texts> shown;
        for (int language = 1; language <= 4; ++language) {
            RemoteWindowFixture fixture;
            QVERIFY(fixture.start());
            std::unique_ptr<QWidget> opened = open(fixture, language);
            QVERIFY2(opened, "the window did not open");
            shown[language] = visibleTexts(*opened);
        }
        const QSet<QString> same = textsMarkedSame();
        const Texts& german = shown[1];
        QVERIFY(german.size() > 1);
        for (const auto& [where, germanText] : german) {
            const QString english = shown[2][where];
            for (int language = 2; language <= 4; ++language) {
                QVERIFY2(shown[language].count(where), qPrintable(where));
                const QString text = shown[language][where];
                QVERIFY2(text.isEmpty() == germanText.isEmpty(),
                         qPrintable(QStringLiteral("%1 in language %2: \"%3\" beside German \"%4\"")
                                        .arg(where)
                                        .arg(language)
                                        .arg(text, germanText)));
                if (language < 3 || !hasLetters(text) || same.contains(text))
                    continue;
                QVERIFY2(text != germanText && text != english,
                         qPrintable(QStringLiteral("%1 in language %2 is untranslated: \"%3\"")
                                        .arg(where)
                                        .arg(language)
                                        .arg(text)));
            }
        }
    }
};

QTEST_MAIN(WindowLanguagesTest)
#include "tst_window_languages.moc"
