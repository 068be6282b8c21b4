#include "app/Settings.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/SettingsTexts.h"
#include "app/SettingsValues.h"

#include <QFileInfo>

#include <cmath>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }
const QString kGeneral = Tr(SettingsTexts::GeneralSection);

QString Required(const IniFile& ini, const char* key) {
    const auto value = ini.Lookup(kGeneral, Tr(key));
    if (!value) throw SettingsError(Tr(SettingsTexts::ErrMissingKey).arg(Tr(key), kGeneral));
    return *value;
}

int RequiredInt(const IniFile& ini, const char* key) {
    const QString text = Required(ini, key);
    const auto value = ParseSettingsInt(text);
    if (!value) throw SettingsError(Tr(SettingsTexts::ErrNotInteger).arg(Tr(key), text));
    return *value;
}

double RequiredDouble(const IniFile& ini, const char* key) {
    const QString text = Required(ini, key);
    const auto value = ParseSettingsDouble(text);
    if (!value) throw SettingsError(Tr(SettingsTexts::ErrNotNumber).arg(Tr(key), text));
    return *value;
}

// Amount i is the text before the first ";", except the last expected one, which takes the whole
// rest; a rest that runs out early or a last amount holding ";" is an error. The list is never
// longer than nbMises, whatever the file says.
std::vector<double> SplitStakes(const QString& list, int nbMises) {
    std::vector<double> amounts;
    const QString key = Tr(SettingsTexts::KeyMises);
    const QChar separator(SettingsTexts::ListSeparator);
    // Walks the text once: a settings file may hold tens of thousands of amounts.
    qsizetype pos = 0;
    while (pos < list.size() && static_cast<int>(amounts.size()) < nbMises) {
        QStringView amount;
        if (static_cast<int>(amounts.size()) == nbMises - 1) {
            amount = QStringView(list).mid(pos);
            pos = list.size();
            if (amount.contains(separator))
                throw SettingsError(Tr(SettingsTexts::ErrTooManyStakes)
                                        .arg(key)
                                        .arg(nbMises)
                                        .arg(Tr(SettingsTexts::KeyNbMises)));
        } else {
            const qsizetype sep = list.indexOf(separator, pos);
            amount = QStringView(list).mid(pos, sep < 0 ? -1 : sep - pos);
            pos = sep < 0 ? list.size() : sep + 1;
        }
        const auto value = ParseSettingsDouble(amount.toString());
        if (!value)
            throw SettingsError(
                Tr(SettingsTexts::ErrStakeNotNumber).arg(key).arg(amounts.size() + 1).arg(amount.toString()));
        if (!(*value > 0) || *value > SettingsTexts::MaxStake)
            throw SettingsError(Tr(SettingsTexts::ErrStakeOutOfRange)
                                    .arg(key)
                                    .arg(amounts.size() + 1)
                                    .arg(amount.toString(), FormatSettingsDouble(SettingsTexts::MaxStake)));
        amounts.push_back(*value);
    }
    if (static_cast<int>(amounts.size()) < nbMises)
        throw SettingsError(Tr(SettingsTexts::ErrTooFewStakes)
                                .arg(key)
                                .arg(amounts.size())
                                .arg(nbMises)
                                .arg(Tr(SettingsTexts::KeyNbMises)));
    return amounts;
}

bool WriteGeneral(const QString& path, const std::vector<std::pair<const char*, QString>>& values, QString* error) {
    // Runs writing keys of one file take turns, from the read of the file to the sync of its save:
    // no key told saved is put back by another's.
    const FolderTurn turn(QFileInfo(path).absolutePath(), FolderTurn::Save);
    if (!turn.Taken()) {
        if (error)
            *error = SaveFailureMessage(Tr(SettingsTexts::ErrSaveFile).arg(path), BusyReason(), SaveFindsFile(path));
        return false;
    }
    IniFile ini(path);
    if (!ini.Read(error)) return false;
    for (const auto& [key, value] : values) {
        if (!ini.SetString(kGeneral, Tr(key), value, error)) return false;
    }
    return ini.Save(error);
}

}  // namespace

SettingsError::SettingsError(const QString& message) : std::runtime_error(message.toUtf8().toStdString()) {}

Settings Settings::Load(const QString& path) {
    QString error;
    IniFile ini(path);
    if (!ini.Read(&error)) throw SettingsError(error);
    return Load(ini);
}

Settings Settings::Load(const IniFile& ini) {
    Settings s;
    s.m_ini = ini;
    s.NbMises = RequiredInt(ini, SettingsTexts::KeyNbMises);
    if (s.NbMises < SettingsTexts::MinStakeCount)
        throw SettingsError(Tr(SettingsTexts::ErrTooFewStakeCount)
                                .arg(Tr(SettingsTexts::KeyNbMises))
                                .arg(s.NbMises)
                                .arg(SettingsTexts::MinStakeCount));
    s.StakeTable = SplitStakes(Required(ini, SettingsTexts::KeyMises), s.NbMises);
    s.Devise = ini.ReadString(kGeneral, Tr(SettingsTexts::KeyDevise));
    s.Taux = RequiredDouble(ini, SettingsTexts::KeyTaux);
    if (!(s.Taux > 0) || s.Taux > SettingsTexts::MaxTaux)
        throw SettingsError(Tr(SettingsTexts::ErrOutOfRange)
                                .arg(Tr(SettingsTexts::KeyTaux), Required(ini, SettingsTexts::KeyTaux),
                                     FormatSettingsDouble(SettingsTexts::MaxTaux)));
    s.DecalageHaut = RequiredDouble(ini, SettingsTexts::KeyDecalageHaut);
    s.DecalageGauche = RequiredDouble(ini, SettingsTexts::KeyDecalageGauche);
    s.N = ini.Lookup(kGeneral, Tr(SettingsTexts::KeyN));
    s.ThemeIndex = RequiredInt(ini, SettingsTexts::KeyTheme);
    return s;
}

int Settings::ReadDisposition() const { return RequiredInt(m_ini, SettingsTexts::KeyDisposition); }

std::optional<QString> Settings::Lookup(const QString& section, const QString& key) const {
    return m_ini.Lookup(section, key);
}

QString Settings::GeneralValue(const QString& key) const { return m_ini.ReadString(kGeneral, key); }

bool Settings::WriteDecalages(const QString& path, double haut, double gauche, QString* error) {
    for (const auto& [key, value] : {std::pair{SettingsTexts::KeyDecalageHaut, haut},
                                     std::pair{SettingsTexts::KeyDecalageGauche, gauche}}) {
        if (!std::isfinite(value)) {
            if (error) *error = Tr(SettingsTexts::ErrNotFinite).arg(Tr(key));
            return false;
        }
    }
    // Both keys in one save: either both reach the disk or neither does.
    return WriteGeneral(path,
                        {{SettingsTexts::KeyDecalageHaut, FormatSettingsDouble(haut)},
                         {SettingsTexts::KeyDecalageGauche, FormatSettingsDouble(gauche)}},
                        error);
}

bool Settings::WriteTheme(const QString& path, int themeIndex, QString* error) {
    return WriteGeneral(path, {{SettingsTexts::KeyTheme, QString::number(themeIndex)}}, error);
}

bool Settings::WriteDisposition(const QString& path, bool nouvelle, QString* error) {
    return WriteGeneral(path, {{SettingsTexts::KeyDisposition, nouvelle ? QStringLiteral("1") : QStringLiteral("0")}},
                        error);
}

QString Settings::FormatN(const std::array<int, 12>& colors) {
    QStringList parts;
    for (int c : colors) parts.append(QString::number(c));
    return parts.join(QChar(SettingsTexts::ListSeparator));
}

bool Settings::WriteN(const QString& path, const std::array<int, 12>& colors, QString* error) {
    return WriteGeneral(path, {{SettingsTexts::KeyN, FormatN(colors)}}, error);
}
