// The browser build in headless Chromium: the page reaches the home screen
// (a picture of many colours), the bot plays a level on the page, progress
// stored before a reload is read back after it, a seed gives the same bot
// and monkey results as the native build, a second tab only reads the
// progress until it takes over, and a copy to storage that never answers is
// told and tried again.
//
//   node page_test.mjs PAGE_DIR NATIVE_EXE OUTPUT_DIR
//
// Exits 77 (skipped) when emscripten, Chromium, Playwright or the page is missing.

import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync } from "node:fs";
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

const [pageDir, nativeExe, outDir] = process.argv.slice(2);
const depsDir = process.env.GLIMMERIX_WEB_DEPS || join(homedir(), ".cache", "glimmerix-web");

function skip(why) {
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
    const browser = await playwright.chromium.launch({
        executablePath: chromium,
        args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync"],
    });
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
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((error) => {
    console.log(error.stack || String(error));
    process.exit(1);
});
