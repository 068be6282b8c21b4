/*
 * Checks the task dialog and the dialog service that builds and places it: button captions and the
 * results given by Enter, Esc and clicks, placement centred on an owner or on the screen's work
 * area and kept inside that area, font size and minimum width following the scale factors,
 * wrapping that keeps punctuation with its word, and questions taken back. Drive opens a dialog,
 * lets a test act on it, then closes it and reads its result. WhileShown instead arms a zero-delay
 * timer before calling into the service, so the timer fires inside the modal dialog's own event
 * loop, records its frame and titles, then answers it so the blocking call returns.
 */
#include "app/TaskDialogNames.h"
#include "app/FormBases.h"
#include "app/QtDialogService.h"
#include "app/WindowPlacement.h"
#include "app/AppTexts.h"
#include "../../support/PaintedText.h"
#include "../../support/Widgets.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {
// Texts of the buttons named for results 100 to 109, in result order; a result with no button is
// skipped, so the list compares directly with a case's expected captions.
QStringList Captions(const QDialog& d) {
    QStringList out;
    for (int r = 100; r < 110; ++r)
        if (auto* b = d.findChild<QPushButton*>(TaskDialogNames::Button(r))) out << b->text();
    return out;
}

// Opens the dialog, lets `act` press keys or buttons, and gives the result once it has closed.
int Drive(const TaskDialog::Setup& setup, const std::function<void(TaskDialog&)>& act, bool* stillOpen = nullptr) {
    // open() does not block; the one-millisecond wait lets the dialog show and take focus before
    // `act` sends keys. Visibility is read before close(), which would hide it.
    TaskDialog d(setup, nullptr);
    d.open();
    QTest::qWait(1);
    act(d);
    if (stillOpen) *stillOpen = d.isVisible();
    d.close();
    return d.Result();
}
// The primary screen's available geometry, without the room reserved by panels and docks.
QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The main window stand-in, shown at the given place.
std::unique_ptr<QWidget> Owner(const QRect& geometry) {
    // Shown and waited on, so that its frameGeometry includes the window manager's frame; a window
    // that never becomes exposed is not treated as a failure here.
    auto owner = std::make_unique<QWidget>();
    owner->setGeometry(geometry);
    owner->show();
    (void)QTest::qWaitForWindowExposed(owner.get());
    return owner;
}

// Centres may differ by up to 2 pixels on each axis: centres (400,300) and (402,299) pass,
// (403,300) fails.
bool CentredOn(const QRect& inner, const QRect& outer) {
    const QPoint gap = inner.center() - outer.center();
    return std::abs(gap.x()) <= 2 && std::abs(gap.y()) <= 2;
}

// Runs `show` (which opens a modal dialog) and gives what the dialog looked like once on screen;
// the dialog is then answered with its first button.
struct Seen {
    // Stays an invalid rectangle when no modal widget was found, which the tests check with
    // isValid().
    QRect frame;
    QString title, windowTitle;
};
// The timer can only fire once show() spins an event loop, which is the modal dialog's own;
// clicking its first button or closing it ends that loop so show() returns with `seen` filled.
Seen WhileShown(const std::function<void()>& show) {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        seen.frame = modal->frameGeometry();
        seen.windowTitle = modal->windowTitle();
        // The title is read from the native window as well, so a test can check that both carry
        // it.
        if (modal->windowHandle()) seen.title = modal->windowHandle()->title();
        if (auto* first = modal->findChild<QPushButton*>(TaskDialogNames::Button(DialogResult::Premier)))
            first->click();
        else
            modal->close();
    });
    show();
    return seen;
}
}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void buttonsAndResults() {
        struct Case {
            const char* name;
            TaskDialog::Setup setup;
            QStringList captions;
            // Enter goes to the focus widget, or to the dialog itself while nothing has focus yet;
            // each Drive call builds a fresh dialog, so Enter and Esc never act on the same one.
            int enterResult;  // Enter at once presses the default button
            int escResult;    // -1: Esc does not close it
        } cases[] = {
            {"info", QtDialogService::InfoSetup("i", "t", "c"), {"OK "}, 100, 2},
            {"okcancel", QtDialogService::OkCancelSetup("i", "t", ""), {"OK ", "Annuler "}, 100, 2},
            {"yesno", QtDialogService::YesNoSetup("i", "t", ""), {"Oui ", "Non "}, 100, -1},
            {"yesnocancel", QtDialogService::YesNoCancelSetup("i", "t", ""), {"Oui ", "Non ", "Annuler "}, 100, 2},
            {"quitnow", QtDialogService::QuitNowSetup("i", "t", "c"),
             {"Oui, Quitter l'application maintenant ", "Non, je souhaite continuer à travailler "}, 101, 2},
        };
        for (const Case& c : cases) {
            TaskDialog d(c.setup, nullptr);
            QCOMPARE(Captions(d), c.captions);
            QCOMPARE(d.windowTitle(), QString("t"));

            const int enter = Drive(c.setup, [](TaskDialog& dlg) {
                QTest::keyClick(dlg.focusWidget() ? dlg.focusWidget() : &dlg, Qt::Key_Return);
            });
            QVERIFY2(enter == c.enterResult, c.name);

            bool open = false;
            const int esc = Drive(c.setup, [](TaskDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }, &open);
            // A negative escResult expects the dialog still open after Esc; its result is then not
            // compared.
            if (c.escResult < 0) {
                QVERIFY2(open, c.name);
            } else {
                QVERIFY2(!open, c.name);
                QVERIFY2(esc == c.escResult, c.name);
            }
        }
    }

    void quitNowShowsCommandLinks() {
        TaskDialog d(QtDialogService::QuitNowSetup("i", "t", "c"), nullptr);
        // Only the quit-now question uses command links, exactly two; an ok-cancel dialog has
        // none.
        QCOMPARE(d.findChildren<QCommandLinkButton*>().size(), 2);
        TaskDialog plain(QtDialogService::OkCancelSetup("i", "t", "c"), nullptr);
        QCOMPARE(plain.findChildren<QCommandLinkButton*>().size(), 0);
    }

    void clickingTheSecondButtonGives101() {
        const int r = Drive(QtDialogService::OkCancelSetup("i", "t", ""), [](TaskDialog& dlg) {
            Widget<QPushButton>(&dlg, TaskDialogNames::Button(DialogResult::Second))->click();
        });
        QCOMPARE(r, 101);
    }

    void opensCentredOnItsOwnerWithTheTitleGiven() {
        // Owner frame at (100,80), 600 by 440; the dialog's frame must be centred within 2 pixels
        // of it and carry the given title on both the widget and its window.
        const auto owner = Owner(QRect(100, 80, 600, 440));
        QtDialogService service;
        service.SetOwner(owner.get());
        const QString title = QString::fromUtf8("Keno Études - Question");
        const Seen seen = WhileShown([&] { service.AskOkCancel("Continuer ?", title, "Le texte"); });
        QVERIFY(seen.frame.isValid());
        QVERIFY2(CentredOn(seen.frame, owner->frameGeometry()), qPrintable(QDebug::toString(seen.frame)));
        QCOMPARE(seen.windowTitle, title);
        QCOMPARE(seen.title, title);
    }

    void staysInsideTheWorkAreaWhenTheOwnerIsNearAnEdge() {
        const QRect area = WorkArea();
        // Each owner lies mostly outside the work area: the first starts 150 pixels before the
        // right edge and runs 450 past it. The dialog's whole frame must still fall inside the
        // area.
        const QRect places[] = {
            QRect(area.right() - 150, area.bottom() - 100, 600, 440),  // mostly off to the right and below
            QRect(area.left() - 450, area.top() - 300, 600, 440),      // mostly off to the left and above
        };
        for (const QRect& place : places) {
            const auto owner = Owner(place);
            // The owner passed to the constructor here, where the other test sets it with
            // SetOwner.
            QtDialogService service(owner.get());
            const Seen seen = WhileShown([&] { service.ShowInfoDialog("Information", "Titre", "Contenu"); });
            QVERIFY(seen.frame.isValid());
            QVERIFY2(area.contains(seen.frame), qPrintable(QDebug::toString(seen.frame)));
        }
    }

    void beforeTheOwnerExistsItCentresOnTheScreenAtScaleOne() {
        QtDialogService service;
        const Seen seen = WhileShown([&] { service.AskQuitNow("Quitter ?", "Titre", ""); });
        QVERIFY2(CentredOn(seen.frame, WorkArea()), qPrintable(QDebug::toString(seen.frame)));
        // A main window created but not shown yet has no place: the screen still serves.
        QWidget hidden;
        hidden.setGeometry(10, 10, 200, 100);
        service.SetOwner(&hidden);
        const std::unique_ptr<TaskDialog> d = service.Build(QtDialogService::InfoSetup("i", "t", "c"));
        QVERIFY(CentredOn(d->frameGeometry(), WorkArea()));
        // At scale one the font is at least 12 points, or the application's size when that is
        // larger.
        QCOMPARE(d->font().pointSize(), std::max(12, QApplication::font().pointSize()));
        QCOMPARE(d->minimumWidth(), DialogMinimumWidth(d->font().pointSize()));
    }

    void fontAndWidthFollowTheScale() {
        const int appSize = QApplication::font().pointSize();
        struct Case {
            double echelleFonte, echelleDialogue;
            int fontSize;
        } cases[] = {
            {1.25, 1.1, 17},                 // 16.5 rounds up
            {1.0, 1.5, 18},
            {1.25, 0.41332, std::max(6, appSize)},  // a small screen: never below the default
        };
        for (const Case& c : cases) {
            QtDialogService service;
            ScaleFactors f;
            f.EchelleFonte = c.echelleFonte;
            f.EchelleDialogue = c.echelleDialogue;
            service.SetScale(f);
            const std::unique_ptr<TaskDialog> d = service.Build(QtDialogService::OkCancelSetup("i", "t", "c"));
            QCOMPARE(d->font().pointSize(), c.fontSize);
            QCOMPARE(d->findChild<QLabel*>(QLatin1String(TaskDialogNames::Content))->font().pointSize(), c.fontSize);
            // The instruction label must use a larger size than the content label.
            QVERIFY(d->findChild<QLabel*>(QLatin1String(TaskDialogNames::Instruction))->font().pointSizeF() > c.fontSize);
            QCOMPARE(d->minimumWidth(), DialogMinimumWidth(c.fontSize));
            QVERIFY(d->width() >= d->minimumWidth());
        }
    }

    // A question that wraps keeps its signs with their words: at the width where the word before
    // a sign just fits at the end of a line, the sign goes down with its word, never alone at
    // the start of a line (nor a "«", or a path's first "/", alone at the end of one).
    void wrappedTextsKeepTheirSignsWithTheirWords() {
        const struct {
            const char* what;
            QString instruction;
            QString content;
            QString fitting;  // the text that fits on the first line, before the sign's space
        } cases[] = {
            {"question", QString::fromUtf8(AppTexts::AbandonSelection), QString(),
             QString::fromUtf8("Abandonner la sélection en cours")},
            {"deux-points", QString::fromUtf8("Mise en mémoire"), QString::fromUtf8("Sélection de numéros : 12"),
             QString::fromUtf8("Sélection de numéros")},
            {"guillemets", QString::fromUtf8("Le redémarrage de l'application a échoué."),
             QString::fromUtf8(AppTexts::RestartFailedContent).arg(QStringLiteral("keno")),
             QString::fromUtf8("Le programme «")},
            {"chemin", QString::fromUtf8("Enregistrement interrompu"),
             QString::fromUtf8(AppTexts::SaveInterrupted)
                 .arg(QStringLiteral("/home/marie/grilles.grl"), QStringLiteral("/home/marie/.keno-3fa9c2e1.ancien")),
             QString::fromUtf8("L'enregistrement du fichier « /")},
        };
        for (const auto& c : cases) {
            QtDialogService service;
            const std::unique_ptr<TaskDialog> d =
                service.Build(QtDialogService::YesNoSetup(c.instruction, QStringLiteral("t"), c.content));
            auto* label = d->findChild<QLabel*>(
                QLatin1String(c.content.isEmpty() ? TaskDialogNames::Instruction : TaskDialogNames::Content));
            QVERIFY2(label, c.what);
            // Two pixels over the width of the fitting text: the words before the sign just fit on
            // the first line and the sign's word must wrap, which is where a sign could be left
            // alone. The height comes from heightForWidth, so every line is painted.
            const int width = QFontMetrics(label->font()).horizontalAdvance(c.fitting) + 2;
            label->setFixedSize(width, label->heightForWidth(width));
            // Painted pieces are grouped by their rounded top, and the pieces with the same top
            // are joined into one line.
            QMap<int, QString> lines;  // by their top
            for (const PaintedTextItem& item : PaintedTextItems(label)) lines[qRound(item.Box.top())] += item.Text;
            QVERIFY2(lines.size() > 1, c.what);
            for (const QString& line : std::as_const(lines)) {
                const QString t = line.trimmed();
                // A line ending in "/" just after a space ends with a path's first slash, cut from
                // the rest of its path.
                const bool rootAlone = t.size() > 1 && t.back() == u'/' && t[t.size() - 2].isSpace();
                // No line may be empty, start with ? ! : ; or a closing guillemet, end with an
                // opening guillemet, or end with a path's lone first slash.
                QVERIFY2(!t.isEmpty() && !QStringLiteral("?!:;").contains(t.front()) && t.front() != QChar(0x00BB) &&
                             t.back() != QChar(0x00AB) && !rootAlone,
                         qPrintable(QString::fromUtf8(c.what) + QStringLiteral(" : ") +
                                    QStringList(lines.values()).join(u'|')));
            }
        }
    }

    void otherDialogsCentreOnTheirParent() {
        const auto owner = Owner(QRect(50, 40, 700, 500));
        // Any form besides the task dialog, with the owner as parent; the timer reads its frame
        // once ShowModal has shown it, then reject() ends the modal loop.
        TFormC form(owner.get());
        form.resize(300, 200);
        QRect frame;
        QTimer::singleShot(0, [&] {
            frame = form.frameGeometry();
            form.reject();
        });
        form.ShowModal();
        QVERIFY2(CentredOn(frame, owner->frameGeometry()), qPrintable(QDebug::toString(frame)));
    }

    // A question the program takes back closes with DialogResult::Retiree, whatever its kind; one
    // taken back before it is asked is not shown at all.
    void aQuestionTakenBackCloses() {
        enum class When { WhileShown, Before };
        const struct Case {
            const char* what;
            bool login;
            When when;
        } cases[] = {
            {"question, while shown", false, When::WhileShown},
            {"question, before", false, When::Before},
            {"login, while shown", true, When::WhileShown},
        };
        for (const Case& c : cases) {
            QtDialogService service;
            QuestionWithdrawal withdrawal;
            // Taken back before it is asked, the question must never be shown, so the timer
            // records nothing.
            if (c.when == When::Before) withdrawal.Withdraw();
            QStringList shown;
            QPointer<QWidget> box;
            QTimer meet;
            // Polled every 10 ms: the first visible modal widget is kept once (the `box` guard),
            // its painted texts are recorded, and only then is the question taken back, so each
            // case checks that the question was painted before it closed.
            connect(&meet, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || !modal->isVisible() || box) return;
                box = modal;
                shown = PaintedTexts(modal);
                withdrawal.Withdraw();
            });
            meet.start(10);
            int result = 0;
            if (c.login) {
                const std::optional<PrintLogin> login =
                    service.AskLogin(QStringLiteral("Identification ?"), QStringLiteral("t"), QString(),
                                     QStringLiteral("marie"), withdrawal);
                // An empty optional counts as a question taken back, since AskLogin gives no
                // result code of its own.
                result = login ? DialogResult::Premier : DialogResult::Retiree;
            } else {
                result =
                    service.AskOkCancelUnless(QStringLiteral("Quitter ?"), QStringLiteral("t"), QString(), withdrawal);
            }
            meet.stop();
            QVERIFY2(result == DialogResult::Retiree, c.what);
            // QPointer turns null if the dialog was deleted, which passes as well as a dialog that
            // is only hidden.
            QVERIFY2(bool(box) == false || !box->isVisible(), c.what);
            // Shown, painted with its texts, until taken back.
            const QString instruction = c.login ? QStringLiteral("Identification ?") : QStringLiteral("Quitter ?");
            // Non-breaking spaces are replaced by plain spaces, so the instruction matches however
            // its spaces were painted.
            QVERIFY2(shown.join(u' ').replace(QChar(0x00a0), u' ').contains(instruction) == (c.when != When::Before),
                     qPrintable(shown.join(u'|')));
        }
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
