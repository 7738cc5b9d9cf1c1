// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's own texts, the few that the window layouts do not hold: Polish
// for a browser that speaks Polish, English for any other. The notice that
// Pikto could not start is the page's in every language, since it must show
// without a script: the build writes it into the page from here.
const piktoTexts = (() => {
    const texts = {
        pl: {
            rotate: 'Obróć urządzenie poziomo albo powiększ okno: Pikto potrzebuje szerszego ekranu.',
            ended: 'Pikto zakończył działanie.',
            again: 'Uruchom Pikto ponownie',
            failed: 'Nie udało się uruchomić Pikto w tej przeglądarce. Wczytaj stronę ponownie albo otwórz ją w innej przeglądarce; Pikto potrzebuje włączonej obsługi JavaScriptu.',
        },
        en: {
            rotate: 'Turn the device sideways or make the window larger: Pikto needs a wider screen.',
            ended: 'Pikto has ended.',
            again: 'Start Pikto again',
            failed: 'Pikto could not start in this browser. Reload the page or open it in another browser; Pikto needs JavaScript switched on.',
        },
    };
    const lang = (navigator.language || '').toLowerCase().startsWith('pl') ? 'pl' : 'en';
    return { lang, ...texts[lang] };
})();
