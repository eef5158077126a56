#include "platform/metafile/TMetafileMapping.h"

#include <cmath>
#include <uemf.h>

namespace kredix {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// ModifyWorldTransform's mode that replaces the transform (libUEMF names only the other three).
constexpr std::uint32_t kModifySet = 4;

// The size below which a mapping record is not used: its fixed fields.
std::uint64_t MinimumSize(std::uint32_t type)
{
    switch (type) {
    case U_EMR_SETMAPMODE: return 12;
    case U_EMR_SCALEVIEWPORTEXTEX:
    case U_EMR_SCALEWINDOWEXTEX: return 24;
    case U_EMR_SETWORLDTRANSFORM: return 32;
    case U_EMR_MODIFYWORLDTRANSFORM: return 36;
    default: return 16;
    }
}

QTransform Translate(QPointF offset)
{
    return QTransform::fromTranslate(offset.x(), offset.y());
}

} // namespace

bool TMetafileMapping::ApplyEnhanced(std::uint32_t type, const TMetafileRecordView& r)
{
    switch (type) {
    case U_EMR_SETMAPMODE:
    case U_EMR_SETWINDOWEXTEX:
    case U_EMR_SETWINDOWORGEX:
    case U_EMR_SETVIEWPORTEXTEX:
    case U_EMR_SETVIEWPORTORGEX:
    case U_EMR_SCALEWINDOWEXTEX:
    case U_EMR_SCALEVIEWPORTEXTEX:
    case U_EMR_SETWORLDTRANSFORM:
    case U_EMR_MODIFYWORLDTRANSFORM: break;
    default: return false;
    }
    if (r.Size() < MinimumSize(type))
        return true;
    switch (type) {
    case U_EMR_SETMAPMODE: SetMapMode(r.U32(8)); break;
    case U_EMR_SETWINDOWEXTEX: SetWindowExt(QSizeF(r.I32(8), r.I32(12))); break;
    case U_EMR_SETWINDOWORGEX: FWindowOrg = r.PointL(8); break;
    case U_EMR_SETVIEWPORTEXTEX: SetViewportExt(QSizeF(r.I32(8), r.I32(12))); break;
    case U_EMR_SETVIEWPORTORGEX: FViewportOrg = r.PointL(8); break;
    case U_EMR_SCALEWINDOWEXTEX: ScaleExtent(FWindowExt, r.I32(8), r.I32(12), r.I32(16), r.I32(20)); break;
    case U_EMR_SCALEVIEWPORTEXTEX: ScaleExtent(FViewportExt, r.I32(8), r.I32(12), r.I32(16), r.I32(20)); break;
    case U_EMR_SETWORLDTRANSFORM: ApplyWorldTransform(r, false); break;
    default: ApplyWorldTransform(r, true); break;
    }
    return true;
}

void TMetafileMapping::SetMapMode(std::uint32_t mode)
{
    if (mode >= U_MM_TEXT && mode <= U_MM_ANISOTROPIC)
        FMapMode = mode;
}

void TMetafileMapping::SetWindowExt(QSizeF extent)
{
    if (extent.width() != 0 && extent.height() != 0)
        FWindowExt = extent;
}

void TMetafileMapping::SetViewportExt(QSizeF extent)
{
    if (extent.width() != 0 && extent.height() != 0)
        FViewportExt = extent;
}

void TMetafileMapping::ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom)
{
    ScaleExtent(FWindowExt, xNum, xDenom, yNum, yDenom);
}

void TMetafileMapping::ScaleExtent(QSizeF& extent, double xNum, double xDenom, double yNum, double yDenom)
{
    if (xDenom == 0 || yDenom == 0)
        return;
    const QSizeF scaled(extent.width() * xNum / xDenom, extent.height() * yNum / yDenom);
    if (scaled.width() != 0 && scaled.height() != 0)
        extent = scaled;
}

void TMetafileMapping::ApplyWorldTransform(const TMetafileRecordView& r, bool modify)
{
    const double m[6] = {r.F32(8), r.F32(12), r.F32(16), r.F32(20), r.F32(24), r.F32(28)};
    for (const double v : m)
        if (!std::isfinite(v))
            return;
    const QTransform given(m[0], m[1], m[2], m[3], m[4], m[5]);
    if (!modify) {
        FWorld = given;
        return;
    }
    switch (r.U32(32)) {
    case U_MWT_IDENTITY: FWorld = QTransform(); break;
    case U_MWT_LEFTMULTIPLY: FWorld = given * FWorld; break;
    case U_MWT_RIGHTMULTIPLY: FWorld = FWorld * given; break;
    case kModifySet: FWorld = given; break;
    default: break;
    }
}

QTransform TMetafileMapping::PageToDevice() const
{
    const double perMmX = FDevicePerMm.width(), perMmY = FDevicePerMm.height();
    double sx = 1, sy = 1;
    switch (FMapMode) {
    case U_MM_LOMETRIC:
        sx = perMmX / 10;
        sy = -perMmY / 10;
        break;
    case U_MM_HIMETRIC:
        sx = perMmX / 100;
        sy = -perMmY / 100;
        break;
    case U_MM_LOENGLISH:
        sx = perMmX * kMillimetresPerInch / 100;
        sy = -perMmY * kMillimetresPerInch / 100;
        break;
    case U_MM_HIENGLISH:
        sx = perMmX * kMillimetresPerInch / 1000;
        sy = -perMmY * kMillimetresPerInch / 1000;
        break;
    case U_MM_TWIPS:
        sx = perMmX * kMillimetresPerInch / 1440;
        sy = -perMmY * kMillimetresPerInch / 1440;
        break;
    case U_MM_ISOTROPIC:
    case U_MM_ANISOTROPIC:
        sx = FViewportExt.width() / FWindowExt.width();
        sy = FViewportExt.height() / FWindowExt.height();
        if (FMapMode == U_MM_ISOTROPIC) {
            const double common = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(common, sx);
            sy = std::copysign(common, sy);
        }
        break;
    default: break;
    }
    return Translate(-FWindowOrg) * QTransform::fromScale(sx, sy) * Translate(FViewportOrg);
}

} // namespace kredix
