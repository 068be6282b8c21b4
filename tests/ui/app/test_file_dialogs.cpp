#include "app/KenoApplication.h"
#include "app/QtFileDialogService.h"
#include "../../support/PaintedText.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <tuple>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// What the file list of a dialog paints once the folder's rows are in: its header captions and
// its cells, each with its place.
struct SeenList {
    bool shown = false;
    QList<PaintedTextItem> header, cells;
    QList<QRect> sections;  // in the header's viewport
    int viewportWidth = 0;
    QRect dialog;  // its frame, on the screen
    QStringList headerTexts, cellTexts;  // what the list's model gives to show
};

// Runs `open` (which opens a file dialog and waits for it) and hands the dialog to `step` as it
// stands, again and again, until `step` says it is done; then cancels it.
void WhileOpen(const std::function<void()>& open, const std::function<bool(QFileDialog&)>& step) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !step(*dialog)) return;
        poll.stop();
        dialog->reject();
    });
    poll.start(20);
    open();
}

// The dialog's file list once `rows` rows show in it in its detailed view (nullptr meanwhile).
QTreeView* Listed(QFileDialog& dialog, int rows) {
    auto* list = dialog.findChild<QTreeView*>();
    return list && list->isVisible() && list->model()->rowCount(list->rootIndex()) >= rows ? list : nullptr;
}

SeenList Look(QFileDialog& dialog, QTreeView* list) {
    SeenList seen;
    // The widths fitted to the rows take effect at the next layout.
    QApplication::processEvents();
    seen.shown = true;
    QHeaderView* header = list->header();
    seen.header = PaintedTextItems(header->viewport());
    seen.cells = PaintedTextItems(list->viewport());
    for (int c = 0; c < header->count(); ++c)
        seen.sections << QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height());
    seen.viewportWidth = list->viewport()->width();
    seen.dialog = dialog.frameGeometry();
    const QAbstractItemModel& model = *list->model();
    for (int c = 0; c < header->count(); ++c) {
        seen.headerTexts << model.headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < model.rowCount(list->rootIndex()); ++r)
            seen.cellTexts << model.index(r, c, list->rootIndex()).data().toString();
    }
    seen.cellTexts.removeAll(QString());
    return seen;
}

// Looks at the dialog that `open` opens once `rows` rows show in its list, then cancels it.
SeenList WhileListed(int rows, const std::function<void()>& open) {
    SeenList seen;
    QElapsedTimer clock;
    clock.start();
    WhileOpen(open, [&](QFileDialog& dialog) {
        QTreeView* list = Listed(dialog, rows);
        if (list) seen = Look(dialog, list);
        return list || clock.elapsed() > 10000;
    });
    return seen;
}

const PaintedTextItem* Find(const QList<PaintedTextItem>& items, const QString& text) {
    for (const PaintedTextItem& i : items)
        if (i.Text == text) return &i;
    return nullptr;
}

// The texts of the header and of the cells that are not painted whole inside their column and
// the list, one a line.
QString CutTexts(const SeenList& seen) {
    QStringList cut;
    auto inside = [&](const PaintedTextItem& item) {
        for (const QRect& section : seen.sections)
            if (item.Box.left() >= section.left() && item.Box.right() <= section.right() + 1)
                return item.Box.right() <= seen.viewportWidth;
        return false;
    };
    for (const auto& [texts, painted, what] :
         {std::tuple{seen.headerTexts, seen.header, "en-tête"}, std::tuple{seen.cellTexts, seen.cells, "cellule"}})
        for (const QString& text : texts) {
            const PaintedTextItem* item = Find(painted, text);
            if (!item || !inside(*item)) cut << QStringLiteral("%1 « %2 » coupé").arg(U(what), text);
        }
    return cut.join(u'\n');
}

// The program's window (1000 x 700 px) and a folder holding "Mes grilles" and `files`, each of
// its size in bytes.
struct Folder {
    QWidget window;
    QTemporaryDir dir;
    bool ready = false;
    explicit Folder(std::initializer_list<std::pair<const char*, int>> files) {
        window.setGeometry(300, 200, 1000, 700);
        window.show();
        ready = dir.isValid() && QDir(dir.path()).mkdir(U("Mes grilles"));
        for (const auto& [name, size] : files) {
            QFile f(QDir(dir.path()).filePath(U(name)));
            ready = ready && f.open(QIODevice::WriteOnly) && f.write(QByteArray(size, 'x')) == size;
        }
    }
    QString Path() const { return dir.path(); }
    // Active again once the last dialog went, for the next one to open over it.
    bool Activate() {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

}  // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    // The open and save dialogs name the types of what the folder holds in French ("Dossier",
    // "Fichier GRL"), each type whole in its cell, and show every column's header whole, inside
    // the list; widened for that, they still stand centred over the program's window.
    void typesAndHeadersInFrench() {
        Folder folder({{"Jeu de la semaine.grl", 0}, {"notes.txt", 0}});
        QVERIFY(folder.ready);
        const QString dir = folder.Path();
        QWidget& window = folder.window;
        QtFileDialogService service;
        const QString filter = U("Fichiers Grilles (*.grl)|*.grl|Tous les fichiers (*.*)|*.*");
        const struct {
            const char* what;
            std::function<void()> open;
        } dialogs[] = {
            {"ouvrir", [&] { service.OpenFileName(U("Ouvrir des grilles"), dir, filter, 2); }},
            {"enregistrer", [&] { service.SaveFileName(U("Enregistrer les grilles"), dir, filter, U("grl"), 2); }},
        };
        const struct {
            const char* name;
            const char* type;
        } rows[] = {{"Mes grilles", "Dossier"}, {"Jeu de la semaine.grl", "Fichier GRL"}, {"notes.txt", "Fichier TXT"}};
        for (const auto& d : dialogs) {
            QVERIFY(folder.Activate());
            const SeenList seen = WhileListed(3, d.open);
            QVERIFY2(seen.shown, d.what);
            const QPoint offCentre = seen.dialog.center() - window.frameGeometry().center();
            QVERIFY2(offCentre.manhattanLength() <= 2,
                     qPrintable(U(d.what) + QStringLiteral(" : boîte à %1,%2 %3x%4, hors du centre de la fenêtre")
                                                .arg(seen.dialog.x())
                                                .arg(seen.dialog.y())
                                                .arg(seen.dialog.width())
                                                .arg(seen.dialog.height())));
            for (const auto& r : rows) {
                const PaintedTextItem* name = Find(seen.cells, U(r.name));
                QVERIFY2(name, qPrintable(U(d.what) + U(", ") + U(r.name)));
                const PaintedTextItem* type = Find(seen.cells, U(r.type));
                QVERIFY2(type && std::abs(type->Box.center().y() - name->Box.center().y()) < 2,
                         qPrintable(U(d.what) + U(", ") + U(r.name) + U(" : type « ") + U(r.type) + U(" » non peint")));
            }
            const char* captions[] = {"Nom", "Taille", "Type", "Dernière modification"};
            QCOMPARE(seen.sections.size(), 4);
            for (int c = 0; c < 4; ++c) {
                const PaintedTextItem* caption = Find(seen.header, U(captions[c]));
                const QString what = U(d.what) + U(", en-tête ") + U(captions[c]);
                QVERIFY2(caption, qPrintable(what + U(" coupé")));
                const QRect& section = seen.sections[c];
                QVERIFY2(caption->Box.left() >= section.left() && caption->Box.right() <= section.right() + 1 &&
                             caption->Box.right() <= seen.viewportWidth,
                         qPrintable(what + U(" hors de sa colonne ou de la liste")));
            }
        }
    }

    // Another type of file chosen in the dialog, the list shows other files: every column fits
    // its new texts whole ("Fichier GRL", "143 octets"), its header too.
    void anotherTypeOfFileFitsTheColumnsAgain() {
        Folder folder({{"Jeu de la semaine.grl", 143}});
        QVERIFY(folder.ready);
        const QString dir = folder.Path();
        QtFileDialogService service;
        // No system file in the folder: its folder alone shows first.
        const QString filter = U("Fichiers Systèmes (*.sys)|*.sys|Fichiers Grilles (*.grl)|*.grl");
        const struct {
            const char* what;
            std::function<void()> open;
        } dialogs[] = {
            {"ouvrir", [&] { service.OpenFileName(U("Ouvrir"), dir, filter, 1); }},
            {"enregistrer", [&] { service.SaveFileName(U("Enregistrer"), dir, filter, U("sys"), 1); }},
        };
        for (const auto& d : dialogs) {
            QVERIFY(folder.Activate());
            SeenList before, after;
            QElapsedTimer clock;
            clock.start();
            WhileOpen(d.open, [&](QFileDialog& dialog) {
                QTreeView* list = Listed(dialog, before.shown ? 2 : 1);
                if (!list) return clock.elapsed() > 10000;
                if (!before.shown) {
                    before = Look(dialog, list);
                    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                    if (!types) return true;
                    types->setFocus();
                    QTest::keyClick(types, Qt::Key_Down);
                    return false;
                }
                after = Look(dialog, list);
                return true;
            });
            QVERIFY2(before.shown && after.shown, d.what);
            QVERIFY2(Find(before.cells, U("Dossier")) && !Find(before.cells, U("Fichier GRL")), d.what);
            QVERIFY2(after.cellTexts.contains(U("Fichier GRL")), d.what);
            const QString cut = CutTexts(after);
            QVERIFY2(cut.isEmpty(), qPrintable(U(d.what) + U(" :\n") + cut));
        }
    }

    // Qt remembers the list as the user left it, the room of its last column as well as the list
    // view chosen in its place: the next dialogs still open as wide as their columns need, over
    // the program's window, never wider.
    void aRememberedListOpensNoWider() {
        Folder folder({{"Jeu de la semaine.grl", 0}, {"notes.txt", 0}});
        QVERIFY(folder.ready);
        QtFileDialogService service;
        const QString filter = U("Fichiers Grilles (*.grl)|*.grl|Tous les fichiers (*.*)|*.*");
        const auto save = [&] {
            service.SaveFileName(U("Enregistrer les grilles"), folder.Path(), filter, U("grl"), 2);
        };
        // Made wider by the user, in the detailed view; then the list view chosen with the
        // dialog's "Liste" button.
        QList<QRect> frames;
        for (int open = 0; open < 3; ++open) {
            QVERIFY(folder.Activate());
            QElapsedTimer clock;
            clock.start();
            WhileOpen(save, [&](QFileDialog& dialog) {
                if (open < 2 && !Listed(dialog, 3)) return clock.elapsed() > 10000;
                QApplication::processEvents();
                frames << dialog.frameGeometry();
                if (open == 0) dialog.resize(dialog.width() + 300, dialog.height());
                if (open == 1) dialog.findChild<QToolButton*>(QStringLiteral("listModeButton"))->click();
                QApplication::processEvents();
                return true;
            });
        }
        QCOMPARE(frames.size(), 3);
        for (int open = 1; open < 3; ++open) {
            const QString at = QStringLiteral("boîte %1 : %2 px de large, puis %3 px")
                                   .arg(open + 1)
                                   .arg(frames[0].width())
                                   .arg(frames[open].width());
            QVERIFY2(frames[open].width() <= frames[0].width(), qPrintable(at));
            QVERIFY2((frames[open].center() - folder.window.frameGeometry().center()).manhattanLength() <= 2,
                     qPrintable(at));
        }
    }
};

int main(int argc, char** argv) {
    // The dialogs keep their state in Qt's settings: those of a folder of the test's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    KenoApplication app(argc, argv);
    TestFileDialogs t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_file_dialogs.moc"
