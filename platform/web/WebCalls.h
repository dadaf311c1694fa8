// The functions of the page's side of the web back end (library.js), as the program calls them.
#pragma once

#include <cstdint>

extern "C" {
void web_fetch(int id, const char* method, const char* url, const uint8_t* body, int bodyLength,
               const char* contentType, const char* headersJson, double timeoutMs, double maxBytes);
void web_fetch_cancel(int id);
// A copy of the stored text for the program to free, or null.
char* web_store_get(const char* key);
// Stores (or removes, for a null value); 0 when local storage refused and the value lives only in memory.
int web_store_set(const char* key, const char* value);
void web_sound_decode(int id, const uint8_t* bytes, int length);
void web_sound_forget(int id);
void web_sound_play(int channel, int sound, int loop, double volume);
void web_sound_unlock();
void web_channel_stop(int channel);
void web_channel_volume(int channel, double volume);
int web_channel_playing(int channel);
int web_open(const char* url);
void web_console(const char* line);
void web_page_call(const char* name, const char* argsJson);
void web_page_listen();
void web_clipboard_set(const char* text);
void web_clipboard_wait(int id);
int web_text_input(int on);
int web_typing();
void web_set_cursor(int hand);
void web_full_screen(int on);
int web_is_full_screen();
char* web_page_facts();
char* web_renderer();
// Left, top, width and height of the canvas in CSS pixels, then the device pixel ratio.
void web_canvas_box(double* out);
// The text of the page's settings file, as the page read it before the program started.
char* web_settings_text();
}
