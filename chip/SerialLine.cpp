// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/SerialLine.h"

extern "C" {
#include <simavr/avr_uart.h>
#include <simavr/sim_avr.h>
}

namespace ledcube::chip {

SerialLine::SerialLine(avr_t* avr) : avr_(avr) {
    std::uint32_t flags = 0;
    avr_ioctl(avr_, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
    // The Mega's bootloader polls an empty line without end: a sleep at each
    // poll ran it at a sixth of its speed.
    flags &= ~(AVR_UART_FLAG_STDIO | AVR_UART_FLAG_POLL_SLEEP);
    avr_ioctl(avr_, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
    avr_irq_register_notify(
        avr_io_getirq(avr_, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT),
        [](avr_irq_t*, std::uint32_t value, void* param) {
            static_cast<SerialLine*>(param)->fromChip_.push_back(static_cast<std::uint8_t>(value));
        },
        this);
    avr_irq_register_notify(
        avr_io_getirq(avr_, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XON),
        [](avr_irq_t*, std::uint32_t, void* param) {
            auto* line = static_cast<SerialLine*>(param);
            line->room_ = true;
            line->Feed();
        },
        this);
    avr_irq_register_notify(
        avr_io_getirq(avr_, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XOFF),
        [](avr_irq_t*, std::uint32_t, void* param) {
            static_cast<SerialLine*>(param)->room_ = false;
        },
        this);
}

void SerialLine::Feed() {
    avr_irq_t* input = avr_io_getirq(avr_, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_INPUT);
    while (room_ && !toChip_.empty()) {
        const std::uint8_t byte = toChip_.front();
        toChip_.pop_front();
        avr_raise_irq(input, byte);
    }
}

void SerialLine::Send(const std::vector<std::uint8_t>& bytes) {
    toChip_.insert(toChip_.end(), bytes.begin(), bytes.end());
    Feed();
}

std::vector<std::uint8_t> SerialLine::Take() {
    std::vector<std::uint8_t> out;
    out.swap(fromChip_);
    return out;
}

void SerialLine::DropInput() {
    toChip_.clear();
    room_ = true;
}

}  // namespace ledcube::chip
