#pragma once
// The tool figures: temporary figures that the editor makes with the ordinary creation protocol
// while a tool of kind 5 is active. They gather two to five points with rubber-band lines and,
// when the last click completes them, start one selection operation of the drawing instead of
// making a figure (their FinishCreate returns nothing). None has a layer or a drawing; each lives
// only while its tool is used and is discarded by the editor afterwards.
//
//   TRotate     1 centre, 2 reference direction, 3 target direction: RotateSelection (degrees)
//   TArrayPol   as TRotate: ArrayPolarSelection with the angle between copies (radians)
//   TMove       1 from, 2 to: MoveSelection
//   TDuplicate  as TMove: DuplicateSelection
//   TMirror     the mirror line from 1 to 2: MirrorSelection, a copy while Shift was held
//   TArrayRect  1 base, 2 spacing in X (its X), 3 spacing in Y (its Y), 4 extent in X, 5 extent
//               in Y: ArrayRectSelection with the counts rounded (halves to even)
//
// They draw in XOR, green, one pixel wide, without arrowheads.

#include "model/figures/TFigure.h"

namespace kredix {

class TRotate : public TFigure {
public:
    using TFigure::TFigure;
    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }
    void Initialize() override { SetPointCount(3); }
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    // The angle swept from the reference direction to the target direction, in radians.
    double SweptAngle() const;
};

class TArrayPol : public TRotate {
public:
    using TRotate::TRotate;
    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }
};

class TMove : public TFigure {
public:
    using TFigure::TFigure;
    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }
    void Initialize() override { SetPointCount(2); }
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
};

class TDuplicate : public TMove {
public:
    using TMove::TMove;
    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }
};

class TMirror : public TMove {
public:
    using TMove::TMove;
    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }
};

class TArrayRect : public TFigure {
public:
    using TFigure::TFigure;
    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }
    void Initialize() override { SetPointCount(5); }
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    // The axes to the extents and a 6 mm tick at each copy's place (at most kMaxArrayCount a side).
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    // Copies beyond the base along X and along Y: the extent over the spacing, rounded; 0 for no
    // spacing. Never more than kMaxArrayCount + 1, so the drawing can tell a request it cuts.
    int CopiesAlongX() const;
    int CopiesAlongY() const;
};

} // namespace kredix
