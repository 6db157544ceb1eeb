#!/usr/bin/env python3
"""Writes the factory add-on packages into the program folder's "addons/".

One folder per package with its description; the base package also carries the effect file
assembled from the family fragments in definitions/ (every operator element of every fragment, in
file-name order, under the document type definition of the compiled-in document). The product
constant comes from the header that the import compares it with, so the two cannot drift apart.
"""

import argparse
import os
import re
import shutil
import sys
import xml.dom.minidom

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PRODUCT_HEADER = os.path.join(ROOT, "tools", "addons", "addonproduct.h")
BUILT_IN = os.path.join(ROOT, "resources", "operators", "PPOperators.xml")
FRAGMENTS = os.path.join(HERE, "definitions")

BASE = "velorin_base"
# Texture packages: each switches on one factory texture set.
TEXTURE_SETS = ["2d", "an", "li", "nat", "cd0", "cd2"]
TEXTURE_NAMES = {
    "2d": "VELORIN Texturen 2D",
    "an": "VELORIN Texturen Analog",
    "li": "VELORIN Texturen Licht",
    "nat": "VELORIN Texturen Natur",
    "cd0": "VELORIN Texturen Farbverlauf",
    "cd2": "VELORIN Texturen Farbfelder",
}


def product_constant():
    with open(PRODUCT_HEADER, encoding="utf-8") as f:
        m = re.search(r"ADDON_PRODUCT_CONSTANT\s*=\s*(-?\d+)\s*;", f.read())
    if not m:
        sys.exit(f"{PRODUCT_HEADER}: no ADDON_PRODUCT_CONSTANT")
    return int(m.group(1))


def doctype():
    """The internal subset of the compiled-in document, with the mask category declared too."""
    with open(BUILT_IN, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"<!DOCTYPE operators \[.*?\]>", text, re.S)
    if not m:
        sys.exit(f"{BUILT_IN}: no document type definition")
    subset = m.group(0)
    return subset.replace("|artwork)", "|artwork|mask)")


def fragment_operators(path):
    """The operator elements of one fragment, as written (attribute order kept)."""
    dom = xml.dom.minidom.parse(path)  # a fragment that does not parse stops the build
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = re.sub(r"<!DOCTYPE.*?\]>", "", text, flags=re.S)
    operators = re.findall(r"^[ \t]*<operator\b.*?</operator>", body, re.S | re.M)
    if len(operators) != len(dom.getElementsByTagName("operator")):
        sys.exit(f"{path}: write each operator element on lines of its own")
    return operators


def effect_document():
    names = sorted(n for n in os.listdir(FRAGMENTS) if n.endswith(".xml"))
    parts = ['<?xml version="1.0" encoding="UTF-8"?>', doctype(), "<operators>"]
    for name in names:
        parts.append(f"  <!-- {name} -->")
        for op in fragment_operators(os.path.join(FRAGMENTS, name)):
            parts.append("  " + op.strip())
    parts.append("</operators>")
    return "\n".join(parts) + "\n"


def description(name, constant, extra):
    lines = [
        "[Addon]",
        f"name={name}",
    ]
    lines += [f"{k}={v}" for k, v in extra]
    lines += [
        f"hash={constant}",
        "addonversion=1",
        "family=7",
        "majorversion=1",
        "minorversion=14",
        "buildversion=3534",
    ]
    return "\n".join(lines) + "\n"


def ordinary_mode():
    """The mode the umask gives an ordinary new file: every user of the build reads the packages."""
    mask = os.umask(0)
    os.umask(mask)
    return 0o666 & ~mask


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so its time stamp and content hash stay as installed; only a
    mode left by an older generator is set right."""
    data = text.encode("utf-8")
    mode = ordinary_mode()
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                if os.stat(path).st_mode & 0o777 != mode:
                    os.chmod(path, mode)
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Not mkstemp: its 0600 would stay on the renamed file.
    tmp = "%s.%d.tmp" % (path, os.getpid())
    try:
        os.unlink(tmp)
    except FileNotFoundError:
        pass
    fd = os.open(tmp, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o666)
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, help="the program folder's addons/")
    parser.add_argument("--stamp", help="touched when done")
    args = parser.parse_args()

    constant = product_constant()
    base = os.path.join(args.out, BASE)
    write_if_changed(os.path.join(base, "xml", BASE + ".xml"), effect_document())
    write_if_changed(
        os.path.join(base, BASE + ".dvaddon"),
        description("VELORIN Basis", constant, [("ppxml", BASE + ".xml"), ("xml", "xml")]),
    )
    for key in TEXTURE_SETS:
        package = f"velorin_textures_{key}"
        write_if_changed(
            os.path.join(args.out, package, package + ".dvaddon"),
            description(TEXTURE_NAMES[key], constant, [(f"textures_{key}", "true")]),
        )
    # A package no longer made (renamed or dropped) must not ship from an old build folder.
    made = {BASE} | {f"velorin_textures_{key}" for key in TEXTURE_SETS}
    for name in os.listdir(args.out):
        if name not in made and os.path.isdir(os.path.join(args.out, name)):
            shutil.rmtree(os.path.join(args.out, name))
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("")


if __name__ == "__main__":
    main()
