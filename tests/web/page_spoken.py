#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds in the page, read from Chromium's
accessibility tree as a screen reader gets it: the page's title, its name
and what it is (a heading and a short description, the page's description
for search engines and link previews as well), and, after each command
pressed by the keyboard, the sentence the desktop program speaks for it in
a polite live region, once: the region is told one
sentence at each press, and holds that press's sentence alone, in a new
paragraph, so that the same command pressed again is read again.

Usage: page_spoken.py PAGE-FOLDER WINDOW.json"""

import os
import sys
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server, press, type_text  # noqa: E402
from window import KeyboardUser, Window, check, examples, fail, open_page  # noqa: E402


SHOWN_POINT = "Точка X 20 м, Y 5 м обведена кружком."
SLOW = "При этой скорости в точку не попасть."


def presses(known):
    """The presses in turn, on the throw's and the point's examples typed
    together: the button, the key, the sentence; the desktop's sentences
    (the examples' own, tests/data/examples.json, and the point shown)."""
    throw, point = known["throw"].spoken, known["point"].spoken
    return [("CmdCalc", " ", throw), ("CmdCalc", "Enter", throw),
            ("Command2", " ", SHOWN_POINT), ("Command1", " ", point), ("Command1", " ", point)]


def ax_nodes(browser):
    return {node["nodeId"]: node for node in
            browser.call("Accessibility.getFullAXTree")["nodes"]}


def value(node, key):
    return (node.get(key) or {}).get("value")


def live_region(browser):
    """The page's live regions, each with its politeness, its role, the
    text it holds, its paragraphs' DOM nodes and how many there are."""
    nodes = ax_nodes(browser)
    regions = []
    for node in nodes.values():
        live = next((value(p, "value") for p in node.get("properties", [])
                     if p["name"] == "live"), None)
        if live in (None, "off"):
            continue
        texts, paragraphs = [], []

        def walk(ident):
            child = nodes.get(ident)
            if child is None:
                return
            role = value(child, "role")
            if role == "StaticText":
                texts.append(value(child, "name"))
            elif role == "paragraph":
                paragraphs.append(child.get("backendDOMNodeId"))
            for grandchild in child.get("childIds", []):
                walk(grandchild)

        for ident in node.get("childIds", []):
            walk(ident)
        regions.append({"live": live, "role": value(node, "role"), "text": "".join(texts),
                        "paragraphs": paragraphs})
    return regions


def wait_sentence(browser, expected, seen, seconds=15):
    """The region once it holds a new paragraph (not one of seen) with the
    sentence."""
    deadline = time.monotonic() + seconds
    while True:
        regions = live_region(browser)
        check(len(regions) == 1, "the page has %d live regions of role status, not one"
              % len(regions))
        region = regions[0]
        fresh = region["paragraphs"] and region["paragraphs"][0] not in seen
        if (fresh and region["text"] == expected) or time.monotonic() > deadline:
            return region
        time.sleep(0.05)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    title = Window(argv[2]).title
    server = Server(argv[1])
    browser = Browser(1280, 720)
    try:
        open_page(browser, server.url("ballistics.html"), 1280, 720)
        browser.call("Accessibility.enable")
        check(browser.evaluate("document.title") == title,
              "the page's title is %r" % browser.evaluate("document.title"))
        description = browser.evaluate(
            "document.querySelector('meta[name=description]').content")
        check("физике" in description and "брос" in description,
              "the page's description %r does not say what the program is" % description)
        nodes = ax_nodes(browser).values()
        root = next(n for n in nodes if value(n, "role") == "RootWebArea")
        check(value(root, "name") == title, "the page is read as %r" % value(root, "name"))
        heading = [value(n, "name") for n in nodes if value(n, "role") == "heading"]
        check(heading == [title], "the page's headings are %r, not its name alone" % heading)
        told = " ".join(value(n, "name") or "" for n in nodes if value(n, "role") == "StaticText")
        check("Программа для уроков физики" in told,
              "the screen reader finds no word of what the program is: %r" % told[:300])
        print("title, heading and description: " + description)

        region = live_region(browser)
        check(len(region) == 1 and region[0]["live"] == "polite",
              "the page has no single polite live region: %s" % region)
        # A press writes the result fields and the region at once; of such
        # a burst of text changes Orca 48 reads those of a live region only
        # where it is a plain section (generic here), not a "status".
        check(region[0]["role"] == "generic",
              "the live region is of role %r: Orca 48 may drop its sentence among the result "
              "fields' changes" % region[0]["role"])
        check(region[0]["text"] == "", "before any command the live region holds %r"
              % region[0]["text"])

        # Every sentence put into the region, counted as it comes.
        browser.evaluate("""(() => {
            window.sentencesTold = 0;
            new MutationObserver(function (changes) {
                for (const change of changes)
                    window.sentencesTold += change.addedNodes.length;
            }).observe(document.getElementById('spoken'), {childList: true, subtree: true});
        })()""")
        window = Window(argv[2])
        known = examples(window)
        # The throw's example and the point's, as the window holds both.
        typed = dict(known["throw"].inputs)
        typed.update(known["point"].inputs)
        user = KeyboardUser(browser, window)
        for name, text in typed.items():
            user.go_to(name)
            type_text(browser, text)
        seen = set()
        slow = [("txtV0", None, None), ("Command1", " ", SLOW)]
        for name, key, expected in presses(known) + slow:
            user.go_to(name)
            if key is None:
                # Too slow to reach the point: V0 = 5.
                press(browser, "a", "ctrl")
                type_text(browser, "5")
                continue
            press(browser, key)
            region = wait_sentence(browser, expected, seen)
            check(region["text"] == expected and len(region["paragraphs"]) == 1
                  and region["paragraphs"][0] not in seen,
                  "after %s pressed by %r the live region holds %r in %d paragraphs%s, not "
                  "%r anew" % (name, key, region["text"], len(region["paragraphs"]),
                               " of an earlier press" if region["paragraphs"]
                               and region["paragraphs"][0] in seen else "", expected))
            seen.update(region["paragraphs"])
            time.sleep(0.3)
            told = browser.evaluate("window.sentencesTold")
            check(told == len(seen), "after %d presses the region was told %d sentences"
                  % (len(seen), told))
            print("%s (%s): %s" % (name, "Space" if key == " " else key, region["text"]))
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        server.stop()
    print("page_spoken: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
