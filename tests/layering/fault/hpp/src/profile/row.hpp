#include "session/remote_session.h"
