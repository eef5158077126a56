#pragma once
// What letting a text go to a machine risks, as the readers of what goes out tell it
// (TDeviceHpglReader for HPGL, TCutterTextReader for Kdraw's cutter text, Frezik's G-code reader).

#include "platform/device/FarMoves.h"

#include <QString>

namespace kredix {

struct TMoveRisks {
    TFarMoves FarMoves;      // Count: commands or lines with a far move; FirstText: the first one's text
    int UnreadCount = 0;     // commands, lines or runs of stray text whose moves cannot be told
    int FirstUnreadLine = 0; // 1-based line of the first, 0 when none
    QString FirstUnreadText; // its text as a message quotes it (QuotedText)

    // Counts one more run the check cannot read (NoteAndNameFirst).
    template <class TextOf>
    void NoteUnread(int line, TextOf textOf)
    {
        NoteAndNameFirst(UnreadCount, FirstUnreadLine, FirstUnreadText, line, textOf);
    }
};

} // namespace kredix
