#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Single-instance guard: a lock file in the user's runtime (or temp) folder. A lock left by a
// crashed run is recovered, since QLockFile checks whether its owner process still lives.
class InstanceLock {
public:
    // lockPath empty: DefaultPath().
    explicit InstanceLock(const QString& lockPath = QString());
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // What a try found: the lock now ours, held by another running instance, or not written at
    // all (a full disk, a missing or closed folder, a file size limit): then no instance holds it.
    enum class Try { Held, OtherInstance, Failed };
    Try TryAcquire();
    // Waits up to timeoutMs for the lock (a restarted program whose predecessor is still closing).
    Try TryAcquireFor(int timeoutMs);
    void Release();
    bool IsHeld() const;
    QString Path() const { return m_path; }

    static QString DefaultPath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
