"""Stands in for the program in the module's tests: reads the job file it is given, inverts the
exported image and writes it as the result the job asks for."""
import struct
import sys
import xml.etree.ElementTree as ET

job = ET.parse(sys.argv[1]).getroot()
source = job.findtext("ImportPath") + "/" + job.find("ImageList").findtext("Image0000")
target = job.findtext("ExportPath") + "/" + job.findtext("ExportImage")

data = open(source, "rb").read()
tokens, at = [], 0
while len(tokens) < 4:
    end = data.index(b"\n", at)
    tokens.append(data[at:end])
    at = end + 1
header, samples = data[:at], data[at:]
if tokens[0] == b"P6":
    values = struct.unpack(">%dH" % (len(samples) // 2), samples)
    samples = struct.pack(">%dH" % len(values), *[65535 - v for v in values])
else:
    values = struct.unpack("<%df" % (len(samples) // 4), samples)
    samples = struct.pack("<%df" % len(values), *[1.0 - v for v in values])
open(target, "wb").write(header + samples)
