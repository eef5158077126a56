// TFigure: construction, identity and names, point lists, styles and bound lines.

#include "model/figures/TFigure.h"

#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace kredix {

TFigure::TFigure(const TFigureArgs& args)
    : FReal(args.Real), FHandle(HandleTable().Add(this)), FLayer(args.Layer), FDrawing(args.Drawing)
{
    if (FDrawing) {
        FVerticalZero = FDrawing->GetVerticalZero();
        FHorizontalZero = FDrawing->GetHorizontalZero();
    }
}

TFigure::~TFigure()
{
    Deselect();
    UnbindAll();
    HandleTable().Remove(FHandle);
}

THandleTable<TFigure>& TFigure::HandleTable()
{
    static THandleTable<TFigure> table;
    return table;
}

TFigure* TFigure::FromHandle(THandle handle)
{
    return HandleTable().Find(handle);
}

void TFigure::KeepHandleOut(THandle number)
{
    HandleTable().KeepOut(number);
}

// The class name without its leading letter, then the handle in decimal, made in one string:
// every new figure gets one.
QString TFigure::GetName()
{
    const QStringView stem = QStringView(ClassName()).mid(1);
    char digits[std::numeric_limits<THandle>::digits10 + 1];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), FHandle);
    const auto digitCount = static_cast<qsizetype>(written.ptr - digits);
    QString name(stem.size() + digitCount, Qt::Uninitialized);
    QChar* at = std::copy(stem.begin(), stem.end(), name.data());
    for (const char* digit = digits; digit != written.ptr; ++digit)
        *at++ = QLatin1Char(*digit);
    FName = std::move(name);
    return FName;
}

// A default name ends in a handle written in decimal without leading zeros. When a name that
// came from a record ends so, no later handle may be that number.
void TFigure::ReserveNameNumber(const QString& name)
{
    constexpr qsizetype kMaxDigits = 10; // 4294967295
    qsizetype start = name.size();
    while (start > 0 && name[start - 1].isDigit() && name[start - 1].unicode() < 0x80)
        --start;
    const qsizetype digits = name.size() - start;
    if (digits == 0 || digits > kMaxDigits || name[start] == u'0')
        return;
    bool ok = false;
    const qulonglong number = QStringView(name).sliced(start).toULongLong(&ok);
    if (ok && number <= std::numeric_limits<THandle>::max())
        KeepHandleOut(static_cast<THandle>(number));
}

// --- Points ----------------------------------------------------------------------------------------

namespace {

TDoublePoint PointOf(const TDoublePointArr& points, int index)
{
    if (index < 1 || static_cast<std::size_t>(index) > points.size())
        return {};
    return points[static_cast<std::size_t>(index) - 1];
}

} // namespace

TDoublePoint TFigure::GetPoint(int index) const
{
    return PointOf(FPoints, index);
}

void TFigure::SetPoint(int index, TDoublePoint point)
{
    if (index < 1)
        return;
    const auto wanted = static_cast<std::size_t>(index);
    const std::size_t added = wanted > FPoints.size() ? wanted - FPoints.size() : 0;
    if (added > 0)
        FPoints.resize(wanted);
    FPoints[wanted - 1] = point;
    for (std::size_t i = 0; i < added; ++i)
        PointAdded();
}

TDoublePoint TFigure::GetBasePoint(int index) const
{
    return PointOf(FBasePoints, index);
}

void TFigure::SetBasePoint(int index, TDoublePoint point)
{
    if (index < 1)
        return;
    const auto wanted = static_cast<std::size_t>(index);
    if (wanted > FBasePoints.size())
        FBasePoints.resize(wanted);
    FBasePoints[wanted - 1] = point;
}

void TFigure::ReplacePoints(TDoublePointArr points, TDoublePointArr basePoints)
{
    FPoints = std::move(points);
    FBasePoints = std::move(basePoints);
    FPointCount = static_cast<int>(FPoints.size());
    FreeRegion();
}

TDoublePointArr TFigure::GetPoints() const
{
    return GetFirstPoints(FPointCount);
}

TDoublePointArr TFigure::GetFirstPoints(int n) const
{
    const int count = std::max(0, std::min(n, FPointCount));
    TDoublePointArr points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points[static_cast<std::size_t>(i)] = GetPoint(i + 1);
    return points;
}

// --- Styles ----------------------------------------------------------------------------------------

void TFigure::SetStyleValue(int kind, int value)
{
    switch (kind & 0x7F) {
    case 0: FPenColor = value; break;
    case 1: FPenWidth = value; break;
    case 2: FBrushColor = value; break;
    case 3: FPenStyle = StyleFromStored<TPenStyle>(value); break;
    case 4: FBrushStyle = StyleFromStored<TBrushStyle>(value); break;
    case 5: FRowStyle = StyleFromStored<TRowStyle>(value); break;
    default: break;
    }
}

TStroke TFigure::GetStroke() const
{
    return {FPenColor, FPenWidth, FPenStyle.value_or(TPenStyle::psSolid), FRowStyle.value_or(TRowStyle::rsNone),
            nullptr};
}

TFill TFigure::GetFill() const
{
    return {FBrushColor, FBrushStyle.value_or(TBrushStyle::bsClear)};
}

bool TFigure::SetTextValue(std::uint8_t, const QString&, double, std::uint8_t, std::uint8_t)
{
    return false;
}

void TFigure::CopyBaseTo(TFigure& target) const
{
    target.FLayer = FLayer;
    target.FAngle = FAngle;
    target.FAngle2 = FAngle2;
    target.FPointCount = FPointCount;
    target.FPenWidth = FPenWidth;
    target.FPenColor = FPenColor;
    target.FPenStyle = FPenStyle;
    for (std::size_t i = 0; i < FPoints.size(); ++i)
        target.SetPoint(static_cast<int>(i) + 1, FPoints[i]);
    for (std::size_t i = 0; i < FBasePoints.size(); ++i)
        target.SetBasePoint(static_cast<int>(i) + 1, FBasePoints[i]);
}

// --- Bound lines -----------------------------------------------------------------------------------

void TFigure::AddBoundLine(const TFigure& line)
{
    FBoundLines.emplace_back(&line);
}

void TFigure::RemoveBoundLine(const TFigure& line)
{
    const auto found =
        std::find_if(FBoundLines.begin(), FBoundLines.end(), [&](const TFigureRef& entry) { return entry.Is(&line); });
    if (found != FBoundLines.end())
        FBoundLines.erase(found);
}

void TFigure::UnbindAll()
{
    ReleaseOwnBindings();
    const std::vector<TFigureRef> lines = std::move(FBoundLines);
    FBoundLines.clear();
    for (const TFigureRef& entry : lines)
        if (TFigure* line = entry.Get())
            line->ReleaseBindingsTo(*this);
}

void TFigure::FollowFigure(TFigure&, double, double) {}

void TFigure::ReleaseBindingsTo(TFigure&) {}

// --- Operations the classes fill ---------------------------------------------------------------------

void TFigure::Draw(TLMDrawEngine&, bool) {}

void TFigure::DrawGuides(TLMDrawEngine&) {}

bool TFigure::ClickStep(int, double, double)
{
    return false;
}

void TFigure::MoveStep(int, double, double) {}

void TFigure::FillPopupMenu(TMenuItem&, int&) {}

void TFigure::PopupCommand(int) {}

void TFigure::GetVectors(TVector&, TDoublePoint) const {}

} // namespace kredix
