#!/usr/bin/env python3
"""Writes the example maps: an open field, a maze and a corridor 252 steps long, and a small
text grid map in the MovingAI format (rooms.map)."""
import random
import struct
from collections import deque

END, START, FREE, WALL = 0, 253, 254, 255


def blank(cols, rows, fill=FREE):
    cells = [[fill] * cols for _ in range(rows)]
    for x in range(cols):
        cells[0][x] = cells[rows - 1][x] = WALL
    for y in range(rows):
        cells[y][0] = cells[y][cols - 1] = WALL
    return cells


def distances(cells, source):
    """Step distances from source with the program's moves: eight neighbours, a diagonal open
    when one of the two cells at its corner is not a wall."""
    rows, cols = len(cells), len(cells[0])
    dist = {source: 0}
    queue = deque([source])
    while queue:
        x, y = queue.popleft()
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                if (dx, dy) == (0, 0) or not (0 <= nx < cols and 0 <= ny < rows):
                    continue
                if cells[ny][nx] == WALL or (nx, ny) in dist:
                    continue
                if dx and dy and cells[y][nx] == WALL and cells[ny][x] == WALL:
                    continue
                dist[(nx, ny)] = dist[(x, y)] + 1
                queue.append((nx, ny))
    return dist


def write(path, cells, cell, border, end, start):
    rows, cols = len(cells), len(cells[0])
    cells[end[1]][end[0]] = END
    cells[start[1]][start[0]] = START
    with open(path, "wb") as f:
        f.write(struct.pack("<10i", cols, rows, cell, cell, border, border, *end, *start))
        f.write(bytes(b for row in cells for b in row))


def open_field():
    cells = blank(48, 32)
    for y in range(4, 24):
        cells[y][20] = WALL
    write("open.map", cells, 8, 1, (1, 1), (46, 30))


def maze():
    size = 33
    cells = blank(size, size, WALL)
    rng = random.Random(1)
    stack = [(1, 1)]
    cells[1][1] = FREE
    while stack:
        x, y = stack[-1]
        options = [(x + dx, y + dy, dx, dy) for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2))
                   if 0 < x + dx < size - 1 and 0 < y + dy < size - 1 and cells[y + dy][x + dx] == WALL]
        if not options:
            stack.pop()
            continue
        nx, ny, dx, dy = rng.choice(options)
        cells[y + dy // 2][x + dx // 2] = FREE
        cells[ny][nx] = FREE
        stack.append((nx, ny))
    write("maze.map", cells, 8, 1, (1, 1), (size - 2, size - 2))


def corridor():
    """A winding corridor one cell wide; the start is the cell 252 steps from the end."""
    cols, rows = 32, 32
    cells = blank(cols, rows, WALL)
    for y in range(1, rows - 1, 2):
        for x in range(1, cols - 1):
            cells[y][x] = FREE
        if y + 1 < rows - 1:
            turn = cols - 2 if (y // 2) % 2 == 0 else 1
            cells[y + 1][turn] = FREE
    end = (1, 1)
    dist = distances(cells, end)
    start = next(p for p, d in sorted(dist.items(), key=lambda item: (item[0][1], item[0][0]))
                 if d == 252)
    write("corridor.map", cells, 8, 1, end, start)


def rooms():
    """A text grid map: walls '@', trees 'T', water 'W'; 'G' and 'S' are passable like '.'.
    Korvel puts the end on its first passable cell, the 'G', and the start on its last, the 'S'."""
    grid = [
        "G.........@.....TT..",
        "..........@.....TT..",
        "....WWW...@.........",
        "....WWW.............",
        "..........@@@@@.@@@@",
        "@@@@.@@@..@.........",
        "......@...@...TTT...",
        "......@.......TTT...",
        "......@...@.........",
        "......@...@........S",
    ]
    with open("rooms.map", "w", newline="\n") as f:
        f.write(f"type octile\nheight {len(grid)}\nwidth {len(grid[0])}\nmap\n")
        f.write("".join(row + "\n" for row in grid))


if __name__ == "__main__":
    open_field()
    maze()
    corridor()
    rooms()
