#pragma once

#include "platform/prompter.h"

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
