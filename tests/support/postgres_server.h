/*
 * Builds and runs a throwaway PostgreSQL server for tests. The constructor finds initdb and
 * pg_ctl, initialises a cluster in the temporary folder, picks a port and starts the server. Setup
 * ends at the first failure and leaves its reason in problem_. Tests then call createDatabase for
 * each fresh database and address() for its connection text, and may call stop and start in
 * between to cut the server off and bring it back. Every external tool goes through run, which
 * wraps it in runuser when the process is root.
 */
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

// A private PostgreSQL cluster for one test run: made in a temporary folder, listening on a free
// port of 127.0.0.1 and removed afterwards. initdb refuses root, so under root (CI) the server
// runs as the unprivileged user "nobody". Trust authentication: no password is involved.
class PostgresServer {
public:
    static inline const QString User = QStringLiteral("zadud");

    PostgresServer()
    {
        binaries_ = binaryFolder();
        // Without binaries the setup stops here, and missingBinaries() turns true; the fixture
        // skips rather than fails on that.
        if (binaries_.isEmpty()) {
            problem_ = QStringLiteral("the PostgreSQL server binaries (initdb, pg_ctl) are not "
                                      "installed");
            return;
        }
        if (!dir_.isValid()) {
            problem_ = QStringLiteral("no temporary folder");
            return;
        }
        // initdb and the server run as nobody, which must own the folder to write the cluster;
        // asUser_ then makes run go through runuser.
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || chown(qPrintable(dir_.path()), nobody->pw_uid, nobody->pw_gid) != 0) {
                problem_ = QStringLiteral("cannot hand the cluster's folder to nobody");
                return;
            }
            asUser_ = QStringLiteral("nobody");
        }
        QString output;
        if (!run(QStringLiteral("initdb"),
                 {"-D", dataFolder(), "-U", User, "-A", "trust", "-E", "UTF8", "--no-sync"},
                 &output)) {
            problem_ = QStringLiteral("initdb failed: ") + output;
            return;
        }
        // The port is chosen once and kept, so a stop followed by start serves the same address;
        // freePort gives 0 if its probe fails.
        port_ = freePort();
        // A failed start is reported only through problem_, which the fixture checks before using
        // the server.
        start();
    }
    ~PostgresServer()
    {
        // Only a running server is stopped; the temporary folder and the cluster in it are removed
        // after this.
        if (running_)
            stop();
    }

    // Why there is no server: empty when it runs.
    QString problem() const { return problem_; }
    bool missingBinaries() const { return binaries_.isEmpty(); }
    int port() const { return port_; }

    QString address(const QString& database) const
    {
        return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(User).arg(port_).arg(database);
    }
    // A new empty database; its name.
    QString createDatabase()
    {
        // Id128 gives 32 hex digits without braces or dashes; the leading "t" keeps the name a
        // valid unquoted identifier for CREATE DATABASE.
        const QString name = QStringLiteral("t") + QUuid::createUuid().toString(QUuid::Id128);
        const QString connection = QStringLiteral("admin-") + name;
        bool made = false;
        {
            // The connection lives in this block so that no handle to it remains when
            // removeDatabase runs.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(port_);
            db.setUserName(User);
            // The database is created from the built-in "postgres" database, which initdb always
            // makes.
            db.setDatabaseName(QStringLiteral("postgres"));
            if (db.open()) {
                QSqlQuery query(db);
                made = query.exec(QStringLiteral("CREATE DATABASE ") + name);
                if (!made)
                    problem_ = query.lastError().text();
            } else {
                problem_ = db.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return made ? name : QString();
    }

    // Stops at once, as a crash or a pulled cable would (open transactions are lost).
    bool stop()
    {
        // running_ is cleared first, so the destructor will not stop it again even if pg_ctl
        // fails.
        running_ = false;
        return run(QStringLiteral("pg_ctl"), {"-D", dataFolder(), "-m", "immediate", "-w", "stop"});
    }
    bool start()
    {
        QString output;
        // -k puts the server's Unix socket in the temporary folder, and fsync=off matches initdb's
        // --no-sync; -w makes pg_ctl wait until the server accepts connections.
        const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 "
                                               "-c fsync=off")
                                    .arg(port_)
                                    .arg(dir_.path());
        running_ = run(
            QStringLiteral("pg_ctl"),
            {"-D", dataFolder(), "-l", dir_.filePath("server.log"), "-o", options, "-w", "start"},
            &output);
        if (!running_)
            problem_ = QStringLiteral("the server did not start: ") + output;
        return running_;
    }

    // The newest installed server's binaries, or empty.
    static QString binaryFolder()
    {
        QDir versions(QStringLiteral("/usr/lib/postgresql"));
        QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Sorted by number, newest first, so "16" comes before "9"; a folder name that is not a
        // number counts as 0 and sorts last.
        std::sort(found.begin(), found.end(),
                  [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
        for (const QString& version : found) {
            const QString bin = versions.filePath(version + QStringLiteral("/bin"));
            if (QFileInfo::exists(bin + QStringLiteral("/initdb")) &&
                QFileInfo::exists(bin + QStringLiteral("/pg_ctl")))
                return bin;
        }
        return {};
    }

private:
    QString dataFolder() const { return dir_.filePath(QStringLiteral("data")); }

    bool run(const QString& tool, const QStringList& arguments, QString* output = nullptr)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(dir_.path());
        const QString program = binaries_ + QLatin1Char('/') + tool;
        if (asUser_.isEmpty())
            process.start(program, arguments);
        else
            process.start(QStringLiteral("runuser"),
                          QStringList{"-u", asUser_, "--", program} + arguments);
        // A timeout, a crash or a nonzero exit code all count as failure; the merged output is
        // read in any case, for the problem text.
        const bool ok = process.waitForFinished(60000) &&
                        process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (output)
            *output = QString::fromLocal8Bit(process.readAll());
        return ok;
    }

    static int freePort()
    {
        // Binding to port 0 lets the system pick a free loopback port, which getsockname reads
        // back; the socket is closed before the server binds it.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        if (probe >= 0)
            close(probe);
        return port;
    }

    QTemporaryDir dir_;
    QString binaries_;
    QString asUser_;
    QString problem_;
    int port_ = 0;
    bool running_ = false;
};
