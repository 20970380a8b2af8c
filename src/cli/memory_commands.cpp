// The instrument memory from scripts: readout into a profile and erase, over the same session
// operations as the instrument menu. Ctrl+C ends either after the current slot, cleanly.
#include "cli/cli_session.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/interrupt.h"
#include "cli/profile_target.h"
#include "cli/record_line.h"
#include "cli/remote_run.h"
#include "link/instrument_words.h"
#include "platform/text_catalogue.h"
#include "session/session_messages.h"

namespace memory_commands {
namespace {

const QString YesFlag = QStringLiteral("--yes");
const QString AllFlag = QStringLiteral("--all");

// A profile is required because the rows read are saved into it. After that, the usual profile
// option checks apply.
QString checkReadout(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "memory_commands");
    if (!arguments.has(profile_target::Option))
        return tr("readout needs --profile BASE, the profile the measurements go into");
    return profile_target::checkOption(arguments, language);
}

// The session's message for an operation the link broke off, in the chosen language.
QString failureText(const RemoteRun& remote, int language)
{
    // The session's own message for the broken operation is used when it has one; otherwise the
    // generic no-answer text.
    const std::optional<Prompter::Message> message = remote.session.failureMessage();
    return message ? message->text : cli_texts::noAnswer(language);
}

int readMemory(CliSession& cli, const CommandArguments& arguments)
{
    const TextCatalogue tr(cli.language(), "memory_commands");
    const QString basePath = profile_target::basePath(arguments);
    RemoteRun remote(cli);
    if (const int status = profile_target::load(cli, basePath, remote.lists,
                                                arguments.has(profile_target::RestoreFlag));
        status != exit_code::Ok)
        return status;

    // The watch is set up after the profile load and before any link traffic. It lives until the
    // function returns, which restores the old SIGINT handling. Each interrupt asks the session to
    // stop, so the readout ends after the current slot.
    InterruptWatch interrupt;
    QObject::connect(&interrupt, &InterruptWatch::interrupted, &remote.session,
                     &RemoteSession::requestStop);
    // The option word says how the instrument's dates and times are written.
    if (remote.session.readOptionWord() != RemoteSession::Outcome::Done)
        return cli.failNoAnswer(cli_texts::noAnswer(cli.language()));
    // Ctrl+C during the option-word read ends the command here, before anything is read or saved.
    if (interrupt.isInterrupted())
        return cli.fail(exit_code::Interrupted, tr("stopped before the readout"));

    MemoryOperations& memory = remote.session.memory();
    QObject::connect(&memory, &MemoryOperations::slotRead, [&](int slot, const DecodedRecord&) {
        // The progress number is RecordSlotCount minus the slot, so with N slots, slot N-1 shows
        // as "1 of N".
        cli.progress(tr("readout: slot %1 of %2, %3 measurements")
                         .arg(word::RecordSlotCount - slot)
                         .arg(word::RecordSlotCount)
                         .arg(memory.rowsRead()));
    });
    const RemoteSession::Outcome outcome = remote.session.readInstrumentMemory(
        arguments.has(AllFlag) ? MemoryOperations::AlreadyHeld::Take
                               : MemoryOperations::AlreadyHeld::Skip);
    cli.endProgress();

    // The new rows are on top of the list. They are printed before the profile is written, so
    // no measurement is lost when that fails.
    const QList<MeasurementRecord>& rows = remote.lists.measurementRecords();
    const int read = memory.rowsRead();
    // The new rows are the top read rows. The min() keeps the loop inside the list even if read
    // exceeds its size.
    for (int row = 0; row < std::min<int>(read, int(rows.size())); ++row)
        cli.out << recordLine(rows[row]) << '\n';
    cli.out.flush();

    int status = exit_code::Ok;
    const int language = cli.language();
    if (outcome == RemoteSession::Outcome::Done && memory.foundNoMeasurements())
        cli.errors << session_messages::memoryHoldsNoMeasurements(language).text << Qt::endl;
    if (const auto held = memory.alreadyHeldMessage(language))
        cli.errors << held->text << Qt::endl;
    // Failed maps to NoAnswer and Cancelled to Interrupted. Either way, the rows already read are
    // still saved below.
    if (outcome == RemoteSession::Outcome::Failed)
        status = cli.fail(exit_code::NoAnswer, failureText(remote, language));
    else if (outcome == RemoteSession::Outcome::Cancelled)
        status =
            cli.fail(exit_code::Interrupted,
                     tr("readout stopped by Ctrl+C; the %1 measurements read are kept").arg(read));
    // The profile is written when the readout completed or any row was read; a failure with no
    // rows leaves the file untouched. A failed save overrides the earlier status.
    if (outcome == RemoteSession::Outcome::Done || read > 0) {
        const int saved = profile_target::save(cli, basePath, remote.lists.commentLines(), rows);
        if (saved != exit_code::Ok)
            status = saved;
    }
    return status;
}

QString checkErase(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "memory_commands");
    if (!arguments.has(YesFlag))
        return tr("erase deletes every measurement stored in the instrument; confirm with --yes");
    return {};
}

int eraseMemory(CliSession& cli, const CommandArguments&)
{
    const TextCatalogue tr(cli.language(), "memory_commands");
    RemoteRun remote(cli);
    InterruptWatch interrupt;
    QObject::connect(&interrupt, &InterruptWatch::interrupted, &remote.session,
                     &RemoteSession::requestStop);
    // Each slotErased signal sets the count to slot + 1. If slot 4 was the last erased, erased=5
    // is printed and the Ctrl+C message says "after slot 4".
    int slotsErased = 0;
    QObject::connect(&remote.session.memory(), &MemoryOperations::slotErased, [&](int slot) {
        slotsErased = slot + 1;
        cli.progress(tr("erasing: slot %1 of %2").arg(slotsErased).arg(word::RecordSlotCount));
    });
    const RemoteSession::Outcome outcome = remote.session.eraseInstrumentMemory();
    cli.endProgress();
    switch (outcome) {
    case RemoteSession::Outcome::Done:
        cli.out << "erased=" << slotsErased << Qt::endl;
        return exit_code::Ok;
    case RemoteSession::Outcome::Cancelled:
        cli.out << "erased=" << slotsErased << Qt::endl;
        return cli.fail(exit_code::Interrupted,
                        tr("erase stopped by Ctrl+C after slot %1; the slots above and the "
                           "record count are unchanged")
                            .arg(slotsErased - 1));
    // Failed, and any outcome other than Done or Cancelled, ends as no answer with the session's
    // message.
    default: return cli.fail(exit_code::NoAnswer, failureText(remote, cli.language()));
    }
}

} // namespace
} // namespace memory_commands

// The --yes flag is listed so the parser accepts it; checkErase refuses the command without it,
// before any link traffic.
QList<Command> memoryCommands()
{
    using namespace memory_commands;
    // clang-format off
    return {
        {"readout", "readout --profile BASE [--restore] [--all]",
         "Reads the measurements stored in the instrument into the profile like the instrument "
         "menu, saves it and prints the new rows, top first, as measure prints a record. "
         "A stored measurement the profile holds already (same date, time, value, unit and "
         "current) is left out and counted on stderr; --all takes every one. "
         "--restore first takes in the rows a crash left unsaved.",
         0, 0, {profile_target::Option}, {profile_target::RestoreFlag, AllFlag}, true, readMemory,
         checkReadout},
        {"erase", "erase --yes",
         "Erases every measurement stored in the instrument like the instrument menu.",
         0, 0, {}, {YesFlag}, true, eraseMemory, checkErase},
    };
    // clang-format on
}
