#include "TabViews.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// Where the same test, run again on a 96-dpi screen, writes the fonts it found there.
constexpr char ReferenceOutput[] = "KENO_FONTS_AT_96";

bool ReferenceRun() { return qEnvironmentVariableIsSet(ReferenceOutput); }

// A control's place in the window, by its name or its rank among its parent's children.
QString PathOf(const QWidget* w) {
    QStringList parts;
    for (const QObject* o = w; o; o = o->parent()) {
        QString name = o->objectName();
        if (name.isEmpty() && o->parent()) name = QString::number(o->parent()->children().indexOf(o));
        parts.prepend(QLatin1String(o->metaObject()->className()) + u':' + name);
    }
    return parts.join(u'/');
}

// The pixel size each control shown paints its texts in, tab by tab. An item view paints its
// cells in its own font, not its viewport's.
QMap<QString, int> ShownFontPixels(PlacedWindow& p) {
    QMap<QString, int> sizes;
    for (int page = 0; page < p.w.Pages()->count(); ++page) {
        p.w.Pages()->setCurrentIndex(page);
        PlacedWindow::Settle();
        QList<QWidget*> all = p.w.findChildren<QWidget*>();
        all.prepend(&p.w);
        for (QWidget* w : all) {
            if (w->window() != &p.w || !w->isVisible()) continue;
            auto* view = qobject_cast<QAbstractItemView*>(w->parentWidget());
            if (view && !qobject_cast<QHeaderView*>(view) && view->viewport() == w) continue;
            sizes.insert(PathOf(w), w->fontInfo().pixelSize());
        }
    }
    return sizes;
}

QByteArray Written(const QMap<QString, int>& sizes) {
    QByteArray text;
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        text += it.key().toUtf8() + '\t' + QByteArray::number(it.value()) + '\n';
    return text;
}

QMap<QString, int> Read(const QByteArray& text) {
    QMap<QString, int> sizes;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype tab = line.lastIndexOf('\t');
        if (tab > 0) sizes.insert(QString::fromUtf8(line.left(tab)), line.mid(tab + 1).toInt());
    }
    return sizes;
}
}  // namespace

// The tabs of test_placement_tabs.cpp on a desktop whose fonts are set for 120 pixels per inch (its
// screen here says so), where a font given in points is a quarter larger than at 96 unless the
// window sizes it for the screen: every caption whole, no control over another, on the smallest
// screen (also in a strong theme) and on the largest.
class TestTabsPlacement120Dpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(DesktopPixelsPerInch(), ReferenceRun() ? 96 : 120); }

    void everyTabFitsWithTheDesktopsFonts_data() {
        AddScreenColumns();
        QTest::addColumn<int>("check");
        for (int c = 0; c < int(std::size(TabChecks)); ++c)
            for (const SupportedScreen& s : SupportedScreens)
                if (s.width == 800 || s.width == 1920)
                    QTest::addRow("%s %s", TabChecks[c].caption().toUtf8().constData(), s.name)
                        << s.width << s.height << s.theme << c;
    }
    void everyTabFitsWithTheDesktopsFonts() {
        QFETCH(int, check);
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        TabChecks[check].check(p);
    }

    // Every font the window paints follows the same factor: at 120 dpi, each control's texts take
    // the pixels they take at 96 (the window's scaling differs by a thousandth between the two),
    // the controls whose fonts no table names (the desktop's font a style sheet gives them) too.
    void everyFontKeepsItsPixelsAt96_data() {
        AddScreenColumns();
        for (const SupportedScreen& s : SupportedScreens)
            if (s.width == 800 || s.width == 1920) QTest::newRow(s.name) << s.width << s.height << s.theme;
    }
    void everyFontKeepsItsPixelsAt96() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        const QMap<QString, int> shown = ShownFontPixels(p);
        if (ReferenceRun()) {
            QFile out(qEnvironmentVariable(ReferenceOutput));
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.write(Written(shown)) > 0);
            return;
        }
        // The same window in a process whose screen has 96 pixels per inch.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("fontes-96.txt"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=" KENO_SOURCE_DIR "/tests/support/offscreen-screen.json"));
        env.insert(QLatin1String(ReferenceOutput), file);
        QProcess reference;
        reference.setProcessEnvironment(env);
        reference.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reference.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("everyFontKeepsItsPixelsAt96:%1").arg(QString::fromUtf8(QTest::currentDataTag()))});
        QVERIFY(reference.waitForFinished(120000));
        QVERIFY2(reference.exitStatus() == QProcess::NormalExit && reference.exitCode() == 0,
                 reference.readAllStandardOutput().constData());
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QMap<QString, int> at96 = Read(in.readAll());
        // The controls whose fonts came from the desktop are among those compared.
        for (const char* name : {EtudeEcartsTabNames::Tous, EtudeEcartsTabNames::Save}) {
            const auto found = std::find_if(at96.keyBegin(), at96.keyEnd(), [&](const QString& path) {
                return path.endsWith(u':' + QLatin1String(name));
            });
            QVERIFY2(found != at96.keyEnd(), name);
        }
        QStringList faults;
        for (auto it = at96.cbegin(); it != at96.cend(); ++it) {
            const auto now = shown.constFind(it.key());
            if (now != shown.cend() && std::abs(*now - it.value()) > 1)
                faults << QStringLiteral("%1 : %2 px à 96 ppp, %3 px à 120").arg(it.key()).arg(it.value()).arg(*now);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestTabsPlacement120Dpi)
#include "test_placement_tabs_120dpi.moc"
