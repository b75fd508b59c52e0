// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Animation.h"

#include <algorithm>

#include "base/Language.h"
#include "program/SimError.h"

namespace ledcube::program {

namespace {

using Kind = AnimationBlock::Kind;

bool IsFrame(const Animation& animation, int at) {
    return animation.blocks[static_cast<std::size_t>(at)].kind == Kind::Frame;
}

int Size(const Animation& animation) {
    return static_cast<int>(animation.blocks.size());
}

// The brace that closes the sequence opened at `open`.
int ClosingOf(const Animation& animation, int open) {
    int at = open + 1;
    while (at < Size(animation) &&
           animation.blocks[static_cast<std::size_t>(at)].kind != Kind::Close)
        ++at;
    return at;
}

}  // namespace

std::string BlockText(const AnimationBlock& block) {
    switch (block.kind) {
        case Kind::Frame:
            return FrameBlock(block.frame.repeatCount * FramePassMs(kLayerCount),
                              CellStateOf(block.frame.cells));
        case Kind::Open:
            return SwitchBlockOpen(block.combination);
        case Kind::Close:
            return SwitchBlockClose();
    }
    return {};
}

std::string AnimationText(const Animation& animation) {
    std::string text = ProgramHeader();
    for (const AnimationBlock& block : animation.blocks) text += BlockText(block);
    return text + ProgramClose();
}

std::vector<RecordedFrame> AnimationFrames(const Animation& animation) {
    std::vector<RecordedFrame> frames;
    std::optional<SwitchCombination> open;
    int sequences = 0;
    for (const AnimationBlock& block : animation.blocks) {
        if (block.kind == Kind::Open) {
            open = block.combination;
            ++sequences;
        } else if (block.kind == Kind::Close) {
            open.reset();
        } else {
            frames.push_back({block.frame.repeatCount, CellStateOf(block.frame.cells), open,
                              open ? sequences : 0});
        }
    }
    return frames;
}

std::string FramesText(const std::vector<AnimationFrame>& frames) {
    std::string text;
    if (!frames.empty() && frames.front().cells.Size() != kLayerCount) {
        CubeProgram program{frames.front().cells.Size(), {}};
        program.sequences.push_back({SwitchCombination::Aucun, {}});
        for (const AnimationFrame& frame : frames)
            program.sequences.front().frames.push_back(
                {frame.cells, frame.repeatCount * kCubePassMs});
        text = CubeRowsText(program);
        return text.substr(text.find('\n') + 1);  // the rows without their sequence's
    }
    for (const AnimationFrame& frame : frames) text += BlockText(AnimationBlock::Frame(frame));
    return text;
}

namespace {

// The size of a larger cube's frames in these rows: their layers; 0 for none.
int RowsSize(std::string_view text) {
    const std::size_t row = text.find("F(");
    if (row == std::string_view::npos) return 0;
    const std::string_view line = text.substr(row, text.find('\n', row) - row);
    // "F(ms, layer 1, ..., layer N),": a comma after the ms and after each layer.
    return static_cast<int>(std::count(line.begin(), line.end(), ',')) - 1;
}

std::vector<AnimationFrame> CubeFramesFromText(std::string_view text, int size) {
    std::vector<AnimationFrame> frames;
    int line = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view row = text.substr(at, end - at);
        ++line;
        at = end + 1;
        if (row.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        const CubeFrame frame = ReadCubeFrameRow(row, size, line);
        frames.push_back({CubePasses(frame.ms), frame.cells});
    }
    return frames;
}

}  // namespace

std::vector<AnimationFrame> FramesFromText(std::string_view text, int size) {
    const int rowsSize = RowsSize(text);
    const int found = IsCubeSize(rowsSize) && rowsSize != kLayerCount ? rowsSize : kLayerCount;
    if (found != size && (IsCubeSize(rowsSize) || text.find("Etage(") != std::string_view::npos))
        throw SimError(Tr("Reader",
                          "the frames copied are of a %1×%1×%1 cube, and this program is of a "
                          "%2×%2×%2 cube: frames go only between programs of the same size")
                           .Arg(found)
                           .Arg(size));
    std::vector<AnimationFrame> frames;
    if (size != kLayerCount) {
        try {
            frames = CubeFramesFromText(text, size);
        } catch (const SimError&) {
            throw SimError(Tr("Reader", "the text is not frames as the editor writes them"));
        }
    } else {
        Animation animation;
        try {
            animation = ReadAnimation(ProgramHeader() + std::string(text) + ProgramClose());
        } catch (const SimError&) {
            throw SimError(Tr("Reader", "the text is not frames as the editor writes them"));
        }
        for (const AnimationBlock& block : animation.blocks)
            if (block.kind == Kind::Frame) frames.push_back(block.frame);
    }
    if (frames.empty()) throw SimError(Tr("Reader", "the text holds no frame"));
    return frames;
}

CubeProgram CubeProgramOf(const Animation& animation) {
    CubeProgram program{animation.size, {}};
    bool open = false;
    for (const AnimationBlock& block : animation.blocks) {
        if (block.kind == Kind::Open) program.sequences.push_back({block.combination, {}});
        open = block.kind == Kind::Open || (open && block.kind != Kind::Close);
        if (block.kind == Kind::Frame && open)
            program.sequences.back().frames.push_back(
                {block.frame.cells, block.frame.repeatCount * kCubePassMs});
    }
    if (animation.blocks.empty()) program.sequences.push_back({SwitchCombination::Aucun, {}});
    return program;
}

Animation AnimationOf(const CubeProgram& program) {
    Animation animation{{}, program.size};
    for (const CubeSequence& sequence : program.sequences) {
        animation.blocks.push_back(AnimationBlock::Open(sequence.buttons));
        for (const CubeFrame& frame : sequence.frames)
            animation.blocks.push_back(AnimationBlock::Frame({CubePasses(frame.ms), frame.cells}));
        animation.blocks.push_back(AnimationBlock::Close());
    }
    return animation;
}

bool HasFramesBetweenSequences(const Animation& animation) {
    bool open = false;
    for (const AnimationBlock& block : animation.blocks) {
        if (block.kind == Kind::Frame && !open) return true;
        open = block.kind == Kind::Open || (open && block.kind != Kind::Close);
    }
    return false;
}

std::vector<int> KeepFramesInSequences(Animation& animation, const std::vector<int>& selected) {
    struct Item {
        AnimationBlock block;
        bool selected;
    };
    std::vector<Item> kept;
    std::vector<Item> before;  // frames before the first sequence
    std::optional<std::size_t> lastClose;
    bool open = false;
    for (int at = 0; at < Size(animation); ++at) {
        const AnimationBlock& block = animation.blocks[static_cast<std::size_t>(at)];
        const Item item{block, std::binary_search(selected.begin(), selected.end(), at)};
        if (block.kind == Kind::Frame && !open && lastClose) {
            kept.insert(kept.begin() + static_cast<std::ptrdiff_t>((*lastClose)++), item);
        } else if (block.kind == Kind::Frame && !open) {
            before.push_back(item);
        } else {
            kept.push_back(item);
        }
        if (block.kind == Kind::Close) lastClose = kept.size() - 1;
        if (block.kind == Kind::Open && !before.empty()) {
            kept.insert(kept.end(), before.begin(), before.end());
            before.clear();
        }
        open = block.kind == Kind::Open || (open && block.kind != Kind::Close);
    }
    if (!lastClose && (kept.empty() || !before.empty())) {
        kept = {{AnimationBlock::Open(SwitchCombination::Aucun), false}};
        kept.insert(kept.end(), before.begin(), before.end());
        kept.push_back({AnimationBlock::Close(), false});
    }
    std::vector<int> moved;
    animation.blocks.clear();
    for (const Item& item : kept) {
        if (item.selected) moved.push_back(Size(animation));
        animation.blocks.push_back(item.block);
    }
    return moved;
}

int FrameCount(const Animation& animation) {
    return FrameNumber(animation, Size(animation));
}

int FrameNumber(const Animation& animation, int block) {
    int number = 0;
    for (int at = 0; at < block; ++at) number += IsFrame(animation, at) ? 1 : 0;
    return number;
}

std::vector<int> FrameBlocks(const Animation& animation, const std::vector<int>& blocks) {
    std::vector<int> frames;
    for (const int at : blocks)
        if (IsFrame(animation, at)) frames.push_back(at);
    return frames;
}

std::vector<AnimationFrame> FramesAt(const Animation& animation, const std::vector<int>& blocks) {
    std::vector<AnimationFrame> frames;
    for (const int at : blocks)
        if (IsFrame(animation, at))
            frames.push_back(animation.blocks[static_cast<std::size_t>(at)].frame);
    return frames;
}

std::optional<int> SequenceOpening(const Animation& animation, int at) {
    for (int i = at; i >= 0; --i) {
        const Kind kind = animation.blocks[static_cast<std::size_t>(i)].kind;
        if (kind == Kind::Open) return i;
        if (kind == Kind::Close) return std::nullopt;
    }
    return std::nullopt;
}

std::pair<int, int> SequenceNumber(const Animation& animation, int open) {
    const SwitchCombination combination =
        animation.blocks[static_cast<std::size_t>(open)].combination;
    int number = 0;
    int count = 0;
    for (int i = 0; i < Size(animation); ++i) {
        const AnimationBlock& block = animation.blocks[static_cast<std::size_t>(i)];
        if (block.kind != Kind::Open || block.combination != combination) continue;
        ++count;
        if (i <= open) number = count;
    }
    return {number, count};
}

std::vector<int> DeleteBlocks(Animation& animation, const std::vector<int>& selected) {
    if (selected.empty()) return {};
    std::vector<bool> gone(animation.blocks.size(), false);
    for (const int at : selected) {
        gone[static_cast<std::size_t>(at)] = true;
        if (!IsFrame(animation, at))
            for (int i = at; i <= ClosingOf(animation, at); ++i)
                gone[static_cast<std::size_t>(i)] = true;
    }
    std::vector<AnimationBlock> kept;
    for (std::size_t i = 0; i < animation.blocks.size(); ++i)
        if (!gone[i]) kept.push_back(animation.blocks[i]);
    animation.blocks = std::move(kept);
    if (animation.blocks.empty()) return {};
    // The block that took the first deleted one's place, or the last before it.
    const int first = std::min(selected.front(), Size(animation) - 1);
    for (int at = first; at < Size(animation); ++at)
        if (animation.blocks[static_cast<std::size_t>(at)].kind != Kind::Close) return {at};
    for (int at = first; at >= 0; --at)
        if (animation.blocks[static_cast<std::size_t>(at)].kind != Kind::Close) return {at};
    return {};
}

int InsertionPoint(const Animation& animation, const std::vector<int>& selected) {
    return selected.empty() ? Size(animation) : selected.back() + 1;
}

std::vector<int> InsertFrames(Animation& animation, int at,
                              const std::vector<AnimationFrame>& frames) {
    std::vector<int> placed;
    std::vector<AnimationBlock> blocks;
    for (const AnimationFrame& frame : frames) {
        blocks.push_back(AnimationBlock::Frame(frame));
        placed.push_back(at + static_cast<int>(placed.size()));
    }
    animation.blocks.insert(animation.blocks.begin() + at, blocks.begin(), blocks.end());
    return placed;
}

std::vector<int> MoveFrames(Animation& animation, const std::vector<int>& selected, int direction) {
    std::vector<bool> chosen(animation.blocks.size(), false);
    for (const int at : FrameBlocks(animation, selected))
        chosen[static_cast<std::size_t>(at)] = true;
    const int size = Size(animation);
    // The frame nearest the way it goes moves first; one that meets a chosen
    // frame that could not move stays where it is.
    for (int k = 0; k < size; ++k) {
        const int at = direction < 0 ? k : size - 1 - k;
        const int to = at + direction;
        if (!chosen[static_cast<std::size_t>(at)] || to < 0 || to >= size ||
            chosen[static_cast<std::size_t>(to)])
            continue;
        std::swap(animation.blocks[static_cast<std::size_t>(at)],
                  animation.blocks[static_cast<std::size_t>(to)]);
        chosen[static_cast<std::size_t>(at)] = false;
        chosen[static_cast<std::size_t>(to)] = true;
    }
    std::vector<int> moved;
    for (int at = 0; at < size; ++at)
        if (chosen[static_cast<std::size_t>(at)]) moved.push_back(at);
    return moved;
}

std::vector<int> MoveFramesTo(Animation& animation, const std::vector<int>& selected, int to) {
    const std::vector<int> frames = FrameBlocks(animation, selected);
    const std::vector<AnimationFrame> moving = FramesAt(animation, frames);
    for (auto at = frames.rbegin(); at != frames.rend(); ++at) {
        animation.blocks.erase(animation.blocks.begin() + *at);
        if (*at < to) --to;
    }
    return InsertFrames(animation, std::clamp(to, 0, Size(animation)), moving);
}

std::vector<int> NewSequence(Animation& animation, const std::vector<int>& selected,
                             SwitchCombination combination) {
    const bool together =
        !selected.empty() &&
        selected.back() - selected.front() + 1 == static_cast<int>(selected.size()) &&
        std::all_of(selected.begin(), selected.end(), [&](int at) {
            return IsFrame(animation, at) && !SequenceOpening(animation, at);
        });
    const auto at = [&](int i) { return animation.blocks.begin() + i; };
    if (together) {
        animation.blocks.insert(at(selected.back() + 1), AnimationBlock::Close());
        animation.blocks.insert(at(selected.front()), AnimationBlock::Open(combination));
        return {selected.front()};
    }
    int point = Size(animation);
    if (!selected.empty()) {
        const std::optional<int> open = SequenceOpening(animation, selected.back());
        point = open ? ClosingOf(animation, *open) + 1 : selected.back() + 1;
    }
    animation.blocks.insert(at(point),
                            {AnimationBlock::Open(combination), AnimationBlock::Close()});
    return {point};
}

namespace {

// A cell's place: column x, row y, layer z.
struct Place {
    int x, y, z;
};

// Where the cell at `p` goes under the transform (perhaps outside the cube).
Place Moved(const Place& p, CellTransform transform, int last) {
    switch (transform) {
        case CellTransform::ShiftRight:
            return {p.x + 1, p.y, p.z};
        case CellTransform::ShiftLeft:
            return {p.x - 1, p.y, p.z};
        case CellTransform::ShiftFront:
            return {p.x, p.y + 1, p.z};
        case CellTransform::ShiftBack:
            return {p.x, p.y - 1, p.z};
        case CellTransform::ShiftUp:
            return {p.x, p.y, p.z + 1};
        case CellTransform::ShiftDown:
            return {p.x, p.y, p.z - 1};
        case CellTransform::TurnClockwise:
            return {last - p.y, p.x, p.z};
        case CellTransform::TurnAnticlockwise:
            return {p.y, last - p.x, p.z};
        case CellTransform::MirrorLeftRight:
            return {last - p.x, p.y, p.z};
        case CellTransform::MirrorBackFront:
            return {p.x, last - p.y, p.z};
        case CellTransform::MirrorTopBottom:
            return {p.x, p.y, last - p.z};
        case CellTransform::Invert:
            break;
    }
    return p;
}

}  // namespace

CubeCells Transformed(const CubeCells& cells, CellTransform transform) {
    const int size = cells.Size();
    const int last = size - 1;
    CubeCells result(size);
    for (int z = 0; z < size; ++z)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const bool on = cells.Get(x, y, z);
                if (transform == CellTransform::Invert) {
                    result.Set(x, y, z, !on);
                    continue;
                }
                const Place to = Moved({x, y, z}, transform, last);
                const auto inside = [last](int v) { return v >= 0 && v <= last; };
                if (on && inside(to.x) && inside(to.y) && inside(to.z))
                    result.Set(to.x, to.y, to.z, true);
            }
    return result;
}

void TransformFrames(Animation& animation, const std::vector<int>& selected,
                     CellTransform transform) {
    for (const int at : FrameBlocks(animation, selected)) {
        CubeCells& cells = animation.blocks[static_cast<std::size_t>(at)].frame.cells;
        cells = Transformed(cells, transform);
    }
}

}  // namespace ledcube::program
