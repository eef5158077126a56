#pragma once
// A script component for the tests of the commands that run generated macro text: it follows the
// statements the generators write with the drawing's figure factories, as the drawing command set
// does: "setpointarray" gives the shared list index + 1 points, "polyline" and "polygon" make a
// polyline of it with the default styles on the active layer, "setpencolor" recolours the selected
// figures while any is selected and otherwise sets the colour of new figures, "arc" makes its
// figure selected and "circle" under AutoSelect. TInstallStatementRunner installs
// it as the drawings' script component for a test's life.

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TScriptComponent.h"
#include "model/figures/basic/FigureSupport.h"
#include "platform/system/Exception.h"

#include <numbers>

namespace kdraw::test {

class TStatementRunner : public kredix::TScriptComponent {
public:
    void SetScript(const QStringList& lines) override { FScript = lines; }
    const QStringList& Script() const override { return FScript; }
    void Compile(const QString&) override {}
    void Run() override
    {
        ++Runs;
        kredix::TDrawingDocument& drawing = *kredix::ScriptDrawing();
        for (const QString& line : FScript)
            Statement(drawing, line);
    }

    int Runs = 0;

private:
    static kredix::TColor Colour(const QString& name)
    {
        if (name.startsWith(QLatin1Char('$')))
            return kredix::TColor(name.mid(1).toUInt(nullptr, 16));
        static const QMap<QString, kredix::TColor> names{{"clblack", kredix::clBlack},   {"clblue", kredix::clBlue},
                                                         {"clred", kredix::clRed},       {"clgreen", kredix::clGreen},
                                                         {"clmaroon", kredix::clMaroon}, {"clgray", kredix::clGray},
                                                         {"clnavy", kredix::clNavy}};
        return names.value(name.toLower(), -1);
    }

    // As the default-colour setter works: the selected figures take the colour while any is
    // selected, otherwise new figures do.
    static void SetPenColor(kredix::TDrawingDocument& drawing, kredix::TColor colour)
    {
        if (drawing.HasSelection())
            drawing.ModifySelection(0, colour);
        else
            drawing.SetDefaultPenColor(colour);
    }

    void Statement(kredix::TDrawingDocument& drawing, const QString& line)
    {
        const qsizetype open = line.indexOf(QLatin1Char('('));
        const QString name = (open < 0 ? line.left(line.indexOf(QLatin1Char(';'))) : line.left(open)).toLower();
        const QString inside = open < 0 ? QString() : line.mid(open + 1, line.lastIndexOf(QLatin1Char(')')) - open - 1);
        std::vector<double> n;
        for (const QString& part : inside.split(QLatin1Char(','), Qt::SkipEmptyParts))
            n.push_back(part.toDouble());
        const kredix::TFigurePen pen = kredix::DefaultPen(drawing.GetDefaults());
        const kredix::TFigureBrush brush = kredix::DefaultBrush(drawing.GetDefaults());
        const int layer = drawing.ActiveLayer();
        constexpr double kRadians = std::numbers::pi / 180.0;
        if (name == "setpointarray") {
            FPoints.resize(std::size_t(n[0]) + 1);
            FPoints.back() = {n[1], n[2]};
        } else if (name == "polyline" || name == "polygon") {
            drawing.PolyLine(layer, FPoints, pen, drawing.GetDefaults().RowStyle, brush, name == "polygon", false);
        } else if (name == "setpencolor") {
            SetPenColor(drawing, Colour(inside));
        } else if (name == "line") {
            drawing.Line(layer, {n[0], n[1]}, {n[2], n[3]}, pen, drawing.GetDefaults().RowStyle, false);
        } else if (name == "arc") {
            drawing.Arc(layer, {n[0], n[1]}, n[2], n[3] * kRadians, n[4] * kRadians, pen, brush,
                        kredix::TArcKind::akArc, true);
        } else if (name == "circle") {
            drawing.Circle(layer, {n[0], n[1]}, n[2], pen, brush, drawing.GetAutoSelect());
        } else if (name == "deselectall") {
            drawing.DeSelectAll(0);
        } else if (name == "refresh") {
            drawing.Refresh();
        } else if (name == "fail") {
            throw kredix::Exception(QStringLiteral("Run error"));
        } else if (name != "begin" && name != "end.") {
            throw kredix::Exception(QStringLiteral("Unknown statement: ") + line);
        }
    }

    QStringList FScript;
    kredix::TDoublePointArr FPoints;
};

class TInstallStatementRunner {
public:
    TInstallStatementRunner()
        : FPrevious(kredix::SetScriptComponentFactory([] { return std::make_unique<TStatementRunner>(); }))
    {}
    ~TInstallStatementRunner() { kredix::SetScriptComponentFactory(FPrevious); }
    TInstallStatementRunner(const TInstallStatementRunner&) = delete;
    TInstallStatementRunner& operator=(const TInstallStatementRunner&) = delete;

private:
    kredix::TScriptComponentFactory FPrevious;
};

} // namespace kdraw::test
