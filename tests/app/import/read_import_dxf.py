# Reads a DXF file with ezdxf and prints the entities of its model space that the import draws,
# one per line, in file order:
#   LINE colour x1 y1 x2 y2
#   ARC colour cx cy r start end
#   CIRCLE colour cx cy r
#   POLYLINE colour closed x0 y0 x1 y1 ...
# colour is the entity's own colour number, or "-" when it has none (it follows its layer).
# With --segments, each polyline is printed instead as the lines and arcs ezdxf makes of its
# segments (its bulges), one per line, as LINE and ARC lines are printed.
import sys

import ezdxf


def fmt(v):
    return f"{v:.6f}"


def colour(e):
    return str(e.dxf.color) if e.dxf.hasattr("color") else "-"


def print_segments(e):
    for part in e.virtual_entities():
        print_entity(part)


def main():
    segments = "--segments" in sys.argv[1:]
    doc = ezdxf.readfile([a for a in sys.argv[1:] if a != "--segments"][0])
    for e in doc.modelspace():
        if segments and e.dxftype() in ("POLYLINE", "LWPOLYLINE"):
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
