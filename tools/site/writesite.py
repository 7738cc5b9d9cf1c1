# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""writesite.py --metainfo <xml> --readme en=<README.txt> --readme pl=<CZYTAJ.txt>
             --packaging <README.md> --checksums <SHA256SUMS> --site <folder> <file>...

Writes Pikto's download page into the folder, emptied first: a Polish
index.html and its English twin en.html, with the downloads that SHA256SUMS
lists, SHA256SUMS itself and the other files named beside them (the card, the
chart, the licence, the pictures and the style sheet). Every link is relative,
so the folder works wherever it is put, also opened from a disk, and nothing
is fetched from elsewhere.

The texts come from where the project holds them: the name, the summary,
the description and the newest release from the AppStream metadata, read by
cmake/metainfo.py, as the READMEs read it; the
instructions from the READMEs of the Windows downloads; the commands that
build the Linux package from README.md. The page adds only its own headings
and labels, and every value it takes is escaped. The same inputs give the
same bytes.
"""

import argparse
import hashlib
import html
import os
import re
import shutil
import struct
import sys

# The metadata's reader lies in cmake/; what Python would cache of it there
# would change the checkout.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "cmake"))
from metainfo import Metainfo, MetainfoError  # noqa: E402 (found through the path above)

# The page of each language, the Polish one first, as families open it.
PAGES = {"pl": "index.html", "en": "en.html"}
LABELS = {
    "pl": {
        "language": "English",
        "language_name": "Wersja językowa",
        "screenshot": "Okno Pikto z rzędem sześciu symboli i strzałką pod jednym z nich",
        "download": "Pobieranie",
        "release": "Wersja {version} z {date}.",
        "months": "stycznia lutego marca kwietnia maja czerwca lipca sierpnia "
        "września października listopada grudnia",
        "decimal": ",",
        "setup": "Instalator, dla większości osób",
        "zip": "Wersja przenośna, dla komputerów, na których nie wolno nic instalować",
        "source": "Kod źródłowy",
        "card": "Karta z czterema symbolami",
        "chart": "Pierwszy arkusz tablicy do ćwiczeń",
        "linux": "Pikto w Linuksie",
        "linux_text": "Pikto działa też w Linuksie. W Debianie 12 rozpakuj archiwum z kodem "
        "źródłowym, a w jego folderze zbuduj pakiet Debiana i zainstaluj go:",
        "app": "Pikto w przeglądarce",
        "app_text": "Ten sam program na tablecie, telefonie, Chromebooku albo Macu, bez instalacji; "
        "raz otwarty działa też bez internetu.",
        "app_home": "Aby mieć go zawsze pod ręką, wybierz w menu przeglądarki "
        "„Dodaj do ekranu głównego” (na komputerze: „Zainstaluj”).",
    },
    "en": {
        "language": "Polski",
        "language_name": "Language",
        "screenshot": "The Pikto window with a row of six symbols and an arrow under one of them",
        "download": "Download",
        "release": "Version {version} of {date}.",
        "months": "January February March April May June July August "
        "September October November December",
        "decimal": ".",
        "setup": "The installer, for most people",
        "zip": "The portable version, for computers where nothing may be installed",
        "source": "The source code",
        "card": "The card with the four symbols",
        "chart": "The first sheet of the practice chart",
        "linux": "Pikto on Linux",
        "linux_text": "Pikto runs on Linux too. On Debian 12, unpack the source archive, and in "
        "its folder build a Debian package and install it:",
        "app": "Pikto in the browser",
        "app_text": "The same program on a tablet, phone, Chromebook or Mac, with nothing to "
        "install; once opened, it works offline too.",
        "app_home": "To keep it at hand, choose “Add to Home screen” in the browser's menu "
        "(on a computer: “Install”).",
    },
}
# What each download is, by the end of its name, in the order the page lists them.
DOWNLOAD_KINDS = {"-setup.exe": "setup", "-windows.zip": "zip", "-source.tar.xz": "source"}
# The folder of the site that holds Pikto in the browser, and its page.
APP_FOLDER = "app"
APP_PAGE = "index.html"
# The printed sheets whose first page the page shows, by the file that holds it.
PRINTABLE_PICTURES = {"pikto-card-a4.pdf": "card", "pikto-chart-a4.pdf": "chart"}


def fail(message):
    sys.exit(f"writesite.py: {message}")


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is not a PNG picture")
    return struct.unpack(">II", header[16:24])


def readme_sections(path):
    """The sections of a README (heading, blocks of lines), without its title
    and introduction, which the metadata gives the page. A heading is a block
    of its own, underlined with dashes."""
    with open(path, encoding="utf-8-sig") as file:
        blocks = [block.splitlines() for block in re.split(r"\n\s*\n", file.read().strip())]
    sections = []
    for block in blocks:
        if len(block) == 2 and block[1] == "-" * len(block[0]):
            sections.append((block[0], []))
        elif sections:
            sections[-1][1].append(block)
    if not sections:
        fail(f"{path} has no sections")
    return sections


def packaging_commands(path):
    """The commands that README.md's Packaging section gives, its first
    indented block."""
    with open(path, encoding="utf-8") as file:
        text = file.read()
    section = re.search(r"^## Packaging\n(.*?)(?=^## )", text, re.M | re.S)
    block = section and re.search(r"\n\n((?:    .*\n)+)", section.group(1))
    if not block:
        fail(f"{path} gives no commands in its Packaging section")
    return [line[4:] for line in block.group(1).splitlines()]


class Page:
    def __init__(self, language, metainfo, sections, commands, published, downloads, checksums):
        self.language = language
        self.labels = LABELS[language]
        self.metainfo = metainfo
        self.sections = sections
        self.commands = commands
        self.published = published
        self.downloads = downloads
        self.checksums = checksums

    def linked(self, text):
        """The text as HTML, with the names of published files as links."""
        names = sorted(self.published, key=len, reverse=True)
        pattern = r"(?<![\w.-])(" + "|".join(re.escape(name) for name in names) + r")(?![\w-])"
        parts = re.split(pattern, text)
        out = []
        for index, part in enumerate(parts):
            if index % 2:
                out.append(f'<a href="{html.escape(part)}">{html.escape(part)}</a>')
            else:
                out.append(html.escape(part))
        return "".join(out)

    def paragraph(self, paragraph):
        """A paragraph of the description, with its own markup."""
        out = []
        for markup, text in paragraph.flowing():
            out.append(f"<{markup}>{self.linked(text)}</{markup}>" if markup else self.linked(text))
        return f"<p>{''.join(out)}</p>"

    def picture(self, name, alt, css_class):
        width, height = png_size(self.published[name])
        return (
            f'<figure class="{css_class}"><img src="{html.escape(name)}" width="{width}" height="{height}" '
            f'alt="{html.escape(alt)}"></figure>'
        )

    def offers_missing_download(self, lines):
        """Whether the block names a download that is not published, as the
        source archive, which a build from a changed tree does not write."""
        names = re.findall(r"[\w.-]+", " ".join(lines))
        return any(name.endswith(end) and name not in self.published for name in names for end in DOWNLOAD_KINDS)

    def block(self, lines):
        if not all(line.startswith("  ") for line in lines):
            return f"<p>{self.linked(' '.join(line.strip() for line in lines))}</p>"
        entries = []
        for line in lines:
            entry = re.fullmatch(r"  (\S+) {2,}(\S.*)", line)
            if entry:
                entries.append([entry.group(1), entry.group(2)])
            elif entries and line.startswith("   "):
                entries[-1][1] += " " + line.strip()
            else:
                entries = None
                break
        if not entries:
            code = "\n".join(html.escape(line[2:]) for line in lines)
            return f"<pre><code>{code}</code></pre>"
        out = ["<dl>"]
        pictures = []
        for name, text in entries:
            out.append(f"<dt>{self.linked(name)}</dt><dd>{self.linked(text)}</dd>")
            if name in PRINTABLE_PICTURES:
                kind = PRINTABLE_PICTURES[name]
                pictures.append(self.picture(f"{kind}.png", self.labels[kind], "printable"))
        out.append("</dl>")
        if pictures:
            out.append(f'<div class="printables">{"".join(pictures)}</div>')
        return "\n".join(out)

    def size(self, name):
        megabytes = f"{os.path.getsize(self.published[name]) / 1e6:.1f}"
        return megabytes.replace(".", self.labels["decimal"]) + "\u00a0MB"

    def release(self):
        year, month, day = self.metainfo.date.split("-")
        month_name = self.labels["months"].split()[int(month) - 1]
        date = f'<time datetime="{html.escape(self.metainfo.date)}">{int(day)} {month_name} {year}</time>'
        return self.labels["release"].format(version=html.escape(self.metainfo.version), date=date)

    def download_list(self):
        out = ['<ul class="downloads">']
        for name, kind in self.downloads:
            out.append(
                f'<li><a href="{html.escape(name)}">{html.escape(name)}</a>'
                f'<span class="kind">{self.labels[kind]}</span>'
                f'<span class="size">{self.size(name)}</span>'
                f'<span class="checksum">SHA-256: <code>{html.escape(self.checksums[name])}</code></span></li>'
            )
        out.append("</ul>")
        return "\n".join(out)

    def linux(self):
        """How to build Pikto on Linux from the source archive, or nothing
        where there is none."""
        source = next((name for name, kind in self.downloads if kind == "source"), None)
        if not source:
            return []
        commands = [f"tar -xJf {source}", f"cd {source[: -len('.tar.xz')]}"] + self.commands
        code = "\n".join(html.escape(command) for command in commands)
        return [
            f'<section aria-labelledby="linux"><h2 id="linux">{self.labels["linux"]}</h2>\n'
            f'<p>{self.linked(self.labels["linux_text"])}</p>\n<pre><code>{code}</code></pre>\n</section>'
        ]

    def app(self):
        labels = self.labels
        return (
            f'<section aria-labelledby="app"><h2 id="app">{labels["app"]}</h2>\n'
            f'<p><a href="{APP_FOLDER}/{APP_PAGE}">{labels["app"]}</a>: {labels["app_text"]}</p>\n'
            f'<p>{labels["app_home"]}</p>\n</section>'
        )

    def html(self):
        labels = self.labels
        summary_text, paragraphs = self.metainfo.texts(self.language)
        summary = html.escape(summary_text)
        name = html.escape(self.metainfo.name)
        other = next(language for language in PAGES if language != self.language)
        body = [
            "<!DOCTYPE html>",
            f'<html lang="{self.language}">',
            "<head>",
            '<meta charset="utf-8">',
            '<meta name="viewport" content="width=device-width, initial-scale=1">',
            f"<title>{name}: {summary}</title>",
            f'<meta name="description" content="{summary}">',
            '<link rel="stylesheet" href="site.css">',
            f'<link rel="alternate" hreflang="{other}" href="{PAGES[other]}">',
            "</head>",
            "<body>",
            "<header>",
            f'<nav aria-label="{labels["language_name"]}"><a href="{PAGES[other]}" hreflang="{other}" '
            f'lang="{other}">{labels["language"]}</a></nav>',
            f"<h1>{name}</h1>",
            f'<p class="summary">{summary}</p>',
            "</header>",
            "<main>",
            self.picture("screenshot.png", labels["screenshot"], "screenshot"),
        ]
        body += [self.paragraph(paragraph) for paragraph in paragraphs]
        body += [
            f'<section aria-labelledby="download"><h2 id="download">{labels["download"]}</h2>',
            f"<p>{self.release()}</p>",
            self.download_list(),
            "</section>",
            self.app(),
        ]
        for number, (heading, blocks) in enumerate(self.sections, start=1):
            body.append(f'<section aria-labelledby="s{number}"><h2 id="s{number}">{html.escape(heading)}</h2>')
            body += [self.block(lines) for lines in blocks if not self.offers_missing_download(lines)]
            body.append("</section>")
        body += self.linux() + ["</main>", "</body>", "</html>", ""]
        return "\n".join(body)


def download_kinds(names):
    """The downloads as (name, kind), in the order of their kinds."""
    downloads = []
    for name in names:
        kind = next((kind for end, kind in DOWNLOAD_KINDS.items() if name.endswith(end)), None)
        if kind is None:
            fail(f"SHA256SUMS lists {name}, which is no download that the page knows")
        downloads.append((name, kind))
    order = list(DOWNLOAD_KINDS.values())
    return sorted(downloads, key=lambda download: order.index(download[1]))


def read_checksums(path):
    checksums = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            checksum, name = line.rstrip("\n").split("  ", 1)
            checksums[name] = checksum
    if not checksums:
        fail(f"{path} lists no download")
    return checksums


def main():
    parser = argparse.ArgumentParser(description="Writes Pikto's download page.")
    parser.add_argument("--metainfo", required=True)
    parser.add_argument("--readme", action="append", required=True, help="<language>=<README>")
    parser.add_argument("--packaging", required=True)
    parser.add_argument("--checksums", required=True)
    parser.add_argument("--app", required=True, help="the folder of Pikto in the browser")
    parser.add_argument("--site", required=True, help="the folder to write, emptied first")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()

    # Everything is read and checked before the folder is touched, so that a
    # fault leaves no half-written page.
    checksums = read_checksums(args.checksums)
    folder = os.path.dirname(os.path.abspath(args.checksums))
    published = {}
    for path in [args.checksums] + [os.path.join(folder, name) for name in checksums] + args.files:
        name = os.path.basename(path)
        if name in published:
            fail(f"two files named {name}: {published[name]} and {path}")
        published[name] = path
    for name, checksum in checksums.items():
        if not os.path.isfile(published[name]):
            fail(f"SHA256SUMS lists {name}, which is missing")
        with open(published[name], "rb") as file:
            if hashlib.sha256(file.read()).hexdigest() != checksum:
                fail(f"{name} is not the file that SHA256SUMS lists")
    if not os.path.isfile(os.path.join(args.app, APP_PAGE)):
        fail(f"{args.app} holds no {APP_PAGE} of Pikto in the browser")
    try:
        metainfo = Metainfo(args.metainfo)
        for language in PAGES:
            metainfo.texts(language)
    except MetainfoError as error:
        fail(error)
    readmes = dict(readme.split("=", 1) for readme in args.readme)
    commands = packaging_commands(args.packaging)
    downloads = download_kinds(checksums)
    pages = {}
    for language, page in PAGES.items():
        if language not in readmes:
            fail(f"no README in the language {language}")
        sections = readme_sections(readmes[language])
        pages[page] = Page(language, metainfo, sections, commands, published, downloads, checksums).html()

    if os.path.isdir(args.site):
        shutil.rmtree(args.site)
    os.makedirs(args.site)
    for name, path in published.items():
        shutil.copyfile(path, os.path.join(args.site, name))
    shutil.copytree(args.app, os.path.join(args.site, APP_FOLDER), copy_function=shutil.copyfile)
    for page, text in pages.items():
        with open(os.path.join(args.site, page), "w", encoding="utf-8", newline="\n") as file:
            file.write(text)
    # A web server reads the site as another user, whatever the umask.
    for folder, _, names in os.walk(args.site):
        os.chmod(folder, 0o755)
        for name in names:
            os.chmod(os.path.join(folder, name), 0o644)


if __name__ == "__main__":
    main()
