// SPDX-License-Identifier: GPL-3.0-or-later
// The program model at every size: transforms, the clipboard's text, a larger
// cube's program file and its frames kept in sequences.
#include <gtest/gtest.h>

#include <random>

#include "program/Animation.h"
#include "program/SimError.h"

namespace ledcube::program {
namespace {

using T = CellTransform;
using Kind = AnimationBlock::Kind;

CubeCells RandomCells(int size, std::mt19937& random) {
    CubeCells cells(size);
    for (int n = 1; n <= cells.Count(); ++n) cells.Set(n, random() % 3 == 0);
    return cells;
}

class SizeTest : public testing::TestWithParam<int> {};

TEST_P(SizeTest, TurnsAndMirrorsComeBackAndShiftsLoseOnlyTheEdge) {
    const int size = GetParam();
    std::mt19937 random(static_cast<unsigned>(size));
    for (int round = 0; round < 20; ++round) {
        const CubeCells cells = RandomCells(size, random);
        CubeCells turned = cells;
        for (int quarter = 0; quarter < 4; ++quarter)
            turned = Transformed(turned, T::TurnClockwise);
        EXPECT_EQ(turned, cells);
        EXPECT_EQ(Transformed(Transformed(cells, T::TurnClockwise), T::TurnAnticlockwise), cells);
        for (const T mirror :
             {T::MirrorLeftRight, T::MirrorBackFront, T::MirrorTopBottom, T::Invert})
            EXPECT_EQ(Transformed(Transformed(cells, mirror), mirror), cells);
        // A shift there and back keeps all but the cells that fell off the far edge.
        const int last = size - 1;
        const CubeCells back = Transformed(Transformed(cells, T::ShiftRight), T::ShiftLeft);
        for (int z = 0; z < size; ++z)
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    EXPECT_EQ(back.Get(x, y, z), x < last && cells.Get(x, y, z)) << x << y << z;
    }
    // A turn seen from above: the back-left corner goes to the back-right.
    CubeCells corner(size);
    corner.Set(0, 0, 0, true);
    CubeCells expected(size);
    expected.Set(size - 1, 0, 0, true);
    EXPECT_EQ(Transformed(corner, T::TurnClockwise), expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeTest, testing::Range(3, 9));

TEST_P(SizeTest, FramesGoToTheClipboardAndComeBackOnlyToTheirSize) {
    const int size = GetParam();
    std::mt19937 random(7);
    const std::vector<AnimationFrame> frames = {
        {3, RandomCells(size, random)}, {0, CubeCells(size)}, {1000, RandomCells(size, random)}};
    EXPECT_EQ(FramesFromText(FramesText(frames), size), frames);
    for (const int other : {3, 4, 8})
        if (other != size) {
            try {
                FramesFromText(FramesText(frames), other);
                ADD_FAILURE() << "frames of " << size << " pasted into " << other;
            } catch (const SimError& error) {
                EXPECT_NE(std::string(error.what()).find("frames go only between programs"),
                          std::string::npos)
                    << error.what();
            }
        }
}

TEST(LargerCube, ProgramComesBackFromItsAnimation) {
    for (int size = 4; size <= 8; ++size) {
        std::mt19937 random(11);
        CubeProgram program{size, {{SwitchCombination::BP2, {}}, {SwitchCombination::Aucun, {}}}};
        for (int f = 0; f < 5; ++f)
            program.sequences[f % 2].frames.push_back({RandomCells(size, random), 8 * (f + 1)});
        EXPECT_EQ(CubeProgramOf(AnimationOf(program)), program);
        EXPECT_EQ(AnimationOf(program).size, size);
    }
}

// Programs written as blocks: O opens a sequence, C closes it, digits are
// frames (the digit lit); '*' marks a selected block.
Animation Blocks(const std::string& text, std::vector<int>* selected = nullptr) {
    Animation animation{{}, 4};
    for (const char c : text) {
        if (c == '*') {
            selected->push_back(static_cast<int>(animation.blocks.size()) - 1);
        } else if (c == 'O') {
            animation.blocks.push_back(AnimationBlock::Open(SwitchCombination::BP1));
        } else if (c == 'C') {
            animation.blocks.push_back(AnimationBlock::Close());
        } else {
            CubeCells cells(4);
            cells.Set(c - '0', true);
            animation.blocks.push_back(AnimationBlock::Frame({1, cells}));
        }
    }
    return animation;
}

std::string Written(const Animation& animation, const std::vector<int>& selected) {
    std::string text;
    for (int at = 0; at < static_cast<int>(animation.blocks.size()); ++at) {
        const AnimationBlock& block = animation.blocks[static_cast<std::size_t>(at)];
        if (block.kind == Kind::Open)
            text += block.combination == SwitchCombination::Aucun ? "A" : "O";
        else if (block.kind == Kind::Close)
            text += "C";
        else
            for (int n = 1; n <= 9; ++n)
                if (block.frame.cells.Get(n)) text += std::to_string(n);
        if (std::find(selected.begin(), selected.end(), at) != selected.end()) text += "*";
    }
    return text;
}

TEST(KeepFramesInSequences, GivesEveryFrameASequenceAndKeepsTheSelection) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"O1C", "O1C"},      // nothing to do
        {"O1C2*", "O12*C"},  // after a sequence: into it
        {"1*O2C", "O1*2C"},  // before the first: into the first
        {"O1C23*O4C5",
         "O123*C"
         "O45C"},
        {"1*2", "A1*2C"},  // no sequence: an Aucun one around them
        {"", "AC"},        // an empty program gets an empty sequence
        {"O1*C", "O1*C"},
    };
    for (const auto& c : cases) {
        std::vector<int> selected;
        Animation animation = Blocks(c.before, &selected);
        const std::vector<int> moved = KeepFramesInSequences(animation, selected);
        EXPECT_EQ(Written(animation, moved), c.after) << c.before;
        EXPECT_FALSE(HasFramesBetweenSequences(animation)) << c.before;
    }
}

}  // namespace
}  // namespace ledcube::program
