#include "combsearch/BoundsCache.h"
#include "combsearch/SearchEngine.h"
#include "session/Session.h"
#include "../../support/FakeCombEngine.h"
#include "../../support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A session over the built-in draws, its data folder a temporary one.
struct EngineSession {
    QTemporaryDir dir;
    Session session;
    EngineSession() {
        session.Dossiers() = Folders(dir.path(), dir.path());
        session.Draws().LoadBuiltIn();
        session.Draws().SetWholeInterval();
    }
    void WriteCache(const QByteArray& data) {
        QFile f(session.Dossiers().BoundsCacheFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
};
}  // namespace

// The program's engine reads the bounds cache of the data folder at start-up: a missing file is
// silent, a malformed one is reported and changes nothing, a good one gives its bounds.
TEST(SessionEngine, ReadsTheBoundsCacheOfTheDataFolder) {
    EngineSession missing;
    EXPECT_TRUE(missing.session.MoteurComb().ReloadBorneCacheFile());
    EXPECT_FALSE(missing.session.MoteurComb().Bornes().HoldsFor(2, 100));

    EngineSession malformed;
    malformed.WriteCache("2 0 x\r\n");
    const Outcome bad = malformed.session.MoteurComb().ReloadBorneCacheFile();
    EXPECT_FALSE(bad);
    EXPECT_FALSE(bad.message().isEmpty());
    EXPECT_FALSE(malformed.session.MoteurComb().Bornes().HoldsFor(2, 100));

    EngineSession good;
    SearchEngineState state;
    state.Set(2, 100, BornePair{0, 9});
    const DrawTable& table = good.session.Draws().DrawTable;
    good.WriteCache(WriteBoundsCache(state, table.Count(), DrawsFingerprint(table)));
    const Outcome read = good.session.MoteurComb().ReloadBorneCacheFile();
    ASSERT_TRUE(read) << read.message().toStdString();
    EXPECT_TRUE(good.session.MoteurComb().Bornes().HoldsFor(2, 100));
    EXPECT_EQ(good.session.MoteurComb().Bornes().Borne(2), (BornePair{0, 9}));
    EXPECT_FALSE(good.session.MoteurComb().Busy());
}

// The screens drive the program's search engine through the session: it is the engine behind
// MoteurComb, and none once a test engine replaced it (no screen may drive the freed one).
TEST(SessionEngine, HandsTheSearchEngineOnlyWhileItIsTheProgramsOne) {
    EngineSession s;
    SearchEngine* engine = s.session.MoteurRecherche();
    ASSERT_NE(engine, nullptr);
    SearchEngineState state;
    state.Set(3, 100, BornePair{1, 7});
    engine->SetBornes(state.Bornes());
    EXPECT_EQ(s.session.MoteurComb().Bornes().Borne(3), (BornePair{1, 7}));

    s.session.SetMoteurComb(nullptr);  // no engine given: the program's stays
    EXPECT_EQ(s.session.MoteurRecherche(), engine);
    s.session.SetMoteurComb(std::make_unique<FakeCombEngine>());
    EXPECT_EQ(s.session.MoteurRecherche(), nullptr);
}
