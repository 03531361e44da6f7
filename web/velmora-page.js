// The page around the game: loading progress, messages, full screen, the end
// of the game, and the settings and progress kept in IndexedDB. The game itself
// is velmora.js (Emscripten), which reads this Module.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  const errors = $('errors');
  // Where the game keeps the player's settings and progress (its $HOME).
  const home = '/home/web_user';

  function showError(text) {
    console.error(text);
    errors.hidden = false;
    errors.textContent += (errors.textContent ? '\n' : '') + text;
    $('loading').hidden = true;
  }

  function webgl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  // The command line: ?arg=--level&arg=3 ... (the tests use it); none for play.
  const args = new URLSearchParams(location.search).getAll('arg');

  // The player's files go to IndexedDB a moment after the game wrote them,
  // once the frame that wrote them is over (a file written whole under another
  // name is renamed over the old in the same frame), and again when the game
  // wrote more while a copy was on its way.
  let timer = 0, syncing = false, again = false, failures = 0;
  function saveSoon() {
    if (!timer) timer = setTimeout(() => { timer = 0; saveHome(); }, 100);
  }
  function saveHome() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err && ++failures <= 3) again = true;  // a file went away while it was copied
      else if (err) console.error('velmora: the settings and progress could not be saved in this browser: ' + err);
      else failures = 0;
      if (again) { again = false; saveSoon(); }
    });
  }

  window.Module = {
    canvas,
    arguments: ['--data', '/data'].concat(args),
    print: (text) => console.log(text),
    printErr: (text) => {
      // The game's errors (and a bad option's usage line) reach the page too;
      // its warnings and the runtime's own notes only the console.
      if (/^(velmora:|Try 'velmora)/.test(text) && !/^velmora: warning/.test(text)) showError(text);
      else console.warn(text);
    },
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) { $('progress').max = +m[2]; $('progress').value = +m[1]; }
      if (text) $('status').textContent = text.replace(/\(\d.*\)$/, '').trim() || 'Loading the game…';
      else $('loading').hidden = true;
    },
    preRun: [function () {
      if (!webgl2()) {
        showError('This game draws with WebGL 2, which this browser does not offer or has turned off.');
        throw new Error('no WebGL 2');
      }
      FS.mkdirTree(home);
      FS.mount(IDBFS, {}, home);
      Module.addRunDependency('player-files');
      FS.syncfs(true, (err) => {
        if (err) console.error('velmora: the settings kept in this browser could not be read: ' + err);
        // Files the tests put in before the start (window.velmoraFiles: path -> text).
        for (const [path, text] of Object.entries(window.velmoraFiles || {})) {
          FS.mkdirTree(path.replace(/\/[^/]*$/, '') || '/');
          FS.writeFile(path, text);
        }
        Module.removeRunDependency('player-files');
      });
      // Saved when the game writes them: a file under home that was open for
      // writing closes, or one is renamed there (a file is written whole under
      // another name, then renamed over the old).
      const inHome = (p) => typeof p === 'string' && p.startsWith(home + '/');
      const close = FS.close, rename = FS.rename;
      FS.close = function (stream) {
        const written = inHome(stream.path) && (stream.flags & 3) !== 0;
        const result = close.apply(this, arguments);
        if (written) saveSoon();
        return result;
      };
      FS.rename = function (from, to) {
        const result = rename.apply(this, arguments);
        if (inHome(to)) saveSoon();
        return result;
      };
    }],
    onExit: (status) => {
      window.velmoraExit = status;
      if (status === 0) { canvas.hidden = true; $('ended').hidden = false; }
      else if (errors.hidden) showError('The game stopped (exit status ' + status + ').');
    },
    onAbort: (what) => { if (window.velmoraExit === undefined) showError('The game stopped: ' + what); },
  };

  window.addEventListener('error', (e) => {
    // The end of the game reaches here as Emscripten's ExitStatus: not an error.
    if (e.error && e.error.name === 'ExitStatus') { e.preventDefault(); return; }
    showError(String(e.message || e));
  });
  window.addEventListener('unhandledrejection', (e) => {
    if (e.reason && e.reason.name === 'ExitStatus') e.preventDefault();
  });
  $('again').addEventListener('click', () => location.reload());
  $('fullscreen').addEventListener('click', () => { $('stage').requestFullscreen?.(); canvas.focus(); });
  // Alt+Enter is the game's own; the button and the game both go full screen
  // on the whole stage, so the picture stays 4:3 in the middle.
  canvas.addEventListener('click', () => canvas.focus());
  window.addEventListener('load', () => canvas.focus());
})();
