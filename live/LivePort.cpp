// SPDX-License-Identifier: GPL-3.0-or-later
#include "live/LivePort.h"

#include <algorithm>
#include <cmath>

#include "compact/CubeLive.h"
#include "compact/LiveBuild.h"

namespace ledcube::live {

compact::LiveLoss LossOf(QSerialPort::SerialPortError error) {
    // Read from the error's kind, never from the system's last message, which
    // may be an earlier, harmless call's.
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return compact::LiveLoss::NoSuchPort;
        case QSerialPort::PermissionError:
            return compact::LiveLoss::NoPermission;
        default:
            return compact::LiveLoss::CannotOpen;
    }
}

LivePort::LivePort(const chip::Chip& chip, const QString& port, chip::Clock clock, QObject* parent)
    : LivePort(chip, port, std::move(clock), compact::LiveHello(chip),
               compact::LiveFrame(CellState()), parent) {}

LivePort::LivePort(const chip::Chip& chip, const QString& port, chip::Clock clock,
                   std::string hello, std::vector<std::uint8_t> dark, QObject* parent)
    : QObject(parent),
      chip_(chip),
      name_(port),
      clock_(std::move(clock)),
      session_(chip, port.toStdString(), std::move(hello), std::move(dark)),
      port_(this),
      timer_(this) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LivePort::Service);
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = port_.readAll();
        session_.Read(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), clock_());
        Service();
    });
    connect(&port_, &QSerialPort::errorOccurred, this, &LivePort::Failed);
}

LivePort::~LivePort() {
    port_.close();
}

void LivePort::Start() {
    Open();
    Service();
}

void LivePort::Open() {
    port_.close();
    port_.setPortName(name_);
    port_.setBaudRate(static_cast<qint32>(compact::LiveBaudFor(chip_.clockHz).value().baud));
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (port_.open(QIODevice::ReadWrite))
        session_.Opened(clock_());
    else
        session_.Lost(clock_(), LossOf(port_.error()));
}

void LivePort::Failed(QSerialPort::SerialPortError error) {
    // Opening reports its own failure; a port that goes away while open is lost.
    if (error == QSerialPort::NoError || !port_.isOpen()) return;
    if (error != QSerialPort::ResourceError && error != QSerialPort::PermissionError &&
        error != QSerialPort::DeviceNotFoundError && error != QSerialPort::WriteError &&
        error != QSerialPort::ReadError)
        return;
    // Closed from the event loop: the port may not be closed inside its own signal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!port_.isOpen()) return;
            port_.close();
            session_.Lost(clock_(), compact::LiveLoss::WentAway);
            Service();
        },
        Qt::QueuedConnection);
}

void LivePort::Show(const CellState& cells, double due) {
    session_.Show(cells, due);
    Service();
}

void LivePort::ShowFrame(std::vector<std::uint8_t> frame, double due) {
    session_.ShowFrame(std::move(frame), due);
    Service();
}

void LivePort::Follow(const chip::PlayerFrame& frame) {
    // A cube of 4 or more a side shows the cells of `larger`, the 3×3×3 `cells`.
    const bool larger = frame.larger.Size() > kLayerCount;
    if (larger ? followedLarger_ == frame.larger : followed_ == frame.cells) return;
    // The pass that showed the cells ended up to a tick ago: the cube shows
    // them a tick and a little after that; after a step or a run flat out, at once.
    constexpr double kMarginSeconds = 0.002;
    const double due = std::min(frame.cellsSince, clock_()) + kLiveTickMs / 1000.0 + kMarginSeconds;
    if (larger) {
        followedLarger_ = frame.larger;
        ShowFrame(compact::CubeLiveFrame(frame.larger), due);
        return;
    }
    followed_ = frame.cells;
    Show(frame.cells, due);
}

void LivePort::Service() {
    double now = clock_();
    if (session_.Reopen(now)) {
        Open();
        now = clock_();
    }
    const std::vector<std::uint8_t> bytes = session_.Take(now);
    if (!bytes.empty() && port_.isOpen())
        port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (const std::optional<int> buttons = session_.TakeButtons()) emit ButtonsReported(*buttons);
    if (const QString says = Says(); says != said_) {
        said_ = says;
        emit Changed();
    }
    if (const std::optional<double> next = session_.NextEvent())
        timer_.start(std::max(0, static_cast<int>(std::ceil((*next - now) * 1000))));
    else
        timer_.stop();
}

QString LivePort::Says() const {
    return QString::fromStdString(session_.Says());
}

}  // namespace ledcube::live
