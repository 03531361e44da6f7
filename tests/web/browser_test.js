// The page in a real browser: Debian's chromium, headless, drawing WebGL 2
// with SwiftShader, driven by playwright-core.
//   node tests/web/browser_test.js SITE_DIR NATIVE_BUILD PLAYWRIGHT_DIR
// SITE_DIR is scripts/web's bin/ (the page), NATIVE_BUILD the desktop build
// whose game gives the reference trace, PLAYWRIGHT_DIR holds
// node_modules/playwright-core. CHROMIUM names the browser (default: chromium
// on PATH). Prints one line per check and exits 1 when one fails.
'use strict';
const fs = require('fs');
const path = require('path');
const os = require('os');
const { execFileSync } = require('child_process');

const [site, native, pwDir] = process.argv.slice(2).map((p) => p && path.resolve(p));
if (!site || !native || !pwDir) {
  console.error('usage: node tests/web/browser_test.js SITE_DIR NATIVE_BUILD PLAYWRIGHT_DIR');
  process.exit(2);
}
const { chromium } = require(path.join(pwDir, 'node_modules', 'playwright-core'));
const { serve, launch } = require('./page.js');
const root = path.resolve(__dirname, '..', '..');
const replays = path.join(root, 'tests', 'replays');
const screens = path.join(root, 'tests', 'screens');

// The comparison of the screenshot tests (tests/platform/screens_test.cpp):
// the 4 x 4 mean of the view against the 200 x 150 reference; a pixel changes
// when a channel leaves the range of the reference around it by more than 24;
// at most 40 may change.
function compareScreens(full, want) {
  const W = 200, H = 150, small = new Uint8Array(W * H * 4);
  for (let y = 0; y < H; ++y)
    for (let x = 0; x < W; ++x)
      for (let c = 0; c < 3; ++c) {
        let sum = 0;
        for (let dy = 0; dy < 4; ++dy)
          for (let dx = 0; dx < 4; ++dx) sum += full.data[((y * 4 + dy) * 800 + x * 4 + dx) * 4 + c];
        small[(y * W + x) * 4 + c] = Math.floor((sum + 8) / 16);
      }
  let changed = 0, largest = 0;
  for (let y = 0; y < H; ++y)
    for (let x = 0; x < W; ++x) {
      const lo = [255, 255, 255], hi = [0, 0, 0];
      for (let dy = -1; dy <= 1; ++dy)
        for (let dx = -1; dx <= 1; ++dx) {
          const nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
          for (let c = 0; c < 3; ++c) {
            const v = want.data[(ny * W + nx) * 4 + c];
            lo[c] = Math.min(lo[c], v);
            hi[c] = Math.max(hi[c], v);
          }
        }
      let gap = 0;
      for (let c = 0; c < 3; ++c) gap = Math.max(gap, lo[c] - small[(y * W + x) * 4 + c], small[(y * W + x) * 4 + c] - hi[c]);
      if (gap > 24) { ++changed; largest = Math.max(largest, gap); }
    }
  return { changed, largest };
}

const results = [];
function check(name, ok, detail) {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

async function main() {
  const server = await serve(site);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(chromium);
  const errors = [];
  // Opens the page with the game's command line and files put into its file
  // system first; resolves with the exit status once the game has ended.
  async function run(args, files, during, keep) {
    // A page of 800 x 720 gives the picture 800 x 600, the size of the desktop's references.
    const context = keep || await browser.newContext({ viewport: { width: 800, height: 720 } });
    const page = await context.newPage();
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    // /out is where the game writes what the test reads back.
    await page.addInitScript((f) => { window.velmoraFiles = f; }, { '/out/.keep': '', ...(files || {}) });
    const query = args.map((a) => 'arg=' + encodeURIComponent(a)).join('&');
    await page.goto(base + (query ? '?' + query : ''));
    if (during) await during(page);
    await page.waitForFunction(() => window.velmoraExit !== undefined, null, { timeout: 480000 });
    const status = await page.evaluate(() => window.velmoraExit);
    return { page, context, status };
  }
  const read = (page, file) => page.evaluate((f) => Array.from(FS.readFile(f)), file).then((a) => Buffer.from(a));
  const pixels = (page, png) => page.evaluate(async (bytes) => {
    const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const d = g.getImageData(0, 0, bitmap.width, bitmap.height);
    return { width: d.width, height: d.height, data: Array.from(d.data) };
  }, Array.from(png));

  try {
    // 1. The language screen appears, keys reach the game.
    {
      const frames = 240;
      const { page, context, status } = await run(
        ['--windowed', '--screenshot', '5:/out/language.png', '--trace', '/out/keys.jsonl', '--frames', String(frames)], {},
        async (p) => {
          await p.waitForFunction(() => document.getElementById('loading').hidden, null, { timeout: 120000 });
          await p.waitForTimeout(1500);  // the language screen is up by then
          await p.locator('#canvas').click();
          for (const key of ['ArrowDown', 'Enter']) {
            await p.keyboard.press(key);
            await p.waitForTimeout(200);
          }
        });
      check('the page plays and ends with status 0', status === 0, `status ${status}`);
      const trace = (await read(page, '/out/keys.jsonl')).toString().trim().split('\n').map((l) => JSON.parse(l));
      const first = trace.find((l) => l.screen === 'language');
      check('the language screen appears', !!first, first ? `from frame ${first.frame}` : 'never');
      // Slovak is the choice until Down moves it; Enter leaves the screen.
      const moved = trace.find((l) => l.screen !== 'language' && first && l.frame > first.frame);
      check('keys reach the game (Down, Enter choose English)', !!moved && moved.LanguageName === 'english',
            moved ? `frame ${moved.frame}: ${moved.screen}, ${moved.LanguageName}` : 'the language screen stayed');
      const shot = await pixels(page, await read(page, '/out/language.png'));
      const want = await pixels(page, fs.readFileSync(path.join(screens, 'language.png')));
      const d = compareScreens(shot, want);
      check("the game's screenshot of the language screen matches the desktop's", shot.width === 800 && d.changed <= 40,
            `${d.changed} of 30000 pixels differ (largest ${d.largest}; at most 40 may)`);
      await context.close();
    }
    // The mouse is locked on a click, Alt+Enter makes the game full screen.
    {
      const { page, context } = await run(['--windowed', '--frames', '600'], {}, async (p) => {
        await p.waitForFunction(() => document.getElementById('loading').hidden, null, { timeout: 120000 });
        await p.waitForTimeout(500);
        await p.locator('#canvas').click();
        await p.waitForTimeout(300);
        const locked = await p.evaluate(() => document.pointerLockElement === document.getElementById('canvas'));
        check('a click on the picture locks the mouse pointer', locked);
        await p.keyboard.down('Alt');
        await p.keyboard.press('Enter');
        await p.keyboard.up('Alt');
        await p.waitForTimeout(300);
        await p.keyboard.press('Shift');  // the browser grants full screen in an input's handler
        await p.waitForTimeout(300);
        const full = await p.evaluate(() => !!document.fullscreenElement);
        check('Alt+Enter makes the game full screen', full);
        await p.evaluate(() => { window.velmoraExit = 'left'; });
      });
      await context.close();
    }
    // 2. Settings and progress stay across reloads: a played start of level 1
    //    writes the progress file; the next page of the same browser, which
    //    writes nothing, finds it.
    {
      const { page, context } = await run(['--windowed', '--level', '1'], {}, async (p) => {
        await p.waitForFunction(() => { try { return FS.stat('/home/web_user/.local/state/velmora/progress'); }
                                        catch (e) { return false; } }, null, { timeout: 120000 });
        await p.waitForTimeout(1000);  // the copy into IndexedDB
        await p.evaluate(() => { window.velmoraExit = 'left'; });
      });
      await page.close();
      const next = await run(['--version'], {}, null, context);
      const kept = await next.page.evaluate(() => {
        try { return new TextDecoder().decode(FS.readFile('/home/web_user/.local/state/velmora/progress')); }
        catch (e) { return null; }
      });
      check('progress is kept across reloads (IndexedDB)', kept !== null, kept === null ? 'gone' : JSON.stringify(kept.trim()));
      await context.close();
    }
    // 3. Level 1's committed replay in the page: the trace of the desktop, byte for byte.
    {
      const replay = fs.readFileSync(path.join(replays, 'level1.replay'), 'utf8');
      const arrival = +/^# arrival at frame (\d+)/m.exec(replay)[1];
      const frames = String(arrival + 100);
      const common = ['--level', '1', '--dt', '1', '--frames', frames];
      const started = Date.now();
      const { page, context, status } = await run(
        ['--windowed', '--no-vsync', '--input', '/replays/level1.replay', '--trace', '/out/level1.jsonl',
         '--screenshot', '55:/out/level1_start.png', ...common], { '/replays/level1.replay': replay });
      const seconds = (Date.now() - started) / 1000;
      check('level 1 from its replay ends with status 0', status === 0, `status ${status}, ${seconds.toFixed(1)} s`);
      const browserTrace = await read(page, '/out/level1.jsonl');
      const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-native-'));
      execFileSync(path.join(native, 'bin', 'velmora'), ['--headless', '--data', path.join(native, 'bin'), '--input',
        path.join(replays, 'level1.replay'), '--trace', path.join(tmp, 'level1.jsonl'), ...common]);
      const nativeTrace = fs.readFileSync(path.join(tmp, 'level1.jsonl'));
      fs.rmSync(tmp, { recursive: true, force: true });
      const same = Buffer.compare(browserTrace, nativeTrace) === 0;
      let where = '';
      if (!same) {
        const a = browserTrace.toString().split('\n'), b = nativeTrace.toString().split('\n');
        const i = a.findIndex((l, k) => l !== b[k]);
        where = `first difference on line ${i + 1} of ${b.length - 1}`;
      }
      check("level 1's replay in the page gives the desktop's trace byte for byte", same,
            same ? `${nativeTrace.length} bytes, ${frames} frames` : where);
      const shot = await pixels(page, await read(page, '/out/level1_start.png'));
      const want = await pixels(page, fs.readFileSync(path.join(screens, 'level1_start.png')));
      const d = compareScreens(shot, want);
      check("the game's screenshot of level 1 matches the desktop's", d.changed <= 40,
            `${d.changed} of 30000 pixels differ (largest ${d.largest}; at most 40 may)`);
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  if (errors.length) console.log('the page reported:\n  ' + errors.join('\n  '));
  const failed = results.filter((r) => !r).length;
  console.log(`browser: ${results.length - failed} of ${results.length} checks passed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => { console.error(e); process.exit(1); });
