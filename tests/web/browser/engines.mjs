// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The three browser engines that the web edition is tried in, from Debian's
// packages, and what each one's driver can do:
//   chromium  Chromium, headless, driven by puppeteer-core over a pipe;
//   firefox   Firefox ESR, headless, driven by puppeteer-core over WebDriver
//             BiDi;
//   webkit    WebKitGTK's MiniBrowser on an X server of the test's own,
//             driven by WebKitWebDriver over WebDriver classic (webdriver.mjs).
// Every browser, driver and X server started here dies with the test, also
// when the test is killed: each is started with a parent-death signal.
import { spawn } from 'node:child_process';
import { chmodSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { addToPages, folderUrl, launchBrowser } from './webpage.mjs';
import { frameHost, WebDriverBrowser, WebDriverSession } from './webdriver.mjs';

// What each engine's driver can do, whether its dialogs know closedby, and
// whether it draws frames while a script in the page's head is on its way
// (WebKitGTK draws none before the page's body). Where it cannot, the tests
// say so and check what they can instead.
export const engines = {
    chromium: { name: 'Chromium', console: true, touch: true, offline: true, installability: true, closedby: true,
        scriptSwitch: true, framesWhileLoading: true },
    firefox: { name: 'Firefox ESR', console: true, touch: true, offline: true, installability: false,
        closedby: true, scriptSwitch: false, framesWhileLoading: true },
    webkit: { name: 'WebKitGTK', console: false, touch: false, offline: false, installability: false,
        closedby: false, scriptSwitch: false, framesWhileLoading: false },
};

// The browser of `engine`, whose program (for WebKitGTK its driver) is
// `program`, opening the folder `app`; `xserver` is Xvfb, for WebKitGTK.
export async function launchEngine(engine, program, app, xserver) {
    const can = engines[engine];
    if (!can) throw new Error(`no engine "${engine}": the engines are ${Object.keys(engines).join(', ')}`);
    console.log(`${can.name}, from ${program}`);
    if (!can.console) {
        console.log(`${can.name}: its driver reports neither the console nor the requests, so the test opens copies `
            + 'of the page that note script errors, console errors, refusals by its policy and what it fetches');
    }
    if (!can.touch) console.log(`${can.name}: its driver delivers touch as mouse events`);
    if (!can.offline) {
        console.log(`${can.name}: its driver cannot take the network away; offline means the server gone`);
    }
    if (!can.installability) console.log(`${can.name}: its driver cannot ask whether the page installs as an app`);
    if (!can.scriptSwitch) console.log(`${can.name}: its driver cannot switch JavaScript off`);
    if (engine === 'chromium') return { browser: await launchBrowser(program), can };
    if (engine === 'firefox') return { browser: await launchFirefox(program), can };
    return { browser: await launchWebKit(program, app, xserver), can };
}

// A temporary folder that goes when the test ends, however it ends but killed.
function temporaryFolder(name) {
    const folder = mkdtempSync(path.join(os.tmpdir(), name));
    process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
    return folder;
}

// Firefox, through a script that gives it a parent-death signal: puppeteer
// speaks WebDriver BiDi with it over a socket, which would not end it.
async function launchFirefox(firefox) {
    const folder = temporaryFolder('pikto-firefox-');
    const wrapper = path.join(folder, 'firefox');
    writeFileSync(wrapper, `#!/bin/sh\nexec setpriv --pdeathsig KILL -- '${firefox.replaceAll("'", "'\\''")}' "$@"\n`);
    chmodSync(wrapper, 0o755);
    return puppeteer.launch({ browser: 'firefox', executablePath: wrapper, headless: true });
}

function withParentDeath(program, args, options) {
    return spawn('setpriv', ['--pdeathsig', 'KILL', '--', program, ...args], options);
}

// An X server on a free display, big enough for every viewport the tests ask.
async function startXServer(xvfb) {
    const server = withParentDeath(xvfb, ['-displayfd', '3', '-screen', '0', '2600x2500x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = await new Promise((resolve, reject) => {
        let text = '';
        server.stdio[3].on('data', (data) => {
            text += data;
            if (text.includes('\n')) resolve(`:${text.trim()}`);
        });
        server.on('exit', (code) => reject(new Error(`${xvfb} ended with ${code} before it served a display`)));
    });
    server.stdio[3].destroy();
    server.unref();
    return { display, stop: () => server.kill() };
}

async function freePort() {
    const server = net.createServer();
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

const here = path.dirname(fileURLToPath(import.meta.url));

// What the copies of the page carry: the watcher before the page's own
// script (also kept by the worker for offline visits), and the page that
// holds a tab's frame.
function watchedPages() {
    const watcher = readFileSync(path.join(here, 'pagewatcher.js'));
    const host = Buffer.from('<!DOCTYPE html><html lang="en"><title>Pikto in a frame</title>'
        + '<body style="margin:0;overflow:hidden">'
        + '<iframe id="pikto-frame" title="Pikto" style="border:0;display:block"></iframe>\n');
    // By the file's name in whichever folder of the host it is asked for.
    return (name, body) => {
        const file = path.posix.basename(name);
        if (file === 'pagewatcher.js') return watcher;
        if (file === frameHost) return host;
        if (body === null) return null;
        if (file === 'index.html') {
            return Buffer.from(body.toString().replace('<script', '<script src="pagewatcher.js"></script>\n<script'));
        }
        if (file === 'sw.js') return Buffer.from(`${body}\neditionFiles.push('pagewatcher.js', '${frameHost}');\n`);
        return body;
    };
}

async function launchWebKit(driver, app, xvfb) {
    const watched = watchedPages();
    addToPages(watched);
    // The folder from the disk, as a copy with the same additions.
    const copy = temporaryFolder('pikto-webkit-');
    cpSync(app, copy, { recursive: true });
    for (const name of ['index.html', 'sw.js', 'pagewatcher.js', frameHost]) {
        const file = path.join(copy, name);
        let body = null;
        try {
            body = readFileSync(file);
        } catch {
            // An added file.
        }
        writeFileSync(file, watched(name, body));
    }
    const original = folderUrl(app);
    const copied = folderUrl(copy);

    const x = await startXServer(xvfb);
    const port = await freePort();
    // MiniBrowser, which the driver starts, ends with the X server.
    const process = withParentDeath(driver, [`--port=${port}`], {
        stdio: ['ignore', 'ignore', 'inherit'],
        env: { ...globalThis.process.env, DISPLAY: x.display, NO_AT_BRIDGE: '1', GTK_A11Y: 'none' },
    });
    process.unref();
    const url = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; tries += 1) {
        try {
            if ((await (await fetch(`${url}/status`)).json()).value.ready) break;
        } catch (error) {
            if (tries > 100) throw new Error(`WebKitWebDriver does not answer: ${error.message}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const session = await WebDriverSession.start(url, {});
    const [home] = await session.send('GET', '/window/handles');
    // What the window's toolbar takes of its height.
    await session.send('POST', '/window/rect', { x: 0, y: 0, width: 800, height: 600 });
    const inner = await session.send('POST', '/execute/sync', { script: 'return innerHeight', args: [] });
    const browser = new WebDriverBrowser(session, home, {
        chrome: 600 - inner,
        mapUrl: (to) => (to.startsWith(original) ? copied + to.slice(original.length) : to),
        unmapUrl: (from) => (from.startsWith(copied) ? original + from.slice(copied.length) : from),
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        try {
            await close();
        } finally {
            process.kill();
            x.stop();
        }
    };
    return browser;
}
