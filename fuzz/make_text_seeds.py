#!/usr/bin/env python3
"""Writes the hand-made seeds of the text grid map fuzzer into text-corpus/: the example text
map, good maps of several sizes and line ends, and damaged ones, each broken in a single way."""
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "text-corpus")
EXAMPLES = os.path.join(HERE, "..", "examples")


def text_map(rows, eol="\n", height=None, width=None, final_eol=True):
    height = len(rows) if height is None else height
    width = len(rows[0]) if width is None else width
    text = f"type octile{eol}height {height}{eol}width {width}{eol}map{eol}"
    text += eol.join(rows) + (eol if final_eol else "")
    return text.encode()


def pattern(width, height):
    walls, passable = "@OTW#", ".GS"
    return ["".join(passable[(x + y) % 3] if (7 * x + 3 * y) % 5 else walls[(x + y) % 5]
                    for x in range(width)) for y in range(height)]


def seeds():
    small = ["G..@", ".TT.", "...S"]
    yield "small.map", text_map(small)
    yield "small-crlf.map", text_map(small, "\r\n")
    yield "small-no-final-eol.map", text_map(small, final_eol=False)
    yield "smallest.map", text_map([".."])
    yield "pitch-12.map", text_map(pattern(63, 5))
    yield "pitch-3.map", text_map(pattern(255, 3))
    yield "pitch-1.map", text_map(pattern(1100, 2))
    yield "trailing-blank-lines.map", text_map(small) + b"\n\r\n"
    yield "leading-zeros.map", text_map(small, height="003", width="0004")
    yield "wrong-type.map", text_map(small).replace(b"octile", b"tile")
    yield "no-map-line.map", text_map(small).replace(b"map\n", b"")
    yield "short-row.map", text_map(["G..@", ".T.", "...S"])
    yield "long-row.map", text_map(["G..@", ".TT..", "...S"])
    yield "fewer-rows.map", text_map(small, height=4)
    yield "more-rows.map", text_map(small, height=2)
    yield "one-passable.map", text_map(["@@@", "@.@"])
    yield "huge-height.map", text_map(small, height=99999999999999999999)
    yield "width-4095.map", text_map(small, width=4095)


def main():
    os.makedirs(CORPUS, exist_ok=True)
    shutil.copyfile(os.path.join(EXAMPLES, "rooms.map"), os.path.join(CORPUS, "example-rooms.map"))
    for name, data in seeds():
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
