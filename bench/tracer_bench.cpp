// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// One path of 100,001 samples: the bare formula loop that no tracer can
// beat, the tracer into the canvas image, and a plain drawPoint per sample.
#include "drawingarea.h"
#include "flight.h"
#include "plotsurface.h"
#include "tracer.h"

#include <QPainter>

#include <benchmark/benchmark.h>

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

// The same positions with the sine and cosine worked out once, as the
// tracer does: the arithmetic that no tracer can do without.
void BM_FlightLoop(benchmark::State& state)
{
    const Flight flight(20, kAngle);
    for (auto _ : state) {
        double sum = 0;
        forEachSampleTime([&](double t) {
            const Position p = flight.at(t);
            sum += p.x + p.y;
        });
        benchmark::DoNotOptimize(sum);
    }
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
