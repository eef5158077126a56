#include "document/dxf/DXF_Entity.h"

#include <cstdlib>

namespace kredix {

namespace {

constexpr TColor kColourTable[13] = {clBlack, clRed,   clYellow,  clLime, clAqua, clBlue, clPurple,
                                     clBlack, clOlive, clFuchsia, clTeal, clGray, clGray};

} // namespace

TColor DxfColour(int colourNumber)
{
    return kColourTable[std::llabs(static_cast<std::int64_t>(colourNumber)) % 13];
}

void DXF_Entity::SetColour(int colourNumber)
{
    FColourNumber = colourNumber;
    FColour = DxfColour(colourNumber);
    FColourSource = colourNumber == kDxfByBlock   ? TDxfColourSource::csByBlock
                    : colourNumber == kDxfByLayer ? TDxfColourSource::csByLayer
                                                  : TDxfColourSource::csOwn;
}

void DXF_Entity::SettleColour(int layerColourNumber)
{
    FColourNumber = layerColourNumber;
    FColour = DxfColour(layerColourNumber);
    FColourSource = TDxfColourSource::csOwn;
}

void DXF_Entity::InitOCS(const Point3D& extrusion)
{
    FExtrusion = extrusion;
    FOCS = OcsMatrix(extrusion);
}

} // namespace kredix
