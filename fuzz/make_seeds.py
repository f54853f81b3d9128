#!/usr/bin/env python3
"""Writes the hand-made seeds of the map reader fuzzer into corpus/: the example maps and
damaged files, each one broken in a single way."""
import os
import shutil
import struct

END, START, FREE, WALL = 0, 253, 254, 255
HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
EXAMPLES = os.path.join(HERE, "..", "examples")


def header(cols, rows, cw=8, ch=8, bx=1, by=1, end=(1, 1), start=None):
    start = start or (cols - 2, rows - 2)
    return struct.pack("<10i", cols, rows, cw, ch, bx, by, *end, *start)


def cells(cols, rows, end=(1, 1), start=None):
    start = start or (cols - 2, rows - 2)
    grid = bytearray([FREE] * (cols * rows))
    for x in range(cols):
        grid[x] = grid[(rows - 1) * cols + x] = WALL
    for y in range(rows):
        grid[y * cols] = grid[y * cols + cols - 1] = WALL
    grid[end[1] * cols + end[0]] = END
    grid[start[1] * cols + start[0]] = START
    return grid


def seeds():
    good = header(10, 8) + cells(10, 8)
    yield "cut-header.map", good[:22]
    yield "header-39.map", good[:39]
    yield "header-40.map", good[:40]
    yield "extra-bytes.map", good + b"\x07" * 16

    ring = cells(10, 8)
    ring[3 * 10 + 9] = FREE
    yield "bad-ring.map", header(10, 8) + ring

    yield "end-on-ring.map", header(10, 8, end=(0, 3)) + cells(10, 8)
    yield "start-outside.map", header(10, 8, start=(40, 3)) + cells(10, 8)
    yield "start-negative.map", header(10, 8, start=(-1, -1)) + cells(10, 8)
    yield "negative-gap.map", header(10, 8, bx=-3) + cells(10, 8)
    yield "zero-pitch.map", header(10, 8, cw=0) + cells(10, 8)
    yield "tiny-map.map", header(2, 2, end=(1, 1), start=(1, 1)) + bytes([WALL] * 4)
    yield "smallest-map.map", header(3, 3, end=(1, 1), start=(1, 1)) + cells(3, 3)
    yield "huge-sides.map", header(0x7FFFFFFF, 0x7FFFFFFF) + cells(10, 8)
    yield "huge-bitmap.map", header(4096, 4096, cw=16, ch=16) + bytes([WALL] * 64)
    yield "largest-map.map", header(4096, 4096, cw=2, ch=2, end=(4094, 1), start=(1, 4094))
    yield "gap-over-pitch.map", header(10, 8, cw=3, ch=3, bx=5, by=3) + cells(10, 8)
    yield "odd-stride.map", header(17, 5, cw=3, ch=2, bx=1, by=0) + cells(17, 5)

    # The section stops inside the second row: the default start (8, 6) stays in the map as
    # a second CELL_START, nearer the end point than the file's start.
    short = cells(10, 8, end=(6, 5), start=(1, 1))[:15]
    yield "short-section-stray-start.map", header(10, 8, end=(6, 5), start=(1, 1)) + short


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for name in ("corridor.map", "maze.map", "open.map"):
        shutil.copyfile(os.path.join(EXAMPLES, name), os.path.join(CORPUS, "example-" + name))
    for name, data in seeds():
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
