/*
 * Scans every .h and .cpp file under src/core and matches each #include line. Each offending line
 * is collected as "path:line: header", and the test fails with the full list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// The domain code builds on QtCore alone: no file of src/core includes a QtGui or QtWidgets
// header, nor a header of the screens.
TEST(CoreIncludes, NoGuiWidgetsOrScreenHeaderInCore) {
    // The QtCore headers folder, given by the build, tells a QtCore class header apart from a
    // header of another Qt module.
    const QDir qtCore(QStringLiteral(KENO_QTCORE_INCLUDE_DIR));
    ASSERT_TRUE(qtCore.exists()) << KENO_QTCORE_INCLUDE_DIR;
    const QString src = QStringLiteral(KENO_SOURCE_DIR "/src");
    // Group 1 is the opening delimiter, < or ", and group 2 is the header name.
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QStringList faults;
    int files = 0;
    QDirIterator it(src + QStringLiteral("/core"), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        int line = 0;
        while (!f.atEnd()) {
            ++line;
            const QString text = QString::fromUtf8(f.readLine());
            const auto m = include.match(text);
            if (!m.hasMatch()) continue;
            const QString name = m.captured(2);
            const QString where = QStringLiteral("%1:%2: %3").arg(QDir(src).relativeFilePath(path)).arg(line).arg(name);
            // A bare Q name without a dot, such as QString, is a Qt class header; if it is not
            // found among QtCore's headers, it belongs to another module.
            const bool qtHeader = name.startsWith(QLatin1Char('Q')) && !name.contains(QLatin1Char('.'));
            if (name.startsWith(QLatin1String("QtGui")) || name.startsWith(QLatin1String("QtWidgets")) ||
                name.contains(QLatin1String("ui/")) || (qtHeader && !name.contains(QLatin1Char('/')) && !qtCore.exists(name)))
                faults << where;
            // A quoted header must be one of core's own, never one of the screens.
            if (m.captured(1) == QLatin1String("\"") &&
                !QFileInfo::exists(src + QStringLiteral("/core/") + name) &&
                !QFileInfo::exists(QFileInfo(path).absolutePath() + QLatin1Char('/') + name))
                faults << where;
        }
    }
    // A wrong source path would find no file, and without this check the test would pass silently.
    EXPECT_GT(files, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
