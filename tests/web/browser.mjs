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
  const server = await serve(pageDir, 0);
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
  page.on('pageerror', (error) => errors.push(String(error)));
  return { context, page, errors, lines };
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
