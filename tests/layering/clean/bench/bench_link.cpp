#include "link/telegram_log.h"
#include "simulator.h"
