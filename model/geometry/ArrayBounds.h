#pragma once
// The bounds of the array operations. Their counts and angles come from the mouse tools, from
// macros and from plug-ins, so each operation plans its copies here: a tiny angle, an angle that
// is no number or a huge count then cannot make the drawing run out of memory or work for ever.
// An array is cut down to at most kMaxArrayCount positions along one axis or round the circle,
// and to at most kMaxArrayCopies copies of figures; a cut or a refused angle is told to the user.

#include <QString>

namespace kredix {

namespace texts {
// %1 the number of copies made.
inline const QString kArrayCopiesCut = QStringLiteral("Liczba kopii ograniczona do %1.");
inline const QString kArrayAngleRefused = QStringLiteral("Kąt szyku kołowego musi być liczbą różną od zera.");
} // namespace texts

constexpr int kMaxArrayCount = 1000;
constexpr long long kMaxArrayCopies = 100000;

// Positions round the circle, the original's included: trunc(2 pi / |angle|), at least 1; the
// step between them 2 pi / Positions, with the angle's sign, so the copies divide the full circle
// evenly. Refused (no position at all) for an angle that is 0 or no finite number.
struct TPolarArrayPlan {
    int Positions = 0;
    double Step = 0.0;
    bool Cut = false;
    bool Refused = false;
};

// Columns and rows of a rectangular array, the original's position included; counts below 0
// count as 0.
struct TRectArrayPlan {
    int Columns = 0;
    int Rows = 0;
    bool Cut = false;
};

// Plans for an array of figureCount figures (at least 1 counts).
TPolarArrayPlan PlanPolarArray(double radians, long long figureCount);
TRectArrayPlan PlanRectArray(int columns, int rows, long long figureCount);

// Tells the user, through the prompt service, when the plan was cut down or refused; copies is
// the number of figure copies the plan makes.
void ReportArrayPlan(bool cut, bool refused, long long copies);

} // namespace kredix
