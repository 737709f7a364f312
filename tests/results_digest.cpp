// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the bits of everything the program computes, one line per item,
// so that two builds (for another processor, another compiler, another
// platform) can be compared with diff: every formula, the aiming angles,
// the verdicts and the field conversions over a table of the tests' inputs
// and over pseudo-random inputs, the dots of traced paths, and the texts
// and pictures of the three commands on the window.
//
// Usage: results_digest [--random N] [--values] [--no-window]
//   --random N   N pseudo-random inputs per formula (10000 by default)
//   --values     every random result on its own line, not only a digest
//   --no-window  leave out the commands on the window
// Lines start with what they are about ("model", "numbers", "path",
// "command", "picture"), so that a comparison can leave out a kind.
#include "model/aiming.h"
#include "model/flight.h"
#include "model/verdict.h"
#include "numbers/numbers.h"
#include "plot/plotsurface.h"
#include "plot/tracer.h"
#include "tests/support/doublebits.h"
#include "tests/support/examples.h"
#include "tests/support/splitmix.h"
#include "ui/canvas.h"
#include "ui/layout.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace ballistics;

using testing::bitsOf;

namespace {

using testing::Random;

// FNV-1a over the 64 bits of each value, low byte first.
class Digest {
public:
    void add(std::uint64_t bits)
    {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= (bits >> (8 * i)) & 0xff;
            m_hash *= 0x100000001b3;
        }
        ++m_count;
    }
    void add(double v) { add(bitsOf(v)); }
    void add(const std::string& text)
    {
        for (unsigned char c : text) {
            m_hash ^= c;
            m_hash *= 0x100000001b3;
        }
        add(std::uint64_t(text.size()));
    }
    std::uint64_t hash() const { return m_hash; }
    std::uint64_t count() const { return m_count; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325;
    std::uint64_t m_count = 0;
};

struct Options {
    long random = 10000;
    bool values = false;
    bool window = true;
};

std::string hex(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bitsOf(v)));
    return text;
}

std::string verdictText(std::optional<Verdict> verdict)
{
    if (!verdict)
        return "none";
    switch (*verdict) {
    case Verdict::Short:
        return "short";
    case Verdict::Over:
        return "over";
    case Verdict::Hit:
        return "hit";
    }
    return "?";
}

// The results of every model function at one input, as hex bits.
std::string modelResults(double v0, double degrees, double x, double y, double t)
{
    const Position p = PositionAt(v0, DegToRad(degrees), t);
    const std::optional<AimSolution> aim = AimAngles(v0, x, y);
    std::string line;
    for (double v : {DegToRad(degrees), RadToDeg(degrees), ThrowRange(v0, degrees),
                     PeakHeight(v0, degrees), HeightAtDistance(v0, degrees, x), p.x, p.y}) {
        line += hex(v);
        line += ' ';
    }
    if (aim) {
        line += hex(aim->steep);
        line += ' ';
        line += hex(aim->flat);
    } else {
        line += "no-angles";
    }
    line += ' ';
    line += verdictText(judge(x, y, t));
    return line;
}

// Inputs (v0, degrees, x, y, t) whose results the tests pin, and the
// edges where formulas lose their value.
const double kModelRows[][5] = {
    {20, 45, 20, 0, 1},
    {20, 30, 10, 5, 0.5},
    {15, 60, 30, 5, 2},
    {100, 90, 5, 2, 9.9999},
    {20, 135, 10, -3, 0.0001},
    {0, 45, 20, 0, 0},
    {20, 0, 0, 0, 10},
    {10, 45, 5, 2, 3},
    {1e15, 45, 1e15, 1e15, 1e3},
    {1e200, 45, 20, 5, 1},
    {20, HUGE_VAL, 20, 5, 1},
    {-20, -45, -20, -5, -1},
    {20, 45, 40.77470500302689, 0, 4.5},
    {5e-324, 90, 5e-324, 0, 5e-324},
};

void modelSection(const Options& options)
{
    int row = 0;
    for (const auto& in : kModelRows)
        std::printf("model row %d: %s\n", row++,
                    modelResults(in[0], in[1], in[2], in[3], in[4]).c_str());

    // Each function on its own inputs, so that a difference names the
    // function.
    struct Formula {
        const char* name;
        std::function<void(Random&, Digest&, std::string&)> run;
    };
    auto add = [](Digest& digest, std::string& line, double v) {
        digest.add(v);
        line += ' ';
        line += hex(v);
    };
    const Formula formulas[] = {
        {"DegToRad",
         [&](Random& r, Digest& d, std::string& l) { add(d, l, DegToRad(r.input(-360, 360))); }},
        {"RadToDeg",
         [&](Random& r, Digest& d, std::string& l) { add(d, l, RadToDeg(r.input(-7, 7))); }},
        {"ThrowRange",
         [&](Random& r, Digest& d, std::string& l) {
             const double v0 = r.input(0, 100);
             add(d, l, ThrowRange(v0, r.input(-180, 180)));
         }},
        {"PeakHeight",
         [&](Random& r, Digest& d, std::string& l) {
             const double v0 = r.input(0, 100);
             add(d, l, PeakHeight(v0, r.input(-180, 180)));
         }},
        {"HeightAtDistance",
         [&](Random& r, Digest& d, std::string& l) {
             const double v0 = r.input(0, 100);
             const double a = r.input(-180, 180);
             add(d, l, HeightAtDistance(v0, a, r.input(-50, 50)));
         }},
        {"PositionAt",
         [&](Random& r, Digest& d, std::string& l) {
             const double v0 = r.input(0, 100);
             const double a = r.input(-3.2, 3.2);
             const Position p = PositionAt(v0, a, r.input(0, 10));
             add(d, l, p.x);
             add(d, l, p.y);
         }},
        {"AimAngles",
         [&](Random& r, Digest& d, std::string& l) {
             const double v0 = r.input(0, 100);
             const double x = r.input(-50, 50);
             const std::optional<AimSolution> aim = AimAngles(v0, x, r.input(-20, 30));
             add(d, l, aim ? aim->steep : 7.0);
             add(d, l, aim ? aim->flat : 7.0);
         }},
    };
    for (const Formula& formula : formulas) {
        Random random;
        Digest digest;
        for (long i = 0; i < options.random; ++i) {
            std::string line;
            formula.run(random, digest, line);
            if (options.values)
                std::printf("model %s %ld:%s\n", formula.name, i, line.c_str());
        }
        std::printf("model %s: %llu results, digest %016llx\n", formula.name,
                    static_cast<unsigned long long>(digest.count()),
                    static_cast<unsigned long long>(digest.hash()));
    }
}

void numbersSection(const Options& options)
{
    const char* const texts[] = {"20",
                                 " 7.5",
                                 "7.5e1",
                                 "-3",
                                 "abc",
                                 "12,5",
                                 "0.1",
                                 "1e400",
                                 "-1e400",
                                 "4.9e-324",
                                 "2.4703282292062328e-324",
                                 "0.30000000000000004",
                                 "9007199254740993",
                                 "1.7976931348623158e308"};
    for (const char* text : texts)
        std::printf("numbers read \"%s\": %s\n", text, hex(ReadNumber(text)).c_str());

    Random random;
    Digest read;
    Digest written;
    const char alphabet[] = "0123456789.eE+- x";
    for (long i = 0; i < options.random; ++i) {
        std::string text;
        const int length = 1 + int(random.next() % 24);
        for (int k = 0; k < length; ++k)
            text += alphabet[random.next() % (sizeof alphabet - 1)];
        const double value = ReadNumber(text);
        read.add(value);
        const double any = random.next() % 2 ? random.anyBits() : random.between(-1e6, 1e6);
        const std::string whole = WriteWhole(any);
        written.add(whole);
        if (options.values)
            std::printf("numbers %ld: \"%s\" %s %s %s\n", i, text.c_str(), hex(value).c_str(),
                        hex(any).c_str(), whole.c_str());
    }
    std::printf("numbers ReadNumber: digest %016llx\n",
                static_cast<unsigned long long>(read.hash()));
    std::printf("numbers WriteWhole: digest %016llx\n",
                static_cast<unsigned long long>(written.hash()));
}

// The dots of paths, as the tracer works them out, and the pixels it
// stamps for them.
void pathSection()
{
    const double paths[][3] = {{20, DegToRad(45), 0}, {20, 1.3144, 4},      {20, 0.2563, 4},
                               {37.3, 0.7071, 4},     {0, 0.5, 0},          {300, DegToRad(45), 0},
                               {20, -0.1719, 4},      {14, DegToRad(70), 4}};
    for (const auto& path : paths) {
        const Flight flight(path[0], path[1]);
        Digest dots;
        forEachSampleBatch([&](const double* times, int n) {
            double xs[kSampleBatch];
            double ys[kSampleBatch];
            pathPositions(flight, times, n, path[2], xs, ys);
            for (int i = 0; i < n; ++i) {
                dots.add(xs[i]);
                dots.add(ys[i]);
            }
        });
        std::printf("path %s %s %s: %llu coordinates, digest %016llx\n", hex(path[0]).c_str(),
                    hex(path[1]).c_str(), hex(path[2]).c_str(),
                    static_cast<unsigned long long>(dots.count()),
                    static_cast<unsigned long long>(dots.hash()));
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            PlotSurface plot(drawingArea().width(), drawingArea().height(), ratio);
            TraceTrajectory(plot, path[0], path[1], path[2]);
            Digest pixels;
            const QImage& image = plot.image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    pixels.add(std::uint64_t(image.pixel(x, y)));
            std::printf("picture of the path at ratio %.2f: digest %016llx\n", ratio,
                        static_cast<unsigned long long>(pixels.hash()));
        }
    }
}

// The three commands on the window, for the tests' inputs: every output
// field's text, and a digest of the canvas's pixels.
void commandSection()
{
    MainWindow window;
    window.show();
    const std::vector<const char*> inputs = inputFieldNames();
    std::vector<std::vector<const char*>> rows = {
        {testing::kExampleInputs.begin(), testing::kExampleInputs.end()},
        {"20", "30", "30", "5", "10", "2", "3", "30", "5"},
        {"15", "60", "15", "5", "10", "5", "5", "5", "2"},
        {"100", "90", "", "", "", "", "", "10", "-3"},
        {"10", "45", "20", "5", "15", "3", "2", "100", "100"},
        {"20.5", "44.9", "40.77470500302689", "0", "50", "0", "100", "0", "5"},
        {"0", "45", "1e400", "-1e400", "20", "5", "5", "20", "0"},
        {"1e200", "1e400", "35", "10", "20", "5", "5", "1e15", "1e15"},
        {"", "", "", "", "", "", "", "", ""},
    };
    const char* const outputs[] = {"txtX", "txtM", "Text2", "Text5", "Text8", "Text9"};
    int row = 0;
    for (const auto& texts : rows) {
        for (std::size_t i = 0; i < inputs.size(); ++i)
            window.findChild<QLineEdit*>(inputs[i])->setText(QString::fromUtf8(texts[i]));
        for (const char* button : {"CmdCalc", "Command2", "Command1"}) {
            window.findChild<QPushButton*>(button)->click();
            std::string fields;
            for (const char* name : outputs) {
                fields += ' ';
                fields += name;
                fields += '=';
                fields += window.findChild<QLineEdit*>(name)->text().toStdString();
            }
            std::printf("command row %d %s:%s\n", row, button, fields.c_str());
            const QImage& image = window.findChild<Canvas*>("pic1")->surface().image();
            Digest pixels;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    pixels.add(std::uint64_t(image.pixel(x, y)));
            std::printf("picture row %d %s: digest %016llx\n", row, button,
                        static_cast<unsigned long long>(pixels.hash()));
        }
        ++row;
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--random") == 0 && i + 1 < argc)
            options.random = std::atol(argv[++i]);
        else if (std::strcmp(argv[i], "--values") == 0)
            options.values = true;
        else if (std::strcmp(argv[i], "--no-window") == 0)
            options.window = false;
        else {
            std::fprintf(stderr, "usage: results_digest [--random N] [--values] [--no-window]\n");
            return 2;
        }
    }
    // The canvas's pictures need the toolkit, on a platform that needs no
    // display, unless the caller names one (the browser has only its own).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    modelSection(options);
    numbersSection(options);
    pathSection();
    if (options.window)
        commandSection();
    return 0;
}
