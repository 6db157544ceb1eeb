#!/usr/bin/env python3
"""Writes the damaged projects of fuzz/reproducers/project from the sound one beside them
(a project the program saved for the project harness's small photo). Run it again after changing
the list; the files are kept in the tree, small and readable. The inputs too large to keep (64 KiB
of noise, a line of 10 MiB) are made by the harness itself at run time."""
import os
import re

folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "project")
sound = open(os.path.join(folder, "sound.velorinProject"), "rb").read()


def keys(**changed):
    """The sound project with the keys of [ExposureSeries] and [Exposure0000] set as given."""
    text = sound
    for key, value in changed.items():
        group, name = key.split("__")
        section = re.search(rb"\[" + group.encode() + rb"\]\n(.*?)(\n\n|\Z)", text, re.S)
        body = section.group(1)
        line = re.compile(rb"^" + name.encode() + rb"=.*$", re.M)
        new = name.encode() + b"=" + value
        body = line.sub(lambda _: new, body) if line.search(body) else body + b"\n" + new
        text = text[: section.start(1)] + body + text[section.end(1) :]
    return text


def sizes(width, height, width_preview, height_preview):
    return dict(
        ExposureSeries__Width=width,
        ExposureSeries__Height=height,
        ExposureSeries__WidthPrev=width_preview,
        ExposureSeries__HeightPrev=height_preview,
    )


text = sound.decode("utf-8")
inside = sound.index(b"[Exposure0000]") + len(b"[Exposure0000]\nActive=true\nAvgLum")
painter_ini = b"[General]\nVersionMajor=2\nVersionMinor=0\nMaskResolution=@Size(9400 9400)\n"
assert len(painter_ini) == 72

inputs = {
    "empty": b"",
    "cut_at_100_bytes": sound[:100],
    "cut_inside_exposure0000": sound[:inside],
    "size_past_64_bits": keys(ExposureSeries__Size=b"18446744073709551617"),
    "utf16_le_with_byte_order_mark": b"\xff\xfe" + text.encode("utf-16-le"),
    "utf16_be_with_byte_order_mark": b"\xfe\xff" + text.encode("utf-16-be"),
    "negative_sizes": keys(**sizes(b"-24", b"-16", b"-12", b"-8")),
    "nul_bytes": keys(ExposureSeries__Width=b"2\x004", ExposureSeries__Size=b"\x001")
    + b"\n[Expo\x00sure0000]\nActive=\x00\n",
    "variant_values": keys(
        ExposureSeries__Size=b"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)",
        ExposureSeries__Width=b"@Size(24 16)",
        ExposureSeries__Height=b"@Rect(0 0 24 16)",
        Exposure0000__DataSet=b"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)",
    ),
    "data_set_7": keys(Exposure0000__DataSet=b"7"),
    "size_23170_square": keys(**sizes(b"23170", b"23170", b"11585", b"11585")),
    "size_9400_square": keys(**sizes(b"9400", b"9400", b"4700", b"4700")),
    # The painter's stored mask size agrees with the claimed size, so only the claim can stop it.
    "size_9400_square_with_painter_masks_of_that_size": keys(**sizes(b"9400", b"9400", b"4700", b"4700"))
    + b"\n%%SelectivePainter/SelectivePainter.ini\n"
    + painter_ini,
}
for name, data in inputs.items():
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)
with open(os.path.join(os.path.dirname(folder), "painterproject", "mask_size_9400_square.ini"), "wb") as out:
    out.write(painter_ini)
