#pragma once

#include <QRect>

// The dialogs are laid out in twips: 15 make one device-independent pixel, so they scale with the screen.
class Twips
{
public:
    static constexpr int toPixels(int twips) { return (twips + 7) / 15; }
    static constexpr QRect rect(int left, int top, int width, int height)
    {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }
};
