"""Reads the conversion dialog through the AT-SPI bus, as a screen reader
does: starts the program given on the command line, finds its windows in
the accessibility tree and checks what they expose. Exits 0 when every
check holds, 1 otherwise; a watchdog ends a run that hangs."""
import os
import subprocess
import sys

import pyatspi

from bus_checks import check, descendants, failures, start_watchdog, wait_for

TITLE = "Quintaro Conversion Utility"
HELP_TITLE = "Quintaro Conversion Utility Help"
EDIT_NAMES = ["Input File Name", "Output File Name", "Original ICO File Name"]
DIRECTIONS = ["Convert Glyphboard ICO file to BMP", "Convert BMP file to Glyphboard ICO"]
MISSING_TEXT = "Input and Output File Names are required"

program = None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == program.pid:
            return app
    return None


def window(name):
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == name:
            return child
    return None


def of_role(node, role):
    return [n for n in descendants(node) if n.getRole() == role]


def named(node, role, name):
    return next((n for n in of_role(node, role) if n.name == name), None)


def has(node, state):
    return node.getState().contains(state)


def targets(node, relation):
    found = []
    for r in node.getRelationSet():
        if r.getRelationType() == relation:
            found += [r.getTarget(i) for i in range(r.getNTargets())]
    return [t.name for t in found if t is not None]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def keys(*what):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *what], check=False, timeout=10)


def check_dialog(dialog):
    edits = of_role(dialog, pyatspi.ROLE_TEXT)
    check(sorted(e.name for e in edits) == sorted(EDIT_NAMES), "the edits are named " + str([e.name for e in edits]))
    for edit in edits:
        check(targets(edit, pyatspi.RELATION_LABELLED_BY) == [edit.name], edit.name + ": labelled by its label")

    radios = of_role(dialog, pyatspi.ROLE_RADIO_BUTTON)
    check([r.name for r in radios] == DIRECTIONS, "the directions are radio buttons: " + str([r.name for r in radios]))
    check(len(of_role(dialog, pyatspi.ROLE_CHECK_BOX)) == 0, "no check box")
    check([has(r, pyatspi.STATE_CHECKED) for r in radios] == [True, False], "the first direction is the checked one")
    for radio in radios:
        check(targets(radio, pyatspi.RELATION_LABELLED_BY) == ["Select Conversion Type"], radio.name + ": labelled by its group")
    if len(radios) == 2:
        # A press through the bus is a click the dialog hears: the way back
        # enables the original library's edit.
        original = named(dialog, pyatspi.ROLE_TEXT, "Original ICO File Name")
        press(radios[1])
        check(wait_for(lambda: has(radios[1], pyatspi.STATE_CHECKED) and not has(radios[0], pyatspi.STATE_CHECKED), 5),
              "pressing the second direction selects it alone")
        check(original is not None and wait_for(lambda: has(original, pyatspi.STATE_ENABLED), 5),
              "and enables the original library's edit")
        press(radios[0])
        check(wait_for(lambda: has(radios[0], pyatspi.STATE_CHECKED), 5), "pressing the first direction selects it again")

    go = named(dialog, pyatspi.ROLE_PUSH_BUTTON, "Go")
    exit_button = named(dialog, pyatspi.ROLE_PUSH_BUTTON, "Exit")
    check(go is not None and has(go, pyatspi.STATE_IS_DEFAULT), "Go is the default button")
    check(exit_button is not None and not has(exit_button, pyatspi.STATE_IS_DEFAULT), "Exit is not")
    return go


def check_message_box(go):
    press(go)
    box = wait_for(lambda: window("Missing Parameter"))
    check(box is not None, "Go without names shows the Missing Parameter box")
    if box is None:
        return
    texts = [n.name for n in descendants(box)]
    check(any(MISSING_TEXT in t for t in texts), "the box's text is readable: " + str(texts))
    ok = named(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
    check(ok is not None, "the box has its OK button")
    if ok is not None:
        press(ok)
    check(wait_for(lambda: window("Missing Parameter") is None), "OK closes the box")


def check_help():
    keys("F1")
    help_window = wait_for(lambda: window(HELP_TITLE))
    check(help_window is not None, "F1 opens the help window")
    if help_window is None:
        return
    text = named(help_window, pyatspi.ROLE_TEXT, HELP_TITLE)
    check(text is not None, "the help text is a text area named " + HELP_TITLE)
    if text is None:
        return
    content = text.queryText().getText(0, -1)
    check("Converting" in content and "Alt+E" in content, "the help text is readable through the text interface")
    check(not has(text, pyatspi.STATE_EDITABLE), "the help text is read-only")
    check(wait_for(lambda: has(text, pyatspi.STATE_FOCUSED), 5), "the help text has the focus")
    keys("Escape")
    check(wait_for(lambda: window(HELP_TITLE) is None, 10), "Escape closes the help window")


def main():
    global program
    start_watchdog(100, lambda: program)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        dialog = wait_for(lambda: window(TITLE), 30)
        check(dialog is not None, "the dialog appears on the accessibility bus")
        if dialog is not None:
            go = check_dialog(dialog)
            if go is not None:
                check_message_box(go)
            check_help()
        keys("alt+e")
        try:
            status = program.wait(timeout=15)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, "Alt+E ends the program with status 0 (" + str(status) + ")")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
