/*
 * Decides from three exchanges whether the remote window may open, and maps a reported firmware
 * number to the update wizard's input.
 */
#include "link/link_test.h"

#include "link/transceiver.h"

std::optional<int> firmwareNeedingUpdate(int reported)
{
    // 0 and 1 map to 330 rather than to themselves. A reported 420 lies in 400..439 and is
    // returned unchanged, while 332 or 340 fall in no range and need no update.
    if (reported == 0 || reported == 1)
        return 330;
    const bool outdated = (reported >= 333 && reported <= 339) ||
                          (reported >= 400 && reported <= 439) ||
                          (reported >= 500 && reported <= 549);
    if (outdated)
        return reported;
    return std::nullopt;
}

LinkTestOutcome runLinkTest(Transceiver& link)
{
    using Kind = LinkTestOutcome::Kind;
    if (!link.sendTelegram("TB", 0, 0))
        return {Kind::NoAnswer, 0};
    // Demo values: 999 stands for a current firmware should the link ever run in demo mode.
    if (!link.sendTelegram("TC", 0, 999))
        return {Kind::FirmwareUpdate, 300};
    if (!link.sendTelegram("T9", 1, 999))
        return {Kind::NoAnswer, 0};
    // This is read only after T9 succeeded, so the number comes from the firmware query's answer.
    const int reported = link.receivedValue();
    if (const std::optional<int> version = firmwareNeedingUpdate(reported))
        return {Kind::FirmwareUpdate, *version};
    return {Kind::Connected, reported};
}
