// The page in a phone's browser: a new game from the first touch, the first cat sent on its
// quest, and the quest still running after the page is loaded again; then half a minute of play
// for the frame times.
//
// usage: node tests/web/play.mjs PAGE_DIR OUT_DIR [--play SECONDS]
// PAGE_DIR is the built page (build-web/page); OUT_DIR receives the screenshots and figures.json.
// It needs playwright-core (NODE_PATH) and Debian's chromium; it never downloads a browser.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import {createRequire} from 'node:module';

const require = createRequire(import.meta.url);
const {chromium} = require('playwright-core');

const [pageDir, outDir] = process.argv.slice(2);
const playIndex = process.argv.indexOf('--play');
const playSeconds = playIndex > 0 ? Number(process.argv[playIndex + 1]) : 30;
if (!pageDir || !outDir) {
  console.error('usage: node tests/web/play.mjs PAGE_DIR OUT_DIR [--play SECONDS]');
  process.exit(2);
}
fs.mkdirSync(outDir, {recursive: true});

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
               '.webp': 'image/webp'};

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(path.resolve(dir), name === "/" ? "index.html" : name);
    if (!file.startsWith(path.resolve(dir)) || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function browserPath() {
  // Debian's /usr/bin/chromium is a script around the real program.
  if (fs.existsSync('/usr/lib/chromium/chromium')) return '/usr/lib/chromium/chromium';
  return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
}

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAIL: ') + what);
  if (!ok) failures++;
  return ok;
}

// --- the game's side, read through the page's probe -------------------------------------------
async function scene(page) {
  return page.evaluate(() => window.Module && Module.calledRun
      ? Module.UTF8ToString(Module._gatolar_web_scene()) : '');
}

// Where the object is on the page, or null when no active object matches or, unless `anywhere`,
// when it lies off the game's canvas where no finger can reach it.
async function locate(page, objectPath, anywhere = false) {
  const at = await page.evaluate((p) => {
    const xy = Module._malloc(16);
    const found = Module.ccall('gatolar_web_locate', 'number', ['string', 'number'], [p, xy]);
    const point = found ? {x: Module.getValue(xy, 'double'), y: Module.getValue(xy + 8, 'double'),
                           onScreen: found === 1} : null;
    Module._free(xy);
    return point;
  }, objectPath);
  return at && (at.onScreen || anywhere) ? at : null;
}

async function textOf(page, objectPath) {
  return page.evaluate((p) => Module.ccall('gatolar_web_text_of', 'string', ['string'], [p]),
                       objectPath);
}

async function waitFor(what, probe, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > until) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// --- a finger, through the browser's own touch events ------------------------------------------
async function tap(page, objectPath) {
  const at = await waitFor(objectPath, () => locate(page, objectPath));
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(150);
}

// Taps the first of the paths that names an object on the screen; false when none does.
async function tapFirst(page, paths) {
  for (const p of paths) {
    const at = await locate(page, p);
    if (!at) continue;
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForTimeout(150);
    return true;
  }
  return false;
}

// A panel's close button sits on its sheet, or on the panel itself where the two are one.
const closeOf = (panel) => [`${panel}/Sheet/CloseButton`, `${panel}/CloseButton`];

async function drag(cdp, from, to, steps = 12) {
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [from]});
  for (let i = 1; i <= steps; ++i) {
    const p = {x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps};
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [p]});
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

async function storageIdle(page) {
  return waitFor('the data folder to be stored', () => page.evaluate(
      () => !Module.gatolarCommitting && (Module.gatolarCommits || 0) > 0));
}

async function firstGameFrame(page) {
  // Navigation start to the first frame drawn while "Game" is the active scene.
  return page.evaluate(() => new Promise((resolve) => {
    const look = () => {
      const name = Module.calledRun ? Module.UTF8ToString(Module._gatolar_web_scene()) : '';
      if (name === 'Game' && Module.gatolarFrames > 0) resolve(performance.now());
      else requestAnimationFrame(look);
    };
    look();
  }));
}

// Navigation start to the first frame the game drew (the splash).
async function firstFrame(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const look = () => {
      if (Module.calledRun && Module.gatolarFrames > 0) resolve(performance.now());
      else requestAnimationFrame(look);
    };
    look();
  }));
}

// From navigation start until the main scene has drawn a frame with every picture it asked for
// (pictures come in after the frame that first asks for them).
async function gameWithPictures(page) {
  return page.evaluate(() => new Promise((resolve) => {
    let framesSeen = -1;
    const look = () => {
      const name = Module.calledRun ? Module.UTF8ToString(Module._gatolar_web_scene()) : '';
      const settled = name === 'Game' && Module.gatolarFrames > 0 &&
                      (Module.gatolarPicturesLoading || 0) === 0;
      if (settled && framesSeen >= 0 && Module.gatolarFrames > framesSeen) {
        resolve(performance.now());
        return;
      }
      framesSeen = settled ? (framesSeen < 0 ? Module.gatolarFrames : framesSeen) : -1;
      requestAnimationFrame(look);
    };
    look();
  }));
}

// The bytes of every file the page has fetched so far, as the server sent them.
async function fetchedBytes(page) {
  return page.evaluate(() => performance.getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'))
      .reduce((sum, e) => sum + (e.encodedBodySize || 0), 0));
}

function percentile(sorted, q) {
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : 0;
}

// The game's own work per frame and the gaps between the browser's frames since `reset`
// (or since the page started), as medians, 99th percentiles, worst cases and frames missed.
async function frameFigures(page) {
  const work = (await page.evaluate(() => Module.gatolarFrameTimes || [])).sort((a, b) => a - b);
  const gaps = (await page.evaluate(() => window.gatolarIntervals || [])).slice(1)
      .sort((a, b) => a - b);
  const round = (v) => Math.round(v * 100) / 100;
  return {
    frames: work.length,
    frameWorkMs: {median: round(percentile(work, 0.5)), p99: round(percentile(work, 0.99)),
                  max: round(work[work.length - 1] || 0),
                  over16_7: work.filter((v) => v > 16.7).length},
    frameIntervalMs: {median: round(percentile(gaps, 0.5)), p99: round(percentile(gaps, 0.99)),
                      max: round(gaps[gaps.length - 1] || 0),
                      missedFrames: gaps.filter((v) => v > 16.7 * 1.5).length},
  };
}

// The gaps between the browser's frames, from the game's first frame on.
function countFrameGaps() {
  window.gatolarIntervals = [];
  let last = performance.now();
  const tick = (now) => {
    if (window.Module && Module.gatolarFrames > 0) window.gatolarIntervals.push(now - last);
    last = now;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// Every file of the page, gzipped as a web server would send it.
function pageWeight(dir) {
  const parts = {};
  let total = 0;
  const walk = (d) => {
    for (const entry of fs.readdirSync(d, {withFileTypes: true})) {
      const file = path.join(d, entry.name);
      if (entry.isDirectory()) {
        walk(file);
        continue;
      }
      const bytes = zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
      const name = path.relative(dir, file);
      // The baked pictures as one part: each is fetched only when a screen first draws it.
      const part = name.startsWith('baked' + path.sep) ? 'baked/*' : name;
      parts[part] = (parts[part] || 0) + bytes;
      total += bytes;
    }
  };
  walk(dir);
  return {gzipBytes: total, parts};
}

async function main() {
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox cannot start as root; anywhere else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({executablePath: browserPath(), headless: true, args});
  const context = await browser.newContext({
    viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  await context.addInitScript(countFrameGaps);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  const cdp = await context.newCDPSession(page);
  const figures = {viewport: '390x844 CSS px at 2x, touch', pageWeight: pageWeight(pageDir)};

  try {
    await page.goto(url);
    figures.firstFrameMs = Math.round(await firstFrame(page));
    figures.fetchedByFirstFrame = await fetchedBytes(page);
    figures.firstGameFrameMs = Math.round(await firstGameFrame(page));
    figures.gameWithPicturesMs = Math.round(await gameWithPictures(page));
    figures.fetchedByGameWithPictures = await fetchedBytes(page);
    console.log(`first frame ${figures.firstFrameMs} ms after navigation ` +
                `(${figures.fetchedByFirstFrame} bytes fetched), first frame of Game ` +
                `${figures.firstGameFrameMs} ms, with all its pictures ` +
                `${figures.gameWithPicturesMs} ms (${figures.fetchedByGameWithPictures} bytes)`);
    // The frames of the start: the splash, the intro and the main scene while its pictures come,
    // and a second more.
    await page.waitForTimeout(1000);
    figures.start = await frameFigures(page);

    // A new game: the tutorial, then the first cat and its message.
    await waitFor('the tutorial', () => locate(page, '!CloseTutorialMessage'));
    await page.waitForTimeout(800);
    await page.screenshot({path: path.join(outDir, 'tutorial.png')});
    await tap(page, '!CloseTutorialMessage');
    check(await waitFor('the new-cat message', () => locate(page, 'NewCatMessage')),
          'closing the tutorial gives the first cat and its message');
    await page.waitForTimeout(500);
    await page.touchscreen.tap(195, 422);
    await page.waitForTimeout(600);

    // The cat stands somewhere along the wide scenery: drag it into view, as a player would.
    const viewport = page.viewportSize();
    let cat = await waitFor('the first cat', () => locate(page, '@CatVar[0]', true));
    for (let i = 0; i < 8 && (cat.x < 40 || cat.x > viewport.width - 40); ++i) {
      const dx = Math.max(-250, Math.min(250, viewport.width / 2 - cat.x));
      await drag(cdp, {x: 195, y: 600}, {x: 195 + dx, y: 600});
      await page.waitForTimeout(900);
      cat = await locate(page, '@CatVar[0]', true);
    }
    check(cat.x >= 40 && cat.x <= viewport.width - 40, 'a drag brings the first cat into view');
    await page.screenshot({path: path.join(outDir, 'bedroom.png')});

    const commitsBefore = await page.evaluate(() => Module.gatolarCommits || 0);
    await page.touchscreen.tap(cat.x, cat.y);
    await page.waitForTimeout(400);
    await tap(page, '!CatGoQuest');
    check(await waitFor('the quest row', () => locate(page, '#BuscaPrefab', true)),
          'the cat is on its quest and the quest panel shows its row');
    await page.waitForTimeout(600);
    await page.screenshot({path: path.join(outDir, 'quest-panel.png')});
    await storageIdle(page);
    check(await page.evaluate(() => Module.gatolarCommits) > commitsBefore,
          'the save is committed to the browser\'s storage');
    const timerBefore = await textOf(page, '#BuscaPrefab/TimeText');

    // A reload: the page starts again from the browser's storage.
    await page.reload();
    await firstGameFrame(page);
    await page.waitForTimeout(500);
    check(!(await locate(page, '!CloseTutorialMessage')), 'after the reload no new game starts');
    if (!(await locate(page, '#BuscaPrefab'))) await tap(page, 'QuestButton');
    const row = await waitFor('the quest row after the reload', () => locate(page, '#BuscaPrefab'))
        .catch(() => null);
    const timerAfter = row ? await textOf(page, '#BuscaPrefab/TimeText') : '';
    check(!!row && timerAfter !== '', `the quest is still running after the reload ` +
          `(timer "${timerBefore}" before, "${timerAfter}" after)`);
    await page.waitForTimeout(600);
    await page.screenshot({path: path.join(outDir, 'after-reload.png')});

    // The page hidden (another tab, the phone's home screen) pauses the game and saves it; shown
    // again, it runs on. Headless chromium never hides a page, so the test tells the page it is.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
      Object.defineProperty(document, 'visibilityState', {configurable: true,
                                                          get: () => (h ? 'hidden' : 'visible')});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const commitsShown = await page.evaluate(() => Module.gatolarCommits || 0);
    await setHidden(true);
    const framesHidden = await page.evaluate(() => Module.gatolarFrames);
    await page.waitForTimeout(500);
    check(await page.evaluate(() => Module.gatolarFrames) === framesHidden,
          'a hidden page runs no frames of the game');
    await storageIdle(page);
    check(await page.evaluate(() => Module.gatolarCommits) > commitsShown,
          'going hidden saves the game to the browser\'s storage');
    await setHidden(false);
    await page.waitForTimeout(300);
    check(await page.evaluate(() => Module.gatolarFrames) > framesHidden,
          'shown again, the game runs on');

    // A name typed on the phone's keyboard: the hidden field takes the keys.
    if (await tapFirst(page, closeOf('QuestMenu'))) await page.waitForTimeout(500);
    // The wardrobe opens from the main menu's grid (or from a button of its own on the scenery).
    if (!(await tapFirst(page, ['WardrobeButton']))) {
      await tap(page, 'MenuButton');
      await page.waitForTimeout(600);
      await tapFirst(page, ['MainMenu/Sheet/Body/Wardrobe', '!OpenWardrobeMenu']);
    }
    await page.waitForTimeout(600);
    await tap(page, 'InputCatName');
    await page.waitForTimeout(100);
    check(await page.evaluate(() => document.activeElement && document.activeElement.id) ===
          'gatolar-text', 'the name field brings up the keyboard (the hidden field has the focus)');
    const oldName = await textOf(page, 'InputCatName/Text');
    for (let i = 0; i < [...oldName].length; ++i) await page.keyboard.press('Backspace');
    const name = 'Zé Gata';
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
    const shownName = await textOf(page, 'InputCatName/Text');
    check(shownName === name, `the cat is renamed as typed ("${oldName}" to "${shownName}")`);
    await page.screenshot({path: path.join(outDir, 'wardrobe.png')});
    await tapFirst(page, closeOf('WardrobeMenu'));
    await page.waitForTimeout(500);

    // Half a minute of play: the quest panel closed and opened, the scenery dragged both ways.
    if (playSeconds > 0) {
      await page.evaluate(() => {
        Module.gatolarFrameTimes = [];
        window.gatolarIntervals = [];
      });
      const until = Date.now() + playSeconds * 1000;
      for (let i = 0; Date.now() < until; ++i) {
        await tapFirst(page, closeOf('QuestMenu'));
        await page.waitForTimeout(400);
        await drag(cdp, {x: 300, y: 600}, {x: 60, y: 600}, 20);
        await page.waitForTimeout(700);
        await drag(cdp, {x: 60, y: 600}, {x: 300, y: 600}, 20);
        await page.waitForTimeout(700);
        if (await locate(page, 'QuestButton')) await tap(page, 'QuestButton');
        await page.waitForTimeout(700);
      }
      figures.play = {seconds: playSeconds, ...(await frameFigures(page))};
    }

    // On a desktop the canvas is letterboxed in a wide window and the mouse plays.
    const desk = await browser.newContext({viewport: {width: 1280, height: 800}});
    const deskPage = await desk.newPage();
    deskPage.on('pageerror', (e) => errors.push(String(e)));
    await deskPage.goto(url);
    await firstGameFrame(deskPage);
    await waitFor('the tutorial on a desktop', () => locate(deskPage, '!CloseTutorialMessage'));
    await deskPage.waitForTimeout(800);  // the tutorial slides in
    await deskPage.screenshot({path: path.join(outDir, 'desktop.png')});
    const close = await locate(deskPage, '!CloseTutorialMessage');
    const bars = await deskPage.evaluate(() => {
      const c = document.getElementById('canvas');
      return {width: c.clientWidth, height: c.clientHeight};
    });
    check(bars.width === 1280 && bars.height === 800, 'the canvas fills the desktop window');
    await deskPage.mouse.click(close.x, close.y);
    check(await waitFor('the new-cat message after a click',
                        () => locate(deskPage, 'NewCatMessage')).catch(() => null),
          'a mouse click closes the tutorial');
    await desk.close();
  } catch (e) {
    check(false, e.message);
    await page.screenshot({path: path.join(outDir, 'failure.png')}).catch(() => {});
  }
  check(errors.length === 0, 'no errors in the page' + (errors.length ? ': ' + errors.join(' | ') : ''));
  fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(JSON.stringify(figures));
  await browser.close();
  server.close();
  process.exit(failures ? 1 : 0);
}

main();
