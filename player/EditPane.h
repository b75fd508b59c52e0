// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "program/Animation.h"

class QLabel;
class QLineEdit;

namespace ledcube::player {

class FramePanel;
class LayerEditor;

// The player's edit pane: the line that says whether the program can be
// edited, the frame panel, the layer editor of the frame selected and the
// duration of the frames selected.
class EditPane : public QWidget {
    Q_OBJECT

  public:
    explicit EditPane(QWidget* parent = nullptr);

    FramePanel* Panel() const { return panel_; }
    LayerEditor* Layers() const { return layers_; }
    // "read-only: …", "edited copy of …", or nothing.
    void ShowState(const QString& state);
    // The duration box: the duration in ms of the frame selected.
    void ShowDuration(long long ms);
    // What the first frame selected lasts on a chip at `clockHz` ("= 13
    // passes ≈ 199.6 ms"); the box disabled without frames or when the
    // program cannot be edited.
    void ShowSelected(const std::vector<program::AnimationFrame>& selected, bool editable,
                      unsigned clockHz);

  signals:
    // Enter pressed in the duration box.
    void DurationEntered(const QString& text);

  private:
    FramePanel* panel_;
    LayerEditor* layers_;
    QLineEdit* duration_;
    QLabel* durationSays_;
    QLabel* state_;
};

}  // namespace ledcube::player
