/* Vexora panorama viewer: shows an exported panorama or zoom image in a web page.
 * One file, no outside library, no network access beyond the export's own files. */
(function (global) {
'use strict';

var PARAMS_VAR = 'VexoraViewerParams';
var MEMBER = 'vexoraViewer';
var MAX_TILES = 256;
var BUTTON_STEP = 0.2; // seconds of a held arrow or zoom button's motion that one click makes
var MAX_MAGNIFICATION = 2; // screen pixels per panorama pixel at the deepest zoom, unless the export sets one
var PLANET_HFOV = 150; // the little planet's own field of view, beyond the normal view's cap
var viewers = {};

// ---------------------------------------------------------------- small helpers

function num(v, d) { var n = typeof v === 'number' ? v : parseFloat(v); return isFinite(n) ? n : d; }
function clamp(v, a, b) { return v < a ? a : (v > b ? b : v); }
function rad(d) { return d * Math.PI / 180; }
function deg(r) { return r * 180 / Math.PI; }
function wrap360(p) { p %= 360; return p < 0 ? p + 360 : p; }
function cssSize(v) { return typeof v === 'number' ? v + 'px' : (typeof v === 'string' ? v : ''); }
function stripTags(s) { return String(s == null ? '' : s).replace(/<[^>]+>/g, ''); }
function now() { return (global.performance && performance.now) ? performance.now() : Date.now(); }
function hasScheme(s) { return /^[a-z][a-z0-9+.\-]*:/i.test(s); }

// File names from the export are raw text: each path segment is encoded, so '#', '%', ':',
// quotes and non-ASCII characters reach the server as part of the name.
function encodePath(p) {
    return String(p).split('/').map(function (s) {
        return s === '.' || s === '..' ? s : encodeURIComponent(s);
    }).join('/');
}
// Only a web or file address is taken as one; anything else is a file name, so that a name
// such as "Weir: morning.js" or "data:,….js" names that file and never becomes a script URL.
function resolve(rel, base) {
    rel = String(rel == null ? '' : rel);
    try { return new URL(/^(https?|file):/i.test(rel) ? rel : encodePath(rel), base).href; } catch (e) { return ''; }
}

// Links from a published project may come from anyone: only web, mail and relative links are
// followed, never script or data URLs. Control characters and blanks are dropped first, as a
// browser would drop them from the scheme.
function safeHref(href, base, asFile) {
    if (typeof href !== 'string') return '';
    var plain = href.replace(/[\u0000-\u0020\u007f]/g, '');
    if (!plain) return '';
    if (hasScheme(plain)) {
        if (!/^(https?|mailto):/i.test(plain)) return '';
        try { return new URL(href.trim()).href; } catch (e) { return ''; }
    }
    var u;
    try { u = asFile ? resolve(href.trim(), base) : new URL(href.trim(), base).href; } catch (e) { u = ''; }
    return u && /^(https?|file):/i.test(u) ? u : '';
}

function compile(src, what) {
    if (typeof src === 'function') return src;
    if (typeof src !== 'string' || !src.trim()) return null;
    try {
        // Sloppy mode on purpose: the generated handlers rely on it.
        var f = (0, eval)('(' + src + ')');
        return typeof f === 'function' ? f : null;
    } catch (e) {
        console.error('vexoViewer: cannot compile ' + what + ': ' + e.message);
        return null;
    }
}
function call(f, self, args, what) {
    if (!f) return undefined;
    try { return f.apply(self, args || []); } catch (e) {
        console.error('vexoViewer: ' + (what || 'handler') + ' failed: ' + (e && e.message));
        return undefined;
    }
}

var EASING = {
    linear: function (t) { return t; },
    easeInOutSine: function (t) { return -(Math.cos(Math.PI * t) - 1) / 2; },
    easeOutExpo: function (t) { return t >= 1 ? 1 : 1 - Math.pow(2, -10 * t); }
};
function easing(name) { return EASING[name] || EASING.linear; }

function loadScript(url, done) {
    var s = document.createElement('script');
    s.async = false;
    try { delete global[PARAMS_VAR]; } catch (e) { global[PARAMS_VAR] = undefined; }
    s.onload = function () {
        var p = global[PARAMS_VAR];
        s.parentNode && s.parentNode.removeChild(s);
        done(p && typeof p === 'object' ? p[MEMBER] || null : null);
    };
    s.onerror = function () { s.parentNode && s.parentNode.removeChild(s); done(null); };
    s.src = url;
    (document.head || document.documentElement).appendChild(s);
}

// Parameter file first, then each include in order, relative to the parameter file.
function loadParameterSet(url, done) {
    loadScript(url, function (main) {
        if (!main) { done(null); return; }
        var includes = Array.isArray(main.include) ? main.include.slice() : [];
        var i = 0;
        (function next() {
            if (i >= includes.length) { done(main); return; }
            var inc = includes[i++];
            var src = inc && typeof inc.src === 'string' ? resolve(inc.src, url) : '';
            if (!src) { next(); return; }
            loadScript(src, function (part) { if (part) merge(main, part); next(); });
        })();
    });
}
function merge(into, part) {
    Object.keys(part).forEach(function (k) {
        var a = into[k], b = part[k];
        if (Array.isArray(a) && Array.isArray(b)) into[k] = a.concat(b);
        else if (a && b && typeof a === 'object' && typeof b === 'object' && !Array.isArray(a) && !Array.isArray(b)) {
            var o = {}; Object.keys(a).forEach(function (x) { o[x] = a[x]; });
            Object.keys(b).forEach(function (x) { o[x] = b[x]; }); into[k] = o;
        } else into[k] = b;
    });
}

// ---------------------------------------------------------------- built-in images

var builtIn = null;
function builtInImages() {
    if (builtIn) return builtIn;
    builtIn = { defaultSkin: drawDefaultSkin(), defaultCompass: drawDefaultCompass() };
    return builtIn;
}

function drawDefaultSkin() {
    var c = document.createElement('canvas'); c.width = 256; c.height = 512;
    var g = c.getContext('2d');
    g.strokeStyle = g.fillStyle = '#fff'; g.lineWidth = 5; g.lineCap = g.lineJoin = 'round';
    function cell(x, y, draw) { g.save(); g.translate(x, y); g.beginPath(); draw(); g.restore(); }
    function tri(a) { // an arrow head pointing at angle a (0 right)
        g.translate(32, 32); g.rotate(a); g.moveTo(16, 0); g.lineTo(-10, -16); g.lineTo(-10, 16); g.closePath(); g.fill();
    }
    function chevron(up) {
        var d = up ? -1 : 1;
        g.moveTo(14, 32 - 8 * d); g.lineTo(32, 32 + 8 * d); g.lineTo(50, 32 - 8 * d); g.stroke();
    }
    function speaker(on) {
        g.moveTo(10, 24); g.lineTo(20, 24); g.lineTo(32, 12); g.lineTo(32, 52); g.lineTo(20, 40); g.lineTo(10, 40);
        g.closePath(); g.fill(); g.beginPath();
        if (on) { g.arc(32, 32, 12, -0.8, 0.8); g.stroke(); g.beginPath(); g.arc(32, 32, 22, -0.8, 0.8); g.stroke(); }
        else { g.moveTo(40, 24); g.lineTo(54, 40); g.moveTo(54, 24); g.lineTo(40, 40); g.stroke(); }
    }
    cell(0, 0, function () { g.arc(32, 32, 24, 0, 7); g.stroke(); g.fillRect(29, 28, 6, 18); g.fillRect(29, 17, 6, 6); });
    cell(64, 0, function () { g.moveTo(20, 12); g.lineTo(52, 32); g.lineTo(20, 52); g.closePath(); g.fill(); });
    cell(128, 0, function () { g.fillRect(16, 12, 11, 40); g.fillRect(37, 12, 11, 40); });
    cell(192, 0, function () {
        [[10, 22, 10, 10, 22, 10], [54, 22, 54, 10, 42, 10], [10, 42, 10, 54, 22, 54], [54, 42, 54, 54, 42, 54]]
            .forEach(function (p) { g.moveTo(p[0], p[1]); g.lineTo(p[2], p[3]); g.lineTo(p[4], p[5]); });
        g.stroke();
    });
    cell(0, 64, function () { tri(0); });
    cell(64, 64, function () { tri(Math.PI / 2); });
    cell(128, 64, function () { tri(Math.PI); });
    cell(192, 64, function () { tri(-Math.PI / 2); });
    cell(0, 128, function () {
        var r = g.createRadialGradient(32, 32, 2, 32, 32, 32);
        r.addColorStop(0, 'rgba(255,255,255,0.9)'); r.addColorStop(1, 'rgba(255,255,255,0)');
        g.fillStyle = r; g.fillRect(0, 0, 64, 64);
    });
    cell(64, 128, function () { g.arc(32, 26, 14, 0, 7); g.stroke(); g.beginPath(); g.moveTo(32, 40); g.lineTo(32, 56); g.stroke(); });
    cell(128, 128, function () { g.arc(32, 32, 24, 0, 7); g.stroke(); g.fillRect(18, 29, 28, 6); });
    cell(192, 128, function () { g.arc(32, 32, 24, 0, 7); g.stroke(); g.fillRect(18, 29, 28, 6); g.fillRect(29, 18, 6, 28); });
    cell(0, 192, function () { chevron(false); g.beginPath(); g.moveTo(14, 50); g.lineTo(50, 50); g.stroke(); });
    cell(64, 192, function () { g.rect(12, 18, 40, 28); g.stroke(); });
    cell(128, 192, function () { chevron(true); g.beginPath(); g.moveTo(14, 14); g.lineTo(50, 14); g.stroke(); });
    cell(192, 192, function () { g.rect(14, 14, 36, 36); g.stroke(); g.fillRect(26, 26, 12, 12); });
    cell(0, 256, function () { speaker(false); });
    cell(64, 256, function () { speaker(true); });
    cell(128, 256, function () { g.arc(32, 32, 22, 0, 7); g.stroke(); g.beginPath(); g.moveTo(32, 32); g.lineTo(32, 14); g.stroke(); });
    cell(192, 256, function () { g.rect(8, 18, 48, 28); g.stroke(); g.beginPath(); g.arc(22, 32, 6, 0, 7); g.arc(42, 32, 6, 0, 7); g.fill(); });
    cell(0, 320, function () { g.moveTo(40, 12); g.lineTo(20, 32); g.lineTo(40, 52); g.stroke(); });
    cell(64, 320, function () { g.moveTo(24, 12); g.lineTo(44, 32); g.lineTo(24, 52); g.stroke(); });
    cell(128, 320, function () { for (var i = 0; i < 3; i++) g.rect(10 + i * 16, 22, 12, 20); g.stroke(); });
    cell(192, 320, function () { g.moveTo(12, 50); g.lineTo(24, 18); g.lineTo(40, 44); g.lineTo(52, 22); g.stroke(); });
    cell(0, 384, function () { g.arc(32, 24, 12, Math.PI, 0); g.lineTo(32, 56); g.closePath(); g.stroke(); });
    cell(64, 384, function () { g.rect(16, 8, 32, 48); g.stroke(); g.beginPath(); g.arc(32, 48, 3, 0, 7); g.fill(); });
    cell(128, 384, function () { g.moveTo(10, 20); g.lineTo(32, 10); g.lineTo(54, 20); g.lineTo(32, 30); g.closePath(); g.stroke(); });
    cell(192, 384, function () { g.moveTo(12, 16); g.lineTo(52, 16); g.moveTo(12, 32); g.lineTo(52, 32); g.moveTo(12, 48); g.lineTo(52, 48); g.stroke(); });
    cell(0, 448, function () { g.arc(32, 32, 10, 0, 7); g.fill(); });
    cell(64, 448, function () { g.moveTo(16, 16); g.lineTo(48, 48); g.moveTo(48, 16); g.lineTo(16, 48); g.stroke(); });
    cell(128, 448, function () { g.arc(32, 32, 22, 0, 7); g.stroke(); g.beginPath(); g.moveTo(22, 32); g.lineTo(30, 40); g.lineTo(44, 24); g.stroke(); });
    cell(192, 448, function () { g.moveTo(32, 10); g.lineTo(32, 54); g.moveTo(10, 32); g.lineTo(54, 32); g.stroke(); });
    return c;
}

function drawDefaultCompass() {
    var c = document.createElement('canvas'); c.width = 512; c.height = 128;
    var g = c.getContext('2d');
    g.strokeStyle = g.fillStyle = '#fff';
    // dial: a ring with ticks and the north mark
    g.lineWidth = 4; g.beginPath(); g.arc(64, 64, 54, 0, 7); g.stroke();
    for (var i = 0; i < 36; i++) {
        var a = i * Math.PI / 18, l = i % 9 ? 6 : 14;
        g.beginPath(); g.lineWidth = i % 9 ? 2 : 4;
        g.moveTo(64 + Math.sin(a) * 54, 64 - Math.cos(a) * 54);
        g.lineTo(64 + Math.sin(a) * (54 - l), 64 - Math.cos(a) * (54 - l)); g.stroke();
    }
    // needle: its north half; skins draw the south half as this one turned half round
    g.beginPath(); g.moveTo(192, 14); g.lineTo(203, 64); g.lineTo(181, 64); g.closePath(); g.fill();
    // frame
    g.lineWidth = 6; g.beginPath(); g.arc(320, 64, 58, 0, 7); g.stroke();
    // dial background
    g.fillStyle = 'rgba(255,255,255,0.6)'; g.beginPath(); g.arc(448, 64, 58, 0, 7); g.fill();
    return c;
}

// ---------------------------------------------------------------- skins

function topArgs(s) { // splits at commas outside parentheses (rgba(...) stays whole)
    var out = [], depth = 0, cur = '';
    for (var i = 0; i < s.length; i++) {
        var ch = s[i];
        if (ch === '(') depth++; else if (ch === ')') depth--;
        if (ch === ',' && !depth) { out.push(cur.trim()); cur = ''; } else cur += ch;
    }
    out.push(cur.trim());
    return out;
}

// Draws skin commands into the element's canvas: shadow, comp, dim, copy (optionally tinted,
// optionally through a drawing callback).
function renderSkin(el, text, target) {
    var canvas = target || el.canvas, w = Math.max(1, Math.round(el.pxWidth)), h = Math.max(1, Math.round(el.pxHeight));
    var area = { x: '0px', y: '0px', w: w + 'px', h: h + 'px', cw: w, ch: h };
    var re = /([a-z]+)\s*\(((?:[^()]|\([^()]*\))*)\)/gi, m, cmds = [];
    while ((m = re.exec(String(text || '')))) cmds.push({ name: m[1].toLowerCase(), args: topArgs(m[2]) });
    cmds.forEach(function (c) {
        if (c.name === 'dim' && c.args.length >= 6) {
            area = { x: cssSize(c.args[0]), y: cssSize(c.args[1]), w: c.args[2], h: c.args[3],
                     cw: Math.max(1, num(c.args[4], w)), ch: Math.max(1, num(c.args[5], h)) };
        }
    });
    canvas.width = area.cw; canvas.height = area.ch;
    var st = canvas.style;
    st.left = area.x; st.top = area.y; st.width = area.w; st.height = area.h;
    var g = canvas.getContext('2d');
    g.clearRect(0, 0, canvas.width, canvas.height);
    var images = builtInImages();
    cmds.forEach(function (c) {
        var a = c.args;
        if (c.name === 'shadow') {
            g.shadowBlur = num(a[0], 0); g.shadowOffsetX = num(a[1], 0); g.shadowOffsetY = num(a[2], 0);
            g.shadowColor = a[3] || 'rgba(0,0,0,1)';
        } else if (c.name === 'comp') {
            g.globalAlpha = clamp(num(a[0], 1), 0, 1);
        } else if (c.name === 'copy' && a.length >= 9) {
            var img = images[a[0]];
            if (!img) return;
            var sx = num(a[1], 0), sy = num(a[2], 0), sw = num(a[3], 1), sh = num(a[4], 1);
            var dx = num(a[5], 0), dy = num(a[6], 0), dw = num(a[7], sw), dh = num(a[8], sh);
            if (dw <= 0 || dh <= 0) return;
            var tint = a[9], cb = a[10] || (a[9] && !/^#|^rgb/i.test(a[9]) ? a[9] : '');
            if (cb === a[9]) tint = '';
            var src = img, ssx = sx, ssy = sy, ssw = sw, ssh = sh;
            var act = cb && el.viewer.actions && el.viewer.actions[cb];
            if (act) {
                // The export's own drawing action gets the context of a canvas of the copy's size.
                var t = document.createElement('canvas'); t.width = Math.max(1, Math.ceil(dw)); t.height = Math.max(1, Math.ceil(dh));
                var tg = t.getContext('2d');
                tg.fillStyle = tg.strokeStyle = tint || '#000';
                call(act, el.viewer._actionContext(), [tg], 'action ' + cb);
                tg.drawImage(tint ? tinted(img, sx, sy, sw, sh, tint) : img, tint ? 0 : sx, tint ? 0 : sy, sw, sh, 0, 0, t.width, t.height);
                src = t; ssx = ssy = 0; ssw = t.width; ssh = t.height;
            } else if (cb && SKIN_CALLBACKS[cb]) {
                src = SKIN_CALLBACKS[cb](el, img, sx, sy, sw, sh, Math.ceil(dw), Math.ceil(dh), tint);
                ssx = ssy = 0; ssw = src.width; ssh = src.height;
            } else if (tint) {
                src = tinted(img, sx, sy, sw, sh, tint); ssx = ssy = 0;
            }
            g.drawImage(src, ssx, ssy, ssw, ssh, dx, dy, dw, dh);
        }
    });
}
function tinted(img, sx, sy, sw, sh, colour) {
    var t = document.createElement('canvas'); t.width = Math.max(1, sw); t.height = Math.max(1, sh);
    var g = t.getContext('2d');
    g.drawImage(img, sx, sy, sw, sh, 0, 0, sw, sh);
    g.globalCompositeOperation = 'source-in'; g.fillStyle = colour; g.fillRect(0, 0, sw, sh);
    return t;
}
// Drawing callbacks named in skins when the export has no action of that name: the needle's
// other half, the painted dial.
var SKIN_CALLBACKS = {
    rotateCanvas: function (el, img, sx, sy, sw, sh, dw, dh, tint) {
        var t = document.createElement('canvas'); t.width = Math.max(1, dw); t.height = Math.max(1, dh);
        var g = t.getContext('2d');
        var src = tint ? tinted(img, sx, sy, sw, sh, tint) : img;
        g.translate(dw / 2, dh / 2); g.rotate(Math.PI); g.translate(-dw / 2, -dh / 2);
        var s = Math.min(dw, dh);
        g.drawImage(src, tint ? 0 : sx, tint ? 0 : sy, sw, sh, (dw - s) / 2, (dh - s) / 2, s, s);
        return t;
    },
    drawDial: function (el, img, sx, sy, sw, sh, dw, dh, tint) {
        var t = document.createElement('canvas'); t.width = Math.max(1, dw); t.height = Math.max(1, dh);
        var g = t.getContext('2d');
        g.fillStyle = tint || '#000'; g.beginPath();
        g.arc(dw / 2, dh / 2, Math.max(1, Math.min(dw, dh) / 2 - 1), 0, 7); g.fill();
        return t;
    }
};

// ---------------------------------------------------------------- elements

var ALIGNS = {
    center: [0.5, 0.5], left: [0, 0.5], right: [1, 0.5], top: [0.5, 0], bottom: [0.5, 1],
    lefttop: [0, 0], righttop: [1, 0], leftbottom: [0, 1], rightbottom: [1, 1]
};
var OWN_KEYS = { viewer: 1, dom: 1, canvas: 1, content: 1, parentBox: 1, handlers: 1, _hover: 1, _active: 1,
                 _tweens: 1, pxWidth: 1, pxHeight: 1, kind: 1 };

// A button's tip (and accessible name), in English before translation: by its id, and for the
// arrow and zoom buttons by their type.
var BUTTON_TIPS = {
    mapbutton: 'Map', infobutton: 'Information', hotspotsButton: 'Hotspots', playbutton: 'Auto-play',
    vrButton: 'VR mode', gyrobutton: 'Gyroscope Control', audiobutton: 'Sound', fullscreenButton: 'Fullscreen',
    navLeftButton: 'Previous panorama', navRightButton: 'Next panorama', gallerybutton: 'Gallery',
    hideTbButton: 'Hide controls', showTbButton: 'Show controls'
};
var TYPE_TIPS = ['Turn left', 'Turn right', 'Look up', 'Look down', 'Zoom in', 'Zoom out'];
function buttonTip(e) {
    if (typeof e.id === 'string' && Object.prototype.hasOwnProperty.call(BUTTON_TIPS, e.id)) return BUTTON_TIPS[e.id];
    if (typeof e.type === 'number' && TYPE_TIPS[e.type - 1]) return TYPE_TIPS[e.type - 1];
    return '';
}

function Element(viewer, def, kind, container) {
    var self = this;
    this.viewer = viewer;
    this.kind = kind;
    Object.keys(def || {}).forEach(function (k) { if (!OWN_KEYS[k]) self[k] = def[k]; });
    if (this.visible === undefined) this.visible = true;
    this.handlers = {};
    this._tweens = [];
    // A button, in the toolbar or on its own ("Show controls"), is a real button: Tab reaches
    // it, Enter and Space press it.
    var pressable = kind === 'toolbutton' || kind === 'button';
    var d = this.dom = document.createElement(pressable ? 'button' : 'div');
    if (pressable) d.type = 'button';
    d.className = 'vexoViewerElement';
    d.style.position = 'absolute';
    d.style.boxSizing = 'border-box';
    if (this.id) d.setAttribute('data-id', this.id);
    var tip = pressable ? buttonTip(this) : '';
    if (tip) { d.title = viewer.tr(tip); d.setAttribute('aria-label', d.title); }
    this.canvas = document.createElement('canvas');
    this.canvas.style.position = 'absolute';
    this.canvas.style.pointerEvents = 'none';
    d.appendChild(this.canvas);
    this.content = null;
    if (typeof this.text === 'string') {
        this.content = document.createElement('div');
        this.content.style.position = 'relative';
        d.appendChild(this.content);
    }
    (container || viewer.layer).appendChild(d);
    ['onclick', 'oninit', 'onscenechanged'].forEach(function (k) {
        self.handlers[k] = compile(def && def[k], (self.id || kind) + '.' + k);
    });
    d.addEventListener('mouseenter', function () { self._hover = true; self.updateStyles(); self.updateSkins(); });
    d.addEventListener('mouseleave', function () { self._hover = self._active = false; self.updateStyles(); self.updateSkins(); });
    d.addEventListener('pointerdown', function (e) {
        e.stopPropagation(); self._active = true; self.updateStyles(); self.updateSkins();
        if (self.type >= 1 && self.type <= 6 && self.kind === 'toolbutton') viewer._startButtonMotion(self.type);
    });
    var up = function () {
        if (self._active) { self._active = false; self.updateStyles(); self.updateSkins(); }
        viewer._stopButtonMotion();
    };
    d.addEventListener('pointerup', up);
    d.addEventListener('pointercancel', up);
    d.addEventListener('click', function (e) {
        e.stopPropagation();
        // From the keyboard (no pointer before it) an arrow or zoom button makes one step.
        if (!e.detail && self.type >= 1 && self.type <= 6 && self.kind === 'toolbutton') {
            viewer._startButtonMotion(self.type); viewer._stopButtonMotion();
        }
        if (self.handlers.onclick) call(self.handlers.onclick, self, [], (self.id || kind) + '.onclick');
        viewer._updateStateLabels();
    });
    d.addEventListener('wheel', function (e) { e.stopPropagation(); });
    d.addEventListener('mousedown', function (e) { e.stopPropagation(); });
    d.addEventListener('touchstart', function (e) { e.stopPropagation(); }, { passive: true });
    this.update();
}
Element.prototype.get = function (id) { return this.viewer.get(id); };
Element.prototype.getItem = function () { return null; };
Element.prototype.setVisible = function (v) {
    var focused = this.dom.contains(document.activeElement);
    this.visible = !!v; this.dom.style.display = this.visible ? '' : 'none';
    if (this.parentBox) this.parentBox.layoutButtons();
    // A hidden button's focus stays with the viewer: Tab goes on from there, keys still work.
    if (!this.visible && focused) this.viewer.root.focus({ preventScroll: true });
};
Element.prototype.updateStyles = function () {
    var base = 'position:absolute; box-sizing:border-box;' +
        (this.dom.tagName === 'BUTTON' ? 'background:none; border:0; padding:0; margin:0; font:inherit; color:inherit;' : '');
    var s = (this.parentBox ? this.parentBox.buttonstyle || '' : '') + ';' + (this.style || '');
    if (this._hover) s += ';' + (this.parentBox ? this.parentBox.buttonstylehover || '' : '') + ';' + (this.stylehover || '');
    if (this._active) s += ';' + (this.parentBox ? this.parentBox.buttonstyleactive || '' : '') + ';' + (this.styleactive || '');
    this.dom.style.cssText = base + s;
    if (this._size) { this.dom.style.width = this._size[0]; this.dom.style.height = this._size[1]; }
    if (this.maxwidth !== undefined) this.dom.style.maxWidth = cssSize(this.maxwidth);
    this.dom.style.display = this.visible ? '' : 'none';
    this.dom.style.cursor = (this.handlers.onclick || this.kind === 'toolbutton' || this.href) ? 'pointer' : '';
    this.updateAlign();
};
Element.prototype.updateSkins = function () {
    var skin = this.skin;
    if (this._active && this.skinactive) skin = this.skinactive;
    else if (this._hover && this.skinhover) skin = this.skinhover;
    if (skin) { this.canvas.style.display = ''; renderSkin(this, skin); }
    else this.canvas.style.display = 'none';
    if (this._isCompass()) this._drawCompass();
};
Element.prototype.updateSize = function () {
    var box = this.parentBox;
    var w = this.width !== undefined ? this.width : (box ? box.buttonwidth : undefined);
    var h = this.height !== undefined ? this.height : (box ? box.buttonheight : undefined);
    this._size = [w !== undefined ? cssSize(w) : '', h !== undefined ? cssSize(h) : ''];
    this.dom.style.width = this._size[0];
    this.dom.style.height = this._size[1];
    this.pxWidth = this.dom.offsetWidth || num(w, 0);
    this.pxHeight = this.dom.offsetHeight || num(h, 0);
};
// Places the element by "align", "xoff" and "yoff" inside its container; numbers are pixels,
// strings keep their unit. Offsets point inward from the anchored edge.
Element.prototype.updateAlign = function () {
    if (this.parentBox) { this.parentBox.layoutButtons(); return; }
    var a = ALIGNS[this.align] || ALIGNS.center, st = this.dom.style;
    var xo = cssSize(this.xoff !== undefined ? this.xoff : 0), yo = cssSize(this.yoff !== undefined ? this.yoff : 0);
    st.left = st.right = st.top = st.bottom = '';
    var tx = '0', ty = '0';
    if (a[0] === 0) st.left = xo; else if (a[0] === 1) st.right = xo;
    else { st.left = 'calc(50% + ' + (xo || '0px') + ')'; tx = '-50%'; }
    if (a[1] === 0) st.top = yo; else if (a[1] === 1) st.bottom = yo;
    else { st.top = 'calc(50% + ' + (yo || '0px') + ')'; ty = '-50%'; }
    this.dom.style.translate = tx + ' ' + ty;
};
Element.prototype.update = function () {
    if (this.content) this.content.innerHTML = this.text; // author HTML
    this.updateStyles();
    this.updateSize();
    this.updateSkins();
};
Element.prototype.caption = '';
// Animates numeric properties of the element (or of an action's context) to the given values.
Element.prototype.tween = function (p) { return tween(this, p); };
Element.prototype.destroy = function () {
    this._tweens.forEach(function (t) { t.dead = true; });
    if (this.dom.parentNode) this.dom.parentNode.removeChild(this.dom);
};

var TWEEN_KEYS = { time: 1, delay: 1, transition: 1, onInit: 1, onUpdate: 1, onComplete: 1 };
function tween(target, p) {
    p = p || {};
    var viewer = target.viewer, time = Math.max(0, num(p.time, 0)) * 1000, delay = Math.max(0, num(p.delay, 0)) * 1000;
    var ease = easing(p.transition), from = {}, to = {}, start = now() + delay, started = false;
    var t = { dead: false };
    if (target._tweens) target._tweens.push(t);
    viewer.runningTweens++;
    function finish() { viewer.runningTweens--; t.dead = true; }
    function begin() {
        started = true;
        if (typeof p.onInit === 'function') call(p.onInit, target, [target, p], 'tween onInit');
        Object.keys(p).forEach(function (k) {
            if (TWEEN_KEYS[k] || typeof p[k] !== 'number') return;
            from[k] = num(target[k], 0); to[k] = p[k];
        });
    }
    function step() {
        if (t.dead) { if (!t.counted) { t.counted = true; viewer.runningTweens--; } return; }
        var n = now();
        if (n < start) { viewer._later(step); return; }
        if (!started) begin();
        var f = time > 0 ? clamp((n - start) / time, 0, 1) : 1, e = ease(f);
        Object.keys(to).forEach(function (k) { target[k] = from[k] + (to[k] - from[k]) * e; });
        if (typeof p.onUpdate === 'function') call(p.onUpdate, target, [target], 'tween onUpdate');
        if (f < 1) { viewer._later(step); return; }
        t.counted = true;
        finish();
        if (typeof p.onComplete === 'function') call(p.onComplete, target, [target], 'tween onComplete');
    }
    viewer._later(step);
    return t;
}

// ---------------------------------------------------------------- toolbar box

function ToolbarBox(viewer, def) {
    Element.call(this, viewer, def, 'buttonbox');
    var self = this;
    this.buttons = [];
    (Array.isArray(def.button) ? def.button : []).forEach(function (b) {
        var e = Object.create(Element.prototype);
        e.parentBox = self;
        Element.call(e, viewer, b, 'toolbutton', self.dom);
        self.buttons.push(e);
    });
    this.buttons.sort(function (a, b) { return num(a.index, 0) - num(b.index, 0); });
    // Its width follows the viewer and the styles the scripts give it.
    if (global.ResizeObserver) new ResizeObserver(function () { self.layoutButtons(); }).observe(this.dom);
    this.update();
}
ToolbarBox.prototype = Object.create(Element.prototype);
// Buttons grouped by "align" (left, center, right), ordered by "index"; when the box is too
// narrow, the buttons of the lowest "priority" go first.
ToolbarBox.prototype.layoutButtons = function () {
    if (this._layingOut) return;
    this._layingOut = true;
    var bw = num(this.buttonwidth, 28), bh = num(this.buttonheight, 28), sp = num(this.spacing, 0);
    var shown = this.buttons.filter(function (b) { return b.visible && b.dom.parentNode; });
    var boxW = this.dom.clientWidth || num(this.width, 500), boxH = this.dom.clientHeight || num(this.height, 48);
    function w(b) { return num(b.width, bw); }
    // Each button takes its offset, its width and one spacing.
    function span(list) { return list.reduce(function (s, b) { return s + Math.max(0, num(b.xoff, 0)) + w(b) + sp; }, 0); }
    var fit = shown.slice();
    var prios = fit.map(function (b) { return num(b.priority, 0); }).sort(function (a, b) { return a - b; });
    while (fit.length && sp + span(fit) > boxW) {
        var low = prios.shift();
        fit = fit.filter(function (b) { return num(b.priority, 0) !== low; });
        prios = prios.filter(function (p) { return p !== low; });
    }
    shown.forEach(function (b) { b.dom.style.display = fit.indexOf(b) >= 0 ? '' : 'none'; });
    var groups = { left: [], center: [], right: [] };
    fit.forEach(function (b) { (groups[b.align] || groups.center).push(b); });
    function place(list, x) {
        list.forEach(function (b) {
            x += Math.max(0, num(b.xoff, 0));
            b.dom.style.left = x + 'px'; b.dom.style.top = ((boxH - num(b.height, bh)) / 2 + num(b.yoff, 0)) + 'px';
            b.dom.style.right = b.dom.style.bottom = ''; b.dom.style.translate = '';
            x += w(b) + sp;
        });
    }
    var leftEnd = sp + span(groups.left), rightStart = boxW - span(groups.right), cw = span(groups.center) - sp;
    place(groups.left, sp);
    place(groups.right, rightStart);
    // The middle group is centred in the box, but never over the groups at the sides.
    place(groups.center, clamp((boxW - cw) / 2, leftEnd, Math.max(leftEnd, rightStart - cw)));
    this._layingOut = false;
};
// The box never grows beyond the viewer, whatever style the show and hide scripts give it.
ToolbarBox.prototype.updateStyles = function () {
    Element.prototype.updateStyles.call(this);
    if (!this.dom.style.maxWidth) { this.dom.style.maxWidth = '100%'; if (this.buttons) this.layoutButtons(); }
};
ToolbarBox.prototype.updateAlign = function () {
    Element.prototype.updateAlign.call(this);
    if (this.buttons) this.layoutButtons();
};

// ---------------------------------------------------------------- geometry

// World: x to the right of the front face, y up, z through the front face; pan clockwise from
// the front (the panorama's left edge), tilt downward-positive.
var FACES = [ // preview slot order: left, front, right, back, up, down
    { key: 'left', o: [-0.5, 0.5, -0.5], u: [0, 0, 1], v: [0, -1, 0] },
    { key: 'front', o: [-0.5, 0.5, 0.5], u: [1, 0, 0], v: [0, -1, 0] },
    { key: 'right', o: [0.5, 0.5, 0.5], u: [0, 0, -1], v: [0, -1, 0] },
    { key: 'back', o: [0.5, 0.5, -0.5], u: [-1, 0, 0], v: [0, -1, 0] },
    { key: 'up', o: [-0.5, 0.5, -0.5], u: [1, 0, 0], v: [0, 0, 1] },
    { key: 'down', o: [-0.5, -0.5, 0.5], u: [1, 0, 0], v: [0, 0, -1] }
];
function scale3(a, k) { return [a[0] * k, a[1] * k, a[2] * k]; }
function dot(a, b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
function direction(panDeg, tiltDeg) {
    var p = rad(panDeg), t = -rad(tiltDeg);
    return [Math.sin(p) * Math.cos(t), Math.sin(t), Math.cos(p) * Math.cos(t)];
}
function cameraBasis(view) {
    var p = rad(view.pan), t = -rad(view.tilt);
    return {
        r: [Math.cos(p), 0, -Math.sin(p)],
        u: [-Math.sin(p) * Math.sin(t), Math.cos(t), -Math.cos(p) * Math.sin(t)],
        f: [Math.sin(p) * Math.cos(t), Math.sin(t), Math.cos(p) * Math.cos(t)]
    };
}
// The face and its (u, v) fractions hit by a world direction.
function faceOf(d) {
    var ax = Math.abs(d[0]), ay = Math.abs(d[1]), az = Math.abs(d[2]), i, m;
    if (ax >= ay && ax >= az) { i = d[0] > 0 ? 2 : 0; m = ax; }
    else if (ay >= az) { i = d[1] > 0 ? 4 : 5; m = ay; }
    else { i = d[2] > 0 ? 1 : 3; m = az; }
    var f = FACES[i], s = 0.5 / m;
    var q = [d[0] * s - f.o[0], d[1] * s - f.o[1], d[2] * s - f.o[2]];
    return { face: i, u: clamp(dot(q, f.u), 0, 1), v: clamp(dot(q, f.v), 0, 1) };
}
function facePoint(fi, u, v) {
    var f = FACES[fi];
    return [f.o[0] + u * f.u[0] + v * f.v[0], f.o[1] + u * f.u[1] + v * f.v[1], f.o[2] + u * f.u[2] + v * f.v[2]];
}

// ---------------------------------------------------------------- renderers

// Image-only drawing (CSS): one canvas per cube face, the face's tiles drawn into it as they
// come, each canvas turned into place by its own 3-D matrix. No 3-D rendering context: the
// faces of a cube seen from inside never cover each other, so the compositor draws at most six
// flat quads, each the screen's pixels once, without sorting or offscreen passes; from frame to
// frame only the faces' matrices change. Works from disk, where WebGL may not read local images.
// A face shows a finished bitmap and is drawn on one shared workbench canvas: a drawing canvas
// of its own would hold its pixels twice.
var MAX_FACE_PIXELS = 2048; // a face canvas's largest side; a larger part of a face is drawn scaled down
var FACE_PAD = 2; // canvas pixels a face reaches beyond the cube's edges
function CssRenderer(viewer) {
    this.viewer = viewer;
    // Its own stacking context: the faces stay below the toolbar and the hotspots.
    this.root = document.createElement('div');
    this.root.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;overflow:hidden;z-index:0;';
    this.scene = document.createElement('div');
    this.scene.style.cssText = 'position:absolute;left:50%;top:50%;width:0;height:0;';
    this.root.appendChild(this.scene);
    viewer.panoLayer.appendChild(this.root);
    this.bench = null;
    try { this.bench = new OffscreenCanvas(1, 1); this.bench.getContext('2d'); } catch (e) { this.bench = null; }
    this.faces = [];
    this.parts = []; // per face, a copy of part of its canvas, made when the whole may not be shown
    for (var i = 0; i < 6; i++) this.faces.push(this._slot());
}
CssRenderer.prototype._slot = function () {
    var c = document.createElement('canvas'), shows = this.bench && c.getContext('bitmaprenderer');
    c.width = c.height = 1;
    // Not clipped to its own box: a clip in the turned plane costs an offscreen pass per face.
    c.style.cssText = 'position:absolute;left:0;top:0;margin:0;border:0;padding:0;overflow:visible;transform-origin:0 0;' +
        'pointer-events:none;will-change:transform;display:none;';
    this.scene.appendChild(c);
    return { canvas: c, shows: shows || null, key: '', shown: false, blank: true, version: 0 };
};
function mul4(a, b) { // column-major 4 x 4 product a b
    var o = new Array(16);
    for (var c = 0; c < 4; c++) for (var r = 0; r < 4; r++)
        o[c * 4 + r] = a[r] * b[c * 4] + a[4 + r] * b[c * 4 + 1] + a[8 + r] * b[c * 4 + 2] + a[12 + r] * b[c * 4 + 3];
    return o;
}
// The scale of the faces' homogeneous coordinates. The compositor clips what reaches behind
// the eye at a fixed small w, and how exactly it draws the rest of a face so clipped depends on
// this scale: at 1 such faces have come out with wrong pixels, at 0.03 with hairline seams
// along their edges, below 0.005 the clip cut into the widest views. 0.1 was the best found;
// a face with a corner near the eye's plane comes out shifted at every scale tried, so none is
// shown with one (clearOfEyePlane).
var W_SCALE = 0.1;
CssRenderer.prototype.begin = function (cam) {
    var F = cam.F * W_SCALE, r = cam.r, u = cam.u, f = scale3(cam.f, W_SCALE);
    // World point p: x = F r.p, y = -F u.p, w = f.p (column-major). Flat drawing drops z, but a
    // constant one keeps the matrix invertible: the compositor leaves out what it cannot invert.
    this.cam = [F * r[0], -F * u[0], 0, f[0], F * r[1], -F * u[1], 0, f[1], F * r[2], -F * u[2], 0, f[2], 0, 0, W_SCALE, 0];
    this.stamp = (this.stamp || 0) + 1;
};
// Face i holding a piece of the face (key) of w x h pixels: emptied when the piece changes,
// else as it was; fresh tells which.
CssRenderer.prototype.face = function (i, key, w, h) {
    var s = this.faces[i];
    s.fresh = s.key !== key;
    if (s.fresh) {
        s.key = key; s.w = w; s.h = h; s.m = null;
        this._empty(s);
        s.canvas.style.width = w + 'px'; s.canvas.style.height = h + 'px';
    }
    return s;
};
CssRenderer.prototype._empty = function (s) {
    s.blank = true;
    if (s.shows) s.shows.transferFromImageBitmap(null);
    s.canvas.width = s.w || 1; s.canvas.height = s.h || 1; // also clears a drawing canvas
};
// A 2-D context to draw into face i, holding what the face shows; commit shows the result.
CssRenderer.prototype.open = function (s) {
    if (!s.shows) return s.canvas.getContext('2d');
    var b = this.bench;
    if (b.width !== s.w || b.height !== s.h) { b.width = s.w; b.height = s.h; }
    var g = b.getContext('2d');
    if (s.onBench) { s.onBench = false; return g; } // holds what the face is to show already
    g.globalCompositeOperation = 'copy';
    if (s.blank) g.clearRect(0, 0, s.w, s.h); else g.drawImage(s.canvas, 0, 0);
    g.globalCompositeOperation = 'source-over';
    return g;
};
CssRenderer.prototype.commit = function (s) {
    if (s.shows) s.shows.transferFromImageBitmap(this.bench.transferToImageBitmap());
    s.blank = false;
    s.version++;
};
// Shows face i this frame: its pixel (x, y) at the world point p0 + x pu / w + y pv / h.
CssRenderer.prototype.placeFace = function (i, p0, pu, pv) { this._place(this.faces[i], p0, pu, pv); };
// Shows of face i, placed as placeFace would place it whole, only its canvas pixels x0..x1,
// y0..y1 (b), copied from it unless the copy shown last holds them already.
CssRenderer.prototype.placePart = function (i, b, p0, pu, pv) {
    var f = this.faces[i], s = this.parts[i] || (this.parts[i] = this._slot()), w = b[2] - b[0], h = b[3] - b[1];
    var key = f.key + '/' + f.version + '/' + b.join();
    if (s.key !== key) {
        s.key = key; s.w = w; s.h = h; s.m = null;
        s.canvas.style.width = w + 'px'; s.canvas.style.height = h + 'px';
        if (s.shows) {
            var g = this.bench;
            g.width = w; g.height = h; // also clears it
            g.getContext('2d').drawImage(f.canvas, -b[0], -b[1]);
        } else {
            s.canvas.width = w; s.canvas.height = h;
            g = s.canvas;
            g.getContext('2d').drawImage(f.canvas, -b[0], -b[1]);
        }
        this.commit(s);
    }
    var ku = 1 / f.w, kv = 1 / f.h;
    this._place(s, [p0[0] + b[0] * ku * pu[0] + b[1] * kv * pv[0], p0[1] + b[0] * ku * pu[1] + b[1] * kv * pv[1],
                    p0[2] + b[0] * ku * pu[2] + b[1] * kv * pv[2]], scale3(pu, w * ku), scale3(pv, h * kv));
};
// The copy of face i's part goes, with its pixels.
CssRenderer.prototype.dropPart = function (i) {
    var s = this.parts[i];
    if (!s || !s.key) return;
    s.key = ''; s.w = s.h = 1;
    this._empty(s);
};
CssRenderer.prototype._place = function (s, p0, pu, pv) {
    var w = s.w, h = s.h;
    if (!s.m) {
        var n = [pu[1] * pv[2] - pu[2] * pv[1], pu[2] * pv[0] - pu[0] * pv[2], pu[0] * pv[1] - pu[1] * pv[0]];
        s.m = [pu[0] / w, pu[1] / w, pu[2] / w, 0, pv[0] / h, pv[1] / h, pv[2] / h, 0, n[0], n[1], n[2], 0, p0[0], p0[1], p0[2], 1];
    }
    var t = 'matrix3d(' + mul4(this.cam, s.m).join(',') + ')';
    if (t !== s.transform) { s.canvas.style.transform = t; s.transform = t; }
    if (!s.shown) { s.canvas.style.display = ''; s.shown = true; }
    s.used = this.stamp;
};
CssRenderer.prototype.end = function () {
    var stamp = this.stamp;
    this.faces.concat(this.parts).forEach(function (s) {
        if (s && s.used !== stamp && s.shown) { s.canvas.style.display = 'none'; s.shown = false; }
    });
};
// A new scene: every face's pixels go.
CssRenderer.prototype.clear = function () {
    var self = this;
    this.faces.forEach(function (s, i) { s.key = ''; s.w = s.h = 1; s.drawn = s.part = null; self._empty(s); self.dropPart(i); });
};
CssRenderer.prototype.release = function () {};
// Rows r, u, f of the camera in m; k the scale of x and y, d the distortion. Without
// distortion w is the plain depth (texture interpolation stays exact on the cube's faces);
// behind the projection centre w turns negative and the vertex is clipped.
var VS = 'attribute vec3 p; attribute vec2 t; uniform mat3 m; uniform vec2 k; uniform float d; varying vec2 vt;' +
         'void main(){ vt = t; vec3 c = p * m; gl_Position = vec4(c.x * k.x, c.y * k.y, 0.0, c.z + d * length(c)); }';
var FS = 'precision mediump float; varying vec2 vt; uniform sampler2D s;' +
         'void main(){ gl_FragColor = texture2D(s, vt); }';

function GlRenderer(viewer, gl, canvas) {
    this.viewer = viewer; this.gl = gl; this.canvas = canvas;
    function shader(type, src) {
        var s = gl.createShader(type); gl.shaderSource(s, src); gl.compileShader(s); return s;
    }
    var pr = this.program = gl.createProgram();
    gl.attachShader(pr, shader(gl.VERTEX_SHADER, VS));
    gl.attachShader(pr, shader(gl.FRAGMENT_SHADER, FS));
    gl.linkProgram(pr);
    this.aP = gl.getAttribLocation(pr, 'p'); this.aT = gl.getAttribLocation(pr, 't');
    this.uM = gl.getUniformLocation(pr, 'm');
    this.uK = gl.getUniformLocation(pr, 'k');
    this.uD = gl.getUniformLocation(pr, 'd');
    this.buf = gl.createBuffer();
    this.tex = {};
    this.geom = {};
}
// eye -1: the whole canvas; 0 and 1: its left and right halves.
GlRenderer.prototype.begin = function (cam, eye) {
    var gl = this.gl, c = this.canvas, dpr = global.devicePixelRatio || 1, halves = eye >= 0 ? 2 : 1;
    var w = Math.max(1, Math.round(cam.W * halves * dpr)), h = Math.max(1, Math.round(cam.H * dpr));
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    if (eye <= 0) {
        gl.viewport(0, 0, w, h);
        var bg = this.viewer.background;
        gl.clearColor(bg[0], bg[1], bg[2], 1);
        gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    }
    var ew = Math.round(w / halves);
    gl.viewport(eye > 0 ? w - ew : 0, 0, ew, h);
    gl.useProgram(this.program);
    gl.disable(gl.DEPTH_TEST);
    gl.disable(gl.CULL_FACE);
    // p * m (a row vector times m) gives (r.p, u.p, f.p): m's columns are r, u and f.
    var r = cam.r, u = cam.u, fw = cam.f;
    gl.uniformMatrix3fv(this.uM, false, new Float32Array([r[0], r[1], r[2], u[0], u[1], u[2], fw[0], fw[1], fw[2]]));
    gl.uniform2f(this.uK, cam.K / (cam.W / 2), cam.K / (cam.H / 2));
    gl.uniform1f(this.uD, cam.t);
    gl.bindBuffer(gl.ARRAY_BUFFER, this.buf);
    gl.enableVertexAttribArray(this.aP); gl.enableVertexAttribArray(this.aT);
    gl.vertexAttribPointer(this.aP, 3, gl.FLOAT, false, 20, 0);
    gl.vertexAttribPointer(this.aT, 2, gl.FLOAT, false, 20, 12);
};
GlRenderer.prototype.texture = function (key, img) {
    var gl = this.gl, t = this.tex[key];
    if (t) return t;
    t = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, t);
    gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, img);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    this.tex[key] = t;
    return t;
};
GlRenderer.prototype.drawQuad = function (key, img, p0, pu, pv) {
    var gl = this.gl, N = 16, data = this.geom[key];
    // Fine triangles: a triangle reaching behind the eye is dropped by some renderers, so each
    // must be small enough for its loss to lie outside the view.
    if (!data || data.p0 !== p0[0] + ',' + p0[1] + ',' + p0[2]) {
        var v = [];
        for (var i = 0; i < N; i++) for (var j = 0; j < N; j++) {
            [[i, j], [i + 1, j], [i, j + 1], [i + 1, j], [i + 1, j + 1], [i, j + 1]].forEach(function (q) {
                var s = q[0] / N, t = q[1] / N;
                v.push(p0[0] + s * pu[0] + t * pv[0], p0[1] + s * pu[1] + t * pv[1], p0[2] + s * pu[2] + t * pv[2], s, t);
            });
        }
        data = this.geom[key] = new Float32Array(v);
        data.p0 = p0[0] + ',' + p0[1] + ',' + p0[2];
    }
    gl.bindTexture(gl.TEXTURE_2D, this.texture(key, img));
    gl.bufferData(gl.ARRAY_BUFFER, data, gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, N * N * 6);
};
GlRenderer.prototype.end = function () {};
// The little planet and the way into it: every pixel's own ray looks up the whole sphere in
// one texture, six faces side by side (left, front, right above back, up, down), so the sky
// far from the centre is drawn as exactly as the ground.
var SPHERE_VS = 'attribute vec2 q; uniform vec2 halfSize; varying vec2 s; void main(){ s = q * halfSize; gl_Position = vec4(q, 0.0, 1.0); }';
var SPHERE_FS = '#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\n' +
    'varying vec2 s; uniform mat3 m; uniform float K; uniform float t; uniform float edge; uniform sampler2D atlas;' +
    'void main(){' +
    ' vec2 X = s / K; float q = dot(X, X);' +
    ' float z = (-q * t + sqrt(max(0.0, 1.0 + q * (1.0 - t * t)))) / (q + 1.0);' +
    ' vec3 d = m * vec3(X * (z + t), z); vec3 a = abs(d); vec2 uv; float f;' +
    ' if (a.x >= a.y && a.x >= a.z) { vec3 p = d * 0.5 / a.x; if (d.x > 0.0) { f = 2.0; uv = vec2(0.5 - p.z, 0.5 - p.y); } else { f = 0.0; uv = vec2(p.z + 0.5, 0.5 - p.y); } }' +
    ' else if (a.y >= a.z) { vec3 p = d * 0.5 / a.y; if (d.y > 0.0) { f = 4.0; uv = vec2(p.x + 0.5, p.z + 0.5); } else { f = 5.0; uv = vec2(p.x + 0.5, 0.5 - p.z); } }' +
    ' else { vec3 p = d * 0.5 / a.z; if (d.z > 0.0) { f = 1.0; uv = vec2(p.x + 0.5, 0.5 - p.y); } else { f = 3.0; uv = vec2(0.5 - p.x, 0.5 - p.y); } }' +
    ' uv = clamp(uv, edge, 1.0 - edge);' +
    ' vec2 cell = vec2(f - 3.0 * floor(f / 3.0), floor(f / 3.0));' +
    ' gl_FragColor = texture2D(atlas, (cell + uv) / vec2(3.0, 2.0)); }';
function glProgram(gl, vs, fs) {
    function shader(type, src) { var s = gl.createShader(type); gl.shaderSource(s, src); gl.compileShader(s); return s; }
    var pr = gl.createProgram();
    gl.attachShader(pr, shader(gl.VERTEX_SHADER, vs));
    gl.attachShader(pr, shader(gl.FRAGMENT_SHADER, fs));
    gl.linkProgram(pr);
    return pr;
}
// The face size of the whole-sphere texture: as fine as the browser allows, up to 1024.
GlRenderer.prototype.sphereSize = function () {
    var max = this.gl.getParameter(this.gl.MAX_TEXTURE_SIZE) || 2048;
    return Math.max(64, Math.min(1024, Math.floor(max / 3)));
};
// Draws the view through the atlas (a canvas of 3 x 2 faces); changed says it was drawn into.
GlRenderer.prototype.drawSphere = function (cam, atlas, changed) {
    var gl = this.gl;
    if (!this.sphere) {
        var pr = glProgram(gl, SPHERE_VS, SPHERE_FS);
        this.sphere = { program: pr, q: gl.getAttribLocation(pr, 'q'), half: gl.getUniformLocation(pr, 'halfSize'),
                        m: gl.getUniformLocation(pr, 'm'), K: gl.getUniformLocation(pr, 'K'), t: gl.getUniformLocation(pr, 't'),
                        edge: gl.getUniformLocation(pr, 'edge'), buf: gl.createBuffer(), tex: null };
        gl.bindBuffer(gl.ARRAY_BUFFER, this.sphere.buf);
        gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
    }
    var S = this.sphere;
    if (!S.tex || S.texFor !== atlas) {
        if (S.tex) gl.deleteTexture(S.tex);
        S.tex = gl.createTexture(); S.texFor = atlas; changed = true;
        gl.bindTexture(gl.TEXTURE_2D, S.tex);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    }
    gl.bindTexture(gl.TEXTURE_2D, S.tex);
    if (changed) {
        gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, atlas);
    }
    gl.useProgram(S.program);
    var r = cam.r, u = cam.u, f = cam.f;
    gl.uniformMatrix3fv(S.m, false, new Float32Array([r[0], r[1], r[2], u[0], u[1], u[2], f[0], f[1], f[2]]));
    gl.uniform2f(S.half, cam.W / 2, cam.H / 2);
    gl.uniform1f(S.K, cam.K);
    gl.uniform1f(S.t, cam.t);
    gl.uniform1f(S.edge, 0.5 / (atlas.width / 3));
    gl.bindBuffer(gl.ARRAY_BUFFER, S.buf);
    gl.disableVertexAttribArray(this.aP); gl.disableVertexAttribArray(this.aT);
    gl.enableVertexAttribArray(S.q);
    gl.vertexAttribPointer(S.q, 2, gl.FLOAT, false, 8, 0);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    gl.disableVertexAttribArray(S.q);
};
GlRenderer.prototype.releaseSphere = function () {
    if (this.sphere && this.sphere.tex) { this.gl.deleteTexture(this.sphere.tex); this.sphere.tex = null; this.sphere.texFor = null; }
};
GlRenderer.prototype.release = function (key) {
    if (this.tex[key]) { this.gl.deleteTexture(this.tex[key]); delete this.tex[key]; }
    delete this.geom[key];
};

// ---------------------------------------------------------------- the viewer

function Viewer(id, paramsUrl, options) {
    this.id = id;
    this.options = options || {};
    this.container = document.getElementById(id);
    this.currentMBId = null;
    this.gyroAvailable = false;
    this.gyroWasEnabled = false;
    this.hasGallery = false;
    this.webglAvailable = false;
    this.elements = {};
    this.elementList = [];
    this.hotspotList = [];
    this.hotspotsVisible = true;
    this.view = { pan: 0, tilt: 0, hfov: 90 };
    this.camera = { minpan: 0, maxpan: 360, mintilt: -90, maxtilt: 90, minhfov: 5, maxhfov: 140 };
    this.tiles = {};
    this.tileCount = 0;
    this.background = [0, 0, 0];
    this.pending = [];
    this.frameStamps = [];
    this.locked = false;
    this.runningTweens = 0;
    this.firstFullPictureMs = -1;
    this.startedAt = now();
    this._menuOpenedAt = -Infinity;
    if (!this.container) { console.error('vexoViewer: no element with id ' + id); return; }
    var html5 = String(this.options.html5 || '').split('|');
    if (html5.indexOf('viewport_fit_cover') >= 0 || this.options.viewport_fit_cover === true) addViewportFitCover();
    this.showWebGLWarning = html5.indexOf('disable_webgl_warning') < 0;
    this._build();
    this._load(resolve(paramsUrl, document.baseURI), null);
}

function addViewportFitCover() {
    var m = document.querySelector('meta[name=viewport]');
    if (!m) {
        m = document.createElement('meta'); m.name = 'viewport';
        m.content = 'width=device-width, initial-scale=1';
        (document.head || document.documentElement).appendChild(m);
    }
    if (!/viewport-fit=cover/.test(m.content)) m.content = (m.content ? m.content + ', ' : '') + 'viewport-fit=cover';
}

var P = Viewer.prototype;

P._build = function () {
    var c = this.container, self = this;
    if (getComputedStyle(c).position === 'static') c.style.position = 'relative';
    var root = this.root = document.createElement('div');
    root.className = 'vexoViewerRoot';
    root.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;overflow:hidden;' +
        'user-select:none;-webkit-user-select:none;touch-action:none;background:#000;cursor:default;';
    root.tabIndex = 0;
    this.panoLayer = document.createElement('div');
    this.panoLayer.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;';
    this.hotspotLayer = document.createElement('div');
    this.hotspotLayer.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;overflow:hidden;pointer-events:none;';
    this.layer = document.createElement('div');
    this.layer.style.cssText = 'position:absolute;left:0;top:0;right:0;bottom:0;pointer-events:none;';
    root.appendChild(this.panoLayer); root.appendChild(this.hotspotLayer); root.appendChild(this.layer);
    c.appendChild(root);
    // Elements take clicks, the layer itself does not.
    var sheet = document.createElement('style');
    sheet.textContent = '.vexoViewerRoot .vexoViewerElement{pointer-events:auto;}';
    root.appendChild(sheet);
    this._bindInput();
    this._lastSize = [root.clientWidth, root.clientHeight];
    if (global.ResizeObserver) new ResizeObserver(function () { self._resized(); }).observe(root);
    else global.addEventListener('resize', function () { self._resized(); });
};

P._resized = function () {
    var w = this.root.clientWidth, h = this.root.clientHeight;
    if (w === this._lastSize[0] && h === this._lastSize[1]) return;
    this._lastSize = [w, h];
    // The window's new shape may show more than the panorama has: the limits hold again.
    // A window that grows again gives back the field of view its narrowing took, unless the
    // user zoomed since.
    if (this.node) {
        var asked = this._resizedTo !== undefined && Math.abs(this.view.hfov - this._resizedTo) < 1e-9 ? this._resizeAsked : this.view.hfov;
        this.view = this._limit({ pan: this.view.pan, tilt: this.view.tilt, hfov: asked });
        this._resizeAsked = asked; this._resizedTo = this.view.hfov;
    }
    this.elementList.forEach(function (e) { e.updateAlign(); });
    this._fire('onresize', []);
    this.redraw();
};

// Picks WebGL when the page is served over http(s) and the browser has it.
P._makeRenderer = function () {
    if (this.renderer) return;
    var proto = global.location ? global.location.protocol : '';
    if (proto === 'http:' || proto === 'https:') {
        var canvas = document.createElement('canvas');
        canvas.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;';
        var gl = null;
        try { gl = canvas.getContext('webgl', { alpha: false, antialias: false, preserveDrawingBuffer: false }) ||
                   canvas.getContext('experimental-webgl'); } catch (e) { gl = null; }
        if (gl) {
            this.panoLayer.appendChild(canvas);
            this.renderer = new GlRenderer(this, gl, canvas);
            this.webglAvailable = true;
        } else if (this.showWebGLWarning) {
            this._notice('WebGL is not available: the panorama is shown in a simpler way.');
        }
    }
    if (!this.renderer) { this.renderer = new CssRenderer(this); this.webglAvailable = false; }
};

P._notice = function (text) {
    var n = document.createElement('div');
    n.style.cssText = 'position:absolute;left:8px;top:8px;padding:4px 8px;background:rgba(0,0,0,0.6);color:#fff;' +
        'font:12px sans-serif;pointer-events:none;z-index:10;';
    n.textContent = text;
    this.root.appendChild(n);
    setTimeout(function () { if (n.parentNode) n.parentNode.removeChild(n); }, 4000);
};

// Loads a parameter set; with a transition the current scene gives way to the new one.
P._load = function (url, transition) {
    var self = this;
    this.paramsUrl = url;
    loadParameterSet(url, function (params) {
        if (!params) {
            console.error('vexoViewer: cannot load ' + url);
            if (!self.params) self._failed('The panorama cannot be shown: its parameter file is missing or broken', url);
            return;
        }
        var first = !self.params;
        if (first) { self.params = params; self.galleryBase = url; self._setupControls(); }
        else {
            // A new scene keeps the controls; only the scene's own parts are taken.
            ['node', 'data', 'audio', 'logo'].forEach(function (k) { if (k in params) self.params[k] = params[k]; else delete self.params[k]; });
        }
        self._setupScene(first, transition);
    });
};

// The page says why it stays empty: the parameter file did not come, or held no panorama or
// no image. As text: the address may hold anything.
P._failed = function (reason, url) {
    this._clearFailure();
    var d = document.createElement('div');
    d.className = 'vexoViewerFailure';
    d.setAttribute('role', 'alert');
    d.style.cssText = 'position:absolute;left:10%;right:10%;top:40%;color:#fff;font:15px sans-serif;text-align:center;z-index:30;';
    d.textContent = this.tr(reason) + ' (' + decodeForShow(url) + ').';
    this.root.appendChild(d);
};
P._clearFailure = function () {
    var old = this.root.querySelector('.vexoViewerFailure');
    if (old) old.parentNode.removeChild(old);
};
function decodeForShow(url) { try { return decodeURI(url); } catch (e) { return String(url); } }

// A page that has drawn nothing for a while because its pictures fail to come (the tile folder
// is missing, the server is down) says so, and takes it back when a picture arrives; pictures
// that are only slow are waited for in silence.
var NO_PICTURE_MS = 3000;
P._watchForPictures = function () {
    var self = this, scene = this.node;
    this._pictureCame = false;
    this._clearNoPicture();
    setTimeout(function check() {
        if (self.node !== scene || self._pictureCame) return;
        if (self._fetchFailed()) self._showNoPicture();
        else setTimeout(check, NO_PICTURE_MS);
    }, NO_PICTURE_MS);
};
P._fetchFailed = function () {
    if (this.preview && this.preview.failed) return true;
    var t = this.tiles;
    return Object.keys(t).some(function (k) { return t[k].state >= 2 || t[k].tries > 0; });
};
P._pictureArrived = function () {
    if (this._pictureCame) return; // every later tile: nothing to take away
    this._pictureCame = true;
    this._clearNoPicture();
};
P._showNoPicture = function () {
    if (this.root.querySelector('.vexoViewerNoPicture')) return;
    var d = document.createElement('div');
    d.className = 'vexoViewerNoPicture';
    d.setAttribute('role', 'status');
    d.style.cssText = 'position:absolute;left:10%;right:10%;top:40%;color:#fff;font:15px sans-serif;text-align:center;z-index:30;';
    d.textContent = this.tr('The panorama cannot be shown at the moment: its pictures cannot be fetched. The page keeps trying.');
    this.root.appendChild(d);
};
P._clearNoPicture = function () {
    var old = this.root.querySelector('.vexoViewerNoPicture');
    if (old) old.parentNode.removeChild(old);
};

P._setupControls = function () {
    var p = this.params, self = this;
    this.settings = p.settings || {};
    var bg = /^#([0-9a-f]{6})$/i.exec(String(this.settings.backgroundcolor || ''));
    var n = bg ? parseInt(bg[1], 16) : 0;
    this.background = [(n >> 16 & 255) / 255, (n >> 8 & 255) / 255, (n & 255) / 255];
    this.root.style.background = bg ? '#' + bg[1] : '#000';
    var m = String(this.settings.safeareamargin || '').trim().split(/\s+/).map(function (x) { return Math.max(0, num(x, 0)); });
    if (m.length === 4) {
        this.layer.style.top = m[0] + 'px'; this.layer.style.right = m[1] + 'px';
        this.layer.style.bottom = m[2] + 'px'; this.layer.style.left = m[3] + 'px';
    }
    this.control = p.control || {};
    this.translations = (p.translate && p.translate.de) || {};
    this.actions = {};
    (Array.isArray(p.actions) ? p.actions : []).forEach(function (a) {
        if (a && typeof a.id === 'string') self.actions[a.id] = compile(a.func, 'action ' + a.id);
    });
    var ev = p.events || {};
    this.events = { viewer: this, id: ev.id || 'mainEvents', _tweens: [], handlers: {} };
    this.events.get = function (id) { return self.get(id); };
    this.events.tween = function (q) { return tween(this, q); };
    Object.keys(ev).forEach(function (k) {
        if (/^on/.test(k)) self.events.handlers[k] = compile(ev[k], 'event ' + k);
    });
    this._makeRenderer();
    (Array.isArray(p.buttonBox) ? p.buttonBox : []).forEach(function (b) { self._addElement(new ToolbarBox(self, b)); });
    (Array.isArray(p.button) ? p.button : []).forEach(function (b) { self._addElement(new Element(self, b, 'button')); });
    (Array.isArray(p.orientation) ? p.orientation : []).forEach(function (b) { self._addElement(new Element(self, b, 'orientation')); });
    var box = Array.isArray(p.buttonBox) && p.buttonBox[0] || {};
    if (box.galleryElement && typeof box.galleryElement === 'object')
        this.galleryElement = this._addElement(new GalleryElement(this, box.galleryElement));
    if (box.mapElement && typeof box.mapElement === 'object' && box.mapElement.id)
        this.mapElement = this._addElement(new MapElement(this, box.mapElement));
    if (p.contextmenu && typeof p.contextmenu === 'object') this.contextMenu = new ContextMenu(this, p.contextmenu);
    if (p.logo && typeof p.logo.src === 'string') this._addLogo(p.logo);
};

P._addElement = function (e) {
    this.elementList.push(e);
    if (e.id) this.elements[e.id] = e;
    var self = this;
    if (e.buttons) e.buttons.forEach(function (b) { self.elementList.push(b); if (b.id) self.elements[b.id] = b; });
    return e;
};

P._addLogo = function (logo) {
    var a = document.createElement('a'), img = document.createElement('img');
    img.src = resolve(logo.src, this.paramsUrl);
    img.style.cssText = 'display:block;' + (logo.style || '');
    img.alt = '';
    var href = safeHref(logo.href, this.paramsUrl);
    if (href) { a.href = href; a.target = typeof logo.target === 'string' ? logo.target : '_blank'; a.rel = 'noopener'; }
    a.className = 'vexoViewerElement';
    a.style.cssText = 'position:absolute;right:8px;bottom:8px;max-width:80%;';
    a.appendChild(img);
    a.addEventListener('pointerdown', function (e) { e.stopPropagation(); });
    this.layer.appendChild(a);
    this.logoElement = a;
};

P._setupScene = function (first, transition) {
    var self = this, p = this.params, node = p.node && typeof p.node === 'object' ? p.node : {};
    this._clearFailure();
    if (node !== p.node) this._failed('The panorama cannot be shown: its parameter file holds no panorama', this.paramsUrl);
    if (!first) {
        this._fire('onexit', []);
        this._clearScene();
    }
    this.node = node;
    this._sceneElements = [];
    var cam = node.camera || {};
    this.camera = {
        minpan: num(cam.minpan, 0), maxpan: num(cam.maxpan, 360), mintilt: num(cam.mintilt, -90),
        maxtilt: num(cam.maxtilt, 90), minhfov: num(cam.minhfov, 5), maxhfov: num(cam.maxhfov, 140),
        ownMinHfov: isFinite(num(cam.minhfov, NaN))
    };
    this._resizedTo = undefined;
    this.image = node.image || {};
    this.planar = this.image.projection === 'planar';
    this.levels = (Array.isArray(this.image.bitmap) ? this.image.bitmap : []).map(function (l, i) {
        return { index: i + 1, width: num(l.width, 0), height: num(l.height, 0), tilesize: Math.max(1, num(l.tilesize, 512)), src: l };
    }).filter(function (l) { return l.width > 0 && l.height > 0; });
    var v = node.view || {};
    if (this.planar) {
        var L = this.levels[0] || { width: 1, height: 1 };
        this.flatSize = [L.width, L.height];
        this.fitMode = v.mode === 'fitInWindow';
        this.view = { pan: L.width / 2, tilt: L.height / 2, hfov: L.width };
        if (!this.fitMode && v.hfov !== undefined) this.view.hfov = num(v.hfov, L.width);
    } else {
        this.view = { pan: num(v.pan, 0), tilt: num(v.tilt, 0), hfov: num(v.hfov, 90) };
    }
    this._limit(this.view);
    var previewSrc = this.image.preview && this.image.preview.src;
    if (node === p.node && !this.levels.length && (this.planar || typeof previewSrc !== 'string' || !previewSrc))
        this._failed('The panorama cannot be shown: its parameter file names no image', this.paramsUrl);
    this.preview = null;
    this._loadPreview();
    this._watchForPictures();
    this.sceneTitle = null;
    (Array.isArray(node.textbox) ? node.textbox : []).forEach(function (t) {
        var def = {}; Object.keys(t).forEach(function (k) { def[k] = t[k]; });
        var text = stripTags(t.text); delete def.text;
        var e = new Element(self, def, 'title');
        var span = document.createElement('div'); span.textContent = text; e.dom.appendChild(span);
        e.updateAlign();
        self.sceneTitle = e; self._sceneElements.push(e);
    });
    this.hotspotsVisible = !(node.hotspots && node.hotspots.visible === false);
    (Array.isArray(node.hotspot) ? node.hotspot : []).forEach(function (h) { self._addHotspot(h); });
    this._setupAudio(first);
    this._switching = false;
    if (transition) this._transitionIn(transition);
    this.redraw();
    if (first) {
        // A copy: an element's script may remove elements.
        this.elementList.slice().forEach(function (e) {
            if (e.handlers.oninit && e.dom.parentNode) call(e.handlers.oninit, e, [], (e.id || e.kind) + '.oninit');
        });
        this._fire('oninit', []);
        this._fire('onuseswebgl', [this.webglAvailable]);
    }
    if (this.galleryElement) this.galleryElement.fill();
    if (this.mapElement) this.mapElement._layout(true);
    if (this.switchStartedAt) this.lastSwitchMs = now() - this.switchStartedAt;
    var ap = node.autoplay || {};
    if (ap.status === 'on') this.startAutoPlay();
    this._updateStateLabels();
    this._fire('onscenechanged', []);
    this.elementList.slice().forEach(function (e) {
        if (e.handlers.onscenechanged && e.dom.parentNode) call(e.handlers.onscenechanged, e, [], (e.id || e.kind) + '.onscenechanged');
    });
    this._loop();
};

P._clearScene = function () {
    var self = this;
    (this._sceneElements || []).forEach(function (e) { e.destroy(); });
    this.hotspotList.forEach(function (h) { h.destroy(); });
    this.hotspotList = [];
    Object.keys(this.tiles).forEach(function (k) { self._dropTile(k); });
    if (this.preview) this.preview.faces.forEach(function (f, i) { if (f) self.renderer.release('p' + i, f); });
    if (this._atlas && this.renderer.releaseSphere) this.renderer.releaseSphere();
    if (this.renderer.clear) this.renderer.clear();
    this._atlas = null;
    if (this.flatLayer && this.flatLayer.parentNode) this.flatLayer.parentNode.removeChild(this.flatLayer);
    this.flatLayer = null;
    if (this.currentMBId) this.remove(this.currentMBId);
    this.currentMBId = null;
};

// A blend fades the new scene in over the old picture; a zoom starts it narrower.
P._transitionIn = function (text) {
    var self = this;
    String(text).split(';').forEach(function (part) {
        var a = part.split(','), kind = (a[0] || '').trim(), secs = clamp(num(a[1], 1), 0, 10);
        if (kind === 'blend' && secs > 0) {
            self.panoLayer.style.opacity = '0';
            tween({ viewer: self, o: 0 }, { time: secs, o: 1, onUpdate: function (x) { self.panoLayer.style.opacity = String(x.o); } });
        } else if (kind === 'zoomin' && secs > 0 && !self.planar) {
            var target = self.view.hfov;
            self.view.hfov = Math.min(self.camera.maxhfov, target * 1.5);
            self.panTo(self.view.pan, self.view.tilt, target, secs, 0, 'easeOutExpo', false);
        }
    });
};

P._fire = function (name, args) {
    if (!this.events) return;
    var h = this.events.handlers[name];
    if (h) call(h, this.events, args, 'event ' + name);
};

// ---------------------------------------------------------------- tiles

// A preview that fails is asked for again as a tile is, for the page's life; meanwhile the
// tiles' coarser levels stand in.
P._loadPreview = function (tries) {
    var self = this, src = this.image.preview && this.image.preview.src;
    if (!src || this.planar) return;
    var img = new Image(), scene = this.node;
    tries = tries || 0;
    img.onload = function () {
        if (self.node !== scene) return;
        var n = img.naturalWidth, m = img.naturalHeight, horizontal = n > m, s = Math.min(n, m);
        var faces = [];
        for (var i = 0; i < 6; i++) {
            var x = horizontal ? i * s : 0, y = horizontal ? 0 : i * s, c = document.createElement('canvas');
            c.width = c.height = s;
            c.getContext('2d').drawImage(img, x, y, s, s, 0, 0, s, s);
            faces.push(c);
        }
        self.preview = { faces: faces };
        self._pictureArrived();
        self.redraw();
    };
    img.onerror = function () {
        if (self.node !== scene) return;
        var wait = retryDelay(tries), p = self.preview = { faces: [], failed: true, tries: tries + 1 };
        self.redraw();
        setTimeout(function () { if (self.node === scene && self.preview === p) self._loadPreview(p.tries); }, wait);
    };
    img.src = resolve(src, this.paramsUrl);
};

// The tile file of a level: only the final `_%…y_%…x` of its "src" is replaced; each '0'
// after '%' adds one digit; rows and columns count from 1.
function tileName(src, row, col) {
    var re = /_%(0*)y_%(0*)x/g, m, last = null;
    while ((m = re.exec(src))) last = m;
    if (!last) return src;
    function pad(n, zeros) { var s = String(n); while (s.length < zeros + 1) s = '0' + s; return s; }
    return src.slice(0, last.index) + '_' + pad(row, last[1].length) + '_' + pad(col, last[2].length) +
        src.slice(last.index + last[0].length);
}

// Whether the export wrote a tile: a partial panorama lists the tiles of each face, one
// string per row with '1' for a written tile; a face without the list has them all.
function tileWritten(face, row, col) {
    var rows = face.tiles;
    if (!Array.isArray(rows)) return true;
    return typeof rows[row] === 'string' && rows[row].charAt(col) === '1';
}

// A tile's states: 0 asked for, 1 loaded, 2 failed and resting, 3 failed and about to be asked
// for again. A failed request is repeated after RETRY_MS, then twice and four times as long;
// after that the tile rests, each time twice as long up to RETRY_MAX_MS, and is asked for again
// once the rest is over and the view needs it: a server that heals heals the page, however long
// it was down.
var RETRY_MS = 400, RETRIES = 3, RETRY_MAX_MS = 8000;
function retryDelay(tries) { return Math.min(RETRY_MAX_MS, RETRY_MS * Math.pow(2, tries)); }
P._tile = function (key, url) {
    var t = this.tiles[key];
    if (t) {
        t.used = this.frame;
        if (t.state === 2 && now() >= t.retryAt) this._fetchTile(key, t);
        return t;
    }
    t = this.tiles[key] = { state: 0, used: this.frame, tries: 0, url: url };
    this.tileCount++;
    this._fetchTile(key, t);
    return t;
};
P._fetchTile = function (key, t) {
    var self = this, img = t.img = new Image();
    t.state = 0;
    img.decoding = 'async';
    img.alt = '';
    img.onload = function () { if (t.img === img) { t.state = 1; self._pictureArrived(); self.redraw(); } };
    img.onerror = function () {
        if (t.img !== img) return;
        var wait = retryDelay(t.tries++);
        t.retryAt = now() + wait;
        if (t.tries <= RETRIES) {
            t.state = 3;
            setTimeout(function () { if (self.tiles[key] === t && t.state === 3) self._fetchTile(key, t); }, wait);
            return;
        }
        t.state = 2;
        self.redraw(); // a coarser level stands in
        // Still in view when the rest is over: a drawing asks for it again.
        setTimeout(function () { if (self.tiles[key] === t && t.state === 2 && t.used === self.frame) self.redraw(); }, wait);
    };
    img.src = t.url;
};
P._dropTile = function (key) {
    var t = this.tiles[key];
    if (!t) return;
    this.renderer.release(key);
    t.img.onload = t.img.onerror = null;
    t.state = 2;
    delete this.tiles[key];
    this.tileCount--;
};
// Keeps at most MAX_TILES decoded tiles: the longest unused go first, never those in view.
P._trimCache = function () {
    if (this.tileCount <= MAX_TILES) return;
    var self = this, keys = Object.keys(this.tiles).filter(function (k) { return self.tiles[k].used !== self.frame; });
    keys.sort(function (a, b) { return self.tiles[a].used - self.tiles[b].used; });
    while (this.tileCount > MAX_TILES && keys.length) this._dropTile(keys.shift());
};

// The projection: a point at camera-space direction c (unit) is seen at K c.xy / (c.z + t),
// t the fisheye distortion (0 rectilinear, 1 stereographic); F the scale at the centre. K is
// the rectilinear view's at every t, so the field of view's edge lies at h from the centre
// when t is 0 and at 2h when t is 1: the little planet at 150 degrees shows the whole ground
// as a disc with the sky around it.
P._camera = function (eyeWidth, view) {
    view = view || this.view;
    var W = eyeWidth || this.root.clientWidth || 1, H = this.root.clientHeight || 1, b = cameraBasis(view);
    var t = this.fisheye || 0, h = rad(view.hfov) / 2, K = (W / 2) * Math.cos(h) / Math.sin(h);
    return { W: W, H: H, F: K / (1 + t), K: K, t: t, r: b.r, u: b.u, f: b.f };
};
// The world direction seen at screen offset (sx right, sy up) from the centre.
function rayAt(cam, sx, sy) {
    var X = sx / cam.K, Y = sy / cam.K, q = X * X + Y * Y, t = cam.t;
    var z = (-q * t + Math.sqrt(Math.max(0, 1 + q * (1 - t * t)))) / (q + 1), k = z + t;
    var x = X * k, y = Y * k;
    return [cam.r[0] * x + cam.u[0] * y + cam.f[0] * z, cam.r[1] * x + cam.u[1] * y + cam.f[1] * z,
            cam.r[2] * x + cam.u[2] * y + cam.f[2] * z];
}

P._levelFor = function (cam) {
    var need = 2 * cam.F * (global.devicePixelRatio || 1), pick = this.levels[0];
    for (var i = 0; i < this.levels.length; i++) if (this.levels[i].width >= need) pick = this.levels[i];
    return pick;
};

// Rays through a grid over the screen tell which tiles of the level are in view.
P._visibleTiles = function (cam, level) {
    var seen = {}, out = [], nx = Math.ceil(cam.W / 64), ny = Math.ceil(cam.H / 64);
    for (var i = 0; i <= nx; i++) for (var j = 0; j <= ny; j++) {
        var sx = (i / nx - 0.5) * cam.W, sy = (0.5 - j / ny) * cam.H;
        var hit = faceOf(rayAt(cam, sx, sy)), ts = level.tilesize, n = level.width;
        var col = Math.min(Math.floor(hit.u * n / ts), Math.ceil(n / ts) - 1), row = Math.min(Math.floor(hit.v * n / ts), Math.ceil(n / ts) - 1);
        var k = hit.face + ':' + row + ':' + col;
        if (!seen[k]) { seen[k] = 1; out.push({ face: hit.face, row: row, col: col }); }
    }
    return out;
};

P.redraw = function () { this._dirty = this._drawPending = true; };
// The next frame of an animated hotspot: a drawing, not a change of the picture.
P._nextFrame = function () { this._dirty = true; };

P._loop = function () {
    if (this._looping) return;
    this._looping = true;
    var self = this;
    function tick() {
        var t = now();
        self.frameStamps.push(t);
        if (self.frameStamps.length > 240) self.frameStamps.shift();
        var q = self.pending; self.pending = [];
        q.forEach(function (f) { f(); });
        self._animate(t);
        if (self._dirty) { self._dirty = false; self._drawPending = false; self._draw(); }
        requestAnimationFrame(tick);
    }
    requestAnimationFrame(tick);
};
P._later = function (f) { this.pending.push(f); this._loop(); };

P._draw = function () {
    this.frame = (this.frame || 0) + 1;
    if (this.planar) { this._drawFlat(); this._placeHotspots(); this._orientAll(); return; }
    if (!this.levels.length && !this.preview) { this._placeHotspots(); return; }
    var vr = this.vr && this.renderer.gl, W = this.root.clientWidth || 1, r = this.renderer, self = this;
    var complete = true;
    for (var eye = 0; eye < (vr ? 2 : 1); eye++) {
        var cam = this._camera(vr ? W / 2 : 0);
        r.begin(cam, vr ? eye : -1);
        complete = (this.fisheye > 0 && r.gl ? this._drawPlanet(cam) : this._drawCube(cam)) && complete;
        r.end();
    }
    var level = this.levels.length ? this._levelFor(this._camera(vr ? W / 2 : 0)) : null;
    if (complete && level && this.firstFullPictureMs < 0) {
        this.firstFullPictureAt = now(); // from the page's start
        this.firstFullPictureMs = this.firstFullPictureAt - this.startedAt;
    }
    this._trimCache();
    this._placeHotspots();
    this._orientAll();
};
P._drawCube = function (cam) {
    if (!this.renderer.gl) return this._drawFaces(cam);
    var r = this.renderer, self = this, complete = true, faces = this._visibleFaces(cam);
    // The preview a little outside the tiles' cube, stand-ins from coarser levels between:
    // always behind the tiles, in depth for the image-only drawing, in order for WebGL.
    // The preview's faces overlap by a pixel and a half, so that no seam opens between them.
    var level = this.levels.length ? this._levelFor(cam) : null;
    var loaded = [], standIns = {};
    if (level) this._visibleTiles(cam, level).forEach(function (v) {
        var face = level.src[FACES[v.face].key], src = face && face.src;
        if (typeof src !== 'string' || !tileWritten(face, v.row, v.col)) return;
        var key = self._tileKey(level, v.face, v.row, v.col);
        var t = self._tile(key, resolve(tileName(src, v.row + 1, v.col + 1), self.paramsUrl));
        if (t.state === 1) { loaded.push({ key: key, t: t, level: level, v: v }); return; }
        if (t.state === 0 || t.state === 3) complete = false;
        var s = self._standIn(level, v, t.state >= 2);
        if (s) standIns[s.key] = s;
    });
    // The preview's faces overlap by a pixel and a half, so that no seam opens between them;
    // behind the tiles they fill what the tiles' edges leave at grazing angles.
    if (this.preview) this.preview.faces.forEach(function (f, i) {
        var F = FACES[i], e = 1.5 / (f._w || f.width), k = 1.02 * (1 + 2 * e);
        if (!faces[i]) return;
        var o = [F.o[0] - e * (F.u[0] + F.v[0]), F.o[1] - e * (F.u[1] + F.v[1]), F.o[2] - e * (F.u[2] + F.v[2])];
        r.drawQuad('p' + i, f, scale3(o, 1.02), scale3(F.u, k), scale3(F.v, k));
    });
    if (!level) return false;
    // The coarsest first: a finer stand-in lies over it.
    Object.keys(standIns).map(function (k) { return standIns[k]; }).sort(function (a, b) { return b.level.index - a.level.index; })
        .forEach(function (q) { self._drawTileQuad(q, 1.01, 1.5); });
    loaded.forEach(function (q) { self._drawTileQuad(q, 1); });
    return complete;
};
// The little planet (WebGL): the whole sphere in one texture, the preview first, then the tiles
// of the level nearest the texture's face size as they come.
P._drawPlanet = function (cam) {
    var r = this.renderer, self = this, a = this._atlas, complete = true;
    if (!a) {
        var S = r.sphereSize(), c = document.createElement('canvas');
        c.width = 3 * S; c.height = 2 * S;
        var level = this.levels[0] || null;
        this.levels.forEach(function (l) { if (l.width >= S) level = l; });
        a = this._atlas = { canvas: c, g: c.getContext('2d'), S: S, level: level, drawn: {}, preview: false };
        a.g.fillStyle = 'rgb(' + this.background.map(function (x) { return Math.round(x * 255); }).join(',') + ')';
        a.g.fillRect(0, 0, c.width, c.height);
    }
    var changed = false, S2 = a.S;
    function cell(face, u0, v0, u1, v1) { return [(face % 3 + u0) * S2, (Math.floor(face / 3) + v0) * S2, (u1 - u0) * S2, (v1 - v0) * S2]; }
    if (this.preview && this.preview.faces.length && !a.preview) {
        a.preview = changed = true;
        a.drawn = {}; // a preview come late lies beneath the tiles: they are drawn again over it
        this.preview.faces.forEach(function (f, i) { var b = cell(i, 0, 0, 1, 1); a.g.drawImage(f, 0, 0, f._w || f.width, f._h || f.height, b[0], b[1], b[2], b[3]); });
    }
    var L = a.level;
    if (L) for (var i = 0; i < 6; i++) {
        var face = L.src[FACES[i].key], src = face && face.src, n = Math.ceil(L.width / L.tilesize);
        if (typeof src !== 'string') continue;
        for (var row = 0; row < n; row++) for (var col = 0; col < n; col++) {
            if (!tileWritten(face, row, col)) continue;
            var key = this._tileKey(L, i, row, col), t = this._tile(key, resolve(tileName(src, row + 1, col + 1), this.paramsUrl));
            if (t.state === 0 || t.state === 3) complete = false;
            if (t.state !== 1 || a.drawn[key]) continue;
            var ts = L.tilesize, w = L.width, b = cell(i, col * ts / w, row * ts / w, Math.min(w, (col + 1) * ts) / w, Math.min(w, (row + 1) * ts) / w);
            a.g.drawImage(t.img, b[0], b[1], b[2], b[3]);
            a.drawn[key] = changed = true;
        }
    }
    r.drawSphere(cam, a.canvas, changed);
    return complete && (!this.image.preview || !!this.preview);
};
P._tileKey = function (level, face, row, col) { return 'L' + level.index + FACES[face].key + row + '_' + col; };
// The loaded tile of the finest coarser level that covers the tile v of the level, or null:
// the preview behind shows where none has come yet. For a tile that failed (ask) the coarser
// tile is asked for, and while that fails too the next coarser, up to the coarsest level.
P._standIn = function (level, v, ask) {
    var i = this.levels.indexOf(level), ts = level.tilesize, n = level.width;
    var u = Math.min(n, (v.col + 0.5) * ts) / n, w = Math.min(n, (v.row + 0.5) * ts) / n;
    for (var j = i + 1; j < this.levels.length; j++) {
        var L = this.levels[j], cols = Math.ceil(L.width / L.tilesize);
        var col = Math.min(cols - 1, Math.floor(u * L.width / L.tilesize)), row = Math.min(cols - 1, Math.floor(w * L.width / L.tilesize));
        var key = this._tileKey(L, v.face, row, col), t = this.tiles[key], face = L.src[FACES[v.face].key];
        var written = !!face && typeof face.src === 'string' && tileWritten(face, row, col);
        if (!written) continue;
        if (ask) t = this._tile(key, resolve(tileName(face.src, row + 1, col + 1), this.paramsUrl));
        if (t && t.state === 1) { t.used = this.frame; return { key: key, t: t, level: L, v: { face: v.face, row: row, col: col } }; }
        if (!t || t.state < 2) ask = false; // on its way, or not needed: no coarser one is asked for
    }
    return null;
};
// grow: level pixels the quad reaches beyond the tile on every side, its picture stretched so
// far; a stand-in so grown leaves no seam towards its finer neighbours.
P._drawTileQuad = function (q, k, grow) {
    var v = q.v, ts = q.level.tilesize, n = q.level.width, e = (grow || 0) / n, u0 = v.col * ts / n - e, v0 = v.row * ts / n - e;
    var u1 = Math.min(n, (v.col + 1) * ts) / n + e, v1 = Math.min(n, (v.row + 1) * ts) / n + e;
    var p0 = facePoint(v.face, u0, v0), pu = facePoint(v.face, u1, v0), pv = facePoint(v.face, u0, v1);
    this.renderer.drawQuad(q.key, q.t.img, scale3(p0, k), scale3([pu[0] - p0[0], pu[1] - p0[1], pu[2] - p0[2]], k),
                           scale3([pv[0] - p0[0], pv[1] - p0[1], pv[2] - p0[2]], k));
};
// Image-only drawing: the view through the faces' canvases; true when every tile in view has come.
P._drawFaces = function (cam) {
    var self = this, level = this.levels.length ? this._levelFor(cam) : null, complete = !!level;
    if (level) this._visibleTiles(cam, level).forEach(function (v) {
        var face = level.src[FACES[v.face].key], src = face && face.src;
        if (typeof src !== 'string' || !tileWritten(face, v.row, v.col)) return;
        var t = self._tile(self._tileKey(level, v.face, v.row, v.col), resolve(tileName(src, v.row + 1, v.col + 1), self.paramsUrl));
        if (t.state === 0 || t.state === 3) complete = false;
    });
    var regions = this._faceRegions(cam, level);
    for (var i = 0; i < 6; i++) {
        if (regions[i]) this._paintFace(i, level, regions[i], cam.f);
        else this.renderer.dropPart(i);
    }
    return complete;
};
// The part of each face the screen shows, as the rows r0..r1 and columns c0..c1 of the level's
// tiles, or null for a face out of view. Without distortion the screen's rectangle is a flat
// quadrilateral of directions; cut to what lies in front of a face's plane and projected onto
// it, it stays one, and its extent on the face (two pixels more, for the edges' smoothing) holds
// all the face shows. Without levels a face is one cell.
P._faceRegions = function (cam, level) {
    var n = level ? level.width : 1, ts = level ? level.tilesize : 1, N = Math.ceil(n / ts), e = 2 / n, out = [];
    var sx = cam.W / 2 / cam.F, sy = cam.H / 2 / cam.F;
    var quad = [[-sx, sy], [sx, sy], [sx, -sy], [-sx, -sy]].map(function (c) {
        return [cam.f[0] + c[0] * cam.r[0] + c[1] * cam.u[0], cam.f[1] + c[0] * cam.r[1] + c[1] * cam.u[1],
                cam.f[2] + c[0] * cam.r[2] + c[1] * cam.u[2]];
    });
    for (var i = 0; i < 6; i++) {
        var F = FACES[i], a = [2 * F.o[0] + F.u[0] + F.v[0], 2 * F.o[1] + F.u[1] + F.v[1], 2 * F.o[2] + F.u[2] + F.v[2]];
        var u0 = Infinity, u1 = -Infinity, v0 = Infinity, v1 = -Infinity;
        clipToFront(quad, a).forEach(function (d) {
            var s = 0.5 / dot(d, a), p = [d[0] * s - F.o[0], d[1] * s - F.o[1], d[2] * s - F.o[2]], u = dot(p, F.u), v = dot(p, F.v);
            u0 = Math.min(u0, u); u1 = Math.max(u1, u); v0 = Math.min(v0, v); v1 = Math.max(v1, v);
        });
        u0 = Math.max(0, u0 - e); u1 = Math.min(1, u1 + e); v0 = Math.max(0, v0 - e); v1 = Math.min(1, v1 + e);
        out.push(u0 > u1 || v0 > v1 ? null : {
            u0: u0, u1: u1, v0: v0, v1: v1,
            c0: Math.min(N - 1, Math.floor(u0 * n / ts)), c1: Math.min(N - 1, Math.floor(u1 * n / ts)),
            r0: Math.min(N - 1, Math.floor(v0 * n / ts)), r1: Math.min(N - 1, Math.floor(v1 * n / ts))
        });
    }
    return out;
};
// The polygon of directions cut to those in front of the plane through the eye across the axis a.
function clipToFront(poly, a) {
    var out = [], eps = 1e-6;
    for (var k = 0; k < poly.length; k++) {
        var p = poly[k], q = poly[(k + 1) % poly.length], dp = dot(p, a) - eps, dq = dot(q, a) - eps;
        if (dp >= 0) out.push(p);
        if ((dp >= 0) !== (dq >= 0)) {
            var t = dp / (dp - dq);
            out.push([p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), p[2] + t * (q[2] - p[2])]);
        }
    }
    return out;
}
// Brings face i's canvas up to date for the region g of the level and places it: the preview
// beneath, each tile once it has come, a coarser level's loaded tiles in the place of one that
// has not come or failed. Each canvas pixel is a pixel of the level unless the region is larger
// than a canvas may be. f: the view's direction.
P._paintFace = function (i, level, g, f) {
    var r = this.renderer, s = r.faces[i], pf = this.preview && this.preview.faces[i];
    var n = level ? level.width : (pf ? pf.width : 0), ts = level ? level.tilesize : n;
    if (!n) return;
    // A region that still holds what is wanted stays; a new one reaches round the part in view
    // as far as a canvas holds unscaled: a drag seldom redraws the face.
    // No corner may lie near the eye's plane: the compositor shifts a face so placed. While one
    // of the region's does, a copy of the part clear of it is shown and the whole kept for later.
    var cur = s.region, want = exactPixels(g, n), clear = function (h) { return clearOfEyePlane(i, f, n, regionPixels(h, n, ts)); };
    var has = s.key && s.level === level && regionPixels(cur, n, ts);
    var holds = has && has[0] <= want[0] && has[1] <= want[1] && has[2] >= want[2] && has[3] >= want[3];
    var part = null;
    if (holds) {
        g = cur;
        if (!clear(cur)) part = this._clearPart(i, f, n, has, want);
    } else if (clear(g)) g = widened(g, n, ts, clear);
    else g = { r0: g.r0, r1: g.r1, c0: g.c0, c1: g.c1, px: cutClear(i, f, n, regionPixels(g, n, ts), want) };
    if (!part) r.dropPart(i);
    var px = regionPixels(g, n, ts), x0 = px[0], y0 = px[1], x1 = px[2], y1 = px[3];
    var k = Math.max(1, (x1 - x0) / MAX_FACE_PIXELS, (y1 - y0) / MAX_FACE_PIXELS);
    var w = Math.max(1, Math.round((x1 - x0) / k)), h = Math.max(1, Math.round((y1 - y0) / k));
    // Along the cube's edges the face reaches a little beyond, its edge pixels repeated: the
    // neighbouring faces overlap, and no seam lets the background through.
    var pl = x0 > 0 ? 0 : FACE_PAD, pt = y0 > 0 ? 0 : FACE_PAD, pr = x1 < n ? 0 : FACE_PAD, pb = y1 < n ? 0 : FACE_PAD;
    var key = (level ? level.index : 0) + ':' + [g.r0, g.c0, g.r1, g.c1].concat(g.px || []).join(), W = pl + w + pr, H = pt + h + pb;
    // A region cut from the one shown, pixel for pixel: its pixels are copied, not drawn again.
    var cut = s.shows && has && s.key !== key && !s.blank && s.k === 1 && k === 1 &&
              has[0] <= x0 && has[1] <= y0 && has[2] >= x1 && has[3] >= y1 && { drawn: s.drawn, previewDrawn: s.previewDrawn };
    if (cut) {
        var b = r.bench;
        b.width = W; b.height = H;
        b.getContext('2d').drawImage(s.canvas, pl - x0 - (s.pl - has[0]), pt - y0 - (s.pt - has[1]));
    }
    s = r.face(i, key, W, H);
    if (s.fresh) {
        s.level = level; s.region = g; s.drawn = cut ? cut.drawn : {}; s.previewDrawn = cut ? cut.previewDrawn : false;
        s.onBench = !!cut;
    }
    s.k = k; s.pl = pl; s.pt = pt;
    var G = null; // opened at the first change: a face without news is not copied
    function ctx() { return G || (G = r.open(s)); }
    if (s.onBench) ctx();
    // Level pixels to canvas pixels, rounded: neighbouring tiles meet without a seam.
    function X(px) { return pl + Math.round((px - x0) / k); }
    function Y(px) { return pt + Math.round((px - y0) / k); }
    if (pf && !s.previewDrawn) {
        var ps = pf.width / n;
        ctx().globalCompositeOperation = 'destination-over'; // beneath the tiles drawn already
        G.drawImage(pf, x0 * ps, y0 * ps, (x1 - x0) * ps, (y1 - y0) * ps, pl, pt, w, h);
        G.globalCompositeOperation = 'source-over';
        s.previewDrawn = true;
    }
    var face = level && level.src[FACES[i].key];
    if (face && typeof face.src === 'string') {
        var li = this.levels.indexOf(level), N = Math.ceil(n / ts);
        var put = function (img, sx, sy, sw, sh, a0, b0, a1, b1) { // a, b: level pixels
            ctx().drawImage(img, sx, sy, sw, sh, X(a0), Y(b0), X(a1) - X(a0), Y(b1) - Y(b0));
        };
        for (var row = g.r0; row <= g.r1; row++) for (var col = g.c0; col <= g.c1; col++) {
            if (!tileWritten(face, row, col)) continue;
            var cell = row * N + col, had = s.drawn[cell], t = this.tiles[this._tileKey(level, i, row, col)];
            var a0 = col * ts, b0 = row * ts, a1 = Math.min(n, a0 + ts), b1 = Math.min(n, b0 + ts);
            if (t && t.state === 1) {
                if (had !== li) { put(t.img, 0, 0, a1 - a0, b1 - b0, a0, b0, a1, b1); s.drawn[cell] = li; }
            } else {
                var j = this._coverCell(i, li, had === undefined ? this.levels.length : had, a0 / n, b0 / n, a1 / n, b1 / n, put, n,
                                        !!t && t.state >= 2);
                if (j >= 0) s.drawn[cell] = j;
            }
        }
    }
    if (G) {
        var c = G.canvas, H = pt + h + pb;
        G.imageSmoothingEnabled = false; // the edge pixels repeated as they are
        if (pt) G.drawImage(c, pl, pt, w, 1, pl, 0, w, pt);
        if (pb) G.drawImage(c, pl, pt + h - 1, w, 1, pl, pt + h, w, pb);
        if (pl) G.drawImage(c, pl, 0, 1, H, 0, 0, pl, H);
        if (pr) G.drawImage(c, pl + w - 1, 0, 1, H, pl + w, 0, pr, H);
        G.imageSmoothingEnabled = true;
        r.commit(s);
    }
    var u0 = (x0 - pl * k) / n, v0 = (y0 - pt * k) / n, u1 = (x0 + (w + pr) * k) / n, v1 = (y0 + (h + pb) * k) / n;
    var p0 = facePoint(i, u0, v0), pu = facePoint(i, u1, v0), pv = facePoint(i, u0, v1);
    pu = [pu[0] - p0[0], pu[1] - p0[1], pu[2] - p0[2]]; pv = [pv[0] - p0[0], pv[1] - p0[1], pv[2] - p0[2]];
    if (!part) { r.placeFace(i, p0, pu, pv); return; }
    // The part in the canvas's pixels; along the sides it shares with the region, the padding too.
    var b = [part[0] > x0 ? X(part[0]) : 0, part[1] > y0 ? Y(part[1]) : 0, part[2] < x1 ? X(part[2]) : W, part[3] < y1 ? Y(part[3]) : H];
    r.placePart(i, b, p0, pu, pv);
};
// The level pixels of face i to show in place of all of has, the region held, while a corner of
// it lies near the eye's plane: the part shown last while it still holds want and stays clear,
// else a new one round want with room to spare, so that a drag does not cut again at the next
// frame; no larger than needed, for its pixels are copied.
P._clearPart = function (i, f, n, has, want) {
    var s = this.renderer.faces[i], p = s.part;
    if (p && s.partOf === has.join() && p[0] <= want[0] && p[1] <= want[1] && p[2] >= want[2] && p[3] >= want[3] && clearOfEyePlane(i, f, n, p))
        return p;
    s.partOf = has.join();
    var m = Math.round(n / 8), box = [Math.max(has[0], want[0] - m), Math.max(has[1], want[1] - m),
                                      Math.min(has[2], want[2] + m), Math.min(has[3], want[3] + m)];
    return (s.part = cutClear(i, f, n, box, want, PART_ROOM));
};
// The level pixels x0, y0, x1, y1 a face region holds.
function regionPixels(g, n, ts) {
    return g.px || [g.c0 * ts, g.r0 * ts, Math.min(n, (g.c1 + 1) * ts), Math.min(n, (g.r1 + 1) * ts)];
}
// The level pixels of the part of a face in view, a pixel more on every side.
function exactPixels(g, n) {
    return [Math.max(0, Math.floor(g.u0 * n) - 1), Math.max(0, Math.floor(g.v0 * n) - 1),
            Math.min(n, Math.ceil(g.u1 * n) + 1), Math.min(n, Math.ceil(g.v1 * n) + 1)];
}
// Whether every corner of the level pixels px of face i lies clearly in front of or behind the
// plane through the eye across the view's direction f.
var EYE_PLANE_CLEARANCE = Math.sin(rad(0.5));
function clearOfEyePlane(i, f, n, px) {
    for (var a = 0; a < 2; a++) for (var b = 0; b < 2; b++) {
        var p = facePoint(i, px[a * 2] / n, px[b * 2 + 1] / n);
        if (Math.abs(dot(p, f)) < EYE_PLANE_CLEARANCE * Math.sqrt(dot(p, p))) return false;
    }
    return true;
}
// The level pixels px of face i cut towards those of want until no corner lies within room
// (1 unless given) times the clearance of the eye's plane: of a near corner's two sides the one
// that loses less is moved, by eighths of the way, no further than needed. want when that fails.
var PART_ROOM = 6; // a part so cut stays clear while a drag turns the view by a few degrees
function cutClear(i, f, n, px, want, room) {
    var c = EYE_PLANE_CLEARANCE * (room || 1);
    function near(q, corner) {
        var p = facePoint(i, q[(corner & 1) * 2] / n, q[(corner >> 1) * 2 + 1] / n);
        return Math.abs(dot(p, f)) < c * Math.sqrt(dot(p, p));
    }
    px = px.slice();
    for (var step = 0; step < 32; step++) {
        var corner = -1, best = null, loss = Infinity;
        for (var k = 0; k < 4 && corner < 0; k++) if (near(px, k)) corner = k;
        if (corner < 0) return px;
        [(corner & 1) * 2, (corner >> 1) * 2 + 1].forEach(function (side) {
            for (var m = 1; m <= 8; m++) {
                var q = px.slice();
                q[side] = Math.round(px[side] + (want[side] - px[side]) * m / 8);
                if (q[side] === px[side] || (near(q, corner) && m < 8)) continue;
                var l = Math.abs(q[side] - px[side]) * (side & 1 ? q[2] - q[0] : q[3] - q[1]);
                if (l < loss) { loss = l; best = q; }
                return;
            }
        });
        if (!best) return want;
        px = best;
    }
    return want;
}
// The region g grown by tiles on every side while it stays within the face and a canvas's size
// and passes ok.
function widened(g, n, ts, ok) {
    var N = Math.ceil(n / ts), w = { r0: g.r0, r1: g.r1, c0: g.c0, c1: g.c1 }, grown = true;
    function fits(a, b) { return Math.min(n, (b + 1) * ts) - a * ts <= MAX_FACE_PIXELS; }
    // A tile line near the eye's plane is stepped over, not stopped at.
    function grow(k, by) {
        var was = w[k];
        for (var m = 1; m <= 2; m++) {
            w[k] = was + by * m;
            if (w[k] < 0 || w[k] > N - 1) break;
            if (fits(w.c0, w.c1) && fits(w.r0, w.r1) && ok(w)) return true;
        }
        w[k] = was;
        return false;
    }
    while (grown) {
        grown = false;
        if (grow('c0', -1)) grown = true;
        if (grow('c1', 1)) grown = true;
        if (grow('r0', -1)) grown = true;
        if (grow('r1', 1)) grown = true;
    }
    return w;
}
// Draws into the cell u0..u1, v0..v1 of face i (the level li's tile there not loaded) the finest
// coarser level finer than worse whose tiles over the cell have all come; its index, or -1.
// For a tile that failed (ask) the coarser tiles over it are asked for, and while one of those
// fails too the next coarser level's, up to the coarsest.
P._coverCell = function (i, li, worse, u0, v0, u1, v1, put, n, ask) {
    for (var j = li + 1; j < worse; j++) {
        var L = this.levels[j], m = L.width, T = L.tilesize, M = Math.ceil(m / T), face = L.src[FACES[i].key];
        if (!face || typeof face.src !== 'string') continue;
        var ca = Math.floor(u0 * m / T), cb = Math.min(M - 1, Math.floor(u1 * m / T - 1e-9));
        var ra = Math.floor(v0 * m / T), rb = Math.min(M - 1, Math.floor(v1 * m / T - 1e-9)), pieces = [], row, col, failed = false;
        for (row = ra; row <= rb; row++) for (col = ca; col <= cb; col++) {
            if (!tileWritten(face, row, col)) { pieces = null; continue; }
            var key = this._tileKey(L, i, row, col), t = this.tiles[key];
            if (ask) t = this._tile(key, resolve(tileName(face.src, row + 1, col + 1), this.paramsUrl));
            if (t && t.state >= 2) failed = true;
            if (!t || t.state !== 1) { pieces = null; continue; }
            t.used = this.frame;
            if (pieces) pieces.push({ t: t, row: row, col: col });
        }
        if (!failed) ask = false;
        if (!pieces) continue;
        pieces.forEach(function (q) {
            // The part of the coarse tile inside the cell, in the coarse level's pixels.
            var a0 = Math.max(u0 * m, q.col * T), a1 = Math.min(u1 * m, m, (q.col + 1) * T);
            var b0 = Math.max(v0 * m, q.row * T), b1 = Math.min(v1 * m, m, (q.row + 1) * T);
            if (a1 > a0 && b1 > b0)
                put(q.t.img, a0 - q.col * T, b0 - q.row * T, a1 - a0, b1 - b0, a0 / m * n, b0 / m * n, a1 / m * n, b1 / m * n);
        });
        return j;
    }
    return -1;
};
// The cube faces in view: hit by a ray of the screen's grid, or with a point of their own grid
// on the screen.
P._visibleFaces = function (cam) {
    var out = [false, false, false, false, false, false], nx = Math.ceil(cam.W / 32), ny = Math.ceil(cam.H / 32), i, j;
    for (i = 0; i <= nx; i++) for (j = 0; j <= ny; j++) out[faceOf(rayAt(cam, (i / nx - 0.5) * cam.W, (0.5 - j / ny) * cam.H)).face] = true;
    for (var f = 0; f < 6; f++) {
        for (i = 0; i <= 8 && !out[f]; i++) for (j = 0; j <= 8 && !out[f]; j++) {
            var p = facePoint(f, i / 8, j / 8), l = Math.sqrt(dot(p, p)), z = dot(p, cam.f) / l + cam.t;
            if (z <= 0) continue;
            var x = cam.K * dot(p, cam.r) / l / z, y = cam.K * dot(p, cam.u) / l / z;
            if (Math.abs(x) <= cam.W / 2 && Math.abs(y) <= cam.H / 2) out[f] = true;
        }
    }
    return out;
};

// A zoom image is laid out flat: the level fitting the screen, positioned by the view
// (pan, tilt the image point in the middle, hfov the image width shown, in level-1 pixels).
P._drawFlat = function () {
    if (!this.flatLayer) {
        this.flatLayer = document.createElement('div');
        this.flatLayer.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;overflow:hidden;';
        this.panoLayer.appendChild(this.flatLayer);
    }
    var W = this.root.clientWidth || 1, H = this.root.clientHeight || 1, self = this;
    if (this.fitMode) { this.view.hfov = Math.max(this.flatSize[0], this.flatSize[1] * W / H); this.fitMode = false; this._limit(this.view); }
    var scale = W / this.view.hfov, need = this.flatSize[0] * scale * (global.devicePixelRatio || 1);
    var level = this.levels[0];
    for (var i = 0; i < this.levels.length; i++) if (this.levels[i].width >= need) level = this.levels[i];
    if (!level) return;
    var f = level.width / this.flatSize[0], s = scale / f, ts = level.tilesize;
    var x0 = W / 2 - this.view.pan * scale, y0 = H / 2 - this.view.tilt * scale;
    var src = level.src.src, used = {};
    var c0 = Math.max(0, Math.floor(-x0 / (ts * s))), c1 = Math.min(Math.ceil(level.width / ts) - 1, Math.floor((W - x0) / (ts * s)));
    var r0 = Math.max(0, Math.floor(-y0 / (ts * s))), r1 = Math.min(Math.ceil(level.height / ts) - 1, Math.floor((H - y0) / (ts * s)));
    if (typeof src === 'string') for (var r = r0; r <= r1; r++) for (var c = c0; c <= c1; c++) {
        var key = 'F' + level.index + '_' + r + '_' + c, t = this._tile(key, resolve(tileName(src, r + 1, c + 1), this.paramsUrl));
        used[key] = 1;
        if (t.state !== 1) continue;
        var img = t.img;
        if (img.parentNode !== this.flatLayer) {
            img.style.cssText = 'position:absolute;transform-origin:0 0;max-width:none;pointer-events:none;';
            this.flatLayer.appendChild(img);
        }
        img.style.display = '';
        img.style.left = (x0 + c * ts * s) + 'px'; img.style.top = (y0 + r * ts * s) + 'px';
        img.style.width = (img.naturalWidth * s) + 'px'; img.style.height = (img.naturalHeight * s) + 'px';
    }
    Object.keys(this.tiles).forEach(function (k) { if (!used[k] && self.tiles[k].img.parentNode) self.tiles[k].img.style.display = 'none'; });
    this._trimCache();
};

// ---------------------------------------------------------------- camera

P._limit = function (v) {
    var c = this.camera;
    if (this.planar) {
        var fs = this.flatSize || [1, 1];
        var most = Math.max(fs[0], fs[1] * 4) * 2;
        v.hfov = clamp(num(v.hfov, fs[0]), Math.min(most, (this.root.clientWidth || 1) / MAX_MAGNIFICATION), most);
        v.pan = clamp(num(v.pan, fs[0] / 2), 0, fs[0]);
        v.tilt = clamp(num(v.tilt, fs[1] / 2), 0, fs[1]);
        return v;
    }
    c.minhfov = this._minHfov();
    v.hfov = clamp(num(v.hfov, 90), c.minhfov, Math.max(c.minhfov, this._maxHfov()));
    v.pan = num(v.pan, 0);
    v.tilt = clamp(num(v.tilt, 0), -90, 90);
    if (c.maxpan - c.minpan >= 359.99 && c.mintilt <= -90 && c.maxtilt >= 90) { v.pan = wrap360(v.pan); return v; }
    // Every point of the window inside the panorama: no wider than it fills the window, then
    // the tilt and the pan held by the window's edges, not only by its centre. Filling the
    // window wins over the zoom limit: a tall phone may need a narrower view than the limit.
    v.hfov = Math.min(v.hfov, this._fillHfov());
    var x = this._innerExtent(v.hfov);
    this._fitTilt(v, x);
    if (x.fullPan) v.pan = wrap360(v.pan);
    else {
        var e = this._viewSpan(v), lo = x.minpan - e.left, hi = x.maxpan - e.right;
        v.pan = lo > hi ? (x.minpan + x.maxpan) / 2 : clamp(v.pan, lo, hi);
    }
    return v;
};
// The extent the view is held in: the panorama's, a little inside its partial edges, where
// the tiles blend into the white they were rendered over. The margin is one and a half pixels
// of the finest level or of the window, whichever is larger; without pan limits no pole may
// show, as it would show every pan.
P._innerExtent = function (hfov) {
    var c = this.camera, L = this.levels[0], W = this.root.clientWidth || 1;
    var m = 1.5 * Math.max(L ? deg(2 / L.width) : 0, hfov / W), fullPan = c.maxpan - c.minpan >= 359.99;
    var pole = fullPan ? 90 : 90 - m;
    return { fullPan: fullPan, minpan: c.minpan + m, maxpan: c.maxpan - m,
             mintilt: c.mintilt <= -90 ? -pole : c.mintilt + m, maxtilt: c.maxtilt >= 90 ? pole : c.maxtilt - m };
};
// The narrowest field of view: the export's, or where a pixel of the finest level covers
// MAX_MAGNIFICATION pixels of the screen at the view's centre. Screen pixels are CSS pixels,
// whatever the device's ratio: a phone zooms as deep as a desktop. A face's centre pixel spans
// 2 / width radians (the face reaches from -1 to 1 across its width).
P._minHfov = function () {
    var c = this.camera, L = this.levels[0];
    if (c.ownMinHfov || !L) return c.minhfov;
    var W = this.root.clientWidth || 1;
    return Math.min(c.maxhfov, deg(2 * Math.atan(W / (MAX_MAGNIFICATION * L.width))));
};
// The field of view's cap: the normal view's, widening towards the little planet's own as
// the view turns into one.
P._maxHfov = function () {
    var c = this.camera;
    return c.maxhfov + (this.fisheye || 0) * Math.max(0, PLANET_HFOV - c.maxhfov);
};
// What the window shows of the sphere in the view v: the pans of its border relative to the
// view's own (left, right), the tilts of its top and bottom (downward), and whether a pole
// lies inside it. The border's extremes are its corners and the middles of its edges.
P._viewSpan = function (v) {
    var cam = this._camera(0, v), W = cam.W / 2, H = cam.H / 2, n = 8;
    var out = { left: 0, right: 0, top: 90, bottom: -90, pole: false };
    function take(sx, sy) {
        var d = rayAt(cam, sx, sy), tilt = -deg(Math.asin(clamp(d[1], -1, 1)));
        var rel = ((deg(Math.atan2(d[0], d[2])) - v.pan) % 360 + 540) % 360 - 180;
        if (tilt < out.top) out.top = tilt;
        if (tilt > out.bottom) out.bottom = tilt;
        if (rel < out.left) out.left = rel;
        if (rel > out.right) out.right = rel;
    }
    for (var i = 0; i <= n; i++) {
        var a = 2 * i / n - 1;
        take(a * W, H); take(a * W, -H); take(-W, a * H); take(W, a * H);
    }
    [1, -1].forEach(function (y) {
        var p = [0, y, 0], z = dot(p, cam.f) + cam.t;
        if (z > 0 && Math.abs(cam.K * dot(p, cam.r) / z) <= W && Math.abs(cam.K * dot(p, cam.u) / z) <= H) {
            out.pole = true;
            if (y > 0) out.top = -90; else out.bottom = 90;
        }
    });
    return out;
};
// Moves the view up or down until its top and bottom edges lie inside the extent x; without
// pan limits also no further from the horizon than its pans fit into them.
P._fitTilt = function (v, x) {
    this._fitBand(v, x);
    if (x.fullPan || this._panFits(v, x)) return;
    var level = { pan: v.pan, tilt: 0, hfov: v.hfov }, far = v.tilt;
    this._fitBand(level, x);
    v.tilt = level.tilt;
    if (!this._panFits(v, x)) return;
    for (var k = 0; k < 12; k++) {
        var mid = { pan: v.pan, tilt: (level.tilt + far) / 2, hfov: v.hfov };
        if (this._panFits(mid, x)) level.tilt = mid.tilt; else far = mid.tilt;
    }
    v.tilt = level.tilt;
};
P._fitBand = function (v, x) {
    v.tilt = clamp(v.tilt, x.mintilt, x.maxtilt);
    for (var i = 0; i < 8; i++) {
        var e = this._viewSpan(v), move = 0;
        if (e.top < x.mintilt) move = x.mintilt - e.top + 1e-6;
        else if (e.bottom > x.maxtilt) move = x.maxtilt - e.bottom - 1e-6;
        if (!move) return;
        v.tilt = clamp(v.tilt + move, -90, 90);
    }
};
P._panFits = function (v, x) {
    var e = this._viewSpan(v);
    return !e.pole && e.right - e.left <= x.maxpan - x.minpan;
};
// The widest field of view at which the window still shows only the panorama; kept until the
// window, the panorama's extent or the distortion change.
var FILL_FLOOR = 0.01; // degrees; the narrowest view the search for the filling one tries
P._fillHfov = function () {
    var c = this.camera, self = this, top = Math.max(c.minhfov, this._maxHfov());
    var key = [this.root.clientWidth, this.root.clientHeight, c.minpan, c.maxpan, c.mintilt, c.maxtilt, c.minhfov, top,
               this.fisheye || 0, this.levels.length && this.levels[0].width].join();
    if (this._fill && this._fill.key === key) return this._fill.hfov;
    function fits(hfov) {
        var x = self._innerExtent(hfov), v = { pan: (c.minpan + c.maxpan) / 2, tilt: 0, hfov: hfov };
        self._fitTilt(v, x);
        var e = self._viewSpan(v), eps = 1e-4;
        if (e.top < x.mintilt - eps || e.bottom > x.maxtilt + eps) return false;
        return x.fullPan || self._panFits(v, x);
    }
    // Searched below the zoom limit too: filling the window comes first.
    var lo = Math.min(c.minhfov, FILL_FLOOR), hi = top;
    if (fits(hi)) lo = hi;
    else if (fits(lo)) for (var i = 0; i < 24; i++) { var m = (lo + hi) / 2; if (fits(m)) lo = m; else hi = m; }
    this._fill = { key: key, hfov: lo };
    return lo;
};

P.getView = function () { return { pan: this.view.pan, tilt: this.view.tilt, hfov: this.view.hfov }; };
P.setView = function (pan, tilt, hfov) {
    if (pan && typeof pan === 'object') { tilt = pan.tilt; hfov = pan.hfov; pan = pan.pan; }
    this.anim = null;
    this.view = this._limit({ pan: pan === undefined ? this.view.pan : pan, tilt: tilt === undefined ? this.view.tilt : tilt,
                              hfov: hfov === undefined ? this.view.hfov : hfov });
    this.redraw();
};
P.panTo = function (pan, tilt, hfov, seconds, a5, ease, lockUntilDone) {
    var from = this.getView(), want = num(hfov, from.hfov);
    var to = this._limit({ pan: num(pan, from.pan), tilt: num(tilt, from.tilt), hfov: want });
    // The field of view is held frame by frame: a flight into the little planet widens its cap
    // on the way.
    to.hfov = want;
    var dp = to.pan - from.pan;
    if (!this.planar && this.camera.maxpan - this.camera.minpan >= 359.99) dp = ((dp % 360) + 540) % 360 - 180;
    this.anim = { from: from, dp: dp, to: to, start: now(), ms: Math.max(0, num(seconds, 0)) * 1000, ease: easing(ease) };
    this.animLock = !!lockUntilDone;
    this._loop();
};
P._animate = function (t) {
    this._autoPlayStep(t);
    var a = this.anim;
    if (a) {
        var f = a.ms > 0 ? clamp((t - a.start) / a.ms, 0, 1) : 1, e = a.ease(f);
        this.view = this._limit({ pan: a.from.pan + a.dp * e, tilt: a.from.tilt + (a.to.tilt - a.from.tilt) * e,
                                  hfov: a.from.hfov + (a.to.hfov - a.from.hfov) * e });
        if (f >= 1) { this.anim = null; this.animLock = this.locked = false; }
        this.redraw();
    } else if (this.locked) {
        this.locked = false;
    }
    var m = this.motion;
    if (m) {
        var dt = Math.min(0.1, (t - (m.last || t)) / 1000); m.last = t;
        var v = this.view, k = v.hfov;
        if (m.button) {
            // A released button finishes the step of a click.
            if (m.released) dt = Math.max(0, Math.min(dt, BUTTON_STEP - m.done));
            m.done += dt;
            var s = 0.5 * k * dt;
            if (m.button === 1) v.pan -= s; else if (m.button === 2) v.pan += s;
            else if (m.button === 3) v.tilt -= s; else if (m.button === 4) v.tilt += s;
            else if (m.button === 5) v.hfov *= Math.pow(0.5, dt); else if (m.button === 6) v.hfov *= Math.pow(2, dt);
            if (m.released && m.done >= BUTTON_STEP) this.motion = null;
        } else {
            v.pan += m.dx * k * dt; v.tilt += m.dy * k * dt;
        }
        this.view = this._limit(v);
        this.redraw();
    }
};
// Keeps the user's hands off the view until the camera flight that follows has ended.
P.lock = function () { this.locked = true; this.motion = null; this._loop(); };
P._inputAllowed = function () { return !this.locked && !this.animLock; };
P._startButtonMotion = function (type) { if (this._inputAllowed()) this.motion = { button: type, done: 0 }; this._loop(); };
// A press shorter than one step still moves the view by one step.
P._stopButtonMotion = function () {
    var m = this.motion;
    if (!m || !m.button) return;
    if (m.done >= BUTTON_STEP) this.motion = null; else m.released = true;
};

// Keys act as the toolbar's buttons: held, they move on; a tap makes one step.
var KEY_MOTIONS = { ArrowLeft: 1, ArrowRight: 2, ArrowUp: 3, ArrowDown: 4, '+': 5, '=': 5, Add: 5, PageUp: 5,
                    '-': 6, Subtract: 6, PageDown: 6 };
P._key = function (e, down) {
    var t = e.target, tag = t && t.tagName;
    if (e.ctrlKey || e.altKey || e.metaKey || !this.node) return false;
    if (tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || (t && t.isContentEditable)) return false;
    if (this.contextMenu && this.contextMenu.shown() && this.container.contains(t)) return this.contextMenu.key(e, down);
    if (!this._ownsKeys(t)) return false;
    var k = e.key;
    if (k === 'Escape') {
        if (!down) return false;
        if (this.contextMenu && this.contextMenu.shown()) this.contextMenu.hide();
        else if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen();
        else return false;
        return true;
    }
    var type = KEY_MOTIONS[k] || (e.code === 'NumpadAdd' ? 5 : e.code === 'NumpadSubtract' ? 6 : 0);
    if (type) {
        if (!down) { if (this.motion && this.motion.button === type) this._stopButtonMotion(); return true; }
        if (e.repeat && this.motion && this.motion.button === type) return true;
        if (!this._inputAllowed() || !this.control) return true;
        this.anim = null;
        this._userAction();
        this._startButtonMotion(type);
        return true;
    }
    if (!down || e.repeat) return false;
    // The menu key and Shift+F10 open the context menu in the middle of the view.
    if ((k === 'ContextMenu' || (k === 'F10' && e.shiftKey)) && this.contextMenu) {
        this.contextMenu.show(this.root.clientWidth / 2, this.root.clientHeight / 2, true);
        this._menuOpenedAt = now();
        return true;
    }
    if (k === 'Home') {
        if (!this._inputAllowed()) return true;
        this._userAction();
        var v = this.node.view || {};
        if (this.planar) {
            this.view.pan = this.flatSize[0] / 2; this.view.tilt = this.flatSize[1] / 2;
            if (v.mode === 'fitInWindow') this.fitMode = true; else this.view.hfov = num(v.hfov, this.flatSize[0]);
            this.view = this._limit(this.view); this.redraw();
        } else this.panTo(num(v.pan, 0), num(v.tilt, 0), num(v.hfov, 90), 0.5, 0, 'easeInOutSine', false);
        return true;
    }
    if (k === 'f' || k === 'F') { this.toggleFullscreen(); return true; }
    return false;
};

// Keys belong to this viewer when it has the focus, or, when it fills the window, when nothing
// else has it; and only while it is in view: a page around it keeps its keys for scrolling.
P._ownsKeys = function (t) {
    var body = !t || t === document.body || t === document.documentElement;
    if (!body && !this.container.contains(t)) return false;
    var r = this.container.getBoundingClientRect(), de = document.documentElement;
    var vw = global.innerWidth || de.clientWidth, vh = global.innerHeight || de.clientHeight;
    if (r.bottom <= 0 || r.right <= 0 || r.top >= vh || r.left >= vw || r.width < 1 || r.height < 1) return false;
    if (!body || document.fullscreenElement === this.container) return true;
    return r.left <= 1 && r.top <= 1 && r.right >= Math.min(vw, de.clientWidth) - 1 && r.bottom >= Math.min(vh, de.clientHeight) - 1;
};

P._zoomAt = function (factor, x, y) {
    var v = this.view, W = this.root.clientWidth, H = this.root.clientHeight;
    if (this.planar) {
        var s = W / v.hfov, px = v.pan + (x - W / 2) / s, py = v.tilt + (y - H / 2) / s;
        v.hfov *= factor; this._limit(v);
        if (this.control.zoomtocursor !== false) {
            var s2 = W / v.hfov; v.pan = px - (x - W / 2) / s2; v.tilt = py - (y - H / 2) / s2;
        }
        this.view = this._limit(v); this.redraw(); return;
    }
    var F = (W / 2) / Math.tan(rad(v.hfov) / 2), ax = Math.atan((x - W / 2) / F), ay = Math.atan((y - H / 2) / F);
    v.hfov *= factor; this._limit(v);
    if (this.control.zoomtocursor !== false) {
        var F2 = (W / 2) / Math.tan(rad(v.hfov) / 2);
        v.pan += deg(ax - Math.atan((x - W / 2) / F2)); v.tilt += deg(ay - Math.atan((y - H / 2) / F2));
    }
    this.view = this._limit(v);
    this.redraw();
};

var LONG_PRESS_MS = 600, LONG_PRESS_SLOP = 10; // a long press: held this long, moved no more pixels
P._bindInput = function () {
    var self = this, root = this.root, drag = null, pinch = null, touches = {}, press = null;
    function pos(e) { var b = root.getBoundingClientRect(); return [e.clientX - b.left, e.clientY - b.top]; }
    function mode(e) { return (e.pointerType === 'touch' ? self.control.touchmode : self.control.mousemode) || 'drag'; }
    function endPress() { if (press) { clearTimeout(press.timer); press = null; } }
    root.addEventListener('contextmenu', function (e) {
        if (!self.contextMenu) return;
        e.preventDefault();
        // The browser's own event after the key or the long press that opened the menu already.
        if (self.contextMenu.shown() && now() - self._menuOpenedAt < 1500) return;
        var p = pos(e);
        // Opened by a key (the menu key, Shift+F10) rather than the right button.
        self.contextMenu.show(p[0], p[1], e.button !== 2);
    });
    root.addEventListener('pointerdown', function (e) {
        if (e.button === 2) return; // the context menu's
        if (!self._inputAllowed() || !self.control) return;
        self.anim = null;
        self._pointerDown = true;
        self._userAction();
        var p = pos(e);
        touches[e.pointerId] = p;
        var ids = Object.keys(touches);
        if (ids.length === 2) {
            var a = touches[ids[0]], b = touches[ids[1]];
            pinch = { d: Math.hypot(a[0] - b[0], a[1] - b[1]) || 1, hfov: self.view.hfov };
            drag = null; self.motion = null; return;
        }
        try { root.setPointerCapture(e.pointerId); } catch (x) { /* pointer already gone */ }
        drag = { x: p[0], y: p[1], mode: mode(e), view: self.getView() };
        if (drag.mode === 'move') self.motion = { dx: 0, dy: 0 };
        // A finger held still opens the context menu, as the right button does.
        endPress();
        if (e.pointerType === 'touch' && self.contextMenu) press = { x: p[0], y: p[1], timer: setTimeout(function () {
            if (!press || Object.keys(touches).length !== 1) return;
            var at = press; press = null;
            self.view = self._limit(drag ? drag.view : self.getView());
            drag = null; self.motion = null;
            self._menuOpenedAt = now();
            self.contextMenu.show(at.x, at.y, false);
            self.redraw();
        }, LONG_PRESS_MS) };
        self._loop();
    });
    root.addEventListener('pointermove', function (e) {
        var p = pos(e);
        if (touches[e.pointerId]) touches[e.pointerId] = p;
        if (press && Math.hypot(p[0] - press.x, p[1] - press.y) > LONG_PRESS_SLOP) endPress();
        if (pinch) {
            var ids = Object.keys(touches);
            if (ids.length === 2) {
                var a = touches[ids[0]], b = touches[ids[1]], d = Math.hypot(a[0] - b[0], a[1] - b[1]) || 1;
                self.view = self._limit({ pan: self.view.pan, tilt: self.view.tilt, hfov: pinch.hfov * pinch.d / d });
                self.redraw();
            }
            return;
        }
        if (!drag) return;
        var W = root.clientWidth || 1, dx = p[0] - drag.x, dy = p[1] - drag.y;
        if (drag.mode === 'move') {
            self.motion = { dx: dx / W, dy: dy / W, last: self.motion && self.motion.last };
        } else {
            var k = self.planar ? drag.view.hfov / W : drag.view.hfov / W;
            self.view = self._limit({ pan: drag.view.pan - dx * k, tilt: drag.view.tilt - dy * k, hfov: drag.view.hfov });
            self.redraw();
        }
    });
    function end(e) {
        endPress();
        delete touches[e.pointerId];
        if (!Object.keys(touches).length) { self._pointerDown = false; if (drag) self._userAction(); }
        if (Object.keys(touches).length < 2) pinch = null;
        if (drag && drag.mode === 'move') self.motion = null;
        drag = null;
    }
    root.addEventListener('pointerup', end);
    root.addEventListener('pointercancel', end);
    document.addEventListener('fullscreenchange', function () { self._updateStateLabels(); });
    document.addEventListener('keydown', function (e) { if (self._key(e, true)) e.preventDefault(); });
    document.addEventListener('keyup', function (e) { if (self._key(e, false)) e.preventDefault(); });
    root.addEventListener('wheel', function (e) {
        e.preventDefault();
        if (!self._inputAllowed() || !self.control) return;
        self.anim = null;
        self._userAction();
        var p = pos(e), d = e.deltaY * (e.deltaMode === 1 ? 33 : e.deltaMode === 2 ? 400 : 1);
        if (d) self._zoomAt(Math.pow(1.1, clamp(d / 100, -5, 5)), p[0], p[1]);
    }, { passive: false });
};

// ---------------------------------------------------------------- hotspots

function Hotspot(viewer, h) {
    var self = this;
    this.viewer = viewer; this.def = h;
    this.embedded = h.bitmaptype === 'embedded';
    var pos = String(h.position || '0,0').split(',');
    this.x = num(pos[0], 0); this.y = num(pos[1], 0);
    this.unit = h.unit === 'norm' ? 'norm' : 'deg';
    var op = String(h.opacity || '1;1').split(';'), sc = String(h.bitmapscale || '1').split(';');
    this.opacity = [num(op[0], 1), num(op[1] !== undefined ? op[1] : op[0], 1)];
    this.scale = [num(sc[0], 1), num(sc[1] !== undefined ? sc[1] : sc[0], 1)];
    this.hsinfo = h.hsinfo || null;
    this.onclick = compile(h.onclick, 'hotspot onclick');
    this.hover = false;
    var d = this.dom = document.createElement('div');
    d.className = 'vexoViewerHotspot';
    d.style.cssText = 'position:absolute;left:0;top:0;pointer-events:auto;cursor:pointer;transform-origin:0 0;';
    this.img = new Image();
    this.img.alt = '';
    this.img.style.cssText = 'display:block;max-width:none;pointer-events:none;';
    this.anim = h.animation && num(h.animation.frames, 0) >= 2 ? h.animation : null;
    var src = resolve(h.bitmap, viewer.paramsUrl);
    if (this.anim) {
        this.sprite = document.createElement('div');
        this.sprite.style.cssText = 'width:' + num(this.anim.width, 1) + 'px;height:' + num(this.anim.height, 1) + 'px;' +
            'background-repeat:no-repeat;pointer-events:none;';
        this.sprite.style.backgroundImage = 'url("' + src.replace(/["\\]/g, '\\$&') + '")';
        this.img.onload = function () { self.sheetColumns = Math.max(1, Math.floor(self.img.naturalWidth / num(self.anim.width, 1))); };
        this.img.src = src;
        d.appendChild(this.sprite);
        this.animStart = now();
    } else {
        this.img.onload = function () { viewer.redraw(); };
        this.img.src = src;
        d.appendChild(this.img);
    }
    if (h.textbox && typeof h.textbox.text === 'string') {
        var tb = this.tooltip = document.createElement('div');
        tb.style.cssText = 'position:absolute;left:50%;bottom:100%;transform:translateX(-50%);white-space:nowrap;' +
            'pointer-events:none;display:none;' + (h.textbox.style || '');
        tb.style.display = 'none'; // the author's style may set a display of its own
        tb.innerHTML = h.textbox.text; // author HTML
        d.appendChild(tb);
    }
    d.addEventListener('mouseenter', function () { self.hover = true; if (self.tooltip) self.tooltip.style.display = 'block'; viewer.redraw(); });
    d.addEventListener('mouseleave', function () { self.hover = false; if (self.tooltip) self.tooltip.style.display = 'none'; viewer.redraw(); });
    d.addEventListener('pointerdown', function (e) { e.stopPropagation(); });
    d.addEventListener('click', function (e) { e.stopPropagation(); self.click(); });
    viewer.hotspotLayer.appendChild(d);
}
Hotspot.prototype.click = function () {
    var h = this.def, v = this.viewer;
    if (this.onclick) call(this.onclick, this, [], 'hotspot onclick');
    if (typeof h.href !== 'string' || h.href === 'javascript:') return; // the info marker
    var url = safeHref(h.href, v.paramsUrl, h.target === 'myself');
    if (!url) return;
    if (h.target === 'myself') v._load(url, typeof h.transition === 'string' ? h.transition : '');
    else global.open(url, typeof h.target === 'string' && h.target ? h.target : '_self', 'noopener');
};
Hotspot.prototype.get = function (id) { return this.viewer.get(id); };
Hotspot.prototype.destroy = function () { if (this.dom.parentNode) this.dom.parentNode.removeChild(this.dom); };
Hotspot.prototype.place = function (cam) {
    var v = this.viewer, d = this.dom, st = d.style;
    st.display = v.hotspotsVisible ? '' : 'none';
    if (!v.hotspotsVisible) return;
    var i = this.hover ? 1 : 0;
    st.opacity = String(clamp(this.opacity[i], 0, 1));
    if (this.anim) {
        var a = this.anim, n = Math.max(2, num(a.frames, 2)), dur = Math.max(0.05, num(a.duration, 1)) * 1000;
        var period = dur + Math.max(0, num(a.delay, 0)) * 1000, t = now() - this.animStart, f;
        var runs = num(a.iterations, 0), done = runs >= 1 && t >= runs * period;
        if (a.mouseover && !this.hover) f = num(a.frameOffset, 0);
        else f = done ? n - 1 : Math.min(n - 1, Math.floor((t % period) / dur * n));
        var cols = this.sheetColumns || 1;
        this.sprite.style.backgroundPosition = (-(f % cols) * num(a.width, 1)) + 'px ' + (-Math.floor(f / cols) * num(a.height, 1)) + 'px';
        if (!done) v._nextFrame();
    }
    var w = this.anim ? num(this.anim.width, 1) : this.img.naturalWidth, h = this.anim ? num(this.anim.height, 1) : this.img.naturalHeight;
    if (v.planar) {
        var W = v.root.clientWidth, H = v.root.clientHeight, s = W / v.view.hfov, fs = v.flatSize;
        var px = this.unit === 'norm' ? this.x * fs[0] : this.x, py = this.unit === 'norm' ? this.y * fs[1] : this.y;
        var sx = W / 2 + (px - v.view.pan) * s, sy = H / 2 + (py - v.view.tilt) * s, k = this.scale[i];
        st.transform = 'translate(' + sx + 'px,' + sy + 'px) scale(' + k + ') translate(-50%,-50%)';
        return;
    }
    var dir = direction(this.x, this.y), cz = dot(dir, cam.f) + cam.t;
    if (cz <= 0.01) { st.display = 'none'; return; }
    var X = cam.W / 2 + cam.K * dot(dir, cam.r) / cz, Y = cam.H / 2 - cam.K * dot(dir, cam.u) / cz;
    if (this.embedded) {
        // Lies on the sphere's tangent plane: its width is an angle.
        var ew = rad(num(this.def.embeddedwidth, 10)), pw = 2 * Math.tan(ew / 2) * cam.K / cz;
        var k2 = w > 0 ? pw / w : 1;
        st.transform = 'translate(' + X + 'px,' + Y + 'px) rotate(' + num(this.def.rotate, 0) + 'deg) scale(' + k2 + ') translate(-50%,-50%)';
    } else {
        st.transform = 'translate(' + X + 'px,' + Y + 'px) scale(' + this.scale[i] + ') translate(-50%,-50%)';
    }
};

P._addHotspot = function (h) { if (h && typeof h.bitmap === 'string') this.hotspotList.push(new Hotspot(this, h)); };
P._placeHotspots = function () {
    var cam = this.planar ? null : this._camera();
    this.hotspotList.forEach(function (h) { h.place(cam); });
};
P.toggleHotspots = function () { this.hotspotsVisible = !this.hotspotsVisible; this.redraw(); return this.hotspotsVisible; };
P.hotspots = function () { return this.hotspotsVisible; };

// ---------------------------------------------------------------- the script interface

P._actionContext = function () {
    var self = this;
    return this._actionCtx || (this._actionCtx = {
        viewer: this, _tweens: [], get: function (id) { return self.get(id); }, tween: function (q) { return tween(this, q); }
    });
};
P.action = function (name) {
    var f = this.actions && this.actions[name];
    if (!f) return undefined;
    return call(f, this._actionContext(), Array.prototype.slice.call(arguments, 1), 'action ' + name);
};
P.get = function (id) {
    if (this.elements[id]) return this.elements[id];
    if (this.audios && this.audios[id]) return this.audios[id];
    if (this.contextMenu && this.contextMenu.id === id) return this.contextMenu;
    if (this.mbElements && this.mbElements[id]) return this.mbElements[id];
    var p = this.params || {};
    if (p.data && p.data.id === id) return p.data;
    if (p.node && p.node.data && p.node.data.id === id) return p.node.data;
    return null;
};
P.add = function (kind, obj) {
    if (kind !== 'textbox' || !obj) return null;
    var def = {}; Object.keys(obj).forEach(function (k) { def[k] = obj[k]; });
    if (typeof def.text !== 'string') def.text = '';
    var e = new Element(this, def, 'textbox');
    e.dom.style.zIndex = 5;
    if (e.handlers.oninit) call(e.handlers.oninit, e, [], 'textbox oninit');
    this.mbElements = this.mbElements || {};
    if (def.id) { if (this.mbElements[def.id]) this.mbElements[def.id].destroy(); this.mbElements[def.id] = e; }
    return e;
};
P.remove = function (id) {
    var e = (this.mbElements && this.mbElements[id]) || this.elements[id];
    if (!e) return;
    e.destroy();
    if (this.mbElements && this.mbElements[id] === e) delete this.mbElements[id];
    if (this.elements[id] === e) delete this.elements[id];
    var i = this.elementList.indexOf(e);
    if (i >= 0) this.elementList.splice(i, 1);
    if (e.parentBox) {
        var j = e.parentBox.buttons.indexOf(e);
        if (j >= 0) e.parentBox.buttons.splice(j, 1);
        e.parentBox.layoutButtons();
    }
};
P.tr = function (text) {
    var lang = (global.navigator && navigator.language || '').slice(0, 2).toLowerCase();
    return lang === 'de' && this.translations && typeof this.translations[text] === 'string' ? this.translations[text] : text;
};
P.height = function () { return this.root.clientHeight; };
P.panoType = function () { return this.planar ? 1 : 0; };
P.fullEquirectangular = function () {
    var c = this.camera;
    return !this.planar && c.maxpan - c.minpan >= 359.99 && c.maxtilt - c.mintilt >= 179.99;
};
// Frame time statistics from the animation-frame stamps, in milliseconds.
P.frameTimes = function () {
    var s = this.frameStamps, d = [];
    for (var i = 1; i < s.length; i++) d.push(s[i] - s[i - 1]);
    return d;
};
P.tileCacheSize = function () { return this.tileCount; };
// Whether the picture in view is complete: the preview and every tile asked for have come.
P.ready = function () {
    return !!this.node && this.frame > 0 && !this._drawPending && this.pendingTiles() === 0 &&
        (this.planar || !this.image.preview || !!this.preview);
};
// Tiles of the last drawing that failed and rest before they are asked for again.
P.failedTiles = function () {
    var t = this.tiles, f = this.frame;
    return Object.keys(t).filter(function (k) { return t[k].state === 2 && t[k].used === f; }).length;
};
// Tiles asked for and not yet arrived, those waiting to be asked for again included.
P.pendingTiles = function () {
    var t = this.tiles;
    return Object.keys(t).filter(function (k) { return t[k].state === 0 || t[k].state === 3; }).length;
};
// The play and fullscreen buttons tell what a press does now.
var STATE_TITLES = { playbutton: ['Auto-play', 'Pause'], fullscreenButton: ['Fullscreen', 'Exit fullscreen'] };
P._updateStateLabels = function () {
    var self = this;
    Object.keys(STATE_TITLES).forEach(function (id) {
        var e = self.elements[id];
        if (!e || e.kind !== 'toolbutton') return;
        var on = id === 'playbutton' ? self.isPlaying() : !!document.fullscreenElement;
        var text = self.tr(STATE_TITLES[id][on ? 1 : 0]);
        e.dom.title = text; e.dom.setAttribute('aria-label', text);
        e.dom.setAttribute('aria-pressed', on ? 'true' : 'false');
    });
};
P.toggleFullscreen = function () {
    var el = this.container;
    if (document.fullscreenElement) { if (document.exitFullscreen) document.exitFullscreen(); }
    else if (el.requestFullscreen) el.requestFullscreen().catch(function () { /* refused by the browser */ });
};
P.fullscreenSupported = function () { return !!(document.fullscreenEnabled && this.container.requestFullscreen); };

// ---------------------------------------------------------------- compass and radar

// North lies at pan 180 - heading; the angle (clockwise, degrees) at which north is seen.
P._northAngle = function () { return (180 - this.location().heading) - (this.planar ? 0 : this.view.pan); };
P.location = function () {
    var l = (this.node && this.node.location) || {}, h = num(l.heading, 0);
    return { heading: isFinite(h) ? h : 0, lat: num(l.lat, NaN), lon: num(l.lon, NaN) };
};
function layerCanvas(el) {
    var c = document.createElement('canvas');
    c.style.cssText = 'position:absolute;pointer-events:none;transform-origin:50% 50%;';
    el.dom.appendChild(c);
    return c;
}
// Dial, needle and frame each have their own canvas; only the turning one moves.
Element.prototype._isCompass = function () { return !!(this.skindial || this.skinneedle || this.skinframe || this.type === 'radar'); };
Element.prototype._drawCompass = function () {
    var self = this;
    if (!this._parts) {
        this._parts = {};
        if (this.type === 'radar') this._parts.radar = layerCanvas(this);
        ['skindial', 'skinneedle', 'skinframe'].forEach(function (k) { if (self[k]) self._parts[k] = layerCanvas(self); });
        this.dom.appendChild(this.canvas); // the element's own skin on top
    }
    ['skindial', 'skinneedle', 'skinframe'].forEach(function (k) { if (self._parts[k]) renderSkin(self, self[k], self._parts[k]); });
    this._lastAngle = null;
    this._orient();
};
Element.prototype._orient = function () {
    if (!this._parts || !this.viewer.node) return;
    var a = this.viewer._northAngle(), v = this.viewer.view;
    var key = a + ':' + v.hfov;
    if (key === this._lastAngle) return;
    this._lastAngle = key;
    var turning = this.rotatedial ? this._parts.skindial : this._parts.skinneedle;
    if (turning) turning.style.transform = 'rotate(' + a + 'deg)';
    var c = this._parts.radar;
    if (c) drawRadar(this, c, Math.max(1, Math.round(this.pxWidth)), Math.max(1, Math.round(this.pxHeight)), num(this.radius, 0.99), -a, v.hfov, this);
};
// The view's sector, seen from above with north up; the context's styles from "radarcontext".
function drawRadar(owner, c, w, h, radius, dirDeg, hfov, ctxOwner) {
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    c.style.left = '0px'; c.style.top = '0px'; c.style.width = w + 'px'; c.style.height = h + 'px';
    var g = c.getContext('2d');
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.clearRect(0, 0, w, h);
    g.fillStyle = 'rgba(255,255,255,0.5)'; g.strokeStyle = '#ccc'; g.lineWidth = 1;
    if (ctxOwner.radarcontext !== undefined && ctxOwner._radarFn === undefined) ctxOwner._radarFn = compile(ctxOwner.radarcontext, 'radarcontext');
    if (ctxOwner._radarFn) call(ctxOwner._radarFn, ctxOwner, [g], 'radarcontext');
    var r = clamp(radius, 0, 1) * Math.min(w, h) / 2, mid = rad(dirDeg) - Math.PI / 2, half = rad(Math.min(hfov, 359)) / 2;
    g.beginPath(); g.moveTo(w / 2, h / 2); g.arc(w / 2, h / 2, r, mid - half, mid + half); g.closePath();
    g.fill(); g.stroke();
}
P._orientAll = function () { this.elementList.forEach(function (e) { if (e._parts) e._orient(); }); if (this.mapElement) this.mapElement._radar(); };

// ---------------------------------------------------------------- tours

P._galleryEntries = function () {
    var list = this.params && Array.isArray(this.params.gallery) ? this.params.gallery : [];
    return list.filter(function (e) { return e && typeof e.href === 'string' && e.href; });
};
P._currentEntry = function (entries) {
    var here = this.paramsUrl, base = this.galleryBase;
    for (var i = 0; i < entries.length; i++) if (resolve(entries[i].href, base) === here) return i;
    return 0;
};
P.gallery = function () {
    var entries = this._galleryEntries(), self = this;
    if (!entries.length) return null;
    var cur = this._currentEntry(entries), n = entries.length;
    return {
        length: n, current: cur,
        previous: function () { return (cur - 1 + n) % n; },
        next: function () { return (cur + 1) % n; },
        set: function (i) { self._switchTo(i); }
    };
};
P._switchTo = function (i) {
    var entries = this._galleryEntries();
    i = Math.floor(num(i, -1));
    if (i < 0 || i >= entries.length) return;
    var url = resolve(entries[i].href, this.galleryBase);
    if (!url || url === this.paramsUrl || this._switching) return;
    this._switching = true;
    this.switchStartedAt = now();
    this._load(url, null);
};

// The thumbnail strip: one box per tour entry, its caption as text.
function GalleryElement(viewer, def) {
    var d = {}; Object.keys(def || {}).forEach(function (k) { d[k] = def[k]; });
    if (d.width === undefined) d.width = '100%';
    Element.call(this, viewer, d, 'gallery');
    this.strip = document.createElement('div');
    this.strip.style.cssText = 'position:absolute;left:0;top:0;bottom:0;right:0;overflow:hidden;white-space:nowrap;text-align:left;perspective:600px;';
    this.dom.appendChild(this.strip);
    var self = this;
    this.strip.addEventListener('wheel', function (e) { e.preventDefault(); self.strip.scrollLeft += e.deltaY + e.deltaX; self._tilt(); }, { passive: false });
    this.strip.addEventListener('scroll', function () { self._tilt(); });
}
GalleryElement.prototype = Object.create(Element.prototype);
GalleryElement.prototype.fill = function () {
    var v = this.viewer, entries = v._galleryEntries(), cur = v._currentEntry(entries), self = this;
    var tw = num(this.thumbnailWidth, 96), th = num(this.thumbnailHeight, 96), pad = num(this.thumbnailPadding, 8);
    this.strip.textContent = '';
    this.items = entries.map(function (e, i) {
        var box = document.createElement('div'), sel = i === cur;
        var base = 'display:inline-block;position:relative;vertical-align:top;overflow:hidden;cursor:pointer;' +
            'width:' + tw + 'px;height:' + th + 'px;margin:' + pad + 'px ' + (pad / 2) + 'px;background:#333;';
        var style = function (hover) {
            box.style.cssText = base + (self.thumbstyle || '') + ';' + (hover ? self.thumbstylehover || '' : '') + ';' + (sel ? self.selectionstyle || '' : '');
            if (box._tilt) box.style.transform = box._tilt;
        };
        style(false);
        if (typeof e.thumbnail === 'string') {
            var img = document.createElement('img');
            img.alt = ''; img.draggable = false;
            img.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;object-fit:cover;pointer-events:none;';
            img.onerror = function () { img.style.display = 'none'; };
            img.src = resolve(e.thumbnail, v.galleryBase);
            box.appendChild(img);
        }
        if (e.text !== undefined && e.text !== null) {
            var cap = document.createElement('div');
            cap.style.cssText = self.contentstyle || 'position:absolute;left:4px;right:4px;bottom:4px;color:#fff;font:11px sans-serif;';
            cap.textContent = String(e.text); // from any parameter file in the folder: text, never markup
            box.appendChild(cap);
        }
        box.setAttribute('data-entry', String(i));
        box.addEventListener('mouseenter', function () { style(true); });
        box.addEventListener('mouseleave', function () { style(false); });
        box.addEventListener('click', function (ev) { ev.stopPropagation(); v._switchTo(i); });
        self.strip.appendChild(box);
        box._style = style;
        return box;
    });
    this._tilt();
};
// "tilt": the thumbnails cut by the strip's edges lean away.
GalleryElement.prototype._tilt = function () {
    if (this.edgeEffect !== 'tilt' || !this.items) return;
    var w = this.strip.clientWidth, sl = this.strip.scrollLeft;
    this.items.forEach(function (b) {
        var l = b.offsetLeft - sl, r = l + b.offsetWidth, t = '';
        if (l < 0) t = 'rotateY(' + clamp(-l / b.offsetWidth, 0, 1) * 60 + 'deg)';
        else if (r > w) t = 'rotateY(' + -clamp((r - w) / b.offsetWidth, 0, 1) * 60 + 'deg)';
        b._tilt = t; b.style.transform = t;
    });
};

// ---------------------------------------------------------------- map

function mercator(lat, lon) {
    var s = Math.sin(rad(clamp(lat, -85, 85)));
    return [(lon + 180) / 360, 0.5 - Math.log((1 + s) / (1 - s)) / (4 * Math.PI)];
}
function MapElement(viewer, def) {
    var d = {}; Object.keys(def || {}).forEach(function (k) { d[k] = def[k]; });
    if (d.width === undefined) d.width = '100%';
    Element.call(this, viewer, d, 'map');
    this.handlers.onmarkerclick = compile(def.onmarkerclick, 'map.onmarkerclick');
    var p = this.panel = document.createElement('div');
    p.style.cssText = (this.contentstyle || 'position:absolute;left:4px;right:4px;top:4px;bottom:4px;overflow:hidden;') + ';background:#dfe6e9;';
    this.tileLayer = document.createElement('div');
    this.tileLayer.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;';
    this.markerLayer = document.createElement('div');
    this.markerLayer.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;';
    this.radarCanvas = document.createElement('canvas');
    this.radarCanvas.style.cssText = 'position:absolute;pointer-events:none;';
    p.appendChild(this.tileLayer); p.appendChild(this.radarCanvas); p.appendChild(this.markerLayer);
    this.dom.appendChild(p);
    this.zoomLevel = clamp(Math.round(num(this.zoom, 14)), 1, 19);
    this.osmTiles = {};
    var self = this;
    if (this.zoomcontrols) ['+', '\u2212'].forEach(function (label, i) {
        var b = document.createElement('div');
        b.textContent = label;
        b.style.cssText = 'position:absolute;right:8px;top:' + (8 + i * 30) + 'px;width:26px;height:26px;line-height:26px;text-align:center;' +
            'background:#fff;color:#333;font:bold 18px sans-serif;cursor:pointer;border-radius:2px;box-shadow:0 1px 3px rgba(0,0,0,0.4);z-index:2;';
        b.addEventListener('click', function (e) { e.stopPropagation(); self.zoomLevel = clamp(self.zoomLevel + (i ? -1 : 1), 1, 19); self._layout(false); });
        p.appendChild(b);
    });
    var t = String(this.gmapstype || '');
    if (t && t !== 'osm') this._loadGoogle();
}
MapElement.prototype = Object.create(Element.prototype);
// The tour entries with a location of finite numbers; others have no marker.
MapElement.prototype.markers = function () {
    var v = this.viewer, entries = v._galleryEntries();
    return entries.map(function (e, i) {
        var l = e.location, lat = l && l.lat, lon = l && l.lon;
        return l && typeof l === 'object' && typeof lat === 'number' && typeof lon === 'number' && isFinite(lat) &&
            isFinite(lon) && Math.abs(lat) <= 90 && Math.abs(lon) <= 180
            ? { index: i, lat: lat, lon: lon } : null;
    }).filter(function (m) { return m; });
};
MapElement.prototype.updateSize = function () { Element.prototype.updateSize.call(this); if (this.panel) this._layout(false); };
MapElement.prototype.center = function () { this._layout(true); };
MapElement.prototype._layout = function (fit) {
    var v = this.viewer, ms = this.markers(), W = this.panel.clientWidth, H = this.panel.clientHeight, self = this;
    if (!ms.length || W < 2 || H < 2) { this.markerLayer.textContent = ''; return; }
    var pts = ms.map(function (m) { return mercator(m.lat, m.lon); });
    var x0 = Math.min.apply(null, pts.map(function (p) { return p[0]; })), x1 = Math.max.apply(null, pts.map(function (p) { return p[0]; }));
    var y0 = Math.min.apply(null, pts.map(function (p) { return p[1]; })), y1 = Math.max.apply(null, pts.map(function (p) { return p[1]; }));
    if (fit || !this.centre) {
        this.centre = [(x0 + x1) / 2, (y0 + y1) / 2];
        var z = clamp(Math.round(num(this.zoom, 14)), 1, 19);
        while (z > 1 && ((x1 - x0) * 256 * Math.pow(2, z) > W - 60 || (y1 - y0) * 256 * Math.pow(2, z) > H - 80)) z--;
        this.zoomLevel = z;
    }
    var scale = 256 * Math.pow(2, this.zoomLevel), cx = this.centre[0], cy = this.centre[1];
    this._project = function (p) { return [W / 2 + (p[0] - cx) * scale, H / 2 + (p[1] - cy) * scale]; };
    if (String(this.gmapstype) === 'osm') this._osm(W, H, scale, cx, cy);
    var cur = v._currentEntry(v._galleryEntries());
    // Made once a scene; a layout only moves them.
    if (this._markersFor !== v.node) {
        this._markersFor = v.node;
        this.markerLayer.textContent = '';
        this.markerImgs = ms.map(function (m) {
            var img = document.createElement('img'), active = m.index === cur;
            img.src = resolve(active ? 'vxp_marker_lima.png' : 'vxp_marker_redorange.png', v.paramsUrl);
            img.alt = ''; img.draggable = false;
            img.onerror = function () { img.onerror = null; img.removeAttribute('src'); img.style.background = active ? '#9c3' : '#f63'; };
            img.style.cssText = 'position:absolute;width:30px;height:48px;cursor:pointer;z-index:' + (active ? 2 : 1) + ';';
            img.setAttribute('data-entry', String(m.index));
            img.addEventListener('click', function (e) {
                e.stopPropagation();
                v._switchTo(m.index);
                call(self.handlers.onmarkerclick, self, [m.index], 'map.onmarkerclick');
            });
            self.markerLayer.appendChild(img);
            return img;
        });
    }
    this._active = null;
    ms.forEach(function (m, k) {
        var at = self._project(pts[k]), img = self.markerImgs[k];
        if (img) { img.style.left = (at[0] - 15) + 'px'; img.style.top = (at[1] - 42) + 'px'; }
        if (m.index === cur) self._active = pts[k];
    });
    this._radarKey = null;
    this._radar();
};
// OpenStreetMap tiles behind the markers; one that does not come is left out.
MapElement.prototype._osm = function (W, H, scale, cx, cy) {
    var z = this.zoomLevel, n = Math.pow(2, z), used = {}, self = this;
    var tx0 = Math.floor((cx * scale - W / 2) / 256), tx1 = Math.floor((cx * scale + W / 2) / 256);
    var ty0 = Math.max(0, Math.floor((cy * scale - H / 2) / 256)), ty1 = Math.min(n - 1, Math.floor((cy * scale + H / 2) / 256));
    for (var ty = ty0; ty <= ty1; ty++) for (var tx = tx0; tx <= tx1; tx++) {
        var wx = ((tx % n) + n) % n, key = z + '/' + wx + '/' + ty, img = this.osmTiles[key];
        if (!img) {
            img = this.osmTiles[key] = document.createElement('img');
            img.alt = ''; img.draggable = false;
            img.onerror = function () { this.style.visibility = 'hidden'; };
            img.style.cssText = 'position:absolute;width:256px;height:256px;pointer-events:none;';
            img.src = 'https://tile.openstreetmap.org/' + key + '.png';
            this.tileLayer.appendChild(img);
        }
        img.style.left = (W / 2 + tx * 256 - cx * scale) + 'px';
        img.style.top = (H / 2 + ty * 256 - cy * scale) + 'px';
        img.style.display = '';
        used[key] = 1;
    }
    Object.keys(this.osmTiles).forEach(function (k) { if (!used[k]) self.osmTiles[k].style.display = 'none'; });
};
MapElement.prototype._radar = function () {
    var r = this.radar, c = this.radarCanvas, v = this.viewer;
    if (!r || typeof r !== 'object' || !this._active || !this._project || !v.node) { c.style.display = 'none'; return; }
    var key = v._northAngle() + ':' + v.view.hfov + ':' + this.zoomLevel;
    if (key === this._radarKey) return;
    this._radarKey = key;
    var w = clamp(Math.round(num(r.width, 256)), 8, 1024), at = this._project(this._active);
    c.style.display = '';
    drawRadar(this, c, w, w, num(r.radius, 0.99), -v._northAngle(), v.view.hfov, r);
    c.style.left = (at[0] - w / 2) + 'px'; c.style.top = (at[1] - w / 2) + 'px';
};
// The Google kinds: the Maps API with the export's key; without it the plain panel stays.
MapElement.prototype._loadGoogle = function () {
    var self = this, s = document.createElement('script');
    s.async = true;
    s.onerror = function () { if (s.parentNode) s.parentNode.removeChild(s); };
    s.onload = function () { if (global.google && google.maps && google.maps.Map) self._google(); };
    s.src = 'https://maps.googleapis.com/maps/api/js?key=' + encodeURIComponent(String(this.apikey || ''));
    document.head.appendChild(s);
};
MapElement.prototype._google = function () {
    var v = this.viewer, ms = this.markers(), self = this;
    if (!ms.length) return;
    // Only now, with the API loaded, are the marker literals evaluated.
    var icon = function (src) { try { return typeof src === 'string' ? (0, eval)('(' + src + ')') : undefined; } catch (e) { return undefined; } };
    var plain = icon(this.gmarker), active = icon(this.gmarkeractive), cur = v._currentEntry(v._galleryEntries());
    var holder = document.createElement('div');
    holder.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;';
    this.tileLayer.appendChild(holder);
    var map = new google.maps.Map(holder, { zoom: this.zoomLevel, mapTypeId: String(this.gmapstype),
        zoomControl: !!this.zoomcontrols, mapTypeControl: !!this.typecontrols, streetViewControl: false,
        center: { lat: ms[0].lat, lng: ms[0].lon } });
    ms.forEach(function (m) {
        var mk = new google.maps.Marker({ position: { lat: m.lat, lng: m.lon }, map: map, icon: m.index === cur ? active : plain });
        mk.addListener('click', function () { v._switchTo(m.index); call(self.handlers.onmarkerclick, self, [m.index], 'map.onmarkerclick'); });
    });
    this.markerLayer.style.display = 'none';
};
P.map = function () { return this.mapElement && this.mapElement.markers().length ? this.mapElement : null; };

// ---------------------------------------------------------------- context menu

function plainCaption(text) {
    // Entities as the author wrote them, tags dropped: parsed in an inert document.
    var doc = new DOMParser().parseFromString('<body>' + String(text == null ? '' : text), 'text/html');
    return doc.body.textContent;
}
function ContextMenu(viewer, def) {
    var self = this;
    this.viewer = viewer; this.def = def; this.id = def.id || 'menu';
    this.handlers = { onshow: compile(def.onshow, 'menu.onshow') };
    this.items = (Array.isArray(def.items) ? def.items : []).map(function (it) {
        var item = { viewer: viewer, caption: typeof it.caption === 'string' ? it.caption : '', id: it.id, visible: true,
                     get: function (id) { return viewer.get(id); } };
        item.onclick = compile(it.onclick, 'menu item onclick');
        var init = compile(it.oninit, 'menu item oninit');
        if (init) call(init, item, [], 'menu item oninit');
        return item;
    });
    this.dom = document.createElement('div');
    this.dom.className = 'vexoViewerElement vexoViewerMenu';
    this.dom.setAttribute('role', 'menu');
    this.dom.tabIndex = -1;
    this.dom.style.display = 'none';
    viewer.root.appendChild(this.dom);
    this.dom.addEventListener('pointerdown', function (e) { e.stopPropagation(); });
    this.dom.addEventListener('contextmenu', function (e) { e.preventDefault(); e.stopPropagation(); });
    document.addEventListener('pointerdown', function (e) { if (!self.dom.contains(e.target)) self.hide(); }, true);
}
ContextMenu.prototype.getItem = function (id) { return this.items.filter(function (i) { return i.id === id; })[0] || null; };
ContextMenu.prototype.hide = function () {
    var had = this.dom.contains(document.activeElement);
    this.dom.style.display = 'none';
    // The keys go back to the viewer, not to the page.
    if (had) this.viewer.root.focus({ preventScroll: true });
};
// The entries shown, without separators.
ContextMenu.prototype._rows = function () { return Array.prototype.slice.call(this.dom.querySelectorAll('.vexoViewerMenuItem')); };
// Arrows move between the entries, Enter or Space chooses one, Escape closes the menu; the
// view does not move meanwhile. True when the key was the menu's.
ContextMenu.prototype.key = function (e, down) {
    var k = e.key, rows = this._rows(), at = rows.indexOf(document.activeElement);
    if (k === 'Tab') { if (down) this.hide(); return false; }
    if (!down) return true;
    if (k === 'Escape') this.hide();
    else if (k === 'ArrowDown' || k === 'ArrowUp' || k === 'Home' || k === 'End') {
        if (!rows.length) return true;
        var n = rows.length, next = k === 'Home' ? 0 : k === 'End' ? n - 1 : k === 'ArrowDown' ? (at + 1) % n : (at <= 0 ? n - 1 : at - 1);
        rows[next].focus({ preventScroll: true });
    } else if ((k === 'Enter' || k === ' ') && at >= 0) rows[at].click();
    return true;
};
ContextMenu.prototype.shown = function () { return this.dom.style.display !== 'none'; };
// Hidden items go; a separator only stands between two shown items.
ContextMenu.prototype.update = function () {
    var self = this, d = this.dom, shown = [];
    this.items.forEach(function (i) {
        if (i.caption === '-') { if (shown.length && shown[shown.length - 1].caption !== '-') shown.push(i); }
        else if (i.visible !== false) shown.push(i);
    });
    while (shown.length && shown[shown.length - 1].caption === '-') shown.pop();
    d.textContent = '';
    shown.forEach(function (i) {
        var row = document.createElement('div');
        if (i.caption === '-') {
            row.className = 'vexoViewerMenuSeparator';
            row.style.cssText = 'height:1px;margin:3px 6px;background:rgba(0,0,0,0.25);';
        } else {
            row.className = 'vexoViewerMenuItem';
            row.setAttribute('role', 'menuitem');
            row.tabIndex = -1;
            row.textContent = plainCaption(i.caption);
            row.style.cssText = 'padding:4px 14px;white-space:nowrap;cursor:pointer;outline:none;';
            var lit = function (on) { row.style.background = on ? 'rgba(0,0,0,0.12)' : ''; };
            row.addEventListener('mouseenter', function () { lit(true); });
            row.addEventListener('mouseleave', function () { if (document.activeElement !== row) lit(false); });
            row.addEventListener('focus', function () { lit(true); });
            row.addEventListener('blur', function () { lit(false); });
            row.addEventListener('click', function (e) {
                e.stopPropagation(); self.hide();
                call(i.onclick, i, [], 'menu item onclick');
            });
        }
        d.appendChild(row);
    });
};
ContextMenu.prototype.show = function (x, y, byKey) {
    var d = this.dom;
    d.style.cssText = 'position:absolute;z-index:20;font:13px sans-serif;color:#222;text-align:left;padding:4px 0;min-width:120px;outline:none;' +
        'background:#fff;' + (this.def.style || '') + ';left:' + x + 'px;top:' + y + 'px;';
    if (this.handlers.onshow) call(this.handlers.onshow, this, [], 'menu.onshow');
    else this.update();
    var R = this.viewer.root;
    // Kept inside the viewer.
    d.style.left = Math.max(0, Math.min(x, R.clientWidth - d.offsetWidth)) + 'px';
    d.style.top = Math.max(0, Math.min(y, R.clientHeight - d.offsetHeight)) + 'px';
    // The keys come to the menu: opened by key, its first entry has the focus.
    var first = byKey && this._rows()[0];
    if (first) first.focus({ preventScroll: true }); else d.focus({ preventScroll: true });
};

// ---------------------------------------------------------------- auto-play

P.isPlaying = function () { return !!this.playing; };
P.startAutoPlay = function () {
    if (this.playing) return;
    this.playing = true; this._playLast = null; this._resumeAt = 0;
    this._fire('onplay', []);
    this._updateStateLabels();
    this._loop();
};
P.stopAutoPlay = function () {
    if (!this.playing) return;
    this.playing = false;
    this._fire('onstop', []);
    this._updateStateLabels();
};
// A user's hand on the view stops the play; with "restart" it comes back after that many seconds.
P._userAction = function () {
    var a = (this.node && this.node.autoplay) || {}, restart = num(a.restart, 0);
    if (this.playing) { this.stopAutoPlay(); this._resume = restart > 0; }
    if (this._resume) this._resumeAt = now() + restart * 1000;
};
P._autoPlayStep = function (t) {
    if (!this.playing) {
        if (this._resume && this._resumeAt && t >= this._resumeAt && !this._pointerDown && !this.motion) { this._resume = false; this.startAutoPlay(); }
        return;
    }
    if (this.anim || this.motion || this.animLock) { this._playLast = t; return; }
    // Real time, so a slow machine turns at the same rate in fewer steps.
    var dt = this._playLast ? Math.min(1, (t - this._playLast) / 1000) : 0;
    this._playLast = t;
    if (!dt) return;
    var a = (this.node && this.node.autoplay) || {}, v = this.view, was = [v.pan, v.tilt, v.hfov];
    if (this.planar) {
        v.pan += num(a.x, 0) * this.flatSize[0] * dt; v.tilt += num(a.y, 0) * this.flatSize[1] * dt;
    } else {
        v.pan += num(a.pan, 0) * dt; v.tilt += num(a.tilt, 0) * dt;
    }
    var z = num(a.zoom, 1);
    if (z > 0) v.hfov *= Math.pow(z, dt);
    this.view = this._limit(v);
    this.redraw();
    // Held at the panorama's end: the play is over, and its button says so.
    var w = this.view, moving = (this.planar ? num(a.x, 0) || num(a.y, 0) : num(a.pan, 0) || num(a.tilt, 0)) || (z > 0 && z !== 1);
    if (moving && Math.abs(w.pan - was[0]) < 1e-9 && Math.abs(w.tilt - was[1]) < 1e-9 && Math.abs(w.hfov - was[2]) < 1e-9) this.stopAutoPlay();
};

// ---------------------------------------------------------------- audio

function AudioElement(viewer, def) {
    var self = this;
    this.viewer = viewer; this.id = def.id; this.src = def.src;
    this.audio = new Audio();
    this.audio.loop = !!def.loop;
    this.audio.preload = 'auto';
    this.audio.src = resolve(def.src, viewer.paramsUrl);
    this.audio.addEventListener('play', function () { viewer._fire('onstartaudio', [self.id]); });
    this.audio.addEventListener('pause', function () { viewer._fire('onstopaudio', [self.id]); });
    this.audio.addEventListener('error', function () { self.failed = true; });
    if (def.autoplay) this.play(true);
}
AudioElement.prototype.isPlaying = function () { return !this.audio.paused && !this.audio.ended; };
AudioElement.prototype.play = function (waitForGesture) {
    var self = this, p;
    this.wanted = true;
    try { p = this.audio.play(); } catch (e) { p = null; }
    if (p && p.catch) p.catch(function () {
        // Blocked until the user's first gesture.
        if (!waitForGesture || self._waiting) return;
        self._waiting = function () {
            ['pointerdown', 'keydown', 'touchend'].forEach(function (k) { document.removeEventListener(k, self._waiting, true); });
            self._waiting = null;
            if (self.wanted && !self.destroyed) { var q = self.audio.play(); if (q && q.catch) q.catch(function () { }); }
        };
        ['pointerdown', 'keydown', 'touchend'].forEach(function (k) { document.addEventListener(k, self._waiting, true); });
    });
};
AudioElement.prototype.pause = function () { this.wanted = false; this.audio.pause(); };
AudioElement.prototype.destroy = function () { this.destroyed = true; this.wanted = false; this.audio.pause(); this.audio.removeAttribute('src'); this.audio.load(); };

// A global sound plays on across scenes; a scene's own is replaced by the next scene's.
P._setupAudio = function (first) {
    var p = this.params, self = this;
    this.audios = this.audios || {};
    if (this.audios.lAudio) { this.audios.lAudio.destroy(); delete this.audios.lAudio; }
    var defs = [];
    if (first && p.audio && typeof p.audio === 'object') defs.push(p.audio);
    if (this.node && this.node.audio && typeof this.node.audio === 'object') defs.push(this.node.audio);
    defs.forEach(function (d) {
        if (typeof d.src !== 'string' || !d.src || typeof d.id !== 'string') return;
        if (self.audios[d.id]) return;
        self.audios[d.id] = new AudioElement(self, d);
    });
};

// ---------------------------------------------------------------- little planet

P.fisheyeDistortion = function () { return this.fisheye || 0; };
// 0 is the rectilinear view, 1 the stereographic one, blended in between; drawn only by WebGL,
// every pixel from its own ray.
P.setFisheyeDistortion = function (v) {
    if (!this.webglAvailable) { this.fisheye = 0; return; }
    this.fisheye = clamp(num(v, 0), 0, 1);
    this.redraw();
};

// ---------------------------------------------------------------- gyroscope

P.checkForGyroscope = function () {
    var self = this, done = false;
    function answer(ok) {
        if (done) return; done = true;
        global.removeEventListener('deviceorientation', probe);
        self.gyroAvailable = ok;
        self._fire('ongyroscopeavailable', [ok]);
    }
    function probe(e) { answer(e && e.alpha !== null && e.alpha !== undefined); }
    if (!('DeviceOrientationEvent' in global)) { answer(false); return; }
    global.addEventListener('deviceorientation', probe);
    setTimeout(function () { answer(false); }, 1000);
};
P.gyroscopeEnabled = function () { return !!this.gyroOn; };
P.enableGyroscope = function (on) {
    var self = this;
    on = !!on && !!this.gyroAvailable && !this.planar;
    if (on === !!this.gyroOn) return on;
    this.gyroOn = on;
    if (!this._gyroListener) this._gyroListener = function (e) {
        if (!self.gyroOn || e.alpha === null) return;
        var o = (screen.orientation && screen.orientation.angle) || global.orientation || 0;
        // The device's back looks at the view: alpha turns the pan, beta lifts the tilt.
        var pan = -num(e.alpha, 0) - o, tilt = 90 - num(e.beta, 90);
        if (self._gyroZero === undefined) self._gyroZero = self.view.pan - pan;
        self.view = self._limit({ pan: pan + self._gyroZero, tilt: -tilt, hfov: self.view.hfov });
        self.redraw();
    };
    if (on) { this._gyroZero = undefined; global.addEventListener('deviceorientation', this._gyroListener); }
    else global.removeEventListener('deviceorientation', this._gyroListener);
    this._fire('ongyroscopetoggle', [on]);
    return on;
};

// ---------------------------------------------------------------- VR

// Split screen: the same view for each eye, side by side (a panorama has no depth to show).
P.isVRModeEnabled = function () { return !!this.vr; };
P.enterVRMode = function () {
    if (this.vr || this.planar || !this.webglAvailable) return;
    this.vr = true;
    this.hotspotLayer.style.display = 'none';
    this._fire('onentervrmode', []);
    this.redraw();
};
P.exitVRMode = function () {
    if (!this.vr) return;
    this.vr = false;
    this.hotspotLayer.style.display = '';
    this._fire('onexitvrmode', []);
    this.redraw();
};

global.vexoViewer = {
    insert: function (id, paramsUrl, options) {
        var v = new Viewer(id, paramsUrl, options);
        viewers[id] = v;
        return v;
    },
    get: function (id) { return viewers[id] || null; }
};
// The page passes the option as {viewport_fit_cover} when the WebGL notice is wanted: a
// shorthand property, which needs a global of that name.
if (!('viewport_fit_cover' in global)) global.viewport_fit_cover = true;
})(window);
