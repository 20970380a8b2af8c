/*
 * Checks EventWait::until, which keeps processing events until its predicate holds, and wake,
 * which makes it test the predicate again. In these tests, timers set flags and call wake. The
 * tests confirm that the predicate is checked before any waiting, that other events run during the
 * wait, that a nested wait still lets the outer one finish, and that quitting the application ends
 * every wait with false.
 */
#include "platform/event_wait.h"
#include "platform/flag_timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

class EventWaitTest : public QObject {
    Q_OBJECT
private slots:
    void returnsAtOnceWhenAlreadyDone()
    {
        EventWait wait;
        int checks = 0;
        // The predicate is already true on its first call, so it is checked exactly once.
        wait.until([&] { return ++checks > 0; });
        QCOMPARE(checks, 1);
    }

    void flagTimerEndsTheWait()
    {
        EventWait wait;
        FlagTimer timer;
        // The fired signal drives wake, so the flag change ends the wait.
        connect(&timer, &FlagTimer::fired, &wait, &EventWait::wake);
        timer.setInterval(50);
        timer.restart();
        QVERIFY(!timer.hasFired());
        QElapsedTimer clock;
        clock.start();
        wait.until([&] { return timer.hasFired(); });
        QVERIFY(timer.hasFired());
        // The timer is no longer active after it fires, so it fires only once.
        QVERIFY(!timer.isActive());
        // The 45 ms floor allows for coarse timer granularity on a 50 ms interval.
        QVERIFY(clock.elapsed() >= 45);
    }

    void otherEventsRunDuringTheWait()
    {
        EventWait wait;
        bool otherRan = false;
        bool done = false;
        QTimer::singleShot(10, this, [&] { otherRan = true; });
        QTimer::singleShot(30, this, [&] {
            done = true;
            wait.wake();
        });
        wait.until([&] { return done; });
        QVERIFY(otherRan);
    }

    void nestedWaitLetsTheOuterOneSeeItsCondition()
    {
        EventWait wait;
        bool outerDone = false;
        bool innerDone = false;
        QTimer::singleShot(10, this, [&] {
            // Runs inside the outer wait; the outer condition becomes true meanwhile.
            QTimer::singleShot(10, this, [&] { outerDone = true; });
            QTimer::singleShot(30, this, [&] {
                innerDone = true;
                wait.wake();
            });
            wait.until([&] { return innerDone; });
        });
        // The outer wait tests its condition again once the inner wait returns.
        wait.until([&] { return outerDone && innerDone; });
        QVERIFY(outerDone && innerDone);
    }

    // Kept last: it ends the application's event processing.
    void quittingProgramEndsTheWaitInsteadOfSpinning()
    {
        EventWait wait;
        QTimer::singleShot(20, this, [] { QCoreApplication::exit(0); });
        int checks = 0;
        QVERIFY(!wait.until([&] { return ++checks > 1000; }));
        QVERIFY(wait.isAbandoned());
        // Fewer than ten checks show that the wait blocked on events instead of polling the
        // predicate in a loop.
        QVERIFY(checks < 10);
        // Every later wait returns at once.
        QVERIFY(!wait.until([] { return false; }));
    }
};

QTEST_GUILESS_MAIN(EventWaitTest)
#include "tst_event_wait.moc"
