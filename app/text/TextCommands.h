#pragma once
// The main window's two ways of writing text as geometry, as commands on the drawing document.
// Each is one undo step and shows no message.
//
// TrueType text: the text's glyph outlines (TTTFToVectorConverter) as closed polylines through
// generated macro text (StrokesToMacro), on the page's bottom edge from its left edge, with the
// drawing's default styles on the active layer. A font that is not installed, or a text that
// gives no stroke, draws nothing.
//
// Letter-block text: one block file per character, BlockDirectory + prefix + the character's
// Windows-1250 code in decimal + ".lmb" ("ą" is 185). Each block found is inserted with its least
// X and greatest Y on the pen position (X, Y), which then moves right by the block's width and
// the gap; a blank moves it by the blank's width. A character without a file, or whose file is no
// block, adds nothing and moves nothing. The letters become one group, selected.
//
// Window thread only.

#include "model/state/TUndoAction.h"

#include <QString>

#include <optional>
#include <vector>

namespace kredix {
class TDrawingDocument;
}

namespace kdraw {

class TProgressForm;

struct TTrueTypeText {
    QString FontName = QStringLiteral("Tahoma");
    bool Bold = false;
    bool Italic = false;
    // Millimetres per 1000 font units, kMinTextSize to kMaxTextSize.
    double Size = 100.0;
    int Precision = 5;
    QString Text;
};

constexpr double kMinTextSize = 3.0;
constexpr double kMaxTextSize = 1000.0;

// The polylines drawn; none for an empty text, a single blank, a size outside its range, a font
// that is not installed or a text without strokes.
std::vector<kredix::TFigurePtr> WriteTrueTypeText(kredix::TDrawingDocument& drawing, const TTrueTypeText& request,
                                                  TProgressForm* progress = nullptr);

struct TLetterBlockText {
    double X = 25.0;
    double Y = 25.0;
    double Gap = 3.0;
    double Blank = 10.0;
    QString Prefix;
    QString Text;
};

// The letter file of a character; none for a character Windows-1250 does not have.
std::optional<QString> LetterFileName(const QString& blockDirectory, const QString& prefix, QChar character);

// The group of the letters, or nullptr when no letter was inserted.
kredix::TFigurePtr WriteLetterBlockText(kredix::TDrawingDocument& drawing, const TLetterBlockText& request);

} // namespace kdraw
