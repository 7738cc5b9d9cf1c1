// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A small client of a WebDriver (classic) server over fetch, for a browser
// whose driver speaks nothing else. Its tabs offer the part of puppeteer's
// page that the browser tests use, so that their checks run unchanged.
//
// A tab is a window of its own. By default the page lives in a frame of a
// host page from its own folder, so that the viewport can be any size, also
// narrower than the browser's window can be; a top-level tab is the window's
// own viewport. The host frame sits at the window's top left corner without
// a border, so the pointer's coordinates are the page's.
//
// The driver tells nothing of the page's console or requests: a page that
// carries the watcher script (pagewatcher.js) notes them, and each command
// hands what it noted to the tab's listeners as puppeteer's events would.

export const frameHost = 'pikto-frame-host.html';
const frameId = 'pikto-frame';
// The window of a framed page, big enough for every viewport the tests ask.
const framedWindow = [2560, 2440];

// The keys that the tests press, as WebDriver writes them.
const keys = { Escape: '\uE00C', Enter: '\uE007', Tab: '\uE004', Space: ' ' };

export class WebDriverSession {
    constructor(url, id) {
        this.url = url;
        this.id = id;
        this.context = null;
    }

    static async start(url, capabilities) {
        const response = await command(url, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
        return new WebDriverSession(url, response.sessionId);
    }

    send(method, path, body) {
        return command(this.url, method, `/session/${this.id}${path}`, body);
    }

    // Makes the window and the frames along `path` the driver's context.
    async enter(window, path) {
        const context = `${window} ${path.join(' ')}`;
        if (this.context === context) return;
        this.context = null;
        await this.send('POST', '/window', { handle: window });
        for (const selector of path) {
            const element = await this.send('POST', '/element', { using: 'css selector', value: selector });
            await this.send('POST', '/frame', { id: element });
        }
        this.context = context;
    }

    end() {
        return this.send('DELETE', '');
    }
}

async function command(url, method, path, body) {
    const response = await fetch(url + path, {
        method,
        headers: { 'Content-Type': 'application/json; charset=utf-8' },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) {
        throw new Error(`WebDriver ${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    }
    return answer.value;
}

// Runs `fn` (a function or its source) with `args` in the context, and
// returns its value as JSON sees it, and what the watcher noted.
const runner = `const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, -1);
const noted = () => (window.piktoWatch ? window.piktoWatch.splice(0) : null);
const plain = (value) => {
    try {
        return value === undefined ? null : JSON.parse(JSON.stringify(value));
    } catch {
        return null;
    }
};
try {
    Promise.resolve((FUNCTION)(...args)).then((value) => done({ value: plain(value), noted: noted() }),
        (error) => done({ error: String((error && error.stack) || error) }));
} catch (error) {
    done({ error: String((error && error.stack) || error) });
}`;

function pause(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
}

export class WebDriverBrowser {
    // `mapUrl` turns a URL the test asks for into the one to open, and
    // `unmapUrl` one the page reports back.
    constructor(session, home, { mapUrl = (url) => url, unmapUrl = (url) => url, chrome = 0 } = {}) {
        this.session = session;
        this.home = home;
        this.mapUrl = mapUrl;
        this.unmapUrl = unmapUrl;
        this.chrome = chrome;
    }

    async newPage({ topLevel = false } = {}) {
        await this.session.enter(this.home, []);
        const { handle } = await this.session.send('POST', '/window/new', { type: 'window' });
        const tab = new WebDriverTab(this, handle, topLevel ? [] : [`#${frameId}`]);
        // A framed page's window takes every size the tests ask for.
        if (!topLevel) await tab.setWindow(...framedWindow);
        return tab;
    }

    newTopLevelPage() {
        return this.newPage({ topLevel: true });
    }

    async close() {
        await this.session.end();
    }
}

export class WebDriverTab {
    constructor(browser, window, path) {
        this.browser = browser;
        this.session = browser.session;
        this.window = window;
        this.path = path;
        this.listeners = {};
        this.viewport = null;
        // Whether the host page stands in the window yet.
        this.hosted = false;
        this.mouse = {
            move: (x, y) => this.pointer('mouse', [this.moveTo(x, y)]),
            click: (x, y) => this.pointer('mouse', [this.moveTo(x, y), ...this.press()]),
        };
        this.touchscreen = {
            tap: (x, y) => this.pointer('touch', [this.moveTo(x, y), ...this.press()]),
            touchStart: (x, y) => this.pointer('touch', [this.moveTo(x, y), { type: 'pointerDown', button: 0 }]),
            touchMove: (x, y) => this.pointer('touch', [this.moveTo(x, y)]),
            touchEnd: () => this.pointer('touch', [{ type: 'pointerUp', button: 0 }]),
        };
        this.keyboard = {
            press: async (key) => {
                const value = keys[key] || key;
                await this.run('/actions', { actions: [{ type: 'key', id: 'keyboard',
                    actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }] });
                await this.collect();
            },
        };
    }

    on(event, listener) {
        (this.listeners[event] ||= []).push(listener);
    }

    // Hands what the watcher noted to the listeners, as puppeteer's events.
    deliver(noted) {
        const emit = (event, value) => (this.listeners[event] || []).forEach((listener) => listener(value));
        for (const entry of noted || []) {
            const url = entry.url && this.browser.unmapUrl(entry.url);
            if (entry.kind === 'pageerror') emit('pageerror', new Error(entry.text));
            if (entry.kind === 'console') emit('console', { type: () => 'error', text: () => entry.text });
            if (entry.kind === 'request') emit('request', { url: () => url });
            if (entry.kind === 'requestfailed') {
                emit('requestfailed', { url: () => url, failure: () => ({ errorText: 'not loaded' }) });
            }
        }
    }

    async run(path, body, method = 'POST') {
        await this.session.enter(this.window, this.path);
        return this.session.send(method, path, body);
    }

    async evaluate(fn, ...args) {
        const source = typeof fn === 'function' ? fn.toString() : `() => { ${fn}\n}`;
        const answer = await this.run('/execute/async', { script: runner.replace('FUNCTION', () => source), args });
        if (answer.error) throw new Error(`in the page: ${answer.error}`);
        this.deliver(answer.noted);
        return answer.value;
    }

    async collect() {
        await this.evaluate(() => null);
    }

    // Says so where the folder's page lacks the watcher, whose silence would
    // pass for a page without errors.
    async checkWatched() {
        const unwatched = await this.evaluate(() => /(\/|index\.html)$/.test(location.pathname) && !window.piktoWatch);
        if (unwatched) this.deliver([{ kind: 'console', text: 'the page carries no watcher: its errors go unseen' }]);
    }

    $eval(selector, fn, ...args) {
        return this.evaluate(`const element = document.querySelector(arguments[0]);
if (!element) throw new Error('no element ' + arguments[0]);
return (${fn.toString()})(element, ...Array.prototype.slice.call(arguments, 1, -1));`, selector, ...args);
    }

    $$eval(selector, fn, ...args) {
        return this.evaluate(`return (${fn.toString()})([...document.querySelectorAll(arguments[0])],
    ...Array.prototype.slice.call(arguments, 1, -1));`, selector, ...args);
    }

    // An element; of a frame, the frame's page.
    async $(selector) {
        const found = await this.evaluate((s) => !!document.querySelector(s), selector);
        if (!found) return null;
        return { contentFrame: async () => new WebDriverTab(this.browser, this.window, [...this.path, selector]) };
    }

    async waitForFunction(fn, { timeout = 30000, polling = 100 } = {}, ...args) {
        const end = Date.now() + timeout;
        for (;;) {
            const value = await this.evaluate(fn, ...args);
            if (value) return value;
            if (Date.now() > end) throw new Error(`waited ${timeout} ms for ${fn}`);
            await pause(polling);
        }
    }

    moveTo(x, y) {
        // The page sees whole pixels.
        return { type: 'pointerMove', x: Math.floor(x), y: Math.floor(y), origin: 'viewport', duration: 0 };
    }

    press() {
        return [{ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
    }

    async pointer(type, actions) {
        await this.run('/actions', { actions: [{ type: 'pointer', id: type, parameters: { pointerType: type },
            actions }] });
        await this.collect();
    }

    async click(selector) {
        const point = await this.$eval(selector, (element) => {
            element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            const rect = element.getBoundingClientRect();
            return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
        });
        await this.mouse.click(point.x, point.y);
    }

    focus(selector) {
        return this.$eval(selector, (element) => element.focus());
    }

    // The whole window, as the browser's toolbar leaves it to the page.
    async setWindow(width, height) {
        await this.session.enter(this.window, []);
        await this.session.send('POST', '/window/rect', { x: 0, y: 0, width, height: height + this.browser.chrome });
    }

    async setViewport({ width, height }) {
        this.viewport = { width, height };
        if (this.path.length === 0) {
            await this.setWindow(width, height);
            return;
        }
        if (!this.hosted) return;
        await this.hostFrame((frame, w, h) => {
            frame.style.width = `${w}px`;
            frame.style.height = `${h}px`;
        }, width, height);
    }

    // Runs `fn` on the host's frame, in the host page.
    async hostFrame(fn, ...args) {
        await this.session.enter(this.window, []);
        const answer = await this.session.send('POST', '/execute/async', {
            script: runner.replace('FUNCTION',
                () => `(...rest) => (${fn.toString()})(document.getElementById('${frameId}'), ...rest)`),
            args,
        });
        this.session.context = null;
        if (answer.error) throw new Error(`in the host page: ${answer.error}`);
        return answer.value;
    }

    // The language that the page's watcher makes the browser speak, since
    // the driver runs no script before the page's own; framed pages only.
    speak(language) {
        if (this.path.length === 0) throw new Error('a top-level tab speaks the browser\'s own language');
        this.language = language;
    }

    // Loads `url` in the frame and waits for its load event.
    frameLoad(url) {
        return this.hostFrame((frame, to, language) => new Promise((resolve) => {
            frame.addEventListener('load', () => resolve(), { once: true });
            // The frame's window keeps its name across its pages.
            if (language) frame.contentWindow.name = `pikto-language=${language}`;
            if (to) frame.src = to;
            else frame.contentWindow.location.reload();
        }), url, this.language || '');
    }

    async goto(url) {
        const target = this.browser.mapUrl(url);
        if (this.path.length === 0) {
            await this.run('/url', { url: target });
        } else if (this.hosted && !/^(https?|file):/.test(target)) {
            // A page of no folder, in the frame of the host there is.
            await this.frameLoad(target);
        } else {
            const viewport = this.viewport || { width: 800, height: 600 };
            this.session.context = null;
            await this.session.enter(this.window, []);
            if (/^(https?|file):/.test(target)) {
                await this.session.send('POST', '/url', { url: new URL(frameHost, target).href });
            } else {
                // A page of no folder: a blank host with the same frame.
                await this.session.send('POST', '/url', { url: 'about:blank' });
                await this.session.send('POST', '/execute/sync', { args: [], script: `document.body.style.margin = 0;
const frame = document.createElement('iframe');
frame.id = '${frameId}';
frame.style.border = '0';
frame.style.display = 'block';
document.body.append(frame);` });
            }
            this.hosted = true;
            await this.setViewport(viewport);
            await this.frameLoad(target);
        }
        await this.checkWatched();
    }

    async reload() {
        if (this.path.length === 0) await this.run('/refresh', {});
        else await this.frameLoad(null);
        await this.checkWatched();
    }

    // Waits until the page, navigated by itself, has loaded another document.
    async waitForNavigation({ timeout = 30000 } = {}) {
        const before = await this.evaluate(() => location.href);
        const end = Date.now() + timeout;
        while (Date.now() < end) {
            await pause(50);
            const [href, state] = await this.evaluate(() => [location.href, document.readyState]).catch(() => []);
            if (href && href !== before && state === 'complete') return;
        }
        throw new Error(`no navigation from ${before} within ${timeout} ms`);
    }

    async isClosed() {
        const handles = await this.session.send('GET', '/window/handles');
        return !handles.includes(this.window);
    }

    // The driver draws a frame alone black, so a framed page's window is
    // shrunk to its viewport for the shot (no narrower than the window can be).
    async screenshot({ path: file }) {
        const { writeFileSync } = await import('node:fs');
        const framed = this.path.length > 0 && this.viewport;
        if (framed) await this.setWindow(this.viewport.width, this.viewport.height);
        await this.session.enter(this.window, []);
        // Drawn again at the window's new size first.
        await this.session.send('POST', '/execute/async', { args: [], script: `const done = arguments[0];
requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 100)));` });
        const png = await this.session.send('GET', '/screenshot');
        if (framed) await this.setWindow(...framedWindow);
        writeFileSync(file, Buffer.from(png, 'base64'));
    }

    async close() {
        if (await this.isClosed()) return;
        await this.session.enter(this.window, []);
        await this.session.send('DELETE', '/window');
        this.session.context = null;
    }
}
