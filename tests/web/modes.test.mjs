// The zombie mode and a team deathmatch play a minute each with the autoplay, side by side,
// without a console error.
import test from 'node:test';
import assert from 'node:assert/strict';
import { withBrowser, openPage, desktop, waitForEnd } from './browser.mjs';

const modes = [
  ['Zombie', 'mode=Zombie&level=1'],
  ['team deathmatch Map1', 'mode=MultiPlayer&map=Map1&level=1'],
];

// One browser each: a second page in the same browser may be drawn as a background tab, whose
// frames the browser holds back.
test('the zombie mode and a team deathmatch play a minute each', async () => {
  await Promise.all(modes.map(([name, query]) => withBrowser(async (browser, url) => {
    const { page, errors } = await openPage(browser, desktop);
    await page.goto(`${url}?${query}&seed=1&autoplay=1&seconds=60`);
    const end = await waitForEnd(page, 600000);
    assert.deepEqual(errors, [], `${name}: console errors`);
    assert.equal(end.code, 0, `${name}: exit code`);
  })));
});
