# Reads a DXF file with ezdxf and prints what its model space looks like in world coordinates,
# block insertions expanded (nested ones too) and object coordinate systems applied:
#   CURVE x0 y0 x1 y1 ...          a line, arc, circle, ellipse, polyline, solid or face, flattened
#                                  to within 0.001 drawing units
#   TEXT ix iy ax ay height angle hex   a text or visible attribute: insertion and alignment point,
#                                  height, baseline angle in degrees, its words in UTF-8 as hex
#   POINT x y
#   SKIP type                      one entity of a type the program does not convert, in ENTITIES or
#                                  in BLOCKS (counted on ezdxf's tags: on loading, ezdxf adds blocks
#                                  of its own)
import math
import sys

import ezdxf
from ezdxf import path
from ezdxf.lldxf.tagger import ascii_tags_loader
from ezdxf.math import Vec3

CONVERTED = {"LINE", "ARC", "CIRCLE", "POLYLINE", "SOLID", "3DFACE", "TEXT", "ATTRIB", "ATTDEF", "POINT", "INSERT"}
STRUCTURE = {"BLOCK", "ENDBLK", "ENDSEC", "VERTEX", "SEQEND"}
CURVES = {"LINE", "ARC", "CIRCLE", "ELLIPSE", "SOLID", "3DFACE", "TRACE"}


def fmt(v):
    return f"{v:.6f}"


def curve(points):
    print("CURVE", " ".join(f"{fmt(p.x)} {fmt(p.y)}" for p in points))


def text(e, words):
    ocs = e.ocs()
    insert = ocs.to_wcs(e.dxf.insert)
    align = e.dxf.get("align_point", None)
    align = insert if align is None or Vec3(align).is_null else ocs.to_wcs(align)
    baseline = ocs.to_wcs(Vec3.from_deg_angle(e.dxf.get("rotation", 0)))
    angle = math.degrees(math.atan2(baseline.y, baseline.x))
    print("TEXT", fmt(insert.x), fmt(insert.y), fmt(align.x), fmt(align.y), fmt(e.dxf.height), fmt(angle),
          words.encode("utf-8").hex() or "-")


def world(e):
    kind = e.dxftype()
    if kind == "INSERT":
        for a in e.attribs:
            if not a.is_invisible:
                text(a, a.dxf.text)
        for v in e.virtual_entities():
            if v.dxftype() != "ATTDEF":
                world(v)
    elif kind == "POLYLINE" and (e.is_poly_face_mesh or e.is_polygon_mesh):
        for face in e.virtual_entities():
            world(face)
    elif kind in CURVES or kind == "POLYLINE":
        curve(path.make_path(e).flattening(0.001))
    elif kind in ("TEXT", "ATTRIB", "ATTDEF"):
        text(e, e.dxf.text)
    elif kind == "POINT":
        p = e.dxf.location
        print("POINT", fmt(p.x), fmt(p.y))


doc = ezdxf.readfile(sys.argv[1])
for entity in doc.modelspace():
    if entity.dxftype() in CONVERTED:
        world(entity)
with open(sys.argv[1], encoding="utf-8", errors="replace") as stream:
    section = None
    after_section = False
    for tag in ascii_tags_loader(stream):
        if after_section and tag.code == 2:
            section = tag.value
        after_section = tag == (0, "SECTION")
        if section in ("BLOCKS", "ENTITIES") and tag.code == 0 and tag.value not in CONVERTED | STRUCTURE:
            print("SKIP", tag.value)
        if tag == (0, "ENDSEC"):
            section = None
