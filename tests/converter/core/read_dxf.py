# Reads a DXF file with ezdxf and prints one line per entity of the model space:
# type, layer, colour and the coordinates of a LINE.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    if e.dxftype() == "LINE":
        s, t = e.dxf.start, e.dxf.end
        print("LINE", e.dxf.layer, e.dxf.color, f"{s.x:g} {s.y:g} {s.z:g} {t.x:g} {t.y:g} {t.z:g}")
    else:
        print(e.dxftype(), e.dxf.layer)
