#pragma once

#include "app/Outcome.h"

#include <QString>

#include <functional>

// The program folder (executable, settings file, help file) and the data folder (everything the
// user or the program writes). All paths are absolute and built from these two folders; nothing
// relies on the current directory.
class Folders {
public:
    struct Inputs {
        QString ExeFolder;        // folder of the running executable
        QString LocalAppData;     // value of LOCALAPPDATA; empty when unset
        QString XdgDataFolder;    // the user's XDG data folder, used when LOCALAPPDATA is empty
        std::function<bool(const QString&)> FileExists;
        std::function<bool(const QString&)> FolderWritable;  // true when files can be created in it
    };

    // The per-user folder is the data folder once the bounds cache exists there (an earlier run
    // chose it). Otherwise the program folder is, as long as it is writable: a system-wide install
    // is not, and the per-user folder is then taken (EnsureDataFolder creates it).
    static Folders Resolve(const Inputs& inputs);
    // Inputs from the running process and the real file system.
    static Inputs SystemInputs();

    Folders() = default;
    Folders(QString exeFolder, QString dataFolder);

    const QString& ExeFolder() const { return m_exeFolder; }
    const QString& DataFolder() const { return m_dataFolder; }
    // <LOCALAPPDATA or XDG data folder>/<sub-path>, whether used or not.
    static QString PerUserFolder(const Inputs& inputs);

    QString SettingsFile() const;
    QString HelpFile() const;
    QString BoundsCacheFile() const;
    QString GridsFolder() const;
    QString SelectionsFolder() const;
    QString ListsFolder() const;
    QString SystemsFolder() const;
    QString FiltersFolder() const;
    // A file of the data folder by its bare name (catalogues, reports).
    QString DataFile(const QString& name) const;

    // The file dialogs and the folder each starts in.
    enum class FileDialog {
        SaveDialog1, OpenDialog1,  // grids and receipts
        SaveDialog2, OpenDialog2,  // number selections of the Combinaisons tab
        SaveDialog3,               // saved gap study
        SaveDialog4, OpenDialog3,  // selection lists and buffer lists
        SaveDialog5, OpenDialog4,  // system files and selections of the Systèmes tab
    };
    QString InitialFolder(FileDialog dialog) const;

    // Creates the data folder when missing, with its grids, selections, lists and systems
    // sub-folders.
    Outcome EnsureDataFolder() const;

    // folder + "/" + name; a folder that already ends with "/" (the root) gets no second one.
    static QString Join(const QString& folder, const QString& name);
    // The folder without a trailing separator, the root "/" excepted.
    static QString WithoutTrailingSeparator(QString folder);

private:
    QString m_exeFolder;
    QString m_dataFolder;
};
