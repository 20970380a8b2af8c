// The measurement cycle: start key, status lamps, taking the result.
#include "remote/remote_window.h"

void RemoteWindow::runMeasurement() {}
