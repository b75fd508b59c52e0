// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/CubeFirmware.h"

#include <cstdio>
#include <map>

#include "base/Language.h"
#include "program/SimError.h"

namespace ledcube::chip {

namespace {

std::string Hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}

// The C type a layer's N² bits fit.
const char* LayerType(int size) {
    return size * size <= 16   ? "unsigned int"
           : size * size <= 32 ? "unsigned long"
                               : "unsigned long long";
}

// Pins by port: for each port the wired lines on it (their index) and bits.
using PortLines = std::map<char, std::vector<std::pair<int, int>>>;

PortLines ByPort(const std::vector<Pin>& pins) {
    PortLines ports;
    for (std::size_t k = 0; k < pins.size(); ++k)
        ports[pins[k].port].push_back({static_cast<int>(k), pins[k].bit});
    return ports;
}

unsigned Mask(const std::vector<std::pair<int, int>>& lines) {
    unsigned mask = 0;
    for (const auto& [line, bit] : lines) mask |= 1u << bit;
    return mask;
}

// Sets or clears the bits of a port's pins to a level: "PORTB |= 0x04;".
std::string Drive(char port, unsigned mask, bool high) {
    return high ? "PORT" + std::string(1, port) + " |= " + Hex(mask) + ";\n"
                : "PORT" + std::string(1, port) + " &= " + Hex(~mask & 0xFF) + ";\n";
}

std::string Head(const program::CubeProgram& program, const Chip& chip, const CubeWiring& wiring) {
    const int n = program.size;
    const std::string size = std::to_string(n);
    return program::CubeProgramMark(n) + "\n" + CubeWiringText(chip, wiring) + "*/\n" +
           "/* Firmware for an LED cube of " + size + "x" + size + "x" + size + " on the " +
           chip.name + " at " + ClockText(chip.clockHz) +
           ", written by ledcube: " + CubeWiringSummary(chip, wiring) +
           ".\n   avr-gcc -mmcu=" + chip.mcu + " -DF_CPU=" + std::to_string(chip.clockHz) +
           "UL -Os builds it as it stands. */\n" + CubeDefinitions(chip, n) +
           "struct ledcube_row {\n"
           "unsigned int passes; /* 0xFFFF: a sequence begins, its buttons in layer[0] */\n"
           "ledcube_layer layer[LEDCUBE_SIZE];\n};\n"
           "#define AUCUN 0\n#define BP1 1\n#define BP2 2\n#define BP3 4\n"
           "#define S(buttons) {0xFFFFu, {buttons}}\n#define F(ms, ...) {(ms) / " +
           std::to_string(program::kCubePassMs) +
           "u, {__VA_ARGS__}}\n\n"
           "/* A sequence plays while its buttons are held as it begins. A frame: its ms, then\n"
           "   its layers from the bottom; bit x + " +
           size +
           "*y of a layer lights the LED of column x\n   from the left, row y from the back. */\n";
}

// What the timer's interrupt and the main loop share.
constexpr const char* kState =
    R"(static volatile ledcube_layer ledcube_frame[2][LEDCUBE_SIZE];
static volatile unsigned char ledcube_front;  /* the frame shown */
static volatile unsigned char ledcube_ready;  /* the other one is the next */
static volatile unsigned int ledcube_next;    /* its passes */
static unsigned int ledcube_left;             /* passes left of the frame shown */
static unsigned char ledcube_dark = 1;        /* no frame to show */
static unsigned char ledcube_layer_at = LEDCUBE_SIZE - 1;
)";

// The layers' port values of each slot, with layer z on, in a table by port
// (`state`), and their choice for the next slot (`code`).
void LayerTables(const CubeWiring& wiring, std::string& state, std::string& code) {
    for (const auto& [port, lines] : ByPort(wiring.layers)) {
        std::string on;
        for (int z = 0; z < wiring.size; ++z) {
            unsigned value = 0;
            for (const auto& [layer, bit] : lines)
                if ((layer == z) == wiring.layersOnHigh) value |= 1u << bit;
            on += (z == 0 ? "" : ", ") + Hex(value);
        }
        state += std::string("static const unsigned char ledcube_layer_") + port +
                 "[LEDCUBE_SIZE] = {" + on + "};\nstatic unsigned char ledcube_layers_" + port +
                 ";\n";
        code += std::string("ledcube_layers_") + port + " = ledcube_layer_" + port + "[z];\n";
    }
}

// The columns' and the layers' bytes of the next slot, by port, for a cube driven directly.
std::string DirectPrepare(const CubeWiring& wiring) {
    const PortLines columns = ByPort(wiring.columns);
    std::string state, code =
                           "static void ledcube_prepare(unsigned char z)\n{\n"
                           "ledcube_layer bits = ledcube_dark ? 0 : "
                           "ledcube_frame[ledcube_front][z];\n";
    for (const auto& [port, lines] : columns) {
        const std::string name = std::string("ledcube_columns_") + port;
        state += "static unsigned char " + name + ";\n";
        code += "unsigned char " + std::string(1, static_cast<char>(port + 32)) + " = 0;\n";
    }
    for (const auto& [port, lines] : columns)
        for (const auto& [column, bit] : lines)
            code += "if (bits & ((ledcube_layer)1 << " + std::to_string(column) + ")) " +
                    static_cast<char>(port + 32) + " |= " + Hex(1u << bit) + ";\n";
    for (const auto& [port, lines] : columns)
        code += std::string("ledcube_columns_") + port + " = " + static_cast<char>(port + 32) +
                (wiring.columnsLitHigh ? "" : " ^ " + Hex(Mask(lines))) + ";\n";
    LayerTables(wiring, state, code);
    return state + code + "}\n";
}

// The registers' bytes of the next slot, the farthest register's first.
std::string ShiftPrepare(const CubeWiring& wiring) {
    const std::string invert = wiring.columnsLitHigh ? "" : " ^ 0xFF";
    std::string code = "static unsigned char ledcube_out[" +
                       std::to_string(ChainRegisters(wiring)) +
                       "];\nstatic void ledcube_prepare(unsigned char z)\n{\n"
                       "const volatile unsigned char* p = (const volatile unsigned char*)"
                       "&ledcube_frame[ledcube_front][z];\nunsigned char i = 0;\nsigned char k;\n";
    if (LayersOnChain(wiring))
        code += std::string("ledcube_out[i++] = (unsigned char)(1 << z)") +
                (wiring.layersOnHigh ? "" : " ^ 0xFF") + ";\n";
    code += "for (k = " + std::to_string(ColumnRegisters(wiring.size) - 1) +
            "; k >= 0; --k) ledcube_out[i++] = (ledcube_dark ? 0 : p[k])" + invert + ";\n";
    std::string state;
    LayerTables(wiring, state, code);
    return state + code + "}\n";
}

// Every layer off, then the layer of the next slot on: "PORTC = (PORTC & 0xC3) | 0x00;".
std::string LayersOff(const CubeWiring& wiring) {
    std::string code;
    for (const auto& [port, lines] : ByPort(wiring.layers)) {
        const unsigned mask = Mask(lines);
        code += std::string("PORT") + port + " = (PORT" + port + " & " + Hex(~mask & 0xFF) +
                ") | " + Hex(wiring.layersOnHigh ? 0 : mask) + ";\n";
    }
    return code;
}

std::string LayerOn(const CubeWiring& wiring) {
    std::string code;
    for (const auto& [port, lines] : ByPort(wiring.layers))
        code += std::string("PORT") + port + " = (PORT" + port + " & " + Hex(~Mask(lines) & 0xFF) +
                ") | ledcube_layers_" + port + ";\n";
    return code;
}

// Shows the slot prepared: dark while it changes, which the proof checks.
std::string ShowSlot(const CubeWiring& wiring) {
    std::string code = "static inline void ledcube_show_slot(void)\n{\n";
    if (wiring.driver == CubeDriver::Direct) {
        code += LayersOff(wiring);
        for (const auto& [port, lines] : ByPort(wiring.columns))
            code += std::string("PORT") + port + " = (PORT" + port + " & " +
                    Hex(~Mask(lines) & 0xFF) + ") | ledcube_columns_" + port + ";\n";
        return code + LayerOn(wiring) + "}\n";
    }
    code +=
        "unsigned char k;\nfor (k = 0; k < sizeof ledcube_out; ++k) {\nSPDR = ledcube_out[k];\n"
        "while (!(SPSR & (1 << SPIF))) {}\n}\n";
    if (wiring.enable) code += Drive(wiring.enable->port, 1u << wiring.enable->bit, true);
    code += LayersOff(wiring);
    code += Drive(wiring.latch.port, 1u << wiring.latch.bit, true) +
            Drive(wiring.latch.port, 1u << wiring.latch.bit, false);
    code += LayerOn(wiring);
    if (wiring.enable) code += Drive(wiring.enable->port, 1u << wiring.enable->bit, false);
    return code + "}\n";
}

// Each slot: the slot prepared shown, then the next one prepared. A new frame
// comes in as a pass begins: in a program once the one shown has had its
// passes, in the live program as soon as there is one (the last one stays).
std::string Interrupt(bool held) {
    const std::string pass =
        held ? "if (ledcube_ready) {\nledcube_front ^= 1;\nledcube_dark = 0;\nledcube_ready = "
               "0;\n}\n"
             : "if (ledcube_left > 0) --ledcube_left;\nif (ledcube_left == 0) {\n"
               "if (ledcube_ready) {\nledcube_front ^= 1;\nledcube_left = ledcube_next;\n"
               "ledcube_dark = 0;\nledcube_ready = 0;\n} else {\nledcube_dark = 1;\n}\n}\n";
    return "ISR(TIMER1_COMPA_vect)\n{\nunsigned char z = ledcube_layer_at + 1;\n"
           "ledcube_show_slot();\nif (z == LEDCUBE_SIZE) {\nz = 0;\n" +
           pass + "}\nledcube_layer_at = z;\nledcube_prepare(z);\n}\n";
}

std::string Buttons(const CubeWiring& wiring) {
    std::string code = "static unsigned char ledcube_buttons(void)\n{\nunsigned char held = 0;\n";
    for (std::size_t b = 0; b < wiring.buttons.size(); ++b) {
        const Pin pin = wiring.buttons[b];
        code += std::string("if (") + (wiring.buttonsPressedHigh ? "" : "!") + "(PIN" + pin.port +
                " & " + Hex(1u << pin.bit) + ")) held |= " + std::to_string(1 << b) + ";\n";
    }
    return code + "return held;\n}\n";
}

std::string Setup(const Chip& chip, const CubeWiring& wiring) {
    std::map<char, unsigned> outputs;
    for (const std::vector<Pin>* pins : {&wiring.columns, &wiring.layers})
        for (const Pin pin : *pins) outputs[pin.port] |= 1u << pin.bit;
    std::string code = "static void ledcube_setup(void)\n{\n";
    if (chip.wiring == Wiring::FortyPin)  // JTAG off, so that its pins are ours
        code +=
            "#if defined(MCUCSR)\nMCUCSR = 1 << JTD;\nMCUCSR = 1 << JTD;\n#elif defined(JTD)\n"
            "MCUCR = 1 << JTD;\nMCUCR = 1 << JTD;\n#endif\n";
    if (wiring.driver == CubeDriver::Shift) {
        const SpiPins spi = SpiPinsOf(chip);
        for (const Pin pin : {spi.data, spi.clock, spi.select, wiring.latch})
            outputs[pin.port] |= 1u << pin.bit;
        if (wiring.enable) {
            code += Drive(wiring.enable->port, 1u << wiring.enable->bit, true);
            outputs[wiring.enable->port] |= 1u << wiring.enable->bit;
        }
    }
    for (const auto& [port, lines] : ByPort(wiring.columns))
        code += Drive(port, Mask(lines), !wiring.columnsLitHigh);
    code += LayersOff(wiring);
    for (const auto& [port, mask] : outputs)
        code += std::string("DDR") + port + " |= " + Hex(mask) + ";\n";
    if (!wiring.buttonsPressedHigh)  // pull-ups: a button pulls its pin low
        for (const auto& [port, lines] : ByPort(wiring.buttons))
            code += Drive(port, Mask(lines), true);
    if (wiring.driver == CubeDriver::Shift)
        code += "SPCR = (1 << SPE) | (1 << MSTR);\nSPSR = 1 << SPI2X;\n";
    code +=
        "ledcube_prepare(LEDCUBE_SIZE - 1);\nOCR1A = LEDCUBE_SLOT - 1;\nTCCR1A = 0;\n"
        "TCCR1B = (1 << WGM12) | (1 << CS10);\n#if defined(TIMSK1)\nTIMSK1 = 1 << OCIE1A;\n"
        "#else\nTIMSK |= 1 << OCIE1A;\n#endif\n}\n";
    return code;
}

constexpr const char* kMain = R"(int main(void)
{
ledcube_setup();
sei();
for (;;) {
unsigned int r = 0;
while (r < LEDCUBE_ROWS) {
const struct ledcube_row* row = &ledcube_show[r++];
unsigned int passes = pgm_read_word(&row->passes);
if (passes == 0xFFFFu) {
if (pgm_read_byte(&row->layer[0]) != ledcube_buttons())
while (r < LEDCUBE_ROWS && pgm_read_word(&ledcube_show[r].passes) != 0xFFFFu) ++r;
} else if (passes != 0) {
while (ledcube_ready) {}
memcpy_P((void*)ledcube_frame[ledcube_front ^ 1], row->layer, sizeof row->layer);
ledcube_next = passes;
ledcube_ready = 1;
}
}
}
}
)";

}  // namespace

unsigned CubeSlotCycles(unsigned clockHz, int size) {
    return static_cast<unsigned>(static_cast<unsigned long long>(clockHz) * program::kCubePassMs /
                                 1000 / static_cast<unsigned>(size));
}

double CubePassMs(unsigned clockHz, int size) {
    return 1000.0 * CubeSlotCycles(clockHz, size) * size / clockHz;
}

std::string FramePassesText(int passes, unsigned clockHz, int size) {
    return size == kLayerCount ? PassesText(passes, clockHz)
                               : PassesTextOf(passes, CubePassMs(clockHz, size));
}

int CubeRowBytes(int size) {
    const int layer = size * size <= 16 ? 2 : size * size <= 32 ? 4 : 8;
    return 2 + size * layer;
}

int CubeTableRowsHeld(int size) {
    return kMostCubeTableBytes / CubeRowBytes(size);
}

int CubeTableRows(const program::CubeProgram& program) {
    int rows = 0;
    for (const program::CubeSequence& sequence : program.sequences)
        rows += 1 + static_cast<int>(sequence.frames.size());
    return rows;
}

std::optional<std::string> CubeTableProblem(const program::CubeProgram& program) {
    const int sequences = static_cast<int>(program.sequences.size());
    const int frames = CubeTableRows(program) - sequences;
    const int held = CubeTableRowsHeld(program.size) - sequences;
    if (frames <= held) return std::nullopt;
    return Tr("Cube firmware",
              "the frames' table of a cube of %1×%1×%1 holds at most %2 frames in %3 (one object "
              "of at most %4 bytes for avr-gcc, whatever the chip's flash), and this program has "
              "%5")
        .Arg(program.size)
        .Arg(Number(held))
        .Arg(Counted(sequences, Tr("Cube firmware", "%1 sequence"),
                     Tr("Cube firmware", "%1 sequences")))
        .Arg(Number(kMostCubeTableBytes))
        .Arg(Number(frames))
        .Str();
}

void CheckCubeTable(const program::CubeProgram& program) {
    if (const std::optional<std::string> problem = CubeTableProblem(program))
        throw program::SimError(*problem);
}

std::string CubeDefinitions(const Chip& chip, int size) {
    return "#include <avr/interrupt.h>\n#include <avr/io.h>\n#include <avr/pgmspace.h>\n"
           "#include <string.h>\n\n#define LEDCUBE_SIZE " +
           std::to_string(size) + "\n/* CPU cycles a layer shows: a pass over the layers in " +
           std::to_string(program::kCubePassMs) + " ms at most. */\n#define LEDCUBE_SLOT " +
           std::to_string(CubeSlotCycles(chip.clockHz, size)) + "u\ntypedef " + LayerType(size) +
           " ledcube_layer;\n";
}

std::string CubeDriverText(const Chip& chip, const CubeWiring& wiring, bool held) {
    const std::string prepare =
        wiring.driver == CubeDriver::Direct ? DirectPrepare(wiring) : ShiftPrepare(wiring);
    return kState + prepare + ShowSlot(wiring) + Interrupt(held) + Buttons(wiring) +
           Setup(chip, wiring);
}

std::string CubeProgramText(const program::CubeProgram& program, const Chip& chip,
                            const CubeWiring& wiring) {
    const InEnglish english;  // the file reads the same in every language
    return Head(program, chip, wiring) + std::string(program::kCubeTableOpen) + "\n" +
           program::CubeRowsText(program) + std::string(program::kCubeTableClose) + "\n" +
           "#define LEDCUBE_ROWS (sizeof ledcube_show / sizeof ledcube_show[0])\n" +
           CubeDriverText(chip, wiring, false) + kMain;
}

}  // namespace ledcube::chip
