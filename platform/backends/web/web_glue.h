/*
 * Declares the C functions through which the backend, its renderer, texts, pictures and music
 * reach the page. C linkage keeps their names unmangled, so the script can supply them by name.
 * Pictures and texts are handled by integer ids, and results too large for a return value go into
 * buffers the caller owns.
 */
#pragma once
// The page's half of the web backend (web_glue.js), as C++ sees it. Colours are bytes, places
// and sizes the canvas's own pixels (y down).
#include <cstdint>

extern "C" {
void gatolar_web_init();
void gatolar_web_canvas_size(int* width, int* height);
double gatolar_web_pixel_ratio();
void gatolar_web_begin_frame(int r, int g, int b);
void gatolar_web_end_frame();
void gatolar_web_clip(int x, int y, int w, int h);
void gatolar_web_panel(int x, int y, int w, int h, int radius, int r, int g, int b, int a,
                       int outline, int outlineR, int outlineG, int outlineB, int outlineA);
int gatolar_web_picture_open(const char* file);
int gatolar_web_picture_fetch(const char* url);
int gatolar_web_picture_ready(int id);
void gatolar_web_picture(int id, int x, int y, int w, int h, double fill, int flipX, int flipY,
                         int r, int g, int b, int a);
int gatolar_web_text_width(int bold, int pixelSize, const char* utf8);
// Fills two ints, the ascent and then the descent, so the caller's array must hold both.
void gatolar_web_font_metrics(int bold, int pixelSize, int* ascentDescent);
// Lines arrive in one string, separated by newlines. The id stays in use until
// gatolar_web_text_free.
int gatolar_web_text_make(int bold, int pixelSize, int lineSkip, int ascent, int r, int g, int b,
                          int width, int height, int align, const char* lines);
void gatolar_web_text_draw(int id, int x, int y, int alpha);
void gatolar_web_text_free(int id);
void gatolar_web_music_play(const char* url, double volume);
void gatolar_web_music_volume(double volume);
void gatolar_web_music_pause(int paused);
void gatolar_web_text_input(int on);
int gatolar_web_text_input_active();
void gatolar_web_commit();
// size is the buffer's whole capacity in bytes.
void gatolar_web_language(char* buffer, int size);
void gatolar_web_frame_time(double ms);
}
