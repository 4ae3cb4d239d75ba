// Shared by the browser tests: Debian's chromium driven headless through playwright-core, the
// page served from build/web by the game's own server, and the console collected.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../scripts/serve-web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../..');
export const pageDir = process.env.GF_WEB_DIR || path.join(sourceDir, 'build/web');
export const outDir = process.env.GF_WEB_OUT || path.join(sourceDir, 'build/web-test');

/** The chromium to drive: $CHROMIUM, else the first on PATH. */
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

/** A phone held sideways: 2340×1080 pixels at a device pixel ratio of 3. */
export const phone = { viewport: { width: 780, height: 360 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
/** A small desktop window, for the long runs. */
export const desktop = { viewport: { width: 640, height: 360 }, deviceScaleFactor: 1 };

/**
 * Opens the browser and serves the page. Returns {browser, url, close}.
 * The flags keep chromium off the network this machine does not have; WebGL runs on its
 * software renderer.
 */
export async function openBrowser() {
  fs.mkdirSync(outDir, { recursive: true });
  // The end-to-end tests' input scripts are served beside the page.
  const server = await serve(pageDir, 0, { '/scripts/': path.join(sourceDir, 'tests/e2e/menu') });
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
                '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--autoplay-policy=no-user-gesture-required'];
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args,
                                          chromiumSandbox: process.getuid?.() !== 0 });
  return {
    browser,
    url: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

/** A new page in a fresh context; `errors` gathers every console error and page failure. */
export async function openPage(browser, device, context) {
  context = context || (await browser.newContext(device));
  const page = await context.newPage();
  const errors = [];
  const lines = [];
  page.on('console', (message) => {
    lines.push(`${message.type()}: ${message.text()}`);
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error.stack || error)));
  return { context, page, errors, lines };
}

/** Waits until the named object's text matches `pattern` (the game is showing that screen). */
export async function waitForText(page, name, pattern, timeoutMs) {
  await page.waitForFunction(([object, source]) => new RegExp(source).test(window.gunfront?.text(object) || ''),
                             [name, pattern.source], { timeout: timeoutMs, polling: 250 });
}

/** Waits until the named control shows on screen; returns its centre in CSS pixels. */
export async function waitForControl(page, name, timeoutMs) {
  const handle = await page.waitForFunction((control) => window.gunfront?.screenPoint(control) || false, name,
                                            { timeout: timeoutMs, polling: 200 });
  return handle.jsonValue();
}

/** Waits until one of the game's lines matches `pattern`; returns it. */
export async function waitForLine(page, pattern, timeoutMs) {
  const handle = await page.waitForFunction(
    ([source, flags]) => {
      const re = new RegExp(source, flags);
      return (window.gunfront?.lines || []).find((line) => re.test(line)) || false;
    },
    [pattern.source, pattern.flags],
    { timeout: timeoutMs, polling: 250 });
  return handle.jsonValue();
}

/** The game's store as the page keeps it in IndexedDB: {key: value} of prefs.db, read by python3's sqlite3. */
export async function readStore(page) {
  const bytes = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/prefs.db');
      get.onerror = () => reject(get.error);
      get.onsuccess = () => resolve(get.result ? Array.from(get.result.contents) : null);
    };
  }));
  if (!bytes) return null;
  const file = path.join(outDir, `prefs-${process.pid}.db`);
  fs.writeFileSync(file, Buffer.from(bytes));
  const json = execFileSync('python3', ['-c', [
    'import json, sqlite3, sys',
    'con = sqlite3.connect(sys.argv[1])',
    'print(json.dumps(dict(con.execute("SELECT key, value FROM prefs"))))',
  ].join('\n'), file], { encoding: 'utf8' });
  fs.rmSync(file);
  return JSON.parse(json);
}

/** Waits for the run to end (the page's exit code) and for the store's last push to IndexedDB. */
export async function waitForEnd(page, timeoutMs) {
  await page.waitForFunction(() => window.gunfront?.exitCode !== null && !window.gunfront.saving,
                             null, { timeout: timeoutMs, polling: 500 });
  return page.evaluate(() => ({ code: window.gunfront.exitCode, result: window.gunfront.result }));
}

/** Runs `body(browser, url)` with a browser and the page served, and closes both after. */
export async function withBrowser(body) {
  const session = await openBrowser();
  try {
    return await body(session.browser, session.url);
  } finally {
    await session.close();
  }
}

/** A finger on the page through the DevTools protocol: `points` are [x, y] CSS pixels. */
export async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
}

/** Waits until the named control shows, then taps its centre with a finger. */
export async function tapControl(page, cdp, name, timeoutMs = 60000) {
  const point = await waitForControl(page, name, timeoutMs);
  await touch(cdp, 'touchStart', [point]);
  await page.waitForTimeout(80);
  await touch(cdp, 'touchEnd', []);
  return point;
}

/** The controls an end-to-end input script taps, in order ("0.5 tap Modes" lines). */
export function scriptTaps(name) {
  const text = fs.readFileSync(path.join(sourceDir, 'tests/e2e/menu', name), 'utf8');
  return text.split('\n').map((line) => line.match(/^\s*[\d.]+\s+tap\s+(.+?)\s*$/)).filter(Boolean).map((m) => m[1]);
}
