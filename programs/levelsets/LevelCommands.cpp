#include "programs/levelsets/LevelCommands.h"

#include "common/FieldReaders.h"
#include "common/SixByteReal.h"

#include <algorithm>
#include <cstring>

double readWindowNumber(std::string_view text)
{
    return static_cast<double>(SixByteReal(readExtended(text, PointSeparator)).value());
}

void readWindow(Plane& plane, const WindowTexts& texts)
{
    const double x1 = readWindowNumber(texts.x1);
    const double x2 = readWindowNumber(texts.x2);
    const double y1 = readWindowNumber(texts.y1);
    const double y2 = readWindowNumber(texts.y2);
    plane.X1 = x1;
    plane.X2 = x2;
    plane.Y1 = y1;
    plane.Y2 = y2;
}

void setPixelSteps(Plane& plane)
{
    plane.HX = static_cast<double>((static_cast<long double>(plane.X2) - plane.X1) / plane.Width());
    plane.HY = static_cast<double>((static_cast<long double>(plane.Y2) - plane.Y1) / plane.Height());
}

bool ClassifyGrid(Plane& plane, const PostfixProgram& program, BandRule rule, BandGrid& grid, const RowCheck& afterRow)
{
    std::string error;
    plane.Y = plane.Y2;
    for (int r = 0; r < grid.height(); ++r) {
        std::uint8_t* cells = grid.row(r);
        plane.X = plane.X1;
        for (int c = 0; c < grid.width(); ++c) {
            const double v = plane.EvaluateExpression(program, error);
            cells[c] = error.empty() ? classOf(bandIndex(v), rule) : NoBandClass;
            plane.X = static_cast<double>(static_cast<long double>(plane.X) + plane.HX);
        }
        plane.Y = static_cast<double>(static_cast<long double>(plane.Y) - plane.HY);
        if (afterRow && !afterRow())
            return false;
    }
    return true;
}

void MarkEdges(Plane& plane, const BandGrid& grid, Color color)
{
    MarkEdges(grid, [&](int c, int r) { plane.PutPixel(PixelPoint{c, r}, color.R, color.G, color.B); });
}

void markLevels(Plane& plane, const BandGrid& grid)
{
    const Bitmap& zeroLevel = plane.Image2();
    MarkEdges(grid, [&](int c, int r) {
        const bool zeroLine = zeroLevel.contains(c, r) && zeroLevel.pixel(c, r).G == ZeroLineColor.G;
        const Color color = zeroLine ? ZeroLineColor : LevelColor;
        plane.PutPixel(PixelPoint{c, r}, color.R, color.G, color.B);
    });
}

void drawAxesAndScales(Plane& plane, Color color)
{
    plane.DrawHorizontalLine(plane.X1, plane.X2, 0, color.R, color.G, color.B);
    plane.DrawVerticalLine(plane.Y1, plane.Y2, 0, color.R, color.G, color.B);
    drawScales(plane, color);
}

void drawScales(Plane& plane, Color color)
{
    plane.DrawAxisX(plane.X1, plane.X2, 0, color.R, color.G, color.B);
    plane.DrawAxisY(plane.Y1, plane.Y2, 0, color.R, color.G, color.B);
}

void CopyLayer(Plane& plane)
{
    const Bitmap& from = plane.Image1();
    Bitmap& to = plane.Image2();
    const int width = std::min(from.width(), to.width());
    const int height = std::min(from.height(), to.height());
    for (int r = 0; r < height; ++r)
        std::memcpy(to.row(r), from.row(r), 3 * static_cast<std::size_t>(width));
}

bool drawZeroLevel(Plane& plane, const PostfixProgram& program, BandGrid& grid, const RowCheck& afterRow)
{
    if (!ClassifyGrid(plane, program, BandRule::Zero, grid, afterRow))
        return false;
    drawAxesAndScales(plane, AxisColor);
    MarkEdges(plane, grid, ZeroLineColor);
    CopyLayer(plane);
    plane.Repaint();
    return true;
}

bool drawAllLevels(Plane& plane, const PostfixProgram& program, BandGrid& grid, const RowCheck& afterRow)
{
    if (!ClassifyGrid(plane, program, BandRule::Band, grid, afterRow))
        return false;
    drawScales(plane, SecondScaleColor);
    plane.setImage2Visible(false);
    // The zero line keeps its colour because Image2 still holds the first pass.
    markLevels(plane, grid);
    plane.Repaint();
    return true;
}
