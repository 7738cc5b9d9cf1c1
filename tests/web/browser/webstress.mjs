// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node webstress.mjs <app folder> <engine> <browser> <Xvfb> [<steps> [<seed>]]
//
// In one of the engines of engines.mjs, as webcheck.mjs runs it:
// Pikto in the browser under thousands of random steps: mouse moves, taps
// and slides of a finger, resizes of the viewport, the size buttons,
// shuffles, and help windows opened, pressed at and closed. After each step
// the page shows the program exactly when its buttons fit; the row stands
// where the core puts it, at the size that the steps left; it obeys the
// rules, and changes only on a shuffle, in at least four places; the arrow
// is hidden or under the slot pointed at last; and no error is logged. The
// seed is printed, so a failing run can be repeated.
import {
    describe, expectedArrow, expectedColumnSlot, expectedSlots, folderUrl, loadCore, openPikto, readPage, rowFaults,
    sameBox,
} from './webpage.mjs';
import { launchEngine } from './engines.mjs';

const [app, engine, program, xserver, stepsArgument, seedArgument] = process.argv.slice(2);
if (!xserver) {
    console.error('usage: node webstress.mjs <app folder> <engine> <browser> <Xvfb> [<steps> [<seed>]]');
    process.exit(2);
}
const steps = Number(stepsArgument || 2000);
const seed = seedArgument === undefined ? Date.now() >>> 0 : Number(seedArgument) >>> 0;
console.log(`seed ${seed}, ${steps} steps `
    + `(node webstress.mjs <app> ${engine} <browser> <Xvfb> ${steps} ${seed} repeats them)`);

// mulberry32: small, and the same sequence for the same seed everywhere.
let state = seed;
function random() {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const below = (n) => Math.floor(random() * n);
const pick = (list) => list[below(list.length)];

const appUrl = folderUrl(app);
const core = await loadCore(app);
const { browser } = await launchEngine(engine, program, app, xserver);
let failure = null;
try {
    let viewport = { width: 1024, height: 768 };
    const { tab, problems } = await openPikto(browser, appUrl, { ...viewport, hasTouch: true });
    const band = await tab.$$eval('#TPikto button', (buttons) => ({
        right: Math.max(...buttons.map((button) => button.offsetLeft + button.offsetWidth)),
        bottom: Math.max(...buttons.map((button) => button.offsetTop + button.offsetHeight)),
        help: buttons.find((button) => button.id === 'Button1').offsetTop
            + buttons.find((button) => button.id === 'Button1').offsetHeight,
        boxes: buttons.map((button) => ({ left: button.offsetLeft, top: button.offsetTop, width: button.offsetWidth,
            height: button.offsetHeight })),
    }));
    const arrowSize = await tab.evaluate(() => ['Shape1', 'Shape2'].map((id) => {
        const element = document.getElementById(id);
        return { width: element.offsetWidth, height: element.offsetHeight };
    }));
    const fits = () => viewport.width >= band.right && viewport.height >= band.bottom;
    let started = false;
    if (fits()) {
        core.start(viewport.width);
        started = true;
    }
    let page = await readPage(tab);
    // The slot the arrow stands under, -1 when hidden, and whether the last
    // step placed it there (a step that leaves it leaves it where it was).
    let arrowSlot = -1;
    let arrowPlaced = false;
    // Where the arrow stands: as the page shows it at a step's start, then as
    // the step's pointer moves it, since a finger that slides onto the arrow's
    // new place leaves it there.
    let arrow = null;
    const frame = () => tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));

    // Where the arrow goes for a pointer at (x, y): unchanged over a button or
    // the arrow, under a slot it is on, else by the core's column.
    const pointAt = (x, y) => {
        if (page.state !== 'program') return;
        const inside = (box) => box && box.left <= x && x < box.left + box.width && box.top <= y
            && y < box.top + box.height;
        // The buttons lie above everything, the arrow above the slots.
        if (band.boxes.some(inside) || inside(arrow?.head) || inside(arrow?.shaft)) return;
        const slot = page.slots.findIndex(inside);
        arrowSlot = slot >= 0 ? slot : expectedColumnSlot(core, page.slots, x, y);
        arrowPlaced = true;
        arrow = arrowSlot < 0 ? null : expectedArrow(core, page.slots[arrowSlot], arrowSize[0], arrowSize[1]);
    };
    // A finger below the buttons, far enough that the browser, which lets a
    // tap near a button press it, does not.
    const fingerRoom = band.bottom + 20;
    const randomPoint = () => [below(viewport.width), fingerRoom + below(viewport.height - fingerRoom)];
    const roomForFinger = () => viewport.height > fingerRoom;

    const actions = {
        move: async () => {
            const [x, y] = [below(viewport.width), below(viewport.height)];
            await tab.mouse.move(x, y);
            pointAt(x, y);
        },
        tap: async () => {
            if (!roomForFinger()) return;
            const [x, y] = randomPoint();
            await tab.touchscreen.tap(x, y);
            pointAt(x, y);
        },
        slide: async () => {
            if (!roomForFinger()) return;
            let [x, y] = randomPoint();
            await tab.touchscreen.touchStart(x, y);
            pointAt(x, y);
            for (let i = below(5); i >= 0; i -= 1) {
                [x, y] = randomPoint();
                await tab.touchscreen.touchMove(x, y);
                await frame();
                pointAt(x, y);
            }
            await tab.touchscreen.touchEnd();
        },
        resize: async () => {
            viewport = pick([
                () => ({ width: 1 + below(2400), height: 1 + below(1400) }),
                () => ({ width: band.right + below(1600), height: band.bottom + below(1000) }),
                () => ({ width: viewport.height, height: viewport.width }),
            ])();
            await tab.setViewport({ ...viewport, deviceScaleFactor: 1, hasTouch: true });
            if (fits() && !started) {
                core.start(viewport.width);
                started = true;
            }
        },
        decrease: async () => {
            if (page.state !== 'program') return;
            await tab.click('#Button2');
            core.decreaseSize();
        },
        increase: async () => {
            if (page.state !== 'program') return;
            await tab.click('#Button3');
            core.increaseSize();
        },
        shuffle: async () => {
            if (page.state !== 'program') return;
            const before = page.row;
            await tab.click('#Button4');
            const after = (await readPage(tab)).row;
            for (const fault of rowFaults(after, before)) throw new Error(`the shuffled row ${fault}`);
            page.row = after;
        },
        help: async () => {
            if (page.state !== 'program') return;
            await tab.click('#Button1');
            for (let i = below(4); i > 0; i -= 1) {
                const key = pick(['Escape', 'Enter', 'Tab', 'Space']);
                if (key !== 'Space') await tab.keyboard.press(key);
                await tab.mouse.move(below(viewport.width), below(viewport.height));
            }
            if (!(await readPage(tab)).helpOpen) throw new Error('the help window closed by itself');
            await tab.click('#THelp-Button1');
            // The hand moves on. WebKit hands the page a move of its own where
            // the pointer stands once the window is gone, which this one
            // overtakes, so that the arrow's place is the same in every engine.
            const [x, y] = [below(viewport.width), below(viewport.height)];
            await tab.mouse.move(x, y);
            pointAt(x, y);
        },
    };
    const weights = [['move', 30], ['tap', 20], ['slide', 8], ['resize', 8], ['decrease', 6], ['increase', 6],
        ['shuffle', 15], ['help', 3]];
    const total = weights.reduce((sum, [, weight]) => sum + weight, 0);
    const choose = () => {
        let n = below(total);
        for (const [name, weight] of weights) {
            if (n < weight) return name;
            n -= weight;
        }
        return 'move';
    };

    for (let step = 1; step <= steps; step += 1) {
        const action = choose();
        const rowBefore = page.row;
        arrowPlaced = false;
        arrow = page.head ? { head: page.head, shaft: page.shaft } : null;
        await actions[action]();
        await frame();
        const now = await readPage(tab);
        const where = `step ${step} (${action} at ${viewport.width}x${viewport.height})`;
        const faults = [];
        const expectedState = fits() ? 'program' : 'rotate';
        if (now.state !== expectedState) faults.push(`the page shows ${now.state}, not ${expectedState}`);
        if (now.helpOpen) faults.push('the help window stays open');
        if (now.state === 'program') {
            const slots = expectedSlots(core, viewport.width, viewport.height, band.help);
            now.slots.forEach((slot, k) => {
                if (!sameBox(slot, slots[k])) faults.push(`slot ${k + 1} at ${describe(slot)}, not ${describe(slots[k])}`);
            });
            faults.push(...rowFaults(now.row).map((fault) => `the row ${fault}`));
            if (action !== 'shuffle' && now.row.join() !== rowBefore.join()) faults.push(`the row changed: ${now.row}`);
            if (arrowSlot < 0) {
                if (now.head || now.shaft) faults.push(`the arrow shows at ${describe(now.shaft)}`);
            } else {
                // Under the slot as it stood when the arrow was placed there.
                const shaft = now.shaft;
                const head = now.head;
                if (!shaft || !head) {
                    faults.push(`the arrow is hidden, not under slot ${arrowSlot + 1}`);
                } else if (arrowPlaced) {
                    const arrow = expectedArrow(core, slots[arrowSlot], arrowSize[0], arrowSize[1]);
                    if (!sameBox(shaft, arrow.shaft) || !sameBox(head, arrow.head)) {
                        faults.push(`the arrow is at ${describe(shaft)}, not under slot ${arrowSlot + 1}`);
                    }
                }
            }
        }
        faults.push(...problems.splice(0));
        if (faults.length) throw new Error(`${where}: ${faults.join('; ')}`);
        page = now;
    }
    await tab.close();
} catch (error) {
    failure = error;
} finally {
    await browser.close();
}
if (failure) {
    console.log(`FAIL: ${failure.message}`);
    console.log(`seed ${seed}`);
    process.exit(1);
}
console.log(`PASS: ${steps} random steps, seed ${seed}`);
