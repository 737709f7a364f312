// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// How a page starts the program on Qt 6.4: the program's script defines
// createQtAppInstance, emscripten's factory of the module, which takes the
// elements of the screens and runs main() once the module is ready.
//   startQt(screen, hooks): hooks.environment (variables), hooks.arguments
//   (main()'s), print and printErr (its output), quit(code) (main() has
//   returned), onStarted() (the module is ready, main() comes next),
//   onShown() (main() has handed over to the browser), onAbort(what),
//   module (a promise of the program's compiled code, where the page
//   compiles it itself; a failure to run it goes to onAbort). Those the
//   page does not need it leaves out.
/* global createQtAppInstance */
/* exported qtLoaderScripts, startQt */
const qtLoaderScripts = [];

function startQt(screen, hooks) {
  const config = {
    qtContainerElements: [screen],
    arguments: hooks.arguments || [],
    preRun: [function (module) { Object.assign(module.ENV, hooks.environment); }],
    postRun: [function () { if (hooks.onShown) hooks.onShown(); }],
    print: hooks.print,
    printErr: hooks.printErr,
    onAbort: hooks.onAbort,
  };
  if (hooks.onStarted)
    config.onRuntimeInitialized = hooks.onStarted;
  if (hooks.quit)
    config.quit = hooks.quit;
  if (hooks.module) {
    config.instantiateWasm = function (imports, receive) {
      hooks.module.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          receive(instance, module);
        });
      }).catch(function (error) { if (hooks.onAbort) hooks.onAbort(error); });
      return {};
    };
  }
  createQtAppInstance(config);
}
