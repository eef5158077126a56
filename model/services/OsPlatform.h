#pragma once
// The operating-system family the drawing model runs on. The metafile, rich-text and embedded
// object boxes rotate and mirror only on the family whose painting supports world transforms;
// every platform this program builds for does, so the answer is fixed.

namespace kredix {

constexpr bool IsNTPlatform()
{
    return true;
}

} // namespace kredix
