#pragma once
// Test support for the exports: a drawing's figures in drawing order, made with the basic figure
// classes (and test classes under the names of classes the exports skip), selected unless a test
// says otherwise; and the lines of an export's text.

#include "tests/TestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "app/export/TExportSettings.h"
#include "app/export/TExportWalker.h"
#include "model/figures/basic/BasicFigureClasses.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"

#include <QList>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kdraw::test {

using kredix::TColor;
using kredix::TDoublePoint;
using kredix::TDoublePointArr;
using kredix::TFigure;

// Figures of a drawing, bottom first; each new one is selected unless Unselected() follows.
class TFigures {
public:
    TFigures() : FClasses(kredix::BasicFigureClasses()) {}

    TFigure& Line(TDoublePoint a, TDoublePoint b, TColor color = kredix::clBlack)
    {
        return Add(kredix::TLine::Create(nullptr, nullptr, 1, a, b, Pen(color), std::nullopt));
    }
    TFigure& Vertex(TDoublePoint p, TColor color = kredix::clBlack)
    {
        auto vertex = kredix::TVertex::Create(nullptr, nullptr, 1, p);
        vertex->SetPenColor(color);
        return Add(std::move(vertex));
    }
    TFigure& Circle(TDoublePoint centre, double radius, TColor color = kredix::clBlack)
    {
        return Add(kredix::TCircle::Create(nullptr, nullptr, 1, centre, radius, Pen(color), {}));
    }
    // Angles in degrees.
    TFigure& Arc(TDoublePoint centre, double radius, double startDeg, double endDeg, TColor color = kredix::clBlack)
    {
        constexpr double kRad = 3.14159265358979323846 / 180.0;
        return Add(kredix::TArc::Create(nullptr, nullptr, 1, centre, radius, startDeg * kRad, endDeg * kRad, Pen(color),
                                        {}, kredix::TArcKind::akArc));
    }
    TFigure& Ellipse(TDoublePoint centre, TDoublePoint axis1, TDoublePoint axis2, TColor color = kredix::clBlack)
    {
        return Add(kredix::TEllipse::CreateFromPoints(nullptr, nullptr, 1, centre, axis1, axis2, Pen(color), {}));
    }
    TFigure& Polyline(const TDoublePointArr& points, bool closed, TColor color = kredix::clBlack)
    {
        return Add(kredix::TPolyline::Create(nullptr, nullptr, 1, points, Pen(color), {}, std::nullopt, closed));
    }
    TFigure& Rectangle(TDoublePoint p1, TDoublePoint p3, TColor color = kredix::clBlack)
    {
        return Add(kredix::TRectangle::Create(nullptr, nullptr, 1, p1, p3, Pen(color), {}));
    }
    TFigure& Star(TDoublePoint centre, double radius, TColor color = kredix::clBlack)
    {
        return Add(kredix::TStar::Create(nullptr, nullptr, 1, centre, radius, Pen(color), {}));
    }
    // A box figure of a test class under the given name (a text, a picture, a group ...).
    TFigure& Other(const QString& className, TDoublePoint p1, TDoublePoint p3, TColor color = kredix::clBlack)
    {
        auto found = FOtherClasses.find(className);
        if (found == FOtherClasses.end())
            found = FOtherClasses
                        .emplace(className,
                                 std::make_unique<kredix::test::TTestFigureClass>(className, kredix::TShapeKind::skBox))
                        .first;
        auto figure = found->second->Make(nullptr, nullptr, p1, TDoublePoint{p3.X, p1.Y}, p3, TDoublePoint{p1.X, p3.Y});
        figure->SetPenColor(color);
        return Add(std::move(figure));
    }

    // A figure of class T made as its class makes it, with the four corners of a box when it
    // has room for them (TFigure::Make gives every class its own initial points).
    template <class T>
    TFigure& Made(TDoublePoint p1, TDoublePoint p3, TColor color = kredix::clBlack)
    {
        std::unique_ptr<TFigure> figure = TFigure::Make<T>(nullptr, 1, nullptr);
        const TDoublePoint corners[] = {p1, {p3.X, p1.Y}, p3, {p1.X, p3.Y}};
        for (int i = 1; i <= std::min(figure->GetPointCount(), 4); ++i) {
            figure->SetBasePoint(i, corners[i - 1]);
            figure->SetPoint(i, corners[i - 1]);
        }
        figure->SetPenColor(color);
        return Add(std::move(figure));
    }

    // The last figure added stays unselected.
    void Unselected() { FOwned.back()->Deselect(); }

    TFigureList List() const { return FList; }
    std::size_t Size() const { return FList.size(); }

private:
    static kredix::TFigurePen Pen(TColor color) { return {1, kredix::TPenStyle::psSolid, color}; }

    TFigure& Add(std::unique_ptr<TFigure> figure)
    {
        figure->Select();
        FList.push_back(figure.get());
        FOwned.push_back(std::move(figure));
        return *FOwned.back();
    }

    kredix::test::TRegisteredClasses FClasses;
    std::map<QString, std::unique_ptr<kredix::test::TTestFigureClass>> FOtherClasses;
    std::vector<std::unique_ptr<TFigure>> FOwned;
    std::vector<const TFigure*> FList;
};

// The lines of a text ended by CR LF (the last CR LF ends the last line).
inline QList<QByteArray> CrLfLines(const std::string& text)
{
    QList<QByteArray> lines = QByteArray::fromStdString(text).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// The text of the lines, each ended by CR LF.
inline std::string Text(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text.append(line).append("\r\n");
    return text;
}

inline std::string Fixture(const QString& name)
{
    return kredix::test::ReadFixture(QStringLiteral("export/") + name).toStdString();
}

} // namespace kdraw::test
