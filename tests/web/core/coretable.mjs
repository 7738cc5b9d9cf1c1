// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node coretable.mjs <pikto-core.js>
//
// Prints the answers of the web edition's core, as the page runs it (compiled
// to WebAssembly and from there to JavaScript), to the table of inputs that
// coretable.cpp gives the desktop program, line for line in its form.
import { readFileSync } from 'node:fs';

const [coreFile] = process.argv.slice(2);
if (!coreFile) {
    console.error('usage: node coretable.mjs <pikto-core.js>');
    process.exit(2);
}
// The core is one function that takes the imports, of which it needs none.
const core = new Function(`${readFileSync(coreFile, 'utf8')}\nreturn instantiate;`)()({});
const lines = [];
const print = (line) => lines.push(line);

// The size steps, walked from the bounds that start() sets.
function sizesAfterStart(width) {
    core.start(width);
    const max = core.symbolSize();
    const steps = [];
    for (let last = 0; core.symbolSize() !== last;) {
        last = core.symbolSize();
        core.decreaseSize();
        if (core.symbolSize() !== last) steps.push(core.symbolSize());
    }
    const min = core.symbolSize();
    steps.push('/');
    for (let last = 0; core.symbolSize() !== last;) {
        last = core.symbolSize();
        core.increaseSize();
        if (core.symbolSize() !== last) steps.push(core.symbolSize());
    }
    return { max, min, steps };
}

for (let width = 320; width <= 3840; width += 1) {
    const { max, min, steps } = sizesAfterStart(width);
    print(`width ${width}: ${max} ${min}: ${steps.join(' ')}`);
    // The size now is the largest again; the smallest is one walk down.
    for (const height of [0, 41, 42, 360, 446, 768, 1017]) {
        const left = core.rowLeft(width);
        const top = core.rowTop(height, 42);
        while (core.symbolSize() !== min) core.decreaseSize();
        const topAtMin = core.rowTop(height, 42);
        while (core.symbolSize() !== max) core.increaseSize();
        print(`places ${width} ${height}: ${left} ${top} ${topAtMin}`);
    }
}

// The slot under each point of a line across the row, by the columns set last.
function slotsAlong(top, y, from, to) {
    let slots = '';
    for (let x = from; x <= to; x += 1) {
        const slot = core.columnSlot(top, x, y);
        slots += slot < 0 ? '-' : String(slot);
    }
    return slots;
}

for (const width of [627, 740, 1024, 1920]) {
    const height = Math.floor((width * 9) / 16);
    core.start(width);
    for (let last = 0; core.symbolSize() !== last; core.decreaseSize()) {
        last = core.symbolSize();
        const size = core.symbolSize();
        const left = core.rowLeft(width);
        const top = core.rowTop(height, 42);
        print(`layout ${width} ${height} ${size}: ${left} ${top}`);
        for (let slot = 0; slot < 6; slot += 1) core.setColumn(slot, core.slotLeft(width, slot), size);
        for (const y of [top, top + 1, height - 1]) {
            print(`columns ${y}: ${slotsAlong(top, y, left - 2, left + 11 * size + 2)}`);
        }
        // The slots standing elsewhere, each of its own width.
        for (let slot = 0; slot < 6; slot += 1) {
            core.setColumn(slot, left + 2 * slot * size + 3 * slot - 5, size - slot);
        }
        print(`moved ${top + 1}: ${slotsAlong(top - 3, top + 1, left - 8, left + 11 * size + 20)}`);
    }
}

for (let slotWidth = 0; slotWidth <= 400; slotWidth += 1) {
    print(`arrow ${slotWidth}: ${core.shaftLeft(-37, slotWidth, 18)} ${core.shaftTop(slotWidth - 100, slotWidth, 76)} `
        + `${core.anchorLeft(slotWidth - 100, 18, 56)} ${core.anchorLeft(slotWidth, slotWidth % 23, slotWidth % 57)} `
        + `${core.anchorTop(slotWidth * 3 - 400, slotWidth % 77)} ${core.apexLeft(slotWidth)}`);
}

print(`help place: ${core.helpLeft()} ${core.helpTop()} ${core.closeButtonTop()}`);
for (let width = -100; width <= 800; width += 3) {
    let line = `help ${width}: ${core.closeButtonLeft(width, 0, 17, 91)} ${core.closeButtonLeft(width, 1, 17, 91)}`;
    for (const area of [0, 300, 654, 1024]) {
        line += ` ${core.keptSize(width, area)} ${core.keptStart(377 - width, width, 20, area)}`;
    }
    print(line);
}

core.start(1920);
print(`before the first row: ${[0, 1, 2, 3, 4, 5].map((place) => core.kind(place)).join(' ')}`);

for (let chain = 0; chain < 200; chain += 1) {
    core.start(1920);
    let line = `rows ${chain}:`;
    for (let step = 0; step < 50; step += 1) {
        const seed = chain % 10 === 0 ? chain : (Math.imul(chain, 2654435761) + Math.imul(step, 40503)) >>> 0;
        core.newRow(seed);
        line += ' ' + [0, 1, 2, 3, 4, 5].map((place) => core.kind(place)).join('');
    }
    print(line);
}
process.stdout.write(lines.join('\n') + '\n');
