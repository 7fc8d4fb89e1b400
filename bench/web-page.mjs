// The web page's figures, measured in headless chromium: the transfer of the
// whole page gzip-compressed, page load to the first screen, the CPU of the
// page's renderer and GPU processes waiting at a question, at a typed answer
// and in a turn entry with the message line running (beside an empty page),
// key to canvas, the longest stall of the page during the speed measurement,
// and the banner's length against the native one measured at the same time.
// Usage: node bench/web-page.mjs [SITE [NATIVE_BANNER_PROGRAM]]
// (defaults: build-web/site and build/bench/starwrest_banner_length).
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serveSite, startChromium } from '../tests/web/chromium.mjs';

const site = process.argv[2] || 'build-web/site';
const nativeBanner = process.argv[3] || 'build/bench/starwrest_banner_length';
const CPU_SECONDS = 10;
const LOADS = 5;
const KEYS = 40;
const TICKS_PER_SECOND = 100;

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const screenHas = (page, text, timeout = 30000) =>
  page.waitForFunction((want) => document.getElementById('screen-text').textContent.includes(want), { timeout, polling: 20 }, text);

function transferSize() {
  let total = 0;
  for (const name of fs.readdirSync(site)) total += zlib.gzipSync(fs.readFileSync(path.join(site, name))).length;
  return total;
}

// The CPU ticks of chromium's renderer and GPU processes. The renderers of
// the browser's own interface (top-chrome WebUI, one for each browser context)
// are left out: they are no part of a page, and each tidies its memory 30 to
// 40 seconds after it starts, which cost 1 to 1.5 % of a core over the ten
// seconds of a measurement.
function pageProcessTicks(browserPid) {
  const ticks = { renderer: 0, 'gpu-process': 0 };
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const commandLine = fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      const type = /--type=(renderer|gpu-process)/.exec(commandLine);
      if (!type || commandLine.includes('--top-chrome-webui') || !isDescendant(Number(entry), browserPid)) continue;
      ticks[type[1]] += Number(fields[11]) + Number(fields[12]);
    } catch (gone) {
      // The process ended while it was read.
    }
  }
  return ticks;
}

function isDescendant(pid, ancestor) {
  for (let current = pid; current > 1;) {
    if (current === ancestor) return true;
    const stat = fs.readFileSync(`/proc/${current}/stat`, 'utf8');
    current = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  }
  return false;
}

// Per cent of one core, renderer and GPU process together and each.
async function cpuPercent(browser) {
  const pid = browser.process().pid;
  const before = pageProcessTicks(pid);
  await sleep(CPU_SECONDS * 1000);
  const after = pageProcessTicks(pid);
  const percent = (type) => ((after[type] - before[type]) / TICKS_PER_SECOND / CPU_SECONDS) * 100;
  const renderer = percent('renderer');
  const gpu = percent('gpu-process');
  return { total: renderer + gpu, text: `${(renderer + gpu).toFixed(1)} % (renderer ${renderer.toFixed(1)}, GPU ${gpu.toFixed(1)})` };
}

async function newPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.setCacheEnabled(false);
  return { page, context };
}

// Marks on the page's timeline (performance.now()): when a text is first on
// the screen, and each time the screen's canvas is drawn.
function installProbes(page) {
  return page.evaluateOnNewDocument(() => {
    window.probe = { seen: {}, watched: [], draws: [], gaps: [], lastTick: 0 };
    const look = () => {
      const element = document.getElementById('screen-text');
      const text = element ? element.textContent : '';
      for (const want of window.probe.watched) if (!(want in window.probe.seen) && text.includes(want)) window.probe.seen[want] = performance.now();
      requestAnimationFrame(look);
    };
    window.probe.watch = (...texts) => window.probe.watched.push(...texts);
    requestAnimationFrame(look);
    const draw = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function drawImage(...args) {
      if (this.canvas.id === 'screen') window.probe.draws.push(performance.now());
      return draw.apply(this, args);
    };
    setInterval(() => {
      const now = performance.now();
      if (window.probe.lastTick) window.probe.gaps.push([now, now - window.probe.lastTick]);
      window.probe.lastTick = now;
    }, 5);
  });
}

async function loadToFirstScreen(browser, address) {
  const times = [];
  for (let run = 0; run < LOADS; ++run) {
    const { page, context } = await newPage(browser);
    await installProbes(page);
    await page.evaluateOnNewDocument(() => window.probe.watched.push('How many people are playing?'));
    await page.goto(`${address}?skip-title`);
    await screenHas(page, 'How many people are playing?');
    times.push(await page.evaluate(() => window.probe.seen['How many people are playing?']));
    await context.close();
  }
  return times;
}

async function keyToCanvas(page) {
  await page.evaluate(() => window.addEventListener('keydown', (event) => { window.probe.lastKey = event.timeStamp; }, true));
  const latencies = [];
  for (let i = 0; i < KEYS; ++i) {
    await page.keyboard.press(i % 2 === 0 ? '1' : 'Backspace');
    await sleep(100);
    latencies.push(await page.evaluate(() => {
      const draw = window.probe.draws.find((time) => time >= window.probe.lastKey);
      return draw === undefined ? Infinity : draw - window.probe.lastKey;
    }));
  }
  return latencies;
}

function runNativeBanner() {
  return new Promise((resolve, reject) => {
    execFile(nativeBanner, (error, stdout) => (error ? reject(error) : resolve(Number(/([\d.]+) s/.exec(stdout)[1]))));
  });
}

// From the start-up on: the stall during the speed measurement, and the
// banner from its first screen to the first wait for a key, which the
// foreword page after it begins with.
async function startUpFigures(browser, address) {
  const { page, context } = await newPage(browser);
  await installProbes(page);
  await page.evaluateOnNewDocument(() => window.probe.watched.push('Computing system speed'));
  const native = runNativeBanner();
  await page.goto(address);
  await screenHas(page, 'Computing system speed');
  await page.evaluate(() => {
    const wait = Module.page.wait;
    Module.page.wait = (milliseconds, untilKey) => {
      const text = document.getElementById('screen-text').textContent;
      if (!text.includes('Computing system speed') && !window.probe.calibrated) window.probe.calibrated = performance.now();
      if (untilKey && window.probe.calibrated && !window.probe.firstKeyWait) window.probe.firstKeyWait = performance.now();
      return wait(milliseconds, untilKey);
    };
  });
  await page.waitForFunction(() => window.probe.firstKeyWait, { timeout: 90000, polling: 100 });
  const figures = await page.evaluate(() => {
    const start = window.probe.seen['Computing system speed'];
    // The gaps between two ticks of a 5 ms timer that began after the measurement's screen was up.
    const stalls = window.probe.gaps.filter(([time, gap]) => time - gap >= start && time <= window.probe.calibrated)
      .map(([, gap]) => gap);
    return { stall: Math.max(...stalls), banner: (window.probe.firstKeyWait - window.probe.calibrated) / 1000 };
  });
  figures.native = await native;
  await context.close();
  return figures;
}

async function main() {
  const { server, address } = await serveSite(site);
  const { browser, close } = await startChromium();
  const row = (what, figure, target) => console.log(`${what.padEnd(44)} ${figure.padEnd(36)} ${target}`);
  try {
    const loads = await loadToFirstScreen(browser, address);
    const { page: blank, context: blankContext } = await newPage(browser);
    await blank.goto('about:blank');
    await sleep(2000);
    const emptyPage = await cpuPercent(browser);
    await blankContext.close();

    // The CPU is measured on a page without the probes, which cost some themselves.
    const { page, context } = await newPage(browser);
    await page.goto(`${address}?seed=42&skip-title`);
    await screenHas(page, 'How many people are playing?');
    await sleep(2000);
    const typing = await cpuPercent(browser);
    for (const answer of ['2', '5', '10', 'c', 'Ann', 'Bob']) {
      await page.keyboard.type(answer);
      await page.keyboard.press('Enter');
    }
    await screenHas(page, 'Is this OK');
    await sleep(2000);
    const question = await cpuPercent(browser);
    await page.keyboard.type('y');
    await screenHas(page, 'From :');
    await sleep(2000);
    const entry = await cpuPercent(browser);
    await context.close();

    const { page: typed, context: typedContext } = await newPage(browser);
    await installProbes(typed);
    await typed.goto(`${address}?skip-title`);
    await screenHas(typed, 'How many people are playing?');
    const latencies = await keyToCanvas(typed);
    await typedContext.close();
    const startUp = await startUpFigures(browser, address);

    console.log(`The web page in headless chromium ${(await browser.version())}, ${os.cpus().length} cores:`);
    row('what', 'measured', 'target');
    row('transfer of the whole page, gzip', `${(transferSize() / 1024).toFixed(0)} KB`, '<= 300 KB');
    row(`page load to the first screen (${LOADS} loads)`, `median ${median(loads).toFixed(0)} ms, ${Math.min(...loads).toFixed(0)}-${Math.max(...loads).toFixed(0)}`, '<= 500 ms');
    row('CPU of an empty page, % of a core', emptyPage.text, '');
    row('CPU at a question (Is this OK, Y/N)', question.text, '<= 3 %');
    row('CPU at a typed answer (the cursor blinks)', typing.text, '');
    row('CPU in a turn entry, message line running', entry.text, '<= 8 %');
    row(`key to canvas (${KEYS} keys)`, `median ${median(latencies).toFixed(1)} ms, worst ${Math.max(...latencies).toFixed(1)}`, '<= 5 ms, <= 50 ms');
    row('longest stall during the speed measurement', `${startUp.stall.toFixed(0)} ms`, '<= 50 ms');
    row('banner: page against native, same time', `${startUp.banner.toFixed(2)} s / ${startUp.native.toFixed(2)} s (${(((startUp.banner / startUp.native) - 1) * 100).toFixed(1)} %)`, 'within 5 %');
  } finally {
    await close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
