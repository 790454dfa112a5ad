// The page's half of the web backend, linked with --js-library: drawing on the canvas, pictures,
// texts, music, the hidden field that brings up a phone's keyboard, and the commit of the data
// folder to the browser's storage. The C++ half declares these in web_glue.h.
mergeInto(LibraryManager.library, {
  $GW: {
    ctx: null,
    clipped: false,
    clip: [0, 0, 0, 0],
    pictures: [],
    texts: [],
    freeTexts: [],
    fontKey: '',
    metrics: {},
    measurer: null,
    audio: null,
    audioPaused: false,
    unlocked: false,
    field: null,
    syncing: false,
    syncAgain: false,

    init: function() {
      var canvas = Module['canvas'];
      GW.ctx = canvas.getContext('2d', {alpha: false});
      GW.measurer = document.createElement('canvas').getContext('2d');
      // Browsers refuse sound until the player has touched the page.
      var unlock = function() {
        GW.unlocked = true;
        if (GW.audio && !GW.audioPaused) GW.audio.play().catch(function() {});
      };
      ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(name) {
        window.addEventListener(name, unlock, true);
      });
      GW.field = document.getElementById('gatolar-text');
      if (GW.field) GW.initField(GW.field);
    },

    // The hidden field keeps one space before the caret, so that a phone's keyboard always has
    // something to delete and reports Backspace as a change of the value.
    initField: function(field) {
      var sentinel = ' ';
      var reset = function() {
        field.value = sentinel;
        field.setSelectionRange(1, 1);
      };
      var take = function() {
        var v = field.value;
        if (v.length === 0) {
          Module['_gatolar_web_backspace']();
        } else if (v.length > 1) {
          var typed = v.charAt(0) === sentinel ? v.slice(1) : v;
          if (typed) Module['ccall']('gatolar_web_text', null, ['string'], [typed]);
        }
        reset();
      };
      field.addEventListener('input', function(e) {
        if (!e.isComposing) take();
      });
      field.addEventListener('compositionend', take);
      field.addEventListener('focus', reset);
      GW.resetField = reset;
    },

    picture: function(id) {
      return GW.pictures[id];
    },

    // How many pictures asked for are still on their way, for the page's test to wait on.
    loading: function(change) {
      Module['gatolarPicturesLoading'] = (Module['gatolarPicturesLoading'] || 0) + change;
    },

    // The picture drawn at w x h: the closest raster at least that size, or a new one once the
    // size has held for a few frames (a scale animation draws a raster scaled meanwhile).
    raster: function(p, w, h) {
      var best = null;
      for (var i = 0; i < p.rasters.length; ++i) {
        var r = p.rasters[i];
        if (r.width >= w * 0.95 && r.height >= h * 0.95 && (!best || r.width < best.width)) best = r;
      }
      if (best && best.width <= w * 1.6) return best;
      if (p.wantW === w && p.wantH === h) ++p.wantFrames;
      else {
        p.wantW = w;
        p.wantH = h;
        p.wantFrames = 0;
      }
      if (p.rasters.length === 0 || p.wantFrames >= 3) {
        var c = document.createElement('canvas');
        c.width = Math.max(1, w);
        c.height = Math.max(1, h);
        var cc = c.getContext('2d');
        // Baked pixels are drawn smaller (a shop's thumbnail of the scenery) as well as larger.
        cc.imageSmoothingQuality = 'high';
        cc.drawImage(p.image, 0, 0, c.width, c.height);
        c.tints = {};
        p.rasters.push(c);
        if (p.rasters.length > 3) p.rasters.shift();
        return c;
      }
      if (best) return best;
      var largest = p.rasters[0];
      for (var j = 1; j < p.rasters.length; ++j)
        if (p.rasters[j].width > largest.width) largest = p.rasters[j];
      return largest;
    },

    // The raster with its colours multiplied by a tint, as the native renderer's colour mod.
    tinted: function(raster, r, g, b) {
      if (r === 255 && g === 255 && b === 255) return raster;
      var key = (r << 16) | (g << 8) | b;
      var t = raster.tints[key];
      if (t) return t;
      var keys = Object.keys(raster.tints);
      if (keys.length >= 4) delete raster.tints[keys[0]];
      t = document.createElement('canvas');
      t.width = raster.width;
      t.height = raster.height;
      var c = t.getContext('2d');
      c.drawImage(raster, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      c.fillRect(0, 0, t.width, t.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(raster, 0, 0);
      raster.tints[key] = t;
      return t;
    },

    font: function(bold, px) {
      return (bold ? 'bold ' : '') + px + 'px DejaVuSans';
    },

    setFont: function(bold, px) {
      var key = GW.font(bold, px);
      if (GW.fontKey !== key) {
        GW.measurer.font = key;
        GW.fontKey = key;
      }
    },

    commit: function() {
      if (GW.syncing) {
        GW.syncAgain = true;
        return;
      }
      GW.syncing = true;
      Module['gatolarCommitting'] = true;
      FS.syncfs(false, function(err) {
        GW.syncing = false;
        if (err) console.error('Gatolar: the data folder could not be stored: ' + err);
        if (GW.syncAgain) {
          GW.syncAgain = false;
          GW.commit();
          return;
        }
        Module['gatolarCommitting'] = false;
        Module['gatolarCommits'] = (Module['gatolarCommits'] || 0) + 1;
      });
    },
  },

  gatolar_web_init__deps: ['$GW'],
  gatolar_web_init: function() {
    GW.init();
  },

  // Fits the canvas's pixels to its size on the screen; writes them to *w and *h.
  gatolar_web_canvas_size__deps: ['$GW'],
  gatolar_web_canvas_size: function(w, h) {
    var canvas = Module['canvas'];
    var ratio = window.devicePixelRatio || 1;
    var pw = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var ph = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== pw || canvas.height !== ph) {
      canvas.width = pw;
      canvas.height = ph;
      GW.clipped = false;
      GW.fontKey = '';
    }
    HEAP32[w >> 2] = pw;
    HEAP32[h >> 2] = ph;
  },

  // CSS pixels of the canvas to its own pixels.
  gatolar_web_pixel_ratio: function() {
    var canvas = Module['canvas'];
    return canvas.clientWidth > 0 ? canvas.width / canvas.clientWidth : 1;
  },

  gatolar_web_begin_frame__deps: ['$GW'],
  gatolar_web_begin_frame: function(r, g, b) {
    var ctx = GW.ctx;
    if (GW.clipped) ctx.restore();
    GW.clipped = false;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
  },

  gatolar_web_end_frame__deps: ['$GW'],
  gatolar_web_end_frame: function() {
    if (GW.clipped) GW.ctx.restore();
    GW.clipped = false;
    Module['gatolarFrames'] = (Module['gatolarFrames'] || 0) + 1;
  },

  gatolar_web_clip__deps: ['$GW'],
  gatolar_web_clip: function(x, y, w, h) {
    var c = GW.clip;
    if (GW.clipped && c[0] === x && c[1] === y && c[2] === w && c[3] === h) return;
    var ctx = GW.ctx;
    if (GW.clipped) ctx.restore();
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    GW.clipped = true;
    GW.clip = [x, y, w, h];
  },

  // A rounded rectangle filled (when alpha > 0) and outlined inside its edge (when t > 0).
  gatolar_web_panel__deps: ['$GW'],
  gatolar_web_panel: function(x, y, w, h, radius, r, g, b, a, t, or, og, ob, oa) {
    var ctx = GW.ctx;
    ctx.globalAlpha = 1;
    radius = Math.min(radius, w / 2, h / 2);
    if (a > 0) {
      ctx.fillStyle = 'rgba(' + r + ',' + g + ',' + b + ',' + a / 255 + ')';
      if (radius > 0) {
        ctx.beginPath();
        ctx.roundRect(x, y, w, h, radius);
        ctx.fill();
      } else {
        ctx.fillRect(x, y, w, h);
      }
    }
    if (t > 0) {
      t = Math.min(t, w / 2, h / 2);
      ctx.strokeStyle = 'rgba(' + or + ',' + og + ',' + ob + ',' + oa / 255 + ')';
      ctx.lineWidth = t;
      ctx.beginPath();
      ctx.roundRect(x + t / 2, y + t / 2, w - t, h - t, Math.max(0, radius - t / 2));
      ctx.stroke();
    }
  },

  // A picture file of the page's file system, decoded by the browser; its id for drawing.
  gatolar_web_picture_open__deps: ['$GW'],
  gatolar_web_picture_open: function(file) {
    var name = UTF8ToString(file);
    var p = {image: new Image(), ready: false, rasters: [], wantW: 0, wantH: 0, wantFrames: 0};
    var id = GW.pictures.length;
    GW.pictures.push(p);
    try {
      var bytes = FS.readFile(name);
      var type = /\.svg$/i.test(name) ? 'image/svg+xml' : 'image/png';
      var url = URL.createObjectURL(new Blob([bytes], {type: type}));
      GW.loading(1);
      p.image.onload = function() {
        p.ready = true;
        GW.loading(-1);
        URL.revokeObjectURL(url);
      };
      p.image.onerror = function() {
        console.error('Gatolar: picture could not be decoded: ' + name);
        GW.loading(-1);
        URL.revokeObjectURL(url);
      };
      p.image.src = url;
    } catch (e) {
      console.error('Gatolar: picture could not be read: ' + name);
    }
    return id;
  },

  // A picture file beside the page, fetched and decoded by the browser off the page's thread;
  // its id for drawing, which draws nothing until the picture is ready.
  gatolar_web_picture_fetch__deps: ['$GW'],
  gatolar_web_picture_fetch: function(url) {
    var name = UTF8ToString(url);
    var p = {image: null, ready: false, rasters: [], wantW: 0, wantH: 0, wantFrames: 0};
    var id = GW.pictures.length;
    GW.pictures.push(p);
    GW.loading(1);
    fetch(name)
        .then(function(response) {
          if (!response.ok) throw new Error('HTTP ' + response.status);
          return response.blob();
        })
        .then(function(blob) {
          return createImageBitmap(blob, {premultiplyAlpha: 'premultiply',
                                          colorSpaceConversion: 'none'});
        })
        .then(function(bitmap) {
          p.image = bitmap;
          p.ready = true;
          GW.loading(-1);
        })
        .catch(function(e) {
          console.error('Gatolar: picture could not be fetched or decoded: ' + name + ': ' + e);
          GW.loading(-1);
        });
    return id;
  },

  gatolar_web_picture_ready__deps: ['$GW'],
  gatolar_web_picture_ready: function(id) {
    return GW.pictures[id] && GW.pictures[id].ready ? 1 : 0;
  },

  // Draws the left `fill` part of the picture into the pixel rectangle (x, y, w, h) scaled to
  // (w * fill) wide, mirrored as asked, its colours multiplied by (r, g, b) and faded by a.
  gatolar_web_picture__deps: ['$GW'],
  gatolar_web_picture: function(id, x, y, w, h, fill, flipX, flipY, r, g, b, a) {
    var p = GW.pictures[id];
    if (!p || !p.ready || w <= 0 || h <= 0) return;
    var ctx = GW.ctx;
    var src = GW.tinted(GW.raster(p, w, h), r, g, b);
    var sw = fill < 1 ? Math.max(1, Math.round(src.width * fill)) : src.width;
    var dw = fill < 1 ? Math.max(1, Math.round(w * fill)) : w;
    ctx.globalAlpha = a / 255;
    if (flipX || flipY) {
      ctx.setTransform(flipX ? -1 : 1, 0, 0, flipY ? -1 : 1, flipX ? x + w : x, flipY ? y + h : y);
      ctx.drawImage(src, 0, 0, sw, src.height, flipX ? w - dw : 0, 0, dw, h);
      ctx.setTransform(1, 0, 0, 1, 0, 0);
    } else {
      ctx.drawImage(src, 0, 0, sw, src.height, x, y, dw, h);
    }
  },

  gatolar_web_text_width__deps: ['$GW'],
  gatolar_web_text_width: function(bold, px, text) {
    GW.setFont(bold, px);
    return Math.ceil(GW.measurer.measureText(UTF8ToString(text)).width);
  },

  // The font's ascent and descent in pixels, written to out[0] and out[1].
  gatolar_web_font_metrics__deps: ['$GW'],
  gatolar_web_font_metrics: function(bold, px, out) {
    var key = GW.font(bold, px);
    var m = GW.metrics[key];
    if (!m) {
      GW.setFont(bold, px);
      var t = GW.measurer.measureText('Hg');
      var ascent = t.fontBoundingBoxAscent !== undefined ? t.fontBoundingBoxAscent : px * 0.93;
      var descent = t.fontBoundingBoxDescent !== undefined ? t.fontBoundingBoxDescent : px * 0.24;
      m = [Math.ceil(ascent), Math.ceil(descent)];
      GW.metrics[key] = m;
    }
    HEAP32[out >> 2] = m[0];
    HEAP32[(out >> 2) + 1] = m[1];
  },

  // A block of lines ("\n" between them) drawn once into a canvas of its own; its id.
  // align: 0 left, 1 centre, 2 right.
  gatolar_web_text_make__deps: ['$GW'],
  gatolar_web_text_make: function(bold, px, lineSkip, ascent, r, g, b, w, h, align, lines) {
    var c = document.createElement('canvas');
    c.width = Math.max(1, w);
    c.height = Math.max(1, h);
    var ctx = c.getContext('2d');
    ctx.font = GW.font(bold, px);
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.textBaseline = 'alphabetic';
    var all = UTF8ToString(lines).split('\n');
    for (var i = 0; i < all.length; ++i) {
      if (!all[i]) continue;
      var lw = align === 0 ? 0 : ctx.measureText(all[i]).width;
      var x = align === 0 ? 0 : align === 2 ? w - lw : (w - lw) / 2;
      ctx.fillText(all[i], Math.round(x), i * lineSkip + ascent);
    }
    var id = GW.freeTexts.length ? GW.freeTexts.pop() : GW.texts.length;
    GW.texts[id] = c;
    return id;
  },

  gatolar_web_text_draw__deps: ['$GW'],
  gatolar_web_text_draw: function(id, x, y, a) {
    var c = GW.texts[id];
    if (!c) return;
    GW.ctx.globalAlpha = a / 255;
    GW.ctx.drawImage(c, x, y);
  },

  gatolar_web_text_free__deps: ['$GW'],
  gatolar_web_text_free: function(id) {
    if (!GW.texts[id]) return;
    GW.texts[id] = null;
    GW.freeTexts.push(id);
  },

  // Music: one looping track, a file beside the page streamed as it plays; "" stops it.
  gatolar_web_music_play__deps: ['$GW'],
  gatolar_web_music_play: function(url, volume) {
    var name = UTF8ToString(url);
    if (GW.audio) {
      GW.audio.pause();
      GW.audio = null;
    }
    if (!name) return;
    var audio = new Audio();
    audio.preload = 'none';
    audio.loop = true;
    audio.volume = Math.max(0, Math.min(1, volume));
    audio.src = name;
    GW.audio = audio;
    if (GW.unlocked && !GW.audioPaused) audio.play().catch(function() {});
  },

  gatolar_web_music_volume__deps: ['$GW'],
  gatolar_web_music_volume: function(volume) {
    if (GW.audio) GW.audio.volume = Math.max(0, Math.min(1, volume));
  },

  gatolar_web_music_pause__deps: ['$GW'],
  gatolar_web_music_pause: function(paused) {
    GW.audioPaused = !!paused;
    if (!GW.audio) return;
    if (paused) GW.audio.pause();
    else if (GW.unlocked) GW.audio.play().catch(function() {});
  },

  // Focusing the hidden field brings up a phone's keyboard; blurring it puts it away.
  gatolar_web_text_input__deps: ['$GW'],
  gatolar_web_text_input: function(on) {
    var field = GW.field;
    if (!field) return;
    if (on) {
      GW.resetField();
      field.focus({preventScroll: true});
    } else {
      field.blur();
    }
  },

  gatolar_web_text_input_active__deps: ['$GW'],
  gatolar_web_text_input_active: function() {
    return GW.field && document.activeElement === GW.field ? 1 : 0;
  },

  // The data folder changed: store it in the browser's database (one write at a time; changes
  // made while one runs are stored by the next).
  gatolar_web_commit__deps: ['$GW'],
  gatolar_web_commit: function() {
    GW.commit();
  },

  // How long the game's own work took in a frame (ms), kept for the page's tests to read.
  gatolar_web_frame_time: function(ms) {
    var times = Module['gatolarFrameTimes'] || (Module['gatolarFrameTimes'] = []);
    if (times.length >= 20000) times.shift();
    times.push(ms);
  },

  // The browser's preferred language code ("pt-BR"), copied into buf.
  gatolar_web_language: function(buf, size) {
    var code = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    stringToUTF8(code, buf, size);
  },
});
