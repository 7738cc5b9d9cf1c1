// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the browser tests of Pikto in the browser share: Debian's Chromium,
// headless; a web server of the test's own on 127.0.0.1, which lives in the
// test's process and so ends with it; a tab that notes every request that
// leaves the folder, every console error and every script error; the core,
// taken from the folder's pikto.js, to compute what the page should show; and
// reading the row, the slots and the arrow off the page.
import { readFileSync, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export async function launchBrowser(chromium) {
    return puppeteer.launch({
        executablePath: chromium,
        headless: true,
        // The browser hears the test through a pipe, so it ends when the test does.
        pipe: true,
        // An empty profile that calls no service of its own; the page is ours and
        // reaches nothing, so the sandbox, which root may not use, is left out.
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
            '--disable-sync', '--no-first-run', '--disable-default-apps', '--disable-extensions'],
    });
}

// What every page served gets besides the folder's files: `additions(name,
// body)` gives the bytes to serve for the file `name`, whose own bytes are
// `body` (null where there is none). Set for an engine whose driver hears
// nothing of the page itself (engines.mjs).
let additions = (name, body) => body;
export function addToPages(give) {
    additions = give;
}

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// Serves the folder; `replace` maps a file's name to other bytes to serve in
// its place, or to null for a file that is not there, and may change while it
// serves. With `cacheSeconds`, a browser may keep each file that long, as many
// web servers let it. `folder` may also map paths such as 'a/' to folders,
// each served there, as one host serves several editions. `delays` maps a
// file's name to the milliseconds it takes to come, as on a slow network.
export async function serveFolder(folder, replace = {}, { cacheSeconds = 0, delays = {} } = {}) {
    const folders = typeof folder === 'string' ? { '': folder } : folder;
    const server = http.createServer((request, response) => {
        // A folder is its index.html.
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '')
            .replace(/(^|\/)$/, '$1index.html');
        let body = null;
        if (name in replace) {
            body = replace[name];
        } else {
            const prefix = Object.keys(folders).find((start) => name.startsWith(start));
            const root = prefix === undefined ? null : path.resolve(folders[prefix]);
            const file = root && path.join(root, name.slice(prefix.length));
            if (file?.startsWith(root + path.sep) && statSync(file, { throwIfNoEntry: false })?.isFile()) {
                body = readFileSync(file);
            }
        }
        body = additions(name, body);
        if (body === null) {
            response.writeHead(404).end();
            return;
        }
        const headers = { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' };
        if (cacheSeconds > 0) headers['Cache-Control'] = `max-age=${cacheSeconds}`;
        setTimeout(() => {
            response.writeHead(200, headers);
            response.end(body);
        }, delays[name] || 0);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    server.unref();
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}

export function folderUrl(folder) {
    return pathToFileURL(path.resolve(folder)).href + '/';
}

// A tab whose problems are collected: requests outside `base`, failed
// requests, console errors and script errors. `topLevel` asks for the page
// to be the tab's own, not a frame's, where a driver frames it otherwise.
export async function openTab(browser, base, viewport, { language, topLevel } = {}) {
    const tab = topLevel && browser.newTopLevelPage ? await browser.newTopLevelPage() : await browser.newPage();
    const problems = [];
    tab.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    tab.on('pageerror', (error) => problems.push(`script error: ${error.message}`));
    tab.on('requestfailed', (request) => {
        problems.push(`${request.url()} failed: ${request.failure()?.errorText}`);
    });
    tab.on('request', (request) => {
        if (!request.url().startsWith(base) && !request.url().startsWith('data:')) {
            problems.push(`asked for ${request.url()}, outside the folder`);
        }
    });
    // A tab of a driver that runs no script before the page's has its own way.
    if (language && tab.speak) {
        tab.speak(language);
    } else if (language) {
        await tab.evaluateOnNewDocument((lang) => {
            Object.defineProperty(navigator, 'language', { get: () => lang });
        }, language);
    }
    await tab.setViewport({ deviceScaleFactor: 1, ...viewport });
    return { tab, problems };
}

// A tab of openTab on the page of `base`, once it has started or said why not.
export async function openPikto(browser, base, viewport, options) {
    const opened = await openTab(browser, base, viewport, options);
    await opened.tab.goto(base + 'index.html', { waitUntil: 'load' });
    await settled(opened.tab);
    return opened;
}

// Waits until the core has started or the page has said why not.
export async function settled(tab) {
    await tab.waitForFunction(() => ['TPikto', 'rotate', 'ended', 'failed'].some((id) => {
        const element = document.getElementById(id);
        return id === 'TPikto' ? !element.classList.contains('away') : !element.hidden;
    }), { timeout: 10000 });
}

// What the page shows: its state, the row's kinds (1 to 4, by the holders'
// symbols that the slots draw), the slots' names and the slots' and the
// arrow's boxes.
export async function readPage(tab) {
    return tab.evaluate(() => {
        const box = (element) => {
            const rect = element.getBoundingClientRect();
            return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
        };
        const holders = [...document.querySelectorAll('.holder')].map((holder) => `#${holder.id}`);
        const shown = (element) => getComputedStyle(element).visibility === 'visible'
            && getComputedStyle(element).display !== 'none';
        const program = document.getElementById('TPikto');
        const state = ['rotate', 'ended', 'failed'].find((id) => !document.getElementById(id).hidden)
            || (shown(program) ? 'program' : 'none');
        const slots = [...document.querySelectorAll('.slot')];
        return {
            state,
            row: slots.map((slot) => holders.indexOf(slot.querySelector('use')?.getAttribute('href')) + 1),
            alts: slots.map((slot) => slot.getAttribute('aria-label')),
            slots: slots.map(box),
            head: shown(document.getElementById('Shape1')) ? box(document.getElementById('Shape1')) : null,
            shaft: shown(document.getElementById('Shape2')) ? box(document.getElementById('Shape2')) : null,
            helpOpen: document.getElementById('THelp').open,
            viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
        };
    });
}

// The core of the folder, out of its pikto.js, for the test to compute with:
// one function that takes the imports, of which it needs none.
export async function loadCore(folder) {
    const script = readFileSync(path.join(folder, 'pikto.js'), 'utf8');
    const core = /^const piktoCore = \(\(\) => \{\n(function instantiate\(.*)\nreturn instantiate;$/m.exec(script);
    if (!core) throw new Error('pikto.js holds no core');
    return new Function(`${core[1]}\nreturn instantiate;`)()({});
}

// The rules every row obeys, and those of a row that follows another.
export function rowFaults(row, before) {
    const faults = [];
    if (!row.every((kind) => kind >= 1 && kind <= 4)) faults.push(`holds no kind somewhere: ${row}`);
    if (new Set(row).size !== 4) faults.push(`lacks a kind: ${row}`);
    if (row.some((kind, k) => k > 0 && row[k - 1] === kind)) faults.push(`has equal neighbours: ${row}`);
    if (before && row.filter((kind, k) => kind === before[k]).length > 2) {
        faults.push(`changes fewer than four places of ${before}: ${row}`);
    }
    return faults;
}

// Where the core puts the slots and, under slot k, the arrow.
export function expectedSlots(core, width, height, bandBottom) {
    const size = core.symbolSize();
    const top = core.rowTop(height, bandBottom);
    return [0, 1, 2, 3, 4, 5].map((k) => ({ left: core.slotLeft(width, k), top, width: size, height: size }));
}

// The slot whose column holds (x, y), by the core, with the columns of the
// slots as they stand.
export function expectedColumnSlot(core, slots, x, y) {
    slots.forEach((slot, k) => core.setColumn(k, slot.left, slot.width));
    return core.columnSlot(slots[0].top, x, y);
}

export function expectedArrow(core, slot, head, shaft) {
    const shaftLeft = core.shaftLeft(slot.left, slot.width, shaft.width);
    const shaftTop = core.shaftTop(slot.top, slot.height, head.height);
    return {
        head: { left: core.anchorLeft(shaftLeft, shaft.width, head.width), top: core.anchorTop(shaftTop, head.height),
            width: head.width, height: head.height },
        shaft: { left: shaftLeft, top: shaftTop, width: shaft.width, height: shaft.height },
    };
}

export function sameBox(a, b) {
    return a && b && ['left', 'top', 'width', 'height'].every((side) => a[side] === b[side]);
}

export function describe(box) {
    return box ? `${box.left},${box.top} ${box.width}x${box.height}` : 'hidden';
}
