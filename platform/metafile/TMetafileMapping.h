#pragma once
// The mapping part of a metafile's device context: mapping mode, window and viewport (origin and
// extent) and, for an enhanced metafile, the world transform, as the metafile's records set them.
// It maps the records' logical units to the units of the metafile's reference device, as the
// window system does: world transform, then window to viewport. The fixed mapping modes take
// their millimetre or inch sizes at the reference device's pixels per millimetre. A value type,
// so a saved device context keeps a copy; the player and the vector import both keep one.

#include "platform/metafile/TMetafileRecordView.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>
#include <cstdint>

namespace kredix {

class TMetafileMapping {
public:
    TMetafileMapping() = default;
    // devicePerMm: the reference device's pixels per millimetre, across and down.
    explicit TMetafileMapping(QSizeF devicePerMm) : FDevicePerMm(devicePerMm) {}

    // Applies an enhanced-metafile record that sets the mapping mode, the window, the viewport or
    // the world transform; false for any other record. A record shorter than its fields, an
    // extent of 0 and a transform that is no number change nothing.
    bool ApplyEnhanced(std::uint32_t type, const TMetafileRecordView& r);

    void SetMapMode(std::uint32_t mode);
    // The starting window of a Windows metafile, taken as it is: an empty extent maps nothing
    // until a record sets one.
    void StartWindow(QPointF origin, QSizeF extent)
    {
        FWindowOrg = origin;
        FWindowExt = extent;
    }
    void SetWindowOrg(QPointF origin) { FWindowOrg = origin; }
    void OffsetWindowOrg(QPointF offset) { FWindowOrg += offset; }
    void SetWindowExt(QSizeF extent);
    void ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom);

    QPointF WindowOrg() const { return FWindowOrg; }
    QSizeF WindowExt() const { return FWindowExt; }

    // Logical page units to reference device units (window, viewport, mapping mode).
    QTransform PageToDevice() const;
    // Logical units of the records to reference device units: the world transform, then the page.
    QTransform LogicalToDevice() const { return FWorld * PageToDevice(); }

private:
    void SetViewportExt(QSizeF extent);
    static void ScaleExtent(QSizeF& extent, double xNum, double xDenom, double yNum, double yDenom);
    void ApplyWorldTransform(const TMetafileRecordView& r, bool modify);

    QSizeF FDevicePerMm{1, 1};
    std::uint32_t FMapMode = 1;
    QPointF FWindowOrg;
    QSizeF FWindowExt{1, 1};
    QPointF FViewportOrg;
    QSizeF FViewportExt{1, 1};
    QTransform FWorld;
};

} // namespace kredix
