#pragma once

// Helpers for tests that drive modal dialogs and look at files.

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include "modal_driver.h"
#include "profile_rows.h"

#include <functional>

// Calls `act` with the modal dialog named `name` as soon as it is the active modal widget (see
// ModalDriver: the test fails, rather than hangs, when it does not open by the deadline).
inline void whenModal(const QString& name, std::function<void(QWidget&)> act,
                      QDeadlineTimer deadline = QDeadlineTimer(20000))
{
    auto* driver = new ModalDriver(
        name,
        [act](QWidget* modal) {
            act(*modal);
            return true;
        },
        int(qMax<qint64>(0, deadline.remainingTime())));
    driver->leaveOpen();
    driver->deleteWhenDone();
}

template <typename T> T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline void click(QWidget& dialog, const char* button)
{
    child<QPushButton>(dialog, button)->click();
}

using profile_rows::contentOf;
