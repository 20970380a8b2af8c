#include "link/transceiver.h"
#include "transceiver_detail.h"
#include "../link/telegram.h"
#include "state/program_state.h"
#include <platform/serial_port.h>
#include <QtCore/QString>
#include <sys/ioctl.h>
// QSerialPort stays behind the platform seam.
/* QSettings neither */
