#include "../../support/ConsultationFixture.h"
#include "../../support/QtPrint.h"
#include "../../support/SavesInPlace.h"
#include "app/AppTexts.h"
#include "grids/GrilleFileFlows.h"
#include "grids/Recu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

namespace {

QString T(const char* text) {
    return QString::fromUtf8(text);
}

const QDate kMaxDate(2024, 6, 30);

struct Board {
    GrilleStore store;
    BoardState flags;
    GainsConsultation consultation{store, flags};

    Board() {
        store.Gains = StandardTable();
        store.GrillesRecu = MakeList({MakeGrille(1, {1, 2})});
        store.GrillesChoix = MakeList({MakeGrille(2, {3, 4, 5})});
        store.Grilles = store.GrillesRecu;
    }
};

// Reads what follows a receipt's grids: a count, then that many 8-value entries.
struct FakeJokers : RecuJokerReader {
    int pending = -1;
    int committed = -1;
    Outcome Read(GrlTokenReader& in, const QString& fileName) override {
        QByteArray token;
        if (!in.Next(token)) {
            pending = 0;
            return Outcome::Ok();
        }
        bool ok = false;
        const int count = token.toInt(&ok);
        for (int i = 0; ok && i < 8 * count; ++i)
            ok = in.Next(token);
        if (!ok) return Outcome::Failure(fileName + T(" : section JOKER+ invalide"));
        pending = count;
        return Outcome::Ok();
    }
    void Commit() override { committed = pending; }
};

TEST(GrilleFileFlows, KindByExtensionWhateverTheCase) {
    struct Case {
        const char* path;
        GrilleFileKind kind;
    } cases[] = {
        {"/g/mes.grl", GrilleFileKind::Grilles}, {"/g/MES.GRL", GrilleFileKind::Grilles},
        {"/g/20240115.rdj", GrilleFileKind::Recu}, {"/g/20240115.Rdj", GrilleFileKind::Recu},
        {"/g/mes.txt", GrilleFileKind::Autre},     {"/g/mes.grl.bak", GrilleFileKind::Autre},
        {"/g/grl", GrilleFileKind::Autre},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrilleFileKindOf(T(c.path)), c.kind) << c.path;
}

TEST(GrilleFileFlows, ReceiptDateFromItsName) {
    struct Case {
        const char* path;
        QDate date;
        bool fromName;
    } cases[] = {
        {"/r/20240115.rdj", QDate(2024, 1, 15), true},
        {"/r/20240630.RDJ", kMaxDate, true},
        {"/r/19930916.rdj", QDate(1993, 9, 16), true},
        {"/r/reçu.rdj", kMaxDate, false},
        {"/r/20230229.rdj", kMaxDate, false},  // no such day
        {"/r/20240701.rdj", kMaxDate, false},  // after the picker's latest date
        {"/r/19930915.rdj", kMaxDate, false},  // before its earliest
        {"/r/2024011.rdj", kMaxDate, false},
        {"/r/-20240115.rdj", kMaxDate, false},
        {"/r/202401150.rdj", kMaxDate, false},
    };
    for (const Case& c : cases) {
        const RecuDate date = RecuDateOf(T(c.path), kMaxDate);
        EXPECT_EQ(date.Date, c.date) << c.path;
        EXPECT_EQ(date.FromName, c.fromName) << c.path;
    }
}

TEST(GrilleFileFlows, OpeningGridsReplacesTheChosenGrids) {
    for (bool modeGains : {false, true}) {
        SCOPED_TRACE(modeGains ? "in the mode" : "outside the mode");
        Board b;
        b.flags.ModeGains = modeGains;
        const QByteArray data = "7\r\n1 2 1 2\r\n2 2 3 4\r\n3 2 5 6\r\n5 2 7 8\r\n10 2 9 10\r\n11 2 11 12\r\n110 2 13 14\r\n";
        const OpenOutcome out = OuvrirGrillesOuRecu(T("/g/mes.grl"), data, b.store, b.flags, b.consultation, {kMaxDate});
        ASSERT_TRUE(out.Loaded);
        EXPECT_EQ(out.Kind, GrilleFileKind::Grilles);
        EXPECT_FALSE(out.Message.has_value());
        EXPECT_EQ(b.store.GrillesChoix.Count(), 7);
        EXPECT_EQ(b.store.GrillesChoix[6], MakeGrille(110, {13, 14}));
        EXPECT_TRUE(SameGrilles(b.store.Grilles, b.store.GrillesChoix));
        EXPECT_EQ(b.store.GrillesRecu.Count(), 1);
        EXPECT_TRUE(b.flags.ModeChoixLibre);
        EXPECT_EQ(out.Slips, (SlipCounts{7, 2}));
        EXPECT_EQ(out.SauverEnabled, false);
        EXPECT_EQ(out.List.SauverVisible, true);
        EXPECT_EQ(out.List.VerifGainsCaption, T("&Bilan"));
        EXPECT_EQ(out.List.RadioButtonSimple, (SourceButtonState{true, true, true}));
        EXPECT_EQ(out.List.RadioButtonJeu, (SourceButtonState{true, false, false}));
        EXPECT_EQ(out.List.Number, 7);
        EXPECT_EQ(out.List.NumberMax, 7);
        EXPECT_FALSE(out.DateTimePicker.has_value());
        EXPECT_EQ(out.Next, modeGains ? AfterOpen::ShowGrille : AfterOpen::ConsultationClick);
        EXPECT_EQ(b.consultation.OpenFilterIndex(), 1);
    }

    // Without a receipt the receipt button cannot be chosen.
    Board b;
    b.store.GrillesRecu.Clear();
    const OpenOutcome out =
        OuvrirGrillesOuRecu(T("/g/un.GRL"), "1\r\n1 2 1 2\r\n", b.store, b.flags, b.consultation, {kMaxDate});
    ASSERT_TRUE(out.Loaded);
    EXPECT_FALSE(out.List.RadioButtonJeu.Enabled);
    // An empty file empties the chosen grids; a slip is still there.
    const OpenOutcome empty = OuvrirGrillesOuRecu(T("/g/vide.grl"), "0\r\n", b.store, b.flags, b.consultation, {kMaxDate});
    ASSERT_TRUE(empty.Loaded);
    EXPECT_TRUE(b.store.GrillesChoix.IsEmpty());
    EXPECT_EQ(empty.Slips, (SlipCounts{0, 1}));
}

TEST(GrilleFileFlows, OpeningAReceiptReplacesTheReceiptGrids) {
    const QByteArray data = "2\r\n2 2 3 5\r\n12 3 7 8 9\r\n1\r\n0 4 2 7 9 1 3 3 \r\n";
    {
        Board b;
        b.flags.ModeChoixLibre = true;
        FakeJokers jokers;
        const OpenOutcome out =
            OuvrirGrillesOuRecu(T("/r/20240115.rdj"), data, b.store, b.flags, b.consultation, {kMaxDate, &jokers});
        ASSERT_TRUE(out.Loaded);
        EXPECT_EQ(out.Kind, GrilleFileKind::Recu);
        EXPECT_FALSE(out.Message.has_value());
        EXPECT_EQ(out.DateTimePicker, QDate(2024, 1, 15));
        EXPECT_TRUE(SameGrilles(b.store.GrillesRecu, MakeList({MakeGrille(2, {3, 5}), MakeGrille(12, {7, 8, 9})})));
        EXPECT_TRUE(SameGrilles(b.store.Grilles, b.store.GrillesRecu));
        EXPECT_EQ(b.store.GrillesChoix.Count(), 1);
        EXPECT_EQ(jokers.committed, 1);
        EXPECT_FALSE(b.flags.ModeChoixLibre);
        EXPECT_EQ(out.List.VerifGainsCaption, T("Gai&ns"));
        EXPECT_EQ(out.List.SauverVisible, false);
        EXPECT_FALSE(out.Slips.has_value());
        EXPECT_FALSE(out.SauverEnabled.has_value());
        EXPECT_EQ(out.List.RadioButtonJeu, (SourceButtonState{true, true, true}));
        EXPECT_EQ(out.List.RadioButtonSimple, (SourceButtonState{true, false, false}));
        EXPECT_EQ(out.Next, AfterOpen::ConsultationClick);
        EXPECT_EQ(b.consultation.OpenFilterIndex(), 2);
    }
    {
        // Until the JOKER+ reader is given, the grids are read and the rest is left alone.
        Board b;
        b.store.GrillesChoix.Clear();
        const OpenOutcome out = OuvrirGrillesOuRecu(T("/r/reçu.rdj"), data, b.store, b.flags, b.consultation, {kMaxDate});
        ASSERT_TRUE(out.Loaded);
        EXPECT_EQ(b.store.GrillesRecu.Count(), 2);
        EXPECT_FALSE(out.List.RadioButtonSimple.Enabled);
        // A name that is no date shows the latest draw, and says so.
        EXPECT_EQ(out.DateTimePicker, kMaxDate);
        ASSERT_TRUE(out.Message);
        EXPECT_EQ(out.Message->Instruction,
                  T("Le nom du reçu « reçu.rdj » n'est pas une date de participation (AAAAMMJJ) valide."));
        EXPECT_EQ(out.Message->Content, T("Les grilles sont affichées pour le tirage du 30/06/2024."));
    }
}

TEST(GrilleFileFlows, BadFilesChangeNothing) {
    struct Case {
        const char* path;
        QByteArray data;
        const char* instruction;  // empty: only checked to be there
    } cases[] = {
        {"/g/a.grl", "30001\r\n", ""},
        {"/g/a.grl", "1\r\n1 11 1 2 3 4 5 6 7 8 9 10 11\r\n", ""},
        {"/g/a.grl", "1\r\n1 2 5 71\r\n", ""},
        {"/g/a.grl", "1\r\n1 2 abc 7\r\n", ""},
        {"/g/a.grl", "2\r\n1 2 5 6\r\n", ""},
        {"/g/a.grl", "1\r\n4 2 5 6\r\n", ""},  // no stake of 4
        {"/g/a.grl", "1\r\n1 2 5 6\r\n0\r\n", ""},  // a receipt's tail in a grid file
        {"/g/a.grl", "", "Fichier de grilles « a.grl » invalide, ligne 1 : le nombre de grilles est absent."},
        {"/r/20240115.rdj", "1\r\n1 3 9 8 7\r\n0\r\n", ""},
        {"/r/20240115.rdj", "1\r\n1 2 8 9\r\n2\r\n0 1 2 3 4 5 6 1\r\n", "section JOKER+ invalide"},
        {"/g/notes.txt", "1\r\n1 2 8 9\r\n",
         "Le fichier « notes.txt » n'est ni un fichier de grilles (.grl) ni un reçu de jeu (.rdj) : rien n'a été chargé."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        Board b;
        b.flags.ModeChoixLibre = true;
        const Board before;
        FakeJokers jokers;
        const OpenOutcome out =
            OuvrirGrillesOuRecu(T(c.path), c.data, b.store, b.flags, b.consultation, {kMaxDate, &jokers});
        EXPECT_FALSE(out.Loaded);
        ASSERT_TRUE(out.Message);
        if (*c.instruction) {
            EXPECT_TRUE(out.Message->Instruction.endsWith(T(c.instruction))) << out.Message->Instruction.toStdString();
        }
        EXPECT_EQ(out.Message->Title, T(AppTexts::MessageTitle));
        EXPECT_EQ(out.Message->Content, T("Les grilles en mémoire sont conservées."));
        EXPECT_TRUE(SameGrilles(b.store.Grilles, before.store.Grilles));
        EXPECT_TRUE(SameGrilles(b.store.GrillesRecu, before.store.GrillesRecu));
        EXPECT_TRUE(SameGrilles(b.store.GrillesChoix, before.store.GrillesChoix));
        EXPECT_TRUE(b.flags.ModeChoixLibre);
        EXPECT_EQ(b.consultation.RadioButtonJeu(), before.consultation.RadioButtonJeu());
        EXPECT_EQ(b.consultation.RadioButtonSimple(), before.consultation.RadioButtonSimple());
        EXPECT_EQ(jokers.committed, -1);
        EXPECT_FALSE(out.DateTimePicker.has_value());
        EXPECT_FALSE(out.Slips.has_value());
    }
}

TEST(GrilleFileFlows, OpeningThenConsulting) {
    // A ".grl" while the mode is off enters it on the chosen grids; a receipt opened in the mode
    // becomes the list shown and both sources stay selectable.
    Board b;
    b.store.GrillesRecu.Clear();
    OpenOutcome out = OuvrirGrillesOuRecu(T("/g/a.grl"), "2\r\n1 2 1 2\r\n1 3 4 5 6\r\n", b.store, b.flags,
                                          b.consultation, {kMaxDate});
    ASSERT_EQ(out.Next, AfterOpen::ConsultationClick);
    const auto entered = b.consultation.ConsultationClick(NumberMask(), nullptr);
    ASSERT_TRUE(std::holds_alternative<EnterResult>(entered));
    EXPECT_EQ(std::get<EnterResult>(entered).List.Source, ConsultationSource::Choix);

    out = OuvrirGrillesOuRecu(T("/r/20240115.rdj"), "1\r\n1 2 7 8\r\n0\r\n", b.store, b.flags, b.consultation,
                              {kMaxDate});
    ASSERT_EQ(out.Next, AfterOpen::ShowGrille);
    const auto view = b.consultation.ShowGrille(out.List.Number, nullptr);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Pressed, GrilleMask(MakeGrille(1, {7, 8})));
    EXPECT_EQ(b.consultation.RadioButtonSimple(), (SourceButtonState{true, false, false}));
    EXPECT_TRUE(b.consultation.RadioButtonSimpleMouseDown(nullptr).has_value());
}

TEST(GrilleFileFlows, SavingAndTheQuestionBeforeOpening) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const GrilleList grilles = MakeList({MakeGrille(12, {3, 17, 28, 44, 69})});

    const SaveOutcome saved = SauverGrilles(dir.filePath("mes.grl"), grilles);
    EXPECT_TRUE(saved.Saved);
    EXPECT_FALSE(saved.SauverEnabled);
    EXPECT_FALSE(saved.Message.has_value());
    QFile written(dir.filePath("mes.grl"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "1\r\n12 5 3 17 28 44 69\r\n");

    // A failed save says so and leaves the grids marked as not saved.
    const SaveOutcome failed = SauverGrilles(dir.filePath("absent/mes.grl"), grilles);
    EXPECT_FALSE(failed.Saved);
    EXPECT_TRUE(failed.SauverEnabled);
    ASSERT_TRUE(failed.Message);
    EXPECT_TRUE(failed.Message->Instruction.startsWith(T("Impossible d'enregistrer les grilles")));
    EXPECT_EQ(failed.Message->Content, T("Les grilles restent à enregistrer."));

    Board b;
    EXPECT_TRUE(MustAskSaveBeforeOpen(b.store, true));
    EXPECT_FALSE(MustAskSaveBeforeOpen(b.store, false));
    b.store.GrillesChoix.Clear();
    EXPECT_FALSE(MustAskSaveBeforeOpen(b.store, true));
    const DialogMessage question = SaveBeforeOpenQuestion();
    EXPECT_EQ(question.Instruction, T("Voulez-vous sauvegarder les grilles précédemment sélectionnées ?"));
    EXPECT_EQ(question.Title, T(AppTexts::QuestionTitle));
    EXPECT_TRUE(question.Content.isEmpty());
}

TEST(GrilleFileFlows, SauverWritesTheChosenGrids) {
    Board b;  // the receipt is the list shown
    EXPECT_EQ(&GrillesASauver(b.store, b.flags), &b.store.GrillesChoix);
    b.store.Grilles = b.store.GrillesChoix;
    b.flags.ModeChoixLibre = true;
    EXPECT_EQ(&GrillesASauver(b.store, b.flags), &b.store.Grilles);
}

TEST(GrilleFileFlows, ReadsTheChosenFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("20240115.rdj");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\r\n5 2 9 10\r\n0\r\n");
    file.close();

    Board b;
    const OpenOutcome out = OuvrirFichierGrillesOuRecu(path, b.store, b.flags, b.consultation, {kMaxDate});
    ASSERT_TRUE(out.Loaded);
    EXPECT_EQ(b.store.GrillesRecu[0], MakeGrille(5, {9, 10}));

    const Board before;
    const OpenOutcome missing =
        OuvrirFichierGrillesOuRecu(dir.filePath("absent.grl"), b.store, b.flags, b.consultation, {kMaxDate});
    EXPECT_FALSE(missing.Loaded);
    ASSERT_TRUE(missing.Message);
    EXPECT_TRUE(missing.Message->Instruction.startsWith(T("Impossible d'ouvrir")));
    EXPECT_TRUE(SameGrilles(b.store.GrillesChoix, before.store.GrillesChoix));
}

// The user's grids file and receipt, each in a folder he may not write in, saved in place and that
// save killed while it writes: the copy of the old bytes his next start names is read by "&Ouvrir"
// as the file it was made of. The grids become the chosen grids, not saved yet ("&Sauver" enabled:
// the copy is no file of his); the receipt becomes the receipt, dated by its own name.
TEST(GrilleFileFlows, TheCopyNamedByASaveCutShortOpensAsTheFileItWasMadeOf) {
    const Person me = Me();
    const struct Case {
        const char* what;
        const char* name;
        bool receipt;
    } cases[] = {
        {"grids", "mes grilles.grl", false},
        {"a receipt", "20240115.rdj", true},
    };
    GrilleList old;
    for (int i = 0; i < 300; ++i) old.Append(MakeGrille(i % 2 ? 2 : 12, {1 + i % 60, 62, 70}));
    const GrilleList fresh = MakeList({MakeGrille(2, {3, 4})});
    const std::vector<double> stakes = StandardTable().StakeTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.filePath(QStringLiteral("ferme")), path = folder + u'/' + T(c.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        const auto save = [&](const GrilleList& grilles) {
            Recu recu;
            recu.Grilles = grilles;
            return c.receipt ? SaveRecu(path, recu, RecuWriteMode::Remplacer, stakes).status()
                             : SaveGrillesFile(path, grilles);
        };
        ASSERT_TRUE(save(old));
        const CopyOfACutSave cut =
            CopyNamedAfterACutSave(me, folder, path, [&] { return save(fresh).message().toUtf8(); });
        ASSERT_TRUE(cut.Failure.isEmpty()) << cut.Failure.toStdString();
        const QString copy = cut.Copy;
        Board b;
        FakeJokers jokers;
        const OpenOutcome out = OuvrirFichierGrillesOuRecu(copy, b.store, b.flags, b.consultation, {kMaxDate, &jokers});
        EXPECT_FALSE(out.Message.has_value()) << out.Message.value_or(DialogMessage{}).Instruction.toStdString();
        ASSERT_TRUE(out.Loaded);
        if (c.receipt) {
            EXPECT_EQ(out.Kind, GrilleFileKind::Recu);
            EXPECT_EQ(out.DateTimePicker, QDate(2024, 1, 15));
            EXPECT_TRUE(SameGrilles(b.store.GrillesRecu, old));
            EXPECT_EQ(jokers.committed, 0);
        } else {
            EXPECT_EQ(out.Kind, GrilleFileKind::Grilles);
            EXPECT_TRUE(SameGrilles(b.store.GrillesChoix, old));
            EXPECT_EQ(out.SauverEnabled, true);
        }
        // The copy stays as it was, for its own removers.
        EXPECT_TRUE(QFileInfo::exists(copy));
    }
}

}  // namespace
