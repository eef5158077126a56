#pragma once
// The question the DXF import asks before it reads the entities: units and scale. The program
// asks with TDXFform; tests answer with a fake.

#include "app/import/DxfToMacro.h"

#include <optional>

namespace kdraw {

class TDxfOptionsDialog {
public:
    virtual ~TDxfOptionsDialog() = default;
    // Shows the question with the units the file's header gives (none: as last time) and
    // returns the options chosen; none when the user cancelled it, and then nothing is imported.
    virtual std::optional<TDxfImportOptions> Execute(std::optional<kredix::TDxfUnit> headerUnits) = 0;
};

} // namespace kdraw
