#pragma once
// The styles a document gives new figures (its Default... properties): the figure classes read
// them through TFigureHost::GetDefaults when they make a real figure from a ghost.

#include "model/engine/TRowStyle.h"
#include "platform/canvas/TArcKind.h"
#include "platform/canvas/TBrush.h"
#include "platform/canvas/TColor.h"
#include "platform/canvas/TFont.h"
#include "platform/canvas/TPen.h"

#include <QString>

#include <cstdint>

namespace kredix {

struct TFigureDefaults {
    int PenWidth = 1;
    TPenStyle PenStyle = TPenStyle::psSolid;
    TColor PenColor = clBlack;
    TBrushStyle BrushStyle = TBrushStyle::bsClear;
    TColor BrushColor = clNone;
    TRowStyle RowStyle = TRowStyle::rsNone;
    double TextHeight = 8.0;
    double TextRatio = 0.0;
    bool PLineClosed = false;
    TArcKind ArcStyle = TArcKind::akArc;
    TFont Font;            // face, character set, colour and style bits of new texts
    QString PictureFolder; // where the picture tool's file dialog opens; empty: anywhere
};

} // namespace kredix
