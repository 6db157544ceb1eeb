#pragma once

#include <cstdint>

// The product constant that every package accepted at import carries as "Addon/hash". The factory
// package generator reads the number from this line, so it stays a plain decimal literal.
constexpr std::int32_t ADDON_PRODUCT_CONSTANT = 1447317330;
