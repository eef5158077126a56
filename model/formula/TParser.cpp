#include "model/formula/TParser.h"

#include "model/formula/ParserRoutines.h"

namespace kredix {

TParser::TParser()
{
    AddVariable(QStringLiteral("A"), &A);
    AddVariable(QStringLiteral("B"), &B);
    AddVariable(QStringLiteral("C"), &C);
    AddVariable(QStringLiteral("D"), &D);
    AddVariable(QStringLiteral("E"), &E);
    AddVariable(QStringLiteral("X"), &X);
    AddVariable(QStringLiteral("Y"), &Y);
    AddVariable(QStringLiteral("T"), &T);

    AddFunction(QStringLiteral("TAN"), formula::Tan);
    AddFunction(QStringLiteral("SIN"), formula::Sin);
    AddFunction(QStringLiteral("COS"), formula::Cos);
    AddFunction(QStringLiteral("SINH"), formula::Sinh);
    AddFunction(QStringLiteral("COSH"), formula::Cosh);
    AddFunction(QStringLiteral("ARCTAN"), formula::ArcTan);
    AddFunction(QStringLiteral("EXP"), formula::Exp);
    AddFunction(QStringLiteral("LN"), formula::Ln);
    AddFunction(QStringLiteral("SQRT"), formula::Sqrt);
    AddFunction(QStringLiteral("ABS"), formula::Abs);
    AddFunction(QStringLiteral("HEAV"), formula::Heav);
    AddFunction(QStringLiteral("SIGN"), formula::Sign);
    AddFunction(QStringLiteral("ZERO"), formula::Zero);
    AddFunction(QStringLiteral("PH"), formula::Ph);
    AddFunction(QStringLiteral("RND"), formula::Rnd);

    AddFunction2(QStringLiteral("MAX"), formula::Max);
    AddFunction2(QStringLiteral("MIN"), formula::Min);
}

} // namespace kredix
