#!/usr/bin/env python3
"""Fails when a folder includes a header of a folder above it, when the engine includes Qt, or
when units include each other in a circle. A unit is a header with its source (game.h and
game.cpp); unit A depends on unit B when a file of A includes B's header."""
import pathlib
import re
import sys

STACK = ["engine", "desktop", "help", "ui", "app"]
# Beside the stack, on top of it: their units may not form circles either.
OTHERS = ["tests", "bench", "dist"]
root = pathlib.Path(sys.argv[1])
INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')


def unit_of(path):
    """The unit a file belongs to: its folder and its name without the extensions."""
    return f"{path.parent.name}/{path.name.split('.')[0]}"


def includes(path):
    for n, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        m = INCLUDE.match(line)
        if m:
            yield n, pathlib.PurePath(m.group(1)).name


owner = {}  # header name: rank in the stack
header_unit = {}  # header name: unit
for rank, folder in enumerate(STACK + OTHERS):
    for f in (root / folder).iterdir():
        if f.suffix in (".h", ".in") and f.name.split(".")[1] == "h":
            header_unit[f.name.removesuffix(".in")] = unit_of(f)
            if folder in STACK:
                owner[f.name.removesuffix(".in")] = rank

faults = []
edges = {}  # unit: {unit it includes: (file, line) of the first such include}
for rank, folder in enumerate(STACK + OTHERS):
    for f in sorted((root / folder).glob("*.[ch]*")):
        unit = unit_of(f)
        edges.setdefault(unit, {})
        for n, name in includes(f):
            where = f"{f.relative_to(root)}:{n}"
            if folder == "engine" and name[0] in "Qq" and name != "queue":
                faults.append(f"{where}: the engine includes {name}")
            if folder in STACK and owner.get(name, -1) > rank:
                faults.append(f"{where}: includes {name} from {STACK[owner[name]]}/")
            target = header_unit.get(name)
            if target is not None and target != unit:
                edges[unit].setdefault(target, where)

# Tarjan's strongly connected components: every component of more than one unit is a circle.
index, low, stack, on_stack, circles = {}, {}, [], set(), []


def visit(u):
    index[u] = low[u] = len(index)
    stack.append(u)
    on_stack.add(u)
    for v in edges.get(u, {}):
        if v not in index:
            visit(v)
            low[u] = min(low[u], low[v])
        elif v in on_stack:
            low[u] = min(low[u], index[v])
    if low[u] == index[u]:
        component = []
        while True:
            v = stack.pop()
            on_stack.discard(v)
            component.append(v)
            if v == u:
                break
        if len(component) > 1:
            circles.append(sorted(component))


for u in sorted(edges):
    if u not in index:
        visit(u)
for component in circles:
    members = set(component)
    lines = [f"  {where} includes {v}" for u in component
             for v, where in sorted(edges[u].items()) if v in members]
    faults.append("units that include each other: " + ", ".join(component) + "\n" +
                  "\n".join(lines))

print("\n".join(faults) or f"every include points down the stack; {len(edges)} units, no circle")
sys.exit(1 if faults else 0)
