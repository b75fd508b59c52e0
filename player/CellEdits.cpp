// SPDX-License-Identifier: GPL-3.0-or-later
// The program document's edits of one frame's cells: a lamp, a stroke of the
// layer editor, a whole layer.
#include <QCoreApplication>
#include <QUndoCommand>

#include "player/ProgramDocument.h"

namespace ledcube::player {

using program::Animation;

void ProgramDocument::ToggleLamp(int n) {
    EditCells(QCoreApplication::translate("ProgramDocument", "Turn LED %1 on or off").arg(n),
              [n](CubeCells& cells) { cells.Set(n, !cells.Get(n)); });
}

void ProgramDocument::PaintCells(const QString& name, const std::vector<int>& cells, bool on) {
    EditCells(name, [&cells, on](CubeCells& frame) {
        for (const int n : cells) frame.Set(n, on);
    });
}

void ProgramDocument::SetLayer(int z, bool on) {
    EditCells((on ? QCoreApplication::translate("ProgramDocument", "Light layer %1")
                  : QCoreApplication::translate("ProgramDocument", "Put out layer %1"))
                  .arg(z + 1),
              [z, on](CubeCells& cells) {
                  cells.SetLayer(z,
                                 on ? ~std::uint64_t{0} >> (64 - cells.Size() * cells.Size()) : 0);
              });
}

void ProgramDocument::CopyLayerUp(int z) {
    if (z + 1 >= Size()) return;
    EditCells(QCoreApplication::translate("ProgramDocument", "Copy layer %1 to layer %2")
                  .arg(z + 1)
                  .arg(z + 2),
              [z](CubeCells& cells) { cells.SetLayer(z + 1, cells.Layer(z)); });
}

void ProgramDocument::EditCells(const QString& name,
                                const std::function<void(CubeCells&)>& change) {
    const std::vector<int> frames = program::FrameBlocks(animation_, selection_);
    if (frames.empty()) return;
    Edit(name, [&change, at = frames.front()](Animation& a, const std::vector<int>& s) {
        change(a.blocks[static_cast<std::size_t>(at)].frame.cells);
        return s;
    });
}

// A larger cube's wiring changed as the history keeps it: the wiring before and after.
class RewireCommand : public QUndoCommand {
  public:
    RewireCommand(ProgramDocument& document, const QString& name, chip::CubeWiring after)
        : QUndoCommand(name),
          document_(document),
          before_(document.target_->wiring),
          after_(std::move(after)) {}

    void undo() override { Put(before_); }
    void redo() override { Put(after_); }

  private:
    void Put(const chip::CubeWiring& wiring) {
        document_.target_->wiring = wiring;
        emit document_.changed(ProgramDocument::Change::Edited);
    }

    ProgramDocument& document_;
    chip::CubeWiring before_;
    chip::CubeWiring after_;
};

void ProgramDocument::Rewire(const chip::CubeWiring& wiring, const QString& name) {
    if (readOnly_ || !target_ || wiring == target_->wiring || wiring.size != Size()) return;
    if (!path_.isEmpty() && !savedByUs_) editedCopy_ = true;
    history_.push(new RewireCommand(
        *this, QCoreApplication::translate("ProgramDocument", "Wire the cube as %1").arg(name),
        wiring));
}

}  // namespace ledcube::player
