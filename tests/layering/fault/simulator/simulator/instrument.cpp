#include "link/transceiver.h"
