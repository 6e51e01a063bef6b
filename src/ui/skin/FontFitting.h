#pragma once

#include <QFont>
#include <QList>

// The dialogs place their captions at fixed places, laid out for a narrow Windows font. Where the
// system's font is wider, a caption is drawn a little narrower first, and only then smaller.
class FontFitting
{
public:
    // The font itself, then ever narrower and smaller variants of it, to try in this order.
    static QList<QFont> candidates(const QFont &designed);
};
