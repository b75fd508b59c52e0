// SPDX-License-Identifier: GPL-3.0-or-later
#include "compact/CubeLive.h"

#include <cstdio>

#include "base/Language.h"
#include "chip/CubeFirmware.h"
#include "chip/CubeRig.h"
#include "compact/LiveBuild.h"
#include "program/SimError.h"

namespace ledcube::compact {

namespace {

// Takes the bytes of a frame and, when it is whole and good, hands it to the
// timer's interrupt as the next frame, unpacked into the layers' bits.
constexpr const char* kCubeLiveTake = R"(static unsigned char live_buttons = 0xFF;
static void live_show(void)
{
unsigned char z, at = 1, bit = 1, back;
unsigned int j;
/* The interrupt swaps only while ready: the buffer behind the one shown is ours. */
ledcube_ready = 0;
back = ledcube_front ^ 1;
for (z = 0; z < LEDCUBE_SIZE; ++z) {
unsigned char* p = (unsigned char*)&ledcube_frame[back][z];
for (j = 0; j < sizeof(ledcube_layer); ++j) p[j] = 0;
for (j = 0; j < LEDCUBE_SIZE * LEDCUBE_SIZE; ++j) {
if (live_in[at] & bit) p[j >> 3] |= (unsigned char)(1 << (j & 7));
bit = (unsigned char)(bit << 1);
if (bit == 0x80) {
bit = 1;
++at;
}
}
}
ledcube_ready = 1;
}
static void live_take(unsigned char b)
{
if (!live_collect(b)) return;
if ((live_in[LIVE_BYTES] & LIVE_SPARE) != 0 || live_crc(live_in, LIVE_BYTES + 1) != live_in[LIVE_BYTES + 1]) return;
live_show();
}
int main(void)
{
ledcube_setup();
LIVE_UCSRA = 1 << LIVE_U2X;
LIVE_UBRRH = (unsigned char)(LIVE_UBRR >> 8);
LIVE_UBRRL = (unsigned char)LIVE_UBRR;
LIVE_UCSRB = (1 << LIVE_RXEN) | (1 << LIVE_TXEN);
sei();
for (;;) {
unsigned char b;
live_poll();
b = ledcube_buttons();
if (b != live_buttons) {
live_buttons = b;
live_report = LIVE_BUTTONS | b;
}
}
}
)";

int CubeLiveBytes(int size) {
    return (size * size * size + 6) / 7;
}

// The chip's serial pins: RXD, TXD.
std::pair<chip::Pin, chip::Pin> SerialPins(const chip::Chip& chip) {
    return chip.wiring == chip::Wiring::Mega ? std::pair{chip::Pin{'E', 0}, chip::Pin{'E', 1}}
                                             : std::pair{chip::Pin{'D', 0}, chip::Pin{'D', 1}};
}

}  // namespace

std::vector<std::uint8_t> CubeLiveFrame(const CubeCells& cells) {
    std::vector<std::uint8_t> frame(1 + static_cast<std::size_t>(CubeLiveBytes(cells.Size())));
    frame[0] = kCubeLiveStart;
    for (int n = 1; n <= cells.Count(); ++n)
        if (cells.Get(n))
            frame[static_cast<std::size_t>(1 + (n - 1) / 7)] |=
                static_cast<std::uint8_t>(1u << ((n - 1) % 7));
    frame.push_back(LiveCrc(frame.data(), frame.size()));
    return frame;
}

std::string CubeLiveHello(const chip::Chip& chip, const chip::CubeWiring& wiring) {
    std::uint32_t hash = 2166136261u;
    for (const char c : chip::CubeWiringText(chip, wiring))
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char tail[32];
    std::snprintf(tail, sizeof tail, " %d %08x\n", wiring.size, hash);
    return "ledcube-live " + std::to_string(kCubeLiveVersion) + " " + chip.id + tail;
}

std::optional<std::string> CubeLiveProblem(const chip::Chip& chip, const chip::CubeWiring& wiring) {
    if (!LiveBaudFor(chip.clockHz))
        return Tr("live", "the %1 at this clock makes no serial speed of 9600 baud or more")
            .Arg(chip.name)
            .Str();
    const auto [rxd, txd] = SerialPins(chip);
    std::vector<chip::Pin> used = wiring.columns;
    for (const std::vector<chip::Pin>* pins : {&wiring.layers, &wiring.buttons})
        used.insert(used.end(), pins->begin(), pins->end());
    if (wiring.driver == chip::CubeDriver::Shift) used.push_back(wiring.latch);
    if (wiring.enable) used.push_back(*wiring.enable);
    for (const chip::Pin pin : used)
        if (pin == rxd || pin == txd) {
            return Tr("live",
                      "the cube's wiring takes %1 and %2, the serial line the live program needs "
                      "(RXD, TXD): wire the cube to leave them free")
                .Arg(chip::PinName(chip, rxd))
                .Arg(chip::PinName(chip, txd))
                .Str();
        }
    return std::nullopt;
}

std::string CubeLiveSource(const chip::Chip& chip, const chip::CubeWiring& wiring) {
    if (const std::optional<std::string> problem = CubeLiveProblem(chip, wiring))
        throw program::SimError(*problem);
    const int bytes = CubeLiveBytes(wiring.size);
    const int spare = bytes * 7 - wiring.size * wiring.size * wiring.size;  // unused top bits
    const std::string hello = CubeLiveHello(chip, wiring);
    char defines[512];
    std::snprintf(defines, sizeof defines,
                  "#define LIVE_START 0x%02X\n#define LIVE_QUESTION 0x%02X\n#define LIVE_BUTTONS "
                  "0x%02X\n#define LIVE_HELLO \"%s\\n\"\n#define LIVE_UBRR %uu\n#define LIVE_BYTES "
                  "%d\n#define LIVE_FRAME_BYTES (LIVE_BYTES + 2)\n#define LIVE_SPARE 0x%02X\n",
                  kCubeLiveStart, kLiveQuestion, kLiveButtons,
                  hello.substr(0, hello.size() - 1).c_str(), LiveBaudFor(chip.clockHz)->ubrr, bytes,
                  (0x7F << (7 - spare)) & 0x7F);
    return "/* The live program of an LED cube of " + std::to_string(wiring.size) + "x" +
           std::to_string(wiring.size) + "x" + std::to_string(wiring.size) + " on the " +
           chip.name + ", written by ledcube. */\n" + chip::CubeDefinitions(chip, wiring.size) +
           defines + LiveSerialBasics() + chip::CubeDriverText(chip, wiring, true) + kCubeLiveTake;
}

}  // namespace ledcube::compact

namespace ledcube::compact {

namespace {

// What the live program did on its simulated chip: the frames shown whole
// (dark ones left out) and what it said on its serial line.
class LiveTrial {
  public:
    LiveTrial(const chip::Firmware& firmware, const chip::Chip& chip,
              const chip::CubeWiring& wiring)
        : rig_(firmware.hex, chip, wiring), decoder_(wiring.size), hertz_(chip.clockHz) {}

    void Go(double ms) {
        for (const chip::LampChange& change :
             rig_.Run(static_cast<std::uint64_t>(ms * hertz_ / 1000)))
            if (const std::optional<chip::CubePass> pass = decoder_.Feed(change))
                if (!pass->cells.Dark() && (shown.empty() || !(shown.back() == pass->cells)))
                    shown.push_back(pass->cells);
        const std::vector<std::uint8_t> out = rig_.TakeSerialOutput();
        said.insert(said.end(), out.begin(), out.end());
    }
    chip::CubeRig& Rig() { return rig_; }

    std::vector<CubeCells> shown;
    std::vector<std::uint8_t> said;

  private:
    chip::CubeRig rig_;
    chip::CubePassDecoder decoder_;
    unsigned hertz_;
};

void Check(bool good, const chip::Chip& chip, const std::string& what) {
    if (!good)
        throw program::SimError(
            Tr("live", "the live program for the %1 %2").Arg(chip.name).Arg(what).Str());
}

}  // namespace

chip::Firmware BuildCubeLiveProgram(const chip::Chip& chip, const chip::CubeWiring& wiring,
                                    const ScratchFolder& folder) {
    chip::Firmware firmware =
        chip::CompileFirmware(CubeLiveSource(chip, wiring), "live.c", folder, chip);
    if (!firmware.sizes.Fits()) throw program::SimError(chip::NotFittingMessage(firmware.sizes));
    const int n = wiring.size;
    CubeCells first(n), second(n), wrong(n);
    for (int k = 0; k < n; ++k) first.Set(k, k, k, true);
    second.SetLayer(n - 1, ~std::uint64_t{0} >> (64 - n * n));
    for (int c = 1; c <= wrong.Count(); ++c) wrong.Set(c, true);
    // A frame's bytes on the line at 10 bits a byte, then a pass to begin and one whole;
    // twice that, as a chain on the simulated chip leaves the main loop a tenth of the time
    // (simavr's SPI takes 0.1 ms a byte).
    const double frameMs = 2 * (10.0 * static_cast<double>(CubeLiveFrame(first).size()) * 1000 /
                                    LiveBaudFor(chip.clockHz)->baud +
                                3 * chip::CubePassMs(chip.clockHz, n));
    LiveTrial trial(firmware, chip, wiring);
    trial.Go(20);
    trial.Rig().SendSerial({kLiveQuestion});
    trial.Go(60);
    const std::string hello = CubeLiveHello(chip, wiring);
    Check(std::string(trial.said.begin(), trial.said.end()).find(hello) != std::string::npos, chip,
          Tr("live", "does not answer its hello line").Str());
    trial.Rig().SendSerial(CubeLiveFrame(first));
    trial.Go(frameMs);
    std::vector<std::uint8_t> flipped = CubeLiveFrame(wrong);
    flipped[2] ^= 0x10;
    trial.Rig().SendSerial(flipped);
    trial.Go(frameMs);
    std::vector<std::uint8_t> cut = CubeLiveFrame(wrong);
    cut.resize(cut.size() / 2);
    trial.Rig().SendSerial(cut);
    trial.Rig().SendSerial(CubeLiveFrame(second));
    trial.Go(2 * frameMs);
    Check(trial.shown == std::vector<CubeCells>{first, second}, chip,
          Tr("live", "does not show the frames it is sent, and only those").Str());
    if (!wiring.buttons.empty()) {
        trial.said.clear();
        trial.Rig().HoldButtons(SwitchCombination::BP1);
        trial.Go(40);
        Check(trial.said == std::vector<std::uint8_t>{static_cast<std::uint8_t>(kLiveButtons | 1)},
              chip, Tr("live", "does not report BP1 held").Str());
    }
    return firmware;
}

}  // namespace ledcube::compact
