# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""writeapp.py --sources <folder> --main-ui <Pikto1.ui> --help-ui <help1.ui>
              --symbols <folder> --core <pikto-core.js> --core-source <core.cpp>
              --icon <png|svg> [--icon...] --app <folder>

Writes Pikto in the browser into the folder, emptied first: index.html with
the symbols' pictures and the notice that Pikto could not start, its style
sheet and its one script, pikto.js, made of the page's texts, the core (a
page opened from a disk may fetch nothing) with the names of its functions,
against which the page checks the core it loads, and the page's own script,
so that a slow network brings the page in few requests; the icons, the web app
manifest and the service worker with the list of every file and a cache name
made from their content.

What the desktop program takes from its window layouts the page takes from
the same files: the captions, places, sizes, font size and tab order of the
buttons, the pictures of the four kinds, the arrow's shapes and colour, the
help window's title, size, colour, text and its font size. The same inputs
give the same bytes.
"""

import argparse
import hashlib
import html
import json
import os
import re
import shutil
import string
import struct
import sys
import xml.etree.ElementTree as ElementTree

# The page's own sources, copied as they are, and its template.
# The page's one script, made of its texts, the core and its own script.
SCRIPT = "pikto.js"
TEXTS = "texts.js"
STYLE_SHEET = "pikto.css"
PAGE_TEMPLATE = "index.html"
WORKER = "sw.js"
MANIFEST = "manifest.webmanifest"
SVG_ICON = "icon.svg"
# Every cache of the edition is named so, and after its folder; the worker
# removes the older ones of its folder.
CACHE_PREFIX = "pikto-app-"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
SVG_NAMESPACE = "http://www.w3.org/2000/svg"
# The core as wasm2js writes it and terser minifies it: one function that
# takes the imports and gives the exports.
CORE_FUNCTION = re.compile(r"function instantiate\([^\n]*\}")
# A function of the core's interface in its source, and a call of one in the
# page's script.
CORE_EXPORT = re.compile(r"^PIKTO_EXPORT\((\w+)\)", re.MULTILINE)
CORE_CALL = re.compile(r"\bcore\.(\w+)\(")


def fail(message):
    sys.exit(f"writeapp.py: {message}")


def read_bytes(path):
    try:
        with open(path, "rb") as file:
            return file.read()
    except OSError as error:
        fail(f"cannot read {path}: {error.strerror}")


def read_text(path):
    try:
        return read_bytes(path).decode("utf-8")
    except UnicodeDecodeError:
        fail(f"{path} is not UTF-8 text")


class Layout:
    """A window layout (.ui) and the few things the page asks of it."""

    def __init__(self, path):
        self.path = path
        try:
            self.root = ElementTree.fromstring(read_bytes(path))
        except ElementTree.ParseError as error:
            fail(f"{path} is no well-formed XML: {error}")
        self.window = self.root.find("widget")
        if self.root.tag != "ui" or self.window is None:
            fail(f"{path} is no window layout: it has no <ui> with a window <widget>")

    def refuse(self, what):
        fail(f"{self.path}: {what}")

    def widget(self, name):
        found = self.root.find(f".//widget[@name='{name}']")
        if found is None:
            self.refuse(f"there is no widget {name}")
        return found

    def widgets(self, pattern):
        """The widgets whose names match, by the number in their names."""
        matched = []
        for widget in self.root.iter("widget"):
            match = re.fullmatch(pattern, widget.get("name", ""))
            if match:
                matched.append((int(match.group(1)), widget))
        return [widget for _, widget in sorted(matched, key=lambda pair: pair[0])]

    def property(self, widget, name, kind):
        value = widget.find(f"property[@name='{name}']/{kind}")
        if value is None:
            self.refuse(f"{widget.get('name')} has no {name} property of the kind {kind}")
        return value

    def text(self, widget, name):
        return self.property(widget, name, "string").text or ""

    def number(self, element, name):
        value = element.findtext(name)
        if value is None or not re.fullmatch(r"-?[0-9]+", value.strip()):
            self.refuse(f"{element.tag} of {name} is not a whole number")
        return int(value)

    def pixel_size(self, name):
        """A font size in pixels, which the window carries as a property of
        its own, since Designer stores font sizes in points."""
        value = (self.property(self.window, name, "number").text or "").strip()
        if not re.fullmatch(r"[0-9]+", value) or int(value) == 0:
            self.refuse(f"{name} is not a size in pixels")
        return int(value)

    def geometry(self, widget):
        rect = self.property(widget, "geometry", "rect")
        return {side: self.number(rect, side) for side in ("x", "y", "width", "height")}

    def color(self, element, where):
        if element is None:
            self.refuse(f"{where} has no colour")
        parts = [self.number(element, part) for part in ("red", "green", "blue")]
        if not all(0 <= part <= 255 for part in parts):
            self.refuse(f"{where} has a colour component outside 0 to 255")
        return "rgb({}, {}, {})".format(*parts)

    def tab_order(self):
        return [stop.text for stop in self.root.findall("tabstops/tabstop")]


def css_box(geometry, place=True):
    sides = ("x", "y", "width", "height") if place else ("width", "height")
    names = {"x": "left", "y": "top", "width": "width", "height": "height"}
    return " ".join(f"{names[side]}: {geometry[side]}px;" for side in sides)


def svg_symbol(source, name, kind):
    """A picture as a symbol of the page, named for its holder, with its
    drawing and its view box, less its comments and the SVG namespace, which
    the page's own markup implies."""
    try:
        picture = ElementTree.fromstring(read_bytes(source))
    except ElementTree.ParseError as error:
        fail(f"{source} is no well-formed XML: {error}")
    if picture.tag != f"{{{SVG_NAMESPACE}}}svg":
        fail(f"{source} is no SVG picture")
    view_box = picture.get("viewBox")
    if view_box is None:
        fail(f"{source} has no viewBox")
    for element in picture.iter():
        if not element.tag.startswith(f"{{{SVG_NAMESPACE}}}"):
            fail(f"{source} holds {element.tag}, which is no SVG element")
        element.tag = element.tag[len(SVG_NAMESPACE) + 2:]
        for attribute, value in element.items():
            element.set(attribute, " ".join(value.split()))
        if (element.text or "").strip():
            fail(f"{source} holds text, which a symbol of the page does not take")
        element.text = None
        element.tail = None
    drawing = "".join(ElementTree.tostring(child, encoding="unicode") for child in picture)
    return f'<symbol class="holder" id="{name}" viewBox="{view_box}" data-name="{kind}">{drawing}</symbol>'


def main_window_parts(layout, symbols):
    """The page's markup and style of the main window, and its pictures."""
    buttons = []
    rules = []
    tab_order = layout.tab_order()
    push_buttons = {widget.get("name") for widget in layout.root.iter("widget")
                    if widget.get("class") == "QPushButton"}
    for name in push_buttons - set(tab_order):
        layout.refuse(f"the button {name} is not in the tab order")
    for name in tab_order:
        if name not in push_buttons:
            continue
        button = layout.widget(name)
        caption = html.escape(layout.text(button, "text"))
        buttons.append(f'<button type="button" id="{name}">{caption}</button>')
        rules.append(f"#{name} {{ {css_box(layout.geometry(button))} }}")
    if not buttons:
        layout.refuse("it has no buttons")
    rules.append(f"#TPikto {{ --button-font-size: {layout.pixel_size('buttonFontPixelSize')}px; }}")

    # The holders of the kinds' pictures, testImg1 for kind 1 and so on: SVG
    # symbols in the page, which the slots draw without a document of their
    # own for each picture, as an <img> would need.
    holders = layout.widgets(r"testImg([0-9]+)")
    if [int(holder.get("name")[len("testImg"):]) for holder in holders] != [1, 2, 3, 4]:
        layout.refuse("the picture holders are not testImg1 to testImg4")
    pictures = []
    files = {}
    for holder in holders:
        kind = os.path.splitext(os.path.basename(layout.text(holder, "pictureFile")))[0]
        if not re.fullmatch(r"[a-z]+", kind):
            layout.refuse(f"{holder.get('name')} names no picture of a kind")
        pictures.append(svg_symbol(os.path.join(symbols, f"{kind}.svg"), holder.get("name"), kind))
    pictures = ['<svg class="holders" width="0" height="0" aria-hidden="true">'] + pictures + ["</svg>"]

    slots = layout.widgets(r"Image([0-9]+)")
    if [slot.get("name") for slot in slots] != [f"Image{k}" for k in range(1, 7)]:
        layout.refuse("the slots are not Image1 to Image6")
    slot_markup = [f'<div class="slot" id="{slot.get("name")}" role="img">'
                   '<svg><use width="100%" height="100%"/></svg></div>' for slot in slots]

    shapes = layout.widgets(r"Shape([0-9]+)")
    if [shape.get("name") for shape in shapes] != ["Shape1", "Shape2"]:
        layout.refuse("the arrow is not the two shapes Shape1 (head) and Shape2 (shaft)")
    arrow = []
    for shape in shapes:
        name = shape.get("name")
        geometry = layout.geometry(shape)
        kind = layout.property(shape, "shape", "enum").text
        colour = layout.color(layout.property(shape, "brushColor", "color"), f"{name}'s brush")
        box = f"#{name} {{ {css_box(geometry, place=False)}"
        if kind == "ShapeWidget::Triangle":
            # Apex on the top row where the script puts it, from the core,
            # base along the bottom row, painted by a layer of its own: the
            # shape keeps its whole box, which takes the pointer, as the
            # window's shape does.
            rules.append(box + " }")
            rules.append(f'#{name}::before {{ content: ""; position: absolute; inset: 0; background: {colour};'
                         f" clip-path: polygon(var(--apex) 0, {geometry['width']}px {geometry['height']}px,"
                         f" 0 {geometry['height']}px); }}")
        elif kind == "ShapeWidget::Rectangle":
            rules.append(f"{box} background: {colour}; }}")
        else:
            layout.refuse(f"{name} is a shape of a kind the page cannot draw: {kind}")
        arrow.append(f'<div class="arrow away" id="{name}" aria-hidden="true"></div>')

    markup = {
        "title": html.escape(layout.text(layout.window, "windowTitle")),
        "buttons": "\n".join(buttons),
        "pictures": "\n".join(pictures),
        "slots": "\n".join(slot_markup),
        "arrow": "\n".join(arrow),
    }
    return markup, rules, files


def help_window_parts(layout):
    window = layout.geometry(layout.window)
    text = layout.widget("MemoHelp1")
    colour = layout.color(text.find("property[@name='palette']/palette/active/colorrole[@role='Base']"
                                    "/brush/color"), "MemoHelp1's background")
    close = layout.widget("Button1")
    rules = [
        f"#THelp {{ --text-font-size: {layout.pixel_size('textFontPixelSize')}px; }}",
        f"#THelp .client {{ {css_box(window, place=False)} }}",
        f"#MemoHelp1 {{ background: {colour}; }}",
        f"#THelp-Button1 {{ {css_box(layout.geometry(close), place=False)} }}",
    ]
    tab_order = layout.tab_order()
    if tab_order != ["MemoHelp1", "Button1"]:
        layout.refuse("the tab order is not the text, then the button")
    markup = {
        "help_title": html.escape(layout.text(layout.window, "windowTitle")),
        "help_body": html.escape(layout.text(text, "plainText"), quote=False),
        "help_close": f'<button type="button" id="THelp-Button1">{html.escape(layout.text(close, "text"))}</button>',
    }
    return markup, rules


def failure_notice(texts):
    """The notice that Pikto could not start, in every language of the
    page's texts, for the page to show without a script."""
    paragraphs = []
    for lang, block in re.findall(r"^ +([a-z]{2}): \{\n(.*?)^ +\},$", texts, re.M | re.S):
        failed = re.search(r"^ +failed: '([^'\\]*)',$", block, re.M)
        if not failed:
            fail(f"{TEXTS} has no failed text in {lang}")
        paragraphs.append(f'<p lang="{lang}">{html.escape(failed.group(1), quote=False)}</p>')
    if not paragraphs:
        fail(f"{TEXTS} holds no texts by language")
    return "\n".join(paragraphs)


def icon_size(path, data):
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        fail(f"{path} is no PNG picture")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or width == 0:
        fail(f"{path} is {width} x {height} pixels, not a square icon")
    return width


def is_svg(path, data):
    try:
        return ElementTree.fromstring(data).tag == "{http://www.w3.org/2000/svg}svg"
    except ElementTree.ParseError as error:
        fail(f"{path} is no SVG picture: {error}")


def read_icons(paths):
    """The icons by the name they take: PNGs by their size, at least one of
    them, for the browsers that want a bitmap, and one SVG for every size;
    and the largest PNG."""
    icons = {}
    largest = (0, None)
    for path in paths:
        data = read_bytes(path)
        if path.endswith(".svg") and is_svg(path, data):
            name, entry = SVG_ICON, {"sizes": "any", "type": "image/svg+xml"}
        else:
            size = icon_size(path, data)
            name, entry = f"icon-{size}.png", {"sizes": f"{size}x{size}", "type": "image/png"}
            largest = max(largest, (size, name))
        if name in icons:
            fail(f"two icons for {name}")
        icons[name] = (data, entry)
    if largest[1] is None:
        fail("no PNG icon given")
    return icons, largest[1]


def write_app(args):
    main_layout = Layout(args.main_ui)
    help_layout = Layout(args.help_ui)
    markup, rules, files = main_window_parts(main_layout, args.symbols)
    help_markup, help_rules = help_window_parts(help_layout)
    markup.update(help_markup)
    texts = read_text(os.path.join(args.sources, TEXTS))
    markup["failed"] = failure_notice(texts)

    icons, largest_bitmap = read_icons(args.icon)
    for name, (data, _) in icons.items():
        files[name] = data
    markup["icon"] = SVG_ICON if SVG_ICON in icons else largest_bitmap
    markup["touch_icon"] = largest_bitmap

    core = read_text(args.core).strip()
    if not CORE_FUNCTION.fullmatch(core):
        fail(f"{args.core} is no core compiled to JavaScript: it is not one line, function instantiate(...) {{...}}")
    functions = CORE_EXPORT.findall(read_text(args.core_source))
    if not functions:
        fail(f"{args.core_source} exports no function")
    script = read_text(os.path.join(args.sources, SCRIPT))
    for name in sorted(set(CORE_CALL.findall(script)) - set(functions)):
        fail(f"{SCRIPT} calls core.{name}, which {args.core_source} does not export")
    files[SCRIPT] = (texts
                     + "// The core, Pikto's C++ compiled to WebAssembly and from there to JavaScript.\n"
                     + f"const piktoCore = (() => {{\n{core}\nreturn instantiate;\n}})();\n"
                     + f"const piktoCoreFunctions = {json.dumps(functions)};\n"
                     + script).encode()

    template = read_text(os.path.join(args.sources, PAGE_TEMPLATE))
    try:
        page = string.Template(template).substitute(markup)
    except (KeyError, ValueError) as error:
        fail(f"{PAGE_TEMPLATE} asks for {error}, which the layouts do not give")
    files["index.html"] = page.encode()
    style = read_text(os.path.join(args.sources, STYLE_SHEET))
    files[STYLE_SHEET] = (style + "\n/* From the window layouts. */\n"
                          + "\n".join(rules + help_rules) + "\n").encode()

    manifest = {
        "name": main_layout.text(main_layout.window, "windowTitle"),
        "start_url": ".",
        "scope": ".",
        "display": "standalone",
        "orientation": "landscape",
        "background_color": "#ffffff",
        "theme_color": "#ffffff",
        "icons": [{"src": name, **entry} for name, (_, entry) in sorted(icons.items())],
    }
    files[MANIFEST] = (json.dumps(manifest, indent=1, ensure_ascii=False) + "\n").encode()

    # The cache is named after every other file, its name and its bytes.
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode() + b"\0" + hashlib.sha256(files[name]).digest())
    listed = sorted(files) + [WORKER]
    files[WORKER] = read_bytes(os.path.join(args.sources, WORKER)) + (
        "\n// Written by the build: the cache of this edition and its files.\n"
        f"const editionCachePrefix = '{CACHE_PREFIX}';\n"
        f"const editionCache = '{CACHE_PREFIX}{digest.hexdigest()[:16]}';\n"
        f"const editionFiles = {json.dumps(listed)};\n").encode()

    if os.path.isdir(args.app):
        shutil.rmtree(args.app)
    for name in sorted(files):
        path = os.path.join(args.app, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(files[name])


def main():
    parser = argparse.ArgumentParser(description="Writes Pikto in the browser into a folder.")
    parser.add_argument("--sources", required=True, help="the folder of the page's sources")
    parser.add_argument("--main-ui", required=True, help="the main window's layout")
    parser.add_argument("--help-ui", required=True, help="the help window's layout")
    parser.add_argument("--symbols", required=True, help="the folder of the symbols' SVG pictures")
    parser.add_argument("--core", required=True, help="the core, compiled to JavaScript")
    parser.add_argument("--core-source", required=True,
                        help="the core's C++ source, whose PIKTO_EXPORT functions are its interface")
    parser.add_argument("--icon", action="append", default=[], help="a square PNG icon, or an SVG one")
    parser.add_argument("--app", required=True, help="the folder to write")
    write_app(parser.parse_args())


if __name__ == "__main__":
    main()
