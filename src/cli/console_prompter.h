#pragma once

#include "platform/prompter.h"

#include <QTextStream>

// The program's messages on standard error for scripts. Questions are never answered with a
// yes: whatever would need the user's consent is a command-line option instead.
class ConsolePrompter final : public Prompter {
public:
    explicit ConsolePrompter(QTextStream& errors) : errors_(errors) {}

    Answer ask(const Message& message) override
    {
        errors_ << (message.title.isEmpty() ? QString() : message.title + QStringLiteral(": "))
                << message.text << Qt::endl;
        switch (message.buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::YesNo: return Answer::No;
        default: return Answer::Cancel;
        }
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    // A script's terminal gets no bell: the message on standard error says it all.
    void beep() override {}

private:
    QTextStream& errors_;
};
