// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CubeCells.h"

#include <stdexcept>

namespace ledcube {

CubeCells::CubeCells(int size) : size_(size) {
    if (!IsCubeSize(size)) throw std::out_of_range("cube size " + std::to_string(size));
}

std::size_t CubeCells::Index(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= size_ || y >= size_ || z >= size_)
        throw std::out_of_range("cell outside the cube");
    return static_cast<std::size_t>(x + size_ * (y + size_ * z));
}

bool CubeCells::Get(int n) const {
    if (n < 1 || n > Count()) throw std::out_of_range("cell " + std::to_string(n));
    return bits_[static_cast<std::size_t>(n - 1)];
}

void CubeCells::Set(int n, bool on) {
    if (n < 1 || n > Count()) throw std::out_of_range("cell " + std::to_string(n));
    bits_[static_cast<std::size_t>(n - 1)] = on;
}

std::uint64_t CubeCells::Layer(int z) const {
    std::uint64_t bits = 0;
    for (int i = 0; i < size_ * size_; ++i)
        if (Get(i % size_, i / size_, z)) bits |= std::uint64_t{1} << i;
    return bits;
}

void CubeCells::SetLayer(int z, std::uint64_t bits) {
    for (int i = 0; i < size_ * size_; ++i) Set(i % size_, i / size_, z, (bits >> i) & 1);
}

CubeCells CubeCellsOf(const CellState& cells) {
    CubeCells cube(kLayerCount);
    for (int n = 1; n <= kCellCount; ++n) cube.Set(n, cells.Get(n) != 0);
    return cube;
}

CellState CellStateOf(const CubeCells& cells) {
    if (cells.Size() != kLayerCount) throw std::out_of_range("not the 3x3x3's cells");
    CellState state;
    for (int n = 1; n <= kCellCount; ++n) state.Set(n, cells.Get(n));
    return state;
}

std::string CubeCellsText(const CubeCells& cells) {
    if (cells.Dark()) return "dark";
    std::string text;
    const int n = cells.Size();
    for (int z = 0; z < n; ++z) {
        if (z > 0) text += ' ';
        text += std::to_string(z + 1) + ':';
        for (int y = 0; y < n; ++y) {
            if (y > 0) text += '/';
            for (int x = 0; x < n; ++x) text += cells.Get(x, y, z) ? '#' : '.';
        }
    }
    return text;
}

}  // namespace ledcube
