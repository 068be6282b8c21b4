#include "grids/Catalogue.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/SettingsTexts.h"
#include "app/TextEncoding.h"
#include "grids/SystemeFile.h"
#include "grids/SystemeTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

QString Two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

struct Field {
    const char* name;
    int first;  // 1-based column
    int width;
    int SystemeParams::*member;
};

// In the order the fields are stored.
constexpr Field kFields[] = {
    {"n", 6, 2, &SystemeParams::N},  {"x", 20, 2, &SystemeParams::X}, {"y", 23, 2, &SystemeParams::Y},
    {"b", 33, 1, &SystemeParams::B}, {"G", 45, 5, &SystemeParams::G},
};

std::optional<int> Digits(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString LineError(const QString& reason) { return Tr(SystemeTexts::LineErrorPrefix) + reason; }

QString FirstExisting(const QString& preferred, const QString& fallback) {
    return QFileInfo::exists(preferred) || !QFileInfo::exists(fallback) ? preferred : fallback;
}

}  // namespace

namespace Catalogue {

QString FileName(int k) { return Tr(SystemeTexts::CatalogueFilePattern).arg(Two(k)); }

QString SystemeFileName(const SystemeParams& p) {
    return Tr(SystemeTexts::CatalogueSystemePattern).arg(Two(p.K), Two(p.N), Two(p.X), Two(p.Y), QString::number(p.B));
}

QString FormatLine(const SystemeParams& p) {
    return QStringLiteral("Sel: %1  Garantie: %2/%3  Base: %4  Grilles: %5")
        .arg(Two(p.N), Two(p.X), Two(p.Y), QString::number(p.B))
        .arg(p.G, 5);
}

OutcomeOf<SystemeParams> ParseLine(const QString& line, int k) {
    using Result = OutcomeOf<SystemeParams>;
    if (k < MinK || k > MaxK) return Result::Failure(Tr(SystemeTexts::CatalogueBadSize).arg(k));
    if (line.size() < LineMinLength) return Result::Failure(LineError(Tr(SystemeTexts::LineTooShort).arg(line.size())));
    SystemeParams p;
    p.K = k;
    for (const Field& f : kFields) {
        const QString text = line.mid(f.first - 1, f.width);
        const std::optional<int> value = Digits(text.trimmed());
        if (!value) return Result::Failure(LineError(Tr(SystemeTexts::LineNotANumber).arg(Tr(f.name), text)));
        p.*f.member = *value;
    }
    if (p.N < k || p.N > SystemeLimits::MaxNumber)
        return Result::Failure(LineError(Tr(SystemeTexts::LineBadSelection).arg(p.N).arg(k)));
    if (p.B > SystemeLimits::MaxBaseMarked || p.B > p.N || p.B > k)
        return Result::Failure(LineError(Tr(SystemeTexts::LineBadBase).arg(p.B).arg(p.N).arg(k)));
    if (p.X < 1 || p.X > k || p.Y < p.X || p.Y > p.N)
        return Result::Failure(LineError(Tr(SystemeTexts::LineBadGuarantee).arg(p.X).arg(p.Y).arg(k).arg(p.N)));
    if (p.G < 1 || p.G > SystemeLimits::MaxGrilles)
        return Result::Failure(LineError(Tr(SystemeTexts::LineBadGrilles).arg(p.G)));
    return p;
}

OutcomeOf<QStringList> Load(const QString& path) {
    using Result = OutcomeOf<QStringList>;
    const OutcomeOf<QByteArray> data =
        ReadSavedFile(path, MaxFileSize,
                      {path, Tr(SystemeTexts::CatalogueCannotRead), Tr(SystemeTexts::CatalogueTooLarge).arg(path)});
    if (!data) return Result::Failure(data.message());
    QString text = DecodeText(data.value());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n')) text.chop(1);
    if (text.isEmpty()) return QStringList();
    return text.split(u'\n');
}

QString CountLabel(int k, int lineCount) {
    return Tr(SystemeTexts::CountLabelBefore).arg(k) + QString::number(lineCount) + Tr(SystemeTexts::CountLabelAfter);
}

QString SystemeLabel(const SystemeParams& p) { return Tr(SystemeTexts::SystemeLabel).arg(p.G).arg(p.K).arg(p.B); }

QString GuaranteeLabel(const SystemeParams& p) {
    return Tr(SystemeTexts::GuaranteeLine1).arg(p.X).arg(p.K) + u'\n' + Tr(SystemeTexts::GuaranteeLine2).arg(p.Y).arg(p.N);
}

QString FilePath(const Folders& folders, int k) {
    return FirstExisting(folders.DataFile(FileName(k)), Folders::Join(folders.ExeFolder(), FileName(k)));
}

QString SystemePath(const Folders& folders, const SystemeParams& p) {
    const QString inFolder = Folders::Join(Tr(SystemeTexts::CatalogueSystemesFolder), SystemeFileName(p));
    const QString beside = Folders::Join(Folders::Join(folders.ExeFolder(), Tr(SettingsTexts::SystemsFolder)), inFolder);
    return FirstExisting(Folders::Join(folders.SystemsFolder(), inFolder), beside);
}

OutcomeOf<Systeme> OpenSysteme(const QString& path, const QByteArray& key, const SystemeParams& line) {
    OutcomeOf<Systeme> systeme = SystemeFile::Open(path, key);
    if (systeme && !(systeme.value().SystemeCharge == line))
        return OutcomeOf<Systeme>::Failure(Tr(SystemeTexts::CatalogueSystemeMismatch).arg(QFileInfo(path).fileName()));
    return systeme;
}

OutcomeOf<Systeme> Generer(const Folders& folders, const QByteArray& key, const SystemeParams& line,
                           const SelectionSysteme& grid) {
    const std::vector<int> grey = grid.NumerosGris();
    const std::vector<int> green = grid.NumerosVerts();
    if (int(grey.size()) != line.N - line.B || int(green.size()) != line.B)
        return OutcomeOf<Systeme>::Failure(Tr(SystemeTexts::SelectionMismatch)
                                               .arg(line.N)
                                               .arg(line.B)
                                               .arg(grid.CochesSelection())
                                               .arg(grid.CochesBase()));
    const OutcomeOf<Systeme> catalogue = OpenSysteme(SystemePath(folders, line), key, line);
    if (!catalogue) return catalogue;
    return AppliquerSysteme(catalogue.value(), grey, green);
}

Outcome Replace(const QString& programDir, const std::map<int, QByteArray>& lists,
                const std::function<Outcome(const QString& systemsFolder)>& writeSystems, const RenameFn& rename) {
    // The lists are written beside theirs first; they go in place with the systems folder, once
    // it is whole.
    std::vector<WrittenBeside> written;
    const auto dropLists = [&written] {
        for (const WrittenBeside& list : written) QFile::remove(list.Written);
    };
    for (const auto& [k, text] : lists) {
        const QString place = Folders::Join(programDir, FileName(k));
        const WrittenBeside list{
            Folders::Join(programDir, QStringLiteral(".") + FileName(k) + QStringLiteral(".nouveau")), place,
            Tr(SystemeTexts::CatalogueCannotWrite).arg(place)};
        if (const Outcome saved =
                SaveFileBytes(list.Written, text, Tr(SystemeTexts::CatalogueCannotWrite).arg(list.Place));
            !saved) {
            dropLists();
            return saved;
        }
        written.push_back(list);
    }
    const QString systems = Folders::Join(Folders::Join(programDir, Tr(SettingsTexts::SystemsFolder)),
                                          Tr(SystemeTexts::CatalogueSystemesFolder));
    if (!QDir().mkpath(QFileInfo(systems).absolutePath())) {
        dropLists();
        return Outcome::Failure(Tr(SystemeTexts::CatalogueCannotWrite).arg(systems));
    }
    return ReplaceFolderWith(systems, Tr(SystemeTexts::CatalogueCannotWrite).arg(systems), writeSystems, written,
                             rename);
}

}  // namespace Catalogue
