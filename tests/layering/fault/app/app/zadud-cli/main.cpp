#include "remote/remote_window.h"
