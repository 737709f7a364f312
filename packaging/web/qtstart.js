// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// How a page starts the program: qtLoad() of Qt's
// qtloader.js takes createQtAppInstance, emscripten's factory of the
// module, the elements of the screens and the environment, and runs main()
// itself once the module is ready.
//   startQt(screen, hooks): hooks.environment (variables), hooks.arguments
//   (main()'s), print and printErr (its output), quit(code) (main() has
//   returned), onStarted() (the module is ready, main() comes next),
//   onShown() (main() has handed over to the browser), onAbort(what),
//   module (a promise of the program's compiled code, where the page
//   compiles it itself). Those the page does not need it leaves out.
/* global qtLoad */
/* exported qtLoaderScripts, startQt */
const qtLoaderScripts = ["qtloader.js"];

function startQt(screen, hooks) {
  const config = {
    qt: {
      entryFunction: window.createQtAppInstance,
      containerElements: [screen],
      environment: hooks.environment,
      module: hooks.module,
      onLoaded: function () { if (hooks.onStarted) hooks.onStarted(); },
      // A program that ends says so through quit; here only a crash.
      onExit: function (exit) { if (exit.crashed && hooks.onAbort) hooks.onAbort(exit.text); },
    },
    arguments: hooks.arguments || [],
    print: hooks.print,
    printErr: hooks.printErr,
  };
  // Where main()'s status is wanted, main() runs from here, which returns
  // it: the emscripten of these Qt versions calls no quit of the module's,
  // and its onExit not while a timer the toolkit stopped still counts.
  if (hooks.quit)
    config.noInitialRun = true;
  // Kept once main() has handed over to the browser or returned; broken
  // only by a crash, which onExit has told.
  qtLoad(config).then(function (instance) {
    if (hooks.quit)
      hooks.quit(instance.callMain(config.arguments));
    else if (hooks.onShown)
      hooks.onShown();
  }, function () { });
}
