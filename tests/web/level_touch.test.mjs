// A level on a touch screen: a drag on the stick walks the player, a tap on FIRE spends a round.
// (A small screen: the software renderer keeps a phone's pixels to a few frames a second.)
import test from 'node:test';
import assert from 'node:assert/strict';
import { withBrowser, openPage, desktop, touch, waitForText } from './browser.mjs';

test('touch drives the player in NukeArea level 1', () => withBrowser(async (browser, url) => {
  const { page, errors } = await openPage(browser, { ...desktop, hasTouch: true, isMobile: true });
  await page.goto(`${url}?mode=Campaign&map=NukeArea&level=1&seed=1`);
  await waitForText(page, 'AmmoText', /\d/, 120000);
  await page.waitForTimeout(3000);

  const cdp = await page.context().newCDPSession(page);
  const before = await page.evaluate(() => window.gunfront.position('PlayerController'));
  assert.ok(before, 'the player is in the level');

  // Forward on the stick for two seconds.
  const stick = await page.evaluate(() => window.gunfront.screenPoint('MoveStick'));
  assert.ok(stick, 'the stick shows');
  await touch(cdp, 'touchStart', [stick]);
  for (let step = 1; step <= 20; ++step) {
    await touch(cdp, 'touchMove', [[stick[0], stick[1] - Math.min(step, 5) * 12]]);
    await page.waitForTimeout(100);
  }
  await touch(cdp, 'touchEnd', []);
  const after = await page.evaluate(() => window.gunfront.position('PlayerController'));
  const walked = Math.hypot(after[0] - before[0], after[2] - before[2]);
  assert.ok(walked > 1, `the player walked ${walked.toFixed(2)} m`);

  const ammoBefore = await page.evaluate(() => window.gunfront.text('AmmoText'));
  const fire = await page.evaluate(() => window.gunfront.screenPoint('FireButton'));
  assert.ok(fire, 'FIRE shows');
  await touch(cdp, 'touchStart', [fire]);
  await page.waitForTimeout(300);
  await touch(cdp, 'touchEnd', []);
  await page.waitForTimeout(500);
  const ammoAfter = await page.evaluate(() => window.gunfront.text('AmmoText'));
  assert.notEqual(ammoAfter, ammoBefore, `FIRE spent a round (${ammoBefore} -> ${ammoAfter})`);
  assert.deepEqual(errors, []);
}));
