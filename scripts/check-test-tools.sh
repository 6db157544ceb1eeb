#!/usr/bin/env bash
# Checks that the outside programs and delegates the tests call are present, before anything is
# built, and names the Debian package to install for each one that is missing.
set -uo pipefail

missing=()
need() { # package, reason
  missing+=("$1 ($2)")
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The image-file tests make their pictures with ImageMagick; EXR needs its extra delegate library.
if ! command -v convert >/dev/null 2>&1; then
  need imagemagick "the tests make their pictures with convert"
else
  for ext in jpg png tif hdr exr; do
    if ! convert -size 2x2 xc:red "$work/probe.$ext" >/dev/null 2>&1 || [ ! -s "$work/probe.$ext" ]; then
      if [ "$ext" = exr ]; then
        need libmagickcore-6.q16-6-extra "convert cannot write $ext"
      else
        need libmagickcore-6.q16-6 "convert cannot write $ext"
      fi
    fi
  done
fi

# The language tests compile catalogues, and the catalogue test collects the source texts.
for tool in lrelease lupdate; do
  if [ ! -x "/usr/lib/qt6/bin/$tool" ]; then
    need qt6-l10n-tools "$tool is missing"
  fi
done

# The OpenCL tests load the loader at run time and need a CPU device behind it.
if ! ldconfig -p 2>/dev/null | grep 'libOpenCL\.so\.1 ' >/dev/null; then
  need ocl-icd-libopencl1 "libOpenCL.so.1 is missing"
fi
if ! grep -qs . /etc/OpenCL/vendors/pocl.icd; then
  need pocl-opencl-icd "no OpenCL CPU device is registered"
fi

# The image writer's tests read what the written files hold.
command -v exiftool >/dev/null 2>&1 || need libimage-exiftool-perl "exiftool is missing"
command -v tiffinfo >/dev/null 2>&1 || need libtiff-tools "tiffinfo is missing"
command -v exrheader >/dev/null 2>&1 || need openexr "exrheader is missing"
command -v raw-identify >/dev/null 2>&1 || need libraw-bin "raw-identify is missing"

# The print test reads the page and the picture's placement of the PDF it printed.
for tool in pdfinfo pdfimages; do
  command -v "$tool" >/dev/null 2>&1 || need poppler-utils "$tool is missing"
done

# The effect definition test validates its files against their document type.
command -v xmllint >/dev/null 2>&1 || need libxml2-utils "xmllint is missing"

# The texture generator and its test run with the system's Python and its image modules.
python=/usr/bin/python3
[ -x "$python" ] || python="$(command -v python3 || true)"
if [ -z "$python" ]; then
  need python3 "the texture generator and its test are Python scripts"
else
  "$python" -c "import numpy" >/dev/null 2>&1 || need python3-numpy "$python cannot import numpy"
  "$python" -c "import PIL" >/dev/null 2>&1 || need python3-pil "$python cannot import PIL"
fi

# The road test: the program under its own X server, driven by keys, checked with ImageMagick and
# exiftool, starting from scikit-image's coffee photo.
command -v Xvfb >/dev/null 2>&1 || need xvfb "Xvfb is missing"
command -v xdotool >/dev/null 2>&1 || need xdotool "xdotool is missing"
for tool in import compare identify; do
  command -v "$tool" >/dev/null 2>&1 || need imagemagick "$tool is missing"
done
command -v chattr >/dev/null 2>&1 || need e2fsprogs "chattr is missing"
command -v pgrep >/dev/null 2>&1 || need procps "pgrep is missing"
if [ -n "$python" ]; then
  "$python" -c "import os, skimage.data; assert os.path.exists(os.path.join(os.path.dirname(skimage.data.__file__), 'coffee.png'))" \
    >/dev/null 2>&1 || need python3-skimage "$python has no skimage coffee photo"
fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "Missing what the tests need; install with scripts/install-deps.sh:" >&2
  for m in "${missing[@]}"; do echo "  missing package: $m" >&2; done
  exit 1
fi
