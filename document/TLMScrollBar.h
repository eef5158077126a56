#pragma once
// A scroll bar with a 32-bit range, position and page size. It keeps Min, Max, PageSize and
// Position itself and drives a child QScrollBar to show them; user actions on the child come
// back as scroll codes through DoScroll. The child is owned through Qt's parent link.
//
// Invariants: Min <= Max; PageSize <= Max - Min + 1; Min <= Position <= Max - PageSize + 1
// (or Max when PageSize <= 1).

#include "document/TLMPanelTypes.h"

#include <QWidget>
#include <functional>

class QScrollBar;

namespace kredix {

class TLMScrollBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int PageSize READ PageSize WRITE SetPageSize)
    Q_PROPERTY(int SmallChange READ SmallChange WRITE SetSmallChange)
    Q_PROPERTY(int LargeChange READ LargeChange WRITE SetLargeChange)
public:
    explicit TLMScrollBar(TScrollBarKind kind = TScrollBarKind::sbHorizontal, QWidget* parent = nullptr);

    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind kind);

    int Position() const { return FPosition; }
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int PageSize() const { return FPageSize; }
    int SmallChange() const { return FSmallChange; }
    int LargeChange() const { return FLargeChange; }

    void SetPosition(int value) { SetParams(value, FMin, FMax, FPageSize); }
    void SetMin(int value) { SetParams(FPosition, value, FMax, FPageSize); }
    void SetMax(int value) { SetParams(FPosition, FMin, value, FPageSize); }
    void SetPageSize(int value) { SetParams(FPosition, FMin, FMax, value); }
    // Increments below 1 become 1.
    void SetSmallChange(int value);
    void SetLargeChange(int value);

    // Sets all four at once with the clamping of the invariants; throws std::invalid_argument
    // and changes nothing when max < min. Fires OnChange when the position changed.
    void SetParams(int position, int min, int max, int pageSize);

    // Applies a user action: moves by the increments, to an end or to trackPos, clamped; then
    // OnScroll may adjust the position before it is set.
    void DoScroll(TScrollCode code, int trackPos = 0);

    std::function<void()> OnChange;
    std::function<void(TScrollCode code, int& position)> OnScroll;

private:
    int ClampPosition(long long position) const;
    void SyncControl();
    void ControlAction(int action);

    TScrollBarKind FKind;
    int FPosition = 0;
    int FMin = 0;
    int FMax = 100;
    int FPageSize = 0;
    int FSmallChange = 1;
    int FLargeChange = 1;
    QScrollBar* FControl;
};

} // namespace kredix
