// The page on a phone held sideways: it loads, shows the splash and the menu with no console
// error, draws at the device's pixels, and turns the touch controls on by itself; then a level.
import test from 'node:test';
import assert from 'node:assert/strict';
import { withBrowser, openPage, phone, outDir, waitForControl, waitForText } from './browser.mjs';

test('the page loads through the splash to the menu on a phone', () => withBrowser(async (browser, url) => {
  const { page, errors } = await openPage(browser, phone);
  const started = Date.now();
  await page.goto(url);
  await waitForText(page, 'LoadingLabel', /LOADING/, 90000);  // the splash
  await page.screenshot({ path: `${outDir}/splash-phone.png` });
  await waitForControl(page, 'TutorialDone', 90000);  // the menu, with its welcome card
  const toMenuMs = Date.now() - started;
  await page.waitForTimeout(2000);
  await page.screenshot({ path: `${outDir}/menu-phone.png` });
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  assert.deepEqual(canvas, [2340, 1080], 'the drawing buffer has the phone\'s pixels');
  assert.ok(await page.evaluate(() => Module.arguments.includes('--touch')), 'a touch screen turns the touch controls on');
  console.log(`load to the menu: ${toMenuMs} ms`);

  assert.deepEqual(errors, []);
  await page.close();

  // A level at the same size, for the eye.
  const level = await openPage(browser, phone);
  await level.page.goto(`${url}?mode=Campaign&map=NukeArea&level=1&seed=1`);
  await waitForText(level.page, 'AmmoText', /\d/, 120000);
  await level.page.waitForTimeout(3000);
  await level.page.screenshot({ path: `${outDir}/level-phone.png` });
  assert.deepEqual(level.errors, []);
}));
