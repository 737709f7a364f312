// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Each command's whole click handler on a window with its fields filled,
// from the click to the canvas image holding the picture.
#include "layout.h"
#include "mainwindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void clickCommand(benchmark::State& state, const char* button)
{
    ballistics::MainWindow window;
    // The standard example: V0, A, S, L, X1, H1, L1, X, Y.
    const char* const example[] = {"20", "45", "35", "10", "20", "5", "5", "20", "5"};
    const std::vector<const char*> inputs = ballistics::inputFieldNames();
    for (std::size_t i = 0; i < inputs.size(); ++i)
        window.findChild<QLineEdit*>(inputs[i])->setText(QString::fromLatin1(example[i]));
    window.show();
    auto* command = window.findChild<QPushButton*>(button);
    for (auto _ : state)
        command->click();
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_ThrowCommand", clickCommand, "CmdCalc")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ShowPointCommand", clickCommand, "Command2")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HitPointCommand", clickCommand, "Command1")
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    return true;
}();

} // namespace
