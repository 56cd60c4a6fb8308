"""What the scripts that read the real program through the AT-SPI bus
share: checks that print as they go, waiting for what the bus shows, the
walk over a window's tree, and a watchdog that ends a run that hangs."""
import os
import signal
import time

from gi.repository import GLib

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def start_watchdog(seconds, program):
    """After `seconds`, fails the run and kills what `program()` gives."""
    def expire(*_):
        print("FAIL  the run took too long", flush=True)
        running = program()
        if running and running.poll() is None:
            running.kill()
        os._exit(1)
    signal.signal(signal.SIGALRM, expire)
    signal.alarm(seconds)


def wait_for(find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.GError:
        # A window that closed meanwhile has nothing left to read.
        return
    yield node
    for child in children:
        yield from descendants(child, depth + 1)
