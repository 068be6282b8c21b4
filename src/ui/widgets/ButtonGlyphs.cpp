#include "widgets/ButtonGlyphs.h"

#include <QString>

// The resources live in a static library: they are registered on first use.
static void InitGlyphResources() { Q_INIT_RESOURCE(glyphs); }

namespace {
QIcon LoadGlyph(const char* name) {
    static const bool registered = [] {
        InitGlyphResources();
        return true;
    }();
    (void)registered;
    QIcon icon;
    for (int size : {24, 48}) icon.addFile(QStringLiteral(":/glyphes/%1_%2.png").arg(QLatin1String(name)).arg(size));
    return icon;
}
}  // namespace

QIcon ConsultationGlyph() { return LoadGlyph("consultation"); }
QIcon ReInitGlyph() { return LoadGlyph("reinit"); }
