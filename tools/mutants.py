#!/usr/bin/env python3
"""A sample of small planted faults, to find behaviour that no fast test watches.

Copies the tree (as it is on disk, uncommitted changes included) into a work folder, then for
each fault of the sample: plants it in the copy, builds the one build tree kept there
(incrementally, so only what the fault touches is compiled again), runs the fast tests (all
but the screen reader's, the package's, valgrind, the start-up count and the format check)
and takes the fault out again. A fault that no test fails on is a survivor; the list of them
ends the run.

    tools/mutants.py [--count N] [--seed S] [--jobs J] [--timeout SECONDS] [--work DIR]
                     [--only ID,...] [--list] [FOLDER...]

FOLDER: where the faults go (default: engine desktop help ui app; their .cpp files). The
sample is the same for the same seed, count and sources: the faults of each file are shuffled
and the files taken in turn, so every file gets its share. --list prints the sample and
stops; --only runs the faults with these numbers (as --list and the results name them), for
instance the survivors again after a test has been added. Results go to WORK/results.tsv,
one line per fault, and a fault already there is not run again (delete the file for a fresh
run); those of --only go to WORK/again.tsv. Not part of the test command: each fault costs
a build and a test run.
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The format check too: a planted fault is seldom laid out as clang-format would.
FAST_TESTS_EXCLUDED = "orca|package|valgrind|startup_instructions|^format$"

# Each kind of fault: a function from a code line (its comments and literals blanked) to its
# mutated variants, each as (start, end, replacement) within the line; a replacement may be a
# function of the text it replaces.
SWAPS = {
    " < ": " <= ", " <= ": " < ", " > ": " >= ", " >= ": " > ",
    " == ": " != ", " != ": " == ", " && ": " || ", " || ": " && ",
    " + ": " - ", " - ": " + ",
}


def comparison_turned(code):
    for op, other in SWAPS.items():
        for m in re.finditer(re.escape(op), code):
            yield m.start(), m.end(), other


def constant_moved(code):
    for m in re.finditer(r"(?<![\w.])(\d+)(?![\w.'])", code):
        yield m.start(), m.end(), str(int(m.group(1)) + 1)


def boolean_flipped(code):
    for m in re.finditer(r"\b(true|false)\b", code):
        yield m.start(), m.end(), "false" if m.group(1) == "true" else "true"


def matching_paren(code, start):
    depth = 0
    for i in range(start, len(code)):
        if code[i] == "(":
            depth += 1
        elif code[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def condition_negated(code):
    for m in re.finditer(r"\b(if|while) \(", code):
        open_at = m.end() - 1
        close_at = matching_paren(code, open_at)
        if close_at > 0:
            inner = code[open_at + 1:close_at]  # blanked literals: only to look at
            if ";" not in inner:
                yield open_at, close_at + 1, lambda text: "(!" + text + ")"


CALL = re.compile(r"^(\s*)([A-Za-z_][\w:]*(?:(?:\.|->)[A-Za-z_]\w*)*)\((.*)\);\s*$")


def call_dropped(code):
    m = CALL.match(code)
    if m and m.group(2) not in ("return", "Q_UNUSED", "Q_ASSERT", "Q_OBJECT", "assert"):
        if matching_paren(code, m.end(2)) == len(code.rstrip()) - 2:
            yield m.end(1), len(code.rstrip()), ";"


KINDS = [comparison_turned, constant_moved, boolean_flipped, condition_negated, call_dropped]


def code_part(line):
    """The line with comments and string and character literals blanked, same length."""
    out, i, quote = [], 0, None
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                out.append("  ")
                i += 2
                continue
            if c == quote:
                quote = None
            out.append(" " if c != '"' and c != "'" else c)
        elif line.startswith("//", i):
            out.append(" " * (len(line) - i))
            break
        elif c in "\"'":
            quote = c
            out.append(c)
        else:
            out.append(c)
        i += 1
    return "".join(out)[: len(line)]


def faults_of(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    in_comment = False
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if in_comment:
            in_comment = "*/" not in stripped
            continue
        if stripped.startswith("/*"):
            in_comment = "*/" not in stripped
            continue
        if not stripped or stripped.startswith(("#", "//", "*", "static_assert", "Q_")):
            continue
        code = code_part(line)
        for kind in KINDS:
            for start, end, replacement in kind(code):
                yield {
                    "file": os.path.relpath(path, ROOT), "line": number,
                    "kind": kind.__name__.replace("_", " "),
                    "before": line,
                    "after": line[:start] + (replacement(line[start:end]) if callable(
                        replacement) else replacement) + line[end:],
                }


def sample(folders, count, seed):
    rng = random.Random(seed)
    per_file = []
    for folder in folders:
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if name.endswith(".cpp"):
                faults = list(faults_of(os.path.join(ROOT, folder, name)))
                rng.shuffle(faults)
                if faults:
                    per_file.append(faults)
    rng.shuffle(per_file)
    chosen = []
    while len(chosen) < count and any(per_file):
        for faults in per_file:
            if faults and len(chosen) < count:
                chosen.append(faults.pop())
    for number, fault in enumerate(chosen, 1):
        fault["id"] = number
    return chosen


def run(cmd, log, timeout, cwd=None):
    """Runs cmd with its output in log; its status, or None when it timed out (all of its
    process group is ended then)."""
    with open(log, "w") as out:
        p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                             cwd=cwd, start_new_session=True)
        try:
            return p.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, 9)
            p.wait()
            return None
        except BaseException:  # interrupted: nothing of this fault's run goes on
            os.killpg(p.pid, 9)
            p.wait()
            raise


def failed_tests(log):
    text = open(log, errors="replace").read()
    part = text.split("The following tests FAILED:")[-1] if "tests FAILED" in text else ""
    return [m.group(1) for m in re.finditer(r"^\s*\d+ - (\S+) \(", part, re.M)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folders", nargs="*", default=["engine", "desktop", "help", "ui", "app"])
    parser.add_argument("--count", type=int, default=100)
    parser.add_argument("--seed", type=int, default=36)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=int, default=240, help="for one fault's test run")
    parser.add_argument("--work", default=os.path.join(os.environ.get("TMPDIR", "/tmp"),
                                                       "gridora-mutants"))
    parser.add_argument("--only", default="")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()

    faults = sample(args.folders, args.count, args.seed)
    if args.only:
        wanted = {int(n) for n in args.only.split(",")}
        faults = [f for f in faults if f["id"] in wanted]
    if args.list:
        for f in faults:
            print(f"{f['id']:4} {f['file']}:{f['line']} {f['kind']}: {f['after'].strip()}")
        return 0

    src, build = os.path.join(args.work, "src"), os.path.join(args.work, "build")
    # A run of chosen faults again keeps its results apart from the sample's.
    results = os.path.join(args.work, "again.tsv" if args.only else "results.tsv")
    # The tests' temporary files, also those a fault leaves, go here and are emptied after
    # each fault.
    scratch = os.path.join(args.work, "tmp")
    os.makedirs(scratch, exist_ok=True)
    if not os.path.isdir(src) or args.only:
        # A fresh copy of the tree as it is now: its tests are the ones the faults meet.
        names = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT,
                               check=True, capture_output=True).stdout.decode().split("\0")
        for name in filter(None, names):
            target = os.path.join(src, name)
            if not os.path.isfile(os.path.join(ROOT, name)):
                continue
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if not os.path.exists(target) or open(target, "rb").read() != open(
                    os.path.join(ROOT, name), "rb").read():
                shutil.copy2(os.path.join(ROOT, name), target)
    if not os.path.isfile(os.path.join(build, "build.ninja")):
        subprocess.run(["cmake", "-S", src, "-B", build, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True, stdout=subprocess.DEVNULL)
    print(f"building the unchanged copy in {build}", flush=True)
    if run(["cmake", "--build", build, "--parallel", str(args.jobs)],
           os.path.join(args.work, "build.log"), 3600) != 0:
        sys.exit(f"the unchanged copy does not build: {args.work}/build.log")

    done = {}
    if args.only and os.path.exists(results):
        os.remove(results)
    if os.path.exists(results):
        for row in open(results):
            fields = row.rstrip("\n").split("\t")
            done[int(fields[0])] = fields
    out = open(results, "a")
    for f in faults:
        if f["id"] in done:
            continue
        path = os.path.join(src, f["file"])
        original = open(path, encoding="utf-8").read()
        lines = original.split("\n")
        assert lines[f["line"] - 1] == f["before"], f"{f['file']} differs from the copy"
        lines[f["line"] - 1] = f["after"]
        start = time.time()
        try:
            open(path, "w", encoding="utf-8").write("\n".join(lines))
            log = os.path.join(args.work, f"fault-{f['id']}.log")
            status = run(["cmake", "--build", build, "--parallel", str(args.jobs)], log, 1800)
            if status != 0:
                verdict, tests = "not built", []
            else:
                status = run(["env", f"TMPDIR={scratch}", "ctest", "--test-dir", build,
                              "--parallel", str(args.jobs),
                              "-E", FAST_TESTS_EXCLUDED, "--timeout", "120",
                              "--stop-on-failure", "--output-on-failure"], log, args.timeout)
                tests = failed_tests(log)
                verdict = ("caught" if tests or status else "survived") if status is not None \
                    else "timed out"
            if verdict in ("survived", "not built"):
                os.remove(log)
        finally:
            open(path, "w", encoding="utf-8").write(original)
            shutil.rmtree(scratch, ignore_errors=True)
            os.makedirs(scratch, exist_ok=True)
        row = [str(f["id"]), f"{f['file']}:{f['line']}", f["kind"], verdict,
               " ".join(tests), f["after"].strip()]
        out.write("\t".join(row) + "\n")
        out.flush()
        done[f["id"]] = row
        print(f"{f['id']:4} {verdict:9} {time.time() - start:5.0f} s  {f['file']}:{f['line']} "
              f"{f['kind']}: {f['after'].strip()}" + (f"  [{' '.join(tests)}]" if tests else ""),
              flush=True)
    # The copy's sources as they were, so the next run builds from them.
    run(["cmake", "--build", build, "--parallel", str(args.jobs)],
        os.path.join(args.work, "build.log"), 3600)

    rows = [done[f["id"]] for f in faults if f["id"] in done]
    built = [r for r in rows if r[3] != "not built"]
    survivors = [r for r in built if r[3] == "survived"]
    print(f"\n{len(rows)} faults planted, {len(built)} built, "
          f"{len(built) - len(survivors)} caught, {len(survivors)} survived:")
    for r in survivors:
        print(f"{r[0]:>4} {r[1]} {r[2]}: {r[5]}")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
