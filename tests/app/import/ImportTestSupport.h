#pragma once
// Test support for the imports' macro texts: golden texts written as their statements, the lines
// of a text, a check that every line is one of the statements the generators may write, and a
// reading of a text into the shapes it draws (the point list, colours and figure statements
// followed as the drawing commands follow them), so translations can be compared with what other
// programs read from the same files without running the macro language.

#include "tests/TestSupport.h"

#include "model/geometry/TDoublePoint.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kdraw::test {

using kredix::TDoublePoint;
using kredix::TDoublePointArr;

// "begin", the statements, "refresh;" and "end.", each line ended by CR LF.
inline std::string Golden(std::initializer_list<std::string_view> statements)
{
    std::string text = "begin\r\n";
    for (std::string_view s : statements)
        text.append(s).append("\r\n");
    return text + "refresh;\r\nend.\r\n";
}

// The lines of a text whose every line ends with CR LF (a missing last break fails the test).
inline std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the text's last line has no CR LF";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Every line is one of the statements a generator may write, numbers with three decimals.
inline void ExpectOnlyGeneratedStatements(const std::string& text)
{
    static const QString number = QStringLiteral("-?\\d+\\.\\d{3}");
    static const QRegularExpression statement(
        QStringLiteral("^(polyline;|polygon;|deselectall;|setpencolor\\((clBlack|clBlue|clRed|clGreen|clMaroon|"
                       "clGray|clNavy|clred|clgreen|clblue|\\$0000ffff|\\$000080f4|\\$00710D34|\\$00722FEE)\\);|"
                       "setpointarray\\(\\d+,N,N\\);|line\\(N,N,N,N\\);|arc\\(N,N,N,N,N\\);|circle\\(N,N,N\\);)$")
            .replace(QLatin1Char('N'), number));
    const std::vector<std::string> lines = TextLines(text);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "begin");
    EXPECT_EQ(lines[lines.size() - 2], "refresh;");
    EXPECT_EQ(lines.back(), "end.");
    for (std::size_t i = 1; i + 2 < lines.size(); ++i)
        EXPECT_TRUE(statement.match(QString::fromLatin1(lines[i])).hasMatch()) << "line " << i << ": " << lines[i];
}

// A shape a text draws: a polyline, polygon, line (two points), arc or circle.
struct TTextShape {
    std::string Kind;
    std::string Colour;
    TDoublePointArr Points; // polylines, polygons and lines; an arc's or circle's centre
    double Radius = 0.0;
    double StartDegrees = 0.0;
    double EndDegrees = 0.0;
};

// Follows the statements as the drawing commands do: "setpointarray" gives the shared list
// exactly index + 1 points, "polyline" and "polygon" draw it when it holds at least two.
inline std::vector<TTextShape> ShapesOf(const std::string& text)
{
    std::vector<TTextShape> shapes;
    TDoublePointArr points;
    std::string colour = "clBlack";
    for (const std::string& line : TextLines(text)) {
        const std::size_t open = line.find('(');
        const std::string name = line.substr(0, open == std::string::npos ? line.find(';') : open);
        std::vector<double> args;
        if (open != std::string::npos) {
            const QStringList parts =
                QString::fromLatin1(line.substr(open + 1, line.rfind(')') - open - 1)).split(QLatin1Char(','));
            for (const QString& part : parts)
                args.push_back(part.toDouble());
        }
        if (name == "setpencolor")
            colour = line.substr(open + 1, line.rfind(')') - open - 1);
        else if (name == "setpointarray") {
            points.resize(std::size_t(args[0]) + 1);
            points.back() = {args[1], args[2]};
        } else if ((name == "polyline" || name == "polygon") && points.size() >= 2)
            shapes.push_back({name, colour, points});
        else if (name == "line")
            shapes.push_back({name, colour, {{args[0], args[1]}, {args[2], args[3]}}});
        else if (name == "arc")
            shapes.push_back({name, colour, {{args[0], args[1]}}, args[2], args[3], args[4]});
        else if (name == "circle")
            shapes.push_back({name, colour, {{args[0], args[1]}}, args[2]});
    }
    return shapes;
}

// The bytes held in a block of exactly their size, as a view, for the translators.
class TExactText {
public:
    explicit TExactText(std::string_view text) : FBytes(QByteArrayView(text.data(), qsizetype(text.size()))) {}
    std::string_view View() const
    {
        const QByteArrayView v = FBytes.View();
        return std::string_view(v.data(), std::size_t(v.size()));
    }

private:
    kredix::test::ExactRecord FBytes;
};

} // namespace kdraw::test
