# Reads a DXF file with ezdxf, audits it and prints what it found: the version, the units and
# the extents of the header ("MEASUREMENT -" and "INSUNITS -" when it has no such variable), one
# line per entity of the model space (type, layer, colour, coordinates with four decimals; a
# POLYLINE also its closed flag and vertices) and the audit's error count.
import sys

import ezdxf


def xy(p):
    return f"{p[0]:.4f},{p[1]:.4f}"


doc = ezdxf.readfile(sys.argv[1])
print("VERSION", doc.dxfversion)
print("MEASUREMENT", doc.header.get("$MEASUREMENT", "-"))
print("INSUNITS", doc.header.get("$INSUNITS", "-"))
print("EXTMIN", xy(doc.header["$EXTMIN"]))
print("EXTMAX", xy(doc.header["$EXTMAX"]))
for e in doc.modelspace():
    kind = e.dxftype()
    head = f"{kind} {e.dxf.layer} {e.dxf.color}"
    if kind == "POINT":
        print(head, xy(e.dxf.location))
    elif kind == "LINE":
        print(head, xy(e.dxf.start), xy(e.dxf.end))
    elif kind == "CIRCLE":
        print(head, xy(e.dxf.center), f"{e.dxf.radius:.4f}")
    elif kind == "POLYLINE":
        print(head, "closed" if e.is_closed else "open", " ".join(xy(v.dxf.location) for v in e.vertices))
    else:
        print(head)
auditor = doc.audit()
print("AUDIT", len(auditor.errors))
