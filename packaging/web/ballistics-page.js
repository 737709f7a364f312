// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads the program into the window's place, at the scale at which the
// window fits the screen, and says in words what happens meanwhile. The
// page's body says which program it starts (data-program: its .js and
// .wasm), whether the program is written into the page (data-inside), the
// service worker that keeps the page offline (data-worker, none where
// empty) and the download of the page as one file (data-download). The
// toolkit's start, startQt() and qtLoaderScripts, comes from the script
// before this one (qtstart-*.js).
/* global startQt, qtLoaderScripts */
"use strict";
(function () {
  const kWidth = 875, kHeight = 591;
  const page = document.body.dataset;
  const programScript = page.program + ".js", programCode = page.program + ".wasm";
  const screen = document.getElementById("screen");
  const message = document.getElementById("message");
  const texts = {
    loading: "Программа загружается. Подождите несколько секунд: её окно появится здесь.",
    starting: "Программа запускается…",
    noWasm: "Этот браузер не может запустить программу: в нём нет WebAssembly или он выключен. "
      + "Откройте страницу в новой версии Chrome, Firefox, Safari или Edge.",
    noWebGl: "Этот браузер не может показать окно программы: в нём выключена графика WebGL. "
      + "Включите в настройках браузера аппаратное ускорение или откройте страницу в другом браузере.",
    fromFile: "Открытая из файла, эта страница не может загрузить свою программу (браузер даёт "
      + "её загрузить только с веб-сервера): без сервера откройте страницу одним файлом, "
      + "ballistics.html из архива " + page.download + ".",
    missing: function (file, status) {
      return "На сервере нет файла программы " + file + " (ошибка " + status + "): страница "
        + "выложена не вся, её нужно выложить заново со всеми файлами.";
    },
    refused: function (file, status) {
      return "Сервер не отдал файл программы " + file + " (ошибка " + status + "): обновите "
        + "страницу позже.";
    },
    cutOff: function (file) {
      return "Файл программы " + file + " не загрузился, потому что прервалась связь с "
        + "сервером: проверьте подключение к сети и обновите страницу.";
    },
    offline: "Нет подключения к сети, а программа ещё не сохранена в этом браузере: "
      + "подключитесь к сети и обновите страницу.",
    corrupt: function (file) {
      return "Файл программы " + file + " повреждён, и браузер не может его прочесть: "
        + "страницу нужно выложить заново.";
    },
    mismatched: "Файлы программы " + programScript + " и " + programCode + " от разных её версий: обновите "
      + "страницу, а если это не поможет, выложите её заново со всеми файлами.",
    pageCorrupt: "Этот файл страницы повреждён или скачан не до конца: скачайте архив "
      + page.download + " заново и откройте ballistics.html из него.",
    notStarted: "Программа не смогла запуститься в этом браузере: обновите страницу, а если это "
      + "не поможет, откройте её в другом браузере.",
    stopped: "Программа остановилась из-за ошибки. Обновите страницу, чтобы начать заново.",
    noStorage: "Браузер не даёт этой странице сохранить себя (так бывает в приватном режиме): "
      + "программа работает, но без сети страница не откроется.",
  };
  // What happens while the program loads, until something fails: then
  // only the first failure, whose cause the page names, and never the
  // window.
  let failed = false;
  function say(text) {
    if (failed)
      return;
    message.textContent = text;
    message.hidden = false;
  }
  function fail(text) {
    say(text);
    failed = true;
  }

  // The toolkit takes the page's size of the window divided by the scale,
  // each rounded to whole pixels, as the window's own size: the largest
  // size not above 875 x 591 that gives back exactly 875 x 591.
  function fittingSize() {
    const room = Math.min(1, window.innerWidth / kWidth, window.innerHeight / kHeight);
    for (let height = Math.floor(kHeight * room); height > 0; --height) {
      const scale = height / kHeight;
      const width = Math.round(kWidth * scale);
      if (Math.abs(width / scale - kWidth) < 0.4)
        return { scale: scale, width: width, height: height };
    }
    return { scale: 1, width: kWidth, height: kHeight };
  }

  // The toolkit's painter paints at no pixel ratio below 1: a window
  // scaled down on a screen of 1 or 1.25 pixels to a page pixel would be
  // painted at full size into its smaller canvas, cut, and black where
  // nothing was painted. Its platform takes the page's devicePixelRatio for
  // the canvas's pixels, so there the page gives it one that makes each of
  // the window's pixels at least one of the canvas's, and the browser
  // shrinks the canvas the rest of the way.
  const screenRatio = (function () {
    for (let object = window; object; object = Object.getPrototypeOf(object)) {
      const property = Object.getOwnPropertyDescriptor(object, "devicePixelRatio");
      if (property && property.get)
        return function () { return property.get.call(window); };
    }
    return function () { return 1; };
  })();
  function giveToolkitRatio(size) {
    const ratio = screenRatio() * size.scale >= 1 ? screenRatio()
      : Math.max((kWidth + 0.25) / size.width, (kHeight + 0.25) / size.height);
    Object.defineProperty(window, "devicePixelRatio",
      { configurable: true, enumerable: true, get: function () { return ratio; } });
  }

  // The window's place at the fitting size; the toolkit follows its
  // container's size, and the program its scale.
  function fit() {
    const size = fittingSize();
    giveToolkitRatio(size);
    screen.style.width = size.width + "px";
    screen.style.height = size.height + "px";
    return size;
  }

  function canRunWasm() {
    try {
      return typeof WebAssembly === "object"
        && WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]));
    } catch (e) {
      return false;
    }
  }

  function hasWebGl() {
    const canvas = document.createElement("canvas");
    return !!(canvas.getContext("webgl2") || canvas.getContext("webgl"));
  }

  if (!canRunWasm()) {
    say(texts.noWasm);
    return;
  }
  if (!hasWebGl()) {
    say(texts.noWebGl);
    return;
  }

  fit();
  // Resized, or a phone turned: fitted again.
  window.addEventListener("resize", fit);
  say(texts.loading);

  let started = false;
  function start(program) {
    startQt(screen, {
      // The window's controls in the page for screen readers from the
      // start, with no button to press first.
      environment: { QT_SCALE_FACTOR: String(fit().scale), QT_WASM_ENABLE_ACCESSIBILITY: "1" },
      onStarted: function () {
        started = true;
        say(texts.starting);
      },
      // The window is shown once main() has handed over to the browser.
      onShown: function () {
        if (failed)
          return;
        message.hidden = true;
        keepForOffline();
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      module: program,
      onAbort: function (what) {
        fail(what instanceof WebAssembly.LinkError ? texts.mismatched
          : started ? texts.stopped : texts.notStarted);
      },
    });
  }

  // Why a file of the page could not be had: the page opened from a disk,
  // where the browser lets it read no file beside it; no network; or the
  // connection broken off.
  function unreachable(file) {
    if (location.protocol === "file:")
      return texts.fromFile;
    return navigator.onLine === false ? texts.offline : texts.cutOff(file);
  }
  function refusal(file, status) {
    return status === 404 ? texts.missing(file, status) : texts.refused(file, status);
  }

  // The program's code, asked for at once beside the scripts and compiled
  // while it arrives where the server says what it is. A failure is told
  // here; the promise is then broken.
  function compileServed(file) {
    return fetch(file).catch(function (error) {
      fail(unreachable(file));
      throw error;
    }).then(function (response) {
      if (!response.ok) {
        fail(refusal(file, response.status));
        throw new Error(file + ": " + response.status);
      }
      const type = response.headers.get("Content-Type") || "";
      const compiled = WebAssembly.compileStreaming && type.startsWith("application/wasm")
        ? WebAssembly.compileStreaming(response)
        : response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
      return compiled.catch(function (error) {
        fail(error instanceof WebAssembly.CompileError ? texts.corrupt(file) : unreachable(file));
        throw error;
      });
    });
  }

  // A script of the program, run; broken, once told, where it cannot be
  // had or does not run through.
  function loadScript(file) {
    return new Promise(function (resolve, reject) {
      const script = document.createElement("script");
      let broken = false;
      function onError(event) {
        if (event.filename === script.src)
          broken = true;
      }
      window.addEventListener("error", onError);
      script.src = file;
      script.onload = function () {
        window.removeEventListener("error", onError);
        if (!broken)
          return resolve();
        fail(texts.corrupt(file));
        reject(new Error(file));
      };
      script.onerror = function () {
        window.removeEventListener("error", onError);
        // The element does not say why: the file asked for again does.
        fetch(file, { method: "HEAD", cache: "no-store" }).then(function (response) {
          fail(response.ok ? texts.notStarted : refusal(file, response.status));
        }, function () { fail(unreachable(file)); });
        reject(new Error(file));
      };
      document.body.appendChild(script);
    });
  }

  // The page served with its files beside it: the program's script, then
  // the toolkit's loader, if it has one, while its code arrives.
  function runServed() {
    const program = compileServed(programCode);
    program.catch(function () { });
    [programScript].concat(qtLoaderScripts).reduce(function (before, file) {
      return before.then(function () { return loadScript(file); });
    }, Promise.resolve()).then(function () {
      if (typeof window.createQtAppInstance !== "function")
        fail(texts.corrupt(programScript));
      else
        start(program);
    }, function () { });
  }

  // The page kept as one file: the program's scripts follow this one in
  // it, and its code, in base 64, is the text of #program-code; the last
  // element, #page-end, says the file is whole.
  function runInside() {
    const code = document.getElementById("program-code");
    if (!code || !document.getElementById("page-end")
        || typeof window.createQtAppInstance !== "function") {
      fail(texts.pageCorrupt);
      return;
    }
    let bytes;
    try {
      const text = atob(code.textContent);
      bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    } catch (e) {
      fail(texts.pageCorrupt);
      return;
    }
    code.remove();
    const program = WebAssembly.compile(bytes).catch(function (error) {
      fail(error instanceof WebAssembly.CompileError ? texts.pageCorrupt : texts.notStarted);
      throw error;
    });
    program.catch(function () { });
    start(program);
  }

  // Served over the network, the page keeps its files in the browser, to
  // open without it next time; where the browser keeps nothing for it,
  // the program runs all the same and the page says so.
  function keepForOffline() {
    const worker = page.worker;
    if (!worker || !/^https?:$/.test(location.protocol) || !window.isSecureContext)
      return;
    let workers = null;
    try {
      workers = navigator.serviceWorker || null;
    } catch (e) {
      workers = null;
    }
    if (!workers) {
      note(texts.noStorage);
      return;
    }
    workers.register(worker).catch(function (error) {
      // A worker that cannot be fetched is the network's or the server's
      // matter, and the next visit tries again.
      if (!(error instanceof TypeError))
        note(texts.noStorage);
    });
  }
  function note(text) {
    const element = document.getElementById("note");
    element.textContent = text;
    element.hidden = false;
    element.onclick = function () { element.hidden = true; };
  }

  if (page.inside !== "true")
    runServed();
  else if (document.readyState === "loading")
    document.addEventListener("DOMContentLoaded", runInside);
  else
    runInside();
})();
