#include "widgets/Fonts.h"

QFont BoldFont(double points) {
    QFont f;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}
