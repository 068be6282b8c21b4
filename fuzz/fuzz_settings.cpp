// The settings file: the file itself, the typed settings and the pay table.
#include "FuzzCheck.h"

#include "app/IniFile.h"
#include "app/Settings.h"
#include "app/SettingsValues.h"
#include "grids/PayTable.h"

#include <cmath>

namespace {

const QString kGeneral = QStringLiteral("General");

QStringList SectionsToCompare() {
    QStringList sections{kGeneral};
    for (int n = 1; n <= PayTable::MaxN; ++n) sections.append(QStringLiteral("Gains%1").arg(n));
    return sections;
}

void CheckTyped(const IniFile& ini) {
    Settings settings;
    try {
        settings = Settings::Load(ini);
    } catch (const SettingsError& e) {
        FUZZ_CHECK(!e.Message().isEmpty());
        return;
    }
    // What the program writes back reads back to the same value.
    for (double v : {settings.DecalageHaut, settings.DecalageGauche, settings.Taux})
        FUZZ_CHECK(ParseSettingsDouble(FormatSettingsDouble(v)) == v);
    FUZZ_CHECK(settings.Taux > 0);
    try {
        const PayTable table = PayTable::Load(
            [&](const QString& section, const QString& key) { return ini.Lookup(section, key); }, settings.StakeTable);
        for (int n = 1; n <= PayTable::MaxN; ++n)
            for (int m = 0; m <= n; ++m)
                for (int s = 0; s < table.NbMises(); ++s) FUZZ_CHECK(std::isfinite(table.Prize(n, m, s)));
    } catch (const PayTableError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    IniFile ini(QStringLiteral("keno.ini"));
    QString error;
    if (!ini.ReadBytes(bytes, &error)) {
        // Refused: nothing read, nothing that could be saved.
        FUZZ_CHECK(!error.isEmpty());
        FUZZ_CHECK(!ini.IsLoaded());
        FUZZ_CHECK(ini.Bytes().isEmpty());
        return 0;
    }
    FUZZ_CHECK(ini.Bytes() == bytes);
    CheckTyped(ini);

    // Writing one key changes that value and no other.
    IniFile edited = ini;
    if (!edited.SetString(kGeneral, QStringLiteral("Theme"), QStringLiteral("3"))) return 0;
    // A file that would grow past what the reader takes is never written.
    if (!edited.FitsReader(&error)) {
        FUZZ_CHECK(edited.Bytes().size() > IniFile::kMaxFileSize && !error.isEmpty());
        return 0;
    }
    IniFile back(QStringLiteral("keno.ini"));
    FUZZ_CHECK(back.ReadBytes(edited.Bytes()));
    FUZZ_CHECK(back.ReadString(kGeneral, QStringLiteral("Theme")) == QStringLiteral("3"));
    for (const QString& section : SectionsToCompare()) {
        QStringList before = ini.ReadSection(section);
        QStringList after = back.ReadSection(section);
        if (section == kGeneral) {
            const auto isTheme = [](const QString& line) {
                return line.section(u'=', 0, 0).trimmed().compare(QStringLiteral("Theme"), Qt::CaseInsensitive) == 0;
            };
            before.removeIf(isTheme);
            after.removeIf(isTheme);
        }
        FUZZ_CHECK(before == after);
    }
    return 0;
}
