#pragma once
// TMacroStatementWriter: builds the Makrolin text that the imports and the TrueType text run,
// one statement per line, lines ended by CR LF: "begin" first, then the statements, then
// "refresh;" and "end.". Every statement is made from typed values: numbers are written here, in
// fixed notation with three decimals and "." after being brought to eight significant digits
// (more digits before the point where a number needs them, never an exponent), and colours come
// from one table of names. No text of a file read ever reaches the macro text.
//
// The writer owns its text; Finish hands it over. Numbers must be finite and below
// kMaxMacroNumber in magnitude (Writable), the range of the numbers every import takes from a
// file (ImportFile.h); a caller checks what it reads from a file first.

#include "document/import/ImportFile.h"
#include "model/geometry/TDoublePoint.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kdraw {

// The colours the generated texts name, each written as the tables of the imports spell it.
enum class TMacroColour : std::uint8_t {
    mcBlack = 0,       // "clBlack"
    mcBlue = 1,        // "clBlue"
    mcRed = 2,         // "clRed"
    mcGreen = 3,       // "clGreen"
    mcYellow = 4,      // "$0000ffff"
    mcMaroon = 5,      // "clMaroon"
    mcGray = 6,        // "clGray"
    mcNavy = 7,        // "clNavy"
    mcLowerRed = 8,    // "clred"
    mcOrange = 9,      // "$000080f4"
    mcLowerGreen = 10, // "clgreen"
    mcLowerBlue = 11,  // "clblue"
    mcViolet = 12,     // "$00710D34"
    mcPink = 13,       // "$00722FEE"
};

std::string_view MacroColourName(TMacroColour colour);

class TMacroStatementWriter {
public:
    static constexpr double kMaxMacroNumber = kredix::kMaxImportNumber;

    // Starts the text with "begin"; reserveBytes is a guess of its final size.
    explicit TMacroStatementWriter(std::size_t reserveBytes = 0);

    static bool Writable(double value);

    // "setpointarray(index,x,y);"
    void SetPointArray(std::int64_t index, kredix::TDoublePoint point);
    void PolyLine();
    void Polygon();
    void SetPenColor(TMacroColour colour);
    // "line(x1,y1,x2,y2);"
    void Line(kredix::TDoublePoint from, kredix::TDoublePoint to);
    // "arc(x,y,r,a1,a2);" with the angles in degrees.
    void Arc(kredix::TDoublePoint centre, double radius, double startDegrees, double endDegrees);
    void Circle(kredix::TDoublePoint centre, double radius);
    void DeSelectAll();

    // Adds "refresh;" and "end." and hands the text over; the writer is then empty.
    std::string Finish();

private:
    void Number(double value);
    void Close();

    std::string FText;
};

} // namespace kdraw
