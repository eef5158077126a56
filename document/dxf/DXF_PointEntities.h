#pragma once
// The entities placed at one point of their own: POINT, TEXT, ATTRIB, ATTDEF, LINE, CIRCLE and ARC.
// Angles are kept in radians; everything else as read.

#include "document/dxf/DXF_Entity.h"

#include <QString>

namespace kredix {

// POINT; the base of the others: Position is the insertion point, start point or centre.
class Point_ : public DXF_Entity {
public:
    Point_(const Point3D& extrusion, const Point3D& position, int colourNumber);

    std::string_view ClassName() const override { return "Point_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    const Point3D& Position() const { return FPosition; }

private:
    Point3D FPosition;
};

// TEXT: one line of text at its insertion point, with an alignment point (the insertion point when
// the file gives none), a height and a rotation.
class Text_ : public Point_ {
public:
    Text_(const Point3D& extrusion, const Point3D& insertion, const Point3D& alignment, const QString& text,
          double height, int colourNumber, int justification, double rotationDegrees);

    std::string_view ClassName() const override { return "Text_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    const QString& Text() const { return FText; }
    double Height() const { return FHeight; }
    const Point3D& Alignment() const { return FAlignment; }
    int Justification() const { return FJustification; }
    double Rotation() const { return FRotation; }

protected:
    // The shape of this text with the given words.
    void AddTextShape(const QString& text, const Matrix4& placement, TDxfShapeSink& sink) const;

private:
    double FHeight;
    QString FText;
    Point3D FAlignment;
    int FJustification;
    double FRotation;
};

// ATTRIB: an attribute of an INSERT; Text() is its tag. Shown with its value when visible.
class Attrib_ : public Text_ {
public:
    Attrib_(const Point3D& extrusion, const Point3D& insertion, const Point3D& alignment, const QString& tag,
            const QString& value, int flags, int justification, double height, int colourNumber,
            double rotationDegrees);

    std::string_view ClassName() const override { return "Attrib_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    const QString& Value() const { return FValue; }
    bool Visible() const { return FVisible; }

private:
    QString FValue;
    bool FVisible;
};

// ATTDEF: an attribute definition; its value is the default value. A block's definitions are not
// shown where the block is inserted (the INSERT's own attributes are).
class Attdef_ : public Attrib_ {
public:
    Attdef_(const Point3D& extrusion, const Point3D& insertion, const Point3D& alignment, const QString& tag,
            const QString& defaultValue, const QString& prompt, int flags, int justification, double height,
            int colourNumber, double rotationDegrees);

    std::string_view ClassName() const override { return "Attdef_"; }

    const QString& Prompt() const { return FPrompt; }

private:
    QString FPrompt;
};

// LINE, in world coordinates: Position() is its start.
class Line_ : public Point_ {
public:
    Line_(const Point3D& start, const Point3D& end, int colourNumber);

    std::string_view ClassName() const override { return "Line_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    const Point3D& End() const { return FEnd; }

private:
    Point3D FEnd;
};

// CIRCLE: Position() is its centre.
class Circle_ : public Point_ {
public:
    Circle_(const Point3D& extrusion, const Point3D& centre, double radius, int colourNumber);

    std::string_view ClassName() const override { return "Circle_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    double Radius() const { return FRadius; }

private:
    double FRadius;
};

// ARC: counter-clockwise from its start angle to its end angle about its centre.
class Arc_ : public Circle_ {
public:
    Arc_(const Point3D& extrusion, const Point3D& centre, double radius, double startDegrees, double endDegrees,
         int colourNumber);

    std::string_view ClassName() const override { return "Arc_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    double StartAngle() const { return FStartAngle; }
    double EndAngle() const { return FEndAngle; }

private:
    double FStartAngle;
    double FEndAngle;
};

} // namespace kredix
