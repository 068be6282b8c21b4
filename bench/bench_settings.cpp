// Reading a settings file with many stakes and many blank lines, beside a reader that looks every
// key up by scanning the lines and cuts the stake list by copying its rest.
#include "app/IniFile.h"
#include "app/Settings.h"
#include "app/SettingsValues.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// Builds the file in three parts: `blankLines` empty CRLF lines ahead of any section, so a reader
// must get past them first; then [General] with `stakes` amounts that cycle through 1 to 100; then
// sections Gains1 to Gains10, where section Gn holds keys G0 to Gn. For example, stakes 3 gives
// "NbMises=3" and "Mises=1;2;3".
QByteArray MakeSettings(int stakes, int blankLines) {
    // Each blank line takes two bytes written by index, so 2,000,000 blank lines make a
    // 4,000,000-byte head.
    QByteArray out(qsizetype(blankLines) * 2, '\0');
    for (int i = 0; i < blankLines; ++i) {
        out[2 * i] = '\r';
        out[2 * i + 1] = '\n';
    }
    QByteArray list;
    for (int i = 0; i < stakes; ++i) list += (i ? ";" : "") + QByteArray::number(i % 100 + 1);
    out += "[General]\r\nNbMises=" + QByteArray::number(stakes) + "\r\nMises=" + list +
           "\r\nDevise=EUR\r\nTaux=6,55957\r\nDecalageHaut=0\r\nDecalageGauche=0\r\nTheme=0\r\nDisposition=0\r\n";
    for (int n = 1; n <= 10; ++n) {
        out += "[Gains" + QByteArray::number(n) + "]\r\n";
        for (int m = 0; m <= n; ++m) out += "G" + QByteArray::number(m) + "=" + QByteArray::number(m) + "\r\n";
    }
    return out;
}

// The reference: every lookup scans the lines from the top; the list loses its head by copies.
struct NaiveSettings {
    QStringList lines;
    explicit NaiveSettings(const QByteArray& data) {
        lines = QString::fromUtf8(data).split(QStringLiteral("\r\n"));
    }
    QString Lookup(const QString& section, const QString& key) const {
        bool inside = false;
        for (const QString& line : lines) {
            const QString t = line.trimmed();
            if (t.startsWith(u'[')) {
                // Any header line switches `inside` on or off. The section name is the text
                // between '[' and the first ']', compared without case.
                inside = t.mid(1, t.indexOf(u']') - 1).compare(section, Qt::CaseInsensitive) == 0;
                continue;
            }
            // The key is the trimmed text before the first '='. The value returned is the
            // untrimmed rest after that '='. An absent key gives an empty string.
            if (inside && line.section(u'=', 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0)
                return line.mid(line.indexOf(u'=') + 1);
        }
        return {};
    }
    std::vector<double> Stakes() const {
        // Each Lookup rescans every line from the top, blank ones included.
        const int count = Lookup("General", "NbMises").toInt();
        std::vector<double> amounts;
        QString rest = Lookup("General", "Mises");
        // Stops at NbMises amounts even when Mises holds more. For example, NbMises=3 with
        // "1;2;3;4" keeps three amounts.
        while (!rest.isEmpty() && int(amounts.size()) < count) {
            const qsizetype sep = rest.indexOf(u';');
            const QString amount = sep < 0 ? rest : rest.left(sep);
            // `mid` copies the whole remaining tail on each cut, so the cost grows with the square
            // of the stake count.
            rest = sep < 0 ? QString() : rest.mid(sep + 1);
            amounts.push_back(*ParseSettingsDouble(amount));
        }
        return amounts;
    }
};

void BM_Settings(benchmark::State& state) {
    const QByteArray data = MakeSettings(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        IniFile ini;
        ini.ReadBytes(data);
        const Settings s = Settings::Load(ini);
        benchmark::DoNotOptimize(s.StakeTable.data());
    }
}

void BM_SettingsNaive(benchmark::State& state) {
    const QByteArray data = MakeSettings(int(state.range(0)), int(state.range(1)));
    {
        IniFile ini;
        ini.ReadBytes(data);
        // The comparison runs once, outside the timed loop. Differing stake lists mark the run as
        // an error.
        if (NaiveSettings(data).Stakes() != Settings::Load(ini).StakeTable) state.SkipWithError("different stakes");
    }
    for (auto _ : state) {
        const NaiveSettings naive(data);
        const auto stakes = naive.Stakes();
        benchmark::DoNotOptimize(stakes.data());
    }
}

}  // namespace

// The arguments are the stake count and the blank-line count. The first two cases load long stake
// lists; the third loads five stakes behind two million blank lines.
BENCHMARK(BM_Settings)->Args({20000, 0})->Args({80000, 0})->Args({5, 2000000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsNaive)->Args({20000, 0})->Args({80000, 0})->Args({5, 2000000})->Unit(benchmark::kMillisecond);
