/*
 * Holds the main window's shape as one table of outline points and its drawn buttons as a second
 * table. From the outline it derives the client-area polygon, the even-odd region built from it,
 * and the whole-window polygon that adds the caption and frame offsets. pictureAreas hands out the
 * button table, and pictureArea finds one entry by object name. Every function is static and only
 * reads the constant tables, so calls need no order.
 */
#include "ui/skin/MainWindowGeometry.h"

#include <QCoreApplication>

#include <array>

namespace {

// Client coordinates, taken in order as one path. Some points repeat, such as {188, 341} and {525,
// 66}, so the path doubles back on itself; the even-odd fill in clientRegion decides which
// enclosed pieces count as inside. The first and last points both lie on y 0, so closing the path
// runs along the top edge.
constexpr std::array<QPoint, 250> Outline = {{
    {22, 0},    {24, 21},   {19, 28},   {22, 61},   {31, 75},   {34, 104},  {29, 111},  {32, 142},
    {41, 156},  {44, 181},  {39, 189},  {43, 220},  {50, 230},  {50, 234},  {10, 243},  {1, 251},
    {1, 254},   {54, 261},  {58, 268},  {62, 270},  {68, 262},  {112, 267}, {131, 267}, {131, 275},
    {22, 295},  {13, 308},  {13, 309},  {188, 321}, {188, 341}, {112, 341}, {112, 381}, {178, 381},
    {179, 387}, {47, 387},  {47, 381},  {107, 381}, {107, 341}, {47, 341},  {47, 427},  {179, 427},
    {178, 341}, {188, 341}, {188, 454}, {560, 454}, {560, 379}, {576, 358}, {585, 342}, {585, 335},
    {576, 325}, {560, 350}, {560, 292}, {340, 292}, {339, 288}, {559, 288}, {559, 246}, {464, 246},
    {464, 288}, {461, 288}, {461, 246}, {366, 246}, {366, 288}, {364, 288}, {364, 246}, {297, 246},
    {297, 267}, {295, 267}, {295, 259}, {297, 259}, {297, 246}, {336, 246}, {337, 233}, {576, 233},
    {576, 164}, {260, 164}, {283, 136}, {283, 157}, {580, 157}, {586, 169}, {595, 174}, {596, 165},
    {592, 150}, {585, 139}, {585, 116}, {452, 116}, {452, 157}, {447, 157}, {447, 116}, {352, 116},
    {352, 157}, {350, 157}, {350, 116}, {307, 116}, {334, 96},  {368, 82},  {403, 74},  {448, 71},
    {480, 76},  {501, 82},  {525, 92},  {527, 102}, {532, 107}, {539, 102}, {553, 116}, {569, 116},
    {556, 104}, {542, 92},  {542, 65},  {550, 58},  {556, 47},  {556, 20},  {552, 11},  {544, 5},
    {544, 0},   {536, 0},   {536, 5},   {534, 5},   {534, 0},   {527, 0},   {527, 6},   {520, 11},
    {514, 23},  {514, 52},  {520, 61},  {525, 66},  {525, 55},  {522, 47},  {521, 42},  {522, 26},
    {523, 19},  {527, 15},  {532, 20},  {535, 24},  {540, 21},  {542, 13},  {549, 24},  {549, 46},
    {543, 55},  {537, 52},  {533, 51},  {525, 55},  {525, 66},  {534, 67},  {534, 85},  {535, 86},
    {535, 67},  {525, 66},  {525, 80},  {511, 72},  {496, 65},  {471, 53},  {504, 53},  {504, 12},
    {371, 12},  {371, 49},  {366, 51},  {366, 22},  {232, 22},  {232, 63},  {324, 63},  {299, 72},
    {299, 69},  {166, 69},  {166, 110}, {245, 110}, {238, 116}, {105, 116}, {105, 157}, {204, 157},
    {200, 164}, {67, 164},  {67, 186},  {73, 205},  {184, 205}, {181, 216}, {120, 219}, {71, 232},
    {74, 221},  {73, 205},  {67, 186},  {62, 180},  {60, 190},  {63, 194},  {66, 221},  {60, 214},
    {56, 213},  {52, 219},  {50, 216},  {47, 197},  {51, 200},  {54, 200},  {59, 195},  {60, 190},
    {62, 180},  {53, 178},  {51, 159},  {50, 160},  {51, 178},  {62, 180},  {58, 158},  {65, 149},
    {61, 115},  {57, 107},  {52, 102},  {52, 114},  {56, 130},  {58, 145},  {55, 147},  {51, 142},
    {48, 142},  {43, 146},  {41, 142},  {37, 118},  {42, 121},  {46, 121},  {50, 116},  {52, 114},
    {52, 102},  {44, 100},  {41, 80},   {40, 80},   {43, 100},  {52, 102},  {49, 77},   {53, 71},
    {56, 63},   {52, 30},   {47, 24},   {42, 20},   {41, 30},   {45, 41},   {48, 62},   {47, 66},
    {41, 59},   {37, 60},   {33, 65},   {31, 61},   {28, 38},   {29, 32},   {33, 37},   {36, 37},
    {40, 33},   {41, 30},   {42, 20},   {42, 14},   {40, 0},    {33, 4},    {34, 17},   {32, 18},
    {32, 4},    {40, 0},
}};

// QT_TRANSLATE_NOOP only marks each caption for the "MainWindow" translation context; the table
// keeps the untranslated text, and translation happens wherever the caption is used. The rects
// come in widths of 67, 95 and 132 or 133.
constexpr std::array<MainWindowGeometry::PictureArea, 16> Areas = {{
    {"cmdNew", {371, 12, 133, 41}, QT_TRANSLATE_NOOP("MainWindow", "New setup")},
    {"cmdOpenSetup", {232, 22, 132, 41}, QT_TRANSLATE_NOOP("MainWindow", "Open setup")},
    {"cmdSaveSetup", {166, 69, 132, 41}, QT_TRANSLATE_NOOP("MainWindow", "Save setup")},
    {"cmdSaveAsSetup", {105, 116, 132, 41}, QT_TRANSLATE_NOOP("MainWindow", "Save as...")},
    {"cmdAddFolder", {283, 116, 67, 41}, QT_TRANSLATE_NOOP("MainWindow", "Add folder")},
    {"cmdRemoveFolder", {352, 116, 95, 41}, QT_TRANSLATE_NOOP("MainWindow", "Remove folder")},
    {"cmdUpdate", {452, 116, 133, 41}, QT_TRANSLATE_NOOP("MainWindow", "Update")},
    {"cmdPrint", {67, 164, 132, 41}, QT_TRANSLATE_NOOP("MainWindow", "Print")},
    {"cmdAddItem", {131, 247, 67, 41}, QT_TRANSLATE_NOOP("MainWindow", "Add item")},
    {"cmdRemoveItem", {200, 247, 95, 41}, QT_TRANSLATE_NOOP("MainWindow", "Remove item")},
    {"cmdEditItem", {297, 247, 67, 41}, QT_TRANSLATE_NOOP("MainWindow", "Edit item")},
    {"cmdExport", {366, 247, 95, 41}, QT_TRANSLATE_NOOP("MainWindow", "Export")},
    {"cmdImportSettings", {464, 247, 95, 41}, QT_TRANSLATE_NOOP("MainWindow", "Import")},
    {"cmdHelp", {47, 341, 67, 41}, QT_TRANSLATE_NOOP("MainWindow", "Help")},
    {"cmdAbout", {112, 341, 67, 41}, QT_TRANSLATE_NOOP("MainWindow", "About")},
    {"cmdOptions", {47, 388, 133, 41}, QT_TRANSLATE_NOOP("MainWindow", "Options")},
}};

} // namespace

// The span views a namespace-scope constant array, so it stays valid for the whole run of the
// program.
std::span<const QPoint> MainWindowGeometry::outlineOffsets()
{
    return Outline;
}

QPolygon MainWindowGeometry::clientOutline()
{
    QPolygon polygon;
    // The polygon holds exactly the 250 outline points and is left open; the implied closing edge
    // runs from {40, 0} back to {22, 0}.
    polygon.reserve(int(Outline.size()));
    for (const QPoint &p : Outline)
        polygon << p;
    return polygon;
}

QRegion MainWindowGeometry::clientRegion()
{
    // Even-odd rather than winding fill: where the outline overlaps itself, a point is inside only
    // if it is enclosed an odd number of times.
    return QRegion(clientOutline(), Qt::OddEvenFill);
}

QPolygon MainWindowGeometry::windowPolygon(int captionAndFrameHeight, int frameWidth)
{
    const int a = captionAndFrameHeight;
    const int b = frameWidth;
    QPolygon polygon;
    // 2 leading points, the 250 outline points and 2 trailing points.
    polygon.reserve(254);
    // (0, 0) and (0, a) trace the left side of the caption band above the client area.
    polygon << QPoint(0, 0) << QPoint(0, a);
    for (const QPoint &p : Outline)
        polygon << QPoint(b + p.x(), a + p.y());
    // 596 is the outline's largest x. The right edge of the caption band sits one frame width past
    // it on each side: with a = 30 and b = 4, the outline's {22, 0} becomes (26, 30) and the
    // band's right edge is at x 604.
    polygon << QPoint(2 * b + 596, a) << QPoint(2 * b + 596, 0);
    return polygon;
}

std::span<const MainWindowGeometry::PictureArea> MainWindowGeometry::pictureAreas()
{
    return Areas;
}

const MainWindowGeometry::PictureArea *MainWindowGeometry::pictureArea(QStringView name)
{
    // Linear scan over the 16 entries. A match returns a pointer into the static table, which
    // never needs freeing. A name with no entry, an empty one included, falls through to null.
    for (const PictureArea &area : Areas) {
        if (name == QLatin1String(area.name))
            return &area;
    }
    return nullptr;
}
