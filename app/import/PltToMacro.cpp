#include "app/import/PltToMacro.h"

#include "app/import/EImportError.h"
#include "app/import/ImportTexts.h"
#include "app/import/TFileLines.h"
#include "app/import/TMacroStatementWriter.h"
#include "document/dxf/TDxfGroupReader.h"
#include "platform/system/QuotedText.h"

#include <optional>

namespace kdraw {

using kredix::TDoublePoint;

namespace {

constexpr double kMillimetresPerInch = 25.4;

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool IsNumberStart(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool EndsNumber(char c)
{
    return c == ' ' || c == ',' || c == ';';
}

std::size_t SkipBlanks(std::string_view s, std::size_t i)
{
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

// The colour each pen's statement names; pen 0 names none.
std::optional<TMacroColour> PenColour(int pen)
{
    switch (pen) {
    case 1:
    case 9: return TMacroColour::mcBlack;
    case 2: return TMacroColour::mcBlue;
    case 3: return TMacroColour::mcRed;
    case 4: return TMacroColour::mcGreen;
    case 5: return TMacroColour::mcYellow;
    case 6: return TMacroColour::mcMaroon;
    case 7: return TMacroColour::mcGray;
    case 8: return TMacroColour::mcNavy;
    default: return std::nullopt;
    }
}

// The pen and the point list of the path being drawn. FCount is how many points of the shared
// point list belong to that path (0: none yet, its start is written when the pen first moves down).
class THpglTranslator {
public:
    THpglTranslator(int unitsPerInch, std::size_t reserve) : FUnits(unitsPerInch), FWriter(reserve) {}

    void ReadLine(std::string_view line, int lineNumber)
    {
        FLine = lineNumber;
        const std::string_view s = TrimControls(line);
        std::size_t i = 0;
        while (i + 1 < s.size())
            i = Command(s, i);
    }

    std::string Finish()
    {
        EndPath();
        return FWriter.Finish();
    }

private:
    enum class TPen : std::uint8_t { pnUp, pnDown, pnAsItIs };

    std::size_t Command(std::string_view s, std::size_t i)
    {
        const char c0 = Upper(s[i]);
        const char c1 = Upper(s[i + 1]);
        if (c0 == 'I' && c1 == 'N')
            return i + 2;
        if (c0 == 'S' && c1 == 'P')
            return SelectPen(s, i + 2);
        if (c0 != 'P')
            return i + 1;
        switch (c1) {
        case 'U': EndPath(); return Moves(s, i + 2, TPen::pnUp);
        case 'D': FPenDown = true; return Moves(s, i + 2, TPen::pnDown);
        case 'A': return Moves(s, i + 2, TPen::pnAsItIs);
        default: return i + 1;
        }
    }

    // The pairs from i on; returns where scanning goes on (after a ";" that ends them).
    std::size_t Moves(std::string_view s, std::size_t i, TPen pen)
    {
        for (;;) {
            i = SkipBlanks(s, i);
            if (i < s.size() && s[i] == ';')
                return i + 1;
            if (i >= s.size() || !IsNumberStart(s[i]))
                return i;
            const std::string_view x = Token(s, i);
            i = SkipBlanks(s, i + x.size());
            if (i < s.size() && s[i] == ',')
                i = SkipBlanks(s, i + 1);
            const std::string_view y = Token(s, i);
            Move(ToMillimetres(x, y), pen);
            i = SkipBlanks(s, i + y.size());
            if (i < s.size() && s[i] == ',')
                ++i;
        }
    }

    static std::string_view Token(std::string_view s, std::size_t i)
    {
        std::size_t end = i;
        while (end < s.size() && !EndsNumber(s[end]))
            ++end;
        return s.substr(i, end - i);
    }

    // "SP" and the one character after it: a digit selects that pen, a sign is no pen number.
    std::size_t SelectPen(std::string_view s, std::size_t i)
    {
        if (i >= s.size() || !IsNumberStart(s[i]) || s[i] == '.')
            return i;
        if (s[i] < '0' || s[i] > '9')
            throw EImportError::NotAnInteger(FLine, s.substr(i, 1));
        EndPath();
        if (const std::optional<TMacroColour> colour = PenColour(s[i] - '0'))
            FWriter.SetPenColor(*colour);
        return i + 1;
    }

    void Move(TDoublePoint p, TPen pen)
    {
        if (pen == TPen::pnDown || (pen == TPen::pnAsItIs && FPenDown))
            DrawTo(p);
        else
            StartAt(p);
    }

    void StartAt(TDoublePoint p)
    {
        FWriter.SetPointArray(0, p);
        FCount = 1;
        FPen = p;
    }

    void DrawTo(TDoublePoint p)
    {
        if (FCount == 0 && FPen)
            StartAt(*FPen);
        FWriter.SetPointArray(FCount++, p);
        FPen = p;
    }

    // Lifts the pen; a path drawn so far becomes a polyline, and the next starts at the pen.
    void EndPath()
    {
        if (!FPenDown)
            return;
        FPenDown = false;
        if (FCount > 0)
            FWriter.PolyLine();
        FCount = 0;
    }

    TDoublePoint ToMillimetres(std::string_view x, std::string_view y) const { return {Coordinate(x), Coordinate(y)}; }

    double Coordinate(std::string_view text) const
    {
        const std::optional<double> value = kredix::TDxfGroupReader::ParseDouble(QByteArrayView(text));
        if (!value)
            throw EImportError::NotAFloat(FLine, QByteArrayView(text));
        const double millimetres = *value / FUnits * kMillimetresPerInch;
        if (!kredix::InImportRange(millimetres))
            throw EImportError(FLine, kredix::NumberOutOfRange(kredix::QuotedCp1250(QByteArrayView(text))));
        return millimetres;
    }

    const double FUnits;
    TMacroStatementWriter FWriter;
    int FLine = 0;
    bool FPenDown = false;
    std::int64_t FCount = 0;
    std::optional<TDoublePoint> FPen;
};

} // namespace

int AcceptedPlotterUnits(int units)
{
    return units >= kMinPlotterUnits && units <= kMaxPlotterUnits ? units : kDefaultPlotterUnits;
}

std::string PltToMacro(std::string_view fileText, int unitsPerInch)
{
    THpglTranslator translator(AcceptedPlotterUnits(unitsPerInch), fileText.size() * 2);
    TFileLines lines(QByteArrayView(fileText.data(), qsizetype(fileText.size())));
    std::string_view line;
    while (lines.Next(line))
        translator.ReadLine(line, lines.LineNumber());
    return translator.Finish();
}

} // namespace kdraw
