// The zombie mode and a team deathmatch play a minute each with the autoplay, without a
// console error.
import test from 'node:test';
import assert from 'node:assert/strict';
import { withBrowser, openPage, desktop, waitForEnd } from './browser.mjs';

const modes = [
  ['Zombie', 'mode=Zombie&level=1'],
  ['team deathmatch Map1', 'mode=MultiPlayer&map=Map1'],
];

for (const [name, query] of modes) {
  test(`${name} plays a minute`, () => withBrowser(async (browser, url) => {
    const { page, errors } = await openPage(browser, desktop);
    await page.goto(`${url}?${query}&seed=1&autoplay=1&seconds=60`);
    const end = await waitForEnd(page, 300000);
    assert.deepEqual(errors, []);
    assert.equal(end.code, 0);
  }));
}
