// The browser build in headless Chromium: the page reaches the home screen
// (a picture of many colours), the bot plays a level on the page, progress
// stored before a reload is read back after it, a seed gives the same bot
// and monkey results as the native build, a second tab only reads the
// progress until it takes over, and a copy to storage that never answers is
// told and tried again. On a phone's viewport: the page can be installed (its
// manifest, a service worker in control), fills the screen upright and on its
// side with no black bars, transfers at most 1.5 MB on a first visit and under
// 50 KB on the next, plays level 1 by keyboard with the network cut, and a new
// version replaces the old cache and leaves the progress as it was.
//
//   node page_test.mjs PAGE_DIR NATIVE_EXE OUTPUT_DIR
//
// Exits 77 (skipped) when emscripten, Chromium, Playwright or the page is
// missing; 1 instead when GLIMMERIX_WEB_REQUIRED is set.

import { execFileSync } from "node:child_process";
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { homedir, tmpdir } from "node:os";
import { delimiter, join } from "node:path";

import { serve } from "../../web/serve.mjs";

const SKIPPED = 77;
const MIN_HOME_COLOURS = 300;
const LOAD_TIMEOUT_MS = 60000;
const BOT_TIMEOUT_MS = 120000;
// The page's own wait for an answer from storage, and its retry, with room.
const STORAGE_TIMEOUT_MS = 30000;
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const FIRST_VISIT_BYTES = 1.5e6;
const SECOND_VISIT_BYTES = 50e3;
// An edge strip this deep, more than half of it the bare view's colour (within
// this much), is a bar.
const EDGE_DEPTH = 6;
const NEAR_COLOUR = 3;
const KEYBOARD_MOVES = 3;
const KEYBOARD_TIMEOUT_MS = 60000;
const KEY_GAP_MS = 60;
const MAX_TABS = 30;

const [pageDir, nativeExe, outDir] = process.argv.slice(2);
const depsDir = process.env.GLIMMERIX_WEB_DEPS || join(homedir(), ".cache", "glimmerix-web");

// CI sets GLIMMERIX_WEB_REQUIRED: there a missing page or tool is a failure.
function skip(why) {
    if (process.env.GLIMMERIX_WEB_REQUIRED) {
        console.log("web test cannot run: " + why);
        process.exit(1);
    }
    console.log("web test skipped: " + why);
    process.exit(SKIPPED);
}

function onPath(name) {
    return (process.env.PATH || "").split(delimiter).map((dir) => join(dir, name)).find((file) => existsSync(file));
}

function check(ok, what) {
    if (!ok) {
        throw new Error("failed: " + what);
    }
    console.log("ok: " + what);
}

// The timing parts of a result line differ from run to run; the rest must not.
function played(line) {
    return line.replace(/ (wall_ms|game_seconds_per_wall_second) \S+/g, "");
}

function speed(line) {
    const found = / game_seconds_per_wall_second (\S+)/.exec(line);
    return found ? Number(found[1]) : NaN;
}

function nativeRun(args) {
    const data = mkdtempSync(join(tmpdir(), "glimmerix-web-test-"));
    return execFileSync(nativeExe, ["--headless", ...args, "--data-dir", data], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] })
        .split("\n").filter((line) => line.trim() !== "");
}

async function pageRun(page, base, query) {
    await page.goto(base + "glimmerix.html?" + query);
    await page.waitForFunction(() => window.Module && Module.lines.some((l) => /^(summary|monkey) /.test(l)),
        null, { timeout: BOT_TIMEOUT_MS });
    return page.evaluate(() => Module.lines.slice());
}

const screenOf = () => window.Module && Module.calledRun && Module._page_screen
    && Module.UTF8ToString(Module._page_screen());

function stored(key) {
    return Module.ccall("page_stored", "string", ["string"], [key]);
}

async function openHome(page, url) {
    await page.goto(url);
    await page.waitForFunction((f) => eval(f)() === "HomeScene", screenOf.toString(),
        { timeout: LOAD_TIMEOUT_MS, polling: 50 });
}

// The largest share of an edge strip of the canvas that shows nothing but
// black or the colour the game clears its view to (what a bar is made of),
// and whether the canvas covers the whole viewport.
async function edges(page) {
    return page.evaluate(([depth, near]) => {
        const canvas = Module.canvas;
        const ctx = canvas.getContext("2d");
        const bare = [[0, 0, 0], Module.painter.clearColour];
        const share = (x, y, w, h) => {
            const pixels = ctx.getImageData(x, y, w, h).data;
            let empty = 0;
            for (let i = 0; i < pixels.length; i += 4) {
                empty += bare.some((c) => Math.abs(pixels[i] - c[0]) <= near && Math.abs(pixels[i + 1] - c[1]) <= near
                    && Math.abs(pixels[i + 2] - c[2]) <= near) ? 1 : 0;
            }
            return empty / (pixels.length / 4);
        };
        const [w, h] = [canvas.width, canvas.height];
        const box = canvas.getBoundingClientRect();
        return {
            bare: Math.max(share(0, 0, w, depth), share(0, h - depth, w, depth), share(0, 0, depth, h),
                share(w - depth, 0, depth, h)),
            covers: box.left <= 0.5 && box.top <= 0.5 && Math.abs(box.right - innerWidth) < 1
                && Math.abs(box.bottom - innerHeight) < 1,
        };
    }, [EDGE_DEPTH, NEAR_COLOUR]);
}

async function fillsTheScreen(page, what) {
    await page.waitForTimeout(800);
    const found = await edges(page);
    await page.screenshot({ path: join(outDir, "phone-" + what + ".png") });
    check(found.covers && found.bare < 0.5, "the game fills the phone " + what + " with no bars (at most "
        + Math.round(100 * found.bare) + " % of an edge bare)");
}

const playState = () => JSON.parse(Module.UTF8ToString(Module._page_play_state()));

// Plays like a keyboard player: Tab and Enter answer a popup; on the board the
// arrows walk the cursor to the swap the bot would make, Space picks the jewel
// and an arrow swaps it. Returns the moves made and the score.
async function keyboardPlay(page, moves) {
    const press = async (key) => {
        await page.keyboard.press(key);
        await page.waitForTimeout(KEY_GAP_MS);
    };
    const toward = (from, to) => to[0] > from[0] ? "ArrowRight" : to[0] < from[0] ? "ArrowLeft"
        : to[1] > from[1] ? "ArrowUp" : "ArrowDown";
    let made = 0;
    let focused = "";
    const deadline = Date.now() + KEYBOARD_TIMEOUT_MS;
    while (made < moves && Date.now() < deadline) {
        const state = await page.evaluate(playState);
        if (state.answer) {
            for (let tabs = 0; (await page.evaluate(playState)).focus !== state.answer && tabs < MAX_TABS; ++tabs) {
                await press("Tab");
            }
            focused = (await page.evaluate(playState)).focus || "";
            await press("Enter");
            await page.waitForTimeout(300);
            continue;
        }
        if (!state.ready || !state.swap || !state.cursor) {
            await page.waitForTimeout(100);
            continue;
        }
        const [from, to] = [state.swap.slice(0, 2), state.swap.slice(2)];
        if (!state.cursorShown) {
            await press("ArrowUp");
        }
        let cursor = (await page.evaluate(playState)).cursor;
        for (let steps = 0; (cursor[0] !== from[0] || cursor[1] !== from[1]) && steps < 20; ++steps) {
            await press(toward(cursor, from));
            cursor = (await page.evaluate(playState)).cursor;
        }
        const before = state.score;
        await press(" ");
        await press(toward(from, to));
        await page.waitForFunction((score) => Module.calledRun
            && JSON.parse(Module.UTF8ToString(Module._page_play_state())).score > score, before,
            { timeout: 5000 }).catch(() => {});
        ++made;
    }
    return { made, focused, score: (await page.evaluate(playState)).score };
}

async function cacheNames(page) {
    return page.evaluate(() => caches.keys());
}

// A phone: the first visit installs the page and keeps it, the second comes
// from the cache, a reload with no network plays, a new version takes over.
// A browser profile of its own: Chromium installs nothing from a private one.
async function phone(playwright, launch) {
    const site = mkdtempSync(join(tmpdir(), "glimmerix-site-"));
    cpSync(pageDir, site, { recursive: true });
    let server = await serve(site);
    const port = server.address().port;
    const base = "http://127.0.0.1:" + port + "/";
    const context = await playwright.chromium.launchPersistentContext(
        mkdtempSync(join(tmpdir(), "glimmerix-profile-")), { ...launch, ...PHONE });
    const page = context.pages()[0] || await context.newPage();
    page.on("pageerror", (error) => console.log("page error: " + error.message));
    const notFound = [];
    page.on("response", (response) => response.status() === 404 && notFound.push(response.url()));
    try {
        const started = Date.now();
        await page.goto(base + "glimmerix.html");
        await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null,
            { timeout: LOAD_TIMEOUT_MS });
        const firstFrame = Date.now() - started;
        await page.waitForFunction((f) => eval(f)() === "HomeScene", screenOf.toString(),
            { timeout: LOAD_TIMEOUT_MS, polling: 50 });
        console.log("phone page load: first frame " + firstFrame + " ms, home screen " + (Date.now() - started) + " ms");
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: LOAD_TIMEOUT_MS });
        const cdp = await context.newCDPSession(page);
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        check(installabilityErrors.length === 0, "the page can be installed (Chromium's installability errors: "
            + JSON.stringify(installabilityErrors) + ")");
        const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
        const sizes = manifest.icons.map((icon) => icon.sizes);
        check(manifest.name === "Glimmerix" && ["standalone", "fullscreen"].includes(manifest.display)
            && manifest.orientation === "portrait" && manifest.start_url && manifest.theme_color
            && sizes.includes("192x192") && sizes.includes("512x512"),
            "the manifest names the game, shows it " + manifest.display + " upright, with icons " + sizes.join(", "));
        const kept = await cacheNames(page);
        check(kept.length === 1, "the service worker controls the page and keeps " + kept[0]);
        await page.waitForTimeout(1000);
        const first = server.bytesSent;
        check(first <= FIRST_VISIT_BYTES, "a first visit transfers " + first + " bytes");
        check(notFound.length === 0, "no file the page asks for is missing " + JSON.stringify(notFound));

        await fillsTheScreen(page, "upright");
        await page.setViewportSize({ width: PHONE.viewport.height, height: PHONE.viewport.width });
        await fillsTheScreen(page, "on-its-side");
        await page.setViewportSize(PHONE.viewport);

        server.bytesSent = 0;
        await openHome(page, base + "glimmerix.html");
        check(server.bytesSent < SECOND_VISIT_BYTES, "a second visit transfers " + server.bytesSent + " bytes");

        server.closeAllConnections();
        await new Promise((closed) => server.close(closed));
        await context.setOffline(true);
        await page.goto(base + "glimmerix.html?level=1&seed=3");
        await page.waitForFunction((f) => eval(f)() === "PlayScene", screenOf.toString(),
            { timeout: LOAD_TIMEOUT_MS, polling: 50 });
        const played = await keyboardPlay(page, KEYBOARD_MOVES);
        await page.screenshot({ path: join(outDir, "phone-offline-keyboard.png") });
        const progress = await page.evaluate(`(${stored})("DATA")`);
        check(played.made === KEYBOARD_MOVES && played.score > 0 && played.focused !== "",
            "with the network cut level 1 plays by keyboard: " + played.made + " swaps for " + played.score
            + " points, the popup's " + played.focused + " reached with Tab");

        const worker = join(site, "sw.js");
        const next = readFileSync(worker, "utf8").replace(/const VERSION = "[^"]*"/, 'const VERSION = "next"');
        writeFileSync(worker, next);
        // The old version's compressed copies would be served in its place.
        rmSync(worker + ".br", { force: true });
        rmSync(worker + ".gz", { force: true });
        server = await serve(site, port);
        await context.setOffline(false);
        await openHome(page, base + "glimmerix.html");
        for (const waited = Date.now(); (await cacheNames(page)).join() !== "glimmerix-next"
            && Date.now() - waited < LOAD_TIMEOUT_MS;) {
            await page.waitForTimeout(200);
        }
        await openHome(page, base + "glimmerix.html");
        const after = await page.evaluate(`(${stored})("DATA")`);
        check((await cacheNames(page)).join() === "glimmerix-next" && progress !== "" && after === progress,
            "a new version replaces the old cache (" + (await cacheNames(page)).join() + ") and the progress stays");
    } finally {
        await context.close();
        server.close();
    }
}

function logOf(page) {
    const lines = [];
    page.on("console", (message) => lines.push(message.text()));
    return lines;
}

// The second tab's saves used to erase the first tab's wins.
async function twoTabs(context, first, base) {
    const firstLog = logOf(first);
    await openHome(first, base + "glimmerix.html");
    const second = await context.newPage();
    const secondLog = logOf(second);
    await openHome(second, base + "glimmerix.html");
    check(await first.evaluate(() => Module.storage.writable) && !(await second.evaluate(() => Module.storage.writable)),
        "one tab keeps the progress, the second only reads it");
    check(await second.isVisible("#elsewhere") && (await second.textContent("#elsewhere")).includes(
        "Glimmerix is open in another tab"), "the second tab says Glimmerix is open in another tab");
    check(secondLog.some((l) => l.includes("open in another tab")), "and its log says so");
    await second.waitForTimeout(1000);
    await second.screenshot({ path: join(outDir, "second-tab.png") });

    await second.click("#elsewhere button");
    await second.waitForFunction(() => window.Module && Module.calledRun && Module.storage.writable, null,
        { timeout: LOAD_TIMEOUT_MS });
    await first.waitForFunction(() => !Module.storage.writable, null, { timeout: LOAD_TIMEOUT_MS });
    check(await first.isVisible("#elsewhere") && firstLog.some((l) => l.includes("another tab took over")),
        "taking over reloads the second tab to keep the progress; the first is told and only reads");
    await second.close();
}

// A copy to IndexedDB that never calls back (a storage quota) stopped every later save.
async function storageThatNeverAnswers(page) {
    const log = logOf(page);
    await openHome(page, page.url());
    await page.evaluate(() => {
        const syncfs = FS.syncfs;
        FS.syncfs = (populate, callback) => {
            FS.syncfs = syncfs;
        };
        Module.storage.sync();
    });
    await page.waitForFunction(() => Module.storage.failing, null, { timeout: STORAGE_TIMEOUT_MS });
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(outDir, "storage-refused.png") });
    check(log.some((l) => l.includes("did not store the settings")), "a copy that never answers is told");
    const copies = await page.evaluate(() => Module.storage.copies);
    await page.waitForFunction((before) => !Module.storage.failing && Module.storage.copies > before, copies,
        { timeout: STORAGE_TIMEOUT_MS });
    check(log.some((l) => l.includes("reach the browser's storage again")), "and tried again until it works");
}

// The console showed every one of the game's notes; it keeps to warnings
// and errors unless the address asks for ?verbose.
async function quietConsole(context, base) {
    const notes = ["aspect ration before", "Adunit rbuildRewardVideoewo"];
    for (const query of ["", "?verbose"]) {
        const page = await context.newPage();
        const log = logOf(page);
        await openHome(page, base + "glimmerix.html" + query);
        await page.waitForTimeout(500);
        const shown = notes.filter((note) => log.some((l) => l.includes(note)));
        check(query ? shown.length === notes.length : shown.length === 0,
            "the console " + (query ? "shows every note with " + query : "keeps the game's notes to itself")
            + " (" + log.length + " lines)");
        await page.close();
    }
}

async function main() {
    if (!onPath("emcc")) {
        skip("emscripten is not installed (bash scripts/install-web-deps)");
    }
    const chromium = process.env.GLIMMERIX_CHROMIUM || onPath("chromium") || onPath("chromium-browser");
    if (!chromium) {
        skip("Chromium is not installed (bash scripts/install-web-deps)");
    }
    if (!existsSync(join(pageDir, "glimmerix.html"))) {
        skip("no browser build in " + pageDir + " (bash scripts/web --build-only)");
    }
    let playwright;
    try {
        playwright = createRequire(join(depsDir, "node", "package.json"))("playwright-core");
    } catch {
        skip("playwright-core is not installed in " + depsDir + " (bash scripts/install-web-deps)");
    }
    mkdirSync(outDir, { recursive: true });
    const server = await serve(pageDir);
    const base = "http://127.0.0.1:" + server.address().port + "/";
    const launch = {
        executablePath: chromium,
        args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync"],
    };
    const browser = await playwright.chromium.launch(launch);
    try {
        const context = await browser.newContext({ viewport: { width: 480, height: 800 } });
        const page = await context.newPage();
        page.on("pageerror", (error) => console.log("page error: " + error.message));

        const started = Date.now();
        await page.goto(base + "glimmerix.html");
        await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null,
            { timeout: LOAD_TIMEOUT_MS });
        const firstFrame = Date.now() - started;
        await page.waitForFunction(screenOf, null, { timeout: LOAD_TIMEOUT_MS, polling: 50 });
        await page.waitForFunction((f) => eval(f)() === "HomeScene", screenOf.toString(),
            { timeout: LOAD_TIMEOUT_MS, polling: 50 });
        const home = Date.now() - started;
        console.log("page load: first frame " + firstFrame + " ms, home screen " + home + " ms");
        await page.waitForTimeout(1000);
        await page.screenshot({ path: join(outDir, "home.png") });
        const colours = await page.evaluate(() => {
            const canvas = Module.canvas;
            const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
            const seen = new Set();
            for (let i = 0; i < pixels.length; i += 4) {
                seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
            }
            return seen.size;
        });
        check(colours > MIN_HOME_COLOURS, "the home screen shows " + colours + " colours");

        // Playwright's Chromium allows audio before a gesture, so only the click's side is seen here.
        await page.mouse.click(240, 160);
        await page.waitForFunction(() => Module.sound.ctx && Module.sound.ctx.state === "running", null,
            { timeout: LOAD_TIMEOUT_MS }).catch(() => {});
        const sounding = await page.evaluate(() => ({ state: Module.sound.ctx && Module.sound.ctx.state,
            clips: Module.sound.clips.length, tracks: Module.sound.playing.size }));
        check(sounding.state === "running" && sounding.clips > 0 && sounding.tracks > 0,
            "sound runs after the first click (" + sounding.clips + " clip, " + sounding.tracks + " track playing)");

        for (const [query, args] of [
            ["headless&bot&level=1&seed=7", ["--bot", "--level", "1", "--seed", "7"]],
            ["headless&bot&level=3&seed=11", ["--bot", "--level", "3", "--seed", "11"]],
            ["headless&monkey&frames=3000&seed=9", ["--monkey", "--frames", "3000", "--seed", "9"]],
        ]) {
            const web = await pageRun(page, base, query);
            const native = nativeRun(args);
            check(played(web[0]) === played(native[0]), "same result in the page and natively: " + played(web[0]));
            const [pageSpeed, nativeSpeed] = [speed(web[web.length - 1]), speed(native[native.length - 1])];
            if (!Number.isNaN(pageSpeed)) {
                console.log("bot speed (game seconds a second): page " + pageSpeed + ", native " + nativeSpeed);
            }
        }

        await page.goto(base + "glimmerix.html?level=1&seed=7&bot-plays");
        await page.waitForFunction((source) => {
            if (!window.Module || !Module.calledRun) {
                return false;
            }
            const level = eval("(" + source + ")")("DATA").split(",");
            return Number(level[1]) > 0 && Module.storage.copies > 0 && !Module.storage.busy;
        }, stored.toString(), { timeout: BOT_TIMEOUT_MS, polling: 200 }).catch(() => {});
        await page.screenshot({ path: join(outDir, "bot-won.png") });
        const before = await page.evaluate(`(${stored})("DATA")`);
        check(Number(before.split(",")[1]) > 0, "the bot won level 1 on the page with " + before.split(",")[1] + " stars");

        await page.goto(base + "glimmerix.html");
        await page.waitForFunction((f) => eval(f)() === "HomeScene", screenOf.toString(),
            { timeout: LOAD_TIMEOUT_MS, polling: 50 });
        const after = await page.evaluate(`(${stored})("DATA")`);
        check(after === before, "the stored progress is read back after a reload");

        await twoTabs(context, page, base);
        await storageThatNeverAnswers(page);
        await quietConsole(context, base);
        await phone(playwright, launch);
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((error) => {
    console.log(error.stack || String(error));
    process.exit(1);
});
