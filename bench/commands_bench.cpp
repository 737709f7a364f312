// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Each command's whole click handler on a window with its fields filled,
// from the click to the canvas image holding the picture.
#include "mainwindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void clickCommand(benchmark::State& state, const char* button)
{
    ballistics::MainWindow window;
    const std::pair<const char*, const char*> fields[] = {
        {"txtV0", "20"}, {"txtA", "45"}, {"txtS", "35"},  {"txtL", "10"}, {"Text4", "20"},
        {"Text1", "5"},  {"Text3", "5"}, {"Text6", "20"}, {"Text7", "5"}};
    for (auto [name, text] : fields)
        window.findChild<QLineEdit*>(name)->setText(text);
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
