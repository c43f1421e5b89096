#!/usr/bin/env python3
"""Fails when a folder includes a header of a folder above it, or the engine includes Qt."""
import pathlib
import re
import sys

STACK = ["engine", "desktop", "help", "ui", "app"]
root = pathlib.Path(sys.argv[1])
owner = {}
for rank, folder in enumerate(STACK):
    for f in (root / folder).iterdir():
        if f.suffix in (".h", ".in"):
            owner[f.name.removesuffix(".in")] = rank

faults = []
for rank, folder in enumerate(STACK):
    for f in sorted((root / folder).glob("*.[ch]*")):
        for n, line in enumerate(f.read_text(errors="replace").splitlines(), 1):
            m = re.match(r'\s*#\s*include\s*[<"]([^>"]+)[>"]', line)
            if not m:
                continue
            name = pathlib.PurePath(m.group(1)).name
            if folder == "engine" and name[0] in "Qq" and name != "queue":
                faults.append(f"{f.relative_to(root)}:{n}: the engine includes {name}")
            if owner.get(name, -1) > rank:
                faults.append(f"{f.relative_to(root)}:{n}: includes {name} from {STACK[owner[name]]}/")
print("\n".join(faults) or "every include points down the stack")
sys.exit(1 if faults else 0)
