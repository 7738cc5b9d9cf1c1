// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Put into a copy of the page, before its own script, where the browser's
// driver reports neither the console nor the requests: notes script errors,
// console errors, refusals by the page's policy, loads that failed and every
// URL that the page fetched, for the test to collect (webdriver.mjs); and
// speaks the language that the test asks for.
'use strict';
(() => {
    // The language the test has the browser speak, named by the frame.
    const language = /^pikto-language=(.+)$/.exec(window.name);
    if (language) Object.defineProperty(navigator, 'language', { get: () => language[1] });
    const noted = [];
    window.piktoWatch = noted;
    window.addEventListener('error', (event) => {
        if (event.target === window) {
            noted.push({ kind: 'pageerror', text: event.message });
        } else {
            noted.push({ kind: 'requestfailed', url: event.target.src || event.target.href });
        }
    }, true);
    window.addEventListener('unhandledrejection', (event) => {
        noted.push({ kind: 'pageerror', text: `unhandled rejection: ${event.reason}` });
    });
    const consoleError = console.error;
    console.error = (...parts) => {
        noted.push({ kind: 'console', text: parts.join(' ') });
        consoleError.apply(console, parts);
    };
    document.addEventListener('securitypolicyviolation', (event) => {
        noted.push({ kind: 'console', text: `the policy refused ${event.blockedURI} (${event.violatedDirective})` });
    });
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) noted.push({ kind: 'request', url: entry.name });
    }).observe({ type: 'resource', buffered: true });
})();
