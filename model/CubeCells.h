// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "model/CellModel.h"

namespace ledcube {

inline constexpr int kLeastCubeSize = 3;
inline constexpr int kMostCubeSize = 8;

// Whether a cube of `size` LEDs a side is one we build for (3 to 8).
constexpr bool IsCubeSize(int size) {
    return size >= kLeastCubeSize && size <= kMostCubeSize;
}

// The lit LEDs of one frame of a cube of N LEDs a side. Cells are numbered
// 1 + x + N·y + N²·z: x the column from the left, y the row from the back, z
// the layer from the bottom, each from 0.
class CubeCells {
  public:
    CubeCells() : CubeCells(kLeastCubeSize) {}
    explicit CubeCells(int size);

    int Size() const { return size_; }
    int Count() const { return size_ * size_ * size_; }

    bool Get(int x, int y, int z) const { return bits_[Index(x, y, z)]; }
    void Set(int x, int y, int z, bool on) { bits_[Index(x, y, z)] = on; }
    // Cell n, 1 to Count(); throws std::out_of_range outside.
    bool Get(int n) const;
    void Set(int n, bool on);

    // Layer z (0 from the bottom) as bits: bit x + N·y for the LED of column
    // x, row y.
    std::uint64_t Layer(int z) const;
    void SetLayer(int z, std::uint64_t bits);

    bool Dark() const { return bits_.none(); }

    bool operator==(const CubeCells&) const = default;

  private:
    std::size_t Index(int x, int y, int z) const;
    int size_;
    std::bitset<kMostCubeSize * kMostCubeSize * kMostCubeSize> bits_;
};

// The 3×3×3's cells as the editor's model holds them, and back; cell n is
// the same LED in both. CellStateOf raises std::out_of_range for another size.
CubeCells CubeCellsOf(const CellState& cells);
CellState CellStateOf(const CubeCells& cells);

// The cells one group per layer from the bottom, rows from the back, '#'
// lit: "1:####/..../..../.... 2:...". "dark" when none is lit.
std::string CubeCellsText(const CubeCells& cells);

}  // namespace ledcube
