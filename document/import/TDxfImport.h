#pragma once
// The DXF import into a drawing. The file is read whole, within the size bound every import
// shares (ImportFile.h; a larger file or one that cannot be read is refused with a message before
// anything is read), the reader showing its own faults; then every shape its entities give in
// world coordinates becomes a figure through the drawing's factories: points (when asked for)
// vertices, lines lines, circular arcs and circles arcs and circles, arcs that an unequal scale or
// a tilted plane made elliptic polylines of Bezier pieces, paths polylines (their bulges arc
// segments) and texts texts in "Courier New". Every figure takes its entity's colour (inside
// blocks, as the INSERT hands it down: see DXF_Entity).
//
// Drawing units are millimetres, or inches or feet when the header's "$INSUNITS" says so (the
// editor's own DXF export does: see DXF_Reader). The extents' centre goes to the page's centre, and the page's
// origin corner mirrors the result (Y when the origin is at the top, X when it is on the right),
// arcs and text directions included. The extents are the reader's (the header's when they hold
// the drawing); when the drawing placed by them would leave the page, those of what was read.
//
// The figures go on one new layer "DXF" and become one group, or on one new layer per DXF layer,
// ungrouped. The import is one undo step; the drawing does not repaint while it runs and
// repaints once at the end if the caller allowed repainting. A fault during the conversion is
// shown in the DXF read-error box; the figures made until then stay. An import that made no
// figure always says why: through the reader's messages, a fault, or dxftext::NothingDrawn.
//
// Window thread only.

#include "document/drawing/TDrawingTypes.h"
#include "document/dxf/DxfShapes.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/geometry/TDoublePoint.h"

#include <QByteArray>
#include <QString>

namespace kredix {

class TDrawingDocument;
class TPolyline;

inline const QString kDxfLayerName = QStringLiteral("DXF");
inline const QString kDxfFontName = QStringLiteral("Courier New");

// The matrix from DXF world coordinates to the page.
Matrix4 DxfPageMatrix(const Point3D& extMin, const Point3D& extMax, const TPageFrame& page);

// Makes the figures of the shapes it receives on one layer of a drawing, placed by a page matrix.
class TDxfFigureSink : public TDxfShapeSink {
public:
    TDxfFigureSink(TDrawingDocument& drawing, const Matrix4& page, bool importPoints);
    void SetLayer(int layerIndex) { FLayer = layerIndex; }

    void AddPoint(const DXF_Entity& source, const Point3D& position) override;
    void AddLine(const DXF_Entity& source, const Point3D& start, const Point3D& end) override;
    void AddArc(const DXF_Entity& source, const TDxfArcShape& arc) override;
    void AddPath(const DXF_Entity& source, const TDxfPathShape& path) override;
    void AddText(const DXF_Entity& source, const TDxfTextShape& text) override;

private:
    // A polyline under construction: its vertices and, per segment, how it runs.
    struct TSegment {
        enum class TKind : std::uint8_t { skLine, skArc, skBezier } Kind = TKind::skLine;
        TDoublePoint Ctrl1;
        TDoublePoint Ctrl2;
        bool Inverted = false;
    };
    struct TPath {
        TDoublePointArr Points;
        std::vector<TSegment> Segments;
    };

    TDoublePoint Place(const Point3D& p) const;
    // The arc placed on the page as segments after the vertex at its start; the caller adds the
    // vertex at its end.
    void AppendArc(const TDxfArcShape& placed, TPath& path) const;
    void AppendEllipticArc(const TDxfArcShape& placed, TPath& path) const;
    void MakePolyline(const DXF_Entity& source, const TPath& path, bool closed);
    TFigurePen PenOf(const DXF_Entity& source) const;

    TDrawingDocument& FDrawing;
    Matrix4 FPage;
    bool FImportPoints;
    int FLayer = 0;
};

// Reads the file and imports it into the drawing; a file that cannot be read is reported with
// its reason and imports nothing. Every message of the import names the file.
void ImportDXF(TDrawingDocument& drawing, const QString& fileName, bool separateLayers, bool importPoints);
// The same for the bytes of a DXF file; its messages name the file when its name is given.
void ImportDXFData(TDrawingDocument& drawing, QByteArray bytes, bool separateLayers, bool importPoints,
                   const QString& fileName = {});

} // namespace kredix
