#!/usr/bin/python3
# Writes the DXF fixtures of the reader's tests with ezdxf (Debian package python3-ezdxf):
# one drawing in releases R12, R2000 and R2018 with lines, polylines with bulges, circles, arcs,
# texts, nested block insertions that turn, scale and mirror, entities in a mirrored object
# coordinate system, attributes, a solid, a 3D face and a polyface mesh; the later releases add
# ellipses, splines, multi-line texts and light-weight polylines, which the reader passes over.
#
# Usage: scripts/make_dxf_fixtures.py [folder]   (default tests/fixtures/dxf)
import os
import sys

import ezdxf

MIRRORED = (0, 0, -1)


def add_layers(doc):
    doc.layers.add("KONTUR", color=1)
    doc.layers.add("OPISY", color=5)
    doc.layers.add("WYLACZONA", color=3).off()


def inner_block(doc):
    b = doc.blocks.new("WEW", base_point=(5, 5))
    b.add_line((5, 5), (25, 5), dxfattribs={"color": 2})
    b.add_arc((15, 15), 6, 20, 160)
    b.add_circle((30, 12), 3)
    b.add_polyline2d([(5, 20, 0, 0, 0.4), (15, 22, 0, 0, -0.8), (25, 20, 0, 0, 0)], format="xyseb")
    b.add_text("wew", dxfattribs={"height": 2.5, "rotation": 15}).set_pos((6, 8))
    b.add_attdef("NR", (8, 30), dxfattribs={"height": 2, "text": "0"})


def outer_block(doc):
    b = doc.blocks.new("ZEW", base_point=(0, 0))
    b.add_blockref("WEW", (10, 5), dxfattribs={"rotation": 30, "xscale": 1.5, "yscale": 1.5})
    b.add_blockref("WEW", (-10, 0), dxfattribs={"xscale": -1, "yscale": 1})
    b.add_line((0, 0), (40, 0))
    b.add_circle((12, 4), 5, dxfattribs={"extrusion": MIRRORED})
    b.add_arc((-8, 20), 4, 10, 250, dxfattribs={"extrusion": MIRRORED})


def model_space(doc, later_release):
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 50), dxfattribs={"layer": "KONTUR", "color": 256})
    msp.add_line((0, 50), (100, 0), dxfattribs={"layer": "WYLACZONA"})
    msp.add_polyline2d([(0, 60, 0, 0, 1), (20, 60, 0, 0, 0), (20, 80, 0, 0, -0.5), (0, 80, 0, 0, 0)],
                       format="xyseb", close=True)
    msp.add_polyline3d([(110, 0, 0), (120, 10, 5), (130, 0, 10)])
    msp.add_circle((50, 50), 20)
    msp.add_arc((80, 20), 15, 30, 300)
    msp.add_arc((140, 20), 10, 45, 30)
    msp.add_circle((60, -20), 4, dxfattribs={"extrusion": MIRRORED})
    msp.add_arc((70, -20), 6, 0, 90, dxfattribs={"extrusion": MIRRORED})
    msp.add_polyline2d([(-10, -10, 0, 0, 0.3), (-30, -10, 0, 0, 0), (-30, -30, 0, 0, 0)], format="xyseb",
                       dxfattribs={"extrusion": MIRRORED})
    msp.add_text("Łódź", dxfattribs={"height": 5, "rotation": 30, "layer": "OPISY"}).set_pos((10, 100))
    msp.add_text("środek", dxfattribs={"height": 3}).set_pos((60, 100), align="MIDDLE_CENTER")
    msp.add_solid([(150, 60), (170, 60), (150, 80), (170, 80)])
    msp.add_3dface([(180, 60, 0), (200, 60, 0), (200, 80, 5), (180, 80, 5)])
    face = msp.add_polyface()
    face.append_face([(210, 60, 0), (230, 60, 0), (230, 80, 0), (210, 80, 0)])
    face.append_face([(230, 60, 0), (240, 70, 0), (230, 80, 0)])
    msp.add_point((5, -40))
    msp.add_blockref("ZEW", (200, 100), dxfattribs={"rotation": 45, "xscale": 2, "yscale": 2})
    msp.add_blockref("ZEW", (300, 50), dxfattribs={"rotation": 10, "xscale": -1, "yscale": 1})
    # An unequal scale over a turned nested insertion would shear it, which ezdxf can only approximate:
    # the stretched insertion places the inner block, which holds no insertion of its own.
    msp.add_blockref("WEW", (100, 200), dxfattribs={"xscale": 2, "yscale": 1})
    ref = msp.add_blockref("WEW", (0, 150), dxfattribs={"rotation": -20})
    ref.add_attrib("NR", "12", (3, 155), dxfattribs={"height": 2})
    ref.add_attrib("UKRYTY", "x", (3, 160), dxfattribs={"height": 2, "flags": 1})
    if later_release:
        msp.add_ellipse((0, -60), major_axis=(20, 5), ratio=0.4)
        msp.add_spline([(0, -80), (10, -70), (20, -85), (30, -75)])
        msp.add_mtext("Tekst\\Pw wierszach", dxfattribs={"char_height": 3}).set_location((40, -60))
        msp.add_lwpolyline([(50, -80), (60, -70), (70, -80)])
        msp.add_lwpolyline([(80, -80), (90, -70)])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "dxf")
    for name, release in (("ezdxf-r12.dxf", "R12"), ("ezdxf-r2000.dxf", "R2000"), ("ezdxf-r2018.dxf", "R2018")):
        doc = ezdxf.new(release)
        add_layers(doc)
        inner_block(doc)
        outer_block(doc)
        model_space(doc, release != "R12")
        doc.saveas(os.path.join(folder, name))


main()
