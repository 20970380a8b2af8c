#include "profile/profile_lock.h"

#include <QLockFile>

ProfileLock::ProfileLock() = default;

ProfileLock::~ProfileLock() = default;

QString ProfileLock::pathFor(const QString& basePath)
{
    return basePath + QStringLiteral(".lock");
}

bool ProfileLock::acquire(const QString& basePath)
{
    release();
    holder_.reset();
    auto lock = std::make_unique<QLockFile>(pathFor(basePath));
    // Held for hours while the window is open: stale only when its program is gone, never by age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock()) {
        holder_ = lockFileHolder(pathFor(basePath));
        return false;
    }
    lock_ = std::move(lock);
    basePath_ = basePath;
    return true;
}

void ProfileLock::release()
{
    lock_.reset(); // QLockFile unlocks when destroyed
    basePath_.clear();
}

bool ProfileLock::isHeld() const
{
    return lock_ && lock_->isLocked();
}
