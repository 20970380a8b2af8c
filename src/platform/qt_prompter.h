#pragma once

#include "platform/prompter.h"

class QWidget;

// Message boxes, input boxes and file dialogs of the window system, shown over the active window.
class QtPrompter final : public Prompter {
public:
    Answer ask(const Message& message) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    QString openFileName(const QString& title, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(const QString& title, const QString& folder,
                         const QString& filter) override;
    void beep() override;
};

// Whether a window is one of the questions QtPrompter shows (a message box, an input box, a file
// dialog): closing it would answer it for the user.
bool isPromptWindow(const QWidget* window);
