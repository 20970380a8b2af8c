#include "telegram_framer.h"
#include "link/telegram.h"
#include <QSocketNotifier>
