#pragma once

#include <QString>

#include <cstdint>

struct FITAG;

// The text of a metadata tag of FreeImage metadata model `model`, worded as FreeImage words it.
// FreeImage's own conversion computes with rationals in integer arithmetic and divides by zero or
// overflows on values a file may hold (0/0, 1/0, a denominator of 2^31): every rational, signed
// or unsigned, and every tag FreeImage would read as one, gets its text here, and FreeImage words
// only the tags whose values it reads safely. A value that makes no sense shows as the stored
// fraction.
QString MetadataTagText(int model, FITAG* tag);

// A fraction in its lowest terms, "n/d" or "n" for a whole number; with a zero denominator the
// stored fraction as it is.
QString FractionText(std::int64_t numerator, std::int64_t denominator);
