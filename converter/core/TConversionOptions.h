#pragma once
// The option values one conversion works with, copied from the main window's controls when the
// run starts. A plain value: the worker owns its copy, so the window may change its controls
// while a run goes on.

#include "platform/canvas/TColor.h"

#include <QChar>
#include <array>

namespace frezik {

struct TConversionOptions {
    static constexpr int kPenCount = 8;
    // Line numbers a machine reads: never negative, and of at most four digits, as the writer pads
    // them. The step is at least 1, so that no two lines in a row carry the same number.
    static constexpr int kLargestLineNumber = 9999;
    static constexpr int kSmallestLineNumberStep = 1;

    double Scale = 100;          // "Skaluj plik PLT [%]", applied to every X and Y
    double SafeHeight = 5;       // "Wysokość Z w G00": Z of every rapid Z move
    bool Millimetres = true;     // "Konwersja cale -> mm": millimetres and G21, else inches and G20
    bool Preview = true;         // "podgląd 3D g-kodu [CNC]": produce preview segments
    bool RapidPreview = true;    // "podgląd 3D ruchu G00": also the rapid-move segments
    bool DecimalPoint = true;    // "konwersja kropka <> przecinek": a comma separator becomes "."
    bool ReturnToOrigin = false; // "Powrót do pozycji 0,0"
    bool ZMoves = true;          // "Konwertuj ruchy w osi Z"
    bool LineNumbers = true;     // "Numeracja linii G-kodów"
    double FirstLineNumber = 5;  // "Od:", rounded to an integer, 0 to kLargestLineNumber
    double LineNumberStep = 5;   // "co:", rounded to an integer, kSmallestLineNumberStep to kLargestLineNumber
    std::array<double, kPenCount> PenDepth{-0.1, -0.2, -0.3, -0.4, -0.5, -0.6, -0.7, -0.8};
    // Preview colours of pens 2 to 8 (index 0 is pen 2), from the swatches. Pen 1 always draws
    // in green in the preview, whatever its swatch shows.
    std::array<kredix::TColor, kPenCount - 1> PenColor{
        kredix::RGB(0, 0, 255),   kredix::RGB(255, 0, 0),   kredix::RGB(0, 128, 0), kredix::RGB(128, 0, 128),
        kredix::RGB(255, 255, 0), kredix::RGB(0, 255, 255), kredix::RGB(128, 0, 0)};
    // The system's decimal separator; numbers use it unless DecimalPoint turns a comma into ".".
    QChar SystemDecimalSeparator = QLatin1Char('.');
};

} // namespace frezik
