// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// One path of 100,001 samples: the bare formula loop that no tracer can
// beat, the tracer into the canvas image, and a plain drawPoint per sample.
#include "model/flight.h"
#include "plot/plotsurface.h"
#include "plot/tracer.h"
#include "tests/support/drawingarea.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace ballistics;

namespace {

using testing::kH;
using testing::kW;
const double kAngle = DegToRad(45);

void BM_PositionAtLoop(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        forEachSampleTime([&](double t) {
            const Position p = PositionAt(20, kAngle, t);
            sum += p.x + p.y;
        });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PositionAtLoop)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The positions of one path with the sine and cosine worked out once, as
// the tracer does: the arithmetic that no tracer can do without. Kept out
// of line, the loop compiles as it did inside BM_FlightLoop alone, with
// the sum in a register; inlined into both of its benchmarks, it kept the
// sum in memory and took 1.6 times the instructions.
[[gnu::noinline]] void flightLoop(const Flight& flight)
{
    double sum = 0;
    forEachSampleTime([&](double t) {
        const Position p = flight.at(t);
        sum += p.x + p.y;
    });
    benchmark::DoNotOptimize(sum);
}

void BM_FlightLoop(benchmark::State& state)
{
    const Flight flight(20, kAngle);
    for (auto _ : state)
        flightLoop(flight);
}
BENCHMARK(BM_FlightLoop)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void traceTrajectory(benchmark::State& state, qreal ratio)
{
    PlotSurface plot(kW, kH, ratio);
    for (auto _ : state) {
        TraceTrajectory(plot, 20, kAngle, 0);
        benchmark::ClobberMemory();
    }
}

// The tracer's time in units of the bare arithmetic's, both taken by turns
// in each iteration, so that the machine's drift, which moves the two
// benchmarks apart from run to run, falls on both alike. Each timed run
// follows an untimed one of the same code, which leaves the caches as its
// own benchmark finds them. The counter "trace/flight" is the ratio; the
// time is that of two paths and two loops.
void BM_TraceOverFlightLoop(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    PlotSurface plot(kW, kH);
    const Flight flight(20, kAngle);
    const auto trace = [&] {
        TraceTrajectory(plot, 20, kAngle, 0);
        benchmark::ClobberMemory();
    };
    const auto timed = [](auto&& run) {
        run();
        const Clock::time_point start = Clock::now();
        run();
        return Clock::now() - start;
    };
    Clock::duration traced{};
    Clock::duration bare{};
    for (auto _ : state) {
        bare += timed([&] { flightLoop(flight); });
        traced += timed(trace);
    }
    state.counters["trace/flight"] = std::chrono::duration<double>(traced).count()
        / std::chrono::duration<double>(bare).count();
}
BENCHMARK(BM_TraceOverFlightLoop)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TraceNaive(benchmark::State& state)
{
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(Qt::white);
    const WorldMap map(kW, kH);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 3));
        forEachSampleTime([&](double t) {
            const Position p = PositionAt(20, kAngle, t);
            const PixelPoint px = map.toPixel(p.x, p.y);
            painter.drawPoint(QPointF(px.x, px.y));
        });
    }
}
BENCHMARK(BM_TraceNaive)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_TraceTrajectory", traceTrajectory, 1.0)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_TraceTrajectory/2", traceTrajectory, 2.0)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    return true;
}();

} // namespace
