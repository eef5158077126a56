// TDrawingDocument: the selection as a whole: moving, aligning and spreading, mirroring, turning,
// scaling, duplicating and arrays, its bounds, and binding line ends to the figures under them.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TDrawingTexts.h"
#include "model/figures/TMoveGroup.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TRounding.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

// Radians per degree of RotateSelection: the stored factor, slightly less than pi / 180.
constexpr double kDegreeFactor = 0.017453;

double VerticalCentre(const TDoubleRect& box)
{
    return (box.Top + box.Bottom) / 2.0;
}

double HorizontalCentre(const TDoubleRect& box)
{
    return (box.Left + box.Right) / 2.0;
}

// The figure whose key is least (or greatest), the earlier one on ties.
std::size_t ExtremeIndex(const std::vector<TDoubleRect>& boxes, double TDoubleRect::*key, bool greatest)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        const double value = boxes[i].*key;
        if (greatest ? value > boxes[best].*key : value < boxes[best].*key)
            best = i;
    }
    return best;
}

// The free inner slot (1 .. n - 2) nearest to centre, the lower one on equal distance; slot 1
// when every inner slot is taken.
std::size_t NearestFreeSlot(const std::vector<double>& places, const std::vector<bool>& taken, double centre)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i + 1 < places.size(); ++i)
        if (!taken[i] && (best == 0 || std::abs(places[i] - centre) < std::abs(places[best] - centre)))
            best = i;
    return best == 0 ? 1 : best;
}

std::vector<TDoubleRect> BoundsOf(const std::vector<TFigurePtr>& figures)
{
    std::vector<TDoubleRect> boxes;
    boxes.reserve(figures.size());
    for (const TFigurePtr& figure : figures)
        boxes.push_back(figure->GetBoundsRect());
    return boxes;
}

// Every figure but the two extremes takes a slot between them: places at the lower extreme's
// centre plus i steps (i = 0 .. n - 1), and each figure moves along the axis by slot - centre.
void Spread(const std::vector<TFigurePtr>& figures, std::size_t low, std::size_t high,
            const std::vector<double>& centres, const std::vector<double>& places, bool vertical)
{
    std::vector<bool> taken(places.size(), false);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (i == low || i == high)
            continue;
        const std::size_t slot = NearestFreeSlot(places, taken, centres[i]);
        taken[slot] = true;
        const double shift = places[slot] - centres[i];
        figures[i]->Move(vertical ? 0.0 : shift, vertical ? shift : 0.0);
    }
}

} // namespace

std::vector<TFigurePtr> TDrawingDocument::SelectedFigures() const
{
    std::vector<TFigurePtr> selected;
    for (const TFigurePtr& figure : FFigures)
        if (figure->GetSelected())
            selected.push_back(figure);
    return selected;
}

// --- Moving ----------------------------------------------------------------------------------------

// The selected figures move as one group, so a line bound to another selected figure moves once.
void TDrawingDocument::MoveSelection(double dx, double dy)
{
    const std::vector<TFigurePtr> selected = SelectedFigures();
    if (selected.empty())
        return;
    RecordModifyUndo(nullptr);
    std::vector<TFigure*> figures;
    figures.reserve(selected.size());
    for (const TFigurePtr& figure : selected)
        figures.push_back(figure.get());
    MoveFigures(figures, dx, dy);
    if (OnFigureMoved)
        for (TFigure* figure : figures)
            OnFigureMoved(*figure, dx, dy);
    MarkChangedWithUndo();
}

// --- Aligning and spreading ------------------------------------------------------------------------

void TDrawingDocument::AlignSelection(int first, int second)
{
    std::vector<TFigurePtr> figures;
    CollectSelectedFigures(&figures);
    if (figures.size() < 2)
        return;
    const auto marked = std::find_if(figures.begin(), figures.end(),
                                     [](const TFigurePtr& figure) { return figure->GetFirstSelected() != 0; });
    const TFigurePtr reference = marked != figures.end() ? *marked : figures.front();
    RecordModifyUndo(nullptr);
    if (second == 4 && figures.size() > 2)
        SpreadVertically(figures);
    if (first == 4 && figures.size() > 2)
        SpreadHorizontally(figures);
    AlignToReference(figures, *reference, first, second);
    MarkChangedWithUndo();
    Refresh();
}

// Extremes by MinY; places at whole millimetres (halves to even) from the lowest centre.
void TDrawingDocument::SpreadVertically(const std::vector<TFigurePtr>& figures)
{
    const std::vector<TDoubleRect> boxes = BoundsOf(figures);
    const std::size_t low = ExtremeIndex(boxes, &TDoubleRect::Top, false);
    const std::size_t high = ExtremeIndex(boxes, &TDoubleRect::Top, true);
    std::vector<double> centres;
    for (const TDoubleRect& box : boxes)
        centres.push_back(VerticalCentre(box));
    const double step = (centres[high] - centres[low]) / static_cast<double>(figures.size() - 1);
    std::vector<double> places;
    for (std::size_t i = 0; i < figures.size(); ++i)
        places.push_back(centres[low] + RoundHalfEven(static_cast<double>(i) * step));
    Spread(figures, low, high, centres, places, true);
}

// Extremes by MaxX; exact places from the leftmost centre.
void TDrawingDocument::SpreadHorizontally(const std::vector<TFigurePtr>& figures)
{
    const std::vector<TDoubleRect> boxes = BoundsOf(figures);
    const std::size_t low = ExtremeIndex(boxes, &TDoubleRect::Right, false);
    const std::size_t high = ExtremeIndex(boxes, &TDoubleRect::Right, true);
    std::vector<double> centres;
    for (const TDoubleRect& box : boxes)
        centres.push_back(HorizontalCentre(box));
    const double step = (centres[high] - centres[low]) / static_cast<double>(figures.size() - 1);
    std::vector<double> places;
    for (std::size_t i = 0; i < figures.size(); ++i)
        places.push_back(centres[low] + static_cast<double>(i) * step);
    Spread(figures, low, high, centres, places, false);
}

// Top and bottom follow the page's vertical zero, left and right its horizontal zero.
void TDrawingDocument::AlignToReference(const std::vector<TFigurePtr>& figures, const TFigure& reference, int first,
                                        int second)
{
    const TPageFrame page = GetPageFrame();
    const bool zeroTop = page.VerticalZero != 0;
    const bool zeroLeft = page.HorizontalZero == 0;
    for (const TFigurePtr& figure : figures) {
        if (figure.get() == &reference)
            continue;
        const TDoubleRect r = reference.GetBoundsRect();
        const TDoubleRect f = figure->GetBoundsRect();
        double dy = 0.0;
        if (first == 1)
            dy = zeroTop ? r.Top - f.Top : r.Bottom - f.Bottom;
        else if (first == 2)
            dy = zeroTop ? r.Bottom - f.Bottom : r.Top - f.Top;
        else if (first == 3)
            dy = VerticalCentre(r) - VerticalCentre(f);
        if (first >= 1 && first <= 3)
            figure->Move(0.0, dy);
        double dx = 0.0;
        if (second == 1)
            dx = zeroLeft ? r.Left - f.Left : r.Right - f.Right;
        else if (second == 2)
            dx = zeroLeft ? r.Right - f.Right : r.Left - f.Left;
        else if (second == 3)
            dx = HorizontalCentre(r) - HorizontalCentre(f);
        if (second >= 1 && second <= 3)
            figure->Move(dx, 0.0);
    }
}

// --- Mirroring, turning, scaling -------------------------------------------------------------------

// With copy the selection is duplicated in place first and the copies, now selected, are
// mirrored: undoing the duplicate's insert step takes them away again.
void TDrawingDocument::MirrorSelection(TDoublePoint a, TDoublePoint b, bool copy)
{
    if (copy)
        DuplicateSelection(0.0, 0.0);
    else
        RecordModifyUndo(nullptr);
    for (const TFigurePtr& figure : SelectedFigures())
        figure->Mirror(a, b);
    Refresh();
    MarkChangedWithUndo();
}

void TDrawingDocument::RotateSelection(TDoublePoint centre, double degrees)
{
    if (degrees == 0.0)
        return;
    RecordModifyUndo(nullptr);
    for (const TFigurePtr& figure : SelectedFigures())
        figure->Rotate(centre, degrees * kDegreeFactor);
    Refresh();
    MarkChangedWithUndo();
}

void TDrawingDocument::ScaleSelection(TDoublePoint centre, double sx, double sy)
{
    for (const TFigurePtr& figure : Selection())
        if (figure->GetSelected())
            figure->Scale(centre, sx, sy);
    Refresh();
    SetModified(true);
}

// --- Bounds ----------------------------------------------------------------------------------------

TDoubleRect TDrawingDocument::GetSelectionRect() const
{
    if (Selection().empty())
        return {};
    TDoubleRect box = Selection().front()->GetBoundsRect();
    TDoubleRect rect{box.Left, box.Bottom, box.Right, box.Top};
    for (const TFigurePtr& figure : Selection()) {
        box = figure->GetBoundsRect();
        rect.Left = std::min(rect.Left, box.Left);
        rect.Top = std::max(rect.Top, box.Bottom);
        rect.Right = std::max(rect.Right, box.Right);
        rect.Bottom = std::min(rect.Bottom, box.Top);
    }
    return rect;
}

void TDrawingDocument::GetSelectionBounds(double& maxX, double& maxY, double& minX, double& minY)
{
    std::vector<TFigurePtr> figures;
    CollectSelectedFigures(&figures);
    maxX = maxY = minX = minY = 0.0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const TDoubleRect box = figures[i]->GetBoundsRect();
        maxX = i == 0 ? box.Right : std::max(maxX, box.Right);
        maxY = i == 0 ? box.Bottom : std::max(maxY, box.Bottom);
        minX = i == 0 ? box.Left : std::min(minX, box.Left);
        minY = i == 0 ? box.Top : std::min(minY, box.Top);
    }
}

// --- Copies ----------------------------------------------------------------------------------------

void TDrawingDocument::DuplicateSelection(double dx, double dy)
{
    std::vector<TFigurePtr> figures;
    CollectSelectedFigures(&figures);
    if (figures.empty())
        return;
    DeSelectAll(0);
    std::vector<TFigurePtr> copies;
    for (const TFigurePtr& figure : figures) {
        TFigurePtr copy = figure->Clone();
        if (!copy)
            continue;
        copy->Move(dx, dy);
        copies.push_back(std::move(copy));
    }
    InsertFigures(copies, {.Select = true});
    Refresh();
    MarkChangedWithUndo();
}

// An array of nothing still leaves its (empty) insert step and its notice.
void TDrawingDocument::InsertArrayCopies(std::vector<TFigurePtr> copies)
{
    if (!copies.empty()) {
        InsertFigures(copies);
    } else {
        if (FRecordUndo)
            AddUndoAction(TInsertUndo{});
        if (OnObjectInserted)
            OnObjectInserted();
    }
    Refresh();
    MarkChangedWithUndo();
}

void TDrawingDocument::ReportArrayCut(long long copies)
{
    Prompts().MessageDlg(texts::kArrayCut.arg(copies), TMsgDlgType::mtWarning, mbOKOnly);
}

// Positions (0, 0) .. (columns - 1, rows - 1) by rows, the original's own position left out.
void TDrawingDocument::ArrayRectSelection(int columns, int rows, double dx, double dy)
{
    std::vector<TFigurePtr> figures;
    CollectSelectedFigures(&figures);
    if (figures.empty()) {
        InsertArrayCopies({});
        return;
    }
    const auto count = static_cast<long long>(figures.size());
    const long long wanted = (static_cast<long long>(std::max(columns, 0)) * std::max(rows, 0) - 1) * count;
    columns = std::min(columns, kMaxArrayCount);
    rows = std::min(rows, kMaxArrayCount);
    const long long positions = kMaxArrayCopies / count + 1;
    if (columns > positions) {
        columns = static_cast<int>(positions);
        rows = std::min(rows, 1);
    } else if (columns > 0 && static_cast<long long>(columns) * rows > positions) {
        rows = static_cast<int>(positions / columns);
    }
    std::vector<TFigurePtr> copies;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            if (i == 0 && j == 0)
                continue;
            for (const TFigurePtr& figure : figures) {
                TFigurePtr copy = figure->Clone();
                if (!copy)
                    continue;
                copy->Move(j * dx, i * dy);
                copies.push_back(std::move(copy));
            }
        }
    const long long made = (static_cast<long long>(std::max(columns, 0)) * std::max(rows, 0) - 1) * count;
    InsertArrayCopies(std::move(copies));
    if (made < wanted)
        ReportArrayCut(std::max(made, 0LL));
}

// N = trunc(2 pi / |angle|) positions round the centre, the step 2 pi / N with the angle's sign:
// the copies always divide the full circle evenly.
void TDrawingDocument::ArrayPolarSelection(TDoublePoint centre, double radians)
{
    if (radians == 0.0)
        return;
    // An angle that is no finite number comes only from a macro or a plug-in.
    if (!std::isfinite(radians)) {
        Prompts().MessageDlg(texts::kArrayAngleRefused, TMsgDlgType::mtWarning, mbOKOnly);
        return;
    }
    std::vector<TFigurePtr> figures;
    CollectSelectedFigures(&figures);
    if (figures.empty()) {
        InsertArrayCopies({});
        return;
    }
    const auto count = static_cast<long long>(figures.size());
    const double wanted = std::trunc(2.0 * kPi / std::abs(radians));
    const long long limit = std::min<long long>(kMaxArrayCount, kMaxArrayCopies / count + 1);
    const long long n = wanted > static_cast<double>(limit) ? limit : static_cast<long long>(wanted);
    const double step = (radians > 0 ? 2.0 * kPi : -2.0 * kPi) / static_cast<double>(std::max(n, 1LL));
    double maxX, maxY, minX, minY;
    GetSelectionBounds(maxX, maxY, minX, minY);
    const TDoublePoint start{(minX + maxX) / 2.0, (minY + maxY) / 2.0};
    std::vector<TFigurePtr> copies;
    for (long long k = 1; k < n; ++k) {
        const double angle = static_cast<double>(k) * step;
        const TDoublePoint target = RotatePoint(centre, start, angle);
        for (const TFigurePtr& figure : figures) {
            TFigurePtr copy = figure->Clone();
            if (!copy)
                continue;
            copy->Move(target.X - start.X, target.Y - start.Y);
            copy->Rotate(target, angle);
            copies.push_back(std::move(copy));
        }
    }
    InsertArrayCopies(std::move(copies));
    if (static_cast<double>(n) < wanted)
        ReportArrayCut((n - 1) * count);
}

// --- Binding line ends -------------------------------------------------------------------------------

void TDrawingDocument::BoundLinePoint(TFigure& line, int pointIndex, TDoublePoint point)
{
    auto* asLine = dynamic_cast<TLine*>(&line);
    auto* asPolyline = dynamic_cast<TPolyline*>(&line);
    if (!asLine && !asPolyline)
        return;
    const bool start = pointIndex == 1;
    const bool end = asLine ? pointIndex == 2 : pointIndex == line.GetPointCount();
    for (auto it = FFigures.rbegin(); it != FFigures.rend(); ++it) {
        TFigure* figure = it->get();
        if (figure == &line || !figure->HitTest(point.X, point.Y))
            continue;
        if (asLine && start)
            asLine->BindStart(figure);
        else if (asLine && end)
            asLine->BindEnd(figure);
        else if (asPolyline && start)
            asPolyline->BindStart(figure);
        else if (asPolyline && end)
            asPolyline->BindEnd(figure);
    }
    Refresh();
    SetModified(true);
}

} // namespace kredix
