#pragma once

#include <QString>

class AppContext;
namespace sim {
class Simulator;
}

// Pictures of the assessment in the remote-control window, on a profile of six breakers and an
// earthing switch with the previous test beside it: the measurement list's left and right ends
// after one more measurement (remote_left.png, remote_right.png, in English) and the limits
// dialog with changed limits (limits_dialog_de.png, in German); the profile's files as saved go
// beside them. False when a picture could not be made.
bool grabAssessmentScene(AppContext& context, sim::Simulator& simulator, const QString& folder);
