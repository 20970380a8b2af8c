// The port table: which device each port number stands for here, and whether it can be used.
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "context/app_context.h"
#include "platform/port_survey.h"

namespace {

int ports(CliSession& session, const CommandArguments&)
{
    for (const PortInfo& port : PortSurvey().survey(session.app.ports))
        session.out << port.name << '\t' << port.device << '\t'
                    << PortSurvey::presenceWord(port.presence) << '\t' << port.description << '\n';
    session.out.flush();
    return exit_code::Ok;
}

} // namespace

QList<Command> portCommands()
{
    return {
        {"ports",
         "ports",
         "Lists the port numbers, one a line, tab-separated: COMn, device, "
         "present/missing/no-permission, description.",
         0,
         0,
         {},
         {},
         false,
         ports},
    };
}
