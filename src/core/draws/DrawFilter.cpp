#include "draws/DrawFilter.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "draws/DrawTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

// An edit's text read as a number; 0 for a text that is not one.
int Value(const QString& text) {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok) return 0;
    return int(std::clamp<long long>(v, -1000000, 1000000));
}

// The largest ".flt" worth reading: 55 values of 6 characters and their blanks, with room.
constexpr qint64 kMaxFltBytes = 4096;
constexpr int kMaxDraw = 99999;  // the edits hold 5 characters

template <std::size_t N>
void Uncheck(std::array<bool, N>& items) {
    items.fill(false);
}

}  // namespace

IntervalleFiltre InfChange(IntervalleFiltre interval, const QString& text) {
    if (text.isEmpty()) {
        interval.Inf = 0;
        return interval;
    }
    int v = Value(text);
    if (interval.Sup < 1) {
        interval.Inf = 1;
        return interval;
    }
    v = std::clamp(v, interval.Min, std::max(interval.Min, interval.Max));
    if (interval.Sup < v) interval.Sup = v;
    interval.Inf = v;
    return interval;
}

IntervalleFiltre SupChange(IntervalleFiltre interval, const QString& text) {
    if (text.isEmpty()) {
        interval.Sup = 0;
        return interval;
    }
    const int v = std::clamp(Value(text), interval.Min, std::max(interval.Min, interval.Max));
    if (interval.Inf > v && v >= interval.Min) interval.Inf = v;
    interval.Sup = v;
    return interval;
}

bool IntervalleValide(const IntervalleFiltre& interval) {
    return interval.Inf >= interval.Min && interval.Sup <= interval.Max && interval.Sup - interval.Inf >= 0;
}

IntervalleFiltre SetInterval(IntervalleFiltre interval, int sup, int inf) {
    interval = SupChange(interval, QString::number(sup));
    return InfChange(interval, QString::number(inf));
}

void FirstShow(DrawFilter& filter, int nbTirages) {
    filter.Intervalle.Max = std::max(1, nbTirages);
    filter.Intervalle = SetInterval(filter.Intervalle, filter.Intervalle.Max, 1);
}

void ChoisirTirage(DrawFilter& filter, int index) {
    if (index < 0 || index >= int(filter.Tirages.size())) return;
    filter.Tirages.fill(false);
    filter.Tirages[std::size_t(index)] = true;
}

void Reinitialiser(DrawFilter& filter) {
    ChoisirTirage(filter, 0);
    Uncheck(filter.Mois);
    Uncheck(filter.Dates);
    Uncheck(filter.Jours);
    filter.Intervalle = SetInterval(filter.Intervalle, filter.Intervalle.Max, 1);
}

void CopierIntervalleCombinaisons(DrawFilter& filter, int inf, int sup) {
    filter.Intervalle = SetInterval(filter.Intervalle, sup <= 1 ? filter.Intervalle.Max : sup, inf);
}

QByteArray WriteFlt(const DrawFilter& filter) {
    std::vector<int> values;
    values.reserve(FltValueCount);
    values.push_back(filter.Intervalle.Sup == filter.Intervalle.Max ? -1 : filter.Intervalle.Sup);
    values.push_back(filter.Intervalle.Inf);
    for (bool b : filter.Tirages) values.push_back(b ? 1 : 0);
    for (bool b : filter.Mois) values.push_back(b ? 1 : 0);
    for (bool b : filter.Dates) values.push_back(b ? 1 : 0);
    for (bool b : filter.Jours) values.push_back(b ? 1 : 0);
    QByteArray out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out.append(' ');
        out.append(QByteArray::number(values[i]));
    }
    return out;
}

OutcomeOf<DrawFilter> ReadFlt(const QByteArray& bytes, const DrawFilter& current, const QString& fileName) {
    // Blanks of any kind separate the values, so that CR LF and LF texts read alike.
    const QList<QByteArray> tokens = bytes.simplified().split(' ');
    std::vector<int> values;
    for (const QByteArray& token : tokens) {
        if (token.isEmpty()) continue;
        bool ok = false;
        const int v = token.toInt(&ok);
        const int position = int(values.size()) + 1;
        if (!ok)
            return OutcomeOf<DrawFilter>::Failure(
                Tr(DrawTexts::FltNotANumber).arg(fileName).arg(position).arg(QString::fromLatin1(token.left(20))));
        const bool draw = position <= 2;
        if ((draw && (v < -1 || v > kMaxDraw)) || (!draw && (v < -kMaxDraw || v > kMaxDraw)))
            return OutcomeOf<DrawFilter>::Failure(Tr(DrawTexts::FltOutOfRange).arg(fileName).arg(position).arg(v));
        values.push_back(v);
        if (int(values.size()) > FltValueCount) break;
    }
    if (int(values.size()) != FltValueCount)
        return OutcomeOf<DrawFilter>::Failure(Tr(DrawTexts::FltBadCount)
                                                  .arg(fileName)
                                                  .arg(int(values.size()) > FltValueCount
                                                           ? Tr(DrawTexts::FltTooManyValues)
                                                           : QString::number(values.size())));
    DrawFilter f = current;
    f.Intervalle = SupChange(f.Intervalle, QString::number(values[0] == -1 ? f.Intervalle.Max : values[0]));
    f.Intervalle = InfChange(f.Intervalle, QString::number(values[1]));
    // A radio list keeps one item checked: a 1 chooses it, a 0 leaves the choice as it is.
    for (int i = 0; i < 3; ++i)
        if (values[std::size_t(2 + i)] == 1) ChoisirTirage(f, i);
    std::size_t p = 5;
    for (bool& b : f.Mois) b = values[p++] == 1;
    for (bool& b : f.Dates) b = values[p++] == 1;
    for (bool& b : f.Jours) b = values[p++] == 1;
    return f;
}

QString FiltresFolder(const QString& dataFolder) { return QDir(dataFolder).filePath(Tr(DrawTexts::FiltresFolder)); }

Outcome EnsureFiltresFolder(const QString& dataFolder) {
    const QString folder = FiltresFolder(dataFolder);
    if (!QDir().mkpath(folder)) return Outcome::Failure(Tr(DrawTexts::FltCannotCreateFolder).arg(folder));
    return Outcome::Ok();
}

Outcome SaveFltFile(const QString& path, const DrawFilter& filter) {
    return SaveFileBytes(path, WriteFlt(filter), Tr(DrawTexts::FltCannotSave).arg(path));
}

OutcomeOf<DrawFilter> OpenFltFile(const QString& path, const DrawFilter& current) {
    const QString name = QFileInfo(path).fileName();
    const OutcomeOf<QByteArray> data = ReadSavedFile(
        path, kMaxFltBytes, {name, Tr(DrawTexts::FltCannotOpen), Tr(DrawTexts::FltTooLarge).arg(name), path});
    if (!data) return OutcomeOf<DrawFilter>::Failure(data.message());
    return ReadFlt(data.value(), current, name);
}
