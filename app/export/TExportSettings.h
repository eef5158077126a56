#pragma once
// TExportSettings: the options that the HPGL, ESSI and DXF exports and the plotter job share.
// They live as long as the program and are stored in no file; each starts unset (0). An unset
// value is replaced by its default at its first use, as the prompts then offer it.
//
// The setters accept only values inside the ranges the prompts name (a segment count from 1 to
// kMaxSegmentCount, an arc step from 0.1 to 10 mm, a drill pen from 1 to 8) and return false,
// changing nothing, for any other value; so no export ever meets a count below 1 (circles would
// vanish), a flattening step of 0 or less, or a pen the converter does not know.
//
// Window thread only; the main window owns the one instance.

namespace kdraw {

class TExportSettings {
public:
    static constexpr int kDefaultSegmentCount = 100;
    // More pieces than this per curve would only make the files huge.
    static constexpr int kMaxSegmentCount = 100000;
    static constexpr double kDefaultArcStep = 1.0;
    static constexpr double kMinArcStep = 0.1;
    static constexpr double kMaxArcStep = 10.0;
    static constexpr int kDefaultDrillPen = 8;
    static constexpr int kMinDrillPen = 1;
    static constexpr int kMaxDrillPen = 8;

    // The values as set, 0 when unset.
    int SegmentCount() const { return FSegmentCount; }
    double ArcStep() const { return FArcStep; }
    int DrillPen() const { return FDrillPen; }

    // The values an export uses: the default for an unset value, which the segment count and
    // the arc step then keep.
    int TakeSegmentCount();
    double TakeArcStep();
    int UsedDrillPen() const { return FDrillPen == 0 ? kDefaultDrillPen : FDrillPen; }

    // The values the prompts offer: the setting, or the default when unset.
    int OfferedSegmentCount() const { return FSegmentCount == 0 ? kDefaultSegmentCount : FSegmentCount; }
    double OfferedArcStep() const { return FArcStep == 0.0 ? kDefaultArcStep : FArcStep; }
    int OfferedDrillPen() const { return UsedDrillPen(); }

    bool SetSegmentCount(int count);
    bool SetArcStep(double step);
    bool SetDrillPen(int pen);

private:
    int FSegmentCount = 0;
    double FArcStep = 0.0;
    int FDrillPen = 0;
};

} // namespace kdraw
