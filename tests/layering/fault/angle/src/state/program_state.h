#include <link/telegram.h>
