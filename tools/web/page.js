// The page's side of the web build (linked before the game's code): the page parameters as
// the game's command line, the data folder in IndexedDB, the log on the console by severity,
// and the browser's back navigation as the back key.
(function () {
  // ES5 only: Emscripten's JavaScript optimiser reads no later syntax.
  var params = new URLSearchParams(location.search);
  // ?data=NAME chooses the saved-data folder: a plain name, so that it stays under /data.
  var data = params.get('data') || 'default';
  if (!/^[A-Za-z0-9_-]{1,64}$/.test(data)) {
    console.warn('Warning: [Web] ?data= takes letters, digits, - and _ (up to 64): ' +
                 'the default data folder is used');
    data = 'default';
  }
  var args = ['--data-dir', '/data/' + data];
  var names = ['autoplay', 'seed', 'policy', 'revive', 'claim', 'remote-config'];
  names.forEach(function (name) {
    if (params.has(name)) args.push('--' + name, params.get(name));
  });
  params.getAll('sdk').forEach(function (setting) {
    args.push('--sdk', setting);
  });
  Module['arguments'] = args;
  // The log's traces hold the game's frames past the glue between them.
  Error.stackTraceLimit = 64;

  // The game's log reaches the console by severity on its own (WebMain.cpp); standard output
  // holds the bot's lines, standard error only what went wrong.
  Module['print'] = function (line) {
    console.log(line);
  };
  Module['printErr'] = function (line) {
    console.error(line);
  };

  // Copies to IndexedDB run one at a time; one asked for meanwhile runs after.
  var copying = false;
  var again = false;
  Module['oroSavedCopies'] = 0;
  Module['oroPersist'] = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.warn('Warning: [Web] The saved data could not be copied to IndexedDB: ' + error);
      else Module['oroSavedCopies']++;
      if (again) {
        again = false;
        Module['oroPersist']();
      }
    });
  };

  Module['preRun'] = (Module['preRun'] || []).concat(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('oro-saved-data');
    FS.syncfs(true, function (error) {
      if (error) console.warn('Warning: [Web] The saved data could not be read from IndexedDB: ' + error);
      removeRunDependency('oro-saved-data');
    });
  });

  // The game has ended (it quit, or the bot's levels are over): a tap starts a new one on the
  // same saved data.
  Module['oroShowEnded'] = function () {
    var ended = document.getElementById('ended');
    if (!ended) return;
    ended.hidden = false;
    ended.addEventListener('click', function () {
      location.replace(location.pathname + '?data=' + encodeURIComponent(data));
    });
  };

  // The back navigation stays on the page and presses the back key.
  history.pushState({oro: true}, '');
  window.addEventListener('popstate', function () {
    history.pushState({oro: true}, '');
    if (Module['_OroBackKey']) Module['_OroBackKey']();
  });
})();
