#include "../tests/support/fake_serial_port.h"
