#!/usr/bin/python3
# The program's widgets as the accessibility bus shows them, for the road's steps that need a
# button the keyboard does not reach. Usage:
#   widgets.py focus <role> <name regex>    gives the first visible match the keyboard focus
#   widgets.py exists <role> <name regex>   exits 0 when a visible match exists
#   widgets.py extents <role> <name regex>  prints "x y width height" of the first visible match
#   widgets.py focused <role> <name regex>  exits 0 when a visible match has the keyboard focus
#   widgets.py child <role> <name regex> <index>
#                                           prints "x y width height name" of the index-th child
#                                           of the first visible match
#   widgets.py cell <role> <name regex> <row> <column>
#                                           prints the name of that cell of the first visible table
#   widgets.py focusedname <role> <name regex>
#                                           prints the name of the first visible focused match
# A fourth argument, a regex, looks only inside the windows (dialogs and frames) of that name.
import re
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def walk(node, depth=0):
    if node is None or depth > 60:
        return
    yield node
    try:
        count = node.get_child_count()
    except Exception:
        return
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def roots(title):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if title is None:
            yield application
            continue
        for node in walk(application):
            try:
                if node.get_role_name() in ("dialog", "frame", "window") and title.search(node.get_name() or ""):
                    yield node
            except Exception:
                continue


def matches(role, pattern, title):
    for root in roots(title):
        for node in walk(root):
            try:
                if node.get_role_name() != role or not pattern.search(node.get_name() or ""):
                    continue
                box = node.get_extents(Atspi.CoordType.SCREEN)
                if box.width > 0 and box.height > 0:
                    yield node, box
            except Exception:
                continue


def main():
    command, role, pattern = sys.argv[1], sys.argv[2], re.compile(sys.argv[3])
    extra = {"child": 1, "cell": 2}.get(command, 0)
    numbers = [int(n) for n in sys.argv[4 : 4 + extra]]
    title = re.compile(sys.argv[4 + extra]) if len(sys.argv) > 4 + extra else None
    for node, box in matches(role, pattern, title):
        if command == "child":
            try:
                child = node.get_child_at_index(numbers[0])
                b = child.get_extents(Atspi.CoordType.SCREEN)
                name = child.get_name()
            except Exception:
                continue
            if b.width > 0 and b.height > 0 and name:
                print(b.x, b.y, b.width, b.height, name)
                return 0
            continue
        if command == "cell":
            try:
                name = Atspi.Table.get_accessible_at(node, numbers[0], numbers[1]).get_name()
            except Exception:
                continue
            print(name or "")
            return 0
        if command == "focusedname":
            if node.get_state_set().contains(Atspi.StateType.FOCUSED):
                print(node.get_name() or "")
                return 0
            continue
        if command == "focused":
            if node.get_state_set().contains(Atspi.StateType.FOCUSED):
                return 0
            continue
        if command == "focus":
            return 0 if node.get_component_iface().grab_focus() else 1
        if command == "extents":
            print(box.x, box.y, box.width, box.height)
        return 0
    return 1


sys.exit(main())
