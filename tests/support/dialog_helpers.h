#pragma once

// Helpers for tests that drive modal dialogs and look at files.

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Calls `act` with the modal dialog named `name` as soon as it is the active modal widget. Gives
// up after a generous time, closing whatever is modal, so a test can never hang in exec().
inline void whenModal(const QString& name, std::function<void(QWidget&)> act,
                      QDeadlineTimer deadline = QDeadlineTimer(20000))
{
    QTimer::singleShot(10, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name)
            act(*modal);
        else if (!deadline.hasExpired())
            whenModal(name, act, deadline);
        else if (modal)
            modal->close();
    });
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

inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
