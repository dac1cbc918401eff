"""Writes the table of the characters that every font given has, within the ranges given.

drawn_characters.py TEMPLATE OUTPUT RANGES FONT...

RANGES is the list that the site's fonts are cut to, such as 20-7E,A0-17F. The template's @ranges@ becomes
the table: one pair of first and last character a line, in order.
"""

import sys

from fontTools.ttLib import TTFont


def within(ranges):
    for part in ranges.split(","):
        first, _, last = part.partition("-")
        yield from range(int(first, 16), int(last or first, 16) + 1)


def runs(characters):
    first = last = None
    for c in sorted(characters):
        if last is not None and c == last + 1:
            last = c
            continue
        if first is not None:
            yield first, last
        first = last = c
    if first is not None:
        yield first, last


def main(template, output, ranges, *fonts):
    drawn = set(within(ranges))
    for font in fonts:
        drawn &= set(TTFont(font, lazy=True).getBestCmap())
    table = "".join(f"    {{0x{first:04X}, 0x{last:04X}}},\n" for first, last in runs(drawn))
    with open(template, encoding="utf-8") as source:
        text = source.read().replace("@ranges@", table)
    with open(output, "w", encoding="utf-8") as made:
        made.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
