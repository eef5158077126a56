#!/usr/bin/python3
# Writes the small DXF fixtures of single cases of the reader and the document's import with ezdxf
# (Debian package python3-ezdxf):
# - ezdxf-block-colours.dxf: blocks whose entities are by block (colour 0), by layer (256) on a
#   layer of their own or on layer "0", or of their own colour, inserted on several layers with
#   several colours, directly and through a nested block inserted by block.
# - ezdxf-wrong-extents.dxf: a few lines and a circle far from the origin under a header whose
#   extents ($EXTMIN, $EXTMAX) describe another place.
#
# Usage: scripts/make_dxf_case_fixtures.py [folder]   (default tests/fixtures/dxf)
import os
import sys

import ezdxf

BY_BLOCK = 0
BY_LAYER = 256


def block_colours(path):
    doc = ezdxf.new("R12")
    doc.layers.get("0").color = 2  # yellow
    doc.layers.add("CZERWONA", color=1)  # red
    doc.layers.add("NIEBIESKA", color=5)  # blue
    inner = doc.blocks.new("WEW", base_point=(0, 0))
    inner.add_line((0, 0), (5, 0), dxfattribs={"color": BY_BLOCK})
    outer = doc.blocks.new("ZEW", base_point=(0, 0))
    # Line by line, one case each, from y = 0 upwards.
    outer.add_line((0, 0), (10, 0), dxfattribs={"color": BY_BLOCK})
    outer.add_line((0, 1), (10, 1), dxfattribs={"color": BY_LAYER, "layer": "NIEBIESKA"})
    outer.add_line((0, 2), (10, 2), dxfattribs={"color": BY_LAYER})
    outer.add_line((0, 3), (10, 3), dxfattribs={"color": 6})
    outer.add_blockref("WEW", (0, 4), dxfattribs={"color": BY_BLOCK})
    outer.add_blockref("WEW", (0, 5), dxfattribs={"color": 4})
    msp = doc.modelspace()
    msp.add_blockref("ZEW", (0, 0), dxfattribs={"layer": "CZERWONA", "color": 3})
    msp.add_blockref("ZEW", (20, 0), dxfattribs={"layer": "NIEBIESKA", "color": BY_LAYER})
    msp.add_blockref("ZEW", (40, 0), dxfattribs={"layer": "0", "color": BY_BLOCK})
    doc.saveas(path)


def wrong_extents(path):
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    msp.add_line((1000, 500), (1100, 500))
    msp.add_line((1100, 500), (1100, 560))
    msp.add_circle((1050, 530), 20)
    # ezdxf writes the model space's extents into the header when it saves.
    msp.dxf.extmin = (0, 0, 0)
    msp.dxf.extmax = (50, 40, 0)
    doc.saveas(path)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "dxf")
    block_colours(os.path.join(folder, "ezdxf-block-colours.dxf"))
    wrong_extents(os.path.join(folder, "ezdxf-wrong-extents.dxf"))


main()
