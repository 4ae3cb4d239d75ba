// The page around the game: the command line from the URL, the player's data folder kept in
// IndexedDB, the sound woken by the first touch, click or key, and the game's lines and result
// where the page (and its tests) can read them.
(function () {
  var DATA = '/data';
  // Query keys taken as the command line's flags; anything else is left out and said so.
  var SWITCHES = ['autoplay', 'exit-on-result', 'touch', 'quiet'];
  var VALUES = ['mode', 'map', 'level', 'seed', 'frames', 'seconds', 'max-seconds', 'next-levels',
                'wall-clock', 'state-hash'];
  var status = document.getElementById('status');
  var logBox = document.getElementById('log');
  var lines = [];
  window.gunfront = { lines: lines, exitCode: null, result: null, saves: 0 };

  function keep(text) {
    lines.push(text);
    if (logBox) logBox.textContent += text + '\n';
    if (/^(Won|Lost|Victory|Defeat|result)/i.test(text) || /\bresult\b/.test(text)) window.gunfront.result = text;
  }
  Module.print = function (text) { keep(text); console.log(text); };
  Module.printErr = function (text) {
    keep(text);
    // The game's own warnings are warnings; only its errors are the console's errors.
    if (/\berror\b/i.test(text)) console.error(text); else console.warn(text);
  };

  function touchScreen() {
    return (navigator.maxTouchPoints || 0) > 0 || 'ontouchstart' in window;
  }

  function commandLine(query) {
    var args = [];
    query.forEach(function (value, key) {
      if (SWITCHES.indexOf(key) >= 0) {
        if (value !== '0' && value !== 'false') args.push('--' + key);
      } else if (VALUES.indexOf(key) >= 0) {
        args.push('--' + key + '=' + value);
      } else if (key !== 'input-script') {
        console.warn('gunfront: the address parameter "' + key + '" is not one the game takes; left out');
      }
    });
    if (touchScreen() && args.indexOf('--touch') < 0) args.push('--touch');
    return args;
  }

  var query = new URLSearchParams(location.search);
  Module.arguments = commandLine(query);

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('gunfront-data');
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn('gunfront: the browser keeps no saved game here (' + error + '); progress lasts until the page closes');
      } else if (!FS.analyzePath(DATA + '/prefs.db').exists) {
        console.log('gunfront: no saved game in this browser; starting fresh');
      }
      removeRunDependency('gunfront-data');
    });
    // A script of inputs, named relative to the page, is fetched into memory before the start.
    var script = query.get('input-script');
    if (script) {
      addRunDependency('gunfront-script');
      fetch(new URL(script, location.href)).then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.text();
      }).then(function (text) {
        FS.writeFile('/input-script.txt', text);
        Module.arguments.push('--input-script=/input-script.txt');
      }).catch(function (error) {
        console.error('gunfront: error: the input script ' + script + ' could not be loaded: ' + error);
      }).finally(function () { removeRunDependency('gunfront-script'); });
    }
  });

  // One push to IndexedDB at a time; a write during a push is followed by one more.
  var saving = false, again = false;
  Module.gunfrontSaveData = function () {
    if (saving) { again = true; return; }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.warn('gunfront: the saved game could not be written to the browser: ' + error);
      else window.gunfront.saves++;
      if (again) { again = false; Module.gunfrontSaveData(); }
    });
  };

  Module.gunfrontEnded = function (code) {
    window.gunfront.exitCode = code;
    document.body.dataset.exitCode = String(code);
  };

  Module.onRuntimeInitialized = function () { if (status) status.remove(); };

  // Browsers start sound only after the player touched the page.
  function wakeSound() {
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) {
        var context = AL.contexts[id];
        if (context && context.audioCtx && context.audioCtx.state === 'suspended') context.audioCtx.resume();
      }
    }
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
    window.addEventListener(type, wakeSound, { capture: true, passive: true });
  });
})();
