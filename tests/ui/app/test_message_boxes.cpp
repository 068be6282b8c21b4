#include "app/AppTexts.h"
#include "app/FileSave.h"
#include "app/QtDialogService.h"
#include "app/Scaling.h"
#include "app/TaskDialogNames.h"
#include "grids/GrilleTexts.h"
#include "../../support/PaintedContrast.h"
#include "../../support/WholeBox.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMap>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }

// Saves cut short as a user's own would be named: grids of the week beside their copies, or copies
// in the user's cache folder.
std::vector<InterruptedSave> SavesCutShort(int count, const QString& name = QStringLiteral("grilles-semaine-%1.grl")) {
    std::vector<InterruptedSave> saves;
    for (int i = 0; i < count; ++i) {
        const QString tag = QStringLiteral("%1").arg(0x3fa9c2e1u + 0x01f3a7u * unsigned(i), 8, 16, QLatin1Char('0'));
        const QString folder = i % 2 ? QStringLiteral("/home/marie/.cache/keno-etudes")
                                     : QStringLiteral("/home/marie/Documents/Keno/Grilles");
        saves.push_back(
            {QStringLiteral("/home/marie/.cache/keno-etudes/.keno-%1.copie").arg(tag),
             QStringLiteral("/home/marie/Documents/Keno/Grilles/") + name.arg(i + 1, 2, 10, QLatin1Char('0')),
             folder + QStringLiteral("/.keno-%1.ancien").arg(tag)});
    }
    return saves;
}

// The same saves, each file seen otherwise since its save was cut, in turn: saved again, replaced,
// no longer found, nothing telling, its copy out of reach.
std::vector<InterruptedSave> SeenSince(std::vector<InterruptedSave> saves) {
    using Seen = InterruptedSave::Seen;
    const Seen seen[] = {Seen::SavedSince, Seen::Replaced, Seen::Gone, Seen::Unknown, Seen::Cut};
    for (std::size_t i = 0; i < saves.size(); ++i) {
        saves[i].What = seen[i % std::size(seen)];
        if (saves[i].What == Seen::Cut) {
            saves[i].Copy.clear();
            saves[i].CopyOutOfReach = true;
        }
    }
    return saves;
}

// A save of grids that no folder of copies takes.
QString NoCopyAnywhere() {
    const QStringList reasons = {
        T(AppTexts::SaveFolderTakesNoFile).arg(QStringLiteral("/home/marie/Documents/Keno/Grilles")),
        T(AppTexts::SaveFolderTakesNoFile).arg(QStringLiteral("/home/marie/.cache/keno-etudes")),
        T(AppTexts::SaveReasonInFolder).arg(QStringLiteral("/tmp"), T(AppTexts::SaveNoSpace)),
    };
    return SaveFailureMessage(
        T(GrilleTexts::GrlCannotSave).arg(QStringLiteral("/home/marie/Documents/Keno/Grilles/grilles-semaine-07.grl")),
        T(AppTexts::SaveNoCopyAnywhere).arg(reasons.join(QStringLiteral(" ; "))), true);
}

// A box's line as painted: its letters (no spaces, no invisible marks) and where it ends.
struct PaintedLine {
    QString letters;
    qreal right = 0;
    QFont font;
};

// The lines painted in `label`, top to bottom.
QList<PaintedLine> LinesOf(QLabel* label) {
    QMap<int, QList<PaintedTextItem>> rows;
    for (const PaintedTextItem& item : PaintedTextItems(label)) rows[qRound(item.Box.top())] << item;
    QList<PaintedLine> lines;
    for (QList<PaintedTextItem>& row : rows) {
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.Box.left() < b.Box.left(); });
        PaintedLine line;
        for (const PaintedTextItem& item : row) {
            line.letters += wholebox::Letters(item.Text);
            line.right = std::max(line.right, item.Box.right());
            line.font = item.Font;
        }
        if (!line.letters.isEmpty()) lines << line;
    }
    return lines;
}

// Where the lines of a box's text break in a place the user would not break them: inside a run of
// letters, neither after a "/" of a path (its first excepted) nor at the last letter that fits a
// full line. Empty when none.
QStringList OddBreaks(QLabel* label, const QString& text) {
    // Each letter of the text, and whether a space follows it.
    QString letters;
    QList<bool> spaceAfter;
    for (const QChar c : text) {
        if (c.isSpace() && c != QChar(0x00A0)) {
            if (!spaceAfter.isEmpty()) spaceAfter.back() = true;
        } else if (!c.isSpace() && c.category() != QChar::Other_Format) {
            letters += c;
            spaceAfter << false;
        }
    }
    const QList<PaintedLine> lines = LinesOf(label);
    QStringList odd;
    QString painted;
    for (const PaintedLine& l : lines) painted += l.letters;
    if (painted != letters) return {QStringLiteral("lu « %1 » au lieu de « %2 »").arg(painted, letters)};
    qsizetype at = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        at += lines[i].letters.size();
        if (spaceAfter[at - 1]) continue;
        const QChar last = letters[at - 1];
        const bool rootSlash = last == u'/' && (at < 2 || spaceAfter[at - 2] || letters[at - 2] == QChar(0x00AB));
        if (last == u'/' && !rootSlash) continue;
        const qreal withNext = QFontMetricsF(lines[i].font).horizontalAdvance(lines[i].letters + letters[at]);
        if (withNext > label->contentsRect().width()) continue;
        odd << QStringLiteral("« %1 » / « %2 »").arg(lines[i].letters.right(20), lines[i + 1].letters.left(20));
    }
    return odd;
}

QScreen* ScreenOf(QSize size) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->size() == size) return s;
    return nullptr;
}

// A main window's stand-in on `screen`, shown where the window would be.
std::unique_ptr<QWidget> OwnerOn(QScreen* screen) {
    auto owner = std::make_unique<QWidget>();
    owner->setScreen(screen);
    owner->setGeometry(screen->availableGeometry().adjusted(4, 30, -4, -4));
    owner->show();
    return owner;
}
}  // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    // Every message box shows its whole text on its screen, over the main window at its place and
    // at its scale: sized for its text at the width it gets, a name longer than the box wrapped,
    // a text past the screen's height scrolled (by the keys too), the buttons always in sight.
    void everyBoxShowsItsWholeText() {
        const struct Message {
            const char* what;
            DialogMessage shown;
        } messages[] = {
            {"deux enregistrements interrompus", InterruptedSavesMessage(SavesCutShort(2))},
            {"cinq enregistrements interrompus", InterruptedSavesMessage(SavesCutShort(5))},
            {"cinquante enregistrements interrompus", InterruptedSavesMessage(SavesCutShort(50))},
            {"un enregistrement interrompu, le fichier enregistré de nouveau depuis",
             InterruptedSavesMessage(SeenSince(SavesCutShort(1)))},
            {"cinq enregistrements interrompus, chacun vu autrement depuis",
             InterruptedSavesMessage(SeenSince(SavesCutShort(5)))},
            {"un chemin plus long que la boîte",
             InterruptedSavesMessage(SavesCutShort(
                 2, QStringLiteral("Jeux_de_hasard/Keno_etudes/Grilles_enregistrees_2024/Semaine_07/Grilles_du_lundi/"
                                   "Grilles_du_soir/grilles_%1.grl")))},
            {"un nom plus long que la boîte",
             InterruptedSavesMessage(SavesCutShort(
                 2, QStringLiteral("grilles_de_la_semaine_du_lundi_au_dimanche_avec_les_systemes_reduits_et_les_"
                                   "numeros_les_plus_sortis_%1.grl")))},
            {"aucune copie possible", {NoCopyAnywhere(), {}, T(GrilleTexts::SaveFailedContent)}},
        };
        // The screens, with the size of the desktop's own font (the boxes' text never goes below it).
        const struct Place {
            QSize screen;
            int desktopFont;
        } places[] = {{{800, 600}, 9}, {{800, 600}, 11}, {{1920, 1080}, 11}};
        const QFont desktopFont = QApplication::font();
        QStringList bad;
        for (const Place& p : places) {
            QFont font = desktopFont;
            font.setPointSize(p.desktopFont);
            QApplication::setFont(font);
            QScreen* screen = ScreenOf(p.screen);
            QVERIFY(screen);
            const std::unique_ptr<QWidget> owner = OwnerOn(screen);
            QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
            QtDialogService dialogs(owner.get());
            dialogs.SetScale(
                ComputeScaleFactors({p.screen.width(), p.screen.height(), 96, p.screen.width(), p.screen.height()}));
            for (const Message& m : messages) {
                const QString what = QStringLiteral("%1, %2 x %3, %4 points")
                                         .arg(QString::fromUtf8(m.what))
                                         .arg(p.screen.width())
                                         .arg(p.screen.height())
                                         .arg(p.desktopFont);
                const std::unique_ptr<TaskDialog> box = dialogs.Build(
                    QtDialogService::InfoSetup(m.shown.Instruction, T(AppTexts::MessageTitle), m.shown.Content));
                box->open();
                QVERIFY(QTest::qWaitForWindowExposed(box.get()));
                QStringList texts = {m.shown.Instruction};
                if (!m.shown.Content.isEmpty()) texts << m.shown.Content;
                const QStringList faults = wholebox::Faults(*box, texts);
                if (!faults.isEmpty()) {
                    bad << what + QStringLiteral(" : ") + faults.join(QStringLiteral("\n  "));
                    continue;
                }

                // A scrolled text is read by the keys too; Enter still answers.
                if (auto* text = box->findChild<QScrollArea*>(); text && text->verticalScrollBar()->maximum() > 0) {
                    QVERIFY(QTest::qWaitForWindowActive(box.get()));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QVERIFY2(QApplication::focusWidget() == text, qPrintable(what));
                    QScrollBar* bar = text->verticalScrollBar();
                    for (int page = 0; page <= bar->maximum() / bar->pageStep(); ++page)
                        QTest::keyClick(text, Qt::Key_PageDown);
                    QCOMPARE(bar->value(), bar->maximum());
                    QTest::keyClick(text, Qt::Key_Return);
                    QVERIFY2(!box->isVisible(), qPrintable(what));
                    QCOMPARE(box->Result(), DialogResult::Premier);
                }
            }
        }
        QApplication::setFont(desktopFont);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
    }

    // A path in a box breaks after its "/" only, its first staying with its folder: never at a
    // hyphen of a name. A name wider than the box starts its own line and breaks at the last letter
    // that fits each line.
    void textsBreakWhereAReaderWould_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<int>("desktopFont");
        const QString cache = QStringLiteral("/home/marie/.cache/keno-etudes/.keno-3fa9c2e1-ancien.copie");
        const QString grids = QStringLiteral("/home/marie/Documents/Keno-etudes/Grilles-de-la-semaine/");
        QTest::newRow("noms à traits d'union") << grids + QStringLiteral("grilles-semaine-07.grl") << cache << 9;
        QTest::newRow("noms à traits d'union, grande police")
            << grids + QStringLiteral("grilles-semaine-07.grl") << cache << 11;
        QTest::newRow("nom plus long que la boîte")
            << grids + QStringLiteral(
                           "grilles_de_la_semaine_du_lundi_au_dimanche_avec_les_systemes_reduits_et_les_"
                           "numeros_les_plus_sortis_et_les_moins_sortis_07.grl")
            << cache << 9;
        QTest::newRow("nom plus long que la boîte, après un nom court")
            << QStringLiteral("/tmp/") + QString(QStringLiteral("abcdefghij")).repeated(16) << cache << 11;
    }
    void textsBreakWhereAReaderWould() {
        QFETCH(QString, file);
        QFETCH(QString, copy);
        QFETCH(int, desktopFont);
        const QFont desktop = QApplication::font();
        QFont font = desktop;
        font.setPointSize(desktopFont);
        QApplication::setFont(font);
        QScreen* screen = ScreenOf({800, 600});
        QVERIFY(screen);
        const std::unique_ptr<QWidget> owner = OwnerOn(screen);
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        QtDialogService dialogs(owner.get());
        dialogs.SetScale(ComputeScaleFactors({800, 600, 96, 800, 600}));
        const QString text = T(AppTexts::SaveInterrupted).arg(file, copy);
        const std::unique_ptr<TaskDialog> box =
            dialogs.Build(QtDialogService::InfoSetup(text, T(AppTexts::MessageTitle), {}));
        box->open();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        auto* label = box->findChild<QLabel*>(QLatin1String(TaskDialogNames::Instruction));
        QVERIFY(label);
        const QStringList odd = OddBreaks(label, text);
        QApplication::setFont(desktop);
        QVERIFY2(LinesOf(label).size() > 2, "le chemin tient sur une ligne");
        QVERIFY2(odd.isEmpty(), qPrintable(odd.join(u'\n')));
    }

    // A box shows where the keys are: Tab changes the pixels of the part it reaches, the scrolled
    // text ringed as a focused field is, a button framed, each in a mark that reads on its ground.
    void aBoxShowsWhereTheKeysAre() {
        QScreen* screen = ScreenOf({800, 600});
        QVERIFY(screen);
        const std::unique_ptr<QWidget> owner = OwnerOn(screen);
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        QtDialogService dialogs(owner.get());
        QStringList lines;
        for (int i = 1; i <= 80; ++i) lines << QStringLiteral("Ligne %1 d'un long compte rendu.").arg(i);
        const std::unique_ptr<TaskDialog> box =
            dialogs.Build(QtDialogService::OkCancelSetup(lines.join(u'\n'), T(AppTexts::MessageTitle), QString()));
        box->open();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        auto* text = box->findChild<QScrollArea*>();
        QVERIFY(text && text->verticalScrollBar()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(),
                     box->findChild<QPushButton*>(TaskDialogNames::Button(DialogResult::Premier)));
        const auto picture = [&] { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        QStringList unseen;
        QImage before = picture();
        // From "OK": "Annuler", the text, "OK" again.
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && box->isAncestorOf(focus));
            const QImage after = picture();
            const QRect part = wholebox::In(*box, focus).adjusted(-3, -3, 3, 3) & after.rect();
            double strongest = 1.0;
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    strongest = std::max(strongest, ContrastRatio(PaintedColours::Bgr(after.pixel(x, y)),
                                                                  PaintedColours::Bgr(before.pixel(x, y))));
            if (strongest < ReadableContrast)
                unseen << QStringLiteral("%1 : contraste %2").arg(focus->objectName()).arg(strongest, 0, 'f', 2);
            before = after;
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(u'\n')));
    }

    // A box the user narrows scrolls its text rather than cutting it, and shows it whole again,
    // without its bar, once widened back.
    void aNarrowedBoxScrollsItsText() {
        QScreen* screen = ScreenOf({800, 600});
        QVERIFY(screen);
        const std::unique_ptr<QWidget> owner = OwnerOn(screen);
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        QtDialogService dialogs(owner.get());
        const QStringList texts = {NoCopyAnywhere(), T(GrilleTexts::SaveFailedContent)};
        const std::unique_ptr<TaskDialog> box =
            dialogs.Build(QtDialogService::InfoSetup(texts[0], T(AppTexts::MessageTitle), texts[1]));
        box->open();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        auto* text = box->findChild<QScrollArea*>();
        QVERIFY(text);
        QVERIFY(!text->verticalScrollBar()->isVisible());
        const QSize fitted = box->size();
        for (const int width : {box->minimumWidth(), fitted.width()}) {
            box->resize(width, fitted.height());
            QTRY_COMPARE(box->width(), width);
            QApplication::processEvents();
            QCOMPARE(text->verticalScrollBar()->isVisible(), width < fitted.width());
            const QStringList faults = wholebox::Faults(*box, texts);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 : ").arg(width) + faults.join(u'\n')));
        }
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
