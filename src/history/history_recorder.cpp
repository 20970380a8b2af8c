#include "history/history_recorder.h"

#include "history/history_sync.h"
#include "platform/text_catalogue.h"

#include <QMutexLocker>

// Lives on the recorder's thread: its archives are opened and used there only.
class RecorderWorker : public QObject {
public:
    RecorderWorker(HistoryRecorder& owner, HistoryRecorder::Options options)
        : owner_(owner), options_(std::move(options))
    {
    }

    void setServer(const std::optional<ArchiveAddress>& server) { options_.server = server; }

    void record(const QString& basePath)
    {
        if (!pending_.contains(basePath))
            pending_.append(basePath);
        // The waiting tests go first, in their order; an archive that fails one is not asked
        // for the rest this time.
        QString problem;
        while (!pending_.isEmpty()) {
            problem = recordOne(pending_.first());
            if (!problem.isEmpty())
                break;
            pending_.removeFirst();
        }
        int forServer = -1; // unknown while the local archive fails
        if (pending_.isEmpty()) {
            problemSaid_ = false;
            forServer = pushToServer();
        }
        // Said once until a write succeeds again.
        QString newProblem;
        if (!problem.isEmpty() && !problemSaid_) {
            problemSaid_ = true;
            newProblem = problem;
        }
        owner_.finished(int(pending_.size()), forServer, newProblem);
    }

private:
    QString recordOne(const QString& basePath)
    {
        const TextCatalogue tr(options_.language, "RecorderWorker");
        const test_version::ReadResult read = test_version::read(basePath, options_.language);
        // A profile that cannot be read back is not retried: its files are the truth.
        if (!read.version)
            return {};
        if (!local_) {
            QString error;
            local_ = HistoryArchive::open(options_.local, options_.language, &error);
            if (!local_)
                return tr("The test is not in the test history: %1").arg(error);
        }
        const HistoryArchive::Recorded done =
            local_->record(*read.version, options_.server.has_value());
        if (!done.outcome) {
            local_.reset(); // a fresh connection for the next attempt
            return tr("The test is not in the test history: %1").arg(done.error);
        }
        emit owner_.recorded(basePath, *done.outcome);
        return {};
    }

    // The tests still queued for the server afterwards.
    int pushToServer()
    {
        if (!options_.server || !local_)
            return 0;
        if (options_.pushAfterRecord) {
            // The server answers within its connection time-out or the queue waits for the
            // next save or sync: working without the server is the normal case.
            QString error;
            const std::unique_ptr<HistoryArchive> server =
                HistoryArchive::open(*options_.server, options_.language, &error);
            if (server)
                return history_sync::pushQueue(*local_, *server).waiting;
        }
        return int(local_->queued().value_or(QList<qint64>()).size());
    }

    HistoryRecorder& owner_;
    HistoryRecorder::Options options_;
    std::unique_ptr<HistoryArchive> local_;
    QStringList pending_;
    bool problemSaid_ = false;
};

HistoryRecorder::HistoryRecorder(Options options, QObject* parent) : QObject(parent)
{
    qRegisterMetaType<HistoryArchive::Outcome>("HistoryArchive::Outcome");
    worker_ = new RecorderWorker(*this, std::move(options));
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("history"));
    // Below every other thread: a save never waits for the recording of the one before.
    thread_.start(QThread::IdlePriority);
}

HistoryRecorder::~HistoryRecorder()
{
    waitUntilDone();
    thread_.quit();
    thread_.wait();
}

void HistoryRecorder::record(const QString& basePath)
{
    {
        QMutexLocker lock(&mutex_);
        ++outstanding_;
    }
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, basePath] { worker->record(basePath); }, Qt::QueuedConnection);
}

void HistoryRecorder::setServer(const std::optional<ArchiveAddress>& server)
{
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, server] { worker->setServer(server); }, Qt::QueuedConnection);
}

void HistoryRecorder::finished(int stillWaiting, int forServer, const QString& newProblem)
{
    {
        QMutexLocker lock(&mutex_);
        waiting_ = stillWaiting;
        if (forServer >= 0)
            forServer_ = forServer;
        if (!newProblem.isEmpty())
            problems_.append(newProblem);
        --outstanding_;
        if (outstanding_ == 0)
            idle_.wakeAll();
    }
    if (!newProblem.isEmpty())
        emit problem(newProblem);
    emit settled();
}

void HistoryRecorder::waitUntilDone()
{
    QMutexLocker lock(&mutex_);
    while (outstanding_ > 0)
        idle_.wait(&mutex_);
}

int HistoryRecorder::waiting() const
{
    QMutexLocker lock(&mutex_);
    return waiting_;
}

int HistoryRecorder::waitingForServer() const
{
    QMutexLocker lock(&mutex_);
    return forServer_;
}

QStringList HistoryRecorder::problems() const
{
    QMutexLocker lock(&mutex_);
    return problems_;
}
