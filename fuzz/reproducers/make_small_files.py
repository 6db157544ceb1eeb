#!/usr/bin/env python3
"""Writes the small image and EXIF files of faults once found in FreeImage's readers beside this script:
image/ holds inputs of fuzz_image (the first byte names the format, as fuzz/image.cpp reads it), exif/
inputs of fuzz_exif (JPEG and TIFF files as they are). The JPEG takes its picture from ImageMagick."""
import os
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# fuzz/image.cpp's table of extensions
EXTENSIONS = ["bmp", "png", "jpg", "tif", "gif", "ppm", "pgm", "tga", "sgi", "xbm", "xpm", "pcx", "ico", "psd",
              "hdr", "exr", "j2k", "jp2", "dds", "iff", "wbmp", "pct", "ras", "pfm", "webp", "mng", "koa", "cut"]


def entry(tag, kind, count, value, order):
    # A value of a SHORT lies in the field's first two bytes.
    field = struct.pack(order + "HH", value, 0) if kind == 3 and count == 1 else struct.pack(order + "I", value)
    return struct.pack(order + "HHI", tag, kind, count) + field


def directory(entries, order):
    return struct.pack(order + "H", len(entries)) + b"".join(entry(*e, order) for e in entries) + b"\0\0\0\0"


def exif_tiff(order, numerator, denominator, with_pixels):
    """A 2 x 2 grey TIFF (or, without pixels, the TIFF structure of an EXIF block) whose EXIF directory
    holds only ExposureTime."""
    main_entries = 10 if with_pixels else 1
    exif_at = 8 + 2 + 12 * main_entries + 4
    value_at = exif_at + 2 + 12 + 4
    pixels_at = value_at + 8
    main = [(0x8769, 4, 1, exif_at)]
    if with_pixels:
        main = [(256, 3, 1, 2), (257, 3, 1, 2), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 1),
                (273, 4, 1, pixels_at), (277, 3, 1, 1), (278, 3, 1, 2), (279, 4, 1, 4)] + main
    head = (b"II*\0" if order == "<" else b"MM\0*") + struct.pack(order + "I", 8)
    data = head + directory(main, order) + directory([(0x829A, 5, 1, value_at)], order)
    data += struct.pack(order + "II", numerator, denominator)
    return data + (b"\x80" * 4 if with_pixels else b"")


def jpeg_with_exif(tiff):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "grey.jpg")
        subprocess.run(["convert", "-size", "8x8", "xc:gray50", "-strip", path], check=True)
        with open(path, "rb") as f:
            jpeg = f.read()
    payload = b"Exif\0\0" + tiff
    return jpeg[:2] + b"\xFF\xE1" + struct.pack(">H", len(payload) + 2) + payload + jpeg[2:]


def small_tiff(samples, rows, tile=0):
    """16 x 16 RGB, uncompressed: in strips, or in one tile of tile x tile."""
    entries = 10 if tile else 9
    bits_at = 8 + 2 + 12 * entries + 4
    pixels_at = bits_at + 6
    e = [(256, 3, 1, 16), (257, 3, 1, 16), (258, 3, 3, bits_at), (259, 3, 1, 1), (262, 3, 1, 2)]
    if tile:
        e += [(277, 3, 1, samples), (322, 4, 1, tile), (323, 4, 1, tile), (324, 4, 1, pixels_at), (325, 4, 1, 768)]
    else:
        e += [(273, 4, 1, pixels_at), (277, 3, 1, samples), (278, 4, 1, rows), (279, 4, 1, 768)]
    return b"II*\0" + struct.pack("<I", 8) + directory(e, "<") + struct.pack("<HHH", 8, 8, 8) + b"\xC8\x28\x28" * 256


def write(folder, name, data, extension=None):
    if extension is not None:
        data = bytes([EXTENSIONS.index(extension)]) + data
    with open(os.path.join(HERE, folder, name), "wb") as f:
        f.write(data)


def main():
    # ExposureTime 67108863/2147483648: FreeImage's tag text divided by zero.
    write("exif", "exposure_time_over_2_to_31.tif", exif_tiff("<", 0x03FFFFFF, 0x80000000, True))
    write("exif", "exposure_time_over_2_to_31_big_endian.tif", exif_tiff(">", 0x03FFFFFF, 0x80000000, True))
    write("exif", "exposure_time_over_2_to_31.jpg", jpeg_with_exif(exif_tiff("<", 0x03FFFFFF, 0x80000000, False)))
    write("exif", "exposure_time_0_over_0.jpg", jpeg_with_exif(exif_tiff("<", 0, 0, False)))
    # Foveon's signature, which FreeImage takes for a RAW file, then a QuickTime box: exiv2, left to
    # guess the type, read it as a video and never ended.
    write("exif", "raw_signature_then_quicktime_box", b"FOVb" + b"ftypqt  " + bytes(200))
    # 91 bytes of CUT: the reader wrote into a bitmap it had freed, at every second load.
    write("image", "cut_91_bytes", struct.pack("<HHH", 16, 16, 0) + b"\x81" * 85, "cut")
    # PICT of 528 bytes: the reader never finished.
    write("image", "pict_528_bytes",
          b"\0" * 512 + struct.pack(">HHHHH", 528, 0, 0, 16, 16) + b"\x00\x11\x02\xFF\x0C\x00", "pct")
    # One tile of 65536 x 65536 in a 16 x 16 picture: 12 GB for the tile.
    write("image", "tiff_tile_65536_square", small_tiff(3, 16, 65536), "tif")
    write("image", "tiff_65535_samples", small_tiff(65535, 16), "tif")
    write("image", "tiff_rows_per_strip_huge", small_tiff(3, 0x7FFFFFFF), "tif")
    # An icon cut in its first entry: sizes came from memory the reader never filled.
    write("image", "ico_cut_10_bytes", bytes.fromhex("00000100010010100000"), "ico")
    # An icon whose entry points past the end.
    write("image", "ico_entry_past_the_end",
          struct.pack("<HHH", 0, 1, 1) + bytes.fromhex("10100000") + struct.pack("<HHII", 1, 32, 1064, 22) + b"\0",
          "ico")


if __name__ == "__main__":
    main()
