"""Drives the real quintaro with real clicks and key presses (xdotool,
through the X server) and answers its real message boxes the same way,
then looks at the folder: a command writes exactly the file its overwrite
question named, whatever the focus does to the dialog's fields while the
question is up. The accessibility bus only tells where the controls are
and what the boxes say.

Usage: go_with_real_input.py QUINTARO QUINTARO_CLI LIBRARY [CASE]
(CASE: run only the cases whose label holds it, as "1 Output" or "nested").
Each case runs in a session of its own (run_on_accessibility_bus).
Exits 0 when every case holds, 1 otherwise."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi

    from bus_checks import check, descendants, failures, start_watchdog, wait_for
except ImportError:
    # The session wrapper says so and skips the test.
    pyatspi = None

TITLE = "Quintaro Conversion Utility"
INPUT, OUTPUT, ORIGINAL = "Input File Name", "Output File Name", "Original ICO File Name"
DIRECTIONS = ["Convert Glyphboard ICO file to BMP", "Convert BMP file to Glyphboard ICO"]

# Longer than a short string's inline buffer, so that a name the command
# still followed after it was freed would show as a garbage name.
LIBRARY = "glyphboard-library-of-toolbar-icons.ico"
STRIP = "glyphboard-library-of-toolbar-icons-edited.bmp"
OUTPUT_NAMES = {0: "toolbar-icons-strip-to-paint-in.bmp", 1: "toolbar-icons-library-rebuilt.ico"}
# What the output edit suggests on gaining the focus; present beforehand
# too, so that a command that wrote to it instead would be seen.
SUGGESTED = {0: "glyphboard-library-of-toolbar-icons.bmp", 1: "glyphboard-library-of-toolbar-icons-edited.ico"}
EARLIER = b"an earlier output the user keeps"

program = None


def top_windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == program.pid:
            return [app.getChildAtIndex(i) for i in range(app.childCount)]
    return []


def texts_of(window):
    return [n.name for n in descendants(window) if n.getRole() == pyatspi.ROLE_LABEL]


def the_dialog():
    return next((w for w in top_windows() if w is not None and w.name == TITLE
                 and any(n.name == INPUT for n in descendants(w))), None)


def box_saying(words):
    """The message box whose text holds `words`."""
    for window in top_windows():
        if window is not None and any(words in text for text in texts_of(window)):
            return window
    return None


def control(window, role, name):
    return next((n for n in descendants(window) if n.getRole() == role and n.name == name), None)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=False, timeout=20)


def click(node):
    """A real click on the control: in the middle of a button, near the
    start of an edit (a box over the dialog may hide an edit's middle)."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    across = 8 if node.getRole() == pyatspi.ROLE_TEXT else extents.width // 2
    x, y = extents.x + across, extents.y + extents.height // 2
    xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


def has_focus(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def click_into(edit):
    # The first click into a window that is not active may only activate
    # it, as under a box that stays above it; a user clicks again.
    for _ in range(3):
        click(edit)
        if wait_for(lambda: has_focus(edit), 3):
            break
    check(has_focus(edit), "the click gives the " + edit.name + " edit the focus")


def type_into(edit, text):
    """Clicks into the edit, selects what it holds and types over it."""
    click_into(edit)
    xdotool("key", "--clearmodifiers", "ctrl+a")
    xdotool("type", "--delay", "5", text)
    check(wait_for(lambda: edit.queryText().getText(0, -1) == text, 10) is not None, edit.name + " holds " + text)


def answer(box, button, words):
    """Clicks the box's button; the box saying `words` is then gone."""
    target = control(box, pyatspi.ROLE_PUSH_BUTTON, button)
    check(target is not None, "the box has a " + button + " button")
    if target is not None:
        click(target)
    check(wait_for(lambda: box_saying(words) is None, 10) is not None, "the box closes on " + button)


def folder(path):
    return {name: open(os.path.join(path, name), "rb").read() for name in sorted(os.listdir(path))}


class Folder:
    """A working folder with the library, the edited strip, the outputs
    of earlier runs, and the conversions that a right run gives."""

    def __init__(self, cli, library):
        self.path = tempfile.mkdtemp(prefix="quintaro-real-input-")
        shutil.copyfile(library, os.path.join(self.path, LIBRARY))
        self.expected = {0: self._converted(cli, ["to-bmp", LIBRARY]), 1: None}
        self._write(STRIP, self._edited(self.expected[0]))
        self.expected[1] = self._converted(cli, ["to-ico", STRIP, LIBRARY])
        for name in list(OUTPUT_NAMES.values()) + list(SUGGESTED.values()):
            self._write(name, EARLIER)
        self.before = folder(self.path)

    def _write(self, name, data):
        with open(os.path.join(self.path, name), "wb") as file:
            file.write(data)

    def _converted(self, cli, arguments):
        target = os.path.join(self.path, ".expected")
        subprocess.run([cli, *arguments, target], cwd=self.path, check=True, stdout=subprocess.DEVNULL)
        with open(target, "rb") as file:
            data = file.read()
        os.remove(target)
        return data

    @staticmethod
    def _edited(strip):
        """The strip with its pixels in reverse order: every index is one
        the strip had, and the library it gives differs from the original."""
        offset = int.from_bytes(strip[10:14], "little")
        return strip[:offset] + strip[offset:][::-1]

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def start(work):
    global program
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], cwd=work.path, env=environment)
    dialog = wait_for(the_dialog, 30)
    check(dialog is not None, "the dialog appears")
    return dialog


def finish():
    """Exit, as a user leaves; the program must end of itself, cleanly."""
    if program.poll() is None:
        xdotool("key", "--clearmodifiers", "alt+e")
    try:
        status = program.wait(timeout=20)
    except subprocess.TimeoutExpired:
        program.kill()
        status = program.wait()
    check(status == 0, "the program ends with status 0 (" + str(status) + ")")


def fill_names(dialog, direction, output):
    edits = {name: control(dialog, pyatspi.ROLE_TEXT, name) for name in (INPUT, OUTPUT, ORIGINAL)}
    if direction == 1:
        click(control(dialog, pyatspi.ROLE_RADIO_BUTTON, DIRECTIONS[1]))
        check(wait_for(lambda: edits[ORIGINAL].getState().contains(pyatspi.STATE_ENABLED), 10) is not None,
              "the way back enables the original's edit")
    # The original first: the suggestion writes every field into its edit,
    # and the fields hold what was typed once the input edit lost the focus.
    if direction == 1:
        type_into(edits[ORIGINAL], LIBRARY)
    type_into(edits[INPUT], STRIP if direction == 1 else LIBRARY)
    # Gaining the focus, the output edit suggests a name; the user types
    # another one over it and keeps the focus there.
    click_into(edits[OUTPUT])
    check(wait_for(lambda: edits[OUTPUT].queryText().getText(0, -1) == SUGGESTED[direction], 10) is not None,
          "the output edit suggests " + SUGGESTED[direction])
    type_into(edits[OUTPUT], output)
    return edits


def run_case(cli, library, direction, focus, reply):
    label = "direction %d, Enter in the %s edit, %s" % (direction, focus, reply)
    print("--- " + label, flush=True)
    work = Folder(cli, library)
    output = OUTPUT_NAMES[direction]
    try:
        dialog = start(work)
        if dialog is None:
            return
        edits = fill_names(dialog, direction, output)
        if focus != OUTPUT:
            click_into(edits[focus])
        xdotool("key", "--clearmodifiers", "Return")
        question = wait_for(lambda: box_saying("already exists"))
        if question is None:
            print("the windows say: " + str([texts_of(w) for w in top_windows()]))
        check(question is not None and any(output in t for t in texts_of(question)),
              "the question names " + output + ": " + str(texts_of(question) if question else None))
        if question is None:
            return
        answer(question, reply, "already exists")
        if reply == "Yes":
            done = wait_for(lambda: box_saying("Conversion complete."))
            check(done is not None, "Conversion complete. is shown")
            if done is not None:
                answer(done, "OK", "Conversion complete.")
        else:
            time.sleep(1)
        finish()
        expected = dict(work.before)
        if reply == "Yes":
            expected[output] = work.expected[direction]
        after = folder(work.path)
        check(sorted(after) == sorted(expected), label + ": no other file appeared: " + str(sorted(set(after) - set(expected))))
        changed = [name for name in expected if after.get(name) != expected[name]]
        check(not changed, label + ": " + ("only the named output holds the conversion" if reply == "Yes" else "nothing changed")
              + (" (differs: " + str(changed) + ")" if changed else ""))
    finally:
        if program and program.poll() is None:
            program.kill()
            program.wait()
        work.remove()


def run_nested_go(cli, library):
    """While the first command's question is up, the user changes the
    names and presses Go again: the nested command writes its own output,
    and the first still writes exactly the file its question named."""
    print("--- a nested Go", flush=True)
    work = Folder(cli, library)
    second_library = "second-glyphboard-library-of-icons.ico"
    second_output = "strip-of-the-second-library-to-paint.bmp"
    shutil.copyfile(library, os.path.join(work.path, second_library))
    work.before[second_library] = folder(work.path)[second_library]
    try:
        dialog = start(work)
        if dialog is None:
            return
        edits = fill_names(dialog, 0, OUTPUT_NAMES[0])
        click(control(dialog, pyatspi.ROLE_PUSH_BUTTON, "Go"))
        question = wait_for(lambda: box_saying("already exists"))
        check(question is not None, "the first command asks")
        if question is None:
            return
        type_into(edits[INPUT], second_library)
        type_into(edits[OUTPUT], second_output)
        click(control(dialog, pyatspi.ROLE_PUSH_BUTTON, "Go"))
        nested_done = wait_for(lambda: box_saying("Conversion complete."))
        check(nested_done is not None, "the nested command completes")
        if nested_done is not None:
            answer(nested_done, "OK", "Conversion complete.")
        # Read afresh: the bus may have renumbered the box meanwhile.
        question = box_saying("already exists")
        check(question is not None and any(OUTPUT_NAMES[0] in t for t in texts_of(question)),
              "the first question is still up and names " + OUTPUT_NAMES[0])
        if question is None:
            return
        answer(question, "Yes", "already exists")
        done = wait_for(lambda: box_saying("Conversion complete."))
        check(done is not None, "the first command completes")
        if done is not None:
            answer(done, "OK", "Conversion complete.")
        finish()
        expected = dict(work.before)
        expected[OUTPUT_NAMES[0]] = work.expected[0]
        expected[second_output] = work.expected[0]
        after = folder(work.path)
        check(sorted(after) == sorted(expected), "nested Go: no other file appeared: " + str(sorted(set(after) - set(expected))))
        changed = [name for name in expected if after.get(name) != expected[name]]
        check(not changed, "nested Go: each command wrote the file it named" + (" (differs: " + str(changed) + ")" if changed else ""))
    finally:
        if program and program.poll() is None:
            program.kill()
            program.wait()
        work.remove()


CASES = ["%d %s %s" % (direction, focus, reply)
         for direction, focus_edits in ((0, (INPUT, OUTPUT)), (1, (INPUT, OUTPUT, ORIGINAL)))
         for focus in focus_edits for reply in ("Yes", "No")] + ["nested"]


def run_one(quintaro, cli, library, label):
    """One case, in the session this process runs in."""
    start_watchdog(110, lambda: program)
    if label == "nested":
        run_nested_go(cli, library)
    else:
        direction, rest = label.split(" ", 1)
        focus, reply = rest.rsplit(" ", 1)
        run_case(cli, library, int(direction), focus, reply)
    return 1 if failures else 0


def run_each_in_a_session_of_its_own(arguments, only):
    """Each case gets a new X server, window manager and accessibility
    bus, as a user's fresh login would: the bus's registry, which every
    earlier program of a long session registered with, then finds the new
    program at once, also where the sanitizers make it slow."""
    session = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_on_accessibility_bus")
    statuses = []
    for label in CASES:
        if only in label:
            statuses.append(subprocess.run([session, sys.executable, os.path.abspath(__file__), *arguments, "--case", label]).returncode)
    if statuses and all(status == 77 for status in statuses):
        return 77
    return 0 if all(status == 0 for status in statuses) else 1


def main():
    if "--case" in sys.argv:
        at = sys.argv.index("--case")
        return run_one(*sys.argv[1:4], sys.argv[at + 1])
    return run_each_in_a_session_of_its_own(sys.argv[1:4], sys.argv[4] if len(sys.argv) > 4 else "")


if __name__ == "__main__":
    sys.exit(main())
