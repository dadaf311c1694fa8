// The page's side of the web back end: fetching, local storage, sound, the clipboard, links and the host page.
// Answers go back into the program through its exported functions, always on a later turn of the browser's loop.
// Texts and bytes cross as data; nothing the program or the network sends is ever run as script.

mergeInto(LibraryManager.library, {
    $web__deps: ['malloc', 'free'],
    $web: {
        requests: {},  // fetches under way by id: their AbortControllers
        sounds: {},    // decoded AudioBuffers by id
        channels: {},  // plays under way or waiting for the first tap, by id
        context: null,
        unlocked: false,  // the first tap or key has come
        store: null,   // localStorage, or null once it has refused
        memory: {},    // the store's values when local storage is denied
        pasted: [],    // callbacks waiting for the text of the next paste
        input: null,   // the hidden text field that brings up a phone's keyboard

        // A JavaScript text as a zero-terminated UTF-8 copy on the program's heap; the caller frees it.
        text: function (value) {
            var size = lengthBytesUTF8(value) + 1;
            var pointer = _malloc(size);
            stringToUTF8(value, pointer, size);
            return pointer;
        },
        bytes: function (array) {
            var pointer = _malloc(Math.max(array.length, 1));
            HEAPU8.set(array, pointer);
            return pointer;
        },
        answer: function (name, id, value, extra, message) {
            var textPointer = web.text(message || '');
            var bytesPointer = value ? web.bytes(value) : 0;
            try {
                Module['_' + name](id, extra, bytesPointer, value ? value.length : 0, textPointer);
            } finally {
                _free(textPointer);
                if (bytesPointer) _free(bytesPointer);
            }
        },
        storage: function () {
            if (web.store === null) {
                try {
                    web.store = window.localStorage;
                    var probe = '__tobrello_probe__';
                    web.store.setItem(probe, probe);
                    web.store.removeItem(probe);
                } catch (refused) {
                    web.store = false;
                }
            }
            return web.store || null;
        },
        start: function (play) {
            play.source = web.context.createBufferSource();
            play.source.buffer = play.buffer;
            play.source.loop = play.loop;  // the buffer repeats with no gap
            play.gain = web.context.createGain();
            play.gain.gain.value = play.volume;
            play.source.connect(play.gain);
            play.gain.connect(web.context.destination);
            play.source.onended = function () { delete web.channels[play.id]; };
            play.source.start();
        },
        // The host page's bridge: on this page, or on the page that frames it when that one is of the same site.
        host: function () {
            var host = window['tobrelloHost'];
            if (!host) {
                try {
                    host = window.parent !== window ? window.parent['tobrelloHost'] : null;
                } catch (otherSite) {
                    host = null;
                }
            }
            return host && typeof host === 'object' ? host : null;
        },
    },

    web_fetch__deps: ['$web'],
    web_fetch: function (id, method, url, body, bodyLength, contentType, headers, timeoutMs, maxBytes) {
        var options = {method: UTF8ToString(method), headers: {}, credentials: 'same-origin'};
        var type = UTF8ToString(contentType);
        if (type) options.headers['Content-Type'] = type;
        var extra = JSON.parse(UTF8ToString(headers));
        for (var i = 0; i + 1 < extra.length; i += 2) options.headers[extra[i]] = extra[i + 1];
        if (bodyLength > 0 || options.method === 'POST') options.body = HEAPU8.slice(body, body + bodyLength);
        var controller = new AbortController();
        options.signal = controller.signal;
        var timedOut = false;
        var timer = setTimeout(function () { timedOut = true; controller.abort(); }, timeoutMs);
        web.requests[id] = controller;
        var finish = function (status, value, error) {
            clearTimeout(timer);
            if (!(id in web.requests)) return;  // cancelled
            delete web.requests[id];
            web.answer('web_fetch_done', id, value, status, error);
        };
        fetch(UTF8ToString(url), options).then(function (response) {
            return response.arrayBuffer().then(function (buffer) {
                if (buffer.byteLength > maxBytes) {
                    finish(response.status, null, 'the reply is longer than ' + maxBytes + ' bytes');
                } else {
                    finish(response.status, new Uint8Array(buffer), '');
                }
            });
        }).catch(function (error) {
            finish(0, null, timedOut ? 'no reply within ' + timeoutMs / 1000 + ' s' : 'no connection (' + error.message + ')');
        });
    },
    web_fetch_cancel__deps: ['$web'],
    web_fetch_cancel: function (id) {
        var controller = web.requests[id];
        delete web.requests[id];
        if (controller) controller.abort();
    },

    web_store_get__deps: ['$web'],
    web_store_get: function (key) {
        var name = UTF8ToString(key);
        var store = web.storage();
        var value = null;
        try {
            value = store ? store.getItem(name) : null;
        } catch (refused) {
            value = null;
        }
        if (value === null && name in web.memory) value = web.memory[name];
        return value === null ? 0 : web.text(value);
    },
    web_store_set__deps: ['$web'],
    web_store_set: function (key, value) {
        var name = UTF8ToString(key);
        var store = web.storage();
        try {
            if (store) {
                value ? store.setItem(name, UTF8ToString(value)) : store.removeItem(name);
                delete web.memory[name];
                return 1;
            }
        } catch (full) {
            // A full or refused store keeps the value for this visit only.
        }
        if (value) {
            web.memory[name] = UTF8ToString(value);
        } else {
            delete web.memory[name];
        }
        return 0;
    },

    web_sound_decode__deps: ['$web'],
    web_sound_decode: function (id, bytes, length) {
        // Decoding needs no running context, so no sound context exists before the first tap.
        var decoder = new OfflineAudioContext(2, 1, 44100);
        var copy = HEAPU8.slice(bytes, bytes + length).buffer;
        decoder.decodeAudioData(copy).then(function (buffer) {
            web.sounds[id] = buffer;
            web.answer('web_sound_decoded', id, null, Math.round(buffer.duration * 1e6), '');
        }, function (error) {
            web.answer('web_sound_decoded', id, null, 0, 'not a sound the browser can play (' + (error && error.message) + ')');
        });
    },
    web_sound_forget__deps: ['$web'],
    web_sound_forget: function (id) {
        delete web.sounds[id];
    },
    web_sound_play__deps: ['$web'],
    web_sound_play: function (channel, sound, loop, volume) {
        var play = {id: channel, buffer: web.sounds[sound], loop: !!loop, volume: volume, source: null, gain: null};
        if (!play.buffer) return;
        var running = web.context && web.context.state === 'running';
        // Before the first tap a short sound is simply missed; a loop waits for it.
        if (!running && !play.loop) return;
        web.channels[channel] = play;
        if (running) web.start(play);
    },
    web_sound_unlock__deps: ['$web'],
    web_sound_unlock: function () {
        if (typeof AudioContext === 'undefined') return;
        if (!web.context) web.context = new AudioContext();
        if (web.unlocked) return;
        web.unlocked = true;
        // The loops that asked to play before now begin, once the context runs.
        var begin = function () {
            for (var id in web.channels) {
                var play = web.channels[id];
                if (!play.source) web.start(play);
            }
        };
        if (web.context.state === 'running') return begin();
        web.context.resume().then(begin, function () { web.unlocked = false; });
    },
    web_channel_stop__deps: ['$web'],
    web_channel_stop: function (channel) {
        var play = web.channels[channel];
        if (!play) return;
        delete web.channels[channel];
        if (play.source) {
            play.source.onended = null;
            try { play.source.stop(); } catch (notStarted) {}
            play.source.disconnect();
            play.gain.disconnect();
        }
    },
    web_channel_volume__deps: ['$web'],
    web_channel_volume: function (channel, volume) {
        var play = web.channels[channel];
        if (!play) return;
        play.volume = volume;
        if (play.gain) play.gain.gain.value = volume;
    },
    web_channel_playing__deps: ['$web'],
    web_channel_playing: function (channel) {
        return channel in web.channels ? 1 : 0;
    },

    web_open__deps: ['$web'],
    web_open: function (url) {
        var opened = window.open(UTF8ToString(url), '_blank', 'noopener');
        return opened === null ? 0 : 1;
    },
    web_console: function (line) {
        console.log(UTF8ToString(line));
    },
    web_page_call__deps: ['$web'],
    web_page_call: function (name, args) {
        var member = UTF8ToString(name);
        var values = JSON.parse(UTF8ToString(args));
        if (member === 'loadingShown') {
            // The game's own loading screen is up: the page's logo goes after the frame that draws it.
            requestAnimationFrame(function () { requestAnimationFrame(function () {
                if (typeof Module['onGameStarted'] === 'function') Module['onGameStarted']();
            }); });
            return;
        }
        if (member === 'openWindow') {
            // Only web addresses, in a window of their own that cannot reach back into the game's page.
            if (values.length && /^https?:\/\/[^\s]+$/i.test(values[0])) window.open(values[0], '_blank', 'noopener');
            return;
        }
        if (member === 'trackPageview' || member === 'trackEvent') {
            // The page's analytics queue takes commands as arrays of texts.
            var queue = window['_gaq'];
            if (queue && typeof queue.push === 'function') queue.push(['_' + member].concat(values));
            return;
        }
        var host = web.host();
        if (host && typeof host[member] === 'function') {
            try {
                host[member].apply(host, values);
            } catch (error) {
                console.warn('the host page\'s ' + member + ' failed: ' + error);
            }
        }
    },
    web_page_listen__deps: ['$web'],
    web_page_listen: function () {
        // The host page calls back with texts: tobrello.callback('showError', 'No connection').
        var game = window['tobrello'] = window['tobrello'] || {};
        game['callback'] = function (name) {
            var values = [];
            for (var i = 1; i < arguments.length; i++) values.push(String(arguments[i]));
            var namePointer = web.text(String(name));
            var argsPointer = web.text(JSON.stringify(values));
            try {
                Module['_web_page_callback'](namePointer, argsPointer);
            } finally {
                _free(namePointer);
                _free(argsPointer);
            }
        };
        game['showError'] = function (text) { game['callback']('showError', text); };
        // Once the game listens, a host page says who plays (its callbacks "login" or "guest"); without one
        // the player is a guest.
        setTimeout(function () {
            var host = web.host();
            if (!host) {
                game['callback']('guest');
            } else if (typeof host['gameReady'] === 'function') {
                host['gameReady']();
            }
        }, 0);
    },

    web_clipboard_set: function (text) {
        var value = UTF8ToString(text);
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(value).catch(function () {});
        }
    },
    web_clipboard_wait__deps: ['$web'],
    web_clipboard_wait: function (id) {
        // Ctrl+V brings a paste event with the text; a page may also be allowed to read the clipboard directly.
        web.pasted.push(id);
        if (web.pasted.length === 1) {
            window.addEventListener('paste', function onPaste(event) {
                window.removeEventListener('paste', onPaste, true);
                var text = (event.clipboardData && event.clipboardData.getData('text/plain')) || '';
                event.preventDefault();
                var waiting = web.pasted;
                web.pasted = [];
                waiting.forEach(function (waiter) { web.answer('web_clipboard_done', waiter, null, 0, text); });
            }, true);
        }
    },
    web_text_input__deps: ['$web'],
    web_text_input: function (on) {
        // A phone shows its keyboard only for a focused text field; its input arrives as typed text.
        if (!web.input) {
            var input = web.input = document.createElement('input');
            input.type = 'text';
            input.autocomplete = 'off';
            input.setAttribute('aria-hidden', 'true');
            input.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px';
            input.addEventListener('input', function () {
                var typed = input.value;
                input.value = '';
                if (!typed) return;
                var pointer = web.text(typed);
                try { Module['_web_typed'](pointer); } finally { _free(pointer); }
            });
            document.body.appendChild(input);
        }
        on ? web.input.focus({preventScroll: true}) : web.input.blur();
        return 1;
    },
    web_typing: function () {
        return web.input && document.activeElement === web.input ? 1 : 0;
    },
    web_full_screen: function (on) {
        // Honoured by the browser only inside a tap or key press, which is where the game asks for it.
        if (on && !document.fullscreenElement && document.documentElement.requestFullscreen) {
            document.documentElement.requestFullscreen().catch(function () {});
        } else if (!on && document.fullscreenElement && document.exitFullscreen) {
            document.exitFullscreen().catch(function () {});
        }
    },
    web_is_full_screen: function () {
        return document.fullscreenElement ? 1 : 0;
    },
    web_set_cursor: function (hand) {
        var canvas = document.getElementById('canvas');
        if (canvas) canvas.style.cursor = hand ? 'pointer' : 'default';
    },
    web_page_facts__deps: ['$web'],
    web_page_facts: function () {
        // The facts a program learns from the browser, as one JSON text.
        var facts = {
            address: location.href.split('#')[0],
            query: location.search.replace(/^\?/, ''),
            languages: navigator.languages && navigator.languages.length ? Array.from(navigator.languages)
                                                                          : [navigator.language || 'en-US'],
            screenWidth: Math.round(screen.width * (window.devicePixelRatio || 1)),
            screenHeight: Math.round(screen.height * (window.devicePixelRatio || 1)),
            pixelRatio: window.devicePixelRatio || 1,
            platform: navigator.platform || '',
        };
        var text = JSON.stringify(facts);
        return web.text(text);
    },
    web_renderer__deps: ['$web'],
    web_renderer: function () {
        // The context the program drew with, asked again by its type; software renderers name themselves here.
        var gl = document.getElementById('canvas').getContext('webgl');
        var info = gl && gl.getExtension('WEBGL_debug_renderer_info');
        return web.text(info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '');
    },
    web_canvas_box: function (out) {
        var canvas = document.getElementById('canvas');
        var box = canvas.getBoundingClientRect();
        HEAPF64[out >> 3] = box.left;
        HEAPF64[(out >> 3) + 1] = box.top;
        HEAPF64[(out >> 3) + 2] = box.width;
        HEAPF64[(out >> 3) + 3] = box.height;
        HEAPF64[(out >> 3) + 4] = window.devicePixelRatio || 1;
    },
    web_settings_text__deps: ['$web'],
    web_settings_text: function () {
        return web.text(String(Module['settings'] || ''));
    },
});
