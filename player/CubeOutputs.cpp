// SPDX-License-Identifier: GPL-3.0-or-later
// The window's ways out to the real cube: Put on the cube and Export animation.
#include <QDir>
#include <QFileInfo>

#include "chip/CubePlayer.h"
#include "player/AnimationExport.h"
#include "player/Background.h"
#include "player/CubePane.h"
#include "player/LiveControl.h"
#include "player/PlayerWindow.h"

namespace ledcube::player {

void PlayerWindow::PutOnTheCube() {
    if (Action(QStringLiteral("put-on-cube"))->isEnabled()) live_->PutOnTheCube();
}

void PlayerWindow::ExportAnimation() {
    const std::optional<SwitchCombination> buttons =
        chip::HeldCombination(BitsToButtons(cubePane_->ChipHeldBits()));
    if (!buttons) {
        questions_.warn(
            tr("Hold one button, or none, for the animation: the cube plays no sequence under "
               "several."));
        return;
    }
    const QFileInfo program(document_.Path().isEmpty()
                                ? QDir::home().filePath(QStringLiteral("new.c"))
                                : document_.Path());
    const QString gif = questions_.gifName(
        program.dir().filePath(program.completeBaseName() + QStringLiteral(".gif")));
    if (gif.isEmpty()) return;
    const ProgramToPlay play = document_.ToPlay();
    const std::optional<pipeline::CubeSource> cube = CubeSourceOf(play);
    RunInBackground(
        this,
        [cube, text = play.text, name = program.fileName().toStdString(),
         chip = cubePane_->ChosenChip(), combination = *buttons, path = gif.toStdString()] {
            return cube ? ExportCubeAnimation(*cube, combination, path)
                        : player::ExportAnimation(text, name, chip, combination, path);
        },
        [this, gif, combination = *buttons](const Exported& exported) {
            if (!exported.problem.isEmpty())
                questions_.warn(tr("The animation was not written: %1").arg(exported.problem));
            else
                questions_.tell(ExportedSentence(exported, gif, combination));
        });
}

}  // namespace ledcube::player
