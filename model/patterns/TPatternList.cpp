#include "model/patterns/TPatternList.h"

namespace kredix {

namespace {

std::unique_ptr<TPattern> MakePattern(const QString& name, const TVector& motif, double gap, double length)
{
    auto pattern = std::make_unique<TPattern>(&motif, gap, length);
    pattern->SetName(name);
    return pattern;
}

// One arch from the start to (3, 0), bulging to +Y.
void AddArch(TVector& motif)
{
    motif.AddSegment({3.0, 0.0}, {0.0, 2.0}, {3.0, 2.0});
}

} // namespace

const TPattern* TPatternList::GetPattern(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return FPatterns[static_cast<std::size_t>(index)].get();
}

int TPatternList::IndexOfName(const QString& name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (FPatterns[static_cast<std::size_t>(i)]->GetName() == name)
            return i;
    return -1;
}

void TPatternList::Add(std::unique_ptr<TPattern> pattern)
{
    if (pattern)
        FPatterns.push_back(std::move(pattern));
}

void TPatternList::AddBuiltInPatterns()
{
    TVector zigzag;
    zigzag.AddPoint({2.0, 2.0});
    zigzag.AddPoint({4.0, 0.0});
    Add(MakePattern(kZygZag, zigzag, 0.0, 4.0));

    TVector arch;
    AddArch(arch);
    Add(MakePattern(kKwiatek, arch, 0.0, 3.0));

    TVector sine;
    AddArch(sine);
    sine.AddSegment({6.0, 0.0}, {3.0, -2.0}, {6.0, -2.0});
    Add(MakePattern(kSinus, sine, 0.0, 6.0));

    TVector button;
    button.AddObject(TVectorObject::CreateCircle({1.5, 0.0}, 1.5));
    Add(MakePattern(kPrzycisk, button, 0.5, 3.0));

    TVector squares;
    squares.AddObject(TVectorObject::CreatePolygon({{0.0, 0.0}, {0.0, 3.0}, {3.0, 3.0}, {3.0, 0.0}}));
    Add(MakePattern(kKwadraty, squares, 0.5, 3.0));
}

} // namespace kredix
