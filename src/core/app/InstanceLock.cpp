#include "app/InstanceLock.h"

#include "app/AppTexts.h"

#include <QDir>
#include <QStandardPaths>

InstanceLock::InstanceLock(const QString& lockPath)
    : m_path(lockPath.isEmpty() ? DefaultPath() : lockPath) {}

InstanceLock::~InstanceLock() { Release(); }

QString InstanceLock::DefaultPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    // The temp folder may be shared between users: the user's name keeps the locks apart.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
    if (user.isEmpty()) user = QStringLiteral("utilisateur");
    return QDir(folder).filePath(QStringLiteral("%1-%2.lock").arg(QLatin1String(AppTexts::LockFileBaseName), user));
}

InstanceLock::Try InstanceLock::TryAcquireFor(int timeoutMs) {
    if (IsHeld()) return Try::Held;
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0);  // staleness is judged by the owner's process id only
    if (m_lock->tryLock(timeoutMs)) return Try::Held;
    // Only a lock file already there, of a live process, means another instance runs.
    const Try found = m_lock->error() == QLockFile::LockFailedError ? Try::OtherInstance : Try::Failed;
    m_lock.reset();
    return found;
}

InstanceLock::Try InstanceLock::TryAcquire() { return TryAcquireFor(0); }

void InstanceLock::Release() {
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

bool InstanceLock::IsHeld() const { return m_lock && m_lock->isLocked(); }
