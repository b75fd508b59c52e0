// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThread>
#include <QWidget>
#include <memory>

#include "player/CubePane.h"
#include "player/EditPane.h"
#include "player/LiveControl.h"
#include "player/PlayerEngine.h"
#include "player/PlayerFiles.h"
#include "player/PlayerMenus.h"
#include "player/PlayerQuestions.h"
#include "player/PlayerSettings.h"
#include "player/ProgramDocument.h"
#include "player/ProgramSource.h"

class QAction;
class QMenu;

namespace ledcube::player {

class FramePanel;

// The player's window: the layout of the file line, the cube pane and the
// edit pane side by side under the menus, and what links them: the document
// and its source feed the engine, the engine's news feeds the panes. It owns
// the engine's worker thread: started with the window, stopped and waited for
// when the window goes. The files, Live on the cube and the menus' table are
// classes of their own.
class PlayerWindow : public QWidget {
    Q_OBJECT

  public:
    explicit PlayerWindow(chip::Clock clock, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    void OpenFile(const QString& file);
    // Builds for the chip or board of this --chip name.
    void ChooseChip(const QString& id) { cubePane_->ChooseChip(id); }
    void ChooseCompact(bool compact) { cubePane_->ChooseCompact(compact); }

    ProgramDocument& Document() { return document_; }
    PlayerQuestions& Questions() { return questions_; }
    // Turns LED n of the first selected frame on or off.
    // A stroke of the layer editor: one cell toggled, or these lit or put out, one step.
    void PaintCells(const std::vector<int>& cells, bool on);
    void ToggleLamp(int n) { document_.ToggleLamp(n); }
    // Sets the selected frames' duration from the text of the duration box.
    void ApplyDuration(const QString& text);
    bool Save() { return files_->Save(); }
    bool SaveAs() { return files_->SaveAs(); }
    // As File → New cube… does once asked.
    void NewCube(int size, const std::optional<chip::CubeTarget>& target) {
        files_->NewCube(size, target);
    }
    void NewProgram() { files_->NewProgram(); }
    void ReloadFile() { files_->ReloadFile(); }
    void PlayWiringTest() { files_->PlayWiringTest(); }
    // Opens "Put on the cube…" for the program shown.
    void PutOnTheCube();
    // Insert → Effect…: the effect dialog, its frames inserted after the selection.
    void InsertEffect();
    // Writes what the chip shows under the buttons held, one round of the
    // frames, as an animated GIF; built and run off the window's thread.
    void ExportAnimation();
    // Opens Wiring… for the chip chosen.
    void EditWiring();
    // Live on the cube (Ctrl+L): on the port Put on the cube last used, or
    // one chosen as the live program is put on the cube.
    void SetLive(bool on) { cubePane_->SetLive(on); }
    // Chooses the wiring of this file (--wiring); false when it is wrong, as the cube pane says.
    bool ChooseWiring(const QString& path) { return cubePane_->ChooseWiring(path); }
    // What the window remembers for the next time, and takes back from the last.
    PlayerMemory Memory() const;
    void Restore(const PlayerMemory& memory);
    // Called with what to remember when the window closes (the settings, in the program).
    std::function<void(const PlayerMemory&)> remember;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The clock of the chip the program is built for: a larger cube's own,
    // else the chip chosen.
    unsigned ProgramClockHz() const;
    QLayout* MakeFileRow();
    void MakeMenus();
    void ConnectPanes();
    void StartEngine();
    // Runs a command on the engine's thread.
    void Post(std::function<void(PlayerEngine&)> command) { engine_->Post(std::move(command)); }
    void ShowNews();
    // Runs the chip to the first selected frame and pauses there.
    void ShowSelectedFrame();
    void DocumentChanged(ProgramDocument::Change change);
    void ChipChanged(const chip::Chip& chip);
    void UpdateEditState();
    void CopyFrames();
    void PasteFrames();
    FramePanel* Panel() const { return editPane_->Panel(); }
    QAction* Action(const QString& name) const { return menus_->Action(name); }

    QThread thread_;
    PlayerEngine* engine_;
    ProgramDocument document_;
    PlayerQuestions questions_;
    ProgramSource source_;
    PlayerFiles* files_;
    CubePane* cubePane_;
    EditPane* editPane_;
    LiveControl* live_;
    std::unique_ptr<PlayerMenus> menus_;
    QMenu* recent_ = nullptr;
    QMenu* programs_ = nullptr;
    PlayerMemory memory_;  // what is remembered beyond what the panes and the files show
};

}  // namespace ledcube::player
