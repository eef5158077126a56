#pragma once
// Command ids of the state broadcasters the drawing registers and sets. Most are also the
// numbers of the editor's commands that change the same state, so a toolbar button follows its
// command's state by subscribing to the same number.

namespace kredix {

constexpr int kBoldEngineId = 28;
constexpr int kItalicEngineId = 29;
constexpr int kUnderlineEngineId = 30;
constexpr int kStrikeOutEngineId = 31;
constexpr int kPictureTransparentEngineId = 50;
constexpr int kPictureClippedEngineId = 51;
constexpr int kLineBoundEngineId = 52;
constexpr int kPLineClosedEngineId = 56;
constexpr int kFontColorEngineId = 91;
constexpr int kPenColorEngineId = 92;
constexpr int kBrushColorEngineId = 93;
constexpr int kPenStyleEngineId = 94;
constexpr int kBrushStyleEngineId = 95;
constexpr int kRowStyleEngineId = 96;
constexpr int kPenWidthEngineId = 97; // pen width minus 1: the index in a width list
constexpr int kFontNameEngineId = 98;
constexpr int kArcStyleEngineId = 104;
constexpr int kCharsetEngineId = 125;
constexpr int kTextHeightEngineId = 126;
constexpr int kToolEngineId = 128;
constexpr int kArcsSelectedEngineId = 156;
constexpr int kPicturesSelectedEngineId = 157;
constexpr int kLinesSelectedEngineId = 158;
constexpr int kPolylinesSelectedEngineId = 159;
constexpr int kGroupsSelectedEngineId = 160;
constexpr int kAnySelectedEngineId = 161;

} // namespace kredix
