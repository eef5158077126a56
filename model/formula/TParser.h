#pragma once
// TParser: the formula parser with the variables A, B, C, D, E, X, Y, T (its own fields, 0 at
// creation) and the functions TAN, SIN, COS, SINH, COSH, ARCTAN, EXP, LN, SQRT, ABS, HEAV, SIGN,
// ZERO, PH, RND of one argument and MAX, MIN of two (ParserRoutines.h). Set a variable field,
// then read the value: no recompiling is needed.

#include "model/formula/TCustomParser.h"

namespace kredix {

class TParser : public TCustomParser {
public:
    TParser();

    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    double D = 0.0;
    double E = 0.0;
    double X = 0.0;
    double Y = 0.0;
    double T = 0.0;
};

} // namespace kredix
