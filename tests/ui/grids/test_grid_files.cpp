#include "draws/ResultatsTabNames.h"
#include "app/KenoApplication.h"
#include "grids/GrilleFile.h"
#include "../../support/GrillesWindow.h"
#include "../../support/SavesInPlace.h"
#include "../../support/Widgets.h"
#include "grids/GrillesPanelNames.h"
#include "grids/Recu.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

namespace {
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

bool Write(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The chosen grids shown in the mode, with changes not yet saved ("&Sauver" enabled, as grid
// entry leaves it).
void ShowUnsavedChoix(GrillesWindow& g, const GrilleList& choix) {
    g.Store().GrillesChoix = choix;
    g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
    g.Child<QPushButton>(GrillesPanelNames::SaveButton)->setEnabled(true);
}

// "&Sauver" pressed, enabled first when the test left it disabled or out of view.
void PressSauver(GrillesWindow& g) {
    QPushButton* sauver = g.Child<QPushButton>(GrillesPanelNames::SaveButton);
    sauver->setEnabled(true);
    sauver->click();
}
}  // namespace

class TestGridFiles : public QObject {
    Q_OBJECT
private slots:
    // "&Sauver" writes the grids, "&Ouvrir" reads them back: the same bytes after a second save.
    void saveThenOpenRoundTrip() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QTemporaryDir dir;
        const GrilleList choix = List({Grille(12, {3, 17, 28, 44, 69}), Grille(1, {1, 3})});
        ShowUnsavedChoix(g, choix);
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isVisible());

        g.f.fileDialogs.answers = {dir.filePath("choix.grl")};
        g.Click(g.Child<QPushButton>(GrillesPanelNames::SaveButton));
        QCOMPARE(Read(dir.filePath("choix.grl")), QByteArray("2\r\n12 5 3 17 28 44 69\r\n1 2 1 3\r\n"));
        QVERIFY(!g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());
        QCOMPARE(g.Infos(), 0);
        const auto& save = g.f.fileDialogs.calls.back();
        QCOMPARE(save.kind, QString("save"));
        QCOMPARE(save.title, U("Enregistrer les grilles sélectionnées"));
        QCOMPARE(save.filter, QString("Fichiers Grilles (*.grl)|*.grl"));
        QCOMPARE(save.suffix, QString("grl"));
        QCOMPARE(save.folder, g.f.session.Dossiers().InitialFolder(Folders::FileDialog::SaveDialog1));

        // Other grids, not saved: opening a file asks first; Non discards them.
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        g.Store().GrillesChoix = List({Grille(5, {10, 20, 30})});
        g.Child<QPushButton>(GrillesPanelNames::SaveButton)->setEnabled(true);
        g.f.fileDialogs.answers = {dir.filePath("choix.grl")};
        g.f.dialogs.answers = {DialogResult::Second};
        g.Click(g.Child<QPushButton>(GrillesPanelNames::OpenButton));
        const auto& open = g.f.fileDialogs.calls.back();
        QCOMPARE(open.kind, QString("open"));
        QCOMPARE(open.title, U("Ouvrir Grilles ou Reçus"));
        QCOMPARE(open.filter, U("Fichiers Grilles (*.grl)|*.grl|Fichiers Reçus (*.rdj)|*.rdj"));
        QCOMPARE(open.filterIndex, 1);  // "Grilles choisies" is checked
        QCOMPARE(open.folder, g.f.session.Dossiers().InitialFolder(Folders::FileDialog::OpenDialog1));
        QCOMPARE(g.f.Count("yesno"), 1);
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Voulez-vous sauvegarder les grilles précédemment sélectionnées ?"));
        QVERIFY(SameGrilles(g.Store().GrillesChoix, choix));
        QVERIFY(g.Board().ModeGains && g.Board().ModeChoixLibre);
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("2"));
        QCOMPARE(g.Pressed(), MaskOf({1, 3}));
        QVERIFY(g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->isChecked());
        QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->text(), QString("&Bilan"));
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isVisible() &&
                !g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());

        g.f.fileDialogs.answers = {dir.filePath("encore.grl")};
        PressSauver(g);
        QCOMPARE(Read(dir.filePath("encore.grl")), Read(dir.filePath("choix.grl")));
        QCOMPARE(g.Infos(), 0);
    }

    // A receipt sets the date from its name and is consulted with "Reçu de Jeu".
    void openReceipt() {
        struct Case {
            const char* name;
            QDate date;
            bool warned;
        } cases[] = {
            {"20221104.rdj", QDate(2022, 11, 4), false},
            {"mon reçu.rdj", QDate(2022, 11, 5), true},  // the picker's latest date, and a word
        };
        for (const Case& c : cases) {
            GrillesWindow g;
            QVERIFY(g.ready);
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromUtf8(c.name));
            QVERIFY(Write(path, "2\r\n1 2 1 3\r\n2 3 6 7 9\r\n0\r\n"));
            g.TypeDraw("10");
            g.f.fileDialogs.answers = {path};
            g.Click(g.Child<QPushButton>(GrillesPanelNames::OpenButton));
            QCOMPARE(g.f.fileDialogs.calls.back().filterIndex, 2);  // "Reçu de Jeu" is checked at start
            QCOMPARE(Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->date(), c.date);
            QVERIFY2(g.Board().ModeGains && !g.Board().ModeChoixLibre, c.name);
            QCOMPARE(g.Store().GrillesRecu.Count(), 2);
            QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("2"));
            QCOMPARE(g.Pressed(), MaskOf({6, 7, 9}));
            QVERIFY(g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio)->isChecked() &&
                    !g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->isEnabled());
            QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->text(), QString("Gai&ns"));
            QVERIFY(!g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isVisible());
            QCOMPARE(g.Infos(), c.warned ? 1 : 0);
            if (c.warned) QVERIFY(g.LastInfo().startsWith(U("Le nom du reçu « mon reçu.rdj »")));
        }
    }

    // A valid file of no grid, opened in the mode, leaves nothing of the grid shown before; stepping
    // the draws then shows no gain either.
    void emptyFileInTheModeClearsTheGridShown() {
        GrillesWindow g;
        QVERIFY(g.ready);
        g.Store().GrillesChoix = List({Grille(1, g.Drawn(99, 5))});
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QVERIFY(g.Board().ModeGains);
        QVERIFY(!g.Child<QLabel>(GrillesPanelNames::GainLabel)->text().isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath("vide.grl");
        QVERIFY(Write(path, "0\r\n"));
        g.f.fileDialogs.answers = {path};
        g.Click(g.Child<QPushButton>(GrillesPanelNames::OpenButton));
        QVERIFY(g.Board().ModeGains);
        QCOMPARE(g.Store().GrillesChoix.Count(), 0);
        for (QLabel* l :
             {g.Child<QLabel>(GrillesPanelNames::NumberCountLabel), g.Child<QLabel>(GrillesPanelNames::StakeLabel),
              g.Child<QLabel>(GrillesPanelNames::GainLabel), g.Child<QLabel>(GrillesPanelNames::AnnuityLabel),
              g.Child<QLabel>(GrillesPanelNames::MatchedCountLabel),
              g.Child<QLabel>(GrillesPanelNames::GrilleNumberLabels[0]),
              g.Child<QLabel>(GrillesPanelNames::GrilleNumberLabels[4])})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + " : " + l->text()));
        QCOMPARE(g.Pressed(), NumberMask{});
        for (const char* draw : {"98", "99", "100"}) {
            g.TypeDraw(draw);
            QVERIFY(g.Child<QLabel>(GrillesPanelNames::GainLabel)->text().isEmpty());
            QCOMPARE(g.Pressed(), NumberMask{});
        }
        QCOMPARE(g.Infos(), 0);
    }

    // A file that is not whole and valid gets a message and changes nothing, on disk or in memory.
    void badFileChangesNothing() {
        struct Case {
            const char* name;
            const char* content;  // nullptr: no such file
            const char* message;  // start of the instruction
        } cases[] = {
            {"abime.grl", "2\r\n1 2 3 5\r\n", "Fichier de grilles « abime.grl » invalide, ligne"},
            {"onze.grl", "1\r\n1 11 1 2 3 4 5 6 7 8 9 10 11\r\n", "Fichier de grilles « onze.grl » invalide, ligne 2"},
            {"texte.grl", "une grille\r\n", "Fichier de grilles « texte.grl » invalide, ligne 1"},
            {"20221104.rdj", "1\r\n1 2 70 69\r\n", "Fichier de grilles « 20221104.rdj » invalide, ligne 2"},
            {"notes.txt", "1\r\n1 2 1 2\r\n", "Le fichier « notes.txt » n'est ni un fichier de grilles"},
            {"absent.grl", nullptr, "Impossible d'ouvrir le fichier de grilles"},
        };
        for (bool inMode : {false, true}) {
            for (const Case& c : cases) {
                GrillesWindow g;
                QVERIFY(g.ready);
                QTemporaryDir dir;
                const QString path = dir.filePath(QString::fromUtf8(c.name));
                if (c.content) QVERIFY(Write(path, c.content));
                const GrilleList choix = List({Grille(1, {1, 2}), Grille(2, {4, 5, 6})});
                g.Store().GrillesChoix = choix;
                if (inMode) g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
                const QDate date = Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->date();
                const NumberMask pressed = g.Pressed();

                g.f.fileDialogs.answers = {path};
                g.Click(g.Child<QPushButton>(GrillesPanelNames::OpenButton));
                QCOMPARE(g.Infos(), 1);
                QVERIFY2(g.LastInfo().startsWith(U(c.message)), qPrintable(g.LastInfo()));
                QCOMPARE(g.f.dialogs.calls.back().content, U("Les grilles en mémoire sont conservées."));
                QVERIFY(SameGrilles(g.Store().GrillesChoix, choix));
                QVERIFY(g.Store().GrillesRecu.IsEmpty());
                QCOMPARE(g.Board().ModeGains, inMode);
                QCOMPARE(Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->date(), date);
                QCOMPARE(g.Pressed(), pressed);
                QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(),
                         inMode ? QString("2") : QString());
                if (c.content) QCOMPARE(Read(path), QByteArray(c.content));
            }
        }
    }

    // A save that fails says so and leaves the grids to be saved; a cancelled one does nothing.
    void failedSaveIsReported() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QTemporaryDir dir;
        QVERIFY(Write(dir.filePath("fichier"), "x"));
        ShowUnsavedChoix(g, List({Grille(1, {1, 2})}));

        g.f.fileDialogs.answers = {QString()};
        g.Click(g.Child<QPushButton>(GrillesPanelNames::SaveButton));
        QCOMPARE(g.Infos(), 0);
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());

        const QString path = dir.filePath("fichier/grilles.grl");  // a folder that is a file
        g.f.fileDialogs.answers = {path};
        g.Click(g.Child<QPushButton>(GrillesPanelNames::SaveButton));
        QCOMPARE(g.Infos(), 1);
        QCOMPARE(g.LastInfo(), U("Impossible d'enregistrer les grilles dans le fichier « %1 » : le dossier n'existe pas.")
                                   .arg(path));
        QCOMPARE(g.f.dialogs.calls.back().content, QString("Les grilles restent à enregistrer."));
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());
        QCOMPARE(Read(dir.filePath("fichier")), QByteArray("x"));
    }

    // "&Sauver" saves the chosen grids, also when the receipt is the list on the board.
    void sauverWritesTheChosenGrids() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QTemporaryDir dir;
        g.Store().GrillesRecu = List({Grille(1, {1, 2})});
        g.Store().GrillesChoix = List({Grille(2, {7, 8})});
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QVERIFY(!g.Board().ModeChoixLibre);
        g.f.fileDialogs.answers = {dir.filePath("choix.grl")};
        PressSauver(g);
        QCOMPARE(Read(dir.filePath("choix.grl")), QByteArray("1\r\n2 2 7 8\r\n"));
    }

    // A grids file and a receipt of the user, in a folder he may not write in, are saved in place and
    // the save killed while it writes. The copy of the old bytes his next start names, typed in
    // "&Ouvrir", opens as the file it was made of: the grids as chosen grids with "&Sauver" enabled,
    // which saves them where the user says (the bytes of the file before the cut); the receipt as
    // the receipt, on the draw of its own name's date.
    void theCopyNamedAtAStartOpensAsTheFileItWasMadeOf() {
        const struct Case {
            const char* name;
            bool receipt;
        } cases[] = {
            {"mes grilles.grl", false},
            {"20221104.rdj", true},
        };
        const Person me = Me();
        GrilleList old;
        for (int i = 0; i < 40; ++i) old.Append(Grille(i % 2 ? 2 : 12, {1 + i, 62, 70}));
        const GrilleList fresh = List({Grille(2, {3, 4})});
        for (const Case& c : cases) {
            GrillesWindow g;
            QVERIFY(g.ready);
            Homes().Clear();
            QTemporaryDir dir;
            QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            const QString folder = dir.filePath("ferme"), path = folder + u'/' + QString::fromUtf8(c.name);
            QVERIFY(QDir().mkpath(folder));
            const std::vector<double> stakes = g.Store().Gains.StakeTable();
            const auto save = [&](const GrilleList& grilles) {
                Recu recu;
                recu.Grilles = grilles;
                return c.receipt ? SaveRecu(path, recu, RecuWriteMode::Remplacer, stakes).status()
                                 : SaveGrillesFile(path, grilles);
            };
            QVERIFY(save(old));
            const QByteArray before = Read(path);
            const CopyOfACutSave cut =
                CopyNamedAfterACutSave(me, folder, path, [&] { return save(fresh).message().toUtf8(); });
            QVERIFY2(cut.Failure.isEmpty(), qPrintable(cut.Failure));
            const QString copy = cut.Copy;

            g.f.fileDialogs.answers = {copy};
            g.Click(g.Child<QPushButton>(GrillesPanelNames::OpenButton));
            QCOMPARE(g.Infos(), 0);
            QPushButton* sauver = g.Child<QPushButton>(GrillesPanelNames::SaveButton);
            if (c.receipt) {
                QCOMPARE(Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->date(), QDate(2022, 11, 4));
                QVERIFY(g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio)->isChecked());
                QVERIFY(SameGrilles(g.Store().GrillesRecu, old));
                QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("40"));
                QCOMPARE(g.Pressed(), MaskOf({40, 62, 70}));
                QVERIFY(!sauver->isVisible());
                continue;
            }
            QVERIFY(g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->isChecked());
            QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("40"));
            QCOMPARE(g.Pressed(), MaskOf({40, 62, 70}));
            QVERIFY(sauver->isVisible() && sauver->isEnabled());
            g.f.fileDialogs.answers = {dir.filePath("retrouvees.grl")};
            g.Click(sauver);
            QCOMPARE(g.f.fileDialogs.calls.back().kind, QString("save"));
            QCOMPARE(Read(dir.filePath("retrouvees.grl")), before);
            QVERIFY(!sauver->isEnabled());
            QCOMPARE(g.Infos(), 0);
            QVERIFY(QFileInfo::exists(copy));
        }
    }

    // The save offered before a ".grl" is opened writes the chosen grids, even while the receipt is
    // shown; when it does not happen, the open stops.
    void saveBeforeOpen() {
        struct Case {
            const char* name;
            const char* savePath;  // relative to the folder; empty: the dialog is cancelled
            bool saved, opened;
        } cases[] = {
            {"Oui, enregistrées", "avant.grl", true, true},
            {"Oui, échec", "fichier/avant.grl", false, false},
            {"Oui, annulé", "", false, false},
        };
        for (const Case& c : cases) {
            GrillesWindow g;
            QVERIFY(g.ready);
            QTemporaryDir dir;
            QVERIFY(Write(dir.filePath("fichier"), "x"));
            QVERIFY(Write(dir.filePath("autres.grl"), "1\r\n3 3 10 20 30\r\n"));
            const GrilleList choix = List({Grille(2, {7, 8})});
            g.Store().GrillesRecu = List({Grille(1, {1, 2}), Grille(1, {3, 4})});
            g.Store().GrillesChoix = choix;
            g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));  // the receipt is shown
            QVERIFY(!g.Board().ModeChoixLibre);
            g.Child<QPushButton>(GrillesPanelNames::SaveButton)->setEnabled(true);

            g.f.fileDialogs.answers = {dir.filePath("autres.grl"),
                                       *c.savePath ? dir.filePath(c.savePath) : QString()};
            g.f.dialogs.answers = {DialogResult::Premier};
            g.Click(g.Child<QPushButton>(GrillesPanelNames::OpenButton));
            QCOMPARE(g.f.Count("yesno"), 1);
            QCOMPARE(g.f.fileDialogs.calls.size(), size_t(2));
            if (c.saved) QCOMPARE(Read(dir.filePath(c.savePath)), QByteArray("1\r\n2 2 7 8\r\n"));
            QCOMPARE(g.Infos(), !c.saved && *c.savePath ? 1 : 0);
            if (c.opened) {
                QVERIFY(SameGrilles(g.Store().GrillesChoix, List({Grille(3, {10, 20, 30})})));
                QVERIFY(g.Board().ModeChoixLibre &&
                        g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->isChecked());
                QCOMPARE(g.Pressed(), MaskOf({10, 20, 30}));
            } else {
                QVERIFY2(SameGrilles(g.Store().GrillesChoix, choix), c.name);
                QVERIFY(!g.Board().ModeChoixLibre &&
                        g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio)->isChecked());
                QCOMPARE(g.Pressed(), MaskOf({3, 4}));
                QVERIFY(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());
            }
        }
    }

    // Closing the window with chosen grids changed since their last save asks to save them, with
    // the question grid entry asks: Oui saves then quits (a cancelled save keeps the program
    // open), Non quits, Annuler and Esc stay. Saved grids get the usual quit question.
    void closingWithUnsavedGridsAsksToSaveThem() {
        struct Case {
            const char* name;
            bool unsaved;
            int answer;
            const char* savePath;  // empty: the save dialog is cancelled
            bool closes;
        } cases[] = {
            {"Oui", true, DialogResult::Premier, "fin.grl", true},
            {"Oui, annulé", true, DialogResult::Premier, "", false},
            {"Non", true, DialogResult::Second, "", true},
            {"Annuler", true, DialogResult::Troisieme, "", false},
            {"Échap", true, DialogResult::Ferme, "", false},
            {"déjà enregistrées", false, DialogResult::Premier, "", true},
        };
        for (const Case& c : cases) {
            GrillesWindow g;
            QVERIFY(g.ready);
            QTemporaryDir dir;
            ShowUnsavedChoix(g, List({Grille(2, {7, 8}), Grille(13, {1, 5, 9})}));
            g.Child<QPushButton>(GrillesPanelNames::SaveButton)->setEnabled(c.unsaved);
            g.f.dialogs.calls.clear();
            g.f.dialogs.answers = {c.answer};
            g.f.fileDialogs.answers = {*c.savePath ? dir.filePath(c.savePath) : QString()};
            g.w.close();
            QVERIFY2(g.w.isVisible() == !c.closes, c.name);
            QCOMPARE(g.f.dialogs.calls.size(), size_t(1));
            if (!c.unsaved) {
                QCOMPARE(g.f.dialogs.calls[0].kind, QString("quitnow"));
                continue;
            }
            QCOMPARE(g.f.dialogs.calls[0].kind, QString("yesnocancel"));
            QCOMPARE(g.f.dialogs.calls[0].instruction,
                     U("Les nouvelles grilles n'ont pas été enregistrées...\nVoulez-vous les sauvegarder ?"));
            QCOMPARE(g.f.fileDialogs.calls.size(), size_t(c.answer == DialogResult::Premier ? 1 : 0));
            if (*c.savePath) QCOMPARE(Read(dir.filePath(c.savePath)), QByteArray("2\r\n2 2 7 8\r\n13 3 1 5 9\r\n"));
            QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled(), !*c.savePath);
        }
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestGridFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_grid_files.moc"
