#include "app/plotter/PlotterCommands.h"

#include "app/export/ExportNumbers.h"
#include "platform/system/TRounding.h"

namespace kdraw {

namespace {

// "X,Y " of whole steps.
void AppendPoint(std::string& out, char command, long long x, long long y, const char* after)
{
    out.push_back(command);
    AppendInteger(out, x);
    out.push_back(',');
    AppendInteger(out, y);
    out.append(after);
}

long long Steps(double value)
{
    return kredix::RoundHalfAway(CheckedUnits(value));
}

} // namespace

std::string JobHeader(TPlotterType type)
{
    return type == TPlotterType::ptType1 ? ";:H A L0 EC1 U" : ";:H A L0 ECN U V10 ";
}

std::string TestHeader(TPlotterType type)
{
    return type == TPlotterType::ptType1 ? ";:H A L0 EC1 " : ";:H A L0 ECN U V10 ";
}

std::string FrameCommands(double width, double height)
{
    const long long w = Steps(width);
    const long long h = Steps(height);
    std::string out = "U0,0 ";
    AppendPoint(out, 'D', w, 0, " ");
    AppendPoint(out, 'D', w, h, " ");
    AppendPoint(out, 'D', 0, h, " ");
    out += "D0,0 ";
    return out;
}

std::string TestTour(double width, double height)
{
    const long long w = Steps(width);
    const long long h = Steps(height);
    std::string out;
    AppendPoint(out, 'U', w, 0, " ");
    AppendPoint(out, 'U', w, h, " ");
    AppendPoint(out, 'U', 0, h, " ");
    out += "U0,0 @";
    return out;
}

std::string EndPosition(int position, double width, double height, const std::string& fallback)
{
    const long long w = Steps(width);
    const long long h = Steps(height);
    std::string out;
    switch (position) {
    case 0: out = "U0,0 @"; break;
    case 1: AppendPoint(out, 'U', 0, h, " @"); break;
    case 2: AppendPoint(out, 'U', w, 0, " @"); break;
    case 3: AppendPoint(out, 'U', w, h, " @"); break;
    default: out = fallback; break;
    }
    return out;
}

std::string CutText(const TPlotSettings& settings, const std::string& job, double width, double height)
{
    std::string text = JobHeader(settings.PlotterType) + job;
    if (settings.AddFrame)
        text += FrameCommands(width, height);
    text += EndPosition(settings.Position, width, height, "U0,0 @");
    return text;
}

std::string CutStopText(int position, double width, double height)
{
    return " U " + EndPosition(position, width, height, "U0,0 @");
}

std::string TestText(TPlotterType type, double width, double height)
{
    return TestHeader(type) + TestTour(width, height);
}

} // namespace kdraw
