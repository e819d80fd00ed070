// The page's side of the browser build: the canvas painter, input, Web Audio,
// persistent storage (IndexedDB), sharing, the loading bar and the options
// taken from the page's address. Runs before the game's own script.

// Options come from the address: ?level=3&seed=5 runs `--level 3 --seed 5`;
// a key without a value is a switch (?classic).
Module.arguments = ["--data-dir", "/data", "--resources", "/resources"];
for (const [key, value] of new URLSearchParams(location.search)) {
    Module.arguments.push("--" + key);
    if (value !== "") {
        Module.arguments.push(value);
    }
}

// The page's own words (the game's come from its catalogues), in the first of
// the browser's languages the game has, as the game itself picks it.
Module.words = (() => {
    const WORDS = {
        en: ["Loading…", "Glimmerix is open in another tab; progress is saved there.", "Play here",
            "Thanks for playing — reload to play again"],
        de: ["Wird geladen …", "Glimmerix ist in einem anderen Tab offen; dort wird gespeichert.", "Hier spielen",
            "Danke fürs Spielen – neu laden, um weiterzuspielen"],
        fr: ["Chargement…", "Glimmerix est ouvert dans un autre onglet ; la progression y est enregistrée.",
            "Jouer ici", "Merci d'avoir joué — rechargez la page pour rejouer"],
        es: ["Cargando…", "Glimmerix está abierto en otra pestaña; el progreso se guarda allí.", "Jugar aquí",
            "Gracias por jugar: recarga la página para volver a jugar"],
        it: ["Caricamento…", "Glimmerix è aperto in un'altra scheda; i progressi si salvano lì.", "Gioca qui",
            "Grazie per aver giocato: ricarica la pagina per giocare ancora"],
        pt: ["A carregar…", "O Glimmerix está aberto noutro separador; o progresso é guardado lá.", "Jogar aqui",
            "Obrigado por jogar — recarregue a página para jogar de novo"],
    };
    const asked = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    const code = asked.map((language) => language.split(/[-_]/)[0].toLowerCase()).find((c) => WORDS[c]) || "en";
    const [loading, elsewhere, playHere, thanks] = WORDS[code];
    document.documentElement.lang = code;
    document.getElementById("status").textContent = loading;
    const notice = document.getElementById("elsewhere");
    notice.firstChild.textContent = elsewhere;
    notice.querySelector("button").textContent = playHere;
    return { loading, thanks };
})();

Module.canvas = document.getElementById("game");
Module.lines = [];
Module.print = (line) => {
    Module.lines.push(line);
    document.getElementById("output").textContent += line + "\n";
    console.log(line);
};
Module.printErr = (line) => console.warn(line);

// The loading bar: the level files' download and the pictures, half each.
Module.loading = {
    data: 0,
    pictures: 0,
    show() {
        const share = Math.round(50 * this.data + 50 * this.pictures);
        document.querySelector("#bar > div").style.width = share + "%";
        document.getElementById("status").textContent = Module.words.loading + " " + share + "%";
    },
    done() {
        document.getElementById("loading").style.display = "none";
        Module.canvas.focus();
    },
};
Module.setStatus = (text) => {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (progress) {
        Module.loading.data = Number(progress[1]) / Math.max(1, Number(progress[2]));
        Module.loading.show();
    }
};

Module.painter = {
    ctx: Module.canvas.getContext("2d"),
    images: [],
    tints: new Map(),
    width: 1,
    height: 1,
    viewport: [0, 0, 1, 1],
    frames: 0,
    MAX_TINTS: 512,

    // Sizes the canvas to the window in device pixels; returns the width.
    fit() {
        const canvas = Module.canvas;
        const dpr = window.devicePixelRatio || 1;
        const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
        const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
        if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
        }
        this.width = w;
        this.height = h;
        return w;
    },
    setViewport(x, y, w, h) {
        this.viewport = [x, y, w, h];
    },
    colour(r, g, b) {
        const c = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
        return "rgb(" + c(r) + "," + c(g) + "," + c(b) + ")";
    },
    clear(r, g, b) {
        const ctx = this.ctx;
        const [x, y, w, h] = this.viewport;
        if (this.frames++ > 0) {
            ctx.restore();
        } else {
            Module.firstFrameMs = performance.now();
            Module.loading.done();
        }
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.fillStyle = "#000";
        ctx.fillRect(0, 0, this.width, this.height);
        ctx.save();
        ctx.beginPath();
        ctx.rect(x, y, w, h);
        ctx.clip();
        ctx.translate(x, y);
        ctx.fillStyle = this.colour(r, g, b);
        ctx.fillRect(0, 0, w, h);
        // Where no picture lies the game shows this colour: a bar, if it runs along an edge.
        this.clearColour = [r, g, b].map((v) => Math.round(Math.min(1, Math.max(0, v)) * 255));
    },
    // A picture multiplied by a colour, kept for the next frames.
    tinted(index, r, g, b) {
        const image = this.images[index];
        if (!image || (r >= 0.999 && g >= 0.999 && b >= 0.999)) {
            return image;
        }
        const key = index + ":" + this.colour(r, g, b);
        let tinted = this.tints.get(key);
        if (!tinted) {
            if (this.tints.size >= this.MAX_TINTS) {
                this.tints.clear();
            }
            tinted = document.createElement("canvas");
            tinted.width = image.width;
            tinted.height = image.height;
            const c = tinted.getContext("2d");
            c.drawImage(image, 0, 0);
            c.globalCompositeOperation = "multiply";
            c.fillStyle = this.colour(r, g, b);
            c.fillRect(0, 0, image.width, image.height);
            c.globalCompositeOperation = "destination-in";
            c.drawImage(image, 0, 0);
            this.tints.set(key, tinted);
        }
        return tinted;
    },
    // Borders of `border` pixels stay unstretched; `share` is the border's
    // part of the picture's width.
    sliced(image, x, y, w, h, border, share) {
        const iw = image.width;
        const ih = image.height;
        // At least one line of pixels between the corners to stretch.
        const s = Math.min(Math.round(share * iw), Math.floor((iw - 1) / 2), Math.floor((ih - 1) / 2));
        const sx = [0, s, iw - s, iw];
        const sy = [0, s, ih - s, ih];
        const dx = [x, x + border, x + w - border, x + w].map(Math.round);
        const dy = [y, y + border, y + h - border, y + h].map(Math.round);
        for (let row = 0; row < 3; ++row) {
            for (let col = 0; col < 3; ++col) {
                const sw = sx[col + 1] - sx[col];
                const sh = sy[row + 1] - sy[row];
                const dw = dx[col + 1] - dx[col];
                const dh = dy[row + 1] - dy[row];
                if (sw > 0 && sh > 0 && dw > 0 && dh > 0) {
                    this.ctx.drawImage(image, sx[col], sy[row], sw, sh, dx[col], dy[row], dw, dh);
                }
            }
        }
    },
    picture(index, cx, cy, w, h, angle, flipX, flipY, r, g, b, a, method, amount, slice, share) {
        const ctx = this.ctx;
        const image = index < 0 ? null : this.tinted(index, r, g, b);
        if (index >= 0 && !image) {
            return;
        }
        ctx.save();
        ctx.globalAlpha = a;
        const left = cx - w / 2;
        const top = cy - h / 2;
        if (amount < 1 && method !== 2) {
            ctx.beginPath();
            if (method === 1) {
                ctx.rect(left - 1, top + h * (1 - amount), w + 2, h * amount + 1);
            } else {
                ctx.rect(left - 1, top - 1, w * amount + 1, h + 2);
            }
            ctx.clip();
        }
        ctx.translate(cx, cy);
        if (angle !== 0) {
            ctx.rotate(angle * Math.PI / 180);
        }
        if (flipX || flipY) {
            ctx.scale(flipX ? -1 : 1, flipY ? -1 : 1);
        }
        if (method === 2 && amount < 1) {
            // A fan from the centre, straight up and clockwise.
            ctx.beginPath();
            ctx.moveTo(0, 0);
            ctx.arc(0, 0, w + h, -Math.PI / 2, -Math.PI / 2 + amount * 2 * Math.PI);
            ctx.closePath();
            ctx.clip();
        }
        if (!image) {
            ctx.fillStyle = this.colour(r, g, b);
            ctx.fillRect(-w / 2, -h / 2, w, h);
        } else if (slice > 0) {
            this.sliced(image, -w / 2, -h / 2, w, h, slice, share);
        } else {
            ctx.drawImage(image, -w / 2, -h / 2, w, h);
        }
        ctx.restore();
    },
    // Only what lies inside the box is drawn, till unclip().
    clip(left, top, width, height) {
        this.ctx.save();
        this.ctx.beginPath();
        this.ctx.rect(left, top, width, height);
        this.ctx.clip();
    },
    unclip() {
        this.ctx.restore();
    },
    // The largest size up to `px` at which no line is wider than `fitWidth`.
    fittedSize(lines, px, fitWidth) {
        const ctx = this.ctx;
        let size = px;
        for (let step = 0; step < 4; ++step) {
            ctx.font = "bold " + size + "px GlimmerixFont, sans-serif";
            const widest = Math.max(...lines.map((line) => ctx.measureText(line).width));
            if (widest <= fitWidth || size <= 1) {
                break;
            }
            size = Math.max(1, Math.min(size - 1, Math.floor(size * fitWidth / widest)));
        }
        return size;
    },
    text(text, px, x, cy, align, r, g, b, a, fitWidth) {
        const ctx = this.ctx;
        const lines = text.split("\n");
        ctx.save();
        const size = fitWidth > 0 ? this.fittedSize(lines, Math.max(1, px), fitWidth) : Math.max(1, px);
        const lineHeight = size * 1.17;
        ctx.globalAlpha = a;
        ctx.fillStyle = this.colour(r, g, b);
        ctx.font = "bold " + size + "px GlimmerixFont, sans-serif";
        ctx.textAlign = ["left", "center", "right"][align] || "center";
        ctx.textBaseline = "middle";
        let y = cy - (lines.length - 1) * lineHeight / 2;
        for (const line of lines) {
            ctx.fillText(line, x, y);
            y += lineHeight;
        }
        ctx.restore();
    },
    quit() {
        const loading = document.getElementById("loading");
        loading.style.display = "flex";
        document.getElementById("status").textContent = Module.words.thanks;
        document.getElementById("bar").style.display = "none";
    },
};

// Sound starts at the player's first touch or click: browsers refuse audio
// before a gesture. One-shots asked for before then are skipped; the music
// loop starts as soon as the context runs.
Module.sound = {
    ctx: null,
    clips: [],
    playing: new Map(),
    context() {
        if (!this.ctx) {
            const Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) {
                return null;
            }
            this.ctx = new Context();
        }
        return this.ctx;
    },
    unlock() {
        const ctx = this.context();
        if (ctx && ctx.state === "suspended") {
            ctx.resume();
        }
    },
    addClip(samples, rate) {
        const data = new Float32Array(samples.length);
        for (let i = 0; i < samples.length; ++i) {
            data[i] = samples[i] / 32768;
        }
        this.clips.push({ data, rate, buffer: null });
        return this.clips.length - 1;
    },
    buffer(clip) {
        const entry = this.clips[clip];
        if (!entry.buffer) {
            entry.buffer = this.ctx.createBuffer(1, Math.max(1, entry.data.length), entry.rate);
            entry.buffer.getChannelData(0).set(entry.data);
        }
        return entry.buffer;
    },
    play(source, clip, loop, gain) {
        const ctx = this.context();
        if (!ctx || !this.clips[clip] || (!loop && ctx.state !== "running")) {
            return;
        }
        this.stop(source);
        const node = ctx.createBufferSource();
        node.buffer = this.buffer(clip);
        node.loop = loop;
        const volume = ctx.createGain();
        volume.gain.value = gain;
        node.connect(volume).connect(ctx.destination);
        node.start();
        if (source >= 0) {
            this.playing.set(source, { node, volume });
            node.onended = () => {
                const current = this.playing.get(source);
                if (current && current.node === node) {
                    this.playing.delete(source);
                }
            };
        }
    },
    stop(source) {
        const sound = this.playing.get(source);
        if (sound) {
            this.playing.delete(source);
            sound.node.stop();
        }
    },
    gain(source, value) {
        const sound = this.playing.get(source);
        if (sound) {
            sound.volume.gain.value = value;
        }
    },
};

// The settings file lives in /data, a folder kept in IndexedDB. The game asks
// for a copy after every durable write; writes during a copy are copied next.
// A copy the browser refuses (a full quota, a private window) or never
// answers is told to the game once and tried again until it works. One tab
// at a time keeps the progress (a Web Lock); another tab reads it and says
// so, and can take over, which reloads it with the latest progress.
const STORAGE_LOCK = "glimmerix-progress";
const SYNC_TIMEOUT_MS = 5000;
const SYNC_RETRY_MS = 5000;
const STORAGE_WORKS = 0;
const STORAGE_REFUSED = 1;
const STORAGE_TAKEN = 2;
Module.storage = {
    writable: true,
    busy: false,
    again: false,
    failing: false,
    copies: 0,
    sync() {
        if (!this.writable) {
            return;
        }
        if (this.busy) {
            this.again = true;
            return;
        }
        this.busy = true;
        let answered = false;
        const done = (error) => {
            if (answered) {
                return;
            }
            answered = true;
            clearTimeout(timer);
            this.busy = false;
            if (error) {
                console.warn("Glimmerix: could not store the settings in the browser: " + error);
                this.tell(STORAGE_REFUSED);
                this.again = false;
                setTimeout(() => this.sync(), SYNC_RETRY_MS);
                return;
            }
            ++this.copies;
            this.tell(STORAGE_WORKS);
            if (this.again) {
                this.again = false;
                this.sync();
            }
        };
        const timer = setTimeout(() => done("no answer after " + SYNC_TIMEOUT_MS / 1000 + " s"), SYNC_TIMEOUT_MS);
        try {
            FS.syncfs(false, done);
        } catch (error) {
            done(error);
        }
    },
    // Once when copies start to fail, once when they work again.
    tell(state) {
        const failing = state === STORAGE_REFUSED;
        if (failing !== this.failing) {
            this.failing = failing;
            Module._page_storage(state);
        }
    },
    // Resolves once it is known whether this tab keeps the progress.
    lock() {
        if (!navigator.locks) {
            return Promise.resolve();
        }
        return new Promise((known) => {
            navigator.locks.request(STORAGE_LOCK, { ifAvailable: true }, (lock) => {
                this.writable = lock !== null;
                known();
                // Held for the page's life.
                return lock ? new Promise(() => {}) : undefined;
            }).catch(() => this.taken());
        });
    },
    taken() {
        this.writable = false;
        this.showElsewhere();
        if (Module.calledRun) {
            Module._page_storage(STORAGE_TAKEN);
        }
    },
    takeOver() {
        navigator.locks.request(STORAGE_LOCK, { steal: true }, () => {
            location.reload();
            return new Promise(() => {});
        });
    },
    showElsewhere() {
        const notice = document.getElementById("elsewhere");
        notice.hidden = false;
        notice.querySelector("button").onclick = () => this.takeOver();
    },
};

Module.share = {
    native() {
        return typeof navigator.share === "function";
    },
    send(title, text) {
        navigator.share({ title, text }).catch(() => {});
    },
    copy(text) {
        if (!navigator.clipboard || !navigator.clipboard.writeText) {
            return false;
        }
        navigator.clipboard.writeText(text).catch(() => {});
        return true;
    },
};

Module.input = {
    ready: false,
    // Page pixels to the game's screen pixels: inside the viewport, y up.
    toGame(event) {
        const rect = Module.canvas.getBoundingClientRect();
        const dpr = window.devicePixelRatio || 1;
        const [vx, vy, , vh] = Module.painter.viewport;
        const x = (event.clientX - rect.left) * dpr - vx;
        const y = (event.clientY - rect.top) * dpr - vy;
        return [x, vh - y];
    },
    // The game keeps the first finger and the left mouse button (the mouse is -1).
    pointer(kind, event) {
        if (!this.ready) {
            return;
        }
        const mouse = event.pointerType === "mouse";
        if (mouse && kind !== 0 && event.button !== 0) {
            return;
        }
        const [x, y] = this.toGame(event);
        Module._page_pointer(kind, mouse ? -1 : event.pointerId, x, y);
    },
    // The keys the game answers go to it alone (Tab stays on the game, the
    // arrows and Space do not scroll); the others are the browser's.
    key(event) {
        if (!this.ready || event.ctrlKey || event.metaKey || Module.page.dialogOpen()) {
            return;
        }
        Module.sound.unlock();
        const used = Module.ccall("page_key", "number", ["string", "number", "number", "number"],
            [event.key, event.shiftKey, event.altKey, event.repeat]);
        if (used) {
            event.preventDefault();
        }
    },
    install() {
        const canvas = Module.canvas;
        canvas.addEventListener("pointerdown", (event) => {
            Module.sound.unlock();
            canvas.focus();
            canvas.setPointerCapture(event.pointerId);
            this.pointer(1, event);
            event.preventDefault();
        });
        canvas.addEventListener("pointermove", (event) => this.pointer(0, event));
        canvas.addEventListener("pointerup", (event) => this.pointer(2, event));
        canvas.addEventListener("pointercancel", (event) => this.pointer(2, event));
        canvas.addEventListener("contextmenu", (event) => event.preventDefault());
        canvas.addEventListener("wheel", (event) => {
            if (this.ready) {
                const perNotch = event.deltaMode === 0 ? 100 : event.deltaMode === 1 ? 3 : 1;
                Module._page_wheel(-event.deltaY / perNotch);
            }
            event.preventDefault();
        }, { passive: false });
        window.addEventListener("keydown", (event) => this.key(event));
        document.addEventListener("visibilitychange", () => {
            if (this.ready) {
                Module._page_hidden(document.hidden ? 1 : 0);
            }
            if (document.hidden) {
                Module.storage.sync();
            }
        });
    },
};

// The level files' package has its own step here already.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
    // The stored settings are read back before the game starts.
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    // The game writes only in a folder no other account may write in.
    FS.chmod("/data", 0o700);
    addRunDependency("storage");
    FS.syncfs(true, (error) => {
        if (error) {
            console.warn("Glimmerix: no stored settings could be read: " + error);
        }
        removeRunDependency("storage");
    });
    addRunDependency("storage lock");
    Module.storage.lock().then(() => {
        if (!Module.storage.writable) {
            Module.storage.showElsewhere();
        }
        removeRunDependency("storage lock");
    });

    addRunDependency("pictures");
    const font = new FontFace("GlimmerixFont", "url(" + Module.locateFile("glimmerix-font.ttf") + ")", { weight: "bold" });
    const fontLoaded = font.load().then((face) => document.fonts.add(face)).catch(() => {
        console.warn("Glimmerix: the font did not load; the browser's own is used");
    });
    Promise.all([fontLoaded, Module.loadPictures()]).then(() => removeRunDependency("pictures"));
});

// The pictures come in one pack of WebP files; pictures.json says where each lies.
Module.loadPictures = () => Promise.all([
    fetch(Module.locateFile("pictures.json")).then((response) => response.json()),
    fetch(Module.locateFile("pictures.webp-pack")).then((response) => response.arrayBuffer()),
]).then(([index, pack]) => {
    let loaded = 0;
    return Promise.all(index.pictures.map(([offset, length], i) => {
        const blob = new Blob([new Uint8Array(pack, offset, length)], { type: "image/webp" });
        return createImageBitmap(blob).then((image) => {
            Module.painter.images[i] = image;
            Module.loading.pictures = ++loaded / index.pictures.length;
            Module.loading.show();
        }).catch(() => console.warn("Glimmerix: picture " + i + " did not load"));
    }));
}).catch(() => console.warn("Glimmerix: the pictures did not load"));

// The page's own controls beside the game: full screen and the credits, shown
// on the home screen; the service worker that keeps the game for offline play.
Module.page = {
    dialog: document.getElementById("credits"),
    corner: document.getElementById("corner"),
    dialogOpen() {
        return this.dialog.open;
    },
    toggleFullscreen() {
        if (document.fullscreenElement) {
            document.exitFullscreen().catch(() => {});
            return;
        }
        const root = document.documentElement;
        if (root.requestFullscreen) {
            root.requestFullscreen({ navigationUI: "hide" })
                .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("portrait"))
                .catch(() => {});
        }
    },
    showCredits() {
        const frame = this.dialog.querySelector("iframe");
        if (!frame.src) {
            frame.src = Module.locateFile("credits.html");
        }
        this.dialog.showModal();
    },
    closeCredits() {
        this.dialog.close();
        Module.canvas.focus();
    },
    // The corner follows the screen on show.
    follow() {
        const home = Module.calledRun && Module.UTF8ToString(Module._page_screen()) === "HomeScene";
        this.corner.hidden = !home;
    },
    install() {
        document.getElementById("fullscreen").hidden = !document.documentElement.requestFullscreen;
        document.getElementById("fullscreen").onclick = () => this.toggleFullscreen();
        document.getElementById("credits-open").onclick = () => this.showCredits();
        this.dialog.querySelector("button").onclick = () => this.closeCredits();
        this.dialog.addEventListener("close", () => Module.canvas.focus());
        setInterval(() => this.follow(), 250);
        if ("serviceWorker" in navigator && location.protocol !== "file:") {
            navigator.serviceWorker.register("sw.js").catch((error) => {
                console.warn("Glimmerix: no offline copy: " + error);
            });
        }
    },
};

Module.onRuntimeInitialized = () => {
    Module.input.ready = true;
    Module.input.install();
    Module.page.install();
};
