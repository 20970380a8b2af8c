/*
 * Checks that QtPrompter shows a real QMessageBox and answers with the button that Return
 * triggers. A modal hook reads the box's text and presses Return, so ask() returns whatever the
 * box treats as its default. Each data row pairs a button set and an optional default with the
 * expected answer. With no default, or with a default the set lacks, the first button of the set
 * is expected.
 */
#include "dialog_helpers.h"
#include "platform/qt_prompter.h"

#include <QMessageBox>
#include <QTest>

// QTest::addColumn and QFETCH can only carry types registered as metatypes, including the optional
// answer.
Q_DECLARE_METATYPE(Prompter::Buttons)
Q_DECLARE_METATYPE(Prompter::Answer)
Q_DECLARE_METATYPE(std::optional<Prompter::Answer>)

class QtPrompterTest : public QObject {
    Q_OBJECT
private slots:
    // What a stray Enter on the real message box answers.
    void enterPressesTheDefaultButton_data()
    {
        QTest::addColumn<Prompter::Buttons>("buttons");
        QTest::addColumn<std::optional<Prompter::Answer>>("defaultButton");
        QTest::addColumn<Prompter::Answer>("answer");
        using B = Prompter::Buttons;
        using A = Prompter::Answer;
        // An empty optional stands for a message that sets no default button.
        const std::optional<A> unset;
        QTest::newRow("Yes/No, No (overwrite, delete, erase)")
            << B::YesNo << std::optional(A::No) << A::No;
        QTest::newRow("Yes/No, Yes (save)") << B::YesNo << std::optional(A::Yes) << A::Yes;
        QTest::newRow("Yes/No, unset: the first") << B::YesNo << unset << A::Yes;
        QTest::newRow("Yes/No/Cancel, No") << B::YesNoCancel << std::optional(A::No) << A::No;
        QTest::newRow("OK/Cancel, Cancel") << B::OkCancel << std::optional(A::Cancel) << A::Cancel;
        QTest::newRow("OK/Cancel, unset: the first") << B::OkCancel << unset << A::Ok;
        // The Ok set has no No button, so the requested default cannot apply and Return still
        // answers Ok.
        QTest::newRow("OK, a button it does not have") << B::Ok << std::optional(A::No) << A::Ok;
    }
    void enterPressesTheDefaultButton()
    {
        QFETCH(Prompter::Buttons, buttons);
        QFETCH(std::optional<Prompter::Answer>, defaultButton);
        QFETCH(Prompter::Answer, answer);
        QString shownText;
        // ask() blocks while the modal box is open, so the hook is registered first; it records
        // the box's text and answers with Return.
        whenModal(QString(), [&](QWidget& box) {
            shownText = static_cast<QMessageBox&>(box).text();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QtPrompter prompter;
        const Prompter::Answer given = prompter.ask(
            {"Overwrite?", "Name exists already", buttons, Prompter::Icon::None, defaultButton});
        // The message's first field becomes the box's main text.
        QCOMPARE(shownText, "Overwrite?");
        QCOMPARE(given, answer);
    }
};

QTEST_MAIN(QtPrompterTest)
#include "tst_qt_prompter.moc"
