// The web page in headless chromium, held against the native game: the
// screens of the same seed and keys as text and as pictures, the keys the page
// must swallow, a save that outlives a reload, its download, the rescue of a
// game whose page was left, and saved games added from files. Usage: node
// browser.mjs SITE REFERENCE (REFERENCE: the shots of browser.shots and
// loaded.shots and the native TEST1KDX, as reference-screens writes them).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serveSite, startChromium } from './chromium.mjs';

const [site, reference] = process.argv.slice(2);
const ROWS = 25;
const CHARACTER_ROWS = 24;
// The picture: 80 x 25 cells of 9 x 16 pixels in a border of 18 x 16.
const PICTURE = { width: 756, height: 432, rowTop: (row) => 16 + (row - 1) * 16 };

const referenceText = (shot) => fs.readFileSync(path.join(reference, `${shot}.txt`), 'utf8');
const firstRows = (text, count) => text.split('\n').slice(0, count).join('\n');

async function screenText(page) {
  return page.$eval('#screen-text', (element) => element.textContent);
}

// Waits until the page's screen shows what the native game showed (in its
// first `rows` rows), and says what differs when it never does.
async function expectScreen(page, shot, rows = ROWS) {
  const expected = firstRows(referenceText(shot), rows);
  try {
    await page.waitForFunction((want, count) => {
      const text = document.getElementById('screen-text').textContent;
      return text.split('\n').slice(0, count).join('\n') === want;
    }, { timeout: 15000, polling: 50 }, expected, rows);
  } catch (timeout) {
    assert.equal(firstRows(await screenText(page), rows), expected, `the screen of ${shot}`);
  }
}

// The canvas against the native picture, pixel for pixel, in its first `rows`
// character rows and the border above them. The canvas holds the picture at
// whole factors, each native pixel a block of `across` by `down` canvas
// pixels; the test's window is sized for factors of 1. The page draws the
// changes of a frame at most once an animation frame: the canvas is read as
// an image until it matches, for up to 3 seconds.
async function expectPicture(page, shot, rows = ROWS, [across, down] = [1, 1]) {
  const png = fs.readFileSync(path.join(reference, shot)).toString('base64');
  const difference = await page.evaluate(async (data, height, width, across, down) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const native = document.createElement('canvas');
    native.width = image.width;
    native.height = image.height;
    native.getContext('2d').drawImage(image, 0, 0);
    const want = native.getContext('2d').getImageData(0, 0, width, height).data;
    const screen = document.getElementById('screen');
    const copy = document.createElement('canvas');
    copy.width = width * across;
    copy.height = height * down;
    const compare = () => {
      if (screen.width !== copy.width || screen.height % down !== 0 || screen.height / down !== native.height) {
        return `the canvas is ${screen.width} x ${screen.height}, not ${across} x ${down} times the picture`;
      }
      copy.getContext('2d').drawImage(screen, 0, 0);
      const have = copy.getContext('2d').getImageData(0, 0, copy.width, copy.height).data;
      let differing = 0;
      let first = null;
      for (let y = 0; y < copy.height; ++y) {
        for (let x = 0; x < copy.width; ++x) {
          const at = (y * copy.width + x) * 4;
          const from = (Math.floor(y / down) * width + Math.floor(x / across)) * 4;
          if (want[from] !== have[at] || want[from + 1] !== have[at + 1] || want[from + 2] !== have[at + 2]) {
            differing += 1;
            if (!first) first = `x ${x}, y ${y}`;
          }
        }
      }
      return differing === 0 ? '' : `${differing} pixels differ, the first at ${first}`;
    };
    let difference = compare();
    for (let tries = 0; tries < 30 && difference !== ''; ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      difference = compare();
    }
    return difference;
  }, png, rows === ROWS ? PICTURE.height : PICTURE.rowTop(rows + 1), PICTURE.width, across, down);
  assert.equal(difference, '', `the picture of ${shot}`);
}

async function type(page, text) {
  for (const character of text) {
    if (character === '\r') await page.keyboard.press('Enter');
    else if (character === '\x1b') await page.keyboard.press('Escape');
    else await page.keyboard.type(character);
  }
}

// Counts the tones the page is asked for, the error beep included, and those
// it queued to sound.
async function countTones(page) {
  await page.evaluate(() => {
    window.tonesPlayed = 0;
    window.tonesQueued = 0;
    const tone = Module.page.tone;
    Module.page.tone = (...args) => {
      window.tonesPlayed += 1;
      const queued = tone(...args);
      if (queued) window.tonesQueued += 1;
      return queued;
    };
  });
}

// Whether the page kept the last key press from the browser.
async function lastKeyPrevented(page) {
  return page.evaluate(() => window.lastKeyPrevented);
}

async function watchKeys(page) {
  await page.evaluate(() => window.addEventListener('keydown', (event) => { window.lastKeyPrevented = event.defaultPrevented; }));
}

// The page is reloaded in a game: the next visit offers it as the saved game `name`.
async function expectRescueOffered(page, name) {
  await page.reload();
  await page.waitForFunction((line) => document.getElementById('notice').textContent.includes(line), {}, `saved game ${name}.`);
  const links = await page.$$eval('#notice a', (anchors) => anchors.map((anchor) => anchor.getAttribute('href')));
  assert.deepEqual(links, [`?load=${name}`]);
}

async function main() {
  const { server, address } = await serveSite(site);
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'starwrest-downloads-'));
  const { browser, close } = await startChromium();
  const problems = [];
  let passed = 0;
  const check = async (name, body) => {
    await body();
    passed += 1;
    console.log(`ok ${passed} - ${name}`);
  };
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    page.on('console', (message) => { if (message.type() === 'error') problems.push(`console: ${message.text()}`); });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
    page.on('response', (response) => { if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`); });
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

    await check('a new game asks its setup questions', async () => {
      await page.goto(`${address}?seed=42&skip-title`);
      await page.waitForFunction(() => document.getElementById('screen-text').textContent.includes('How many people are playing?'));
      assert.match(await page.$eval('#credit', (element) => element.textContent), /CC BY-SA 4\.0/);
    });
    await check('the setup typed as keys shows the native galaxy, as text and picture', async () => {
      await watchKeys(page);
      await type(page, '2\r5\r10\rc\rAnn\rBob\r');
      await expectScreen(page, 'galaxy.png');
      await expectPicture(page, 'galaxy.png');
    });
    await check('the first turn shows the native screen (the message line runs by the clock)', async () => {
      await type(page, 'y');
      await expectScreen(page, 'turn.png', CHARACTER_ROWS);
      await expectPicture(page, 'turn.png', CHARACTER_ROWS);
    });
    await check('Alt+7 at the order prompt types nothing and stays from the browser', async () => {
      await countTones(page);
      const before = firstRows(await screenText(page), CHARACTER_ROWS);
      await page.keyboard.down('Alt');
      await page.keyboard.press('7');
      await page.keyboard.up('Alt');
      assert.equal(await lastKeyPrevented(page), true);
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.equal(await page.evaluate(() => window.tonesPlayed), 0);
      assert.equal(firstRows(await screenText(page), CHARACTER_ROWS), before);
      // A plain 7 names no planet of ten: the command line beeps and starts over.
      await page.keyboard.press('7');
      await page.waitForFunction(() => window.tonesPlayed === 1, { timeout: 5000 });
    });
    await check('a key pressed faster than its beeps sound leaves no long tail of sound', async () => {
      const presses = 40;
      for (let press = 0; press < presses; ++press) await page.keyboard.press('7');
      await page.waitForFunction((count) => window.tonesPlayed === count, { timeout: 5000 }, presses + 1);
      // Each beep lasts 0.25 s: about six fill the 1.5 s a tone may wait.
      const queued = await page.evaluate(() => window.tonesQueued);
      assert.ok(queued >= 1 && queued <= 12, `${queued} of ${presses + 1} beeps queued`);
    });
    await check('the message line off, the whole screen is the native one', async () => {
      await type(page, '\x1b4');
      await expectScreen(page, 'quiet.png');
      await expectPicture(page, 'quiet.png');
    });
    await check('in a larger window the canvas holds each PC pixel as a block of whole pixels', async () => {
      // 1866 x 1440 pixels of the PC's shape fit: 2 canvas pixels across and 3 down for each.
      await page.setViewport({ width: 2000, height: 1500 });
      await expectPicture(page, 'quiet.png', ROWS, [2, 3]);
      await page.setViewport({ width: 1024, height: 768 });
      await expectPicture(page, 'quiet.png');
    });
    await check('a save from the utility menu is listed and downloads as the native file', async () => {
      await type(page, '\x1b5TEST1\r');
      await expectScreen(page, 'saved.png');
      await page.click('#saves summary');
      await page.waitForFunction(() => document.getElementById('save-list').textContent.includes('TEST1'));
      await page.evaluate(() => [...document.querySelectorAll('#save-list li')].find((item) => item.textContent.startsWith('TEST1'))
        .querySelector('button').click());
      const file = path.join(downloads, 'TEST1KDX');
      for (let tries = 0; tries < 100 && !fs.existsSync(file); ++tries) await new Promise((resolve) => setTimeout(resolve, 50));
      assert.deepEqual(fs.readFileSync(file), fs.readFileSync(path.join(reference, 'TEST1KDX')));
    });
    await check('leaving the page mid-game keeps it as RESCUE, which the next visit offers', async () => {
      await expectRescueOffered(page, 'RESCUE');
      await page.click('#notice a');
      await page.waitForFunction(() => location.search === '?load=RESCUE');
      await expectScreen(page, 'loaded.png');
      await expectPicture(page, 'loaded.png');
    });
    await check('the save survives the reload and loads', async () => {
      await page.goto(`${address}?load=TEST1&skip-title`);
      await expectScreen(page, 'loaded.png');
      await page.click('#saves summary');
      await page.waitForFunction(() => /RESCUE.*TEST1/s.test(document.getElementById('save-list').textContent));
    });
    await check('leaving a game that is not the rescue keeps it under the next free name', async () => {
      await expectRescueOffered(page, 'RESCUE1');
      await page.click('#saves summary');
      await page.waitForFunction(() => ['RESCUE ', 'RESCUE1 ', 'TEST1 '].every((name) => document.getElementById('save-list').textContent.includes(name)));
    });
    await check('a game with computer players carries on with them after a reload', async () => {
      await page.goto(`${address}?seed=5&skip-title&computer=1&level=hard&quick-battles`);
      await page.waitForFunction(() => document.getElementById('screen-text').textContent.includes('How many people are playing?'));
      await type(page, '2\r10\r12\rc\rAnn\ry');
      await page.waitForFunction(() => document.getElementById('screen-text').textContent.includes('From :'));
      await page.reload();
      await page.waitForFunction(() => document.getElementById('notice').textContent.includes('kept as the saved game RESCUE'));
      const links = await page.$$eval('#notice a', (anchors) => anchors.map((anchor) => anchor.getAttribute('href')));
      assert.match(links.join(' '), /^\?load=RESCUE\d*&computer=1&level=hard&quick-battles$/);
    });
    await check('a bad address option says so in one line', async () => {
      await page.goto(`${address}?seed=many`);
      await page.waitForFunction(() => document.getElementById('notice').textContent.includes("seed: invalid value 'many'"));
      await page.goto(`${address}?load=NOSUCH`);
      await page.waitForFunction(() => /there is no saved game \S*NOSUCHKDX/.test(document.getElementById('notice').textContent));
    });
    await check('of the files added at once, the saved game is kept and the others refused', async () => {
      await page.goto(`${address}?skip-title`);
      await page.waitForFunction(() => document.getElementById('screen-text').textContent.includes('How many people are playing?'));
      const chosen = [['ADDEDKDX', fs.readFileSync(path.join(reference, 'TEST1KDX'))], ['JUNKKDX', 'no game\r\n'], ['notes.txt', 'x']]
        .map(([name, contents]) => {
          fs.writeFileSync(path.join(downloads, name), contents);
          return path.join(downloads, name);
        });
      await (await page.$('#upload')).uploadFile(...chosen);
      await page.waitForFunction(() => document.getElementById('notice').textContent.includes('Added: ADDED.'));
      const line = await page.$eval('#notice', (element) => element.textContent);
      assert.match(line, /^JUNKKDX is not a saved game that can be played\. "notes\.txt" is no saved game's file name/);
      await page.reload();
      await page.click('#saves summary');
      await page.waitForFunction(() => document.getElementById('save-list').textContent.includes('ADDED '));
      assert.doesNotMatch(await page.$eval('#save-list', (element) => element.textContent), /JUNK|notes/);
    });
    await check('no error in the console', async () => {
      assert.deepEqual(problems, []);
    });
  } finally {
    await close();
    server.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  }
  console.log(`${passed} passed, 0 failed`);
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
