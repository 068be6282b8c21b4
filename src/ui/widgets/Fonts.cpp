#include "widgets/Fonts.h"

#include <QHeaderView>
#include <QStringList>

QFont BoldFont(double points) {
    QFont f;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

void RegisterFontSubstitutes() {
    const QString sans = QStringLiteral("Liberation Sans");
    const QString dejavu = QStringLiteral("DejaVu Sans");
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    const struct {
        const char* design;
        QStringList free;
    } table[] = {
        {"Arial", {sans, dejavu}},
        {"Arial Black", {dejavu, sans}},
        {"Arial Narrow", {QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans Narrow"), sans}},
        {"Consolas", {mono, QStringLiteral("Liberation Mono")}},
        {"Trebuchet MS", {dejavu, sans}},
        {"Verdana", {dejavu, sans}},
        {"Tahoma", {dejavu, sans}},
        {"Lucida Casual", {dejavu, sans}},
        {"Lucida Console", {mono, QStringLiteral("Liberation Mono")}},
        {"MS Sans Serif", {sans, dejavu}},
        {"Small Fonts", {dejavu, sans}},
        {"Calibri", {QStringLiteral("Carlito"), sans}},
        {"Courier New", {QStringLiteral("Liberation Mono"), mono}},
    };
    for (const auto& row : table) QFont::insertSubstitutions(QString::fromLatin1(row.design), row.free);
}

void SetHeaderFont(QHeaderView& header, const QFont& font) {
    header.setFont(font);
    header.viewport()->setFont(font);
}
