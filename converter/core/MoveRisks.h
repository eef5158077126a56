#pragma once
// What letting a program or a plotter file go to a machine risks, as the checks before a save or
// a send find it: moves beyond the reach of any machine, and lines or commands whose moves the
// check cannot tell.

#include "converter/core/HpglConversion.h"

#include <QString>

namespace frezik {

struct TMoveRisks {
    TFarMoves FarMoves;      // Count: lines or commands with such a move; FirstText: the first one's text
    int UnreadCount = 0;     // lines, commands or runs of stray text whose moves cannot be told
    int FirstUnreadLine = 0; // 1-based line of the first, 0 when none
    QString FirstUnreadText; // its text, cut to TFarMoves::kFarLineShown characters
};

} // namespace frezik
