// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the page and drives it in headless Chromium.
//   node page.mjs PAGE_DIR serve [PORT]                    serve the page, print its address
//   node page.mjs PAGE_DIR trace INPUT FRAMES OUT [--stage S | --boss S] [--no-draw]
//                                                          write the page's trace of a scripted run
//   node page.mjs PAGE_DIR shot FRAME OUT [INPUT]          picture of the page after that frame
//   node page.mjs PAGE_DIR load                            milliseconds from opening to the logo
//   node page.mjs PAGE_DIR keeps                           a player's file survives a reload
// Needs playwright-core (NODE_PATH) and Chromium (QM_CHROMIUM, else /usr/bin/chromium).
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.txt': 'text/plain' };
// A whole run can take minutes of the browser's time on a busy machine.
const RUN_TIMEOUT_MS = 60 * 60 * 1000;
// Storing a small file takes well under a second; a page that never stores fails sooner.
const STORE_TIMEOUT_MS = 60 * 1000;

// A plain file server for the page folder; /input.txt is the run's script.
function serve(dir, port, inputFile) {
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path === '/input.txt' && inputFile ? inputFile
      : join(dir, normalize(path === '/' ? '/quellmark.html' : path).replace(/^(\.\.[/\\])+/, ''));
    try {
      const body = readFileSync(file);
      res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-store' });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// A fresh Chromium with an empty profile; the page's console goes to standard error.
async function openBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'quellmark-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.QM_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1000, height: 750 },
    deviceScaleFactor: 1,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=no-user-gesture-required'],
  });
  const page = context.pages()[0] || await context.newPage();
  page.on('console', (m) => process.stderr.write(`page: ${m.text()}\n`));
  page.on('pageerror', (e) => process.stderr.write(`page error: ${e.message}\n`));
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { page, close };
}

// Opens the page with these options and waits until its scripted run ends.
async function runScripted(page, base, options) {
  await page.goto(`${base}/quellmark.html?${new URLSearchParams(options)}`);
  await page.waitForFunction(() => window.quellmark && window.quellmark.finished !== 0, null,
                             { timeout: RUN_TIMEOUT_MS, polling: 500 });
  const finished = await page.evaluate(() => window.quellmark.finished);
  if (finished !== 1) throw new Error(`the page's run failed (status ${finished})`);
}

async function main() {
  const [dir, command, ...rest] = process.argv.slice(2);
  if (command === 'serve') {
    const server = await serve(dir, Number(rest[0] || 8000));
    console.log(`Quellmark is served at http://127.0.0.1:${server.address().port}/quellmark.html (Ctrl+C stops)`);
    return;
  }
  const input = command === 'trace' ? rest[0] : command === 'shot' ? rest[2] : undefined;
  const server = await serve(dir, 0, input);
  const base = `http://127.0.0.1:${server.address().port}`;
  const { page, close } = await openBrowser();
  try {
    if (command === 'trace') {
      const [, frames, out, ...extra] = rest;
      const options = { input: '/input.txt', frames, trace: '1', 'no-draw': '1' };
      for (let i = 0; i < extra.length; i++) {
        if (extra[i] === '--stage' || extra[i] === '--boss') options[extra[i].slice(2)] = extra[++i];
        else if (extra[i] === '--draw') delete options['no-draw'];
        else throw new Error(`unknown option ${extra[i]}`);
      }
      await runScripted(page, base, options);
      const trace = await page.evaluate(() => Module.FS.readFile('/trace.jsonl', { encoding: 'utf8' }));
      writeFileSync(out, trace);
    } else if (command === 'shot') {
      const [frame, out, script] = rest;
      const options = { frames: String(Number(frame) + 1), 'stop-at': frame };
      if (script) options.input = '/input.txt';
      await runScripted(page, base, options);
      // The page's own button would show in the canvas's corner.
      await page.evaluate(() => { document.getElementById('full').style.display = 'none'; });
      await page.locator('#canvas').screenshot({ path: out });
    } else if (command === 'load') {
      const start = Date.now();
      await page.goto(`${base}/quellmark.html`);
      await page.waitForFunction(() => window.quellmark.logoMs >= 0, null, { timeout: RUN_TIMEOUT_MS, polling: 50 });
      console.log(`logo after ${Date.now() - start} ms`);
    } else if (command === 'keeps') {
      // A file the game writes into the player's folder is in the browser's
      // storage once the page says it stored it, and is there after a reload.
      const path = '/home/web_user/quellmark/kept.txt';
      await page.goto(`${base}/quellmark.html`);
      await page.waitForFunction(() => window.quellmark.scene >= 0, null, { timeout: RUN_TIMEOUT_MS });
      await page.evaluate((p) => Module.FS.writeFile(p, 'whole'), path);
      await page.waitForFunction(() => window.quellmark.stores > 0, null, { timeout: STORE_TIMEOUT_MS });
      await page.reload();
      await page.waitForFunction(() => window.quellmark.scene >= 0, null, { timeout: RUN_TIMEOUT_MS });
      const kept = await page.evaluate((p) => {
        try { return Module.FS.readFile(p, { encoding: 'utf8' }); } catch { return null; }
      }, path);
      if (kept !== 'whole') throw new Error(`the player's file was ${kept === null ? 'lost' : 'changed'} by a reload`);
      console.log("the player's files survive a reload");
    } else {
      throw new Error(`unknown command ${command}`);
    }
  } finally {
    await close();
    server.close();
  }
}

main().catch((e) => {
  process.stderr.write(`page.mjs: ${e.message}\n`);
  process.exit(1);
});
