#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers a modal window that a test's next action opens: polls until the window with the given
// objectName is the active modal widget, hands it to inspect (which may click or close it), and
// closes it afterwards if it is still open. Never waits for a person.
//
// inspect runs from a timer, possibly inside a wait of the window itself, so it must not wait:
// it returns false to be called again at the next poll (for example while the window is busy).
//
// The driver belongs to the test function that made it: it never acts in a later one. When a
// window it must see has not come by the deadline, the test fails and whatever modal window is
// open is closed, so a test ends with a failure instead of hanging in exec().
class ModalDriver : public QObject {
public:
    enum class Expect { Shown, Maybe };

    ModalDriver(QString name, std::function<bool(QWidget*)> inspect, int deadlineMs = 20000,
                Expect expect = Expect::Shown)
        : name_(std::move(name)), inspect_(std::move(inspect)), deadline_(deadlineMs),
          expect_(expect), testFunction_(currentTest())
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
        timer_.start();
    }

    // For drivers on the heap (whenModal): deleted once done or expired.
    void deleteWhenDone() { deleteWhenDone_ = true; }
    // Leaves the window to inspect: it decides when the window closes.
    void leaveOpen() { leaveOpen_ = true; }

    bool seen = false;

private:
    static QByteArray currentTest()
    {
        return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
    }

    void finish()
    {
        timer_.stop();
        if (deleteWhenDone_)
            deleteLater();
    }

    void poll()
    {
        if (currentTest() != testFunction_)
            return finish(); // its test is over
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name_) {
            seen = true;
            if (inspect_ && !inspect_(modal))
                return;
            if (!leaveOpen_ && modal->isVisible())
                modal->close();
            return finish();
        }
        if (!deadline_.hasExpired())
            return;
        if (expect_ == Expect::Shown) {
            QTest::qFail(qPrintable(QStringLiteral("the window %1 did not open").arg(name_)),
                         __FILE__, __LINE__);
            if (modal)
                modal->close();
        }
        finish();
    }

    QString name_;
    std::function<bool(QWidget*)> inspect_;
    QDeadlineTimer deadline_;
    Expect expect_;
    QByteArray testFunction_;
    bool deleteWhenDone_ = false;
    bool leaveOpen_ = false;
    QTimer timer_;
};
