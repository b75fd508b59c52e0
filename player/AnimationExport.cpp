// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/AnimationExport.h"

#include <QCoreApplication>
#include <QDir>
#include <exception>

#include "base/Language.h"
#include "gif/AnimatedGif.h"
#include "kit/Translations.h"
#include "pipeline/BuildPipeline.h"

namespace ledcube::player {

namespace {

Exported ExportedOf(const std::vector<double>& durations) {
    Exported exported;
    exported.frames = static_cast<int>(durations.size());
    for (const double ms : durations) exported.ms += ms;
    return exported;
}

}  // namespace

Exported ExportAnimation(const std::string& program, const std::string& name,
                         const chip::Chip& chip, SwitchCombination buttons,
                         const std::string& gif) {
    try {
        const program::ProgramPreview preview = program::PreviewLastProgram(program);
        pipeline::BuildPlan plan;
        plan.kind = pipeline::BuildKind::UnrolledElseCompact;
        plan.chip = chip;
        const pipeline::BuildOutcome outcome =
            pipeline::TryBuildProgram({preview.text, preview.frames, name}, plan);
        if (!outcome.built) return {0, 0, QString::fromStdString(outcome.problem)};
        std::vector<double> durations;
        for (const chip::ShownFrame& frame :
             gif::ExportAnimation(outcome.built->firmware.hex, preview.frames, buttons, chip,
                                  gif::GifTitle(name, buttons, chip), gif::kGifSize, gif))
            durations.push_back(frame.durationMs);
        return ExportedOf(durations);
    } catch (const std::exception& error) {
        return {0, 0, QString::fromUtf8(error.what())};
    }
}

Exported ExportCubeAnimation(const pipeline::CubeSource& source, SwitchCombination buttons,
                             const std::string& gif) {
    try {
        const std::vector<chip::CubeShownFrame> shown = pipeline::CubeRoundShown(source, buttons);
        const double hz = source.target.chip.clockHz;
        std::vector<gif::AnimationPicture> pictures;
        std::vector<double> durations;
        for (const chip::CubeShownFrame& frame : shown) {
            const double start = 1000.0 * static_cast<double>(frame.start - shown.front().start);
            pictures.push_back(
                {start / hz, 1000.0 * static_cast<double>(frame.cycles) / hz, frame.cells});
            durations.push_back(pictures.back().durationMs);
        }
        gif::WriteAnimation(pictures, gif::GifTitle(source.fileName, buttons, source.target.chip),
                            gif::kGifSize, gif);
        return ExportedOf(durations);
    } catch (const std::exception& error) {
        return {0, 0, QString::fromUtf8(error.what())};
    }
}

QString ExportedSentence(const Exported& exported, const QString& gif, SwitchCombination buttons) {
    const auto count = static_cast<long long>(exported.frames);
    const QString frames =
        LocalPlural(count, QCoreApplication::translate("AnimationExport", "%1 frame"),
                    QCoreApplication::translate("AnimationExport", "%1 frames"))
            .arg(LocalNumber(count));
    return QCoreApplication::translate("AnimationExport", "Wrote %1: %2, %3 s under %4.")
        .arg(QDir::toNativeSeparators(gif))
        .arg(frames)
        .arg(QString::fromStdString(Decimal(exported.ms / 1000, 1)))
        .arg(QString::fromLatin1(CombinationName(buttons)));
}

}  // namespace ledcube::player
