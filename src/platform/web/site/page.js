// The page around the game: the picture of the PC's text screen on a canvas,
// its text for screen readers, the keyboard, the speaker, the saved games in
// the browser's storage and the rescue of a game left open.
'use strict';

(() => {
  const COLUMNS = 80;
  const ROWS = 25;
  const CELL_WIDTH = 9;
  const CELL_HEIGHT = 16;
  const BORDER_WIDTH = 18;
  const BORDER_HEIGHT = 16;
  const PICTURE_WIDTH = 2 * BORDER_WIDTH + COLUMNS * CELL_WIDTH;
  const PICTURE_HEIGHT = 2 * BORDER_HEIGHT + ROWS * CELL_HEIGHT;
  // A PC pixel stands 27 / 20 = 1.35 times taller than wide.
  const PIXEL_WIDTH = 20;
  const PIXEL_HEIGHT = 27;
  const BLINK_PHASE = 250;
  const CURSOR_PHASE = 125;
  // The length of an animation frame at 60 frames a second.
  const FRAME = 1000 / 60;
  // The bottom row's text follows the message line at most twice a second:
  // the line steps many times a second, each change of the page's text costs
  // a rendering update, and this row is read only on request.
  const BOTTOM_TEXT_PERIOD = 500;
  // Seconds of sound a new tone may wait behind (the chime of a step back is 1.2 s).
  const MOST_SOUND_WAITING = 1.5;
  const SAVES = '/saves';
  const RESCUE_KEPT = 'starwrest-rescue';
  const RESCUE_KEPT_NAME = 'starwrest-rescue-name';
  const RESCUE_KEPT_SEATS = 'starwrest-rescue-seats';
  // How a run ended, as the game tells it.
  const ENDING = { over: 0, rescued: 1, stopped: 2, refused: 3, failed: 4 };
  // An answer of a wait: a key is waiting, the time is up, the game is to stop.
  const WAIT = { key: 1, time: 0, stop: -1 };
  const TONE_GAIN = 5000 / 32768;
  // A timer set for longer fires at once; a wait for a key "for ever" wakes after 24 days instead.
  const LONGEST_TIMER = 2 ** 31 - 1;

  const element = (id) => document.getElementById(id);
  const canvas = element('screen');
  const stage = element('stage');
  const screenText = element('screen-text');
  const noticeLine = element('notice');

  // One line under the game: what happened, with links to go on where there are any.
  function notice(text, links = []) {
    noticeLine.textContent = text;
    for (const [label, href] of links) {
      noticeLine.append(' ');
      const link = document.createElement('a');
      link.href = href;
      link.textContent = label;
      noticeLine.append(link);
    }
  }

  function storageOrNothing() {
    try {
      return window.localStorage;
    } catch (refused) {
      return null;
    }
  }

  // Bytes kept in a string of one character per byte, which localStorage holds.
  const bytesToString = (bytes) => Array.from(bytes, (b) => String.fromCharCode(b)).join('');
  const stringToBytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

  // --- The picture ---------------------------------------------------------

  const glyphs = new Uint8Array(256 * CELL_WIDTH * CELL_HEIGHT);
  const picture = document.createElement('canvas');
  picture.width = PICTURE_WIDTH;
  picture.height = PICTURE_HEIGHT;
  const pictureContext = picture.getContext('2d');
  const pictureImage = pictureContext.createImageData(PICTURE_WIDTH, PICTURE_HEIGHT);
  const picturePixels = new Uint32Array(pictureImage.data.buffer);
  // A desynchronized canvas hands its frames to the display without a
  // rendering update of the page, which the message line would otherwise
  // cost at each of its steps; it cost less than an OffscreenCanvas too.
  // Browsers that know no such canvas draw it as any other.
  const screenContext = canvas.getContext('2d', { alpha: false, desynchronized: true });

  const screen = {
    cells: new Uint8Array(COLUMNS * ROWS * 2),
    cursorRow: 1,
    cursorColumn: 1,
    cursorVisible: false,
    border: -1,
    blinkEnabled: true,
    blinking: false,
  };
  // What each cell shows: character, colours and cursor; -1 before it is drawn.
  const shownLooks = new Int32Array(COLUMNS * ROWS).fill(-1);
  let shownBorder = -1;
  let unicode = null;
  // The game's 16 colours as the canvas's little-endian RGBA words.
  let pixels = null;
  const shownRows = [];
  let frameRequested = false;
  let drawnAt = -Infinity;
  let phaseTimer = 0;
  const changedRows = new Uint8Array(ROWS);
  let bottomTextAt = -Infinity;
  let bottomTextTimer = 0;

  // The font's 256 glyphs as the browser rasterises them: the pixel font's
  // outlines sit on whole pixels, so every pixel is either lit or not.
  function rasteriseGlyphs() {
    const sheet = document.createElement('canvas');
    sheet.width = 256 * CELL_WIDTH;
    sheet.height = CELL_HEIGHT;
    const context = sheet.getContext('2d', { willReadFrequently: true });
    context.font = `${CELL_HEIGHT}px PcVga`;
    context.fillStyle = '#fff';
    const ascent = Math.round(context.measureText('\u2588').fontBoundingBoxAscent || 12);
    for (let code = 0; code < 256; ++code) {
      const character = unicode[code];
      if (character === 0x20 || character === 0xa0 || character === 0) continue;
      context.fillText(String.fromCodePoint(character), code * CELL_WIDTH, ascent);
    }
    const alpha = context.getImageData(0, 0, sheet.width, CELL_HEIGHT).data;
    for (let code = 0; code < 256; ++code) {
      for (let y = 0; y < CELL_HEIGHT; ++y) {
        for (let x = 0; x < CELL_WIDTH; ++x) {
          const lit = alpha[(y * sheet.width + code * CELL_WIDTH + x) * 4 + 3] >= 128;
          glyphs[(code * CELL_HEIGHT + y) * CELL_WIDTH + x] = lit ? 1 : 0;
        }
      }
    }
  }

  function lookOf(index, blinkVisible, cursorOn) {
    const character = screen.cells[index * 2];
    const attribute = screen.cells[index * 2 + 1];
    let foreground = attribute & 15;
    const background = (attribute >> 4) & (screen.blinkEnabled ? 7 : 15);
    if (screen.blinkEnabled && (attribute & 0x80) !== 0 && !blinkVisible) foreground = background;
    const row = Math.floor(index / COLUMNS) + 1;
    const column = (index % COLUMNS) + 1;
    const cursor = screen.cursorVisible && cursorOn && row === screen.cursorRow && column === screen.cursorColumn;
    return character | (foreground << 8) | (background << 12) | (cursor ? 1 << 16 : 0);
  }

  function drawCell(index, look) {
    const ink = pixels[(look >> 8) & 15];
    const paper = pixels[(look >> 12) & 15];
    const glyph = (look & 255) * CELL_HEIGHT * CELL_WIDTH;
    const cursor = (look >> 16) & 1;
    const left = BORDER_WIDTH + (index % COLUMNS) * CELL_WIDTH;
    const top = BORDER_HEIGHT + Math.floor(index / COLUMNS) * CELL_HEIGHT;
    // The cursor underlines the cell on two scan lines above the bottom, as in the VGA's text mode.
    const cursorTop = CELL_HEIGHT - 3;
    for (let y = 0; y < CELL_HEIGHT; ++y) {
      const underline = cursor && (y === cursorTop || y === cursorTop + 1);
      let at = (top + y) * PICTURE_WIDTH + left;
      for (let x = 0; x < CELL_WIDTH; ++x) {
        picturePixels[at++] = underline || glyphs[glyph + y * CELL_WIDTH + x] ? ink : paper;
      }
    }
  }

  // Draws what changed since the last frame into the picture, and the rows it
  // changed onto the screen canvas; answers whether anything was drawn.
  function drawPicture(time) {
    const blinkVisible = Math.floor(time / BLINK_PHASE) % 2 === 0;
    const cursorOn = Math.floor(time / CURSOR_PHASE) % 2 === 0;
    let first = ROWS;
    let last = -1;
    if (screen.border !== shownBorder) {
      picturePixels.fill(pixels[screen.border]);
      shownLooks.fill(-1);
      shownBorder = screen.border;
      first = -1;
      last = ROWS;
    }
    for (let index = 0; index < COLUMNS * ROWS; ++index) {
      const look = lookOf(index, blinkVisible, cursorOn);
      if (look === shownLooks[index]) continue;
      drawCell(index, look);
      shownLooks[index] = look;
      const row = Math.floor(index / COLUMNS);
      first = Math.min(first, row);
      last = Math.max(last, row);
    }
    if (last < first) return;
    const top = first < 0 ? 0 : BORDER_HEIGHT + first * CELL_HEIGHT;
    const bottom = last >= ROWS ? PICTURE_HEIGHT : BORDER_HEIGHT + (last + 1) * CELL_HEIGHT;
    pictureContext.putImageData(pictureImage, 0, 0, 0, top, PICTURE_WIDTH, bottom - top);
    copyToScreen(top, bottom);
  }

  // The canvas holds the picture at whole factors, each PC pixel a block of canvas pixels.
  function copyToScreen(top, bottom) {
    const scale = canvas.height / PICTURE_HEIGHT;
    screenContext.imageSmoothingEnabled = false;
    screenContext.drawImage(picture, 0, top, PICTURE_WIDTH, bottom - top, 0, top * scale, canvas.width, (bottom - top) * scale);
  }

  function updateText(time) {
    for (let row = 0; row < ROWS; ++row) {
      if (!changedRows[row]) continue;
      if (row === ROWS - 1 && time - bottomTextAt < BOTTOM_TEXT_PERIOD) {
        scheduleBottomText(time);
        continue;
      }
      if (row === ROWS - 1) bottomTextAt = time;
      changedRows[row] = 0;
      let line = '';
      for (let column = 0; column < COLUMNS; ++column) line += String.fromCodePoint(unicode[screen.cells[(row * COLUMNS + column) * 2]]);
      if (shownRows[row].textContent !== line) shownRows[row].textContent = line;
    }
  }

  function scheduleBottomText(time) {
    if (bottomTextTimer) return;
    bottomTextTimer = setTimeout(() => {
      bottomTextTimer = 0;
      updateText(performance.now());
    }, bottomTextAt + BOTTOM_TEXT_PERIOD - time);
  }

  function draw(time) {
    drawnAt = time;
    drawPicture(time);
    updateText(time);
    schedulePhaseChange(time);
  }

  function onFrame(time) {
    frameRequested = false;
    draw(time);
  }

  // At most one draw an animation frame: a change after a quiet frame is
  // drawn at once, the changes that follow it in the same frame with the next.
  function requestFrame() {
    if (frameRequested) return;
    const now = performance.now();
    if (now - drawnAt >= FRAME) {
      draw(now);
      return;
    }
    frameRequested = true;
    requestAnimationFrame(onFrame);
  }

  // Blinking characters and the cursor want a frame when their phase turns, and only then.
  function schedulePhaseChange(time) {
    clearTimeout(phaseTimer);
    const phases = [];
    if (screen.blinking) phases.push(BLINK_PHASE);
    if (screen.cursorVisible) phases.push(CURSOR_PHASE);
    if (phases.length === 0) return;
    const next = Math.min(...phases.map((phase) => (Math.floor(time / phase) + 1) * phase));
    phaseTimer = setTimeout(requestFrame, Math.max(0, next - performance.now()));
  }

  // The picture at the PC's 4:3 shape, at the largest size that fits and
  // centred. The canvas holds it at whole factors of its pixels, and the
  // browser stretches that the rest of the way, so that only screen pixels on
  // the edge between two PC pixels blend.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.floor(stage.clientWidth * ratio);
    const height = Math.floor(stage.clientHeight * ratio);
    const wide = PICTURE_WIDTH * PIXEL_WIDTH;
    const tall = PICTURE_HEIGHT * PIXEL_HEIGHT;
    let size = width * tall <= height * wide ? [width, Math.floor((width * tall) / wide)] : [Math.floor((height * wide) / tall), height];
    if (size[0] < PICTURE_WIDTH) size = [PICTURE_WIDTH, Math.floor(tall / PIXEL_WIDTH)];
    canvas.width = PICTURE_WIDTH * Math.max(1, Math.floor(size[0] / PICTURE_WIDTH));
    canvas.height = PICTURE_HEIGHT * Math.max(1, Math.floor(size[1] / PICTURE_HEIGHT));
    canvas.style.width = `${size[0] / ratio}px`;
    canvas.style.height = `${size[1] / ratio}px`;
    canvas.style.left = `${Math.floor((width - size[0]) / 2) / ratio}px`;
    canvas.style.top = `${Math.floor((height - size[1]) / 2) / ratio}px`;
    copyToScreen(0, PICTURE_HEIGHT);
  }

  // --- The keyboard ----------------------------------------------------------

  const keys = [];
  let waiter = null;
  let stopping = false;
  let leaving = false;
  let ended = false;

  function modifiersOf(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
      (event.getModifierState && event.getModifierState('AltGraph') ? 8 : 0) | (event.metaKey ? 16 : 0);
  }

  // Calls into the game with strings in its memory. (ccall would answer with
  // a promise while the game sleeps.)
  function withStrings(strings, call) {
    const pointers = strings.map((text) => {
      const size = lengthBytesUTF8(text) + 1;
      const pointer = Module._malloc(size);
      stringToUTF8(text, pointer, size);
      return pointer;
    });
    try {
      return call(...pointers);
    } finally {
      pointers.forEach((pointer) => Module._free(pointer));
    }
  }

  const formControl = (target) => target instanceof HTMLElement && target.closest('input, button, a, summary, select, textarea');

  function onKeyDown(event) {
    startSound();
    if (event.isComposing || formControl(event.target) || !Module.calledRun || ended) return;
    if (event.altKey && event.key === 'Enter') {
      event.preventDefault();
      if (!event.repeat) toggleFullScreen();
      return;
    }
    const key = withStrings([event.key, event.code], (keyName, code) => Module._starwrest_browser_key(keyName, code, modifiersOf(event)));
    if (key < 0) return;
    event.preventDefault();
    keys.push(key);
    if (waiter && waiter.untilKey) answerWait(WAIT.key);
  }

  function answerWait(answer) {
    const current = waiter;
    waiter = null;
    clearTimeout(current.timer);
    current.resolve(answer);
  }

  // A zero wait only lets the browser have its turn; a message comes back
  // sooner than a timer would.
  const yieldChannel = new MessageChannel();
  yieldChannel.port1.onmessage = () => { if (waiter && waiter.yielding) answerWait(WAIT.time); };

  // --- The speaker -----------------------------------------------------------

  let audio = null;
  let toneEnd = 0;
  let silenceTimer = 0;
  const soundHint = element('sound-hint');

  // Browsers allow sound once the player has pressed a key or clicked.
  function startSound() {
    if (audio || !window.AudioContext) return;
    audio = new AudioContext();
    soundHint.hidden = true;
    audio.suspend();
  }

  // The tones play one after another; the context sleeps while nothing sounds.
  // The game goes on while a tone sounds, so a key held where each press
  // beeps makes sound faster than it plays: a tone that would wait longer
  // than the longest sound the game plays at once is left out. Says whether
  // the tone was queued.
  function tone(hertz, seconds) {
    if (!audio || toneEnd - audio.currentTime > MOST_SOUND_WAITING) return false;
    if (audio.state === 'suspended') audio.resume();
    const start = Math.max(audio.currentTime, toneEnd);
    toneEnd = start + seconds;
    if (hertz > 0) {
      const oscillator = new OscillatorNode(audio, { type: 'square', frequency: hertz });
      const gain = new GainNode(audio, { gain: TONE_GAIN });
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start(start);
      oscillator.stop(toneEnd);
    }
    clearTimeout(silenceTimer);
    silenceTimer = setTimeout(() => audio.suspend(), (toneEnd - audio.currentTime) * 1000 + 200);
    return true;
  }

  // --- Saved games -----------------------------------------------------------

  const saveList = element('save-list');
  let listedSaves = '';

  function savedGames() {
    return FS.readdir(SAVES).filter((name) => name.endsWith('KDX') && !name.startsWith('.')).sort();
  }

  function listSaves() {
    if (typeof FS === 'undefined' || !FS.analyzePath(SAVES).exists) return;
    const names = savedGames();
    if (names.join('/') === listedSaves) return;
    listedSaves = names.join('/');
    saveList.replaceChildren();
    if (names.length === 0) saveList.append(Object.assign(document.createElement('li'), { textContent: 'none yet' }));
    for (const name of names) {
      const item = document.createElement('li');
      item.append(`${name.slice(0, -3)} `);
      const download = Object.assign(document.createElement('button'), { type: 'button', textContent: 'Download' });
      download.addEventListener('click', () => downloadSave(name));
      const load = Object.assign(document.createElement('a'), { href: `?load=${encodeURIComponent(name.slice(0, -3))}`, textContent: 'Play it' });
      item.append(download, ' ', load);
      saveList.append(item);
    }
  }

  function downloadSave(name) {
    const blob = new Blob([FS.readFile(`${SAVES}/${name}`)], { type: 'application/octet-stream' });
    const link = Object.assign(document.createElement('a'), { href: URL.createObjectURL(blob), download: name });
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    document.activeElement.blur();
  }

  // Each file chosen is added or refused on its own; the line under the game
  // names the refusals and the games added.
  async function uploadSaves(files) {
    const added = [];
    const refusals = [];
    for (const file of files) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const refusal = withStrings([file.name], (name) => {
        const text = Module._malloc(bytes.length + 1);
        Module.HEAPU8.set(bytes, text);
        try {
          return UTF8ToString(Module._starwrest_saved_game_refusal(name, text, bytes.length));
        } finally {
          Module._free(text);
        }
      });
      if (refusal) {
        refusals.push(`${refusal}.`);
        continue;
      }
      FS.writeFile(`${SAVES}/${file.name}`, bytes);
      added.push(file.name.slice(0, -3));
    }
    if (added.length === 0) {
      if (refusals.length > 0) notice(refusals.join(' '));
      return;
    }
    persist();
    listSaves();
    notice([...refusals, `Added: ${added.join(', ')}. Load it from the utility menu (ESC) or:`].join(' '),
      added.map((name) => [`play ${name}`, `?load=${encodeURIComponent(name)}`]));
  }

  let storageRefused = false;
  function persist(done = () => {}) {
    if (storageRefused) return;
    FS.syncfs(false, (error) => {
      if (error) refuseStorage(error);
      else done();
    });
  }

  function refuseStorage(error) {
    storageRefused = true;
    notice(`This browser keeps nothing for the page (${error && error.message ? error.message : 'storage refused'}): saved games last only until the page is closed.`);
  }

  // A game left open at the last visit comes back under the rescue name it
  // took then (RESCUE, or RESCUE1 ... when that one was another game).
  function placeRescue() {
    const storage = storageOrNothing();
    const kept = storage && storage.getItem(RESCUE_KEPT);
    if (!kept) return;
    const name = storage.getItem(RESCUE_KEPT_NAME) || 'RESCUE';
    const seats = storage.getItem(RESCUE_KEPT_SEATS) || '';
    FS.writeFile(`${SAVES}/${name}KDX`, stringToBytes(kept));
    const forget = () => [RESCUE_KEPT, RESCUE_KEPT_NAME, RESCUE_KEPT_SEATS].forEach((key) => storage.removeItem(key));
    persist(forget);
    if (storageRefused) forget();
    notice(`The game left open at the last visit is kept as the saved game ${name}.`, [['Carry on with it', `?load=${name}${seats}`]]);
  }

  // Mounts the browser's storage as the current directory and reads it in
  // before the game starts; with Asyncify each save's sync waits for it. When
  // the page is being left, no sync could finish, so none is started.
  function mountSaves() {
    const idbfs = FS.filesystems.IDBFS;
    const sync = idbfs.syncfs;
    idbfs.syncfs = (mount, populate, callback) => (leaving ? callback(null) : sync.call(idbfs, mount, populate, callback));
    FS.mkdir(SAVES);
    FS.mount(idbfs, {}, SAVES);
    FS.chdir(SAVES);
    addRunDependency('saves');
    FS.syncfs(true, (error) => {
      if (error) refuseStorage(error);
      placeRescue();
      removeRunDependency('saves');
    });
  }

  function loadFont() {
    addRunDependency('font');
    const font = new FontFace('PcVga', 'url(Px_IBM_VGA9.ttf)');
    font.load().then(() => document.fonts.add(font), () => notice('The PC font (Px_IBM_VGA9.ttf) could not be loaded: the letters are the browser\'s.'))
      .finally(() => removeRunDependency('font'));
  }

  // --- Stopping and leaving --------------------------------------------------

  function stop() {
    if (stopping) return;
    stopping = true;
    element('stop').disabled = true;
    if (waiter) answerWait(WAIT.stop);
  }

  // The page is going away: the game is stopped at once, and the rescue is
  // written into the file system before the browser moves on, then kept
  // where a page that is being closed can still write.
  function onPageHide() {
    if (!Module.calledRun || ended) return;
    leaving = true;
    stop();
  }

  function keepRescueForNextVisit(name) {
    const storage = storageOrNothing();
    const path = `${SAVES}/${name}KDX`;
    if (!storage || !FS.analyzePath(path).exists) return;
    storage.setItem(RESCUE_KEPT, bytesToString(FS.readFile(path)));
    storage.setItem(RESCUE_KEPT_NAME, name);
    storage.setItem(RESCUE_KEPT_SEATS, computerSeats());
  }

  // The address's options for the computer's seats, to carry on with them as
  // the game had them: a saved game does not mark which players they are.
  function computerSeats() {
    const query = new URLSearchParams(location.search);
    let seats = '';
    for (const name of ['computer', 'level']) if (query.has(name)) seats += `&${name}=${encodeURIComponent(query.get(name))}`;
    if (query.has('quick-battles')) seats += '&quick-battles';
    return seats;
  }

  const newGame = () => [['New game', location.pathname]];

  function end(ending, line) {
    ended = true;
    element('stop').disabled = true;
    if (ending === ENDING.rescued && leaving) keepRescueForNextVisit(line);
    if (leaving) return;
    listSaves();
    if (ending === ENDING.over) notice('The game is over.', newGame());
    if (ending === ENDING.rescued) notice(`The game is stopped and kept as the saved game ${line}.`, [['Carry on', `?load=${line}${computerSeats()}`], ...newGame()]);
    if (ending === ENDING.stopped) notice('The game is stopped; no galaxy was accepted yet, so nothing was kept.', newGame());
    if (ending === ENDING.refused) notice(line, newGame());
    if (ending === ENDING.failed) notice(`The game failed: ${line}`, newGame());
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
  }

  // --- What the game calls ---------------------------------------------------

  const page = {
    start(table, palette) {
      unicode = table;
      pixels = Array.from(palette, (rgb) => (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >> 16)) >>> 0);
      rasteriseGlyphs();
      for (let row = 0; row < ROWS; ++row) {
        const line = document.createElement('span');
        // The message line scrolls all the time: it is read only when asked for.
        if (row === ROWS - 1) line.setAttribute('aria-live', 'off');
        shownRows.push(line);
        screenText.append(line, row < ROWS - 1 ? '\n' : '');
      }
      element('stop').disabled = false;
      fit();
    },
    present(cells, cursorRow, cursorColumn, cursorVisible, border, blinkEnabled) {
      let blinking = false;
      for (let i = 0; i < cells.length; i += 2) {
        if (cells[i] !== screen.cells[i]) changedRows[Math.floor(i / (2 * COLUMNS))] = 1;
        if (cells[i + 1] & 0x80) blinking = true;
      }
      screen.cells.set(cells);
      Object.assign(screen, { cursorRow, cursorColumn, cursorVisible, border, blinkEnabled, blinking: blinking && blinkEnabled });
      requestFrame();
    },
    takeKey() {
      return keys.length > 0 ? keys.shift() : -1;
    },
    wait(milliseconds, untilKey) {
      if (stopping) return Promise.resolve(WAIT.stop);
      if (untilKey && keys.length > 0) return Promise.resolve(WAIT.key);
      if (element('saves').open) listSaves();
      return new Promise((resolve) => {
        waiter = { resolve, untilKey, yielding: milliseconds <= 0, timer: 0 };
        if (milliseconds <= 0) yieldChannel.port2.postMessage(0);
        else waiter.timer = setTimeout(() => answerWait(WAIT.time), Math.min(milliseconds, LONGEST_TIMER));
      });
    },
    tone,
    end,
  };

  // --- Start -----------------------------------------------------------------

  if (typeof WebAssembly !== 'object') {
    notice('This browser cannot run the game: it has no WebAssembly.');
    return;
  }

  window.Module = {
    page,
    arguments: [location.search],
    preRun: [mountSaves, loadFont],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => notice(`The game failed: ${what}`),
  };

  element('full-screen').addEventListener('click', () => { toggleFullScreen(); document.activeElement.blur(); });
  element('stop').addEventListener('click', () => { stop(); document.activeElement.blur(); });
  element('saves').addEventListener('toggle', listSaves);
  element('upload').addEventListener('change', (event) => {
    uploadSaves(Array.from(event.target.files)).finally(() => { event.target.value = ''; });
  });
  document.addEventListener('keydown', onKeyDown);
  document.addEventListener('pointerdown', startSound);
  window.addEventListener('pagehide', onPageHide);
  window.addEventListener('pageshow', (event) => { if (event.persisted) location.reload(); });
  new ResizeObserver(fit).observe(stage);
  if (window.AudioContext) soundHint.hidden = false;
  window.addEventListener('error', (event) => notice(`The page failed: ${event.message}`));

  const script = document.createElement('script');
  script.src = 'starwrest.js';
  script.onerror = () => notice('The game (starwrest.js) could not be loaded.');
  document.body.append(script);
})();
