#include "cli/cli_main.h"
