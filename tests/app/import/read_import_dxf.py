# Reads a DXF file with ezdxf and prints the entities of its model space that the import draws,
# one per line, in file order:
#   LINE colour x1 y1 x2 y2
#   ARC colour cx cy r start end
#   CIRCLE colour cx cy r
#   POLYLINE colour closed x0 y0 x1 y1 ...
# colour is the entity's own colour number, or "-" when it has none (it follows its layer).
# With --segments, each polyline is printed instead as the lines and arcs ezdxf makes of its
# segments (its bulges), one per line, as LINE and ARC lines are printed.
# With --outlines, every entity is printed as what it draws in world coordinates, seen from above:
#   OUTLINE x0 y0 x1 y1 ...
# one line per outline, points no more than 0.001 mm from the entity (ezdxf's paths); a polyface
# or polygon mesh as the outlines of its faces, each ending on its first point.
import sys

import ezdxf
import ezdxf.path


def fmt(v):
    return f"{v:.6f}"


def colour(e):
    return str(e.dxf.color) if e.dxf.hasattr("color") else "-"


def print_segments(e):
    for part in e.virtual_entities():
        print_entity(part)


def print_outline(points):
    print("OUTLINE", " ".join(f"{fmt(p.x)} {fmt(p.y)}" for p in points))


def print_outlines(e):
    if e.dxftype() == "POLYLINE" and (e.is_poly_face_mesh or e.is_polygon_mesh):
        for face in e.virtual_entities():
            corners = face.wcs_vertices()
            print_outline(corners + corners[:1])
    else:
        print_outline(ezdxf.path.make_path(e).flattening(0.001))


def main():
    options = [a for a in sys.argv[1:] if a.startswith("--")]
    doc = ezdxf.readfile([a for a in sys.argv[1:] if not a.startswith("--")][0])
    segments = "--segments" in options
    for e in doc.modelspace():
        if "--outlines" in options:
            print_outlines(e)
        elif segments and e.dxftype() in ("POLYLINE", "LWPOLYLINE"):
            print_segments(e)
        else:
            print_entity(e)


def print_entity(e):
    kind = e.dxftype()
    if kind == "LINE":
        s, t = e.dxf.start, e.dxf.end
        print("LINE", colour(e), fmt(s.x), fmt(s.y), fmt(t.x), fmt(t.y))
    elif kind == "ARC":
        c = e.dxf.center
        print("ARC", colour(e), fmt(c.x), fmt(c.y), fmt(e.dxf.radius), fmt(e.dxf.start_angle),
              fmt(e.dxf.end_angle))
    elif kind == "CIRCLE":
        c = e.dxf.center
        print("CIRCLE", colour(e), fmt(c.x), fmt(c.y), fmt(e.dxf.radius))
    elif kind == "POLYLINE":
        points = [v.dxf.location for v in e.vertices]
        print("POLYLINE", colour(e), int(e.is_closed), " ".join(f"{fmt(p.x)} {fmt(p.y)}" for p in points))
    elif kind == "LWPOLYLINE":
        points = e.get_points("xy")
        print("POLYLINE", colour(e), int(e.closed), " ".join(f"{fmt(x)} {fmt(y)}" for x, y in points))


if __name__ == "__main__":
    main()
