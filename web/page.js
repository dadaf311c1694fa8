// Loads the game into the page: the program's download with its progress under the logo, then the program,
// whose own loading screen takes over once it draws. Lines the program writes go to the console.
'use strict';

(function () {
    var loading = document.getElementById('loading');
    var logo = loading.querySelector('img');
    var progress = document.getElementById('progress');
    // The game's loading screen: a 360 × 220 logo centred at 58 % of the height, scaled for windows narrower
    // than 730, with its 300-wide line of 20-point text under it.
    var layout = {reference: 730, logoWidth: 360, logoHeight: 220, height: 0.58, lineWidth: 300, lineSize: 20, gap: 4};

    function place() {
        var w = window.innerWidth, h = window.innerHeight;
        var scale = Math.min(1, Math.max(w, h) / layout.reference);
        var centre = h * layout.height;
        logo.style.width = layout.logoWidth * scale + 'px';
        logo.style.left = w / 2 - layout.logoWidth / 2 * scale + 'px';
        logo.style.top = centre - layout.logoHeight / 2 * scale + 'px';
        progress.style.width = layout.lineWidth * scale + 'px';
        progress.style.left = w / 2 - layout.lineWidth / 2 * scale + 'px';
        progress.style.top = centre + (layout.logoHeight / 2 + layout.gap) * scale + 'px';
        progress.style.fontSize = layout.lineSize * scale + 'px';
    }
    place();
    window.addEventListener('resize', place);

    function show(text) {
        progress.textContent = text;
    }

    function failed(text) {
        loading.classList.add('failed');
        loading.style.display = '';
        progress.style.width = '90vw';
        progress.style.left = '5vw';
        show(text);
    }

    // The program's standard error carries its warnings and errors, each line marked with its level.
    function printErr(line) {
        if (/^error: /.test(line)) {
            console.error(line);
        } else if (/^warning: /.test(line)) {
            console.warn(line);
        } else {
            console.log(line);
        }
    }

    // Reads the program with a running count of its bytes.
    function download(address) {
        return fetch(address, {credentials: 'same-origin'}).then(function (response) {
            if (!response.ok) throw new Error(address + ': the server answered ' + response.status);
            var total = Number(response.headers.get('Content-Length')) || 0;
            if (!response.body || !total) return response.arrayBuffer();
            var reader = response.body.getReader();
            var parts = [];
            var received = 0;
            function next() {
                return reader.read().then(function (step) {
                    if (step.done) return new Blob(parts).arrayBuffer();
                    parts.push(step.value);
                    received += step.value.length;
                    show('Loading ' + Math.min(99, Math.round(received / total * 100)) + '%');
                    return next();
                });
            }
            return next();
        });
    }

    // The page's settings file is optional: without it the game has its built-in settings.
    function settings() {
        return fetch('settings.toml', {credentials: 'same-origin'}).then(function (response) {
            return response.ok ? response.text() : '';
        }, function () { return ''; });
    }

    Promise.all([download('tobrello.wasm'), settings()]).then(function (loaded) {
        window.Module = {
            wasmBinary: new Uint8Array(loaded[0]),
            settings: loaded[1],
            print: function (line) { console.log(line); },
            printErr: printErr,
            onAbort: function (what) { failed('The game stopped: ' + what); },
            onGameStarted: function () { loading.style.display = 'none'; },
        };
        var script = document.createElement('script');
        script.src = 'tobrello.js';
        script.onerror = function () { failed('The game could not be loaded: tobrello.js is missing'); };
        document.body.appendChild(script);
    }).catch(function (error) {
        failed('The game could not be loaded: ' + error.message);
    });
})();
