// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node webbench.mjs <app folder> <chromium> [runs]
//
// Figures of Pikto in the browser, in Debian's Chromium, headless, served from
// a server of its own on 127.0.0.1: the folder's and the core's bytes, raw and
// gzipped; the time from navigation to the first row painted with an empty
// cache on a slow phone (the processor four times slower, 150 ms latency,
// 1.6 Mbit/s down) and then from the service worker's cache on the same phone;
// and the time from a pointer move to the frame that shows the arrow under
// its new slot. It prints the medians of several runs and never fails on a
// figure: it is no test. It runs beside the browser tests, whose helpers
// (webpage.mjs) and packages it uses.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, serveFolder } from './webpage.mjs';

const [folder, chromium, runsArgument] = process.argv.slice(2);
if (!chromium) {
    console.error('usage: node webbench.mjs <app folder> <chromium> [runs]');
    process.exit(2);
}
const runs = Number(runsArgument || 5);
const phone = { width: 740, height: 360, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const slowPhone = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => (value === undefined ? 'none' : `${value.toFixed(1)} ms`);

// Each file's bytes, raw and gzipped (as a server may send them), and the
// core's, as pikto.js holds it.
function folderBytes() {
    const files = readdirSync(folder, { recursive: true })
        .filter((name) => statSync(path.join(folder, name)).isFile()).sort();
    const sizes = files.map((name) => {
        const data = readFileSync(path.join(folder, name));
        return [name, data.length, gzipSync(data, { level: 9 }).length];
    });
    const total = sizes.reduce((sum, [, size]) => sum + size, 0);
    const gzipped = sizes.reduce((sum, [, , size]) => sum + size, 0);
    const core = /^function instantiate\(.*$/m.exec(readFileSync(path.join(folder, 'pikto.js'), 'utf8'))[0];
    return { sizes, total, gzipped, core: [core.length, gzipSync(core, { level: 9 }).length] };
}

// The first row counts as painted in the first frame after its pictures are
// set: the slots draw the page's own symbols, which need no loading, and a
// task queued from that frame's animation callback runs once it is drawn.
function noteFirstRow() {
    new MutationObserver((changes, observer) => {
        if (!changes.some((change) => change.target.parentElement?.parentElement?.classList.contains('slot'))) return;
        observer.disconnect();
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => { window.piktoFirstRow = performance.now(); };
            channel.port2.postMessage(null);
        });
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['href'] });
}

async function phoneTab(context) {
    const tab = await context.newPage();
    // A tab in the background may paint no frame.
    await tab.bringToFront();
    await tab.setViewport(phone);
    const session = await tab.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', slowPhone);
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await tab.evaluateOnNewDocument(noteFirstRow);
    return tab;
}

// The time, or null, with what the page shows then, when no row comes.
async function firstRow(tab, load) {
    await load();
    try {
        await tab.waitForFunction(() => window.piktoFirstRow !== undefined, { timeout: 60000, polling: 100 });
    } catch {
        const state = await tab.evaluate(() => [location.href, document.body.innerText.slice(0, 200)]);
        console.log(`no first row within 60 s; the page: ${state.join(': ').replace(/\s+/g, ' ')}`);
        return null;
    }
    return tab.evaluate(() => window.piktoFirstRow);
}

async function startTimes(browser, url) {
    const cold = [];
    const cached = [];
    for (let run = 0; run < runs; run += 1) {
        const context = await browser.createBrowserContext();
        const tab = await phoneTab(context);
        const coldTime = await firstRow(tab, () => tab.goto(url));
        if (coldTime === null) {
            await context.close();
            continue;
        }
        cold.push(coldTime);
        // The worker takes the page over once it has cached the folder.
        await tab.evaluate(() => navigator.serviceWorker.ready);
        await tab.reload({ waitUntil: 'load' });
        await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const cachedTime = await firstRow(tab, () => tab.reload());
        if (cachedTime !== null) cached.push(cachedTime);
        await context.close();
    }
    return { cold, cached };
}

// Each move goes below another slot; the time runs from the event to the
// frame in which the shaft stands at its new place.
async function arrowLatencies(browser, url) {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
    await tab.goto(url, { waitUntil: 'load' });
    await tab.waitForFunction(() => document.querySelector('.slot use')?.getAttribute('href'));
    await tab.evaluate(() => {
        window.piktoLatencies = [];
        let moved = null;
        window.addEventListener('pointermove', (event) => { moved = event.timeStamp; }, { capture: true });
        new MutationObserver(() => {
            if (moved === null) return;
            const since = moved;
            moved = null;
            requestAnimationFrame((frame) => window.piktoLatencies.push(frame - since));
        }).observe(document.getElementById('Shape2'), { attributes: true, attributeFilter: ['style'] });
    });
    const below = await tab.evaluate(() => [...document.querySelectorAll('.slot')].map((slot) => {
        const box = slot.getBoundingClientRect();
        return [box.left + box.width / 2, box.bottom + 10];
    }));
    for (let move = 0; move < 60; move += 1) {
        const [x, y] = below[move % below.length];
        await tab.mouse.move(x, y);
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    }
    const latencies = await tab.evaluate(() => window.piktoLatencies);
    await tab.close();
    return latencies;
}

const bytes = folderBytes();
console.log(`Pikto in the browser, ${folder}`);
for (const [name, size, gzipped] of bytes.sizes) {
    console.log(`  ${name.padEnd(24)} ${String(size).padStart(7)} bytes, ${String(gzipped).padStart(6)} gzipped`);
}
console.log(`total: ${bytes.total} bytes (${(bytes.total / 1024).toFixed(1)} KiB; target under 64 KiB), `
    + `${bytes.gzipped} gzipped`);
console.log(`core, as JavaScript: ${bytes.core[0]} bytes, ${bytes.core[1]} gzipped`);

const server = await serveFolder(folder);
const browser = await launchBrowser(chromium);
try {
    const { cold, cached } = await startTimes(browser, server.url);
    console.log(`first row painted, slow phone, empty cache: median ${ms(median(cold))} of ${cold.length} `
        + `(${cold.map(ms).join(', ')}; target 1200 ms at most)`);
    console.log(`first row painted, slow phone, service worker's cache: median ${ms(median(cached))} of ${cached.length} `
        + `(${cached.map(ms).join(', ')}; target 300 ms at most)`);
    const latencies = await arrowLatencies(browser, server.url);
    console.log(`pointer move to the arrow's frame: median ${ms(median(latencies))}, `
        + `longest ${ms(Math.max(...latencies))} over ${latencies.length} moves (target within one frame, 16.7 ms)`);
} finally {
    await browser.close();
    await server.close();
}
