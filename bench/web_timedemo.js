// The browser's --timedemo of a level: the page in Debian's chromium
// (headless, SwiftShader), the game's own summary lines printed as they come.
//   node bench/web_timedemo.js SITE_DIR PLAYWRIGHT_DIR LEVEL
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch } = require('../tests/web/page.js');

async function main() {
  const [site, pwDir, level] = process.argv.slice(2);
  const { chromium } = require(path.join(path.resolve(pwDir), 'node_modules', 'playwright-core'));
  const replay = fs.readFileSync(path.join(__dirname, '..', 'tests', 'replays', `level${level}.replay`), 'utf8');
  const server = await serve(site);
  const browser = await launch(chromium);
  try {
    const page = await browser.newPage({ viewport: { width: 1024, height: 800 } });
    page.on('console', (m) => { if (/^timedemo:/.test(m.text())) console.log(m.text()); });
    await page.addInitScript((f) => { window.velmoraFiles = f; }, { '/replays/level.replay': replay });
    const args = ['--windowed', '--level', level, '--timedemo', '/replays/level.replay'];
    await page.goto(`http://127.0.0.1:${server.address().port}/?` + args.map((a) => 'arg=' + encodeURIComponent(a)).join('&'));
    await page.waitForFunction(() => window.velmoraExit !== undefined, null, { timeout: 600000 });
    process.exitCode = await page.evaluate(() => window.velmoraExit);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
