// links: kredix_model
// seeds: formulas
// The formula parser. The first byte chooses the number format, the rest is the formula text.
// Compiling ends with a compiled formula or one of the parser's own errors, within the parser's
// limits of nesting and work; a compiled formula is evaluated at a few points and reports any
// value it cannot compute instead of returning it.

#include "model/formula/TParser.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kredix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    TParser parser;
    parser.SetPascalNumberformat((data[0] & 1) != 0);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        parser.SetExpression(text);
    } catch (const EMathParserError&) {
        return 0;
    }
    for (double x : {-1e6, -2.5, 0.0, 1.0, 3.14159, 1e300}) {
        parser.X = x;
        double value = 0.0;
        if (parser.Evaluate(value) && !std::isfinite(value))
            std::abort();
    }
    return 0;
}
