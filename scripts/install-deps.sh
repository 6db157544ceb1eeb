#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the tests and the program need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  # The fuzz build (README "Fuzzing"): clang, with libFuzzer and the sanitizers' run-time libraries,
  # which clang only recommends.
  clang libclang-rt-14-dev
  # Links the test programs faster than the default linker.
  lld
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  # Qt's own catalogues: its file dialog and message boxes in the interface language.
  qt6-translations-l10n
  libfreeimage-dev libtiff-dev
  # JPEG XR is decoded through the format's own library, which FreeImage builds on; the guard's
  # tests write photo-sized JPEG XR files with its reference encoder.
  libjxr-dev libjxr-tools
  # The loader asks FreeImage's JPEG decoder itself what a warning was about.
  libjpeg62-turbo-dev
  # Saved pictures get the photograph's EXIF, IPTC and XMP through exiv2.
  libexiv2-dev
  opencl-headers ocl-icd-opencl-dev ocl-icd-libopencl1 pocl-opencl-icd
  libgtest-dev libgmock-dev libbenchmark-dev
  libopencv-imgproc-dev libopencv-photo-dev libopencv-contrib-dev
  # Reference of the error-diffusion benchmarks only.
  libmagick++-dev
  xvfb libxml2-utils
  # The tests make their pictures with ImageMagick; its EXR delegate is only a recommended package.
  imagemagick libmagickcore-6.q16-6-extra
  # The image writer's tests read tags, TIFF compression and EXR headers of the written files.
  libimage-exiftool-perl libtiff-tools openexr
  # The RAW tests check that another reader names the camera of the DNGs they write.
  libraw-bin
  # The print tests count the pages of the printed PDF and read where its picture is placed.
  poppler-utils
  python3 python3-numpy python3-pil
  # Sample photographs (coffee.png, astronaut.png) of the effect tests, contact sheets and the road test;
  # xdotool drives the program under Xvfb with keys in the road test.
  python3-skimage xdotool
  # The road test asks xwininfo whether a window is on the screen; run as root, its batch step locks
  # a folder with chattr, as root ignores a folder's mode.
  x11-utils e2fsprogs
  # The road's guard step finds the program's decode helpers with pgrep.
  procps
  # The road's painter step finds the dock's buttons through the accessibility bus.
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
  # The video export's tests read the written movie; the web animation's page runs in a headless browser.
  ffmpeg chromium
  famfamfam-silk fonts-liberation
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
