#pragma once

#include <QColor>
#include <QPixmap>

// The small pictures of the dialogs, painted in the main window's style: amber marks on dark steel.
// Vector drawings only, so they cost next to nothing at start-up and stay sharp at any pixel ratio.
class DialogPictures
{
public:
    // One picture per item type (0 key binding, 1 setting, 2 alias, 3 comment): a key cap, a slider,
    // two chain links and the comment slashes. The logo frame shows all four.
    static QPixmap itemType(int typeIndex, int size, qreal devicePixelRatio);
    // The badge of a Quake version (0 to 2) on the new-setup dialog's version buttons.
    static QPixmap gameVersion(int version, int size, qreal devicePixelRatio);
    // The program's K on its own, with a transparent background: the logo's first letter.
    static QPixmap letterK(int height, qreal devicePixelRatio);

    static constexpr QColor Amber{255, 146, 36};
    static constexpr QColor AmberLight{255, 196, 110};
    static constexpr QColor AmberDeep{178, 74, 12};
};
