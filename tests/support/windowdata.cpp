// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the window's layout table out as JSON, for the test scripts that
// drive the real window by its controls' names, captions and Tab order:
// they read this file and never the C++. Built and run on the build
// machine with its own compiler, also in the cross builds, whose programs
// it cannot run; the table it links needs no Qt for that.
// Usage: windowdata OUTPUT.json TITLE

#include "ui/layout.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using ballistics::ControlKind;
using ballistics::ControlRow;
using ballistics::twipsToPixels;

/// A JSON string of UTF-8 text, or null for none.
std::string quoted(const char* text)
{
    if (!text)
        return "null";
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (*c == '"' || *c == '\\') {
            out += '\\';
            out += *c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += *c;
        }
    }
    return out + "\"";
}

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::InputField:
        return "input";
    case ControlKind::OutputField:
        return "output";
    case ControlKind::Button:
        return "button";
    case ControlKind::Canvas:
        return "canvas";
    case ControlKind::Label:
        return "label";
    case ControlKind::Strip:
        return "strip";
    }
    return "";
}

std::string control(const ControlRow& row)
{
    return "    {\"name\": " + quoted(row.name) + ", \"kind\": " + quoted(kindName(row.kind))
        + ", \"caption\": " + quoted(row.text)
        + ", \"accessibleName\": " + quoted(row.accessibleName) + ", \"help\": " + quoted(row.help)
        + ", \"tabIndex\": " + std::to_string(row.tabIndex) + ", \"rect\": ["
        + std::to_string(twipsToPixels(row.left)) + ", " + std::to_string(twipsToPixels(row.top))
        + ", " + std::to_string(twipsToPixels(row.width)) + ", "
        + std::to_string(twipsToPixels(row.height)) + "]}";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: windowdata OUTPUT.json TITLE\n");
        return 2;
    }
    const auto rows = ballistics::windowLayout();
    std::vector<const ControlRow*> focusable;
    std::string controls;
    for (const ControlRow& row : rows) {
        controls += (controls.empty() ? "" : ",\n") + control(row);
        if (row.tabIndex >= 0)
            focusable.push_back(&row);
    }
    // The window moves the focus by the rows' tab indexes.
    std::stable_sort(
        focusable.begin(), focusable.end(),
        [](const ControlRow* a, const ControlRow* b) { return a->tabIndex < b->tabIndex; });
    std::string order;
    for (const ControlRow* row : focusable)
        order += (order.empty() ? "" : ", ") + quoted(row->name);

    std::ofstream out(argv[1], std::ios::binary);
    out << "{\n  \"title\": " << quoted(argv[2])
        << ",\n  \"client\": {\"width\": " << twipsToPixels(ballistics::kClientWidthTwips)
        << ", \"height\": " << twipsToPixels(ballistics::kClientHeightTwips)
        << "},\n  \"controls\": [\n"
        << controls << "\n  ],\n  \"tabOrder\": [" << order << "]\n}\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "windowdata: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
