#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QWidget;

// Every question the program asks the user goes through here, so the exact texts, titles, buttons
// and icons can be checked, and tests answer them without a person.
class Prompter {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Critical, Exclamation, Question, Information };
    enum class Answer { Ok, Cancel, Yes, No };

    struct Message {
        Message() = default;
        // Brace lists of two to five values ({text, title, buttons, icon}) build a message.
        Message(QString body, QString caption, Buttons choice = Buttons::Ok,
                Icon symbol = Icon::None, std::optional<Answer> enterAnswer = std::nullopt)
            : text(std::move(body)), title(std::move(caption)), buttons(choice), icon(symbol),
              defaultButton(enterAnswer)
        {
        }

        QString text;
        QString title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        // The button that Enter presses. Unset: the first one (OK or Yes). A question that
        // replaces or deletes data sets No, so a stray Enter keeps the data.
        std::optional<Answer> defaultButton;
        bool operator==(const Message&) const = default;
    };

    virtual ~Prompter() = default;

    virtual Answer ask(const Message& message) = 0;
    // One-line input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& initial = {}) = 0;
    // File choosers; an empty text when cancelled. `folder` may name a file to start with. The
    // save chooser does not ask about overwriting: its caller does, once the name is complete.
    virtual QString openFileName(const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& folder,
                                 const QString& filter) = 0;

    // The error signal that goes before some error messages (the system's bell).
    virtual void beep() = 0;

    // Shortcut for a message with only an OK button.
    void tell(const QString& text, const QString& title, Icon icon = Icon::None)
    {
        ask({text, title, Buttons::Ok, icon});
    }
};
