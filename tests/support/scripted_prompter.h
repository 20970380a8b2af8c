#pragma once

#include "platform/prompter.h"

#include <QList>
#include <QQueue>

#include <functional>

// Answers the program's questions from a script and records every one, so tests can assert the
// exact texts, titles, buttons and icons. An unscripted question is answered with the first
// button (OK or Yes), or with its default button when unscriptedPressEnter is set (as a stray
// Enter would), and recorded like the others.
class ScriptedPrompter final : public Prompter {
public:
    QList<Message> asked;
    QQueue<Answer> answers;
    QList<QString> inputPrompts;
    QList<QString> inputTitles;
    QQueue<std::optional<QString>> inputs;
    QQueue<QString> fileNames;
    QList<QString> fileFilters; // the filter of each file chooser opened
    // Called with each question as it is asked (e.g. to look at the window state meanwhile).
    std::function<void(const Message&)> onAsk;
    bool unscriptedPressEnter = false;

    Answer ask(const Message& message) override
    {
        asked.append(message);
        if (onAsk)
            onAsk(message);
        if (!answers.isEmpty())
            return answers.dequeue();
        if (unscriptedPressEnter && message.defaultButton)
            return *message.defaultButton;
        return message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel
                   ? Answer::Yes
                   : Answer::Ok;
    }
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString&) override
    {
        inputPrompts.append(prompt);
        inputTitles.append(title);
        return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
    }
    QString openFileName(const QString&, const QString&, const QString& filter) override
    {
        fileFilters.append(filter);
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString saveFileName(const QString&, const QString&, const QString&) override
    {
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    // Beeps are recorded among the questions: the index of the question each came before.
    void beep() override { beepsBefore.append(int(asked.size())); }
    QList<int> beepsBefore;
};
