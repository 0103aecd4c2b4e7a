// The browser's half of the platform services, linked in front of the program (--pre-js). Before
// main runs it mounts the data folder and fills it from IndexedDB, and asks whether another tab of
// the game holds the progress; afterwards the C++ services call the functions of Module.hexpopWeb
// (web_storage.cpp, web_share_service.cpp, web_backup_files.cpp, web_back_key.cpp and their
// neighbours).
Module['hexpopWeb'] = (function () {
  'use strict';
  var kDataDir = '/hexpop';
  var kLockName = 'hexpop-progress';

  var web = {
    dataDir: kDataDir,
    // Why nothing can be kept in this browser (empty while progress is kept).
    storageProblem: '',
    // Why the last copy to IndexedDB failed.
    writeProblem: '',
    // Another tab of the game keeps the progress: this one hands its changes over to it.
    anotherTab: false,
    // Called with a kind (see web_storage.cpp) when something the player should hear of happens later.
    onStorageEvent: null,
    backArmed: false,
    onBack: null,
  };

  function describe(error) {
    if (!error) return 'unknown error';
    if (error.name && error.message) return error.name + ': ' + error.message;
    return String(error.message || error.name || error);
  }

  function idbOrNull() {
    // Reading indexedDB itself throws where storage is blocked (an opaque origin, some privacy settings).
    try {
      return typeof indexedDB !== 'undefined' ? indexedDB : null;
    } catch (e) {
      return null;
    }
  }

  // --- Progress: the data folder in IndexedDB ---------------------------------------------------

  // IDBFS in this Emscripten never calls back when IndexedDB aborts a write (a full quota), so a
  // copy that takes this long counts as failed.
  var kSyncPatienceMs = 10000;
  var syncing = false;
  var syncAgain = false;
  var syncQueued = false;
  var syncRound = 0;
  var writeFailing = false;

  function keeping() {
    return !web.storageProblem && !web.anotherTab;
  }

  function syncDone(round, error) {
    if (round !== syncRound || !syncing) return;  // a late answer after the time-out
    syncing = false;
    if (error) {
      if (!writeFailing) {
        writeFailing = true;
        web.writeProblem = describe(error);
        if (web.onStorageEvent) web.onStorageEvent(1);
      }
    } else if (writeFailing) {
      writeFailing = false;
      if (web.onStorageEvent) web.onStorageEvent(2);
    }
    if (syncAgain) {
      syncAgain = false;
      runSync();
    }
  }

  function runSync() {
    syncQueued = false;
    if (!keeping()) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    var round = ++syncRound;
    var timer = setTimeout(function () {
      syncDone(round, new Error('IndexedDB did not answer within ' + kSyncPatienceMs / 1000 + ' s'));
    }, kSyncPatienceMs);
    FS.syncfs(false, function (error) {
      clearTimeout(timer);
      syncDone(round, error);
    });
  }

  // IDBFS tells a changed file by its time, in milliseconds: two writes in one millisecond, with a
  // copy between them, would leave the second out. Each write of the store gets a later time.
  var lastStamp = 0;
  function stampStore() {
    var stamp = Math.max(Date.now(), lastStamp + 1);
    try {
      FS.utime(kDataDir + '/settings.db', stamp, stamp);
      lastStamp = stamp;
    } catch (e) {
      // no file yet: nothing to copy
    }
  }

  // Copies the data folder out once the code running now is done, so the writes of one frame are
  // copied together. Only changed files are copied (IDBFS compares their times).
  web.writeBack = function () {
    stampStore();
    if (syncQueued || !keeping()) return;
    syncQueued = true;
    Promise.resolve().then(runSync);
  };

  // --- Links, share, network --------------------------------------------------------------------

  web.openUrl = function (url) {
    // noopener: the store page gets no handle on the game's page (window.open then returns null).
    window.open(url, '_blank', 'noopener,noreferrer');
    return true;
  };

  function copyWithSelection(text) {
    var area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.appendChild(area);
    area.select();
    var ok = false;
    try {
      ok = document.execCommand('copy');
    } catch (e) {
      ok = false;
    }
    document.body.removeChild(area);
    return ok;
  }

  // The selection copy answers at once, so the game's notice tells the truth; the async clipboard
  // (which answers later) is the way where the old one is refused.
  web.copyText = function (text) {
    if (copyWithSelection(text)) return true;
    if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
    navigator.clipboard.writeText(text).catch(function (error) {
      err('[hexpop] cannot copy to the clipboard: ' + describe(error));
    });
    return true;
  };

  // 1: handed to the system's share sheet; 0: not available here.
  web.shareText = function (subject, text) {
    var data = { title: subject, text: text };
    if (!navigator.share || (navigator.canShare && !navigator.canShare(data))) return 0;
    navigator.share(data).catch(function (error) {
      // Closing the sheet is the player's choice, not a failure.
      if (error && error.name !== 'AbortError') err('[hexpop] share failed: ' + describe(error));
    });
    return 1;
  };

  // Hands a blob to the browser's downloads as `name` (on a phone, its Downloads folder).
  function download(blob, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () {
      URL.revokeObjectURL(link.href);
    }, 10000);
  }

  // 1: the share sheet got the picture; 2: it was downloaded instead (and the text copied); 0: failed.
  web.shareImage = function (path, name, text) {
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return 0;
    }
    var blob = new Blob([bytes], { type: 'image/png' });
    if (navigator.share && navigator.canShare && typeof File === 'function') {
      var data = { files: [new File([blob], name, { type: 'image/png' })], text: text };
      if (navigator.canShare(data)) {
        navigator.share(data).catch(function (error) {
          if (error && error.name !== 'AbortError') err('[hexpop] share failed: ' + describe(error));
        });
        return 1;
      }
    }
    download(blob, name);
    web.copyText(text);
    return 2;
  };

  // --- Backups: the downloads and the file picker -------------------------------------------------

  // 1: the file of the memory file system went to the downloads as `name`; 0: it cannot be read.
  web.downloadFile = function (path, name, type) {
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return 0;
    }
    download(new Blob([bytes], { type: type }), name);
    return 1;
  };

  // Opens the browser's file picker; it opens only while the player's tap still counts as one, so
  // this runs in the frame that handles the tap. The chosen file's first maxBytes + 1 bytes are
  // written to `path` and done(true) is called; done(false) when the picker is closed with none.
  // A file the browser cannot read is not written (done(true): the game says it cannot be read).
  // One input serves every look: a second tap while the picker is open opens no second one, and the
  // file chosen in the open one goes where the latest look wants it.
  var picker = null;
  var wanted = null;

  function chosen(file) {
    var to = wanted;
    wanted = null;
    if (!to) return;
    if (!file) return to.done(false);
    file
      .slice(0, to.maxBytes + 1)
      .arrayBuffer()
      .then(function (buffer) {
        FS.writeFile(to.path, new Uint8Array(buffer));
      })
      .catch(function (error) {
        err('[hexpop] cannot read the chosen file: ' + describe(error));
      })
      .then(function () {
        to.done(true);
      });
  }

  web.chooseFile = function (path, maxBytes, done) {
    wanted = { path: path, maxBytes: maxBytes, done: done };
    if (!picker) {
      picker = document.createElement('input');
      picker.type = 'file';
      // In the page but out of sight: some browsers open no picker for an input outside the page.
      picker.style.cssText = 'position:fixed;left:-10px;top:0;width:1px;height:1px;opacity:0';
      picker.tabIndex = -1;
      picker.addEventListener('change', function () {
        chosen((picker.files && picker.files[0]) || null);
      });
      picker.addEventListener('cancel', function () {
        chosen(null);
      });
      document.body.appendChild(picker);
    }
    // Emptied first: choosing the same file again is a change too.
    picker.value = '';
    picker.click();
  };

  // A page cannot ping; the browser's own online state is what it knows. It can tell mobile data
  // where the browser says so (Chrome on Android).
  web.online = function () {
    return navigator.onLine !== false;
  };
  web.onLocalNetwork = function () {
    var connection = navigator.connection;
    return web.online() && !(connection && connection.type === 'cellular');
  };

  // --- The back gesture and button --------------------------------------------------------------

  // One history entry of our own sits on top of the page's; going back takes it off, and the game
  // hears the back key instead of the page being left. It is put there at the first touch or key,
  // since browsers let the back button skip entries a page added before the player did anything.
  function armBack() {
    if (web.backArmed || !web.onBack) return;
    web.backArmed = true;
    history.pushState({ hexpop: 'back' }, '');
  }

  web.installBack = function (onBack) {
    web.onBack = onBack;
    ['pointerup', 'touchend', 'keydown'].forEach(function (type) {
      window.addEventListener(type, armBack, { capture: true, passive: true });
    });
    window.addEventListener('popstate', function () {
      if (!web.backArmed) return;
      web.backArmed = false;
      web.onBack();
      armBack();
    });
  };

  // Leaves the game's page for the one before it (or closes an installed app's window).
  web.leavePage = function () {
    web.onBack = null;
    var steps = web.backArmed ? 2 : 1;
    web.backArmed = false;
    if (history.length > steps) {
      history.go(-steps);
    } else {
      window.close();
    }
  };

  // --- Before main --------------------------------------------------------------------------------

  function mountData() {
    FS.mkdir(kDataDir);
    if (!idbOrNull()) {
      web.storageProblem = 'IndexedDB is not available in this browser window';
      return;
    }
    FS.mount(IDBFS, {}, kDataDir);
    addRunDependency('hexpop-storage');
    var answered = false;
    function answer(problem) {
      if (answered) return;
      answered = true;
      web.storageProblem = problem;
      removeRunDependency('hexpop-storage');
    }
    var timer = setTimeout(function () {
      answer('IndexedDB did not answer within ' + kSyncPatienceMs / 1000 + ' s');
    }, kSyncPatienceMs);
    FS.syncfs(true, function (error) {
      clearTimeout(timer);
      answer(error ? 'IndexedDB refused: ' + describe(error) : '');
    });
  }

  // --- A second tab of the game -------------------------------------------------------------------
  //
  // The tab that holds the lock keeps the progress. Any other tab hands each change it makes to that
  // tab over a BroadcastChannel (a best value as a raise, so stars and best scores stay the best of
  // both), and writes nothing back itself; once the lock comes free (the first tab closed) it reads
  // what the first tab left and keeps the progress from then on.

  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(kLockName) : null;
  var applyChange = null;
  var early = [];  // changes that came before this tab's store was open

  if (channel) {
    channel.onmessage = function (event) {
      if (web.anotherTab || web.storageProblem) return;
      if (applyChange) {
        applyChange(event.data);
      } else {
        early.push(event.data);
      }
    };
  }

  // Called for every change this tab makes; only passed on while another tab keeps the progress.
  web.handOver = function (change) {
    if (channel && web.anotherTab) channel.postMessage(change);
  };

  // The C++ side applies the other tabs' changes from here on.
  web.takeChanges = function (apply) {
    applyChange = apply;
    early.splice(0).forEach(apply);
  };

  // IDBFS copies a file only when its time differs, and this tab's copy of a change can carry the
  // same millisecond as the first tab's: every file here is marked old so that all are read afresh.
  function markAllOld(dir) {
    FS.readdir(dir).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) markAllOld(path);
      FS.utime(path, 0, 0);
    });
  }

  function takeOver() {
    if (web.storageProblem) {
      web.anotherTab = false;
      return;
    }
    markAllOld(kDataDir);
    FS.syncfs(true, function (error) {
      web.anotherTab = false;
      if (error) web.storageProblem = 'IndexedDB refused: ' + describe(error);
      if (web.onStorageEvent) web.onStorageEvent(3);
    });
  }

  function askForTheLock() {
    if (!navigator.locks || !navigator.locks.request) return;  // insecure pages have no Web Locks
    addRunDependency('hexpop-tab');
    var answered = false;
    function answer(another) {
      if (answered) return;
      answered = true;
      web.anotherTab = another;
      removeRunDependency('hexpop-tab');
    }
    // Held until the page goes away; the browser then gives it to the next tab that asks.
    function hold() {
      return new Promise(function () {});
    }
    navigator.locks
      .request(kLockName, { ifAvailable: true }, function (lock) {
        answer(!lock);
        if (lock) return hold();
        navigator.locks.request(kLockName, function () {
          takeOver();
          return hold();
        });
        return undefined;
      })
      .catch(function (error) {
        err('[hexpop] cannot ask about other tabs: ' + describe(error));
        answer(false);
      });
  }

  // Leaving or hiding the page copies out whatever the last frame wrote.
  function copyOutOnLeaving() {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') runSync();
    });
    window.addEventListener('pagehide', runSync);
  }

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function () {
    mountData();
    askForTheLock();
    copyOutOnLeaving();
  });

  return web;
})();
