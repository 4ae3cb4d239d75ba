// The browser build's figures: node bench/web/web_figures.mjs [PAGE_DIR]
// - the page's transfer size, each file gzip-compressed as the server sends it;
// - load to the menu's first frame (the welcome card on screen) in headless chromium;
// - NukeArea level 5's frame time with the built-in player, 1280×720, after the level is in.
// Compare with the native build: `render_bench 600 5 NukeArea` under Xvfb (bench/render).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { openBrowser, openPage, pageDir, waitForControl, waitForText } from '../../tests/web/browser.mjs';

const dir = process.argv[2] || pageDir;
let raw = 0, packed = 0;
for (const name of fs.readdirSync(dir)) {
  const body = fs.readFileSync(path.join(dir, name));
  raw += body.length;
  packed += zlib.gzipSync(body, { level: 6 }).length;
}
const mb = (bytes) => (bytes / 1e6).toFixed(1);
console.log(`transfer: ${mb(packed)} MB gzip (${mb(raw)} MB as built)`);

const screen = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 };
const session = await openBrowser();
try {
  const loads = [];
  for (let run = 0; run < 3; ++run) {
    const { page, context } = await openPage(session.browser, screen);
    const started = Date.now();
    await page.goto(session.url);
    await waitForControl(page, 'TutorialDone', 120000);
    loads.push(Date.now() - started);
    await context.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`load to the menu: ${loads[1]} ms median of ${loads.join(', ')} ms`);

  const { page } = await openPage(session.browser, screen);
  await page.goto(`${session.url}?mode=Campaign&map=NukeArea&level=5&seed=1&autoplay=1`);
  await waitForText(page, 'AmmoText', /\d/, 120000);
  await page.waitForTimeout(3000);
  const frames = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    let last = performance.now();
    function frame(now) {
      times.push(now - last);
      last = now;
      if (times.length < 600) requestAnimationFrame(frame);
      else resolve(times);
    }
    requestAnimationFrame(frame);
  }));
  frames.sort((a, b) => a - b);
  const at = (q) => frames[Math.floor(q * (frames.length - 1))].toFixed(1);
  console.log(`NukeArea level 5: frame median ${at(0.5)} ms, p95 ${at(0.95)} ms over ${frames.length} frames`);
} finally {
  await session.close();
}
