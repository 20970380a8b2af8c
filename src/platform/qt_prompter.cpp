/*
 * Maps the program's Prompter requests onto Qt's standard dialogs, each modal and parented to
 * QApplication::activeWindow(). Three static helpers translate Prompter icons, button sets and
 * answers into QMessageBox values. ask() uses them to build a box and turns its exec() result back
 * into a Prompter answer. Text input and file choice go straight to QInputDialog and QFileDialog,
 * and isPromptWindow recognises windows of those three dialog classes by class name.
 */
#include "platform/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

// Icon::None, and any value outside the enum, ends at the return below and gives a box without an
// icon.
static QMessageBox::Icon toQtIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Critical: return QMessageBox::Critical;
    case Prompter::Icon::Exclamation: return QMessageBox::Warning;
    case Prompter::Icon::Question: return QMessageBox::Question;
    case Prompter::Icon::Information: return QMessageBox::Information;
    case Prompter::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A value outside the enum falls back to a plain Ok box.
static QMessageBox::StandardButtons toQtButtons(Prompter::Buttons buttons)
{
    switch (buttons) {
    case Prompter::Buttons::Ok: return QMessageBox::Ok;
    case Prompter::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompter::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompter::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

static QMessageBox::StandardButton toQtButton(Prompter::Answer answer)
{
    switch (answer) {
    case Prompter::Answer::Ok: return QMessageBox::Ok;
    case Prompter::Answer::Cancel: return QMessageBox::Cancel;
    case Prompter::Answer::Yes: return QMessageBox::Yes;
    case Prompter::Answer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

Prompter::Answer QtPrompter::ask(const Message& message)
{
    const QMessageBox::StandardButtons buttons = toQtButtons(message.buttons);
    QMessageBox box(toQtIcon(message.icon), message.title, message.text, buttons,
                    QApplication::activeWindow());
    // Qt would otherwise pick the default by its own rules (the first accepting button).
    const QMessageBox::StandardButton defaultButton =
        message.defaultButton ? toQtButton(*message.defaultButton) : QMessageBox::NoButton;
    // A requested default that is not one of the box's buttons, such as Cancel on a YesNo box, is
    // left unset. With no default requested, NoButton is not among the flags either, so Qt's own
    // choice stands.
    if (buttons.testFlag(defaultButton))
        box.setDefaultButton(defaultButton);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Escape or the window's close button lands here. A YesNo box has no Cancel, so closing it
    // counts as No; every other set answers Cancel.
    default: return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

std::optional<QString> QtPrompter::input(const QString& prompt, const QString& title,
                                         const QString& initial)
{
    bool ok = false;
    // ok tells a cancelled dialog apart from an accepted empty text, which is returned as an empty
    // string rather than nullopt.
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtPrompter::openFileName(const QString& title, const QString& folder, const QString& filter)
{
    // An empty string means the user cancelled.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QString QtPrompter::saveFileName(const QString& title, const QString& folder, const QString& filter)
{
    // The caller asks about an existing file itself, after it has completed the name.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, folder, filter,
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

void QtPrompter::beep()
{
    QApplication::beep();
}

bool isPromptWindow(const QWidget* window)
{
    // inherits() also matches subclasses through the meta-object's class names; a null window
    // gives false.
    return window && (window->inherits("QMessageBox") || window->inherits("QInputDialog") ||
                      window->inherits("QFileDialog"));
}
