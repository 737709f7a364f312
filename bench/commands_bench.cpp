// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Each command on a window whose fields hold the standard example, two
// ways: the click handler alone, from the click to the canvas image
// holding the picture (BM_*Command); and the whole click as a user meets
// it, from the mouse press until the canvas has been painted on screen,
// the events processed as the event loop would (BM_*Click).
#include "tests/support/windowdriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void runCommand(benchmark::State& state, const char* button)
{
    testing::WindowDriver driver;
    driver.typeExample();
    auto* command = driver.window.findChild<QPushButton*>(button);
    for (auto _ : state)
        command->click();
}

void clickAndPaint(benchmark::State& state, const char* button)
{
    testing::WindowDriver driver;
    driver.typeExample();
    auto* command = driver.window.findChild<QPushButton*>(button);
    auto* canvas = driver.canvasWidget();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const int before = counter.paints;
        QTest::mouseClick(command, Qt::LeftButton);
        QElapsedTimer waited;
        waited.start();
        while (counter.paints == before) {
            QCoreApplication::processEvents();
            if (waited.elapsed() > 10000) {
                state.SkipWithError("the canvas was not painted within 10 s");
                return;
            }
        }
    }
}

const bool registered = [] {
    const std::pair<const char*, const char*> commands[] = {
        {"Throw", "CmdCalc"}, {"ShowPoint", "Command2"}, {"HitPoint", "Command1"}};
    for (auto [name, button] : commands) {
        benchmark::RegisterBenchmark((std::string("BM_") + name + "Command").c_str(), runCommand,
                                     button)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark((std::string("BM_") + name + "Click").c_str(), clickAndPaint,
                                     button)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

} // namespace
