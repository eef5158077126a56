#!/usr/bin/python3
# Writes the DXF fixtures of the units tests with ezdxf (Debian package python3-ezdxf): one
# closed old-style polyline (which both DXF imports read), a rectangle of 2 x 1 drawing units, in an R2000 drawing whose
# header names its units in "$INSUNITS" and its measurement system in "$MEASUREMENT", once for
# each pair the tests compare (some of them disagreeing, as writers leave them).
#
# Usage: scripts/make_units_fixtures.py [folder]   (default tests/fixtures/import)
import os
import sys

import ezdxf

# File name, $INSUNITS, $MEASUREMENT.
CASES = (
    ("units-mm-imperial.dxf", 4, 0),
    ("units-inches-metric.dxf", 1, 1),
    ("units-inches-imperial.dxf", 1, 0),
    ("units-feet-metric.dxf", 2, 1),
    ("units-feet-imperial.dxf", 2, 0),
    ("units-cm-metric.dxf", 5, 1),
    ("units-metres-metric.dxf", 6, 1),
    ("units-cm-imperial.dxf", 5, 0),
    ("units-metres-imperial.dxf", 6, 0),
)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/import"
    for name, insunits, measurement in CASES:
        doc = ezdxf.new("R2000")
        doc.header["$INSUNITS"] = insunits
        doc.header["$MEASUREMENT"] = measurement
        doc.modelspace().add_polyline2d([(0, 0), (2, 0), (2, 1), (0, 1)], close=True)
        doc.saveas(os.path.join(folder, name))


if __name__ == "__main__":
    main()
