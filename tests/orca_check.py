"""What a blind player hears: run by orca_test.sh. Starts the game, presses real X keys
through xdotool and waits for Orca to say the expected words, read from the "SPEECH OUTPUT"
lines of Orca's debug log."""
import os
import re
import subprocess
import sys
import time

exe, language, work = sys.argv[1:4]
log_path = os.path.join(work, "orca.log")
spoken = []  # every utterance so far
seen = 0  # how many of them a check has used up
offset = 0
game = None


def read_speech():
    global offset
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            f.seek(offset)
            chunk = f.read()
    except FileNotFoundError:
        return
    end = chunk.rfind("\n")
    if end < 0:
        return
    offset += len(chunk[: end + 1].encode("utf-8"))
    for line in chunk[: end + 1].splitlines():
        m = re.search(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{.*\})?\s*$", line)
        if m:
            spoken.append(m.group(1))
            print("  said: " + m.group(1), flush=True)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("spoken lately: " + repr(spoken[-15:]), file=sys.stderr)
    sys.exit(1)


def alive():
    return game is None or game.poll() is None


def hear(*patterns, seconds=20):
    """Waits until each pattern, in order, has been said since the last check."""
    global seen
    end = time.monotonic() + seconds
    want = [re.compile(p, re.IGNORECASE) for p in patterns]
    while True:
        read_speech()
        i, k = seen, 0
        while i < len(spoken) and k < len(want):
            if want[k].search(spoken[i]):
                k += 1
            i += 1
        if k == len(want):
            seen = i
            return
        if not alive():
            fail("the game exited (code %s) waiting for %r" % (game.returncode, patterns))
        if time.monotonic() > end:
            fail("Orca did not say %r" % (patterns[k],))
        time.sleep(0.05)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


hear(r"Screen reader on|Bildschirmleser", seconds=60)
game = subprocess.Popen((["gdb", "-batch", "-ex", "run", "-ex", "bt 25", "--args"] if os.environ.get("GDB") else []) + [exe], stdin=subprocess.DEVNULL, stdout=open(os.path.join(work, "app.log"), "w"), stderr=subprocess.STDOUT)
hear(r"Gridora")
for k in sys.argv[4:]:
    time.sleep(2)
    key(k)
time.sleep(3)
read_speech()
print('game alive:', game.poll())
game.terminate()
game.wait()
