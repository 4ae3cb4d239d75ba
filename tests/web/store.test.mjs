// A damaged saved game in the browser starts a fresh one with one line, and the menu still comes.
import test from 'node:test';
import assert from 'node:assert/strict';
import { withBrowser, openPage, desktop, waitForControl } from './browser.mjs';

// Overwrites the page's prefs.db in IndexedDB with bytes that are no SQLite file.
function damageStoredGame(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const get = files.get('/data/prefs.db');
      get.onsuccess = () => {
        const record = get.result;
        record.contents = new TextEncoder().encode('not a database '.repeat(300));
        const put = files.put(record, '/data/prefs.db');
        put.onsuccess = () => resolve();
        put.onerror = () => reject(put.error);
      };
      get.onerror = () => reject(get.error);
    };
  }));
}

test('a damaged saved game starts fresh with one line', () => withBrowser(async (browser, url) => {
  const { page, errors, lines } = await openPage(browser, desktop);
  await page.goto(url);
  await waitForControl(page, 'TutorialDone', 90000);
  await page.waitForFunction(() => window.gunfront.saves > 0 && !window.gunfront.saving, null, { timeout: 30000 });
  await damageStoredGame(page);

  lines.length = 0;
  await page.goto(url);
  await waitForControl(page, 'TutorialDone', 90000);
  const said = lines.filter((line) => /prefs: /.test(line));
  assert.equal(said.length, 1, said.join('\n'));
  assert.match(said[0], /^warning: warning: prefs: \/data\/prefs\.db is damaged .*started an empty store$/);
  assert.deepEqual(errors, []);
}));
