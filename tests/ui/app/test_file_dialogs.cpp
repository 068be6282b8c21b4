#include "app/KenoApplication.h"
#include "app/QtFileDialogService.h"
#include "../../support/PaintedText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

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
};

// Runs `open` (which opens a file dialog and waits for it), looks at the dialog once `rows` rows
// show in its list, then cancels it.
SeenList WhileListed(int rows, const std::function<void()>& open) {
    SeenList seen;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* list = dialog->findChild<QTreeView*>();
        const bool listed = list && list->isVisible() && list->model()->rowCount(list->rootIndex()) >= rows;
        if (!listed && clock.elapsed() < 10000) return;
        // The widths fitted to the rows take effect at the next layout.
        QApplication::processEvents();
        if (listed) {
            seen.shown = true;
            QHeaderView* header = list->header();
            seen.header = PaintedTextItems(header->viewport());
            seen.cells = PaintedTextItems(list->viewport());
            for (int c = 0; c < header->count(); ++c)
                seen.sections << QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height());
            seen.viewportWidth = list->viewport()->width();
            seen.dialog = dialog->frameGeometry();
        }
        poll.stop();
        dialog->reject();
    });
    poll.start(20);
    open();
    return seen;
}

const PaintedTextItem* Find(const QList<PaintedTextItem>& items, const QString& text) {
    for (const PaintedTextItem& i : items)
        if (i.Text == text) return &i;
    return nullptr;
}

}  // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    // The open and save dialogs name the types of what the folder holds in French ("Dossier",
    // "Fichier GRL"), each type whole in its cell, and show every column's header whole, inside
    // the list; widened for that, they still stand centred over the program's window.
    void typesAndHeadersInFrench() {
        QWidget window;
        window.setGeometry(300, 200, 1000, 700);
        window.show();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(U("Mes grilles")));
        for (const char* name : {"Jeu de la semaine.grl", "notes.txt"}) {
            QFile f(QDir(dir.path()).filePath(U(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QtFileDialogService service;
        const QString filter = U("Fichiers Grilles (*.grl)|*.grl|Tous les fichiers (*.*)|*.*");
        const struct {
            const char* what;
            std::function<void()> open;
        } dialogs[] = {
            {"ouvrir", [&] { service.OpenFileName(U("Ouvrir des grilles"), dir.path(), filter, 2); }},
            {"enregistrer",
             [&] { service.SaveFileName(U("Enregistrer les grilles"), dir.path(), filter, U("grl"), 2); }},
        };
        const struct {
            const char* name;
            const char* type;
        } rows[] = {{"Mes grilles", "Dossier"}, {"Jeu de la semaine.grl", "Fichier GRL"}, {"notes.txt", "Fichier TXT"}};
        for (const auto& d : dialogs) {
            // Over the program's window, active again once the last dialog went.
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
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
