#pragma once

#include "cli/cli_session.h"
#include "context/app_context.h"
#include "profile/profile_lists.h"
#include "session/remote_session.h"

// The remote-control session as a command uses it: the same rules as the window, with lists
// that hold the profile a command works on (none unless the command loads one).
struct RemoteRun {
    explicit RemoteRun(CliSession& cli) : lists(cli.app.state.language), session(cli.app, lists)
    {
        session.setTimerScale(cli.timerScale);
    }

    ProfileLists lists;
    RemoteSession session;
};
