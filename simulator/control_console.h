#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace sim {

class Simulator;

// Reads control commands line by line from a descriptor (standard input) without a thread and
// answers on standard output. End of input only stops reading: the simulator keeps serving.
class ControlConsole : public QObject {
    Q_OBJECT
public:
    ControlConsole(Simulator& simulator, int inputFd, QObject* parent = nullptr);

signals:
    void quitRequested();

private:
    void readInput();

    Simulator& simulator_;
    int inputFd_;
    QSocketNotifier notifier_;
    QByteArray pending_;
};

// Writes text and a line end to standard output at once, so that a script reading the other
// end sees it without waiting.
void printLine(const QString& text);

} // namespace sim
