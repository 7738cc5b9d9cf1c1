# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""metainfo.py <metainfo> <language>

The one reader of Pikto's AppStream metadata for the texts beside the program:
the name, the summary and the description in each language (English without
xml:lang, the others with it) and the newest release, the first one listed.
The READMEs of the Windows downloads take the summary and the description
(cmake/appstreamtext.cmake runs this file, which prints the summary on its
first line and then the description's paragraphs, as they are wrapped in the
metadata, without their indentation, with a blank line between them); the
download page takes all of it (tools/site/writesite.py imports it).

A paragraph may hold <em> and <code>, whose words the READMEs keep and the
page marks up; anything else AppStream allows in a description, such as a
list, is refused with a message rather than lost.
"""

import datetime
import re
import sys
import xml.etree.ElementTree as ElementTree

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The markup that a paragraph may hold.
INLINE = ("em", "code")
# XML's own white space, not every character that Unicode counts as space.
XML_SPACE = " \t\r\n"


class MetainfoError(Exception):
    pass


class Paragraph:
    """A paragraph as runs of (markup, text), the markup one of INLINE or None."""

    def __init__(self, runs):
        self.runs = runs

    def wrapped(self):
        """The words as wrapped in the metadata, without indentation."""
        text = "".join(text for _, text in self.runs)
        return "\n".join(line.lstrip(" ") for line in text.split("\n")).strip(XML_SPACE)

    def flowing(self):
        """The runs with each stretch of white space one space, and none at
        the paragraph's ends."""
        runs = [(markup, re.sub(f"[{XML_SPACE}]+", " ", text)) for markup, text in self.runs]
        runs[0] = (runs[0][0], runs[0][1].lstrip(" "))
        runs[-1] = (runs[-1][0], runs[-1][1].rstrip(" "))
        return [(markup, text) for markup, text in runs if text]


class Metainfo:
    def __init__(self, path):
        self.path = path
        try:
            root = ElementTree.parse(path).getroot()
        except (OSError, ElementTree.ParseError) as error:
            raise MetainfoError(f"{path} cannot be read: {error}") from None
        self.name = self._plain(root.find("name"), "<name>")
        self.summaries = {}
        for summary in root.findall("summary"):
            self.summaries[summary.get(XML_LANG, "en")] = self._plain(summary, "<summary>")
        self.descriptions = {}
        for description in root.findall("description"):
            for element in description:
                if element.tag != "p":
                    raise MetainfoError(
                        f"{path}: a description holds <{element.tag}>; "
                        "the READMEs and the download page take only <p>"
                    )
                language = element.get(XML_LANG, "en")
                self.descriptions.setdefault(language, []).append(self._paragraph(element))
        self.version, self.date = self._release(root.find("releases/release"))

    def _plain(self, element, what):
        if element is None or element.text is None or not element.text.strip(XML_SPACE):
            raise MetainfoError(f"{self.path} has no {what}, or an empty one")
        if len(element):
            raise MetainfoError(f"{self.path}: {what} holds <{element[0].tag}>, and takes text only")
        return re.sub(f"[{XML_SPACE}]+", " ", element.text).strip(" ")

    def _paragraph(self, element):
        runs = [(None, element.text or "")]
        for child in element:
            if child.tag not in INLINE or len(child):
                inner = f" with <{child[0].tag}> in it" if child.tag in INLINE else ""
                raise MetainfoError(
                    f"{self.path}: a paragraph holds <{child.tag}>{inner}; the READMEs and the "
                    f"download page take only {' and '.join(f'<{tag}>' for tag in INLINE)}, "
                    "with text in them"
                )
            runs += [(child.tag, child.text or ""), (None, child.tail or "")]
        paragraph = Paragraph([run for run in runs if run[1]])
        if not paragraph.runs or not paragraph.wrapped():
            raise MetainfoError(f"{self.path}: a paragraph of the description is empty")
        return paragraph

    def _release(self, release):
        if release is None:
            raise MetainfoError(f"{self.path} lists no release")
        version = release.get("version", "")
        date = release.get("date", "")
        if not version:
            raise MetainfoError(f"{self.path}: the newest release has no version")
        try:
            if not re.fullmatch(r"\d{4}-\d{2}-\d{2}", date):
                raise ValueError
            datetime.date.fromisoformat(date)
        except ValueError:
            raise MetainfoError(
                f"{self.path}: the newest release's date is '{date}', not a day written as YYYY-MM-DD"
            ) from None
        return version, date

    def texts(self, language):
        """The summary and the description's paragraphs in the language."""
        if language not in self.summaries or language not in self.descriptions:
            raise MetainfoError(f"{self.path} has no summary or description in the language {language}")
        return self.summaries[language], self.descriptions[language]


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: metainfo.py <metainfo> <language>")
    try:
        summary, paragraphs = Metainfo(sys.argv[1]).texts(sys.argv[2])
    except MetainfoError as error:
        sys.exit(f"metainfo.py: {error}")
    text = summary + "\n" + "\n\n".join(paragraph.wrapped() for paragraph in paragraphs)
    # UTF-8 whatever the locale, so that the READMEs are the same everywhere.
    sys.stdout.buffer.write(text.encode("utf-8"))


if __name__ == "__main__":
    main()
