#!/usr/bin/python3
# Writes the GUI definition file fixtures of the editor's tests, byte by byte from the file's
# layout (not through the program's writer), and the glyph bitmaps that ImageMagick (convert) and
# netpbm (ppmtobmp) write at 1 to 32 bits per pixel, each beside the pixels ImageMagick reads
# back from it (a PPM).
#
#   all-classes.gui          a command of each of the twelve classes, groups (one listening to
#                            broadcaster 128), a list naming later commands, nested lists, items
#                            with their own glyph, with CustomGlyph and no glyph, and plain ones
#   missing-command.gui      items (on a toolbar and in a list) naming commands the file lacks,
#                            and a command naming a group the file lacks
#   missing-command.saved.gui  what saving missing-command.gui gives: the items dropped, the
#                            group name emptied
#   glyphs/*.bmp, *.ppm      third-party bitmaps and ImageMagick's reading of them
#   glyphs.gui               one command per bitmap of glyphs/, named by its file, with the
#                            bitmap as its glyph
#
# It also writes the example program's definition, examples/lumera_gui/GUI.Dat: a main menu and
# two bars with drawing tools, the grid, the example's macro and plug-in verb and the custom
# commands that save and reload the definition.
#
# Usage: scripts/make_gui_fixtures.py [folder]   (default tests/fixtures/gui)
import os
import struct
import subprocess
import sys
import tempfile


# --- the file's pieces ------------------------------------------------------------------------

def string(text):
    return text.encode("cp1250") + b"\0"


def flag(value):
    return b"\1" if value else b"\0"


def i32(value):
    return struct.pack("<i", value)


def u32(value):
    return struct.pack("<I", value)


def u16(value):
    return struct.pack("<H", value)


def u8(value):
    return struct.pack("<B", value)


def text_list(lines):
    return string("".join(line + "\r\n" for line in lines))


def bmp24(width, height, pixel):
    """A 24-bit bottom-up BMP file image with a 40-byte header; pixel(x, y) gives (r, g, b)."""
    row_bytes = (width * 3 + 3) // 4 * 4
    rows = b""
    for y in range(height - 1, -1, -1):
        row = b"".join(bytes((b, g, r)) for r, g, b in (pixel(x, y) for x in range(width)))
        rows += row + b"\0" * (row_bytes - len(row))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 0, 0, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + 40 + len(rows), 0, 0, 14 + 40) + info + rows


def glyph(seed, width=16, height=16):
    return bmp24(width, height, lambda x, y: ((x * 16 + seed * 40) % 256, (y * 16 + seed * 7) % 256,
                                              ((x + y) * 8 + seed * 90) % 256))


def item(code, name, caption, begin_group=False, custom_glyph=False, bitmap=None):
    return (i32(code) + string(name) + string(caption) + flag(begin_group) + flag(custom_glyph)
            + flag(bitmap is not None) + (bitmap or b""))


def command(class_name, name, code, category=0, event_id=0, group="", bitmap=None, extension=b""):
    return (string(class_name) + string(name) + i32(code) + i32(category) + i32(event_id) + string(group)
            + flag(bitmap is not None) + (bitmap or b"") + extension)


def tool_fields(tool_kind, down, argument):
    return u8(tool_kind) + flag(down) + string(argument)


def options_fields(texts, show_text, pictures):
    return u32(len(texts)) + text_list(texts) + flag(show_text) + b"".join(pictures)


def list_items(items):
    return u32(len(items)) + b"".join(items)


def toolbar(name, items, visible=True, main_menu=False, embed_left=False, embed_right=False):
    return (string(name) + flag(visible) + flag(main_menu) + flag(embed_left) + flag(embed_right)
            + u8(len(items)) + b"".join(items))


def definition(categories, groups, commands, toolbars, customizable=True):
    return (flag(True) + flag(customizable) + text_list(categories) + u32(len(groups))
            + b"".join(string(name) + i32(event_id) for name, event_id in groups)
            + u16(len(commands)) + b"".join(commands) + u8(len(toolbars)) + b"".join(toolbars))


# --- the definitions --------------------------------------------------------------------------

def all_classes():
    commands = [
        command("TVantraCommand", "Nowy", 1, 1, bitmap=glyph(1)),
        command("TLMColorCommand", "Kolor pióra", 92, 2, 92, "Kolory", glyph(2)),
        command("TLMToggleCommand", "Siatka", 134, 3, 134),
        command("TLMFileNameCommand", "Makro", 119, 10, group="Narzędzia"),
        command("TLMOptionsCommand", "Wypełnienie", 95, 4, 95,
                extension=options_fields(["Pełne", "Puste", "Kreskowanie ukośne"], True,
                                         [glyph(10, 20, 16), glyph(11, 20, 16), glyph(12, 20, 16)])),
        # A list naming commands stored after it ("Linia", "Własne").
        command("TCommandList", "Plik", 0, 5, extension=list_items([
            item(1, "Nowy", "&Nowy"),
            item(128, "Linia", "Linia", begin_group=True, custom_glyph=True, bitmap=glyph(20)),
            item(-1, "Własne", "Własne polecenie", custom_glyph=True),
            item(134, "Siatka", "Siatka"),
        ])),
        command("TLMBrushStyleCommand", "Styl pędzla", 96, 6, 96),
        command("TLMPenStyleCommand", "Styl pióra", 97, 6, 97),
        command("TLMRowStyleCommand", "Groty", 98, 6),
        command("TLMPenWidthCommand", "Grubość", 99, 6),
        command("TLMTextSizeCommand", "Rozmiar tekstu", 100, 7, 100),
        command("TToolCommand", "Linia", 128, 8, 128, "Narzędzia", glyph(3), tool_fields(4, True, "TLine")),
        command("TCommandList", "Menu", 0, 5, extension=list_items([
            item(0, "Plik", "&Plik"),
            item(92, "Kolor pióra", "Kolor", begin_group=True),
        ])),
        command("TVantraCommand", "Własne", -1, 9),
    ]
    toolbars = [
        toolbar("Menu główne", [item(0, "Plik", "&Plik"), item(0, "Menu", "&Menu")], main_menu=True),
        toolbar("Rysowanie", [
            item(128, "Linia", "Linia", custom_glyph=True, bitmap=glyph(30, 16, 15)),
            item(92, "Kolor pióra", "Kolor", custom_glyph=True),
            item(134, "Siatka", "Siatka"),
            item(95, "Wypełnienie", "Wypełnienie", begin_group=True),
            item(96, "Styl pędzla", "Styl pędzla"),
            item(97, "Styl pióra", "Styl pióra"),
            item(98, "Groty", "Groty"),
            item(99, "Grubość", "Grubość"),
            item(119, "Makro", "Makro", begin_group=True),
        ]),
        toolbar("Osadzony", [item(100, "Rozmiar tekstu", "Rozmiar")], visible=False, embed_right=True),
        toolbar("Lewy", [item(1, "Nowy", "Nowy")], embed_left=True),
    ]
    return definition(["Plik", "Kolory", "Łódź"], [("Narzędzia", 128), ("Kolory", 0)], commands, toolbars)


def missing_command(saved):
    # The reader drops what names nothing; saving then writes what remains.
    list_entries = [item(1, "Nowy", "Nowy")]
    if not saved:
        list_entries.append(item(5, "Brak", "Brak", custom_glyph=True, bitmap=glyph(40)))
    list_entries.append(item(2, "Drugi", "Drugi", begin_group=True))
    bar_entries = []
    if not saved:
        bar_entries.append(item(7, "Nieobecny", "Nieobecny", custom_glyph=True, bitmap=glyph(41)))
    bar_entries.append(item(2, "Drugi", "Drugi"))
    commands = [
        command("TVantraCommand", "Nowy", 1, group="" if saved else "Nieznana"),
        command("TCommandList", "Lista", 0, extension=list_items(list_entries)),
        command("TVantraCommand", "Drugi", 2, group="Grupa"),
    ]
    return definition([], [("Grupa", 0)], commands, [toolbar("Pasek", bar_entries)], customizable=False)


# The editor's command numbers and codes that the example's commands use.
DC_DELETE, DC_SELECT_ALL, DC_RUN_MACRO_FILE = 26, 112, 119
DC_TOGGLE_GRIDS, DC_GRID_COLOR, DC_PLUGIN_VERB = 134, 140, 153
PLUGIN_LIST_CODE, CUSTOM_CODE, TOOL_CHANGED = 162, -1, 128


WHITE, BLACK, GRAY = (255, 255, 255), (0, 0, 0), (160, 160, 160)


def in_box(x, y, left, top, right, bottom):
    return left <= x <= right and top <= y <= bottom


def on_border(x, y, left, top, right, bottom):
    return in_box(x, y, left, top, right, bottom) and (x in (left, right) or y in (top, bottom))


# The example's 16 x 16 glyphs: a drawing in one colour on white, each given as whether a pixel is drawn.
EXAMPLE_ICONS = {
    "select": (BLACK, lambda x, y: 2 <= x <= y <= 12 and x + y <= 20),
    "line": (BLACK, lambda x, y: 2 <= x <= 13 and x + y == 15),
    "rectangle": (BLACK, lambda x, y: on_border(x, y, 2, 4, 13, 11)),
    "select all": (BLACK, lambda x, y: on_border(x, y, 1, 1, 14, 14) and (x + y) % 3 != 0),
    "delete": ((200, 0, 0), lambda x, y: 3 <= x <= 12 and (x == y or x + y == 15)),
    "grid": (GRAY, lambda x, y: in_box(x, y, 1, 1, 14, 14) and (x % 4 == 1 or y % 4 == 1)),
    "grid colour": ((0, 90, 200), lambda x, y: in_box(x, y, 2, 2, 13, 13)),
    "macro": ((0, 120, 0), lambda x, y: on_border(x, y, 3, 3, 12, 12) or on_border(x, y, 6, 6, 9, 9)),
    "plug-in": ((120, 0, 160), lambda x, y: on_border(x, y, 2, 2, 13, 13) or in_box(x, y, 6, 6, 9, 9)),
}


def example_icon(kind):
    colour, drawn = EXAMPLE_ICONS[kind]
    return bmp24(16, 16, lambda x, y: colour if drawn(x, y) else WHITE)


def example():
    def entry(name, code=0, begin_group=False):
        return item(code, name, name, begin_group=begin_group)

    commands = [
        command("TToolCommand", "Zaznaczanie", 0, 0, TOOL_CHANGED, "Narzędzia", example_icon("select"),
                tool_fields(0, True, "")),
        command("TToolCommand", "Linia", 0, 0, TOOL_CHANGED, "Narzędzia", example_icon("line"),
                tool_fields(4, False, "TLine")),
        command("TToolCommand", "Prostokąt", 0, 0, TOOL_CHANGED, "Narzędzia", example_icon("rectangle"),
                tool_fields(4, False, "TRectangle")),
        command("TVantraCommand", "Zaznacz wszystko", DC_SELECT_ALL, 0, bitmap=example_icon("select all")),
        command("TVantraCommand", "Usuń", DC_DELETE, 0, bitmap=example_icon("delete")),
        command("TLMToggleCommand", "Siatka", DC_TOGGLE_GRIDS, 1, DC_TOGGLE_GRIDS, bitmap=example_icon("grid")),
        command("TLMColorCommand", "Kolor siatki", DC_GRID_COLOR, 1, DC_GRID_COLOR, bitmap=example_icon("grid colour")),
        # The folders' commands, bound to their macro and plug-in when the folders are read.
        command("TLMFileNameCommand", "kwadrat.cmf", DC_RUN_MACRO_FILE, 2, bitmap=example_icon("macro")),
        command("TCommandList", "przyklad", PLUGIN_LIST_CODE, 2,
                extension=list_items([entry("Kwadrat", DC_PLUGIN_VERB)])),
        command("TVantraCommand", "Kwadrat", DC_PLUGIN_VERB, 2, bitmap=example_icon("plug-in")),
        command("TVantraCommand", "Zapisz układ", CUSTOM_CODE, 3),
        command("TVantraCommand", "Wczytaj układ", CUSTOM_CODE, 3),
        command("TCommandList", "Rysuj", 0, 0, extension=list_items([
            entry("Zaznaczanie"), entry("Linia"), entry("Prostokąt"),
            entry("Zaznacz wszystko", DC_SELECT_ALL, begin_group=True), entry("Usuń", DC_DELETE),
        ])),
        command("TCommandList", "Widok", 0, 1,
                extension=list_items([entry("Siatka", DC_TOGGLE_GRIDS), entry("Kolor siatki", DC_GRID_COLOR)])),
        command("TCommandList", "Foldery", 0, 2,
                extension=list_items([entry("kwadrat.cmf", DC_RUN_MACRO_FILE), entry("przyklad", PLUGIN_LIST_CODE)])),
        command("TCommandList", "Układ", 0, 3,
                extension=list_items([entry("Zapisz układ", CUSTOM_CODE), entry("Wczytaj układ", CUSTOM_CODE)])),
    ]
    toolbars = [
        toolbar("Menu główne", [item(0, "Rysuj", "&Rysuj"), item(0, "Widok", "&Widok"),
                                item(0, "Foldery", "&Foldery"), item(0, "Układ", "&Układ")], main_menu=True),
        toolbar("Rysowanie", [entry("Zaznaczanie"), entry("Linia"), entry("Prostokąt"),
                              entry("Zaznacz wszystko", DC_SELECT_ALL, begin_group=True), entry("Usuń", DC_DELETE)]),
        toolbar("Widok i foldery", [
            entry("Siatka", DC_TOGGLE_GRIDS), entry("Kolor siatki", DC_GRID_COLOR),
            entry("kwadrat.cmf", DC_RUN_MACRO_FILE, begin_group=True), entry("Kwadrat", DC_PLUGIN_VERB),
            entry("Zapisz układ", CUSTOM_CODE, begin_group=True), entry("Wczytaj układ", CUSTOM_CODE),
        ]),
    ]
    return definition(["Rysowanie", "Widok", "Foldery", "Układ"], [("Narzędzia", TOOL_CHANGED)], commands, toolbars)


# --- third-party glyphs -----------------------------------------------------------------------

SOURCE_WIDTH, SOURCE_HEIGHT = 13, 11


def source_ppm():
    pixels = b"".join(bytes(((x * 20) % 256, (y * 23) % 256, ((x + y) * 11) % 256))
                      for y in range(SOURCE_HEIGHT) for x in range(SOURCE_WIDTH))
    return b"P6\n%d %d\n255\n" % (SOURCE_WIDTH, SOURCE_HEIGHT) + pixels


def run(arguments, output=None):
    with open(output, "wb") if output else open(os.devnull, "wb") as out:
        subprocess.run(arguments, check=True, stdout=out, stderr=subprocess.DEVNULL)


def make_glyphs(folder):
    """Writes the bitmaps of both programs and ImageMagick's reading of each; returns the names."""
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "source.ppm")
        with open(source, "wb") as f:
            f.write(source_ppm())
        quantised = {}
        for colours in (2, 16, 200):
            quantised[colours] = os.path.join(scratch, "q%d.ppm" % colours)
            run(["pnmquant", str(colours), source], quantised[colours])
        convert = [
            ("imagemagick-1.bmp", ["-colors", "2", "-type", "Palette", "-compress", "None", "BMP3:"]),
            ("imagemagick-4.bmp", ["-colors", "16", "-type", "Palette", "-compress", "None", "BMP3:"]),
            ("imagemagick-8.bmp", ["-colors", "200", "-type", "Palette", "-compress", "None", "BMP3:"]),
            ("imagemagick-16.bmp", ["-define", "bmp:subtype=RGB565", "BMP:"]),
            ("imagemagick-24.bmp", ["-type", "TrueColor", "BMP3:"]),
            ("imagemagick-32.bmp", ["-alpha", "set", "BMP:"]),
        ]
        names = []
        for name, options in convert:
            target = os.path.join(folder, name)
            run(["convert", source] + options[:-1] + [options[-1] + target])
            names.append(name)
        netpbm = [
            ("netpbm-1.bmp", ["-bpp=1"], 2),
            ("netpbm-4.bmp", ["-bpp=4"], 16),
            ("netpbm-8.bmp", ["-bpp=8"], 200),
            ("netpbm-24.bmp", ["-bpp=24"], None),
            ("netpbm-os2-8.bmp", ["-os2", "-bpp=8"], 200),
        ]
        for name, options, colours in netpbm:
            run(["ppmtobmp"] + options + [quantised[colours] if colours else source], os.path.join(folder, name))
            names.append(name)
    for name in names:
        bmp = os.path.join(folder, name)
        run(["convert", bmp, "-depth", "8", "ppm:" + bmp[:-4] + ".ppm"])
    return names


def glyphs_definition(folder, names):
    commands = []
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            commands.append(command("TVantraCommand", name, 1, bitmap=f.read()))
    return definition([], [], commands, [])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("tests", "fixtures", "gui")
    os.makedirs(folder, exist_ok=True)
    files = {
        "all-classes.gui": all_classes(),
        "missing-command.gui": missing_command(saved=False),
        "missing-command.saved.gui": missing_command(saved=True),
    }
    glyph_folder = os.path.join(folder, "glyphs")
    files["glyphs.gui"] = glyphs_definition(glyph_folder, make_glyphs(glyph_folder))
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    repository = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(repository, "examples", "lumera_gui", "GUI.Dat"), "wb") as f:
        f.write(example())


if __name__ == "__main__":
    main()
