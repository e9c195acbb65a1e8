#pragma once
// The one end of every program the start-up benchmark measures: the dispatch of its main
// window's first expose. Events are taken one pass at a time, so that nothing queued
// after that expose runs inside the measure; the peak memory of that moment (VmHWM) goes
// to the file named by TAVRO_BENCH_PEAK, and the process leaves without tearing down.

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

namespace startup_bench {

inline QByteArray ownPeakKib() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0);
    }
    return {};
}

[[noreturn]] inline void endAtFirstExpose(QWidget& window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QFile peak(qEnvironmentVariable("TAVRO_BENCH_PEAK"));
    if (peak.open(QIODevice::WriteOnly)) peak.write(ownPeakKib());
    peak.close();
    std::_Exit(0);
}

}  // namespace startup_bench
