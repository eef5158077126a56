#pragma once
// Reading HPGL as a plotter or cutter reads it, for the check before a file is sent to one. The
// text is one stream of commands, whatever its lines: several commands on a line, a command over
// several lines, no ";" needed before the next command, parameters parted by commas, blanks or a
// sign. Every pair of "PA", "PU" and "PD" is a move, absolute or, after "PR" until "PA", "IN" or
// "DF", relative; circles, arcs, Bezier curves, rectangles and wedges count with all they reach.
// What the reader cannot tell the reach of (a label, an encoded polyline, an unknown command, a
// scale or a rotation, text that is no command) is counted and named, so the send can ask.
//
// Frezik's conversion reads a narrower dialect of its own; nothing here decides what is converted.
// The reader lives for one check; it holds a view of the text, never a copy.

#include "platform/device/TMoveRisks.h"

#include <cstddef>
#include <string_view>

namespace kredix {

// What sending `hpgl` (UTF-8, lines parted by '\n') risks when its coordinates go to the device
// as they stand, in plotter units of 1/1016 inch.
TMoveRisks SendRisksOfPlotterUnits(std::string_view hpgl);

class TDeviceHpglReader {
public:
    explicit TDeviceHpglReader(std::string_view hpgl) : FText(hpgl) {}

    TMoveRisks Read();

private:
    enum class TToken { tNumber, tString, tEnd, tBad };

    void ReadCommand();
    void RunCommand(std::string_view name);
    void ReadEscape();
    void ReadStray();
    // Text up to the label terminator; a label `drawn` moves the pen by its size.
    void ReadLabel(bool drawn);
    void ReadEncoded();
    void ReadTerminator();
    void ReadSymbolMode();
    // The next parameter of the command being read: a number in `value`, a quoted string, the end
    // of the command (a ";", which is taken, or the next command, which is not), or text that is
    // neither, after which the rest of the command is passed over.
    TToken NextParameter(double& value);
    // Reads `count` numbers; false, the command noted as unread, when one is missing or bad.
    bool ReadNumbers(double* values, int count);
    void SkipParameters();
    void SkipToCommandEnd();

    void Moves();
    void Circle();
    void ArcAbout(bool relative);
    void ArcThrough(bool relative);
    void Beziers(bool relative);
    void Rectangle(bool relative);
    void Wedge();
    // "SC", "RO" and "CP": read when they change nothing, else the coordinates after them land
    // where the check cannot tell.
    void ReadPlacement(std::string_view name);

    // Notes the command being read when it reaches beyond the bound: `reachX` and `reachY` are
    // the largest |x| and |y| it reaches; `from` where the parameters that do so start.
    void NoteReach(double reachX, double reachY, std::size_t from);
    void NoteStraightMove(double fromX, double fromY, std::size_t from);
    void NoteUnread();
    int LineAt(std::size_t position);
    QString CommandText(std::size_t from) const;

    const std::string_view FText;
    std::size_t FPos = 0;
    std::size_t FCommandStart = 0;
    std::size_t FParameterStart = 0; // where the last parameter read starts
    bool FCommandEnded = false;      // the command's ";" (or the next command) has been reached
    bool FCommandFar = false;        // the command being read has been noted as far
    bool FCommandUnread = false;     // ... as unread
    bool FRelative = false;
    char FLabelEnd = '\x03';
    double FX = 0, FY = 0; // the pen, plotter units
    std::size_t FCountedTo = 0;
    int FCountedLine = 1; // the line of FCountedTo
    TMoveRisks FRisks;
};

} // namespace kredix
