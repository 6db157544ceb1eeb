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
              "hdr", "exr", "j2k", "jp2", "dds", "iff", "wbmp", "pct", "ras", "pfm", "webp", "mng", "koa", "cut",
              "jxr"]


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


def small_tiff(samples, rows, tile=0, pixels_at=None, pixel_bytes=768):
    """16 x 16 RGB, uncompressed: in strips, or in one tile of tile x tile; its pixels where it says
    they lie, or at `pixels_at` and `pixel_bytes` long where it lies."""
    entries = 10 if tile else 9
    bits_at = 8 + 2 + 12 * entries + 4
    data_at = bits_at + 6
    pixels_at = data_at if pixels_at is None else pixels_at
    e = [(256, 3, 1, 16), (257, 3, 1, 16), (258, 3, 3, bits_at), (259, 3, 1, 1), (262, 3, 1, 2)]
    if tile:
        e += [(277, 3, 1, samples), (322, 4, 1, tile), (323, 4, 1, tile), (324, 4, 1, pixels_at),
              (325, 4, 1, pixel_bytes)]
    else:
        e += [(273, 4, 1, pixels_at), (277, 3, 1, samples), (278, 4, 1, rows),
              (279, 4, 1, pixel_bytes)]
    return b"II*\0" + struct.pack("<I", 8) + directory(e, "<") + struct.pack("<HHH", 8, 8, 8) + b"\xC8\x28\x28" * 256


def j2k_of_tile(side):
    """A 256 x 192 grey JPEG 2000 code stream whose SIZ claims tiles of side x side."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "grey.j2k")
        subprocess.run(["convert", "-size", "256x192", "xc:gray50", path], check=True)
        with open(path, "rb") as f:
            stream = bytearray(f.read())
    assert stream[:4] == b"\xFF\x4F\xFF\x51"
    stream[24:32] = struct.pack(">II", side, side)
    return bytes(stream)


def pcx_header(bytes_per_line):
    """A 16 x 16 run-length PCX of three 8-bit planes."""
    header = bytearray(128)
    header[0:4] = b"\x0A\x05\x01\x08"
    header[8:12] = struct.pack("<HH", 15, 15)
    header[65] = 3
    header[66:68] = struct.pack("<H", bytes_per_line)
    return bytes(header)


def ilbm(body_length, body):
    """A 16 x 16 IFF of eight planes, uncompressed (16 x 16 x 8 / 8 = 256 bytes in its BODY)."""
    bmhd = struct.pack(">HHhhBBBBHBBhh", 16, 16, 0, 0, 8, 0, 0, 0, 0, 1, 1, 16, 16)
    chunks = b"BMHD" + struct.pack(">I", len(bmhd)) + bmhd + b"BODY" + struct.pack(">I", body_length) + body
    return b"FORM" + struct.pack(">I", 4 + len(chunks)) + b"ILBM" + chunks


def card_gif():
    """The readers' card of 256 x 192 (red, green, blue and yellow quarters from the top left) as
    ImageMagick writes a GIF, and where its picture's LZW minimum code size stands."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "card.gif")
        subprocess.run(["convert", "-size", "128x96", "xc:red", "xc:lime", "+append", "(", "-size", "128x96",
                        "xc:blue", "xc:yellow", "+append", ")", "-append", "+repage", path], check=True)
        with open(path, "rb") as f:
            gif = f.read()
    at = 13 + (3 * (2 << (gif[10] & 7)) if gif[10] & 0x80 else 0)
    while gif[at] == 0x21:  # extensions, each a label and sub-blocks up to an empty one
        at += 2
        while gif[at]:
            at += 1 + gif[at]
        at += 1
    assert gif[at] == 0x2C
    packed = gif[at + 9]
    at += 10 + (3 * (2 << (packed & 7)) if packed & 0x80 else 0)
    return gif, at


def card_pfm(scale):
    """The card of 64 x 48 as a colour float map, its floats big-endian and its rows bottom first;
    the scale line as given."""
    colours = [(0.0, 0.0, 1.0), (1.0, 1.0, 0.0), (1.0, 0.0, 0.0), (0.0, 1.0, 0.0)]
    rows = b""
    for y in range(48):
        row = b""
        for x in range(64):
            row += struct.pack(">3f", *colours[(2 if y >= 24 else 0) + (1 if x >= 32 else 0)])
        rows += row
    return b"PF\n64 48\n" + scale + b"\n" + rows


def rle4_card(row_codes):
    """A 256 x 192 bitmap in runs of half-byte pixels over the palette blue, yellow, red, green; its
    rows bottom first, each row's codes as `row_codes(y)` gives them (y counted from the bottom), and
    the end of the picture after the last."""
    codes = b"".join(row_codes(y) + b"\0\0" for y in range(192)) + b"\0\1"
    palette = bytes([255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0])
    info = struct.pack("<IiiHHIIiiII", 40, 256, 192, 1, 4, 2, len(codes), 2835, 2835, 4, 0)
    pixels_at = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", pixels_at + len(codes), 0, 0, pixels_at) + info + palette + codes


def run(count, left, right=None):
    return bytes([count, left << 4 | (left if right is None else right)])


def card_rows(first, second):
    """Each row of the card in two runs of `first` and `second` pixels: blue and yellow in the bottom
    half, red and green in the top."""
    return lambda y: run(first, 0) + run(second, 1) if y < 96 else run(first, 2) + run(second, 3)


def card_rows_after_deltas(delta):
    """The card's rows, the bottom row starting with eight delta escapes of `delta`; the pixels they
    pass over are left as the reader fills them."""
    sound = card_rows(128, 128)
    deltas = (b"\0\2" + bytes(delta)) * 8
    return lambda y: deltas + run(120, 0) + run(128, 1) if y == 0 else sound(y)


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
    # Cut or lying files that opened as pictures: FreeImage's readers read on past what the file holds,
    # and showed what their buffers held before (from earlier files, in a helper that serves many).
    write("image", "koala_3_bytes", b"\x00\x60\x01", "koa")
    write("image", "koala_cut", b"\x00\x60" + bytes(range(256)) * 3, "koa")
    write("image", "tiff_strip_offset_past_the_end", small_tiff(3, 16, pixels_at=0x7FFFFFF0), "tif")
    write("image", "tiff_strip_byte_count_past_the_end", small_tiff(3, 16, pixel_bytes=0x7FFFFFF0), "tif")
    write("image", "pcx_cut", pcx_header(16) + b"\xC8\x40" * 20, "pcx")
    write("image", "pcx_65535_bytes_per_line", pcx_header(65535) + b"\xFF\x40" * 200, "pcx")
    write("image", "ras_cut",
          struct.pack(">8I", 0x59A66A95, 16, 16, 24, 768, 1, 0, 0) + b"\x40" * 100, "ras")
    write("image", "wbmp_cut", b"\x00\x00\x10\x10" + b"\xF0" * 8, "wbmp")
    write("image", "iff_cut", ilbm(256, b"\x55" * 100), "iff")
    write("image", "iff_body_length_huge", ilbm(0x7FFFFFF0, b"\x55" * 256), "iff")
    write("image", "j2k_tile_65536_square", j2k_of_tile(65536), "j2k")
    # Lying headers that showed a picture the file does not hold, each beside its sound counterpart:
    # an LZW minimum code size of 12 gave one flat surface, a scale of 0 read big-endian floats as
    # little-endian ones, runs past the row's end and deltas beyond the picture were cut to fit.
    gif, code_size_at = card_gif()
    write("image", "gif_lzw_minimum_code_size_sound", gif, "gif")
    write("image", "gif_lzw_minimum_code_size_12", gif[:code_size_at] + b"\x0c" + gif[code_size_at + 1:], "gif")
    write("image", "pfm_scale_1", card_pfm(b"1.0"), "pfm")
    write("image", "pfm_scale_0", card_pfm(b"0.0"), "pfm")
    write("image", "bmp_rle4_runs_within_the_row", rle4_card(card_rows(128, 128)), "bmp")
    write("image", "bmp_rle4_runs_past_the_row", rle4_card(card_rows(255, 255)), "bmp")
    write("image", "bmp_rle4_deltas_within_the_picture", rle4_card(card_rows_after_deltas((1, 0))), "bmp")
    write("image", "bmp_rle4_deltas_beyond_the_picture", rle4_card(card_rows_after_deltas((255, 255))), "bmp")


if __name__ == "__main__":
    main()
