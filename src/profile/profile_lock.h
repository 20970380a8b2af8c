#pragma once

#include "platform/lock_holder.h"

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

// One writer per profile: a program that changes a profile holds "<base>.lock" beside it (the
// window while the profile is open, zadud-cli from loading to saving), so a second writer is
// refused before it measures anything rather than writing over the first one's rows. A lock
// whose program is gone is taken over.
class ProfileLock {
public:
    ProfileLock();
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    static QString pathFor(const QString& basePath);

    // Takes the lock of the profile at basePath (releasing any other one held); on failure
    // holder() names who has it.
    bool acquire(const QString& basePath);
    void release();
    bool isHeld() const;
    // Who holds the lock after acquire() failed; empty when it could not be told (a lock
    // folder that cannot be written).
    const std::optional<LockHolder>& holder() const { return holder_; }
    QString basePath() const { return basePath_; }

private:
    std::unique_ptr<QLockFile> lock_;
    QString basePath_;
    std::optional<LockHolder> holder_;
};
