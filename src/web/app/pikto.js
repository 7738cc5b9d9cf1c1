// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Pikto in a page. The core, the program's own C++ compiled to WebAssembly
// and from there to JavaScript, computes every size, place and row; this
// script only draws what it says and hands it the page's events, with the
// sizes of the elements read from the page as the desktop program reads them
// from its widgets.
'use strict';
// The page shows that Pikto could not start until this script has started it:
// without the script, the notice stays. The script runs before the page's
// body is read, so the notice stays out of sight from the start.
document.documentElement.classList.add('starting');
document.addEventListener('DOMContentLoaded', () => {
    const byId = (id) => document.getElementById(id);
    const program = byId('TPikto');
    const buttons = [...program.querySelectorAll('button')];
    const slots = [...program.querySelectorAll('.slot')];
    // The pictures of the kinds 1 to 4, the page's symbols, and where each slot
    // draws one.
    const holders = [...program.querySelectorAll('.holder')];
    const pictures = slots.map((slot) => slot.querySelector('use'));
    const head = byId('Shape1');
    const shaft = byId('Shape2');
    const help = byId('THelp');
    const helpText = byId('MemoHelp1');
    const closeHelp = help.querySelector('button');
    const notices = { rotate: byId('rotate'), ended: byId('ended'), failed: byId('failed') };

    notices.rotate.textContent = piktoTexts.rotate;
    byId('ended-text').textContent = piktoTexts.ended;
    byId('again').textContent = piktoTexts.again;
    notices.rotate.lang = piktoTexts.lang;
    notices.ended.lang = piktoTexts.lang;

    let core = null;
    // The program runs from its start until "Exit"; the size bounds are the
    // core's from its start on.
    let running = false;
    let ended = false;

    function show(state) {
        program.classList.toggle('away', state !== 'program');
        for (const [name, notice] of Object.entries(notices)) notice.hidden = name !== state;
        document.documentElement.classList.remove('starting');
    }

    function clientSize() {
        return [document.documentElement.clientWidth, document.documentElement.clientHeight];
    }

    // The lower edge of the button band, read from "Help" at every call.
    function buttonBandBottom() {
        const button = byId('Button1');
        return button.offsetTop + button.offsetHeight;
    }

    // Every button can be reached: the viewport is as wide as the band and as
    // high as its lowest button.
    function bandFits() {
        const [width, height] = clientSize();
        return buttons.every((button) => button.offsetLeft + button.offsetWidth <= width
            && button.offsetTop + button.offsetHeight <= height);
    }

    function arrangeRow() {
        const [width, height] = clientSize();
        const size = core.symbolSize();
        const top = core.rowTop(height, buttonBandBottom());
        slots.forEach((slot, k) => {
            slot.style.width = `${size}px`;
            slot.style.height = `${size}px`;
            slot.style.top = `${top}px`;
            slot.style.left = `${core.slotLeft(width, k)}px`;
        });
    }

    function assignRowPictures() {
        slots.forEach((slot, k) => {
            const holder = holders[core.kind(k) - 1];
            pictures[k].setAttribute('href', `#${holder.id}`);
            slot.setAttribute('aria-label', holder.dataset.name);
        });
    }

    function newRow() {
        core.newRow(Date.now() >>> 0);
        arrangeRow();
        assignRowPictures();
    }

    function placeArrow(slot) {
        const shaftLeft = core.shaftLeft(slot.offsetLeft, slot.offsetWidth, shaft.offsetWidth);
        const shaftTop = core.shaftTop(slot.offsetTop, slot.offsetHeight, head.offsetHeight);
        shaft.style.left = `${shaftLeft}px`;
        shaft.style.top = `${shaftTop}px`;
        head.style.left = `${core.anchorLeft(shaftLeft, shaft.offsetWidth, head.offsetWidth)}px`;
        head.style.top = `${core.anchorTop(shaftTop, head.offsetHeight)}px`;
        head.classList.remove('away');
        shaft.classList.remove('away');
    }

    function hideArrow() {
        head.classList.add('away');
        shaft.classList.add('away');
    }

    // A slot under the pointer takes the arrow; a button or the arrow itself
    // leaves it; on the background the core says whose column the pointer is
    // in, each column read from its slot as it stands. A finger holds on to
    // the element it first touched, so what lies under it is asked of the
    // page. Only the first finger moves the arrow, as the one mouse of the
    // desktop does; a second one would move it away.
    function point(event) {
        if (!running || help.open || !event.isPrimary) return;
        const under = document.elementFromPoint(event.clientX, event.clientY);
        if (slots.includes(under)) {
            placeArrow(under);
        } else if (!under || !under.closest('button, .arrow')) {
            slots.forEach((slot, k) => core.setColumn(k, slot.offsetLeft, slot.offsetWidth));
            const slot = core.columnSlot(slots[0].offsetTop, Math.floor(event.clientX), Math.floor(event.clientY));
            if (slot < 0) hideArrow();
            else placeArrow(slots[slot]);
        }
    }

    // The help window at its designed place and size, kept inside the
    // viewport, with "Close help" at the right of its text.
    function keepHelpInside() {
        if (!help.open) return;
        const [width, height] = clientSize();
        help.style.width = '';
        help.style.height = '';
        const frameWidth = help.offsetWidth;
        const frameHeight = help.offsetHeight;
        help.style.left = `${core.keptStart(core.helpLeft(), frameWidth, 0, width)}px`;
        help.style.top = `${core.keptStart(core.helpTop(), frameHeight, 0, height)}px`;
        help.style.width = `${core.keptSize(frameWidth, width)}px`;
        help.style.height = `${core.keptSize(frameHeight, height)}px`;
        const barWidth = helpText.offsetWidth - helpText.clientWidth - 2 * helpText.clientLeft;
        closeHelp.style.top = `${core.closeButtonTop()}px`;
        closeHelp.style.left = `${core.closeButtonLeft(helpText.clientWidth, barWidth > 0 ? 1 : 0, barWidth,
            closeHelp.offsetWidth)}px`;
    }

    // Shown as soon as the buttons fit, hidden with a request to turn the
    // device while they do not; started the first time it is shown.
    function fit() {
        if (!core || ended) return;
        // Help open stays inside whatever the page shows behind it, also the
        // request to turn the device.
        keepHelpInside();
        if (!bandFits()) {
            show('rotate');
            return;
        }
        if (!running) {
            core.start(clientSize()[0]);
            running = true;
            hideArrow();
            newRow();
        } else {
            arrangeRow();
        }
        show('program');
    }

    // A page cannot end itself. Chromium, Firefox and WebKit let it close a
    // tab whose only history entry is the page (an installed app's window, a
    // link opened in a tab of its own); a tab that has been elsewhere before
    // stays, and the page says that Pikto has ended.
    function exit() {
        window.close();
        running = false;
        ended = true;
        hideArrow();
        show('ended');
        byId('again').focus();
    }

    function again() {
        ended = false;
        fit();
        if (running) buttons[0].focus();
    }

    const clicks = {
        Button1: () => {
            help.showModal();
            keepHelpInside();
        },
        Button2: () => {
            core.decreaseSize();
            arrangeRow();
        },
        Button3: () => {
            core.increaseSize();
            arrangeRow();
        },
        Button4: newRow,
        Button5: exit,
    };
    for (const [id, handler] of Object.entries(clicks)) byId(id).addEventListener('click', handler);
    byId('again').addEventListener('click', again);
    program.addEventListener('pointerdown', point);
    program.addEventListener('pointermove', point);
    window.addEventListener('resize', fit);

    // Only "Close help" closes the help window: not Escape, not Enter. Each
    // engine lacks one of the ways to refuse Escape: WebKit has no closedby
    // (set in the page), and Chromium and Firefox stop letting a page cancel
    // Escape after a press or two without a click. So the key itself is
    // refused as well.
    closeHelp.addEventListener('click', () => help.close());
    help.addEventListener('cancel', (event) => event.preventDefault());
    help.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === 'Escape') event.preventDefault();
    });

    // The build puts the core before this script, so that the page needs no
    // fetch and opens from a disk as well, with the names of the core's
    // functions, among which the build found every one that this script calls.
    try {
        const exports = piktoCore({});
        if (!piktoCoreFunctions.every((name) => typeof exports[name] === 'function')) {
            throw new Error('The core lacks a function');
        }
        core = exports;
        // The head's triangle comes to its apex in the column where the
        // desktop's does, at the middle of that column's pixels.
        head.style.setProperty('--apex', `${core.apexLeft(head.offsetWidth) + 0.5}px`);
    } catch {
        show('failed');
    }
    fit();

    // Served, Pikto installs as an app and keeps its files for offline use.
    // From a disk the browser fetches no manifest and runs no worker.
    if (location.protocol === 'http:' || location.protocol === 'https:') {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        document.head.append(manifest);
        if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
    }
});
