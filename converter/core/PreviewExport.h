#pragma once
// Writers of the viewer's entity store: DXF (entities section only), IGES and the native text
// format, chosen by the engine's export code. Numbers always use a point, whatever the locale.
// Each writer visits slots 1 to the highest used one, skipping empty slots and hidden records.

#include "converter/core/ViewerEngine.h"

#include <QByteArray>
#include <QString>

namespace frezik {

// Export codes of `CadType`: 2 DXF, 3 IGES, anything else the native text format.
inline constexpr int kCadTypeDxf = 2;
inline constexpr int kCadTypeIges = 3;

// Four decimals, trailing zeros dropped (keeping one after a bare point), no zero before the
// point: 12.5 -> "12.5", 3 -> "3.0", 0.25 -> ".25", -0.25 -> "-.25", 0 -> ".0". Never truncated.
QString FormatCoord(double value);
// Seven digits, zeros on the left.
QString ZeroPad(int value);

int ColorToDxfColor(TColor colour);
int ColorToIgesColor(TColor colour);
int ColorToPaletteIndex(TColor colour);

// The whole file contents of each format, lines ending in CR LF.
QByteArray DxfText(const TEntityStore& store);
QByteArray NativeText(const TEntityStore& store);

// Writes the store in the format the engine's `CadType` chooses and remembers the file name.
// Each writes the whole file or leaves the old one as it was: false, with the reason in error
// when given, when the file could not be written.
bool SaveDrawing(ViewerEngine& engine, const QString& fileName, QString* error = nullptr);
bool SaveDxf(const TEntityStore& store, const QString& fileName, QString* error = nullptr);
// `metric` declares the coordinates as millimetres, otherwise as inches.
bool SaveIges(const TEntityStore& store, const QString& fileName, bool metric, QString* error = nullptr);
bool SaveNativeText(const TEntityStore& store, const QString& fileName, QString* error = nullptr);

} // namespace frezik
