// The viewer's vector copy: the metafiles it puts on the clipboard, read back with the
// platform's metafile reader.

#include "converter/ViewMetafile.h"
#include "converter/FrezikTexts.h"
#include "converter/TCadDraw.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafileRecordView.h"
#include "platform/metafile/WmfFunctions.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>
#include <uemf.h>

#include <map>
#include <vector>

using namespace frezik;
using kredix::TMetafile;
using kredix::TMetafileRecordView;

namespace {

// One drawn stroke: its end points and, for an EMF, the pen it was drawn with.
struct TDrawnStroke {
    QLine Line;
    TColor Colour = 0;
    std::uint32_t PenStyle = 0;

    friend bool operator==(const TDrawnStroke&, const TDrawnStroke&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TDrawnStroke& s)
    {
        return out << '(' << s.Line.x1() << ',' << s.Line.y1() << ")-(" << s.Line.x2() << ',' << s.Line.y2()
                   << ") colour " << std::hex << s.Colour << std::dec << " style " << s.PenStyle;
    }
};

// The strokes of an EMF's two-point polylines with the pen selected for each; any other line
// record fails the test.
std::vector<TDrawnStroke> EmfStrokes(const TMetafile& emf)
{
    struct TPenInfo {
        TColor Colour;
        std::uint32_t Style;
    };
    std::map<std::uint32_t, TPenInfo> pens;
    TPenInfo current{kredix::clBlack, 0};
    std::vector<TDrawnStroke> strokes;
    for (const auto& record : emf.Records()) {
        const TMetafileRecordView view(emf.RecordBytes(record));
        if (record.Type == U_EMR_CREATEPEN) {
            pens[view.U32(8)] = {static_cast<TColor>(view.U32(24)), view.U32(12)};
        } else if (record.Type == U_EMR_SELECTOBJECT) {
            if (const auto pen = pens.find(view.U32(8)); pen != pens.end())
                current = pen->second;
        } else if (record.Type == U_EMR_POLYLINE) {
            EXPECT_EQ(view.U32(24), 2u);
            strokes.push_back({QLine(view.PointL(28), view.PointL(36)), current.Colour, current.Style});
        } else {
            for (const std::uint32_t other : {U_EMR_LINETO, U_EMR_POLYLINETO, U_EMR_POLYLINE16, U_EMR_POLYPOLYLINE,
                                              U_EMR_POLYPOLYLINE16, U_EMR_POLYLINETO16})
                EXPECT_NE(record.Type, other);
        }
    }
    return strokes;
}

// The end points of a WMF's two-point polylines.
std::vector<QLine> WmfLines(const TMetafile& wmf)
{
    std::vector<QLine> lines;
    for (const auto& record : wmf.Records()) {
        const TMetafileRecordView view(wmf.RecordBytes(record));
        if (record.Type == kredix::wmf::kPolyline) {
            EXPECT_EQ(view.I16(6), 2);
            lines.emplace_back(view.Point16(8), view.Point16(12));
        }
    }
    return lines;
}

QByteArray Clipboard(const char* mimeType)
{
    return QApplication::clipboard()->mimeData()->data(QLatin1String(mimeType));
}

// A viewer of 200 x 100 pixels on its own engine.
class ViewMetafileTest : public ::testing::Test {
protected:
    ViewMetafileTest() : Draw(Engine) { Draw.resize(200, 100); }

    QLine Projected(const TDPoint& from, const TDPoint& to) const { return {Engine.Project(from), Engine.Project(to)}; }

    ViewerEngine Engine;
    TCadDraw Draw;
};

} // namespace

TEST_F(ViewMetafileTest, ClipboardEmfHoldsOnePolylinePerVisibleStrokeInTheEntitysOwnPen)
{
    Draw.SetDrawColor(kredix::clRed);
    Draw.AddLine3D(0, 0, 0, 40, 0, 0);
    Draw.SetDrawColor(kredix::clBlue);
    Draw.SetLineType(2);
    Draw.AddLine3D(0, 10, 0, 0, 30, 0);
    Draw.SetLineType(0);
    Draw.SetCurrentLayer(3);
    Draw.AddLine3D(5, 5, 0, 35, 25, 0);
    Draw.SetLayerVisible(3, false);
    // Class 2 shows red on screen; the copy keeps the entity's own colour.
    ASSERT_TRUE(Engine.Store().AddEntity(4, TEntityType::etPoint, kredix::clLime, {20, 20, 0}, 0, 1, 2, 1));
    Draw.ZoomExtents();
    const QPoint p = Engine.Project({20, 20, 0});

    Draw.CopyAsMetafile();
    TMetafile emf;
    ASSERT_EQ(emf.LoadFromBytes(Clipboard(kEmfMimeType)), kredix::TMetafileError::meNone);
    EXPECT_EQ(emf.Format(), kredix::TMetafileFormat::mfEnhanced);
    EXPECT_EQ(emf.Bounds(), QRect(0, 0, 200, 100));
    const std::vector<TDrawnStroke> expected{
        {Projected({0, 0, 0}, {40, 0, 0}), kredix::clRed, U_PS_SOLID},
        {Projected({0, 10, 0}, {0, 30, 0}), kredix::clBlue, U_PS_DOT},
        {QLine(p.x() - 5, p.y(), p.x() + 5, p.y()), kredix::clLime, U_PS_SOLID},
        {QLine(p.x(), p.y() - 5, p.x(), p.y() + 5), kredix::clLime, U_PS_SOLID},
    };
    EXPECT_EQ(EmfStrokes(emf), expected);

    // The description names the creating application and no title.
    const TMetafileRecordView header(emf.RecordBytes(emf.Records().front()));
    const std::uint32_t characters = header.U32(60);
    ASSERT_EQ(characters, 9u);
    EXPECT_EQ(header.Utf16(header.U32(64), characters), texts::kMetafileCreator + QChar(0) + QChar(0));

    // The WMF beside it holds the same strokes.
    TMetafile wmf;
    ASSERT_EQ(wmf.LoadFromBytes(Clipboard(kWmfMimeType)), kredix::TMetafileError::meNone);
    EXPECT_EQ(wmf.Format(), kredix::TMetafileFormat::mfPlaceable);
    std::vector<QLine> lines;
    for (const TDrawnStroke& stroke : expected)
        lines.push_back(stroke.Line);
    EXPECT_EQ(WmfLines(wmf), lines);
}

// Zoomed in, a stroke may run beyond what a Windows metafile can hold: it is cut where it leaves
// that range, keeping its direction, and a stroke wholly beyond it is left out.
TEST_F(ViewMetafileTest, StrokesBeyondTheMetafileRangeAreCutAlongTheirLine)
{
    Draw.AddLine3D(0, 0, 0, 10, 0, 0);
    Draw.ZoomExtents();
    Draw.AddLine3D(0, 0, 0, 9000, 9000, 0);
    Draw.AddLine3D(8000, 0, 0, 9000, 0, 0);
    const QLine inside = Projected({0, 0, 0}, {10, 0, 0});
    const QLine crossing = Projected({0, 0, 0}, {9000, 9000, 0});
    ASSERT_GT(crossing.x2(), 32767) << "the view is not zoomed in far enough for this test";
    ASSERT_GT(Engine.Project({8000, 0, 0}).x(), 32767);

    // The crossing stroke runs at 45 degrees on screen, so it leaves the range at x = 32767.
    ASSERT_EQ(crossing.dx(), -crossing.dy());
    const QLine cut(crossing.p1(), QPoint(32767, crossing.y1() - (32767 - crossing.x1())));
    Draw.CopyAsMetafile();
    TMetafile emf;
    TMetafile wmf;
    ASSERT_EQ(emf.LoadFromBytes(Clipboard(kEmfMimeType)), kredix::TMetafileError::meNone);
    ASSERT_EQ(wmf.LoadFromBytes(Clipboard(kWmfMimeType)), kredix::TMetafileError::meNone);
    std::vector<QLine> emfLines;
    for (const TDrawnStroke& stroke : EmfStrokes(emf))
        emfLines.push_back(stroke.Line);
    EXPECT_EQ(emfLines, (std::vector<QLine>{inside, cut}));
    EXPECT_EQ(WmfLines(wmf), emfLines);
}
