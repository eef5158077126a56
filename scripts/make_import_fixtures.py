#!/usr/bin/python3
# Writes the DXF fixtures of the import's tests with ezdxf (Debian package python3-ezdxf): one
# drawing of lines, arcs, circles, an old-style polyline and a light-weight polyline, open and
# closed, in the colours of the import's table and outside it, on layers whose names read like
# group codes. R12 has no light-weight polylines and writes old-style ones; R2000 writes both.
# A third drawing holds polylines with bulges (arc segments): a rounded slot, closed, whose last
# bulge bends the way back to the first vertex, and an open line with a clockwise and a shallow
# arc, each as a light-weight polyline and as an old-style one.
# The R12 drawing is written once more the way Inkscape's R12 output writes its code lines: every
# group code without the blanks before it ("0", not "  0"), and every line ended by CR LF.
# A fourth drawing holds entities whose extrusion direction is (0, 0, -1), which mirrors their
# own coordinates about the Y axis, and a circle and an arc on a tilted plane; a fifth a polyface
# mesh (a cube) and a polygon mesh of 3 by 4 vertices, closed in neither direction, between two
# lines.
# Given --nesting and a file name, it writes only a nesting sheet: 11,000 rounded squares as closed
# light-weight polylines, each four straight edges and four quarter-circle corners (bulges), in a
# grid of 110 by 100 (R2000, some 3.7 MB). It is too large to keep among the fixtures; the main
# window's import benchmark writes it when it starts.
#
# Usage: scripts/make_import_fixtures.py [folder]   (default tests/fixtures/import)
#        scripts/make_import_fixtures.py --nesting file.dxf
import io
import math
import os
import sys

import ezdxf
from ezdxf.render import forms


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


MIRRORED = {"extrusion": (0, 0, -1)}
TILTED = {"extrusion": (0.6, 0, 0.8)}


def draw_extrusions(doc):
    msp = doc.modelspace()
    msp.add_circle((35, 10), 6, dxfattribs=MIRRORED)
    msp.add_arc((20, -15), 8, 30, 120, dxfattribs=MIRRORED)
    msp.add_arc((-50, 40), 4, 300, 45, dxfattribs=MIRRORED)
    slot = msp.add_lwpolyline([(x + 10, y + 60, b) for x, y, b in SLOT], format="xyb", close=True,
                              dxfattribs=MIRRORED)
    slot.dxf.elevation = 5
    wave = msp.add_polyline2d([], dxfattribs=MIRRORED)
    wave.append_formatted_vertices([(x + 100, y, b) for x, y, b in WAVE], format="xyb")
    msp.add_circle((0, 0, 10), 5, dxfattribs=TILTED)
    msp.add_arc((-20, 0, 0), 5, 0, 90, dxfattribs=TILTED)
    msp.add_circle((35, 10), 3)


def draw_meshes(doc):
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    polyface = msp.add_polyface()
    cube = forms.cube().scale_uniform(10).translate(60, 0, 0)
    polyface.append_faces([[cube.vertices[i] for i in face] for face in cube.faces])
    polyface.optimize()
    mesh = msp.add_polymesh(size=(3, 4))
    for m in range(3):
        for n in range(4):
            mesh.set_mesh_vertex((m, n), (100 + n * 5, m * 5 + n % 2, m))
    msp.add_line((0, 10), (10, 10))


# Group codes without their padding, lines ended by CR LF.
def unpadded(doc):
    stream = io.StringIO()
    doc.write(stream)
    lines = stream.getvalue().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return "".join((line.strip() if i % 2 == 0 else line) + "\r\n" for i, line in enumerate(lines))


def draw_ring(doc):
    doc.modelspace().add_circle((100, 100), 100)


# Six lines around an INSERT of a block named "Entities" and an INSERT whose attribute is tagged
# "ENTITIES": a group 2 of that name outside the section headers.
def draw_entities_names(doc):
    named = doc.blocks.new("Entities", base_point=(0, 0))
    named.add_circle((0, 0), 5)
    tagged = doc.blocks.new("ZNACZNIK", base_point=(0, 0))
    tagged.add_circle((0, 0), 3)
    msp = doc.modelspace()
    for y in range(3):
        msp.add_line((0, 10 * y), (50, 10 * y))
    msp.add_blockref("Entities", (100, 0))
    for y in range(3, 5):
        msp.add_line((0, 10 * y), (50, 10 * y))
    msp.add_blockref("ZNACZNIK", (100, 50)).add_attrib("ENTITIES", "wartość", (100, 60))
    msp.add_line((0, 50), (50, 50))


NESTING_COLUMNS = 110
NESTING_ROWS = 100
SQUARE = 20.0
CORNER = 3.0
PITCH = 25.0
# The bulge of a quarter circle: tan(90 degrees / 4).
QUARTER_BULGE = math.tan(math.pi / 8)


# A rounded square with its lower-left corner at (x, y), counter-clockwise: each corner's arc
# starts at the vertex carrying the bulge.
def rounded_square(x, y):
    s, r, b = SQUARE, CORNER, QUARTER_BULGE
    return [(x + r, y, 0), (x + s - r, y, b), (x + s, y + r, 0), (x + s, y + s - r, b),
            (x + s - r, y + s, 0), (x + r, y + s, b), (x, y + s - r, 0), (x, y + r, b)]


def draw_nesting(doc):
    msp = doc.modelspace()
    for row in range(NESTING_ROWS):
        for column in range(NESTING_COLUMNS):
            msp.add_lwpolyline(rounded_square(column * PITCH, row * PITCH), format="xyb", close=True)


def write_nesting(file_name):
    doc = ezdxf.new("R2000")
    doc.header["$MEASUREMENT"] = 1
    draw_nesting(doc)
    doc.saveas(file_name)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--nesting":
        write_nesting(sys.argv[2])
        return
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
    doc = ezdxf.new("R12")
    doc.header["$MEASUREMENT"] = 1
    draw(doc, False)
    with open(os.path.join(folder, "ezdxf-r12-unpadded.dxf"), "w", newline="", encoding="cp1252") as out:
        out.write(unpadded(doc))
    for name, drawing in (("ezdxf-extrusion.dxf", draw_extrusions), ("ezdxf-meshes.dxf", draw_meshes),
                          ("ezdxf-ring.dxf", draw_ring)):
        doc = ezdxf.new("R2000")
        doc.header["$MEASUREMENT"] = 1
        drawing(doc)
        doc.saveas(os.path.join(folder, name))
    doc = ezdxf.new("R12")
    doc.header["$MEASUREMENT"] = 1
    draw_entities_names(doc)
    doc.saveas(os.path.join(folder, "ezdxf-entities-names.dxf"))


if __name__ == "__main__":
    main()
