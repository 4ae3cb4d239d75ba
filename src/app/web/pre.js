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
  window.gunfront = {
    lines: lines, exitCode: null, result: null, saves: 0, saving: false,
    // Where the named object is ([x, y, z], or null) and what its text shows.
    position: function (name) {
      if (!window.gunfront.ready) return null;
      var text = Module.ccall('gunfront_probe_position', 'string', ['string'], [name]);
      return text ? text.split(' ').map(Number) : null;
    },
    // Where on the page (CSS pixels) the named control shows, or null.
    screenPoint: function (name) {
      if (!window.gunfront.ready) return null;
      var text = Module.ccall('gunfront_probe_screen_point', 'string', ['string'], [name]);
      if (!text) return null;
      var canvas = Module.canvas, scale = canvas.clientWidth / canvas.width, rect = canvas.getBoundingClientRect();
      var p = text.split(' ').map(Number);
      return [rect.left + p[0] * scale, rect.top + p[1] * scale];
    },
    text: function (name) {
      return window.gunfront.ready ? Module.ccall('gunfront_probe_text', 'string', ['string'], [name]) : '';
    },
  };

  function keep(text) {
    lines.push(text);
    if (logBox) logBox.textContent += text + '\n';
    if (/^result: /.test(text)) window.gunfront.result = text;
  }
  Module.print = function (text) { keep(text); console.log(text); };
  Module.printErr = function (text) {
    keep(text);
    // The game's log: its errors are the console's errors, its warnings warnings, the rest info.
    if (/^(gunfront: )?error: /.test(text)) console.error(text);
    else if (/^warning: /.test(text)) console.warn(text);
    else console.info(text);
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
    // touch=0 keeps the keyboard-and-mouse controls on a touch screen.
    if (touchScreen() && !query.has('touch')) args.push('--touch');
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
    saving = window.gunfront.saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.warn('gunfront: the saved game could not be written to the browser: ' + error);
      else window.gunfront.saves++;
      if (again) { again = false; Module.gunfrontSaveData(); } else window.gunfront.saving = false;
    });
  };

  Module.gunfrontEnded = function (code) {
    window.gunfront.exitCode = code;
    document.body.dataset.exitCode = String(code);
  };

  Module.onRuntimeInitialized = function () {
    window.gunfront.ready = true;
    if (status) status.remove();
  };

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
