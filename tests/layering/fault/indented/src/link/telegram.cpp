#if defined(QT_DEBUG)
    #include "session/remote_session.h"
#endif
