#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A test function run again by processes of the test's own binary, each on one offscreen screen of
// its own pixels per inch, with Qt's own scaling off as the program has it. Such a run measures what
// it shows and writes it to the file its environment names; the test that started the runs compares.

inline constexpr char DpiRunOutput[] = "KENO_DPI_RUN_OUTPUT";

// This process is a run at another resolution.
inline bool InDpiRun() { return qEnvironmentVariableIsSet(DpiRunOutput); }

// What the run found, for the test that started it.
inline bool WriteDpiRunOutput(const QByteArray& text) {
    QFile out(qEnvironmentVariable(DpiRunOutput));
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}

struct DpiRunResult {
    int Dpi = 0;
    bool Ok = false;
    QByteArray Output;  // what the run wrote
    QString Failure;    // why there is nothing, with what the run printed
};

// Runs the test function `function` once for each resolution, all at once, on a screen of `screen`
// pixels. Each run is given `timeoutMs` from the start of the waits (a run that does not end by then
// is stopped and told as failed).
inline std::vector<DpiRunResult> RunAtDpis(const QString& function, const std::vector<int>& dpis, QSize screen,
                                           int timeoutMs) {
    QTemporaryDir dir;
    std::vector<DpiRunResult> results;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const int dpi : dpis) {
        DpiRunResult r;
        r.Dpi = dpi;
        const QString config = dir.filePath(QStringLiteral("ecran-%1.json").arg(dpi));
        QFile json(config);
        const QByteArray screens =
            QStringLiteral(
                "{ \"windowFrameMargins\": true, \"screens\": [ { \"name\": \"Ecran\", \"x\": 0, \"y\": 0, "
                "\"width\": %1, \"height\": %2, \"logicalDpi\": %3, \"logicalBaseDpi\": 96, \"dpr\": 1.0 } ] }\n")
                .arg(screen.width())
                .arg(screen.height())
                .arg(dpi)
                .toUtf8();
        auto run = std::make_unique<QProcess>();
        if (!dir.isValid() || !json.open(QIODevice::WriteOnly) || json.write(screens) != screens.size()) {
            r.Failure = QStringLiteral("écran de %1 ppp non écrit").arg(dpi);
        } else {
            json.close();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
            env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
            env.insert(QLatin1String(DpiRunOutput), dir.filePath(QStringLiteral("mesures-%1.txt").arg(dpi)));
            run->setProcessEnvironment(env);
            run->setProcessChannelMode(QProcess::MergedChannels);
            run->start(QCoreApplication::applicationFilePath(), {function});
        }
        results.push_back(r);
        runs.push_back(std::move(run));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        DpiRunResult& r = results[i];
        QProcess& run = *runs[i];
        if (!r.Failure.isEmpty()) continue;
        if (!run.waitForFinished(timeoutMs)) {
            run.kill();
            run.waitForFinished(10000);
            r.Failure = QStringLiteral("%1 ppp : pas fini\n").arg(r.Dpi) + QString::fromUtf8(run.readAll());
            continue;
        }
        if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            r.Failure = QStringLiteral("%1 ppp : échec\n").arg(r.Dpi) + QString::fromUtf8(run.readAll());
            continue;
        }
        QFile in(dir.filePath(QStringLiteral("mesures-%1.txt").arg(r.Dpi)));
        if (!in.open(QIODevice::ReadOnly)) {
            r.Failure = QStringLiteral("%1 ppp : rien d'écrit\n").arg(r.Dpi) + QString::fromUtf8(run.readAll());
            continue;
        }
        r.Output = in.readAll();
        r.Ok = true;
    }
    return results;
}
