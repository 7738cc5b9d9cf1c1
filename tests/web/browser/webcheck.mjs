// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node webcheck.mjs <app folder> <Pikto1.ui> <help1.ui> <screenshot folder> <engine> <browser> <Xvfb>
//     -- <writer command>...
//
// Pikto in the browser, black box, in one of the engines of engines.mjs
// (chromium, firefox or webkit; <browser> is its program, for webkit its
// driver; Xvfb is the X server it needs): opened
// from the disk at the sizes of a phone, a tablet and a desktop, it shows the
// buttons where the layout has them and the row where the core puts it, or,
// where the buttons do not fit, asks to turn the device; it shuffles by the
// rules, keeps the size within its bounds, puts the arrow under the slot that
// a mouse or a finger points at, opens the help window modally with the
// layout's text, and ends and starts again, its own texts in the browser's
// language. Served from a server of its own it installs, once visited opens
// offline, also after a visit to another edition in another folder of the
// host, and gives way to a new edition, which the writer's command, less
// --app <folder>, writes again with one input changed. It runs where
// WebAssembly cannot. A core that does not load, a missing script,
// JavaScript switched off, a viewport of no size and one too small each give
// a clear state, and a normal start never shows the failure. Nothing is
// asked outside the folder, no error is logged and axe-core finds nothing at
// any size. It keeps screenshots of the phone, the tablet and the desktop.
import { execFileSync } from 'node:child_process';
import {
    cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync,
} from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {
    describe, expectedColumnSlot, expectedSlots, folderUrl, loadCore, openPikto, openTab, readPage, rowFaults,
    sameBox, serveFolder, settled,
} from './webpage.mjs';
import { launchEngine } from './engines.mjs';

const given = process.argv.slice(2);
const writerAt = given.indexOf('--');
const [app, mainUi, helpUi, shots, engine, program, xserver] = writerAt < 0 ? given : given.slice(0, writerAt);
const writer = writerAt < 0 ? [] : given.slice(writerAt + 1);
if (!xserver || writer.length === 0) {
    console.error('usage: node webcheck.mjs <app folder> <Pikto1.ui> <help1.ui> <screenshot folder> <engine> '
        + '<browser> <Xvfb> -- <writer command>...');
    process.exit(2);
}
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const appUrl = folderUrl(app);
// Most checks visit the folder served, where axe-core may read the style
// sheets; one opens it from the disk.
let base;
// The edition, icons included, stays under 64 KB.
const budget = 64 * 1024;

let failures = 0;
function fail(message) {
    console.log(`FAIL: ${message}`);
    failures += 1;
}
function check(condition, message) {
    if (!condition) fail(message);
}

// The layouts, read by the browser's own XML parser.
async function readLayouts(tab) {
    return tab.evaluate((mainXml, helpXml) => {
        const parse = (xml) => new DOMParser().parseFromString(xml, 'application/xml');
        const main = parse(mainXml);
        const help = parse(helpXml);
        const widget = (doc, name) => doc.querySelector(`widget[name="${name}"]`);
        const rect = (element) => {
            const number = (side) => Number(element.querySelector(':scope > property[name="geometry"] rect')
                .querySelector(side).textContent);
            return { left: number('x'), top: number('y'), width: number('width'), height: number('height') };
        };
        const tabOrder = [...main.querySelectorAll('tabstops > tabstop')].map((stop) => stop.textContent);
        const buttons = tabOrder.filter((name) => widget(main, name).getAttribute('class') === 'QPushButton')
            .map((name) => ({
                name,
                caption: widget(main, name).querySelector('property[name="text"] string').textContent,
                box: rect(widget(main, name)),
            }));
        return {
            buttons,
            helpTitle: help.querySelector('ui > widget > property[name="windowTitle"] string').textContent,
            helpClient: rect(help.querySelector('ui > widget')),
            helpText: widget(help, 'MemoHelp1').querySelector('property[name="plainText"] string').textContent,
            closeHelp: rect(widget(help, 'Button1')),
            closeCaption: widget(help, 'Button1').querySelector('property[name="text"] string').textContent,
        };
    }, readFileSync(mainUi, 'utf8'), readFileSync(helpUi, 'utf8'));
}

async function checkAxe(tab, where) {
    await tab.evaluate(axeSource);
    const results = await tab.evaluate(() => window.axe.run(document));
    for (const violation of results.violations) {
        const nodes = violation.nodes.map((node) => node.target.join(' ')).join(', ');
        fail(`${where}: axe-core finds ${violation.id} (${violation.help}) at ${nodes}`);
    }
}

function reportProblems(problems, where) {
    for (const problem of problems.splice(0)) fail(`${where}: ${problem}`);
}

async function bandBottom(tab) {
    return tab.evaluate(() => {
        const help = document.getElementById('Button1');
        return help.offsetTop + help.offsetHeight;
    });
}

async function center(tab, selector) {
    return tab.$eval(selector, (element) => {
        const rect = element.getBoundingClientRect();
        return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
    });
}

// Every size: the page's state, the buttons, the row, axe-core, and a
// screenshot with the arrow under the third symbol. The row's size and
// place are worked out by hand from the viewport's width at start: 4W/55
// rounded, the row centred, its middle 21 pixels above the viewport's.
const sizes = [
    { name: 'phone-upright', width: 360, height: 740, touch: true, state: 'rotate' },
    { name: 'phone', width: 740, height: 360, touch: true, size: 54, left: 73, top: 132,
        shaft: [307, 292], head: [288, 216] },
    { name: 'tablet', width: 1024, height: 768, touch: true, size: 74, left: 105, top: 326,
        shaft: [429, 506], head: [410, 430] },
    { name: 'tablet-upright', width: 768, height: 1024, touch: true, size: 56, left: 76, top: 463,
        shaft: [319, 625], head: [300, 549] },
    { name: 'desktop', width: 1920, height: 1080, size: 140, left: 190, top: 449,
        shaft: [811, 695], head: [792, 619] },
];
// The arrow under the third symbol, worked out by hand too, from the layout's
// shapes: the head (Shape1) is 56x76, the shaft (Shape2) 18x72. The third
// slot's left is left + 4 size. The shaft stands centred under it, (size - 18)/2
// further right (halves to the even neighbour), its top size + 76 + 30 below
// the slot's top, so that the head's tip is 30 pixels below the slot. The
// head stands centred on the shaft, 18/2 - 56/2 = -19 from its left, and
// 76 above it:
//   phone:          shaft 73 + 216 + 18 = 307,  132 + 54 + 106 = 292;  head 288, 216
//   tablet:         shaft 105 + 296 + 28 = 429, 326 + 74 + 106 = 506;  head 410, 430
//   tablet-upright: shaft 76 + 224 + 19 = 319,  463 + 56 + 106 = 625;  head 300, 549
//   desktop:        shaft 190 + 560 + 61 = 811, 449 + 140 + 106 = 695; head 792, 619
const headBox = (left, top) => ({ left, top, width: 56, height: 76 });
const shaftBox = (left, top) => ({ left, top, width: 18, height: 72 });
const screenshotSizes = ['phone', 'tablet', 'desktop'];

async function checkSizes(browser, layouts, core) {
    for (const size of sizes) {
        const where = `${size.name} ${size.width}x${size.height}`;
        const { tab, problems } = await openPikto(browser, base,
            { width: size.width, height: size.height, isMobile: !!size.touch, hasTouch: !!size.touch });
        const page = await readPage(tab);
        check(page.state === (size.state || 'program'), `${where}: the page shows ${page.state}`);
        if (size.state === 'rotate') {
            const text = await tab.$eval('#rotate', (element) => element.textContent);
            check(/sideways/.test(text), `${where}: the request to turn the device reads "${text}"`);
        } else {
            const buttons = await tab.$$eval('#TPikto button', (elements) => elements.map((element) => ({
                name: element.id,
                caption: element.textContent,
                box: { left: element.offsetLeft, top: element.offsetTop, width: element.offsetWidth,
                    height: element.offsetHeight },
                font: getComputedStyle(element).fontSize,
            })));
            check(buttons.map((button) => button.name).join() === layouts.buttons.map((button) => button.name).join(),
                `${where}: the buttons come in the order ${buttons.map((button) => button.name)}`);
            for (const button of layouts.buttons) {
                const shown = buttons.find((candidate) => candidate.name === button.name);
                check(shown && shown.caption === button.caption && sameBox(shown.box, button.box)
                    && shown.font === '13px', `${where}: ${button.name} "${button.caption}" stands at `
                    + `${describe(shown?.box)} in ${shown?.font}, not ${describe(button.box)} in 13px`);
            }
            core.start(size.width);
            const expected = expectedSlots(core, size.width, size.height, await bandBottom(tab));
            check(expected[0].width === size.size && expected[0].left === size.left && expected[0].top === size.top,
                `${where}: the core puts the row at ${describe(expected[0])}`);
            page.slots.forEach((slot, k) => check(sameBox(slot, expected[k]),
                `${where}: slot ${k + 1} stands at ${describe(slot)}, not ${describe(expected[k])}`));
            for (const fault of rowFaults(page.row)) fail(`${where}: the first row ${fault}`);
            check(page.alts.every((alt) => ['circle', 'square', 'house', 'apple'].includes(alt)),
                `${where}: the symbols are named ${page.alts}`);
            check(!page.head && !page.shaft, `${where}: the arrow shows before anything points`);
        }
        await checkAxe(tab, where);
        if (!size.state) {
            const third = await center(tab, '#Image3');
            await tab.mouse.move(third.x, third.y);
            const arrow = await readPage(tab);
            const head = headBox(...size.head);
            const shaft = shaftBox(...size.shaft);
            check(sameBox(arrow.head, head) && sameBox(arrow.shaft, shaft), `${where}: under the third symbol `
                + `the arrow's head is at ${describe(arrow.head)} and its shaft at ${describe(arrow.shaft)}, `
                + `not ${describe(head)} and ${describe(shaft)}`);
            // The head's apex over its middle column, as the desktop paints it:
            // (56 - 1) div 2 = 27, whose pixel's middle is 27.5.
            const outline = await tab.$eval('#Shape1', (element) => getComputedStyle(element, '::before').clipPath);
            const corners = (outline.match(/-?[0-9.]+/g) || []).map(Number).join(' ');
            check(corners === '27.5 0 56 76 0 76', `${where}: the arrow's head is drawn as ${outline}`);
        }
        if (screenshotSizes.includes(size.name)) {
            await tab.screenshot({ path: path.join(shots, `${size.name}.png`) });
        }
        reportProblems(problems, where);
        await tab.close();
    }
}

// Turning the device: upright it asks to be turned, sideways it starts with
// the bounds of the width it then has, and they stay when it is turned again.
// A frame of no size on the way gives the request and no error.
async function checkRotation(browser, core) {
    const where = 'turning';
    const server = await serveFolder(app, { 'frame.html': Buffer.from(
        '<!DOCTYPE html><html lang="en"><title>frame</title><link rel="icon" href="data:,">'
        + '<body style="margin:0">'
        + '<iframe id="frame" title="Pikto" src="index.html" style="border:0;width:360px;height:740px"></iframe>') });
    try {
        const { tab, problems } = await openTab(browser, server.url, { width: 2000, height: 1200 });
        await tab.goto(server.url + 'frame.html', { waitUntil: 'load' });
        const frame = await (await tab.$('#frame')).contentFrame();
        const resize = async (width, height) => {
            await tab.$eval('#frame', (element, w, h) => {
                element.style.width = `${w}px`;
                element.style.height = `${h}px`;
            }, width, height);
            await frame.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
            return readPage(frame);
        };
        await settled(frame);
        const steps = [
            [360, 740, 'rotate'], [0, 0, 'rotate'], [740, 360, 'program'], [0, 0, 'rotate'], [360, 740, 'rotate'],
            [1024, 768, 'program'], [626, 400, 'rotate'], [627, 41, 'rotate'], [627, 42, 'program'],
        ];
        core.start(740);
        for (const [width, height, state] of steps) {
            const page = await resize(width, height);
            check(page.state === state, `${where}: at ${width}x${height} the page shows ${page.state}, not ${state}`);
            if (state === 'program') {
                const expected = expectedSlots(core, width, height, 42);
                check(sameBox(page.slots[0], expected[0]),
                    `${where}: at ${width}x${height} the row stands at ${describe(page.slots[0])}, `
                    + `not ${describe(expected[0])}`);
            }
        }
        reportProblems(problems, where);
        await tab.close();
    } finally {
        await server.close();
    }
}

// The page in a frame of the given size, on a page of the test's own server,
// so that a check can change the frame's size as a device's viewport changes,
// also within one task of the page, before its resize handler runs.
async function openFramed(browser, width, height) {
    const server = await serveFolder(app, { 'frame.html': Buffer.from(
        '<!DOCTYPE html><html lang="en"><title>frame</title><link rel="icon" href="data:,">'
        + '<body style="margin:0">'
        + `<iframe id="frame" title="Pikto" src="index.html" style="border:0;width:${width}px;height:${height}px">`
        + '</iframe>') });
    try {
        const { tab, problems } = await openTab(browser, server.url, { width: 2000, height: 1200 });
        await tab.goto(server.url + 'frame.html', { waitUntil: 'load' });
        const frame = await (await tab.$('#frame')).contentFrame();
        await settled(frame);
        const resize = async (w, h) => {
            await tab.$eval('#frame', (element, newWidth, newHeight) => {
                element.style.width = `${newWidth}px`;
                element.style.height = `${newHeight}px`;
            }, w, h);
            await frame.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
            return readPage(frame);
        };
        return { server, tab, problems, frame, resize };
    } catch (error) {
        await server.close();
        throw error;
    }
}

// Help stays open and inside the viewport, "Close help" with it, as the
// device turns upright, where the page asks to turn it, and back, and as the
// viewport grows and shrinks.
async function checkHelpWhileTurning(browser) {
    const where = 'help while turning';
    const { server, tab, problems, frame, resize } = await openFramed(browser, 1024, 768);
    try {
        await frame.click('#Button1');
        for (const [width, height] of [[360, 740], [740, 360], [1920, 1080], [300, 200], [627, 300], [768, 1024]]) {
            const page = await resize(width, height);
            const boxes = await frame.evaluate(() => ['THelp', 'THelp-Button1'].map((id) => {
                const rect = document.getElementById(id).getBoundingClientRect();
                return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
            }));
            const inside = (box) => box.left >= 0 && box.top >= 0 && box.left + box.width <= width
                && box.top + box.height <= height;
            check(page.helpOpen && boxes.every(inside), `${where}: at ${width}x${height} (${page.state}) the help `
                + `window is ${page.helpOpen ? '' : 'not '}open at ${describe(boxes[0])}, "Close help" at `
                + `${describe(boxes[1])}`);
        }
        reportProblems(problems, where);
        await tab.close();
    } finally {
        await server.close();
    }
}

// The columns are the slots' as they stand: the viewport widened from 1024
// to 1200, before the page's resize handler moves the row, a pointer below
// slot 1, where it stood, puts the arrow under it. By hand from the tablet's
// row above: slot 1 stands at 105,326, 74 wide, so 110,420 lies in its
// column; the shaft goes to 105 + 28 = 133, 326 + 74 + 106 = 506 and the head
// to 114, 430. The row will move to (1200 - 11 * 74) / 2 = 193, where 110
// lies in no column.
async function checkColumnsAsTheyStand(browser) {
    const where = 'columns as they stand';
    const { server, tab, problems, frame } = await openFramed(browser, 1024, 768);
    try {
        const before = await frame.$eval('#TPikto', () => document.documentElement.clientWidth);
        // One task: the frame widened, and the pointer moved in it.
        const during = await tab.$eval('#frame', (element) => {
            element.style.width = '1200px';
            const inside = element.contentDocument;
            const seen = { width: inside.documentElement.clientWidth,
                slotLeft: inside.getElementById('Image1').offsetLeft };
            inside.getElementById('TPikto').dispatchEvent(new element.contentWindow.PointerEvent('pointermove',
                { clientX: 110, clientY: 420, isPrimary: true, pointerType: 'mouse', bubbles: true }));
            return seen;
        });
        check(before === 1024 && during.width === 1200 && during.slotLeft === 105,
            `${where}: the pointer moved at ${during.width} pixels wide with slot 1 at ${during.slotLeft}`);
        const page = await readPage(frame);
        check(sameBox(page.head, headBox(114, 430)) && sameBox(page.shaft, shaftBox(133, 506)),
            `${where}: below slot 1 the arrow is at ${describe(page.shaft)}, not under it`);
        reportProblems(problems, where);
        await tab.close();
    } finally {
        await server.close();
    }
}

// "Decrease size" and "Increase size" step within the bounds of the width
// at start (Shuffle does not change the size).
async function checkSizeBounds(browser) {
    const where = 'size buttons at 1920x1080';
    const { tab, problems } = await openPikto(browser, base, { width: 1920, height: 1080 });
    const sizesAfter = async (button, times) => {
        const seen = [];
        for (let i = 0; i < times; i += 1) {
            await tab.click(button);
            seen.push((await readPage(tab)).slots[0].width);
        }
        return seen.join(' ');
    };
    const down = await sizesAfter('#Button2', 9);
    check(down === '112 90 72 58 46 37 30 28 28', `${where}: "Decrease size" gives ${down}`);
    const up = await sizesAfter('#Button3', 9);
    check(up === '35 44 55 69 86 108 135 140 140', `${where}: "Increase size" gives ${up}`);
    reportProblems(problems, where);
    await tab.close();
}

// Fifty shuffles: each row follows the one before by the rules, and the
// slots keep their places.
async function checkShuffle(browser) {
    const where = 'shuffle at 1024x768';
    const { tab, problems } = await openPikto(browser, base, { width: 1024, height: 768 });
    let before = await readPage(tab);
    for (let i = 0; i < 50; i += 1) {
        await tab.click('#Button4');
        const after = await readPage(tab);
        for (const fault of rowFaults(after.row, before.row)) fail(`${where}: shuffle ${i + 1}: the row ${fault}`);
        check(after.slots.every((slot, k) => sameBox(slot, before.slots[k])), `${where}: shuffle ${i + 1} moved the row`);
        before = after;
    }
    reportProblems(problems, where);
    await tab.close();
}

// The arrow under the slot pointed at, by mouse and by finger: on a slot,
// below it in its column (one pixel wider than the slot), hidden in a gap
// or on and above the row's top; unchanged over a button, over the arrow and
// when the row changes.
async function checkArrow(browser, touch) {
    const where = `arrow by ${touch ? 'finger' : 'mouse'} at 1920x1080`;
    const { tab, problems } = await openPikto(browser, base,
        { width: 1920, height: 1080, hasTouch: touch, isMobile: touch });
    // By hand, as for the sizes above: the slots are 140 wide, 280 apart from
    // 190, at 449; under slot k the shaft is at 190 + 280k + 61 = 251 + 280k,
    // 449 + 140 + 106 = 695, and the head at 251 + 280k - 19 = 232 + 280k,
    // 695 - 76 = 619.
    const slots = [0, 1, 2, 3, 4, 5].map((k) => ({ left: 190 + 280 * k, top: 449, width: 140, height: 140 }));
    const point = async (x, y) => {
        if (touch) await tab.touchscreen.tap(x, y);
        else await tab.mouse.move(x, y);
        return readPage(tab);
    };
    const under = (page, k) => sameBox(page.head, headBox(232 + 280 * k, 619))
        && sameBox(page.shaft, shaftBox(251 + 280 * k, 695));
    for (let k = 0; k < 6; k += 1) {
        const slot = slots[k];
        const cases = [
            ['on the slot', slot.left + slot.width / 2, slot.top + slot.height / 2, k],
            ['in its column at the right, far below', slot.left + slot.width, 1075, k],
            ['just right of its column', slot.left + slot.width + 1, slot.top + slot.height + 5, -1],
            ['on its top left corner', slot.left, slot.top, k],
            ['in its column, one pixel below the top', slot.left + slot.width, slot.top + 1, k],
            ['in its column, on the top', slot.left + slot.width, slot.top, -1],
            ['left of it, below', slot.left - 1, slot.top + slot.height + 5, -1],
            ['above the row', slot.left + 5, slot.top - 10, -1],
        ];
        for (const [what, x, y, expected] of cases) {
            const page = await point(x, y);
            const right = expected < 0 ? !page.head && !page.shaft : under(page, expected);
            check(right, `${where}: ${what} of slot ${k + 1} (${x},${y}) the arrow is at `
                + `${describe(page.shaft)}, expected ${expected < 0 ? 'hidden' : `under slot ${expected + 1}`}`);
        }
    }
    // Unchanged over a button, over the arrow itself, and when the row
    // changes size or kinds.
    let page = await point(slots[2].left + 3, slots[2].top + 3);
    if (!touch) {
        const overButton = await center(tab, '#Button1');
        page = await point(overButton.x, overButton.y);
        check(under(page, 2), `${where}: over "Help" the arrow moved to ${describe(page.shaft)}`);
    }
    const head = page.head;
    page = await point(head.left + head.width / 2, head.top + head.height - 2);
    check(under(page, 2), `${where}: over the arrow it moved to ${describe(page.shaft)}`);
    if (!touch) {
        await tab.click('#Button3');
        await tab.click('#Button2');
        await tab.click('#Button4');
        page = await readPage(tab);
        check(under(page, 2), `${where}: changing the row moved the arrow to ${describe(page.shaft)}`);
    } else {
        // A slide from slot 1 to below slot 4: the arrow follows and stays
        // where the finger left.
        await tab.touchscreen.touchStart(slots[0].left + 5, slots[0].top + 5);
        for (let x = slots[0].left + 5; x <= slots[3].left + 5; x += 20) {
            await tab.touchscreen.touchMove(x, slots[0].top + slots[0].height + 50);
        }
        await tab.touchscreen.touchMove(slots[3].left + 5, slots[0].top + slots[0].height + 50);
        // The browser hands on a finger's moves once a frame.
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
        page = await readPage(tab);
        check(under(page, 3), `${where}: sliding to below slot 4 the arrow is at ${describe(page.shaft)}`);
        await tab.touchscreen.touchEnd();
        page = await readPage(tab);
        check(under(page, 3), `${where}: after the slide the arrow is at ${describe(page.shaft)}`);
        const scroll = await tab.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]);
        check(scroll.join() === '0,0,1', `${where}: the slide scrolled or zoomed the page: ${scroll}`);
    }
    reportProblems(problems, where);
    await tab.close();
}

// Over its head's whole box, the triangle's empty corners too, the arrow
// stays, as over a shape in a window: at a phone's size the head is wider than
// its slot, and a corner lies beside the slot's column, where the background
// would hide the arrow.
async function checkArrowCorner(browser, core) {
    const where = 'the arrow\'s corner at 740x360';
    const { tab, problems } = await openPikto(browser, base, { width: 740, height: 360 });
    core.start(740);
    const slots = expectedSlots(core, 740, 360, 42);
    await tab.mouse.move(slots[2].left + slots[2].width / 2, slots[2].top + slots[2].height / 2);
    const placed = await readPage(tab);
    const corner = { x: placed.head.left, y: placed.head.top + 1 };
    check(expectedColumnSlot(core, slots, corner.x, corner.y) < 0,
        `${where}: the corner (${corner.x},${corner.y}) lies in a slot's column`);
    await tab.mouse.move(corner.x, corner.y);
    const page = await readPage(tab);
    check(sameBox(page.shaft, placed.shaft) && sameBox(page.head, placed.head),
        `${where}: over the head's corner the arrow moved from ${describe(placed.shaft)} to ${describe(page.shaft)}`);
    reportProblems(problems, where);
    await tab.close();
}

// Two fingers: the first one moves the arrow, a second one, put down on
// another slot and slid below yet another, leaves it where it is. Worked out
// by hand from the tablet's row above (74 wide, 148 apart from 105, at 326):
// slot 1's middle is 142,363, slot 4's 105 + 444 + 37 = 586,363 and slot 5's
// column is 697 to 771; under slot 1 the shaft is at 105 + 28 = 133,
// 326 + 74 + 106 = 506 and the head at 114, 430. Where the driver delivers
// touch as mouse events, there is no second finger to put down.
async function checkSecondFinger(browser) {
    const where = 'two fingers at 1024x768';
    if (!can.touch) {
        console.log(`${where}: not tried, since ${can.name}'s driver has no fingers`);
        return;
    }
    const { tab, problems } = await openPikto(browser, base,
        { width: 1024, height: 768, hasTouch: true, isMobile: true });
    // The browser hands on a finger's moves once a frame.
    const shown = async () => {
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
        return readPage(tab);
    };
    const underFirst = (page) => sameBox(page.head, headBox(114, 430)) && sameBox(page.shaft, shaftBox(133, 506));
    const first = await tab.touchscreen.touchStart(142, 363);
    let page = await shown();
    check(underFirst(page), `${where}: the first finger on slot 1 put the arrow at ${describe(page.shaft)}`);
    const second = await tab.touchscreen.touchStart(586, 363);
    page = await shown();
    check(underFirst(page), `${where}: a second finger on slot 4 moved the arrow to ${describe(page.shaft)}`);
    await second.move(734, 600);
    page = await shown();
    check(underFirst(page), `${where}: a second finger sliding below slot 5 moved the arrow to `
        + `${describe(page.shaft)}`);
    await second.end();
    await first.end();
    reportProblems(problems, where);
    await tab.close();
}

// "Help": the layout's title and text, word for word, on pale yellow, at
// its designed place and size kept inside the viewport, modal, closed by
// "Close help" alone.
async function checkHelp(browser, layouts, core) {
    for (const [width, height] of [[1920, 1080], [1024, 768], [740, 360]]) {
        const where = `help at ${width}x${height}`;
        const { tab, problems } = await openPikto(browser, base, { width, height });
        const rowBefore = (await readPage(tab)).row;
        await tab.click('#Button1');
        const shown = await tab.evaluate(() => {
            const help = document.getElementById('THelp');
            const text = document.getElementById('MemoHelp1');
            const close = help.querySelector('button');
            const rect = help.getBoundingClientRect();
            const client = help.querySelector('.client').getBoundingClientRect();
            return {
                open: help.open,
                modal: help.matches(':modal'),
                title: help.querySelector('h2').textContent,
                text: text.value,
                readOnly: text.readOnly,
                background: getComputedStyle(text).backgroundColor,
                font: getComputedStyle(text).fontSize,
                frame: { left: rect.left, top: rect.top, width: rect.width, height: rect.height },
                client: { width: client.width, height: client.height },
                close: { caption: close.textContent, left: close.offsetLeft, top: close.offsetTop,
                    width: close.offsetWidth, height: close.offsetHeight },
                textWidth: text.offsetWidth,
                focused: document.activeElement.id,
            };
        });
        check(shown.open && shown.modal, `${where}: the help window is not open and modal`);
        check(shown.title === layouts.helpTitle, `${where}: its title is "${shown.title}"`);
        check(shown.text === layouts.helpText, `${where}: its text differs from help1.ui's`);
        check(shown.readOnly && shown.background === 'rgb(255, 255, 191)' && shown.font === '16px',
            `${where}: its text is ${shown.readOnly ? '' : 'not '}read-only on ${shown.background} in ${shown.font}`);
        check(shown.focused === 'MemoHelp1', `${where}: ${shown.focused} has the focus first`);
        // The frame: the designed client area under the title bar, at
        // 377,162, kept inside the viewport.
        const designed = { width: shown.frame.width - shown.client.width + layouts.helpClient.width,
            height: shown.frame.height - shown.client.height + layouts.helpClient.height };
        const fitsWhole = designed.width <= width && designed.height <= height;
        const frame = {
            left: core.keptStart(377, designed.width, 0, width),
            top: core.keptStart(162, designed.height, 0, height),
            width: core.keptSize(designed.width, width),
            height: core.keptSize(designed.height, height),
        };
        check(sameBox(shown.frame, frame), `${where}: the help window stands at ${describe(shown.frame)}, `
            + `not ${describe(frame)}`);
        if (fitsWhole) {
            check(shown.client.width === layouts.helpClient.width && shown.client.height === layouts.helpClient.height,
                `${where}: its client area is ${shown.client.width}x${shown.client.height}`);
        }
        check(shown.close.caption === layouts.closeCaption && shown.close.top === 2
            && shown.close.left === shown.textWidth - layouts.closeHelp.width - 2
            && shown.close.width === layouts.closeHelp.width && shown.close.height === layouts.closeHelp.height,
        `${where}: "Close help" is "${shown.close.caption}" at ${shown.close.left},${shown.close.top} `
            + `${shown.close.width}x${shown.close.height}`);
        await checkAxe(tab, `${where}, open`);

        // Modal: the page behind takes no click and no pointer.
        const shuffle = await center(tab, '#Button4');
        await tab.mouse.click(shuffle.x, shuffle.y);
        const slot = (await readPage(tab)).slots[1];
        await tab.mouse.move(slot.left + 2, slot.top + 2);
        let page = await readPage(tab);
        check(page.row.join() === rowBefore.join() && !page.shaft,
            `${where}: the page behind the help window took the pointer`);
        // Neither Escape nor Enter closes it, wherever the focus is.
        // The browser closes a dialog a moment after the key.
        const afterKeys = () => tab.evaluate(() => new Promise((resolve) => {
            requestAnimationFrame(() => setTimeout(resolve, 100));
        }));
        // Escape again and again: a page that only cancels the first one
        // would close at the second.
        for (const [focus, key] of [['#MemoHelp1', 'Escape'], ['#MemoHelp1', 'Enter'], ['#MemoHelp1', 'Escape'],
            ['#THelp-Button1', 'Enter'], ['#THelp-Button1', 'Escape'], ['#THelp-Button1', 'Escape']]) {
            await tab.focus(focus);
            await tab.keyboard.press(key);
            await afterKeys();
            if (!(await readPage(tab)).helpOpen) {
                fail(`${where}: ${key} on ${focus} closed the help window`);
                break;
            }
        }
        if (!(await readPage(tab)).helpOpen) {
            await tab.close();
            continue;
        }
        await tab.click('#THelp-Button1');
        page = await readPage(tab);
        check(!page.helpOpen, `${where}: "Close help" left it open`);
        await tab.click('#Button1');
        check((await readPage(tab)).helpOpen, `${where}: "Help" did not open it again`);
        await tab.click('#THelp-Button1');
        reportProblems(problems, where);
        await tab.close();
    }
}

// The help window refuses Escape in three ways, since each engine lacks one:
// the dialog's closedby="none", its cancel event prevented, and the Escape
// key's default prevented. Copies of the page that keep each way alone show
// that it works where the engine has it, and copies without one way each,
// that the other two still hold. Escape is pressed again and again, since an
// engine may let a page cancel only the first.
async function checkEscape(browser) {
    const page = readFileSync(path.join(app, 'index.html'), 'utf8');
    const script = readFileSync(path.join(app, 'pikto.js'), 'utf8');
    const ways = {
        closedby: ['index.html', page, ' closedby="none"', ''],
        cancel: ['pikto.js', script, "help.addEventListener('cancel', (event) => event.preventDefault());", ''],
        key: ['pikto.js', script, "event.key === 'Enter' || event.key === 'Escape'", "event.key === 'Enter'"],
    };
    for (const [way, [file, text, found]] of Object.entries(ways)) {
        check(text.includes(found), `Escape: ${file} no longer holds ${found}; the check cannot take that way away`);
    }
    // The page without the ways named.
    const without = (...names) => {
        const replace = {};
        for (const name of names) {
            const [file, text, found, instead] = ways[name];
            replace[file] = Buffer.from((replace[file]?.toString() ?? text).replace(found, instead));
        }
        return replace;
    };
    // How many presses of Escape, on the text and on "Close help", the help
    // window stays open for, up to `presses`.
    const stays = async (replace, presses) => {
        const server = await serveFolder(app, replace);
        try {
            const { tab, problems } = await openPikto(browser, server.url, { width: 1024, height: 768 });
            await tab.click('#Button1');
            let pressed = 0;
            for (; pressed < presses; pressed += 1) {
                await tab.focus(pressed % 2 ? '#THelp-Button1' : '#MemoHelp1');
                await tab.keyboard.press('Escape');
                await tab.evaluate(() => new Promise((resolve) => {
                    requestAnimationFrame(() => setTimeout(resolve, 100));
                }));
                if (!(await readPage(tab)).helpOpen) break;
            }
            reportProblems(problems, 'Escape');
            await tab.close();
            return pressed;
        } finally {
            await server.close();
        }
    };
    const presses = 4;
    const cases = [
        ['the page', [], presses],
        ['without closedby', ['closedby'], presses],
        ['without the cancel listener', ['cancel'], presses],
        ['without the Escape key refused', ['key'], presses],
        ['with the Escape key refused alone', ['closedby', 'cancel'], presses],
        // An engine may let a page cancel Escape only once after a click.
        ['with the cancel listener alone', ['closedby', 'key'], can.closedby ? 1 : presses],
    ];
    if (can.closedby) cases.push(['with closedby alone', ['cancel', 'key'], presses]);
    else console.log('Escape: this engine has no closedby; the page is not tried with it alone');
    for (const [what, names, expected] of cases) {
        const held = await stays(without(...names), expected);
        check(held === expected, `Escape: ${what}, the help window closed at press ${held + 1} of ${expected}`);
    }
}

// A page that a tab shows before Pikto, that asks for nothing.
const pageBefore = 'data:text/html,<!DOCTYPE html><title>Before Pikto</title>';

// The page's own texts follow the browser's language: upright on a phone it
// asks to turn the device; "Exit" says that Pikto has ended and starts it
// again with a new row.
async function checkOwnTexts(browser) {
    const texts = [
        ['en-GB', 'Turn the device sideways', 'Pikto has ended.'],
        ['pl-PL', 'Obróć urządzenie poziomo', 'Pikto zakończył działanie.'],
    ];
    for (const [language, rotate, ended] of texts) {
        const upright = await openPikto(browser, base, { width: 360, height: 740, isMobile: true, hasTouch: true },
            { language });
        const asked = await upright.tab.$eval('#rotate', (element) => [element.textContent, element.lang]);
        check(asked[0].startsWith(rotate) && asked[1] === language.slice(0, 2),
            `upright in ${language}: the page asks "${asked[0]}" (${asked[1]})`);
        reportProblems(upright.problems, `upright in ${language}`);
        await upright.tab.close();

        // In a tab that has been somewhere before, which the browser keeps.
        const where = `Exit in ${language}`;
        const { tab, problems } = await openTab(browser, base, { width: 1024, height: 768 }, { language });
        await tab.goto(pageBefore, { waitUntil: 'load' });
        await tab.goto(`${base}index.html`, { waitUntil: 'load' });
        await settled(tab);
        await tab.click('#Button5');
        let page = await readPage(tab);
        const text = await tab.$eval('#ended', (element) => [element.textContent, element.lang]);
        check(page.state === 'ended' && text[0].startsWith(ended) && text[1] === language.slice(0, 2),
            `${where}: after Exit the page shows ${page.state}: "${text[0]}" (${text[1]})`);
        await checkAxe(tab, `${where}, ended`);
        await tab.click('#again');
        page = await readPage(tab);
        check(page.state === 'program' && rowFaults(page.row).length === 0,
            `${where}: starting again shows ${page.state} with the row ${page.row}`);
        reportProblems(problems, where);
        await tab.close();
    }
}

// Other editions, written by the writer into a folder that goes with the test.
const editions = mkdtempSync(path.join(os.tmpdir(), 'pikto-editions-'));

// The edition written again with one input changed: the folder that follows
// `option` in the writer's command, copied, with its file `name` changed by
// `change`.
function writeEdition(folder, option, name, change) {
    const input = path.join(editions, `${folder}-input`);
    cpSync(writer[writer.indexOf(option) + 1], input, { recursive: true });
    writeFileSync(path.join(input, name), change(readFileSync(path.join(input, name), 'utf8')));
    const command = writer.map((argument, k) => (writer[k - 1] === option ? input : argument));
    const written = path.join(editions, folder);
    execFileSync(command[0], [...command.slice(1), '--app', written], { stdio: 'inherit' });
    return written;
}

// The names of a folder's files, those in its folders too.
function filesOf(folder, within = '') {
    return readdirSync(path.join(folder, within), { withFileTypes: true }).flatMap((entry) => (entry.isDirectory()
        ? filesOf(folder, `${within}${entry.name}/`) : [`${within}${entry.name}`]));
}

// The edition that the writer named a folder's worker after.
function editionOf(folder) {
    return /^const editionCache = '([^']+)';$/m.exec(readFileSync(path.join(folder, 'sw.js'), 'utf8'))?.[1];
}

// Two editions on one host, in two folders, each with its worker: a visit to
// the second leaves the first its cache, and both open offline.
async function checkTwoFolders(browser) {
    const where = 'two editions on one host';
    const other = writeEdition('other', '--symbols', 'apple.svg',
        (svg) => svg.replace('</svg>', '<circle cx="1" cy="1" r="1"/></svg>'));
    check(editionOf(other) !== editionOf(app), `${where}: the writer named both editions ${editionOf(app)}`);
    const server = await serveFolder({ 'a/': app, 'b/': other });
    const { tab, problems } = await openTab(browser, server.url, { width: 1024, height: 768 });
    try {
        for (const folder of ['a/', 'b/']) {
            await tab.goto(server.url + folder, { waitUntil: 'load' });
            await settled(tab);
            // The worker takes over the page once it has removed older caches.
            await tab.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: 30000 });
        }
        const kept = await tab.evaluate(async () => (await caches.keys()).sort());
        const expected = [`${editionOf(app)} /a/`, `${editionOf(other)} /b/`].sort();
        check(kept.join() === expected.join(), `${where}: the browser keeps the caches ${kept}, not ${expected}`);
        reportProblems(problems, where);
        await server.close();
        if (can.offline) await tab.setOfflineMode(true);
        for (const folder of ['a/', 'b/']) {
            try {
                await tab.goto(server.url + folder, { waitUntil: 'load' });
                await settled(tab);
                const page = await readPage(tab);
                check(page.state === 'program' && rowFaults(page.row).length === 0,
                    `${where}: offline /${folder} shows ${page.state} with the row ${page.row}`);
            } catch (error) {
                fail(`${where}: offline /${folder} does not open: ${error.message}`);
            }
        }
        // Offline, a failed request is the test's doing, not the page's.
        reportProblems(problems.filter((problem) => !/ERR_INTERNET_DISCONNECTED/.test(problem)), `${where}, offline`);
    } finally {
        await tab.close();
        await server.close();
    }
}

// "Exit" closes the tab where the browser lets a page close it: a tab whose
// only history entry is the page, as a link opened in a tab of its own or an
// installed app's window. A tab that has been elsewhere before stays, and the
// page says that Pikto has ended.
async function checkExit(browser) {
    const viewport = { width: 1024, height: 768 };
    const exit = async (tab) => {
        // The tab may close under the click.
        await tab.click('#Button5').catch(() => {});
        for (let waited = 0; waited < 5000 && !(await tab.isClosed()); waited += 100) {
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
        return tab.isClosed();
    };

    let where = 'Exit in a tab with a page before';
    const visited = await openTab(browser, base, viewport, { topLevel: true });
    await visited.tab.goto(pageBefore, { waitUntil: 'load' });
    await visited.tab.goto(`${base}index.html`, { waitUntil: 'load' });
    await settled(visited.tab);
    let entries = await visited.tab.evaluate(() => history.length);
    check(entries >= 2, `${where}: the tab has ${entries} history entries`);
    if (await exit(visited.tab)) {
        fail(`${where}: the tab closed`);
    } else {
        const page = await readPage(visited.tab);
        check(page.state === 'ended', `${where}: the page shows ${page.state}`);
        reportProblems(visited.problems, where);
        await visited.tab.close();
    }

    where = 'Exit in a tab of its own';
    const alone = await openTab(browser, base, viewport, { topLevel: true });
    await Promise.all([alone.tab.waitForNavigation({ waitUntil: 'load' }),
        alone.tab.evaluate((url) => location.replace(url), `${base}index.html`)]);
    await settled(alone.tab);
    entries = await alone.tab.evaluate(() => history.length);
    check(entries === 1, `${where}: the tab has ${entries} history entries`);
    reportProblems(alone.problems, where);
    if (!(await exit(alone.tab))) {
        fail(`${where}: the tab stays, showing ${(await readPage(alone.tab)).state}`);
        await alone.tab.close();
    }
}

// Served: installable, and once visited it opens with the server gone.
async function checkOffline(browser) {
    const where = 'served';
    const server = await serveFolder(app);
    const { tab, problems } = await openTab(browser, server.url, { width: 1024, height: 768 });
    try {
        await tab.goto(server.url, { waitUntil: 'load' });
        await settled(tab);
        await tab.evaluate(() => navigator.serviceWorker.ready);
        await tab.reload({ waitUntil: 'load' });
        await settled(tab);
        const controlled = await tab.evaluate(() => !!navigator.serviceWorker.controller);
        check(controlled, `${where}: the service worker does not serve the page`);
        if (can.installability) {
            const session = await tab.createCDPSession();
            const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
            check(installabilityErrors.length === 0,
                `${where}: not installable: ${installabilityErrors.map((error) => error.errorId).join(', ')}`);
        }
        await checkAxe(tab, where);
        reportProblems(problems, where);
        await server.close();
        if (can.offline) await tab.setOfflineMode(true);
        await tab.reload({ waitUntil: 'load' });
        await settled(tab);
        const page = await readPage(tab);
        check(page.state === 'program' && rowFaults(page.row).length === 0,
            `${where}: offline the page shows ${page.state} with the row ${page.row}`);
        // Offline, a failed request is the test's doing, not the page's.
        reportProblems(problems.filter((problem) => !/ERR_INTERNET_DISCONNECTED|NS_ERROR_OFFLINE/.test(problem)),
            `${where}, offline`);
    } finally {
        await tab.close();
        await server.close();
    }
}

// A new edition, the writer's output with the style changed, served in place
// of the one visited, takes over at the next visit with its own files, also
// where the server lets the browser keep the old ones, and the old edition's
// cache goes.
async function checkNewEdition(browser) {
    const where = 'a new edition';
    const replace = {};
    const server = await serveFolder(app, replace, { cacheSeconds: 24 * 60 * 60 });
    const { tab, problems } = await openTab(browser, server.url, { width: 1024, height: 768 });
    const keptStyles = () => tab.evaluate(async () => Promise.all((await caches.keys()).map(async (name) => {
        const style = await (await caches.open(name)).match('pikto.css');
        return [name, style ? await style.text() : null];
    })));
    try {
        await tab.goto(server.url, { waitUntil: 'load' });
        await settled(tab);
        await tab.evaluate(() => navigator.serviceWorker.ready);
        const before = await keptStyles();
        check(before.length === 1 && before[0][0] === `${editionOf(app)} /`,
            `${where}: the first visit keeps the caches ${before.map(([name]) => name)}`);
        const written = writeEdition('new', '--sources', 'pikto.css', (css) => `${css}/* the new edition */\n`);
        const newCache = `${editionOf(written)} /`;
        const newStyle = readFileSync(path.join(written, 'pikto.css'), 'utf8');
        for (const name of filesOf(app)) replace[name] = null;
        for (const name of filesOf(written)) replace[name] = readFileSync(path.join(written, name));
        await tab.reload({ waitUntil: 'load' });
        try {
            await tab.waitForFunction(async (name) => (await caches.keys()).join() === name,
                { timeout: 30000, polling: 100 }, newCache);
        } catch {
            // Told below, with what is kept instead.
        }
        const after = await keptStyles();
        const kept = after.map(([name, style]) => `${name} (${style === newStyle ? 'the new' : 'another'} style)`);
        check(after.length === 1 && after[0][0] === newCache && after[0][1] === newStyle,
            `${where}: the browser keeps ${kept.join(', ')}`);
        await tab.reload({ waitUntil: 'load' });
        await settled(tab);
        const page = await readPage(tab);
        check(page.state === 'program' && rowFaults(page.row).length === 0,
            `${where}: the page shows ${page.state} with the row ${page.row}`);
        reportProblems(problems, where);
    } finally {
        await tab.close();
        await server.close();
    }
}

// A core that does not load, corrupt or missing: a clear message, no script
// error, nothing blank.
async function checkBrokenCore(browser) {
    const script = readFileSync(path.join(app, 'pikto.js'), 'utf8');
    const core = /^function instantiate\(.*$/m;
    const cases = [
        ['corrupt core', { 'pikto.js': Buffer.from(script.replace(core,
            "function instantiate() { throw new Error('corrupt'); }")) }],
        ['core that lacks its functions', { 'pikto.js': Buffer.from(script.replace(core,
            'function instantiate() { return {}; }')) }],
        ['missing core', { 'pikto.js': Buffer.from(script.replace(/^const piktoCore = [^]*?^\}\)\(\);$/m, '')) }],
    ];
    for (const [what, replace] of cases) {
        check(replace['pikto.js'].toString() !== script, `a ${what}: the test could not break the core`);
    }
    for (const [what, replace] of cases) {
        const where = `a ${what}`;
        const server = await serveFolder(app, replace);
        try {
            const { tab, problems } = await openPikto(browser, server.url, { width: 1024, height: 768 });
            const page = await readPage(tab);
            const text = await tab.$eval('#failed', (element) => element.textContent);
            check(page.state === 'failed' && /could not start/.test(text),
                `${where}: the page shows ${page.state}: "${text}"`);
            reportProblems(problems, where);
            await tab.close();
        } finally {
            await server.close();
        }
    }
}

// Where WebAssembly cannot start, as in Safari before iOS and iPadOS 16 under
// a policy without 'wasm-unsafe-eval', the program shows all the same: the
// page's policy allows no eval of any kind, and a browser without
// WebAssembly at all runs the page.
async function checkWithoutWebAssembly(browser) {
    const where = 'without WebAssembly';
    const server = await serveFolder(app, {
        'index.html': withScriptBefore('nowasm.js'),
        'nowasm.js': Buffer.from('delete window.WebAssembly;\n'),
    });
    try {
        const { tab, problems } = await openPikto(browser, server.url, { width: 1024, height: 768 });
        check(await tab.evaluate(() => typeof WebAssembly === 'undefined'), `${where}: the page has WebAssembly`);
        const policy = await tab.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
        check(!/eval/.test(policy), `the page's policy allows eval: "${policy}"`);
        const page = await readPage(tab);
        check(page.state === 'program' && rowFaults(page.row).length === 0,
            `${where}: the page shows ${page.state} with the row ${page.row}`);
        await tab.click('#Button4');
        const shuffled = await readPage(tab);
        for (const fault of rowFaults(shuffled.row, page.row)) fail(`${where}: the shuffled row ${fault}`);
        reportProblems(problems, where);
        await tab.close();
    } finally {
        await server.close();
    }
}

// The folder's page with a script of the test's, `name`, run before the
// page's own: a file the page's policy lets run, in every engine.
function withScriptBefore(name) {
    const page = readFileSync(path.join(app, 'index.html'), 'utf8');
    return Buffer.from(page.replace('<script src="pikto.js">', `<script src="${name}"></script>\n<script src="pikto.js">`));
}

// Without its script, missing (404) or with JavaScript switched off, the page
// says that Pikto could not start, in Polish and in English, and nothing of
// the program shows.
async function checkWithoutScript(browser) {
    const server = await serveFolder(app, { 'pikto.js': null });
    try {
        const cases = [['a missing pikto.js', server.url, true]];
        if (can.scriptSwitch) cases.push(['JavaScript switched off', base, false]);
        else console.log(`JavaScript switched off: not tried, since ${can.name}'s driver cannot switch it off`);
        for (const [what, url, javaScript] of cases) {
            const where = `with ${what}`;
            const { tab, problems } = await openTab(browser, url, { width: 1024, height: 768 });
            if (!javaScript) await tab.setJavaScriptEnabled(false);
            await tab.goto(url + 'index.html', { waitUntil: 'load' });
            const page = await readPage(tab);
            const notice = await tab.$eval('#failed', (element) => ({
                shown: element.getClientRects().length > 0 && getComputedStyle(element).visibility === 'visible',
                texts: [...element.querySelectorAll('p')].map((p) => [p.lang, p.textContent]),
            }));
            check(page.state === 'failed' && notice.shown, `${where}: the page shows ${page.state}`
                + `${notice.shown ? '' : ' with the notice out of sight'}`);
            const said = Object.fromEntries(notice.texts);
            check(notice.texts.length === 2 && /^Nie udało się uruchomić Pikto/.test(said.pl)
                && /^Pikto could not start/.test(said.en), `${where}: the notice says ${JSON.stringify(notice.texts)}`);
            const programShown = await tab.$eval('#TPikto', (element) => getComputedStyle(element).visibility);
            check(programShown === 'hidden', `${where}: the program's stage is ${programShown}`);
            // With JavaScript off axe-core cannot run in the page; it checks
            // the same page with its script missing.
            if (javaScript) await checkAxe(tab, where);
            // Only the missing script itself may fail to load.
            reportProblems(problems.filter((problem) => !(javaScript && /pikto\.js|404/.test(problem))), where);
            await tab.close();
        }
    } finally {
        await server.close();
    }
}

// A normal start never shows the notice that Pikto could not start, not even
// for a frame while its script is on its way.
async function checkNoFailureOnStart(browser) {
    const where = 'a start with a slow script';
    const watcher = () => {
        window.piktoFailureSeen = 0;
        window.piktoFrames = 0;
        const look = () => {
            window.piktoFrames += 1;
            const notice = document.getElementById('failed');
            if (notice && notice.getClientRects().length > 0 && getComputedStyle(notice).visibility === 'visible') {
                window.piktoFailureSeen += 1;
            }
            requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    };
    const server = await serveFolder(app, {
        'index.html': withScriptBefore('framewatcher.js'),
        'framewatcher.js': Buffer.from(`(${watcher})();\n`),
    }, { delays: { 'pikto.js': 1500 } });
    try {
        const { tab, problems } = await openPikto(browser, server.url, { width: 1024, height: 768 });
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const [seen, frames] = await tab.evaluate(() => [window.piktoFailureSeen, window.piktoFrames]);
        const page = await readPage(tab);
        check(page.state === 'program' && seen === 0,
            `${where}: the page shows ${page.state}, the failure notice in ${seen} of ${frames} frames`);
        // A busy machine draws few frames: a handful is enough to tell.
        if (can.framesWhileLoading) check(frames >= 5, `${where}: only ${frames} frames came, too few to tell`);
        else console.log(`${where}: ${can.name} drew ${frames} frames, none while the script was on its way`);
        reportProblems(problems, where);
        await tab.close();
    } finally {
        await server.close();
    }
}

// Opened from the disk, where nothing may be fetched: the core starts, the
// policy lets the scripts run, and nothing is asked outside the folder.
async function checkFromDisk(browser) {
    for (const [width, height] of [[1024, 768], [740, 360]]) {
        const where = `from the disk at ${width}x${height}`;
        const { tab, problems } = await openPikto(browser, appUrl, { width, height });
        const page = await readPage(tab);
        check(page.state === 'program' && rowFaults(page.row).length === 0,
            `${where}: the page shows ${page.state} with the row ${page.row}`);
        const policy = await tab.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
        check(/default-src 'self'/.test(policy), `${where}: the page's policy is "${policy}"`);
        reportProblems(problems, where);
        await tab.close();
    }
}

function checkBudget() {
    let total = 0;
    const walk = (folder) => {
        for (const name of readdirSync(folder)) {
            const file = path.join(folder, name);
            if (statSync(file).isDirectory()) walk(file);
            else total += statSync(file).size;
        }
    };
    walk(app);
    console.log(`The edition holds ${total} bytes`);
    check(total < budget, `the edition holds ${total} bytes, more than ${budget}`);
}

mkdirSync(shots, { recursive: true });
checkBudget();
const core = await loadCore(app);
const { browser, can } = await launchEngine(engine, program, app, xserver);
const server = await serveFolder(app);
base = server.url;
try {
    const { tab } = await openTab(browser, base, { width: 800, height: 600 });
    await tab.goto(base + 'index.html', { waitUntil: 'load' });
    const layouts = await readLayouts(tab);
    await tab.close();
    await checkFromDisk(browser);
    await checkSizes(browser, layouts, core);
    await checkRotation(browser, core);
    await checkHelpWhileTurning(browser);
    await checkColumnsAsTheyStand(browser);
    await checkSizeBounds(browser);
    await checkShuffle(browser);
    await checkArrow(browser, false);
    await checkArrow(browser, true);
    await checkArrowCorner(browser, core);
    await checkSecondFinger(browser);
    await checkHelp(browser, layouts, core);
    await checkEscape(browser);
    await checkOwnTexts(browser);
    await checkExit(browser);
    await checkOffline(browser);
    await checkTwoFolders(browser);
    await checkNewEdition(browser);
    await checkBrokenCore(browser);
    await checkWithoutWebAssembly(browser);
    await checkWithoutScript(browser);
    await checkNoFailureOnStart(browser);
} finally {
    await browser.close();
    await server.close();
    rmSync(editions, { recursive: true, force: true });
}
if (failures) {
    console.log(`${failures} failures`);
    process.exit(1);
}
console.log('PASS: Pikto in the browser');
