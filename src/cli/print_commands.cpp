// Commands that write the protocol of a profile: the CSV export and a PDF.
#include "cli/print_commands.h"

#include "assessment/assessment_settings.h"
#include "cli/cli_session.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "context/app_context.h"
#include "platform/text_catalogue.h"
#include "print/assessment_export.h"
#include "print/print_module.h"
#include "print/protocol.h"
#include "profile/profile_files.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace print_commands {
namespace {

// needsGuiApplication compares the parsed command against this name, so it has to stay equal to
// the print-pdf entry in printCommands; otherwise print-pdf would run without a QGuiApplication
// and refuse itself.
const QString PrintPdf = QStringLiteral("print-pdf");

// The choice a person makes in the print dialog, made by the command: everything at once.
class AllAtOnce final : public PrintHost {
public:
    explicit AllAtOnce(std::function<bool()> prepare) : prepare_(std::move(prepare)) {}
    // prepare runs once, when the job starts. A false result, meaning the output could not be
    // opened, cancels the job before any page is drawn.
    PrintChoice startJob(const QString&) override
    {
        return prepare_() ? PrintChoice::All : PrintChoice::Cancelled;
    }
    // There are no questions between pages: every later page is accepted as well.
    PrintChoice nextPage() override { return PrintChoice::All; }

private:
    std::function<bool()> prepare_;
};

// Loads the profile at BASE, or prints why not.
std::optional<PrintSource> loadSource(CliSession& session, const QString& basePath)
{
    // The same language serves the messages and the PrintSource.
    const int language = session.language();
    const TextCatalogue tr(language, "print_commands");
    const profile_files::LoadResult loaded =
        profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
    // Only Loaded yields a source. Refused and every other status print a reason and return
    // nothing, and the callers then return FileError.
    if (loaded.status == profile_files::LoadStatus::Loaded) {
        PrintSource source =
            PrintSource::fromProfile(basePath, loaded.content, session.previousTests(), language);
        // The full path, as the window writes it: a protocol says the same whoever made it.
        source.projectName = QDir::toNativeSeparators(
            QDir::cleanPath(QFileInfo(source.projectName).absoluteFilePath()));
        // What of the side file the protocol's assessment could not use.
        for (const QString& line :
             side_file::problemLines(basePath, source.assessment->problems, language))
            session.errors << "zadud-cli: " << line << Qt::endl;
        return source;
    }
    if (loaded.status == profile_files::LoadStatus::Refused) {
        session.fail(exit_code::FileError,
                     cli_texts::profileRefused(loaded.refusal.problem(language), language));
        return std::nullopt;
    }
    // failedExtension names the file that failed, so BASE with ".hed" reports BASE.hed. Every
    // status other than CannotOpen is called damaged.
    session.fail(exit_code::FileError, (loaded.status == profile_files::LoadStatus::CannotOpen
                                            ? tr("cannot read the profile: %1 cannot be opened")
                                            : tr("cannot read the profile: %1 is damaged"))
                                           .arg(basePath + loaded.failedExtension));
    return std::nullopt;
}

// Runs the protocol job; `open` points the module at its output file.
int runJob(CliSession& session, const PrintSource& source, const QString& file,
           const std::function<bool(PrintModule&)>& open)
{
    // Each call makes a fresh module for a single job.
    PrintModule module(session.app.prompter, session.app.clock);
    // The lambda holds session and module by reference and runs inside printListe, through
    // startJob. The module is therefore opened only once the job has begun, and the cannot-write
    // line uses the module's own error text.
    AllAtOnce host([&] {
        if (!open(module)) {
            session.errors << "zadud-cli: "
                           << cli_texts::cannotWrite(file, module.fileErrorText(),
                                                     session.language())
                           << Qt::endl;
            return false;
        }
        return true;
    });
    // A false result covers both a cancelled start, already reported above, and a later failure.
    // Either way the general "was not written" message follows with FileError.
    if (printListe(module, source, host, session.app.state.language))
        return exit_code::Ok;
    const TextCatalogue tr(session.language(), "print_commands");
    return session.fail(exit_code::FileError, tr("%1 was not written").arg(file));
}

int exportCsv(CliSession& session, const CommandArguments& arguments)
{
    // Position 0 is BASE and position 1 is FILE, as in the usage text.
    const QString file = arguments.positional().at(1);
    const std::optional<PrintSource> source = loadSource(session, arguments.positional().at(0));
    if (!source)
        return exit_code::FileError;
    return runJob(session, *source, file,
                  [&](PrintModule& module) { return module.openExport(file); });
}

int printPdf(CliSession& session, const CommandArguments& arguments)
{
    const TextCatalogue tr(session.language(), "print_commands");
    // This is checked before anything is loaded, because drawing pages needs a QGuiApplication.
    // Without one the result is Usage, not FileError.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return session.fail(exit_code::Usage, tr("print-pdf needs a QGuiApplication"));
    const QString file = arguments.positional().at(1);
    const std::optional<PrintSource> source = loadSource(session, arguments.positional().at(0));
    if (!source)
        return exit_code::FileError;
    // The lambda reaches source by reference, which holds because runJob finishes before source
    // goes out of scope.
    return runJob(session, *source, file,
                  [&](PrintModule& module) { return module.usePdf(file, source->jobName()); });
}

int exportAssessment(CliSession& session, const CommandArguments& arguments)
{
    const QString file = arguments.positional().at(1);
    const std::optional<PrintSource> source = loadSource(session, arguments.positional().at(0));
    if (!source)
        return exit_code::FileError;
    // write returns an error text only on failure, so the if-initialiser enters the failure branch
    // just then. This path bypasses PrintModule and uses the loaded records and assessment
    // directly.
    if (const auto failed = assessment_export::write(file, source->records, *source->assessment,
                                                     session.app.state.language))
        return session.fail(exit_code::FileError,
                            cli_texts::cannotWrite(file, *failed, session.language()));
    return exit_code::Ok;
}

} // namespace
} // namespace print_commands

// The decision comes from the raw arguments, before any application object exists. An invalid
// command line gives false and a plain QCoreApplication.
bool needsGuiApplication(const QStringList& arguments)
{
    const CommandLine line = parseCommandLine(arguments);
    return line.isValid() && line.command == print_commands::PrintPdf;
}

QList<Command> printCommands()
{
    using namespace print_commands;
    return {
        {"export-csv",
         "export-csv BASE FILE",
         "Writes the protocol of the profile at BASE (the path without .hed/.cmt/.mvs) as the "
         "CSV export to FILE, exactly as named; an existing FILE is replaced.",
         2,
         2,
         {},
         {},
         false,
         exportCsv},
        {"print-pdf",
         "print-pdf BASE FILE",
         "Writes the whole printed protocol of the profile at BASE as a PDF to FILE; an existing "
         "FILE is replaced.",
         2,
         2,
         {},
         {},
         false,
         printPdf},
        {"export-assessment",
         "export-assessment BASE FILE",
         "Writes the assessment of the profile at BASE to FILE (UTF-8, ';'-separated): one line "
         "a measurement with point, date, time, value, unit, limit, verdict and its reason, "
         "corrected value, pole group and deviation, previous value and change. An existing "
         "FILE is replaced once the whole file is written.",
         2,
         2,
         {},
         {},
         false,
         exportAssessment},
    };
}
