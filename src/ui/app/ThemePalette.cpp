#include "app/ThemePalette.h"

#include "widgets/Colors.h"

namespace {

struct Place {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// Element order of the sets: scroll bar, inactive caption, menu, active border, inactive border,
// application workspace, button face, button shadow, grey text, button highlight, dark 3D shadow,
// 3D light.
constexpr Place kPlaces[12] = {
    {QPalette::Active, QPalette::AlternateBase}, {QPalette::Inactive, QPalette::Highlight},
    {QPalette::Active, QPalette::ToolTipBase},   {QPalette::Active, QPalette::Mid},
    {QPalette::Inactive, QPalette::Mid},         {QPalette::Active, QPalette::Window},
    {QPalette::Active, QPalette::Button},        {QPalette::Active, QPalette::Dark},
    {QPalette::Disabled, QPalette::Text},        {QPalette::Active, QPalette::Light},
    {QPalette::Active, QPalette::Shadow},        {QPalette::Active, QPalette::Midlight},
};

uint32_t Bgr(const QColor& c) { return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16); }

}  // namespace

Themes::ColorSet ColorsOf(const QPalette& palette) {
    Themes::ColorSet out{};
    for (int i = 0; i < 12; ++i) out[std::size_t(i)] = Bgr(palette.color(kPlaces[i].Group, kPlaces[i].Role));
    return out;
}

QPalette PaletteWith(const QPalette& base, const Themes::ColorSet& colors) {
    QPalette p = base;
    // The faces and borders hold in every state; the places read back are written last.
    const QColor face = FromBgr(colors[6]);
    const QColor workspace = FromBgr(colors[5]);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Button, face);
        p.setColor(g, QPalette::Window, workspace);
        p.setColor(g, QPalette::Light, FromBgr(colors[9]));
        p.setColor(g, QPalette::Midlight, FromBgr(colors[11]));
        p.setColor(g, QPalette::Dark, FromBgr(colors[7]));
        p.setColor(g, QPalette::Mid, FromBgr(colors[3]));
        p.setColor(g, QPalette::Shadow, FromBgr(colors[10]));
        p.setColor(g, QPalette::AlternateBase, FromBgr(colors[0]));
        p.setColor(g, QPalette::ToolTipBase, FromBgr(colors[2]));
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, FromBgr(colors[8]));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, FromBgr(colors[8]));
    for (int i = 0; i < 12; ++i) p.setColor(kPlaces[i].Group, kPlaces[i].Role, FromBgr(colors[std::size_t(i)]));
    return p;
}
