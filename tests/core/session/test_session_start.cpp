// What a start of the program tells of the saves cut short.
#include "../../support/FakeServices.h"
#include "../../support/People.h"
#include "../../support/SampleGrilles.h"
#include "app/FileSave.h"
#include "grids/GrilleFile.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>

namespace {

void KillWhileWriting(InPlaceStep step) {
    if (step == InPlaceStep::Writing) ::raise(SIGKILL);
}

}  // namespace

// A member's save in place of another's grids, in the grids folder the group shares, killed while
// it writes: the start of another member, once its splash is gone, names the file and the copy of
// its old bytes left beside it; the copy is his to restore or remove, and stays.
TEST(SessionStart, NamesTheSavesCutShortBesideTheFilesOfItsFolders) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, b{kSecondMember, kSecondMember, {kSharedGroup}};
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString data = dir.filePath(QStringLiteral("donnees"));
    const Folders folders(data, data);
    const QString path = folders.GridsFolder() + QStringLiteral("/grilles.grl");
    ASSERT_TRUE(QDir().mkpath(folders.GridsFolder()) && SaveGrillesFile(path, Grilles(3000)));
    for (const QString& folder : {data, folders.GridsFolder()})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOtherUser, kSharedGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    const ChildEnd cut = RunInChild(
        [&] {
            WatchInPlaceSteps(KillWhileWriting);
            return Become(a);
        },
        [&] { return SaveGrillesFile(path, Grilles(5)).message().toUtf8(); });
    ASSERT_EQ(cut.Signal, SIGKILL);
    const QStringList copies =
        QDir(folders.GridsFolder()).entryList({QStringLiteral("*.ancien")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = QDir(folders.GridsFolder()).filePath(copies[0]);
    const auto start = [&] {
        return InChild([&] { return Become(b); },
                       [&] {
                           Session session;
                           session.Dossiers() = folders;
                           session.FindInterruptedSaves();
                           FakeDialogService dialogs;
                           session.TellStartupNotices(dialogs);
                           QStringList told;
                           for (const FakeDialogService::Call& call : dialogs.calls) told.append(call.instruction);
                           return told.join(u'|').toUtf8();
                       })
            .value_or("-");
    };
    const QString told =
        QString::fromUtf8(
            "L'enregistrement du fichier « %1 » a été interrompu : son contenu précédent est conservé dans « %2 ».")
            .arg(path, copy);
    EXPECT_EQ(QString::fromUtf8(start()), told);
    // Told again at each start while the file is as the cut left it.
    EXPECT_EQ(QString::fromUtf8(start()), told);
    EXPECT_TRUE(QFile::exists(copy));
}
