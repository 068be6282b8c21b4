/*
 * Builds every absolute path the program uses from two folders fixed at construction: the program
 * folder and the data folder, each stored without a trailing "/". Resolve chooses the data folder
 * from Inputs. SystemInputs fills those Inputs from the running process and the disk; a caller can
 * also supply its own. Each getter joins a bare name from SettingsTexts to one of the two folders.
 * EnsureDataFolder creates the data folder and the sub-folders the file dialogs start in.
 */
#include "app/Folders.h"

#include "app/SettingsTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Each SettingsTexts text is a UTF-8 byte string and is decoded as it stands.
QString Tr(const char* text) { return QString::fromUtf8(text); }

}  // namespace

Folders::Folders(QString exeFolder, QString dataFolder)
    : m_exeFolder(WithoutTrailingSeparator(std::move(exeFolder))),
      m_dataFolder(WithoutTrailingSeparator(std::move(dataFolder))) {}

// Strips every trailing "/" but never the last character: "/home/u//" gives "/home/u", while "/"
// and "//" both give "/". An empty folder stays empty.
QString Folders::WithoutTrailingSeparator(QString folder) {
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    return folder;
}

// Join("/", "a") gives "/a" and Join("/home/u", "a") gives "/home/u/a". An empty folder would give
// "/a", so callers rule that out first, as PerUserFolder does.
QString Folders::Join(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

// LOCALAPPDATA wins when set, else the XDG data folder. When both are empty the result is empty,
// which Resolve reads as no per-user folder at all.
QString Folders::PerUserFolder(const Inputs& inputs) {
    const QString base = inputs.LocalAppData.isEmpty() ? inputs.XdgDataFolder : inputs.LocalAppData;
    if (base.isEmpty()) return {};
    return Join(WithoutTrailingSeparator(base), Tr(SettingsTexts::DataSubPath));
}

// The order of the checks decides: an earlier run's bounds cache in the per-user folder outranks a
// writable program folder. A missing FileExists skips that first check.
Folders Folders::Resolve(const Inputs& inputs) {
    const QString exeFolder = WithoutTrailingSeparator(inputs.ExeFolder);
    const QString perUser = PerUserFolder(inputs);
    if (!perUser.isEmpty() && inputs.FileExists && inputs.FileExists(Join(perUser, Tr(SettingsTexts::BoundsCacheFile))))
        return Folders(exeFolder, perUser);
    // The program folder is taken when no per-user folder exists, when no writability test is
    // given, or when it is writable. For example, "/opt/app" not writable with an XDG folder
    // "/home/u/.local/share" gives that folder joined with the data sub-path.
    if (perUser.isEmpty() || !inputs.FolderWritable || inputs.FolderWritable(exeFolder))
        return Folders(exeFolder, exeFolder);
    return Folders(exeFolder, perUser);
}

Folders::Inputs Folders::SystemInputs() {
    Inputs in;
    in.ExeFolder = QCoreApplication::applicationDirPath();
    in.LocalAppData = qEnvironmentVariable("LOCALAPPDATA");
    in.XdgDataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Only a regular file counts, so a folder with the bounds cache's name does not choose the
    // per-user folder.
    in.FileExists = [](const QString& path) { return QFileInfo(path).isFile(); };
    // A program folder that does not exist counts as not writable.
    in.FolderWritable = [](const QString& path) {
        const QFileInfo info(path);
        return info.isDir() && info.isWritable();
    };
    return in;
}

// The settings and help files stay beside the executable whatever data folder was chosen; every
// other path goes through DataFile.
QString Folders::SettingsFile() const { return Join(m_exeFolder, Tr(SettingsTexts::FileName)); }
QString Folders::HelpFile() const { return Join(m_exeFolder, Tr(SettingsTexts::HelpFile)); }
QString Folders::BoundsCacheFile() const { return DataFile(Tr(SettingsTexts::BoundsCacheFile)); }
QString Folders::GridsFolder() const { return DataFile(Tr(SettingsTexts::GridsFolder)); }
QString Folders::SelectionsFolder() const { return DataFile(Tr(SettingsTexts::SelectionsFolder)); }
QString Folders::ListsFolder() const { return DataFile(Tr(SettingsTexts::ListsFolder)); }
QString Folders::SystemsFolder() const { return DataFile(Tr(SettingsTexts::SystemsFolder)); }
QString Folders::FiltersFolder() const { return DataFile(Tr(SettingsTexts::FiltersFolder)); }
QString Folders::DataFile(const QString& name) const { return Join(m_dataFolder, name); }

// A save dialog and its open dialog share a start folder; SaveDialog3 starts in the data folder
// itself.
QString Folders::InitialFolder(FileDialog dialog) const {
    switch (dialog) {
        case FileDialog::SaveDialog1:
        case FileDialog::OpenDialog1: return GridsFolder();
        case FileDialog::SaveDialog2:
        case FileDialog::OpenDialog2: return SelectionsFolder();
        case FileDialog::SaveDialog3: return m_dataFolder;
        case FileDialog::SaveDialog4:
        case FileDialog::OpenDialog3: return ListsFolder();
        case FileDialog::SaveDialog5:
        case FileDialog::OpenDialog4: return SystemsFolder();
    }
    // Reached only with a value outside the enum; the data folder serves then.
    return m_dataFolder;
}

// An empty data folder fails at once instead of calling mkpath on "". The first folder that cannot
// be created stops the rest, and its path is named in the message. The filters folder is not
// created here.
Outcome Folders::EnsureDataFolder() const {
    if (m_dataFolder.isEmpty() || !QDir().mkpath(m_dataFolder))
        return Outcome::Failure(Tr(SettingsTexts::ErrCreateFolder).arg(m_dataFolder));
    // The file dialogs start in these folders: they exist from the first run on.
    for (const QString& folder : {GridsFolder(), SelectionsFolder(), ListsFolder(), SystemsFolder()})
        if (!QDir().mkpath(folder)) return Outcome::Failure(Tr(SettingsTexts::ErrCreateFolder).arg(folder));
    return Outcome::Ok();
}
