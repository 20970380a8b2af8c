/*
 * Builds the messages shown when an instrument operation fails or a memory readout has something
 * to report, each as a Prompter::Message in the requested language. Every function opens a
 * TextCatalogue for the "session_messages" context and assembles its text from translated pieces.
 * The failure texts all pass through noConnection, which adds the shared "No connection to the
 * instrument" caption, an OK button and the exclamation icon. The two readout notices instead use
 * the "Readout instrument memory" caption and the information icon.
 */
#include "session/session_messages.h"

#include "link/link_texts.h"
#include "platform/text_catalogue.h"
#include "session/memory_operations.h"

namespace session_messages {

// lupdate reads a qualified return type as the function's class.
using Message = Prompter::Message;

namespace {
// Every failure message is finished here, so all of them share one caption, one button set and one
// icon.
Message noConnection(const QString& text, int language)
{
    const TextCatalogue tr(language, "session_messages");
    return {text, tr("No connection to the instrument"), Prompter::Buttons::Ok,
            Prompter::Icon::Exclamation};
}
} // namespace

// Maps each Failure to one sentence; Failure::Memory gets only a general sentence, while
// readoutIncomplete and eraseIncomplete give the detailed ones.
Message failed(Failure failure, int language)
{
    const TextCatalogue tr(language, "session_messages");
    QString text;
    switch (failure) {
    case Failure::ReadBack:
        text = tr("The instrument's settings could not be read. The window shows the values "
                  "read last.");
        break;
    case Failure::Setting: text = tr("The setting could not be sent to the instrument."); break;
    case Failure::Measurement:
        text = tr("The measurement could not be read from the instrument. No reading was "
                  "taken.");
        break;
    case Failure::ContinuousRun:
        text = tr("The connection to the instrument failed during the continuous run. The run "
                  "was ended in the program; the instrument may still be measuring.");
        break;
    case Failure::PrintCommand: text = tr("The instrument did not take the print command."); break;
    case Failure::Memory:
        text = tr("The instrument memory could not be transferred completely.");
        break;
    }
    return noConnection(text, language);
}

// Joins three translated parts: for slot 42 with 5 rows read the text ends "failed at memory slot
// 42. The 5 measurements read up to then were taken over; slots 0 to 42 were not read."
Message readoutIncomplete(int slot, int rowsRead, bool garbled, int language)
{
    const TextCatalogue tr(language, "session_messages");
    QString text = tr("The readout of the instrument memory is incomplete: the connection to "
                      "the instrument failed at memory slot %1. ")
                       .arg(slot);
    if (rowsRead == 0)
        text += tr("No measurement had been read up to then; ");
    else
        text += tr("The %1 measurements read up to then were taken over; ").arg(rowsRead);
    // At slot 0 only that one slot is unread, so the range wording would read oddly.
    if (slot == 0)
        text += tr("slot 0 was not read.");
    else
        text += tr("slots 0 to %1 were not read.").arg(slot);
    // The link's own box was withheld for a garbled answer, so its text leads this message,
    // followed by a blank line.
    if (garbled)
        text = LinkTexts::noCommunicationBox(language) + QStringLiteral("\n\n") + text;
    return noConnection(text, language);
}

Message memoryHoldsNoMeasurements(int language)
{
    const TextCatalogue tr(language, "session_messages");
    return {tr("The instrument's memory holds no measurements"), tr("Readout instrument memory"),
            Prompter::Buttons::Ok, Prompter::Icon::Information};
}

// The held count comes first: 3 held of 10 found gives "3 of 10 stored measurements are already in
// the profile".
Message readoutAlreadyHeld(int held, int found, int language)
{
    const TextCatalogue tr(language, "session_messages");
    return {tr("%1 of %2 stored measurements are already in the profile").arg(held).arg(found),
            tr("Readout instrument memory"), Prompter::Buttons::Ok, Prompter::Icon::Information};
}

Message eraseIncomplete(int failedAt, int language)
{
    const TextCatalogue tr(language, "session_messages");
    QString text;
    // Any value other than the three named codes is taken as the slot where the erase broke off:
    // failedAt 57 gives "failed at memory slot 57. Slots 57 and above may still hold
    // measurements."
    switch (failedAt) {
    case MemoryOperations::WritePhaseRefused:
        text = tr("The instrument memory was not erased: the instrument did not confirm the "
                  "write access.");
        break;
    case MemoryOperations::WritePhaseNotClosed:
        text = tr("The measurements were erased, but the instrument did not confirm the end "
                  "of the write access.");
        break;
    case MemoryOperations::RecordCountReset:
        text = tr("The instrument memory was not completely erased: the instrument's "
                  "measurement counter could not be reset.");
        break;
    default:
        text = tr("The instrument memory was not completely erased: the connection to the "
                  "instrument failed at memory slot %1. Slots %1 and above may still hold "
                  "measurements.")
                   .arg(failedAt);
        break;
    }
    return noConnection(text, language);
}

} // namespace session_messages
