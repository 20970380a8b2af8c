#include "shell/main_window.h"
#include "platform/qt_prompter.h"
