// TLMDrawEngine: dimensions. Each variant converts the points into pixels, draws the extension
// lines, the dimension line or its leaders by the placement, the end marks and the label, and
// collects the hit region when the caller has none.
//
// Fixed sizes in millimetres at any zoom: G, the leader length; F5, the inner offset of a label
// outside on the right; O, the extension-line overshoot, the dot radius and the tick half-size.
// The label's cell height is the font height; its characters are 0.9 of the face's average
// width; W is its width and r its height in pixels.
//
// Along a line at position c a label lies in its band across the line: TextAlign 1 from c - r to
// c, 2 from c to c + r, any other value from c - r/2 to c + r/2 (the band's start is the top of
// a label running along the line).

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/Geometry.h"

#include <algorithm>
#include <utility>

namespace kredix {

namespace {

constexpr double kLeaderMm = 8.0;
constexpr double kInnerOffsetMm = 5.0;
constexpr double kOvershootMm = 1.0;
constexpr double kLabelWidthFactor = 0.9;
// Labels start this many pixels inside the outer end of their leader or shelf.
constexpr double kLabelInset = 4.0;
// Vertical labels beside the vertical line of placements 3 to 6 start this far from its end.
constexpr double kVerticalLabelInset = 6.0;
constexpr double kBandPixels = 2.0;
// Escapement of a label reading upwards.
constexpr int kUpwards = 900;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;

// Draws the parts of one dimension and collects its region. Holds the sizes in pixels, the
// label's font and size, and the canvas state it gives back when it ends.
class TDimensionPainter {
public:
    TDimensionPainter(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region)
        : FEngine(engine)
        , FCanvas(engine.GetCanvas())
        , FStyle(style)
        , FRegion(region)
        , FCollect(region.IsNone())
        , FSavedFont(FCanvas.Font())
        , FSavedBkMode(FCanvas.BkMode())
        , FSavedBkColor(FCanvas.BkColor())
    {
        G = Pixels(kLeaderMm);
        F5 = Pixels(kInnerOffsetMm);
        O = Pixels(kOvershootMm);
        R = Pixels(style.FontHeight);
    }
    ~TDimensionPainter()
    {
        FCanvas.SetFont(FSavedFont);
        FCanvas.SetBkMode(FSavedBkMode);
        FCanvas.SetBkColor(FSavedBkColor);
        if (FCollect)
            FRegion = FCollected;
    }
    TDimensionPainter(const TDimensionPainter&) = delete;
    TDimensionPainter& operator=(const TDimensionPainter&) = delete;

    double Pixels(double mm) const
    {
        FEngine.MMToPixels(mm);
        return mm;
    }
    TDoublePoint Pixel(TDoublePoint p) const
    {
        FEngine.WorldToScreen(p.X, p.Y);
        return p;
    }
    bool HasLabel() const { return !FStyle.Text.isEmpty(); }
    const TDimensionStyle& Style() const { return FStyle; }

    // The label's font with the given escapement and colour; W measured with it. The label's
    // background is opaque white when opaque.
    void MakeLabelFont(int escapement, TColor color, bool opaque)
    {
        if (!HasLabel())
            return;
        TFont font;
        font.Name = FStyle.FontName;
        font.Weight = (FStyle.FontStyle & TDimensionStyle::kBold) ? kBoldWeight : kNormalWeight;
        font.Italic = (FStyle.FontStyle & TDimensionStyle::kItalic) != 0;
        font.Color = color;
        font.Height = std::max(1, RoundHalfEven(R));
        FCanvas.SetFont(font);
        font.Width = std::max(1, RoundHalfEven(kLabelWidthFactor * FCanvas.GetTextMetrics().AveCharWidth));
        FCanvas.SetFont(font);
        W = FCanvas.TextWidth(FStyle.Text);
        font.Angle = escapement;
        FCanvas.SetFont(font);
        FOpaque = opaque;
    }

    // The top of a label running along a line at c.
    double BandStart(double c) const
    {
        switch (FStyle.TextAlign) {
        case 1: return c - R;
        case 2: return c;
        default: return c - R / 2;
        }
    }
    TRowStyle Arrow(TRowStyle row) const { return FStyle.EndStyle == 1 ? row : TRowStyle::rsNone; }

    // A line in pixels without a region.
    void DrawOnly(double x1, double y1, double x2, double y2, TRowStyle row = TRowStyle::rsNone)
    {
        FEngine.DrawPixelLineEnds({x1, y1}, {x2, y2}, Stroke(row));
    }
    // A line in pixels with its band region (lines are horizontal or vertical).
    void PixelLine(double x1, double y1, double x2, double y2, TRowStyle row = TRowStyle::rsNone)
    {
        DrawOnly(x1, y1, x2, y2, row);
        if (y1 == y2)
            AddRect(x1, y1 - kBandPixels, x2, y2 + kBandPixels);
        else
            AddRect(x1 - kBandPixels, y1, x2 + kBandPixels, y2);
    }
    // A line in millimetres; its band in pixels.
    void WorldLine(TDoublePoint a, TDoublePoint b, TRowStyle row = TRowStyle::rsNone)
    {
        FEngine.DrawLineEnds(a, b, Stroke(row));
        const TDoublePoint pa = Pixel(a);
        const TDoublePoint pb = Pixel(b);
        if (a.Y == b.Y)
            AddRect(pa.X, pa.Y - kBandPixels, pb.X, pb.Y + kBandPixels);
        else
            AddRect(pa.X - kBandPixels, pa.Y, pb.X + kBandPixels, pb.Y);
    }
    // A line in pixels with its segment region.
    void Segment(TDoublePoint a, TDoublePoint b, TRowStyle row = TRowStyle::rsNone)
    {
        FEngine.DrawPixelLineEnds(a, b, Stroke(row));
        Add(SegmentRegion(a, b));
    }
    void Dot(TDoublePoint mm)
    {
        TRegion none = TRegion::Placeholder();
        FEngine.DrawCircle(mm, kOvershootMm, Stroke(), DotFill(), none);
    }
    void PixelDot(TDoublePoint p)
    {
        TRegion none = TRegion::Placeholder();
        FEngine.DrawPixelCircle(RoundPoint(p), RoundHalfEven(O), Stroke(), DotFill(), none);
    }
    // The label with its top-left corner at (x, y), and its box as a region turned by angle
    // about that corner.
    void Label(double x, double y, double angle = 0.0)
    {
        if (!HasLabel())
            return;
        TextOut(x, y);
        Add(BoxRegion({x, y}, W, R, angle));
    }
    // A label reading upwards whose first letter starts at (x, y): its box runs up from y.
    void UpwardLabel(double x, double y)
    {
        if (!HasLabel())
            return;
        TextOut(x, y);
        AddRect(x, y - W, x + R, y);
    }
    void AddRect(double x1, double y1, double x2, double y2) { Add(TLMDrawEngine::RectRegion(x1, y1, x2, y2)); }
    void Add(const TRegion& piece)
    {
        if (FCollect)
            FCollected = FCollected.Combined(piece, TCombineMode::cmOr);
    }

    double G = 0.0;
    double F5 = 0.0;
    double O = 0.0;
    double R = 0.0;
    double W = 0.0;

private:
    // Every line is one pixel wide and solid in the style's colour.
    TStroke Stroke(TRowStyle row = TRowStyle::rsNone) const { return {FStyle.Color, 1, TPenStyle::psSolid, row}; }
    TFill DotFill() const { return {FStyle.Color, TBrushStyle::bsSolid}; }

    // The label at the rounded point; the lines drawn before have set the background by their
    // brush, so it is set here.
    void TextOut(double x, double y)
    {
        FCanvas.SetBkMode(FOpaque ? TBkMode::bmOpaque : TBkMode::bmTransparent);
        if (FOpaque)
            FCanvas.SetBkColor(clWhite);
        const QPoint at = TLMDrawEngine::BoundedPixel(x, y);
        FCanvas.TextOut(at.x(), at.y(), FStyle.Text);
    }

    TLMDrawEngine& FEngine;
    TCanvas& FCanvas;
    const TDimensionStyle& FStyle;
    TRegion& FRegion;
    bool FCollect;
    TRegion FCollected;
    bool FOpaque = false;
    TFont FSavedFont;
    TBkMode FSavedBkMode;
    TColor FSavedBkColor;
};

// The extension lines run 1 mm off the measured point to 1 mm past the dimension line.
double Overshoot(double from, double to)
{
    return to > from ? kOvershootMm : -kOvershootMm;
}

// --- Horizontal ------------------------------------------------------------------------------------

// The dimension line or leaders of a horizontal dimension; x1 left of x2 (pixels), y3 the line's
// pixel Y; m1, m2 and m3y the same in millimetres for the inside line.
void HorizontalLines(TDimensionPainter& d, double x1, double x2, double y3, double m1x, double m2x, double m3y)
{
    const double g = d.G;
    const double w = d.W;
    const std::uint8_t placement = d.Style().Placement;
    switch (placement) {
    case 0: d.WorldLine({m1x, m3y}, {m2x, m3y}, d.Arrow(TRowStyle::rsBothSolid)); break;
    case 1:
        d.PixelLine(x2, y3, x2 + g, y3, d.Arrow(TRowStyle::rsLeftSolid));
        d.PixelLine(x1 - g - w, y3, x1, y3, d.Arrow(TRowStyle::rsRightSolid));
        break;
    case 2:
        d.PixelLine(x1 - g, y3, x1, y3, d.Arrow(TRowStyle::rsRightSolid));
        d.PixelLine(x2, y3, x2 + g + w, y3, d.Arrow(TRowStyle::rsLeftSolid));
        break;
    case 3:
    case 4: {
        d.PixelLine(x2, y3, x2 + g, y3, d.Arrow(TRowStyle::rsLeftSolid));
        d.PixelLine(x1 - g, y3, x1, y3);
        const double end = placement == 3 ? y3 - w - g / 2 : y3 + w + g / 2;
        d.DrawOnly(x1 - g, end, x1 - g, y3);
        // Its band reaches from outside the line to past the left extension line.
        d.AddRect(x1 - g - kBandPixels, end, x1 + kBandPixels, y3);
        break;
    }
    case 5:
    case 6:
        d.PixelLine(x1 - g, y3, x1, y3, d.Arrow(TRowStyle::rsRightSolid));
        d.PixelLine(x2, y3, x2 + g, y3);
        d.PixelLine(x2 + g, y3, x2 + g, placement == 5 ? y3 - w - g / 2 : y3 + w + g / 2);
        break;
    default: break;
    }
}

void HorizontalLabel(TDimensionPainter& d, double x1, double x2, double y3)
{
    const double g = d.G;
    const double w = d.W;
    const double r = d.R;
    const std::uint8_t align = d.Style().TextAlign;
    // Upright labels of placements 3 to 6 stand before, after or across the vertical line at x.
    const auto across = [&](double x) { return align == 1 ? x - r : align == 2 ? x : x - r / 2; };
    const double top = y3 - g / 2 + kVerticalLabelInset;
    const double bottom = y3 + w + g / 2 - kVerticalLabelInset;
    switch (d.Style().Placement) {
    case 0: {
        // Centred between the extension lines, as a centred text box places it.
        const int left = TLMDrawEngine::BoundedPixel(x1);
        const int span = TLMDrawEngine::BoundedPixel(x2) - left;
        d.Label(left + (span - TLMDrawEngine::BoundedPixel(w)) / 2, d.BandStart(y3));
        break;
    }
    case 1: d.Label(x1 - g - w + kLabelInset, d.BandStart(y3)); break;
    case 2: d.Label(x2 + d.F5 + kLabelInset, d.BandStart(y3)); break;
    case 3: d.UpwardLabel(across(x1 - g), top); break;
    case 4: d.UpwardLabel(across(x1 - g), bottom); break;
    case 5: d.UpwardLabel(across(x2 + g), top); break;
    case 6: d.UpwardLabel(across(x2 + g), bottom); break;
    default: break;
    }
}

// --- Vertical --------------------------------------------------------------------------------------

// The dimension line or leaders and the label of a vertical dimension; y1 above y2 (pixels), x3
// the line's pixel X, y3 its middle; m1y, m2y and m3x the same in millimetres for the inside line.
void VerticalParts(TDimensionPainter& d, double y1, double y2, double x3, double y3, double m1y, double m2y, double m3x)
{
    const double g = d.G;
    const double w = d.W;
    const std::uint8_t align = d.Style().TextAlign;
    const double upright = align == 1 ? x3 - d.R : align == 2 ? x3 : x3 - d.R / 2;
    const std::uint8_t placement = d.Style().Placement;
    switch (placement) {
    case 0:
        d.WorldLine({m3x, m1y}, {m3x, m2y}, d.Arrow(TRowStyle::rsBothSolid));
        d.UpwardLabel(upright, y3 + TLMDrawEngine::BoundedPixel(w) / 2);
        break;
    case 1:
    case 3:
    case 4:
        d.PixelLine(x3, y2, x3, y2 + g, d.Arrow(TRowStyle::rsLeftSolid));
        if (placement == 1) {
            d.PixelLine(x3, y1 - g - w, x3, y1, d.Arrow(TRowStyle::rsRightSolid));
            d.UpwardLabel(upright, y1 - g + kLabelInset);
            break;
        }
        d.PixelLine(x3, y1 - g, x3, y1, d.Arrow(TRowStyle::rsRightSolid));
        d.PixelLine(x3, y1 - g, placement == 3 ? x3 - w - g / 2 : x3 + w + g / 2, y1 - g);
        d.Label(placement == 3 ? x3 - w - g / 2 + kLabelInset : x3 + kLabelInset, d.BandStart(y1 - g));
        break;
    case 2:
    case 5:
    case 6:
        d.PixelLine(x3, y1, x3, y1 - g, d.Arrow(TRowStyle::rsLeftSolid));
        if (placement == 2) {
            d.PixelLine(x3, y2 + g + w, x3, y2, d.Arrow(TRowStyle::rsRightSolid));
            d.UpwardLabel(upright, y2 + g + w - kLabelInset);
            break;
        }
        d.PixelLine(x3, y2 + g, x3, y2, d.Arrow(TRowStyle::rsRightSolid));
        d.PixelLine(x3, y2 + g, placement == 5 ? x3 - w - g / 2 : x3 + w + g / 2, y2 + g);
        d.Label(placement == 5 ? x3 - w - g / 2 + kLabelInset : x3 + kLabelInset, d.BandStart(y2 + g));
        break;
    default: break;
    }
}

// --- Aligned and circle ----------------------------------------------------------------------------

// The frame of an aligned or circle dimension: turned about the left point so that the measured
// points lie on one horizontal line; Back turns a point of the frame back onto the canvas.
struct TTurnedFrame {
    TDoublePoint Pivot;
    double Angle = 0.0;
    double U = 0.0; // the left point's X in the frame
    double V = 0.0; // the right point's X
    double C = 0.0; // the dimension line's Y

    TDoublePoint Back(double x, double y) const { return RotatePoint(Pivot, {x, y}, Angle); }
};

// Leaders, shelf and label of an aligned or circle dimension. leftLeader and rightLeader say
// which leaders are drawn, arrows whether they carry arrowheads.
void TurnedLeadersAndLabel(TDimensionPainter& d, const TTurnedFrame& f, bool leftLeader, bool rightLeader, bool arrows)
{
    const double g = d.G;
    const double w = d.W;
    const bool flat = d.Style().Flat;
    const TRowStyle toU = arrows ? d.Arrow(TRowStyle::rsRightSolid) : TRowStyle::rsNone;
    const TRowStyle fromV = arrows ? d.Arrow(TRowStyle::rsLeftSolid) : TRowStyle::rsNone;
    const double angle = flat ? 0.0 : f.Angle;
    switch (d.Style().Placement) {
    case 0: {
        if (flat) {
            const TDoublePoint t = f.Back((f.U + f.V) / 2, f.C - d.R / 2);
            d.Label(t.X - w / 2, t.Y);
        } else {
            const TDoublePoint t = f.Back((f.U + f.V) / 2 - w / 2, d.BandStart(f.C));
            d.Label(t.X, t.Y, angle);
        }
        break;
    }
    case 1: {
        if (leftLeader)
            d.Segment(f.Back(flat ? f.U - g : f.U - g - w, f.C), f.Back(f.U, f.C), toU);
        if (rightLeader)
            d.Segment(f.Back(f.V, f.C), f.Back(f.V + g, f.C), fromV);
        const TDoublePoint end = f.Back(f.U - g, f.C);
        if (flat) {
            d.Segment(end, {end.X - w - g / 2, end.Y});
            d.Label(end.X - w - g / 2 + kLabelInset, d.BandStart(end.Y));
        } else {
            const TDoublePoint t = f.Back(f.U - w - g + kLabelInset, d.BandStart(f.C));
            d.Label(t.X, t.Y, angle);
        }
        break;
    }
    case 2: {
        if (leftLeader)
            d.Segment(f.Back(f.U - g, f.C), f.Back(f.U, f.C), toU);
        if (rightLeader)
            d.Segment(f.Back(f.V, f.C), f.Back(flat ? f.V + g : f.V + g + w, f.C), fromV);
        const TDoublePoint end = f.Back(f.V + g, f.C);
        if (flat) {
            d.Segment(end, {end.X + w + g / 2, end.Y});
            d.Label(end.X + kLabelInset, d.BandStart(end.Y));
        } else {
            const TDoublePoint t = f.Back(f.V + g - kLabelInset, d.BandStart(f.C));
            d.Label(t.X, t.Y, angle);
        }
        break;
    }
    default: break;
    }
}

void TurnedEndMarks(TDimensionPainter& d, const TTurnedFrame& f)
{
    for (const double x : {f.U, f.V}) {
        if (d.Style().EndStyle == 2)
            d.PixelDot(f.Back(x, f.C));
        else if (d.Style().EndStyle == 3)
            d.Segment(f.Back(x + d.O, f.C - d.O), f.Back(x - d.O, f.C + d.O));
    }
}

// The frame of p1, p2 and p3 in pixels, p1 being the left one.
TTurnedFrame TurnedFrameOf(TDoublePoint p1, TDoublePoint p2, TDoublePoint p3)
{
    if (p1.X > p2.X)
        std::swap(p1, p2);
    TTurnedFrame f;
    f.Pivot = p1;
    f.Angle = AngleBetween(p1, p2);
    const TDoublePoint q2 = RotatePoint(p1, p2, -f.Angle);
    const TDoublePoint q3 = RotatePoint(p1, p3, -f.Angle);
    f.U = p1.X;
    f.V = q2.X;
    f.C = q3.Y;
    return f;
}

// Escapement of a label turned with the dimension (the pixel angle runs clockwise on the screen).
int TurnedEscapement(const TDimensionStyle& style, double angle)
{
    return style.Flat ? 0 : -RoundHalfEven(angle / kPi * 1800.0);
}

bool TurnedOpaque(const TDimensionStyle& style)
{
    return style.TextAlign == 0 || (style.Placement == 0 && style.Flat);
}

} // namespace

TRegion TLMDrawEngine::RectRegion(double x1, double y1, double x2, double y2)
{
    return TRegion::Rectangle(BoundedBox(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)));
}

void TLMDrawEngine::DrawHDimension(TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, const TDimensionStyle& style,
                                   TRegion& region)
{
    if (!HasConverters())
        return;
    TDimensionPainter d(*this, style, region);
    for (const TDoublePoint& m : {p1, p2}) {
        const double s = Overshoot(m.Y, p3.Y);
        d.WorldLine({m.X, m.Y + s}, {m.X, p3.Y + s});
    }
    TDoublePoint q1 = d.Pixel(p1);
    TDoublePoint q2 = d.Pixel(p2);
    TDoublePoint m1 = p1;
    TDoublePoint m2 = p2;
    if (q1.X > q2.X) {
        std::swap(q1, q2);
        std::swap(m1, m2);
    }
    const double y3 = d.Pixel(p3).Y;
    const bool vertical = style.Placement >= 3 && style.Placement <= 6;
    d.MakeLabelFont(vertical ? kUpwards : 0, style.Color, style.TextAlign != 1 && style.TextAlign != 2);
    if (RoundHalfEven(q1.X) != RoundHalfEven(q2.X)) {
        HorizontalLines(d, q1.X, q2.X, y3, m1.X, m2.X, p3.Y);
        for (const TDoublePoint& m : {m1, m2}) {
            const double x = d.Pixel(m).X;
            if (style.EndStyle == 2)
                d.Dot({m.X, p3.Y});
            else if (style.EndStyle == 3)
                d.PixelLine(x + d.O, y3 - d.O, x - d.O, y3 + d.O);
        }
    }
    HorizontalLabel(d, q1.X, q2.X, y3);
}

void TLMDrawEngine::DrawVDimension(TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, const TDimensionStyle& style,
                                   TRegion& region)
{
    if (!HasConverters())
        return;
    TDimensionPainter d(*this, style, region);
    for (const TDoublePoint& m : {p1, p2}) {
        const double s = Overshoot(m.X, p3.X);
        d.WorldLine({m.X + s, m.Y}, {p3.X + s, m.Y});
    }
    TDoublePoint q1 = d.Pixel(p1);
    TDoublePoint q2 = d.Pixel(p2);
    TDoublePoint m1 = p1;
    TDoublePoint m2 = p2;
    if (q1.Y > q2.Y) {
        std::swap(q1, q2);
        std::swap(m1, m2);
    }
    if (RoundHalfEven(q1.Y) == RoundHalfEven(q2.Y))
        return;
    const TDoublePoint q3 = d.Pixel(p3);
    d.MakeLabelFont(style.Placement <= 2 ? kUpwards : 0, style.Color, style.TextAlign == 0);
    VerticalParts(d, q1.Y, q2.Y, q3.X, q3.Y, m1.Y, m2.Y, p3.X);
    for (const TDoublePoint& m : {m1, m2}) {
        const double y = d.Pixel(m).Y;
        if (style.EndStyle == 2)
            d.Dot({p3.X, m.Y});
        else if (style.EndStyle == 3)
            d.PixelLine(q3.X + d.O, y - d.O, q3.X - d.O, y + d.O);
    }
}

void TLMDrawEngine::DrawADimension(TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, const TDimensionStyle& style,
                                   TRegion& region)
{
    if (!HasConverters())
        return;
    TDimensionPainter d(*this, style, region);
    const TTurnedFrame f = TurnedFrameOf(d.Pixel(p1), d.Pixel(p2), d.Pixel(p3));
    const double y = f.Pivot.Y;
    const double s = f.C > y ? d.O : -d.O;
    d.Segment(f.Back(f.U, y + s), f.Back(f.U, f.C + s));
    d.Segment(f.Back(f.V, y + s), f.Back(f.V, f.C + s));
    d.MakeLabelFont(TurnedEscapement(style, f.Angle), style.Color, TurnedOpaque(style));
    if (RoundHalfEven(f.U) != RoundHalfEven(f.V)) {
        if (style.Placement == 0)
            d.Segment(f.Back(f.U, f.C), f.Back(f.V, f.C), d.Arrow(TRowStyle::rsBothSolid));
        TurnedLeadersAndLabel(d, f, true, true, true);
    }
    TurnedEndMarks(d, f);
}

void TLMDrawEngine::DrawCDimension(TDoublePoint p1, TDoublePoint p2, const TDimensionStyle& style, TRegion& region)
{
    if (!HasConverters())
        return;
    TDimensionPainter d(*this, style, region);
    const TDoublePoint q1 = d.Pixel(p1);
    const TDoublePoint q2 = d.Pixel(p2);
    const TTurnedFrame f = TurnedFrameOf(q1, q2, MidPoint(q1, q2));
    d.Add(SegmentRegion(q1, q1));
    d.MakeLabelFont(TurnedEscapement(style, f.Angle), style.FontColor, TurnedOpaque(style));
    if (RoundHalfEven(f.U) != RoundHalfEven(f.V)) {
        if (style.ThroughLine || style.Placement == 0)
            d.Segment(f.Back(f.U, f.C), f.Back(f.V, f.C), d.Arrow(TRowStyle::rsBothSolid));
        const bool second = style.SecondLeader;
        TurnedLeadersAndLabel(d, f, style.Placement == 1 || second, style.Placement == 2 || second, !style.ThroughLine);
    }
    TurnedEndMarks(d, f);
}

} // namespace kredix
