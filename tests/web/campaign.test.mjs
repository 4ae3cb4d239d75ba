// Through the menu with fingers on the controls the end-to-end test taps, to NukeArea level 1;
// the autoplay wins it, and the coins and the unlocked level are still there after the page is
// loaded again.
import test from 'node:test';
import assert from 'node:assert/strict';
import { withBrowser, openPage, desktop, readStore, scriptTaps, tapControl, waitForEnd, waitForText } from './browser.mjs';

test('NukeArea level 1 is won through the menu and its rewards survive a reload', () => withBrowser(async (browser, url) => {
  const { page, errors, lines } = await openPage(browser, { ...desktop, hasTouch: true });
  // The autoplay plays the desktop's controls; the menu takes the fingers all the same.
  await page.goto(`${url}?seed=1&autoplay=1&exit-on-result=1&max-seconds=400&touch=0`);
  const cdp = await page.context().newCDPSession(page);
  for (const control of scriptTaps('campaign_nuke_area_1.txt')) {
    await tapControl(page, cdp, control);
    await page.waitForTimeout(400);  // the panel's transition
  }
  const end = await waitForEnd(page, 900000);
  assert.equal(end.result, 'result: victory mode=Campaign map=NukeArea level=1');
  assert.equal(end.code, 0);
  const won = await readStore(page);
  assert.ok(won && won.Cash > 0, `coins were stored: ${JSON.stringify(won)}`);
  assert.ok(won.Unlock >= 1, 'the unlocked level was stored');

  lines.length = 0;
  await page.goto(url);
  // The menu's coin counter counts up to the stored coins.
  await waitForText(page, 'Coins', new RegExp(`^${won.Cash}$`), 90000);
  assert.ok(!lines.some((line) => /no saved game/.test(line)), 'the reloaded page found the saved game');
  const reloaded = await readStore(page);
  assert.equal(reloaded.Cash, won.Cash);
  assert.equal(reloaded.Unlock, won.Unlock);
  assert.deepEqual(errors, []);
}));
