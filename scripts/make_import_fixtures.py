#!/usr/bin/python3
# Writes the DXF fixtures of the import's tests with ezdxf (Debian package python3-ezdxf): one
# drawing of lines, arcs, circles, an old-style polyline and a light-weight polyline, open and
# closed, in the colours of the import's table and outside it, on layers whose names read like
# group codes. R12 has no light-weight polylines and writes old-style ones; R2000 writes both.
# A third drawing holds polylines with bulges (arc segments): a rounded slot, closed, whose last
# bulge bends the way back to the first vertex, and an open line with a clockwise and a shallow
# arc, each as a light-weight polyline and as an old-style one.
#
# Usage: scripts/make_import_fixtures.py [folder]   (default tests/fixtures/import)
import os
import sys

import ezdxf


def draw(doc, light):
    doc.layers.add("10")
    doc.layers.add("62")
    msp = doc.modelspace()
    msp.add_line((0, 0), (40, 0), dxfattribs={"color": 150})
    msp.add_line((40, 0), (40, 25.5), dxfattribs={"color": 20, "layer": "10"})
    msp.add_arc((20, 30), 8, 15, 165, dxfattribs={"color": 114})
    msp.add_arc((60, 10), 5.25, 300, 45, dxfattribs={"color": 2, "layer": "62"})
    msp.add_circle((70, 40), 6, dxfattribs={"color": 184})
    msp.add_circle((-10, -5), 2.5, dxfattribs={"color": 5})
    msp.add_polyline2d([(0, 50), (10, 60), (20, 50), (30, 60)], dxfattribs={"color": 230})
    msp.add_polyline2d([(50, 50), (60, 50), (60, 58), (50, 58)], close=True)
    if light:
        msp.add_lwpolyline([(0, 70), (15, 72.5), (30, 70)], dxfattribs={"color": 30})
        msp.add_lwpolyline([(40, 70), (45, 80), (50, 70)], close=True, dxfattribs={"color": 2})


SLOT = [(0, 0, 0), (40, 0, 1), (40, 10, 0), (0, 10, 1)]
WAVE = [(0, 30, -0.6), (25, 30, 0.25), (50, 45, 0), (60, 45, 0)]


def draw_bulges(doc):
    msp = doc.modelspace()
    msp.add_lwpolyline(SLOT, format="xyb", close=True, dxfattribs={"color": 150})
    msp.add_lwpolyline([(x, y + 60, b) for x, y, b in WAVE], format="xyb")
    for points, closed in ((SLOT, True), (WAVE, False)):
        polyline = msp.add_polyline2d([], close=closed)
        polyline.append_formatted_vertices([(x + 100, y, b) for x, y, b in points], format="xyb")


def draw_ring(doc):
    doc.modelspace().add_circle((100, 100), 100)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/import"
    for version, light in (("R12", False), ("R2000", True)):
        doc = ezdxf.new(version)
        doc.header["$MEASUREMENT"] = 1
        draw(doc, light)
        doc.saveas(os.path.join(folder, f"ezdxf-{version.lower()}.dxf"))
    doc = ezdxf.new("R2000")
    doc.header["$MEASUREMENT"] = 1
    draw_bulges(doc)
    doc.saveas(os.path.join(folder, "ezdxf-bulges.dxf"))
    doc = ezdxf.new("R2000")
    doc.header["$MEASUREMENT"] = 1
    draw_ring(doc)
    doc.saveas(os.path.join(folder, "ezdxf-ring.dxf"))


if __name__ == "__main__":
    main()
