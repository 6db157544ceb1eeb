// The image harness with the decode guard on: its inputs, opened as the program opens a photo.
#define VELORIN_FUZZ_GUARDED 1
#include "fuzz/image.cpp"
