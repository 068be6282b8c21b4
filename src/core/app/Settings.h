#pragma once

#include "app/IniFile.h"

#include <QString>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

// A missing or malformed value of the settings file. what() is the French message in UTF-8,
// naming the key; the start-up lets it end the sequence through its failure path.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// The values of the general section of the settings file, read once at start-up.
// Errors are thrown as SettingsError; the writers return false with a French message instead.
class Settings {
public:
    // Reads, in this order: NbMises, Mises, Devise, Taux, DecalageHaut, DecalageGauche, N, Theme.
    // The first missing or malformed value throws. The file's content is kept for Lookup and for
    // ReadDisposition, which the start-up reads last.
    static Settings Load(const IniFile& ini);
    // Reads the settings file at `path` (a missing file reads as empty, so NbMises fails first).
    static Settings Load(const QString& path);

    int NbMises = 0;
    std::vector<double> StakeTable;  // exactly NbMises amounts
    QString Devise;                  // empty when the key is missing
    double Taux = 0;                 // units of the second currency for one euro
    double DecalageHaut = 0;         // millimetres
    double DecalageGauche = 0;
    std::optional<QString> N;        // raw text of "N"; nullopt when the key is missing
    int ThemeIndex = 0;              // raw; the theme code decides what a value outside 0..8 means

    // True when "N" must be written anew (missing); staleness against the colours is the theme's call.
    bool NMissing() const { return !N.has_value(); }

    // The board layout key: 0 the old layout, anything else the new one. Throws when missing or
    // not an integer.
    int ReadDisposition() const;

    // Any key of the file, for the pay-table sections; nullopt when the section or key is missing.
    std::optional<QString> Lookup(const QString& section, const QString& key) const;
    // The raw text of a key of the general section (empty when missing).
    QString GeneralValue(const QString& key) const;

    // Single-key writers on the settings file at `path`; everything else in the file is kept.
    static bool WriteDecalages(const QString& path, double haut, double gauche, QString* error = nullptr);
    static bool WriteTheme(const QString& path, int themeIndex, QString* error = nullptr);
    static bool WriteDisposition(const QString& path, bool nouvelle, QString* error = nullptr);
    // "N": twelve decimal integers joined by ";", no trailing ";".
    static bool WriteN(const QString& path, const std::array<int, 12>& colors, QString* error = nullptr);
    static QString FormatN(const std::array<int, 12>& colors);

private:
    IniFile m_ini;
};
