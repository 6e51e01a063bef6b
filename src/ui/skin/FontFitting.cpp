/*
 * Lists the designed font, then its stretch narrowed in steps of 5 down to 75, then at 75 shrunk
 * by quarter points down to 5 points.
 */
#include "ui/skin/FontFitting.h"

QList<QFont> FontFitting::candidates(const QFont &designed)
{
    QList<QFont> fonts;
    QFont font = designed;
    const qreal designedSize = designed.pointSizeF() > 0 ? designed.pointSizeF() : 9;
    for (int stretch = 100; stretch >= 75; stretch -= 5) {
        font.setStretch(stretch);
        fonts.append(font);
    }
    for (qreal size = designedSize - 0.25; size >= 5.0; size -= 0.25) {
        font.setPointSizeF(size);
        fonts.append(font);
    }
    return fonts;
}
