// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node sitecheck.mjs <site folder> <screenshot folder> <chromium>
//
// Opens each page of the download page in Debian's Chromium, headless, from
// the disk, at the width of a phone and of a desktop, and checks what a family
// meets there: with JavaScript off, every link and picture is a file of the
// folder and loads, nothing is asked of any other place, the console stays
// free of errors and nothing sticks out sideways; with axe-core, no
// accessibility rule is broken. It keeps a screenshot of the first screen of
// each page at each width.
import { existsSync, mkdirSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [site, shots, chromium] = process.argv.slice(2);
if (!chromium) {
    console.error('usage: node sitecheck.mjs <site folder> <screenshot folder> <chromium>');
    process.exit(2);
}
const siteUrl = pathToFileURL(path.resolve(site)).href + '/';
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const pages = ['index.html', 'en.html'];
const widths = [
    { name: 'phone', width: 360, height: 800, isMobile: true, hasTouch: true },
    { name: 'desktop', width: 1280, height: 800 },
];

let failures = 0;
function fail(message) {
    console.log(`FAIL: ${message}`);
    failures += 1;
}

// Where a link or a picture leads, if it is a file of the folder: a page's
// fragment must name an element of that page.
function checkTarget(page, target, ids) {
    if (!target.startsWith(siteUrl)) {
        fail(`${page} leads out of the folder: ${target}`);
        return;
    }
    const url = new URL(target);
    const file = fileURLToPath(url.href.replace(/#.*$/, ''));
    if (!existsSync(file) || !statSync(file).isFile()) {
        fail(`${page} leads to ${target}, which is no file of the folder`);
    } else if (url.hash && path.basename(file) === page && !ids.includes(decodeURIComponent(url.hash.slice(1)))) {
        fail(`${page} leads to ${url.hash}, which names nothing on it`);
    }
}

async function checkWithoutScripts(browser, page, width) {
    const tab = await browser.newPage();
    await tab.setJavaScriptEnabled(false);
    await tab.setViewport({ ...width, deviceScaleFactor: 1 });
    const problems = [];
    tab.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    tab.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    tab.on('requestfailed', (request) => problems.push(`${request.url()} failed: ${request.failure().errorText}`));
    await tab.setRequestInterception(true);
    tab.on('request', (request) => {
        if (request.url().startsWith(siteUrl)) {
            request.continue();
        } else {
            problems.push(`asked for ${request.url()}, outside the folder`);
            request.abort();
        }
    });
    await tab.goto(siteUrl + page, { waitUntil: 'load' });
    for (const problem of problems) fail(`${page} at ${width.width} px: ${problem}`);

    const found = await tab.evaluate(() => ({
        targets: [...document.querySelectorAll('a[href], link[href]')].map((element) => element.href)
            .concat([...document.querySelectorAll('img, source, script, iframe')].map((element) => element.src || '')),
        ids: [...document.querySelectorAll('[id]')].map((element) => element.id),
        scripts: document.querySelectorAll('script, noscript').length
            + [...document.querySelectorAll('*')].filter((element) =>
                [...element.attributes].some((attribute) => attribute.name.startsWith('on'))).length,
        unloaded: [...document.images].filter((image) => !image.complete || image.naturalWidth === 0)
            .map((image) => image.src),
        viewport: document.documentElement.clientWidth,
        scrollWidth: document.documentElement.scrollWidth,
        wide: [...document.body.querySelectorAll('*')]
            .filter((element) => element.getBoundingClientRect().right > document.documentElement.clientWidth + 0.5)
            .map((element) => element.outerHTML.slice(0, 80)),
    }));
    if (found.targets.length === 0) fail(`${page} has no links`);
    for (const target of found.targets) checkTarget(page, target, found.ids);
    if (found.scripts) fail(`${page} has ${found.scripts} scripts or script attributes; it works without`);
    for (const image of found.unloaded) fail(`${page} at ${width.width} px: the picture ${image} did not load`);
    if (found.scrollWidth > found.viewport || found.wide.length) {
        fail(`${page} at ${width.width} px is ${found.scrollWidth} px wide; sticking out: ${found.wide.join(' | ')}`);
    }
    // What a family sees first.
    await tab.screenshot({ path: path.join(shots, `${path.basename(page, '.html')}-${width.name}.png`) });
    await tab.close();
}

async function checkAccessibility(browser, page, width) {
    const tab = await browser.newPage();
    await tab.setViewport({ ...width, deviceScaleFactor: 1 });
    await tab.goto(siteUrl + page, { waitUntil: 'load' });
    await tab.evaluate(axeSource);
    const results = await tab.evaluate(() => window.axe.run(document));
    for (const violation of results.violations) {
        const where = violation.nodes.map((node) => node.target.join(' ')).join(', ');
        fail(`${page} at ${width.width} px breaks the rule ${violation.id} (${violation.help}) at ${where}`);
    }
    await tab.close();
}

mkdirSync(shots, { recursive: true });
const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // The browser hears the test through a pipe, so it ends when the test does.
    pipe: true,
    // An empty profile that calls no service of its own; the page is ours and
    // reaches nothing, so the sandbox, which root may not use, is left out.
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--no-first-run', '--disable-default-apps', '--disable-extensions'],
});
try {
    for (const page of pages) {
        for (const width of widths) {
            await checkWithoutScripts(browser, page, width);
            await checkAccessibility(browser, page, width);
        }
    }
} finally {
    await browser.close();
}
if (failures) {
    console.log(`${failures} failures`);
    process.exit(1);
}
console.log(`PASS: ${pages.join(' and ')} at ${widths.map((width) => `${width.width}`).join(' and ')} px`);
