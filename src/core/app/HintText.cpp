/*
 * Splits a hint at its first "|" only: "a|b|c" gives "a" as the short part and "b|c" as the long
 * part.
 */
#include "app/HintText.h"

QString ShortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}
