// Runs every shell session shown in README.md (indented lines beginning with "$ ") against the
// simulator and compares what the commands print with the lines shown after them.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// One "$ " command and the lines the README shows under it, compared one to one with the command's
// non-empty output lines.
struct Step {
    QString command;
    QStringList expected;
};
using Session = QList<Step>;

// Sessions are runs of lines indented by four blanks whose first line begins with "$ ".
QList<Session> sessionsIn(const QString& readme)
{
    QList<Session> sessions;
    Session current;
    // Appends only a session that holds a step, so blank lines and indented blocks without a "$ "
    // line yield no empty sessions.
    const auto finish = [&] {
        if (!current.isEmpty())
            sessions.append(current);
        current.clear();
    };
    for (const QString& line : readme.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("    $ "))) {
            // Six characters are the four-blank indent plus "$ ", so only the command itself is
            // kept.
            current.append({line.mid(6), {}});
        } else if (line.startsWith(QLatin1String("    ")) && !current.isEmpty()) {
            current.last().expected.append(line.mid(4));
        } else {
            // Any unindented line, blank ones included, ends the session, so a session's expected
            // output cannot contain an empty line.
            finish();
        }
    }
    // Flushes a session that runs to the end of the README.
    finish();
    return sessions;
}

// The README shows a day of its own; dates and clock times the program prints are today's.
QRegularExpression lineMatcher(const QString& expected)
{
    QString pattern = QRegularExpression::escape(expected);
    pattern.replace(QRegularExpression(QStringLiteral(R"(\d\d\\\.\d\d\\\.\d\d)")),
                    QStringLiteral(R"(\d\d\.\d\d\.\d\d)"));
    pattern.replace(QRegularExpression(QStringLiteral(R"(\d\d\\:\d\d)")),
                    QStringLiteral(R"(\d\d:\d\d)"));
    // Anchored so that the whole printed line must match, not just a part of it.
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
}

const QString ReadmeDay = QStringLiteral("2026 12 12");

} // namespace

class ReadmeSessionTest : public QObject {
    Q_OBJECT
private slots:
    void sessionsPrintWhatTheReadmeShows_data()
    {
        QFile readme(QStringLiteral(SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        // Each session becomes one data row named after its first command; fewer than two sessions
        // fails, so a README whose sessions stop parsing cannot pass with no rows.
        const QList<Session> sessions = sessionsIn(QString::fromUtf8(readme.readAll()));
        QVERIFY(sessions.size() >= 2);
        QTest::addColumn<Session>("session");
        for (const Session& session : sessions)
            QTest::newRow(qPrintable(session.first().command)) << session;
    }
    void sessionsPrintWhatTheReadmeShows()
    {
        QFETCH(Session, session);
        // Each session gets a fresh home, and the XDG directories point inside it, so files one
        // session writes cannot reach another.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy MM dd"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", home.filePath(".local/share"));
        // The built command-line and simulator directories come before the system PATH, so README
        // commands find them first.
        environment.insert("PATH", QStringLiteral(CLI_DIR ":" SIMULATOR_DIR ":") +
                                       environment.value("PATH"));
        // Applied to commands and expected lines alike, so paths and the README day that the
        // program prints compare equal after substitution.
        const auto localise = [&](QString text) {
            text.replace(QStringLiteral("/tmp/vozaze"), home.filePath("vozaze"));
            text.replace(QStringLiteral("/home/me"), home.path());
            text.replace(ReadmeDay, today);
            return text;
        };

        std::vector<std::unique_ptr<QProcess>> background;
        for (const Step& step : session) {
            QString command = localise(step.command);
            if (command.startsWith(QLatin1String("build/")))
                command.replace(0, 5, QStringLiteral(BUILD_DIR));
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(environment);
            if (command.endsWith(QLatin1String(" &"))) {
                command.chop(2);
                // Running via exec makes bash become the program, so this QProcess holds the
                // program itself, its stdin reaches it and kill() stops it.
                process->start("bash", {"-c", "exec " + command});
                QVERIFY2(process->waitForStarted(10000), qPrintable(command));
                const QRegularExpressionMatch link =
                    QRegularExpression(QStringLiteral(R"(--link (\S+))")).match(command);
                // A --link argument names a file the background program creates; waiting up to 10
                // s for it lets later steps find it.
                if (link.hasMatch())
                    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(link.captured(1)), 10000);
                background.push_back(std::move(process));
                continue;
            }
            process->start("bash", {"-c", command});
            QVERIFY2(process->waitForFinished(60000), qPrintable(command));
            const QStringList printed =
                QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            const QString errors = QString::fromUtf8(process->readAllStandardError());
            QVERIFY2(process->exitCode() == 0, qPrintable(command + ": " + errors));
            QCOMPARE(printed.size(), step.expected.size());
            for (int i = 0; i < printed.size(); ++i) {
                const QRegularExpression matcher = lineMatcher(localise(step.expected[i]));
                QVERIFY2(matcher.match(printed[i]).hasMatch(),
                         qPrintable(command + "\n  printed: " + printed[i] +
                                    "\n  README:  " + step.expected[i]));
            }
        }
        // Each background program is sent "quit" on its stdin and killed after 5 s; an earlier
        // failing check returns before this loop.
        for (const auto& process : background) {
            process->write("quit\n");
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }
};

QTEST_MAIN(ReadmeSessionTest)
#include "tst_readme_session.moc"
