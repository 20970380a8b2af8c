#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers a modal window that a test's next action opens: polls until the window with the given
// objectName is the active modal widget, hands it to inspect (which may click or close it), and
// closes it afterwards if it is still open. Never waits for a person.
//
// inspect runs from a timer, possibly inside a wait of the window itself, so it must not wait:
// it returns false to be called again at the next poll (for example while the window is busy).
class ModalDriver : public QObject {
public:
    ModalDriver(QString name, std::function<bool(QWidget*)> inspect)
        : name_(std::move(name)), inspect_(std::move(inspect))
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != name_)
                return;
            seen = true;
            if (inspect_ && !inspect_(modal))
                return;
            timer_.stop();
            if (modal->isVisible())
                modal->close();
        });
        timer_.start();
    }

    bool seen = false;

private:
    QString name_;
    std::function<bool(QWidget*)> inspect_;
    QTimer timer_;
};
